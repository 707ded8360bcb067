#include "shell/ui/app.h"
#include "uitestsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // No test may touch the user's own configuration.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    app application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    const int rc = RUN_ALL_TESTS();
    uitest::closeAllWindows();
    return rc;
}
