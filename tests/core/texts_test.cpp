/*
 * Tests the kieliversiot text accessors. With no translator installed, each accessor returns its
 * built-in default. The constants table holds 78 entries whose names are distinct and whose
 * defaults are non-empty, trimmed and free of tabs and newlines. An installed QTranslator
 * overrides only the keys it answers, looked up under the context "kieliversiot" and the
 * accessor's name, and removing it brings the default back.
 */
#include "shell/kieliversiot.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(Texts, DefaultsWhenNoTranslationIsInstalled)
{
    EXPECT_EQ(kieliversiot::kTekstiArkinnumero(), "Sheet #");
    EXPECT_EQ(kieliversiot::kTekstiPriimaC(), "A");
    EXPECT_EQ(kieliversiot::kMenuVieraileSivulla(), "Web sivuillemme");
    EXPECT_EQ(kieliversiot::kRBArkitSisakkain(), "Saddle stiched (Inside each other)");
    EXPECT_EQ(kieliversiot::LocalResurssiKansio(), "en.lproj");
    EXPECT_EQ(kieliversiot::LocalReadMeTiedosto(), "Plexiva readme.rtf");
    EXPECT_EQ(kieliversiot::kMenuLueMInut(), "Read Me");
    EXPECT_EQ(kieliversiot::kmitat(), "Unit");
    EXPECT_EQ(kieliversiot::Ikkunamenuteksti(), "Window");
}

TEST(Texts, TableHasUniqueNamesAndCleanDefaults)
{
    int count = 0;
    const localized::TextConstant* table = kieliversiot::constants(&count);
    // The count is fixed, so adding or removing a constant means changing 78 here.
    EXPECT_EQ(count, 78);
    QSet<QString> names;
    for (int i = 0; i < count; ++i) {
        const QString def = QString::fromUtf8(table[i].defaultText);
        names.insert(QString::fromLatin1(table[i].name));
        EXPECT_FALSE(def.isEmpty()) << table[i].name;
        EXPECT_EQ(def, def.trimmed()) << table[i].name;
        EXPECT_FALSE(def.contains('\t') || def.contains('\n')) << table[i].name;
    }
    // A repeated name collapses in the set, leaving its size below count.
    EXPECT_EQ(names.size(), count);
}

// Answers for a few keys only, as a language's translations would.
class FakeTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const QString key = QString::fromLatin1(context) + '.' + QString::fromLatin1(sourceText);
        if (key == "kieliversiot.kMenuSulje")
            return "Sulje";
        if (key == "kieliversiot.LocalResurssiKansio")
            return "fi.lproj";
        // An empty answer means no translation, so the accessor keeps its default, as
        // kPainikeSulje shows below.
        return {};
    }
    bool isEmpty() const override { return false; }
};

TEST(Texts, TranslationWinsForItsKeyOnlyAndIsReadAgainEachTime)
{
    EXPECT_EQ(kieliversiot::kMenuSulje(), "Close");
    {
        FakeTranslator translator;
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(kieliversiot::kMenuSulje(), "Sulje");
        EXPECT_EQ(kieliversiot::kPainikeSulje(), "Close");
        EXPECT_EQ(kieliversiot::LocalResurssiKansio(), "fi.lproj");
        // Removed before it is destroyed, so the application keeps no pointer to it and the next
        // check sees the default again.
        QCoreApplication::removeTranslator(&translator);
    }
    // Nothing was cached.
    EXPECT_EQ(kieliversiot::kMenuSulje(), "Close");
}

TEST(Texts, UnknownLanguageFallsBackToDefault)
{
    // The unknown code "xx" still yields the default text.
    EXPECT_EQ(kieliversiot::kTab16(QStringLiteral("xx")), "16 pages");
}

} // namespace
