// Long random sequences of user actions on the five model pages: every
// action ends after a few handler runs, and afterwards every label, row,
// caption and place is what the numbering gives for the controls. And what
// the printers print for a sheet is what the window shows for it.

#include "imposition/pagelists.h"
#include "impositionwindow.h"
#include "shell/ui/pictures.h"
#include "uitestsupport.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include "qstringprinter.h"

using namespace impositiontest;

namespace {

class ImpositionSequences : public ::testing::Test {
protected:
    void SetUp() override { uitest::closeAllWindows(); }
    void TearDown() override
    {
        Window1::setHandlerObserver(nullptr);
        uitest::closeAllWindows();
    }
};

// A window that counts the runs of its numbering computations and
// half-sheet displays.
class CountingWindow : public Window1 {
public:
    int runs = 0;

#define COUNTED(method) \
    void method() override \
    { \
        ++runs; \
        Window1::method(); \
    }
    COUNTED(neliperakkain)
    COUNTED(nelisisakkain)
    COUNTED(kasiarkki)
    COUNTED(kasiarkkisisakkain)
    COUNTED(kasiperakkain)
    COUNTED(kasiliuskasisakkain)
    COUNTED(kakstoistaperakkain)
    COUNTED(kakstoistasisakkain)
    COUNTED(kuustoistperakkain)
    COUNTED(kuustoistsisakkain)
#undef COUNTED

protected:
    void naytaKasinLisaArkki(bool show) override
    {
        ++runs;
        Window1::naytaKasinLisaArkki(show);
    }
    void nayta16LisaArkki(bool show) override
    {
        ++runs;
        Window1::nayta16LisaArkki(show);
    }
};

QPoint placeOf(const Label* label) { return QPoint(label->left(), label->top()); }

// Everything the window shows for a model page agrees with the numbering of
// the job its controls set up.
void expectPageAgrees(const Window1& w, int tab)
{
    SCOPED_TRACE(tab);
    using namespace imposition;
    const Job job = jobShown(w, tab);
    const PopupMenu* sheet = modelpage::sheetPopup(w, tab);
    const PopupMenu* pageCount = modelpage::pageCountPopup(w, tab);

    EXPECT_EQ(rowTexts(sheet), sheetRowTexts(job));
    ASSERT_GE(sheet->listIndex(), 0);
    ASSERT_LE(sheet->listIndex(), job.pageCountRow);
    EXPECT_EQ(pageTexts(w, tab), sheetLabelTexts(job, sheet->listIndex()));

    EXPECT_EQ(rowTexts(pageCount), pageCountRowTexts(job.model, job.halfSheet));

    if (const CheckBox* box = modelpage::halfSheetCheckBox(w, tab)) {
        const Canvas* diagram = tab == 1 ? w.Canvas14() : w.Canvas3();
        const GroupBox* place = tab == 1 ? w.GroupBox12() : w.GroupBox14();
        EXPECT_EQ(diagram->visible(), box->value());
        EXPECT_EQ(place->visible(), box->value());
        if (box->value()) {
            EXPECT_EQ(halfSheetTexts(w, tab), halfSheetLabelTexts(job));
            const auto captions = halfSheetPlaceCaptions(job.binding);
            EXPECT_EQ(modelpage::halfSheetPlaceRadio(w, tab, 0)->text(), captions.first);
            EXPECT_EQ(modelpage::halfSheetPlaceRadio(w, tab, 1)->text(), captions.second);
        }
    }
    if (job.model == Model::Pages16) {
        // A list one label short fails here, not as a read past its end.
        const QList<Label*> labels = modelpage::pageLabels(w, tab);
        ASSERT_EQ(labels.size(), 16);
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(placeOf(labels[k]), labelPlace16(job.foldingMode, k + 1));
        const HalfSheetShape shape = w.RBextraMuoto(0)->value() ? HalfSheetShape::WorkAndTurn
                                                                : HalfSheetShape::WorkAndTumble;
        const QList<Label*> half = modelpage::halfSheetLabels(w, tab);
        ASSERT_EQ(half.size(), 8);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(placeOf(half[k]), halfSheetLabelPlace16(shape, k + 1));
        EXPECT_EQ(w.Canvas3()->backdrop(),
            shape == HalfSheetShape::WorkAndTurn ? puoli8liuskaUusi() : puoli8sivuinen50Uusi());
    }
}

enum class Action {
    PageCount,
    Sheet,
    SheetStep,
    Binding,
    StartPage,
    HalfSheet,
    HalfSheetPlace,
    FoldingMode,
    Shape,
    Count
};

const char* name(Action a)
{
    static const char* names[] = {"page count", "sheet", "sheet step", "binding", "starting page", "half sheet",
        "half-sheet place", "folding mode", "shape"};
    return names[int(a)];
}

// Shows the model page and types a starting page into its field, which
// numbers nothing yet.
void typeStartPage(Window1& w, int tab, std::mt19937& random)
{
    static const char* typed[] = {"", "0", "1", "2", "5", "0004", "007", "12", "9998", "9999"};
    w.sivurakennepopup()->setListIndex(tab);
    TextField* field = w.Aloitussivukentta(tab);
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->setText(QString::fromLatin1(typed[std::uniform_int_distribution<int>(0, 9)(random)]));
}

// Does one user action on a model page of the window, as the user (or the
// window's arrow keys) would. Returns false when the page has no such control.
bool act(Window1& w, int tab, Action action, std::mt19937& random)
{
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    PopupMenu* sheet = modelpage::sheetPopup(w, tab);
    switch (action) {
    case Action::PageCount: {
        PopupMenu* pageCount = modelpage::pageCountPopup(w, tab);
        pageCount->setListIndex(pick(0, pageCount->listCount() - 1));
        return true;
    }
    case Action::Sheet:
        // Also no row and a row past the last, which select nothing.
        sheet->setListIndex(pick(-1, sheet->listCount()));
        return true;
    case Action::SheetStep: {
        const int row = sheet->listIndex() + (pick(0, 1) ? 1 : -1);
        if (row >= 0 && row < sheet->listCount())
            sheet->setListIndex(row);
        return true;
    }
    case Action::Binding:
        (pick(0, 1) ? modelpage::perfectBoundRadio(w, tab) : modelpage::saddleStitchedRadio(w, tab))->setValue(true);
        return true;
    case Action::StartPage: {
        // Typed beforehand (typeStartPage); Return or Enter leaves the field.
        TextField* field = w.Aloitussivukentta(tab);
        if (pick(0, 1))
            press(field, Qt::Key_Return, QStringLiteral("\r"));
        else
            press(field, Qt::Key_Enter, QStringLiteral("\x03"));
        return true;
    }
    case Action::HalfSheet:
        if (CheckBox* box = modelpage::halfSheetCheckBox(w, tab)) {
            box->setValue(!box->value());
            return true;
        }
        return false;
    case Action::HalfSheetPlace:
        if (RadioButton* place = modelpage::halfSheetPlaceRadio(w, tab, pick(0, 1))) {
            place->setValue(true);
            return true;
        }
        return false;
    case Action::FoldingMode:
        if (tab != 4)
            return false;
        w.RBjarjestys(pick(0, 1))->setValue(true);
        return true;
    case Action::Shape:
        if (tab != 4)
            return false;
        w.RBextraMuoto(pick(0, 1))->setValue(true);
        return true;
    case Action::Count: break;
    }
    return false;
}

TEST_F(ImpositionSequences, EveryUserActionEndsAfterAFewHandlerRunsAndLeavesEveryPageRight)
{
    auto* w = new CountingWindow;
    ASSERT_TRUE(showActive(w));

    int handlerRuns = 0;
    std::map<std::string, int> runsOfHandler;
    Window1::setHandlerObserver([&](Window1*, const char* handler) {
        ++handlerRuns;
        ++runsOfHandler[handler];
    });

    // The most runs seen for one action of each kind: handlers bound to
    // controls, and numbering computations and displays.
    std::map<std::string, std::pair<int, int>> most;
    constexpr int kMaxHandlerRuns = 2;   // e.g. a page count and the sheet 1 it selects
    constexpr int kMaxNumberingRuns = 3; // that, and then the half-sheet display
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        for (int step = 0; step < 400; ++step) {
            const int tab = std::uniform_int_distribution<int>(0, 4)(random);
            const auto action = Action(std::uniform_int_distribution<int>(0, int(Action::Count) - 1)(random));
            if (action == Action::StartPage)
                typeStartPage(*w, tab, random);
            handlerRuns = 0;
            w->runs = 0;
            if (!act(*w, tab, action, random))
                continue;
            SCOPED_TRACE(std::string(name(action)) + " on page " + std::to_string(tab) + ", step "
                + std::to_string(step));
            ASSERT_LE(handlerRuns, kMaxHandlerRuns);
            ASSERT_LE(w->runs, kMaxNumberingRuns);
            auto& [handlers, numberings] = most[name(action)];
            handlers = std::max(handlers, handlerRuns);
            numberings = std::max(numberings, w->runs);
            for (int t = 0; t < 5; ++t)
                expectPageAgrees(*w, t);
            if (HasFailure())
                return;
        }
    }
    for (const auto& [action, runs] : most)
        std::printf("  %-17s at most %d handler runs, %d numbering runs\n", action.c_str(), runs.first,
            runs.second);
    // Every handler of the numbering has run.
    for (const char* handler : {"sivumaara4_Change", "arkki8l_Change", "Sidontasisakkain_12_Action",
             "CBextraPuoliarkki_16_Action", "RBpuoliarkinpaikka_8_Action", "RBjarjestys_Action", "RBextraMuoto_Action",
             "Aloitussivukentta_KeyDown", "Aloitussivukentta_LostFocus"})
        EXPECT_GT(runsOfHandler[handler], 0) << handler;
}

// ---- What is printed is what is shown ------------------------------------------

// The labels of a sheet in the order of the printed page positions.
QStringList inPrintOrder(const Window1& w, int tab)
{
    const imposition::Job job = modelpage::job(w, tab);
    const QStringList labels = pageTexts(w, tab);
    QStringList out;
    for (const int label : imposition::printOrder(job.model, job.foldingMode))
        out << labels.value(label - 1);
    return out;
}

TEST_F(ImpositionSequences, ThePageListOfEverySheetIsWhatTheWindowShowsForIt)
{
    using Setting = PageSetting;
    const Setting settings[] = {
        {0, false, 4, "1", 0, false},
        {0, true, 5, "9999", 0, false},
        {1, false, 3, "5", 1, false},
        {1, true, 6, "5", 1, false},
        {1, true, 6, "1", 2, false},
        {1, false, 39, "9999", 2, false},
        {2, true, 7, "5", 0, false},
        {3, false, 2, "9999", 0, false},
        {3, true, 8, "5", 0, false},
        {4, false, 3, "1", 1, true},
        {4, true, 5, "5", 1, false},
        {4, true, 4, "9999", 2, true},
        {4, true, 39, "5", 2, false},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(testing::Message() << "page " << s.tab << (s.saddle ? " saddle" : " perfect") << ", row "
                                        << s.pageCountRow << ", from " << s.start.toStdString() << ", half sheet "
                                        << s.halfSheet << (s.highPageLip ? ", high page lip" : ""));
        Window1 w;
        setUpPage(w, s);

        const imposition::Job job = modelpage::job(w, s.tab);
        PopupMenu* sheet = modelpage::sheetPopup(w, s.tab);
        for (int k = 1; k <= imposition::fullSheetCount(job); ++k) {
            sheet->setListIndex(k - 1);
            ASSERT_EQ(tulostusmoduli::sheetPageList(job, k).split(QLatin1Char(';')), inPrintOrder(w, s.tab))
                << "sheet " << k;
        }
        // The printers copy the half sheet from its labels: they carry the
        // pages that no full sheet has, and the page count adds up.
        if (s.halfSheet) {
            QSet<QString> printed;
            for (int k = 1; k <= imposition::fullSheetCount(job); ++k)
                for (const QString& page : tulostusmoduli::sheetPageList(job, k).split(QLatin1Char(';')))
                    printed.insert(page);
            for (const QString& page : halfSheetTexts(w, s.tab))
                EXPECT_FALSE(printed.contains(page)) << page.toStdString();
            EXPECT_EQ(printed.size() + halfSheetTexts(w, s.tab).size(),
                modelpage::pageCountPopup(w, s.tab)->text().toInt());
        }
    }
}

} // namespace
