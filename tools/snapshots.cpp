// Renders the main window offscreen to PNG files, so a person can look at
// the layout: each of the five model pages, the 8- and 16-page pages with
// their extra half sheets shown, the 16-page half sheet in the "Work and
// tumble" shape, the 16-page labels at their "High page lip" places, and each
// diagram picture alone, enlarged.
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

// The places the 16-page engine gives its labels (window coordinates).
void highPageLip(Window1& w)
{
    for (Label* label : {w.Sivu1_16(), w.Sivu2_16(), w.Sivu3_16(), w.Sivu4_16(), w.Sivu5_16(), w.Sivu6_16(),
             w.Sivu7_16(), w.Sivu8_16(), w.Sivu9_16(), w.Sivu10_16(), w.Sivu11_16(), w.Sivu12_16(), w.Sivu13_16(),
             w.Sivu14_16(), w.Sivu15_16(), w.Sivu16_16()}) {
        const int top = label->top();
        label->setTop(top == 241 ? 330 : top == 330 ? 241 : top == 285 ? 374 : 285);
    }
}

void workAndTumble(Window1& w)
{
    w.Canvas3()->setBackdrop(puoli8sivuinen50Uusi());
    const int places[8][2] = {{600, 479}, {600, 534}, {503, 534}, {503, 479}, {503, 435}, {503, 579}, {600, 579},
        {600, 435}};
    Label* labels[8] = {w.LisaArkkiSivu16_1(), w.LisaArkkiSivu16_2(), w.LisaArkkiSivu16_3(), w.LisaArkkiSivu16_4(),
        w.LisaArkkiSivu16_5(), w.LisaArkkiSivu16_6(), w.LisaArkkiSivu16_7(), w.LisaArkkiSivu16_8()};
    for (int k = 0; k < 8; ++k)
        labels[k]->setPlace(places[k][1], places[k][0]);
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

    w->sivurakennepopup()->setListIndex(1);
    w->Canvas14()->show();
    w->GroupBox12()->show();
    save(content, out.filePath(QStringLiteral("page2-8pages-halfsheet.png")), scale);

    w->sivurakennepopup()->setListIndex(4);
    w->Canvas3()->show();
    w->GroupBox13()->show();
    w->GroupBox14()->show();
    save(content, out.filePath(QStringLiteral("page5-16pages-halfsheet-turn.png")), scale);
    workAndTumble(*w);
    highPageLip(*w);
    save(content, out.filePath(QStringLiteral("page5-16pages-halfsheet-tumble-highlip.png")), scale);

    for (const QString& name : pictures::names())
        savePicture(name, out.filePath(QStringLiteral("picture-%1.png").arg(name)), scale * 3);
    w->close();
    delete w;
    return 0;
}
