#pragma once

// A printed PDF file read back with poppler's pdfinfo and pdftotext -bbox:
// its pages, title and paper, and the words on each page with their places
// (points from the paper's top-left corner, text baselines).

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace printedpdf {

struct Word {
    QString text;
    double x = 0;
    double baseline = 0;
    double bottom = 0; // lowest point of the word's box
    QRectF box;
};

struct PrintedPdf {
    int pageCount = -1;
    QString title;
    QSizeF pageSize;
    QList<QList<Word>> pages;
};

inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The share of a word box's height below the baseline: the font's descent
// over its ascent plus descent (Nimbus Sans, the "Helvetica" of the print).
constexpr double kDescentShare = 0.299 / 1.374;
// A word box's height for each point of the text size.
constexpr double kBoxPerPoint = 1.374;

inline PrintedPdf readPdf(const QString& path)
{
    PrintedPdf pdf;
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                           .match(info);
    if (pages.hasMatch())
        pdf.pageCount = pages.captured(1).toInt();
    const auto title = QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
                           .match(info);
    pdf.title = title.captured(1).trimmed();
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
        QRegularExpression::MultilineOption)
                          .match(info);
    pdf.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());

    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QStringList pageTexts = html.split(QStringLiteral("<page "));
    for (int p = 1; p < pageTexts.size(); ++p) {
        QList<Word> words;
        for (auto it = word.globalMatch(pageTexts[p]); it.hasNext();) {
            const auto m = it.next();
            const double top = m.captured(2).toDouble();
            const double bottom = m.captured(4).toDouble();
            const QRectF box(QPointF(m.captured(1).toDouble(), top), QPointF(m.captured(3).toDouble(), bottom));
            words.append({m.captured(5), box.left(), bottom - (bottom - top) * kDescentShare, bottom, box});
        }
        pdf.pages.append(words);
    }
    return pdf;
}

} // namespace printedpdf
