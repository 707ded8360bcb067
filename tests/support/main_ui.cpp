/*
 * Runs every UI test on Qt's offscreen platform, so no display is needed.
 */
#include "uitestsupport.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return uitest::runTestsWithApplication(argc, argv);
}
