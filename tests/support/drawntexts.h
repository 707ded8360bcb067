#pragma once

#include "mainwindow/ui/controls.h"
#include "shell/numbers.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace uitest {

// The texts a widget draws, as its painting hands them to the paint engine:
// an elided text arrives as drawn, with its ellipsis. Nothing else of the
// painting is kept.
class DrawnTexts : public QPaintDevice {
public:
    explicit DrawnTexts(QWidget* widget)
        : m_size(widget->size())
    {
        QPainter painter(this);
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    ~DrawnTexts() override = default;

    QStringList texts() const { return m_engine.texts; }

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine()
            : QPaintEngine(QPaintEngine::AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        Type type() const override { return QPaintEngine::User; }

        QStringList texts;
    };

    QSize m_size;
    mutable Engine m_engine;
};

// Whether a list whose cells all hold a text draws each of them uncut, in
// row order: a cell as it stands, or, in a column of numbers (any but the
// first), a number too long for its column rounded to `fewestDecimals`
// decimals or more (its value to within half its last decimal). An ellipsis
// anywhere fails. For the lists of the program: a ListBox, a SizeTable.
template <class List>
::testing::AssertionResult drawsItsCellsUncut(List* list, int fewestDecimals = 4)
{
    const QStringList drawn = DrawnTexts(list->viewport()).texts();
    QStringList cells;
    for (int row = 0; row < list->rowCount(); ++row) {
        for (int column = 0; column < list->columnCount(); ++column)
            cells << list->cell(row, column);
    }
    auto failure = [&drawn, &cells] {
        return ::testing::AssertionFailure() << "drawn \"" << drawn.join("|").toStdString() << "\" for the cells \""
                                             << cells.join("|").toStdString() << "\": ";
    };
    if (drawn.size() != cells.size())
        return failure() << "not one text a cell";
    const int columns = list->columnCount();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString& shown = drawn[i];
        const QString& whole = cells[i];
        if (shown == whole)
            continue;
        static const QRegularExpression plainNumber(QStringLiteral("^-?\\d+([.,]\\d+)?$"));
        if (i % columns == 0 || shown.size() >= whole.size() || !plainNumber.match(shown).hasMatch())
            return failure() << "\"" << shown.toStdString() << "\" is no rounding";
        const qsizetype sign = shown.contains(QLatin1Char('.')) ? shown.indexOf(QLatin1Char('.')) : shown.indexOf(QLatin1Char(','));
        // Trailing zeros left out: "19.685" is 19.68503937 to four decimals.
        const qsizetype decimals = std::max<qsizetype>(sign < 0 ? 0 : shown.size() - sign - 1, fewestDecimals);
        const double error = std::abs(numbers::toReal(shown) - numbers::toReal(whole));
        if (error > 0.5 * std::pow(10.0, -double(decimals)) * (1 + 1e-9))
            return failure() << "\"" << shown.toStdString() << "\" is no rounding to " << fewestDecimals
                             << " decimals or more";
    }
    return ::testing::AssertionSuccess();
}

} // namespace uitest
