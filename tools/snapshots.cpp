// Renders the main window offscreen to PNG files, so a person can look at
// the layout: each of the five model pages, the 8- and 16-page pages with
// their extra half sheets shown, the 16-page half sheet in the "Work and
// tumble" shape, the 16-page labels at their "High page lip" places, the
// widest page numbers, page sizes and margins too wide for their fields at the
// layout's font, and each diagram picture alone, enlarged. Everything
// past the first five pages is set through the window's own handlers.
//
//   QT_QPA_PLATFORM=offscreen plexiva_snapshots OUTPUT_FOLDER [SCALE]
//
// SCALE (default 1) renders at that many device pixels per pixel.

#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "shell/ui/pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

void save(QWidget* widget, const QString& path, double scale)
{
    QImage image(widget->size() * scale, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    widget->render(&painter);
    painter.end();
    if (!image.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void savePicture(const QString& name, const QString& path, double scale)
{
    const Picture picture = pictures::load(name);
    const QSize size = pictures::size(name);
    QImage image(size * scale, QImage::Format_ARGB32);
    image.fill(QColor(0xD9, 0xD9, 0xD9));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, *picture);
    painter.end();
    image.save(path);
    std::printf("%s\n", qPrintable(path));
}

// Types a starting page into a model page's field and leaves it, as a user
// would: the field's own handler numbers the page.
void startAt(Window1& w, int tab, const QString& page)
{
    w.Aloitussivukentta(tab)->setText(page);
    w.Aloitussivukentta(tab)->fire(ControlEvent::LostFocus);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [SCALE]\n", argv[0]);
        return 2;
    }
    app application(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const double scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1.0;

    auto* w = new Window1;
    w->show();
    QWidget* content = w->content();
    const char* names[] = {"page1-4pages", "page2-8pages", "page3-8strip", "page4-12pages", "page5-16pages"};
    for (int page = 0; page < 5; ++page) {
        w->sivurakennepopup()->setListIndex(page);
        save(content, out.filePath(QStringLiteral("%1.png").arg(QLatin1String(names[page]))), scale);
    }

    // Numbers wider than their fields at the layout's font: the page size of
    // ISO A1 on the 12-page model (280.3333) and a sheet margin of 123.4567,
    // each shown whole in a smaller size.
    w->sivurakennepopup()->setListIndex(3);
    w->puJarjestelma()->setListIndex(0);
    w->puJarjKoko()->setListIndex(3);
    w->arkinmargiTop()->setText(QStringLiteral("123.4567"));
    save(content, out.filePath(QStringLiteral("page4-12pages-numbers-shown-whole.png")), scale);
    w->arkinmargiTop()->setText(QStringLiteral("0"));

    // The half sheets, shown, numbered and moved by the window's own handlers.
    w->sivurakennepopup()->setListIndex(1);
    w->sivumaara8()->setListIndex(4);
    w->arkki8()->setListIndex(2);
    w->CBextraPuoliarkki_8()->setValue(true);
    save(content, out.filePath(QStringLiteral("page2-8pages-halfsheet.png")), scale);
    w->Sidontasisakkain_8()->setValue(true);
    w->RBpuoliarkinpaikka_8(1)->setValue(true);
    save(content, out.filePath(QStringLiteral("page2-8pages-halfsheet-inside.png")), scale);

    w->sivurakennepopup()->setListIndex(4);
    w->sivumaara16()->setListIndex(9);
    w->arkki16()->setListIndex(3);
    w->CBextraPuoliarkki_16()->setValue(true);
    save(content, out.filePath(QStringLiteral("page5-16pages-halfsheet-turn.png")), scale);
    w->RBextraMuoto(1)->setValue(true);
    w->RBjarjestys(1)->setValue(true);
    save(content, out.filePath(QStringLiteral("page5-16pages-halfsheet-tumble-highlip.png")), scale);
    // The widest numbers: five digits from the largest starting page.
    w->sivumaara16()->setListIndex(39);
    w->Sidontasisakkain_16()->setValue(true);
    w->RBpuoliarkinpaikka_16(1)->setValue(true);
    startAt(*w, 4, QStringLiteral("9999"));
    save(content, out.filePath(QStringLiteral("page5-16pages-largest-numbers.png")), scale);

    for (const QString& name : pictures::names())
        savePicture(name, out.filePath(QStringLiteral("picture-%1.png").arg(name)), scale * 3);
    w->close();
    delete w;
    return 0;
}
