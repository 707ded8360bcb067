#include "shell/ohjetiedosto.h"

#include <gtest/gtest.h>

namespace {

struct DocumentCase {
    const char* folder;
    const char* file;
    const char* expected; // nullptr: no item can be formed
};

TEST(ReadMeDocument, PathInTheLanguageFolderOrNoneForNamesThatAreNoItems)
{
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

} // namespace
