/*
 * Checks the read-me helpers. documentPath joins a resource folder, a language folder and a file
 * name into one path, or gives none. resourceFolder looks on disk for the resource folder that
 * belongs to a program folder. notOpenedMessage words the error for a document or web page that
 * could not be opened.
 */
#include "shell/ohjetiedosto.h"

#include "qstringprinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct DocumentCase {
    const char* folder;
    const char* file;
    const char* expected; // nullptr: no item can be formed
};

TEST(ReadMeDocument, PathInTheLanguageFolderOrNoneForNamesThatAreNoItems)
{
    // Each part is accepted only as a single plain name. Empty names, "." and "..", and names with
    // a slash or a backslash give no path, so no part can step out of its folder or below it.
    const DocumentCase cases[] = {
        {"en.lproj", "Plexiva readme.rtf", "/opt/plexiva/resources/en.lproj/Plexiva readme.rtf"},
        {"fi.lproj", "Lueminut.rtf", "/opt/plexiva/resources/fi.lproj/Lueminut.rtf"},
        {"", "Plexiva readme.rtf", nullptr},
        {"en.lproj", "", nullptr},
        {"..", "Plexiva readme.rtf", nullptr},
        {"en.lproj", ".", nullptr},
        {"en.lproj", "../../../etc/passwd", nullptr},
        {"en.lproj/sub", "Plexiva readme.rtf", nullptr},
        {"en.lproj", "sub\\readme.rtf", nullptr},
    };
    for (const DocumentCase& c : cases) {
        const auto path = ohjetiedosto::documentPath(
            QStringLiteral("/opt/plexiva/resources"), QString::fromUtf8(c.folder), QString::fromUtf8(c.file));
        if (c.expected) {
            ASSERT_TRUE(path.has_value()) << c.folder << " " << c.file;
            EXPECT_EQ(*path, QString::fromUtf8(c.expected));
        } else {
            EXPECT_FALSE(path.has_value()) << c.folder << " " << c.file;
        }
    }
}

// The program in a build folder finds "resources" beside it; installed, it
// finds share/plexiva beside its bin/ folder; the build folder's wins.
TEST(ReadMeDocument, ResourceFolderOfABuildFolderOrOfAnInstalledProgram)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // All cases share one temporary root. Each builds under its own top folder (build, usr, opt,
    // file), so one case's folders cannot decide another's.
    const QDir top(root.path());
    struct Case {
        const char* label;
        QStringList folders; // made under the root
        QStringList files;   // made under the root
        const char* program;
        const char* expected; // under the root; nullptr: none
    };
    const Case cases[] = {
        {"build folder", {"build/resources"}, {}, "build", "build/resources"},
        {"installed", {"usr/bin", "usr/share/plexiva"}, {}, "usr/bin", "usr/share/plexiva"},
        {"both", {"usr/bin/resources", "usr/share/plexiva"}, {}, "usr/bin", "usr/bin/resources"},
        {"neither", {"opt/bin", "opt/share/other"}, {}, "opt/bin", nullptr},
        {"files where the folders should be", {"file/bin", "file/share"}, {"file/bin/resources", "file/share/plexiva"},
            "file/bin", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const QString& folder : c.folders)
            ASSERT_TRUE(top.mkpath(folder));
        // Opening write-only makes an empty file, so a file stands where resources or
        // share/plexiva is looked for. The case expects such files not to count as the folder.
        for (const QString& name : c.files) {
            QFile file(top.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const auto found = ohjetiedosto::resourceFolder(top.filePath(QString::fromUtf8(c.program)));
        if (c.expected) {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, top.filePath(QString::fromUtf8(c.expected)));
        } else {
            // On failure, the message shows the path that was found after all.
            EXPECT_FALSE(found.has_value()) << found.value_or(QString()).toStdString();
        }
    }
}

TEST(ReadMeDocument, NotOpenedMessageNamesTheDocumentOrTheAddress)
{
    // A local-file URL is named as a document, by its path in quotes; any other URL is named as a
    // web page, without quotes.
    EXPECT_EQ(ohjetiedosto::notOpenedMessage(QUrl::fromLocalFile("/opt/plexiva/share/en.lproj/Plexiva readme.rtf")),
        "The document \"/opt/plexiva/share/en.lproj/Plexiva readme.rtf\" could not be opened.");
    EXPECT_EQ(ohjetiedosto::notOpenedMessage(QUrl("https://www.plexiva.example/")),
        "The web page https://www.plexiva.example/ could not be opened.");
}

} // namespace
