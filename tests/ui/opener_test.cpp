// Help > Read Me and the web page through the system's own opener, xdg-open
// (stand-ins of it here): the user is told when nothing could open them,
// with the cause when it is known, and nothing when they opened.

#include "shell/ohjetiedosto.h"
#include "shell/ui/app.h"
#include "shell/ui/desktop.h"
#include "shell/ui/menucommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <signal.h>
#include "environment.h"
#include "qstringprinter.h"

namespace {

using Setting = testsupport::EnvironmentSetting;

// The real desktop but for its messages, which are recorded.
class MessagesRecorded : public Desktop {
public:
    MessagesRecorded() { setDesktop(this); }
    ~MessagesRecorded() override { setDesktop(nullptr); }
    void message(QWidget*, const QString& text) override { messages << text; }
    QStringList messages;
};

// Both xdg-opens run at once and end in either order: what they do is
// compared sorted.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

class Opener : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tools.isValid());
        App()._ApplicationAddMenuHandlers();
        App().setResourceFolder(QStringLiteral(PLEXIVA_SOURCE_DIR "/resources"));
    }
    void TearDown() override { App().setResourceFolder(std::nullopt); }

    // An xdg-open on the search path that notes what it is asked to open
    // and its process, and ends with `exitStatus`, as xdg-open does (2: no
    // such file; 3: it found no program that opens it; 4: the program it
    // started failed, maybe long after it opened).
    void opener(int exitStatus)
    {
        QFile::remove(asked());
        standIn("#!/bin/sh\necho $$ >>'" + QFile::encodeName(asked()) + ".pids'\nprintf '%s\\n' \"$*\" >>'"
            + QFile::encodeName(asked()) + "'\nexit " + QByteArray::number(exitStatus) + "\n");
    }
    // An xdg-open on the search path with `script` for its content.
    void standIn(const QByteArray& script)
    {
        QFile file(standInPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(script);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString standInPath() const { return m_tools.filePath(QStringLiteral("xdg-open")); }
    QString asked() const { return m_tools.filePath(QStringLiteral("asked")); }
    QByteArray searchPath() const { return QFile::encodeName(m_tools.path()); }
    // What the stand-in was asked to open, a line each.
    QStringList askedLines() const
    {
        QFile file(asked());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))
                                              : QStringList();
    }

    // Chooses Read Me, then the web page, and waits until the program has
    // seen both end: until `messagesDue` messages have come, and when the
    // stand-in ran (`ran`), until it has ended for both and the program has
    // taken back both processes (once it has, it has seen the exit too).
    // Returns the messages sorted.
    QStringList readMeAndWebPage(bool ran, qsizetype messagesDue)
    {
        desktop.messages.clear();
        QFile::remove(asked() + QStringLiteral(".pids"));
        EXPECT_TRUE(menucommands::dispatch("MenuOhjeReadMe", nullptr));
        EXPECT_TRUE(menucommands::dispatch("MenuOhjeWebSivulle", nullptr));
        if (ran) {
            const auto pids = [this] {
                QFile file(asked() + QStringLiteral(".pids"));
                return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
            };
            EXPECT_TRUE(QTest::qWaitFor([&] { return pids().size() == 3; }, 30000)); // two lines
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    for (const QByteArray& pid : pids()) {
                        if (!pid.isEmpty() && ::kill(pid.toInt(), 0) == 0)
                            return false;
                    }
                    return true;
                },
                30000));
            // Where the system's child signal took it back, the program has
            // yet to see that it has.
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.messages.size() >= messagesDue; }, 30000));
        QStringList messages = desktop.messages;
        messages.sort();
        return messages;
    }

    QTemporaryDir m_tools;
    MessagesRecorded desktop;
    const QUrl m_readMe = QUrl::fromLocalFile(QStringLiteral(PLEXIVA_SOURCE_DIR "/resources/en.lproj/Plexiva readme.rtf"));
    const QString m_readMeNotOpened
        = QStringLiteral("The document \"" PLEXIVA_SOURCE_DIR "/resources/en.lproj/Plexiva readme.rtf\" could not be opened.");
    const QString m_pageNotOpened = QStringLiteral("The web page https://www.plexiva.example/ could not be opened.");
};

TEST_F(Opener, WhatXdgOpenFindsNoProgramForOrCannotTakeIsTold)
{
    const Setting path("PATH", searchPath() + ":/usr/bin:/bin");
    opener(0);
    EXPECT_EQ(readMeAndWebPage(true, 0), QStringList());
    EXPECT_EQ(sorted(askedLines()),
        sorted({QString::fromUtf8(m_readMe.toEncoded()), "https://www.plexiva.example/", ""}));

    opener(3);
    const QString none = QStringLiteral(" No program that can open it was found on this system.");
    EXPECT_EQ(readMeAndWebPage(true, 2), sorted({m_readMeNotOpened + none, m_pageNotOpened + none}));

    opener(2);
    EXPECT_EQ(readMeAndWebPage(true, 2), sorted({m_readMeNotOpened, m_pageNotOpened}));

    // A viewer closed with an error, maybe hours after it opened: not a
    // document that could not be opened.
    opener(4);
    EXPECT_EQ(readMeAndWebPage(true, 0), QStringList());
}

// An xdg-open that the system cannot start (a script whose interpreter is
// missing) opens nothing, and the user is told, with the cause the system
// gave for it.
TEST_F(Opener, AnXdgOpenThatCannotStartIsToldWithTheCause)
{
    const Setting path("PATH", searchPath() + ":/usr/bin:/bin");
    standIn("#!" + QFile::encodeName(m_tools.filePath(QStringLiteral("no-such-shell"))) + "\nexit 0\n");
    QProcess tried;
    tried.start(standInPath(), {m_readMe.toString()});
    ASSERT_FALSE(tried.waitForStarted());
    ASSERT_EQ(tried.error(), QProcess::FailedToStart);
    const QString cause = QLatin1Char(' ') + tried.errorString();
    EXPECT_EQ(readMeAndWebPage(false, 2), sorted({m_readMeNotOpened + cause, m_pageNotOpened + cause}));
}

TEST_F(Opener, NoXdgOpenIsTheCauseSaid)
{
    const Setting path("PATH", searchPath());
    const Setting browser("BROWSER", QByteArray());
    const Setting defaultBrowser("DEFAULT_BROWSER", QByteArray());
    const QString cause = QStringLiteral(" No program that opens documents and web pages was found on this system "
                                         "(xdg-open, of the package xdg-utils).");
    EXPECT_EQ(readMeAndWebPage(false, 2), sorted({m_readMeNotOpened + cause, m_pageNotOpened + cause}));
}

} // namespace
