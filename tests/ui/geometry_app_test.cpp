/*
 * Checks that the page-size helpers of App() compute their results from the four sheet margins it
 * holds, and restores the settings afterwards.
 */
#include "shell/ui/app.h"

#include <gtest/gtest.h>

namespace {

// The application's page geometry takes the sheet margins in force.
TEST(AppGeometry, UsesTheSheetMarginsInForce)
{
    // Copies every setting first, so the margins set below do not leak into later tests.
    const AppSettings saved = App();
    App().arkintopmargi = 10;
    App().arkinbottommargi = 10;
    App().arkinvasenmargi = 3;
    App().arkinoikeamargi = 7;
    // Usable height is the sheet height less the top and bottom margins: 297 - 10 - 10 = 277.
    EXPECT_EQ(App().arkinkayttokorkeus(297), 277);
    // Usable width is the sheet width less the left and right margins: 210 - 3 - 7 = 200.
    EXPECT_EQ(App().arkinkayttoleveys(210), 200);
    EXPECT_EQ(App().leve16(297, 0, 0), 69.25);
    EXPECT_EQ(App().kork16(210, 5), 90);
    EXPECT_EQ(App().leve4(297, 3, 5), 130.5);
    EXPECT_EQ(App().kork4(210, 5), 190);
    EXPECT_EQ(App().leve8(210, 3, 5), 92);
    EXPECT_EQ(App().kork8(297, 5), 128.5);
    EXPECT_EQ(App().leve8l(297, 3, 5), 61.25);
    EXPECT_EQ(App().kork8l(210, 5), 190);
    EXPECT_EQ(App().leve12(210, 3, 5), 92);
    EXPECT_DOUBLE_EQ(App().kork12(297, 5), 277.0 / 3 - 10);
    // Assigns through the AppSettings base, so only the settings part of App() is restored.
    static_cast<AppSettings&>(App()) = saved;
}

} // namespace
