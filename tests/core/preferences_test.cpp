#include "shell/customsizes.h"
#include "shell/numbers.h"
#include "shell/preferences.h"

#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray kHeader = QStringLiteral(u"ZQ\u2211\u25CA.v0").toUtf8();

AppSettings readText(const QByteArray& text, QStringList* others = nullptr)
{
    AppSettings s;
    preferencefile::read(text, s, [&](const QString& key, const QString& line) {
        if (others)
            *others << key + "=" + line;
    });
    return s;
}

TEST(PreferenceFile, FirstStartValues)
{
    const AppSettings s;
    EXPECT_EQ(s.ikkunantop, 0);
    EXPECT_EQ(s.ikkunanleft, 0);
    EXPECT_FALSE(s.mitattuumina);
    EXPECT_EQ(s.arkinkokoindeksi[0], 0);
    EXPECT_EQ(s.arkinkokoindeksi[1], 0);
    EXPECT_EQ(s.puoltennimet, 0);
    EXPECT_FALSE(s.muistaPagePanelArvot);
}

TEST(PreferenceFile, WriterIsByteExact)
{
    AppSettings s;
    s.ikkunantop = 120;
    s.ikkunanleft = -4;
    s.aikkunatop = 7;
    s.aikkunaleft = 8;
    s.arkintopmargi = 10;
    s.arkinbottommargi = 10;
    s.arkinvasenmargi = 15.5;
    s.arkinoikeamargi = 0.1;
    s.mitattuumina = false;
    s.arkinkokoindeksi = {0, 6};
    s.muistaPagePanelArvot = true;
    s.puoltennimet = 2;
    const QByteArray expected = kHeader
        + "\nikkunanpaikat\t120\t-4"
          "\naipaikat\t7\t8"
          "\narkkimargi\t10\t10\t15.5\t0.1"
          "\nmitattuumina\t0"
          "\narkkijarje\t0"
          "\narkkivalinta\t6"
          "\nmuistaPParvot\t1"
          "\nnimitykset\t2";
    EXPECT_EQ(preferencefile::write(s, {}), expected);
    EXPECT_EQ(kHeader.size(), 11);
    // A custom-size line comes last; an empty one is not written.
    EXPECT_EQ(preferencefile::write(s, {preferencefile::customSizesLine("1&2&X&3&4")}),
        expected + "\nomatmitat\t1&2&X&3&4");
    EXPECT_EQ(preferencefile::write(s, {preferencefile::customSizesLine("")}), expected);
}

TEST(PreferenceFile, AMainWindowsLinesComeAfterTheSheetChoice)
{
    AppSettings s;
    s.arkinkokoindeksi = {2, 5};
    s.muistaPagePanelArvot = true;
    const QString list = QStringLiteral(u"1&3&4.5&0\u00a70&0&0&0");
    const QByteArray text = preferencefile::write(s, {preferencefile::customSizesLine("1&2&X&3&4")},
        preferencefile::WindowLines{4, list});
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[6], "arkkivalinta\t5");
    EXPECT_EQ(lines[7], "taittovalinta\t4");
    EXPECT_EQ(lines[8], "sivukohtaiset\t" + list.toUtf8());
    EXPECT_EQ(lines[9], "muistaPParvot\t1");
    EXPECT_EQ(lines[11], "omatmitat\t1&2&X&3&4");
    // Read back: the settings as before, the list whole from its line.
    QString back;
    const AppSettings read = readText(text);
    EXPECT_EQ(read.arkinkokoindeksi, s.arkinkokoindeksi);
    EXPECT_TRUE(read.muistaPagePanelArvot);
    preferencefile::read(text, s, [&](const QString& key, const QString& line) {
        if (key == "sivukohtaiset")
            back = preferencefile::lineValue(line);
    });
    EXPECT_EQ(back, list);
    EXPECT_EQ(preferencefile::lineValue("sivukohtaiset\ta\tb"), "a\tb");
    EXPECT_EQ(preferencefile::lineValue("sivukohtaiset"), "");
}

TEST(PreferenceFile, HandMadeFiles)
{
    struct Case {
        const char* name;
        QByteArray text;
        std::function<void(const AppSettings&)> check;
    };
    const Case cases[] = {
        {"CR line ends", kHeader + "\rikkunanpaikat\t5\t6\rnimitykset\t1",
            [](const AppSettings& s) {
                EXPECT_EQ(s.ikkunantop, 5);
                EXPECT_EQ(s.ikkunanleft, 6);
                EXPECT_EQ(s.puoltennimet, 1);
            }},
        {"CRLF line ends", kHeader + "\r\nmitattuumina\t1\r\narkkijarje\t4\r\n",
            [](const AppSettings& s) {
                EXPECT_TRUE(s.mitattuumina);
                EXPECT_EQ(s.arkinkokoindeksi[0], 4);
            }},
        {"missing fields", "ikkunanpaikat\t120\narkkimargi\t5\naipaikat",
            [](const AppSettings& s) {
                EXPECT_EQ(s.ikkunantop, 120);
                EXPECT_EQ(s.ikkunanleft, 0);
                EXPECT_EQ(s.arkintopmargi, 5);
                EXPECT_EQ(s.arkinbottommargi, 0);
                EXPECT_EQ(s.arkinvasenmargi, 0);
                EXPECT_EQ(s.arkinoikeamargi, 0);
                EXPECT_EQ(s.aikkunatop, 0);
            }},
        {"junk numbers", "arkkijarje\t3.9\narkkivalinta\t-1\nnimitykset\tabc\narkkimargi\t7mm\tx\t1e999\tnan",
            [](const AppSettings& s) {
                EXPECT_EQ(s.arkinkokoindeksi[0], 3);
                EXPECT_EQ(s.arkinkokoindeksi[1], -1);
                EXPECT_EQ(s.puoltennimet, 0);
                EXPECT_EQ(s.arkintopmargi, 7);
                EXPECT_EQ(s.arkinbottommargi, 0);
                EXPECT_TRUE(std::isfinite(s.arkinvasenmargi));
                EXPECT_EQ(s.arkinoikeamargi, 0);
            }},
        {"booleans are exactly 1", "mitattuumina\t2\nmuistaPParvot\t1 ",
            [](const AppSettings& s) {
                EXPECT_FALSE(s.mitattuumina);
                EXPECT_FALSE(s.muistaPagePanelArvot);
            }},
        {"repeated keys: the last wins", "nimitykset\t1\nnimitykset\t2\nikkunanpaikat\t1\t1\nikkunanpaikat\t9",
            [](const AppSettings& s) {
                EXPECT_EQ(s.puoltennimet, 2);
                EXPECT_EQ(s.ikkunantop, 9);
                EXPECT_EQ(s.ikkunanleft, 0);
            }},
        {"unknown keys and keys with blanks are skipped", "hello\t1\n nimitykset\t2\nnimitykset \t2\ttaittovalinta\t1",
            [](const AppSettings& s) { EXPECT_EQ(s.puoltennimet, 0); }},
        {"comma-locale reals", "arkkimargi\t10,5\t2.25\t1,000.5\t-0,5",
            [](const AppSettings& s) {
                EXPECT_EQ(s.arkintopmargi, 10.5);
                EXPECT_EQ(s.arkinbottommargi, 2.25);
                EXPECT_EQ(s.arkinvasenmargi, 1); // a comma beside a point is no decimal point
                EXPECT_EQ(s.arkinoikeamargi, -0.5);
            }},
        {"huge integers saturate", "ikkunanpaikat\t99999999999999999999999\t-1e300",
            [](const AppSettings& s) {
                EXPECT_EQ(s.ikkunantop, std::numeric_limits<std::int64_t>::max());
                EXPECT_EQ(s.ikkunanleft, std::numeric_limits<std::int64_t>::min());
            }},
        {"empty file", "", [](const AppSettings& s) { EXPECT_EQ(s.ikkunantop, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(readText(c.text));
    }
}

TEST(PreferenceFile, OtherLinesReachTheCallerInOrder)
{
    QStringList others;
    readText(kHeader + "\nomatmitat\ta\nsivukohtaiset\tx\nomatmitat\tb", &others);
    EXPECT_EQ(others, (QStringList{QString::fromUtf8(kHeader) + "=" + QString::fromUtf8(kHeader),
                          "omatmitat=omatmitat\ta", "sivukohtaiset=sivukohtaiset\tx", "omatmitat=omatmitat\tb"}));
}

TEST(PreferenceFile, RoundTripIsExactUnderACommaLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    AppSettings s;
    s.arkintopmargi = 0.1 + 0.2;
    s.arkinbottommargi = 1.0 / 3.0;
    s.arkinvasenmargi = 12345.6789;
    s.arkinoikeamargi = -2.5e-7;
    s.mitattuumina = true;
    s.ikkunantop = -30;
    s.ikkunanleft = 4000000000LL;
    s.aikkunatop = 1;
    s.aikkunaleft = 2;
    s.arkinkokoindeksi = {9, 3};
    s.muistaPagePanelArvot = true;
    s.puoltennimet = 1;
    const QByteArray text = preferencefile::write(s, {});
    EXPECT_FALSE(text.contains(',')) << text.constData();
    const AppSettings back = readText(text);
    EXPECT_EQ(back.arkintopmargi, s.arkintopmargi);
    EXPECT_EQ(back.arkinbottommargi, s.arkinbottommargi);
    EXPECT_EQ(back.arkinvasenmargi, s.arkinvasenmargi);
    EXPECT_EQ(back.arkinoikeamargi, s.arkinoikeamargi);
    EXPECT_EQ(back.mitattuumina, s.mitattuumina);
    EXPECT_EQ(back.ikkunantop, s.ikkunantop);
    EXPECT_EQ(back.ikkunanleft, s.ikkunanleft);
    EXPECT_EQ(back.aikkunatop, s.aikkunatop);
    EXPECT_EQ(back.aikkunaleft, s.aikkunaleft);
    EXPECT_EQ(back.arkinkokoindeksi, s.arkinkokoindeksi);
    EXPECT_EQ(back.muistaPagePanelArvot, s.muistaPagePanelArvot);
    EXPECT_EQ(back.puoltennimet, s.puoltennimet);
    QLocale::setDefault(before);
}

TEST(PreferenceFile, SaveReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("PlexivaPref");
    QString error;
    ASSERT_TRUE(preferencefile::save(path, "first\nfile", &error)) << error.toStdString();
    ASSERT_TRUE(preferencefile::save(path, "new", &error));
    EXPECT_EQ(*preferencefile::load(path, &error), "new");
    EXPECT_FALSE(preferencefile::load(QDir(dir.path()).filePath("missing"), &error).has_value());
    EXPECT_TRUE(error.isEmpty());
}

using testsupport::underFileSizeLimit;

// A file of the program's own writing, a few hundred bytes as a real one is.
QByteArray realisticFile(std::int64_t windowTop)
{
    AppSettings s;
    s.ikkunantop = windowTop;
    s.arkintopmargi = 12.5;
    s.arkinkokoindeksi = {9, 2};
    return preferencefile::write(s,
        {preferencefile::customSizesLine(QStringLiteral(u"500&700&Poster&19.7&27.6\u00a790&50&Card&3.5&2"))},
        preferencefile::WindowLines{4, QStringLiteral(u"1&3&4.5&0\u00a70&0&0&0\u00a71&5&0&2")});
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(PreferenceFile, AWriteCutShortLeavesTheOldFileByteForByteAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("PlexivaPref");
    QString error;
    const QByteArray old = realisticFile(10);
    ASSERT_TRUE(preferencefile::save(path, old, &error));
    const QByteArray replacement = realisticFile(20);
    ASSERT_GT(replacement.size(), 200);
    ASSERT_LT(replacement.size(), 1000);

    for (const rlim_t limit : {rlim_t(0), rlim_t(64), rlim_t(replacement.size() - 1)}) {
        SCOPED_TRACE(limit);
        error.clear();
        const bool ok = underFileSizeLimit(limit, [&] { return preferencefile::save(path, replacement, &error); });
        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(*preferencefile::load(path, &error), old);
        EXPECT_EQ(entriesOf(dir.path()), QStringList{"PlexivaPref"}); // no temporary file left behind
    }
    // With room enough it goes through.
    EXPECT_TRUE(underFileSizeLimit(replacement.size(), [&] { return preferencefile::save(path, replacement, &error); }));
    EXPECT_EQ(*preferencefile::load(path, &error), replacement);

    // A folder in the way of the file cannot be replaced either.
    const QString blocked = QDir(dir.path()).filePath("blocked");
    QDir().mkpath(blocked);
    EXPECT_FALSE(preferencefile::save(blocked, "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

// A configuration folder that allows no new file while the preference file
// in it is writable. Permission bits do not hold back the superuser, so the
// saves run in a child process under an unprivileged user.
class ClosedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = QDir(m_dir.path()).filePath("config");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                | QFile::ExeOther);
        QString error;
        ASSERT_TRUE(preferencefile::save(path(), m_old, &error));
        // Everybody may write the file; nobody but the owner may add to the folder.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    }
    void TearDown() override
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path() const { return QDir(m_folder).filePath("PlexivaPref"); }

    // Saves `content` from a child process that cannot add files to the
    // folder, under the file-size limit `limit` (0: none). The child's exit
    // status: 0 saved, 1 failed with a reason, 2 failed without one.
    int saveWithoutNewFiles(const QByteArray& content, rlim_t limit)
    {
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(77);
            if (QFile probe(QDir(m_folder).filePath("probe")); probe.open(QIODevice::WriteOnly))
                _exit(78); // the folder lets new files in after all
            QString error;
            const bool ok = limit ? underFileSizeLimit(limit, [&] { return preferencefile::save(path(), content, &error); })
                                  : preferencefile::save(path(), content, &error);
            _exit(ok ? 0 : error.isEmpty() ? 2 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QTemporaryDir m_dir;
    QString m_folder;
    const QByteArray m_old = realisticFile(10);
};

TEST_F(ClosedFolder, ThePreferenceFileIsWrittenInPlace)
{
    struct Case {
        const char* label;
        QByteArray content;
        rlim_t limit;
        int status;
        bool takesNewContent;
    };
    const Case cases[] = {
        {"a longer file", realisticFile(123456789), 0, 0, true},
        {"a shorter file", realisticFile(1), 0, 0, true},
        {"a write cut short puts the old bytes back", realisticFile(987654321), rlim_t(m_old.size() + 2), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QString error;
        const QByteArray before = *preferencefile::load(path(), &error);
        const int status = saveWithoutNewFiles(c.content, c.limit);
        if (status == 77 || status == 78)
            GTEST_SKIP() << "no user here for whom the folder is closed";
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(*preferencefile::load(path(), &error), c.takesNewContent ? c.content : before);
        EXPECT_EQ(entriesOf(m_folder), QStringList{"PlexivaPref"});
    }
}

TEST(Numbers, LenientReading)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"  3.5", 3.5}, {"-2", -2}, {"+4", 4}, {".5", 0.5}, {"5.", 5},
        {"1e3", 1000}, {"1e", 1}, {"2,5", 2.5}, {"2,5,1", 2}, {"-", 0}, {"inf", 0}, {"nan", 0}, {"1e-400", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers::toReal(c.text), c.value) << c.text;
    EXPECT_EQ(numbers::toInteger("3.9"), 3);
    EXPECT_EQ(numbers::toInteger("-3.9"), -3);
    EXPECT_EQ(numbers::realText(10), "10");
    EXPECT_EQ(numbers::realText(-0.0), "0");
    EXPECT_EQ(numbers::realText(500 / 25.4), "19.68503937007874");
}

TEST(CustomSizes, TextForm)
{
    EXPECT_EQ(customsizes::toText({}), "");
    const CustomSheetSize poster{"Poster", "500", "700", "19.7", "27.6"};
    EXPECT_EQ(customsizes::toText({poster}), "500&700&Poster&19.7&27.6");
    EXPECT_EQ(customsizes::toText({poster, CustomSheetSize{}}), QStringLiteral(u"500&700&Poster&19.7&27.6\u00a7&&&&"));
}

TEST(CustomSizes, ReadingALine)
{
    using L = QList<CustomSheetSize>;
    // Three fields: inches computed from the millimetres.
    EXPECT_EQ(customsizes::fromPreferenceLine("omatmitat\t500&700&Poster"),
        (L{{"Poster", "500", "700", numbers::realText(500 / 25.4), numbers::realText(700 / 25.4)}}));
    // Filled inch fields are kept as written, extra fields ignored.
    EXPECT_EQ(customsizes::fromPreferenceLine(QStringLiteral(u"omatmitat\t1&2&A&9&9&x\u00a73&4&B&5&6\tjunk")),
        (L{{"A", "1", "2", "9", "9"}, {"B", "3", "4", "5", "6"}}));
    // A name with "&" shifts its fields; an empty millimetre gives inch 0.
    EXPECT_EQ(customsizes::fromPreferenceLine("omatmitat\t1&2&Big&Small"),
        (L{{"Big", "1", "2", "Small", numbers::realText(2 / 25.4)}}));
    EXPECT_EQ(customsizes::fromPreferenceLine("omatmitat\t&&N"), (L{{"N", "", "", "0", "0"}}));
    EXPECT_TRUE(customsizes::fromPreferenceLine("omatmitat\t").isEmpty());
    EXPECT_TRUE(customsizes::fromPreferenceLine("omatmitat").isEmpty());
    EXPECT_TRUE(customsizes::fromPreferenceLine("nimitykset\t1&2&X").isEmpty());
    // Round trip.
    const L sizes{{"Poster", "500", "700", "19.7", "27.6"}, {"Card", "90", "50", "3.5", "2"}};
    EXPECT_EQ(customsizes::fromPreferenceLine("omatmitat\t" + customsizes::toText(sizes)), sizes);
}

} // namespace
