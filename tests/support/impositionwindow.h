#pragma once

// Helpers for the tests of the main window's numbering handlers.

#include "imposition/ui/modelpage.h"
#include "mainwindow/ui/window1.h"
#include "shell/numbers.h"
#include "uitestsupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>

namespace impositiontest {

inline QStringList texts(const QList<Label*>& labels)
{
    QStringList out;
    for (const Label* label : labels)
        out << label->text();
    return out;
}

inline QStringList rowTexts(const PopupMenu* popup)
{
    QStringList out;
    for (int i = 0; i < popup->listCount(); ++i)
        out << popup->rowText(i);
    return out;
}

// The texts of the page labels of a model page, label K at K - 1.
inline QStringList pageTexts(const Window1& w, int tab)
{
    return texts(modelpage::pageLabels(w, tab));
}

inline QStringList halfSheetTexts(const Window1& w, int tab)
{
    return texts(modelpage::halfSheetLabels(w, tab));
}

// The numbers from..to as label texts.
inline QStringList run(int from, int to)
{
    QStringList out;
    for (int page = from; page <= to; ++page)
        out << QString::number(page);
    return out;
}

inline void press(QWidget* widget, Qt::Key key, const QString& text)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &event);
}

// Shows the window and makes it the active one, so that the keyboard focus
// moves within it as a user's would. False when it does not become active.
inline bool showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    for (int i = 0; i < 100 && !window->isActiveWindow(); ++i)
        uitest::settle();
    return window->isActiveWindow();
}

// What a model page is set to, read from its controls here in the test
// rather than through the program's own reader.
inline imposition::Job jobShown(const Window1& w, int tab)
{
    using namespace imposition;
    Job job;
    job.model = Model(tab);
    const RadioButton* perfect[] = {w.SidontaPerakkain_4(), w.Sidontaperakkain_8(), w.Sidontaperakkain_8l(),
        w.Sidontaperakkain_12(), w.Sidontaperakkain_16()};
    const PopupMenu* pageCount[] = {w.sivumaara4(), w.sivumaara8(), w.sivumaara8l(), w.Sivumaara12(), w.sivumaara16()};
    job.binding = perfect[tab]->value() ? Binding::PerfectBound : Binding::SaddleStitched;
    job.pageCountRow = pageCount[tab]->listIndex();
    job.startPage = numbers::toReal(w.Aloitussivukentta(tab)->text());
    if (tab == 1) {
        job.halfSheet = w.CBextraPuoliarkki_8()->value();
        job.halfSheetPlace = w.RBpuoliarkinpaikka_8(0)->value() ? HalfSheetPlace::FirstOrCover
                                                                : HalfSheetPlace::LastOrInside;
    }
    if (tab == 4) {
        job.halfSheet = w.CBextraPuoliarkki_16()->value();
        job.halfSheetPlace = w.RBpuoliarkinpaikka_16(0)->value() ? HalfSheetPlace::FirstOrCover
                                                                 : HalfSheetPlace::LastOrInside;
        job.foldingMode = w.RBjarjestys(0)->value() ? FoldingMode::LowPageLip : FoldingMode::HighPageLip;
    }
    return job;
}

// A model page set up as a user would: the binding, the half sheet's place
// and the half sheet, the folding mode and the half sheet's shape, the page
// count, then the starting page typed and the field left.
struct PageSetting {
    int tab = 0;
    bool saddle = false;
    int pageCountRow = 0;
    QString start = QStringLiteral("1");
    int halfSheet = 0; // 0 none, 1 first or cover, 2 last or inside
    bool highPageLip = false;
    bool tumble = false;
};

inline void setUpPage(Window1& w, const PageSetting& s)
{
    (s.saddle ? modelpage::saddleStitchedRadio(w, s.tab) : modelpage::perfectBoundRadio(w, s.tab))->setValue(true);
    if (s.halfSheet) {
        modelpage::halfSheetPlaceRadio(w, s.tab, s.halfSheet - 1)->setValue(true);
        modelpage::halfSheetCheckBox(w, s.tab)->setValue(true);
    }
    if (s.highPageLip)
        w.RBjarjestys(1)->setValue(true);
    if (s.tumble)
        w.RBextraMuoto(1)->setValue(true);
    modelpage::pageCountPopup(w, s.tab)->setListIndex(s.pageCountRow);
    w.Aloitussivukentta(s.tab)->setText(s.start);
    w.Aloitussivukentta(s.tab)->fire(ControlEvent::LostFocus);
}

} // namespace impositiontest
