#include "uitestsupport.h"

#include <cstdio>
#include <gtest/gtest.h>

// These tests need a real X server with a window manager: on-desktop.sh
// beside this file starts both and runs them.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "x11_tests: run me through tests/x11/on-desktop.sh\n");
        return 2;
    }
    return uitest::runTestsWithApplication(argc, argv);
}
