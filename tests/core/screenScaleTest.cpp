#include "core/screenScale.h"

#include "support/Harness.h"

#include "engine/runtime/Device.h"

#include <gtest/gtest.h>

#include <string>

namespace {

support::HarnessOptions screen(float width, float height, int dpi)
{
    support::HarnessOptions options;
    options.winWidth = width;
    options.winHeight = height;
    options.dpi = dpi;
    return options;
}

// Window and density, and every function's value rounded to four places (worked by hand).
struct ScaleCase {
    const char* name;
    float width;
    float height;
    int dpi;
    float panel;
    float max;
    float min;
    float x;
    float y;
    float chat;
    float scene;  // getSceneWinScaleSize(1)
};

const ScaleCase kScaleCases[] = {
    {"DesignSizeAt160", 960, 640, 160, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.2673f},
    {"Wide720pAt320", 1280, 720, 320, 1.125f, 1.3333f, 1.125f, 1.3333f, 1.125f, 1.125f, 1.8f},
    {"Wvga800At240", 800, 480, 240, 0.75f, 0.8333f, 0.75f, 0.8333f, 0.75f, 0.75f, 1.8f},
    {"Tablet1280x800At160", 1280, 800, 160, 1.25f, 1.3333f, 1.1352f, 1.1352f, 1.25f, 1.25f, 1.0f},
    {"Tablet2048x1536At132", 2048, 1536, 132, 0.812f, 2.4f, 0.9365f, 0.9365f, 1.4048f, 2.4f, 1.0f},
    // 10.73 x 6.4 cm, wider than 3:2: the scene factor is the full 1.8 at exactly 10.73 cm.
    {"SceneSmallWidthAt254", 1073, 640, 254, 1.0f, 1.1177f, 1.0f, 1.1177f, 1.0f, 1.0f, 1.8f},
};

constexpr float kFourPlaces = 0.00005f;

class ScreenScaleTableTest : public testing::TestWithParam<ScaleCase> {
protected:
    support::Harness harness_{screen(GetParam().width, GetParam().height, GetParam().dpi)};
};

TEST_P(ScreenScaleTableTest, EveryFunctionGivesItsWorkedValue)
{
    const ScaleCase& c = GetParam();
    EXPECT_NEAR(getPanelWinScaleSize(), c.panel, kFourPlaces);
    EXPECT_NEAR(getMaxWinScaleSize(), c.max, kFourPlaces);
    EXPECT_NEAR(getMinWinScaleSize(), c.min, kFourPlaces);
    EXPECT_NEAR(getWinScaleX(), c.x, kFourPlaces);
    EXPECT_NEAR(getWinScaleY(), c.y, kFourPlaces);
    EXPECT_NEAR(getChatScale(), c.chat, kFourPlaces);
    EXPECT_NEAR(getSceneWinScaleSize(1.0f), c.scene, kFourPlaces);
}

// Rows print as their names in test output.
void PrintTo(const ScaleCase& row, std::ostream* out)
{
    *out << row.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenScaleTableTest, testing::ValuesIn(kScaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenScaleTest, SceneScaleFallsToTheZoomItselfFromSixteenCentimetres)
{
    {
        // 1000 px at 160 dpi: 15.875 cm, so 1.8 / (15.875 / 10.73).
        support::Harness harness(screen(1000, 640, 160));
        EXPECT_NEAR(getSceneWinScaleSize(2.0f), 2.4333f, kFourPlaces);
    }
    {
        // 1008 px: 16.002 cm.
        support::Harness harness(screen(1008, 640, 160));
        EXPECT_FLOAT_EQ(getSceneWinScaleSize(2.0f), 2.0f);
    }
}

TEST(ScreenScaleTest, MinimumScaleCapsOnTheWidthAlone)
{
    // 1632 x 1088 at 160 dpi: 25.908 cm wide, 17.272 cm high (exactly 3:2). Uncapped, the fit
    // would be 1.7; the cap gives 17.3 / 15.24.
    support::Harness harness(screen(1632, 1088, 160));
    EXPECT_NEAR(getMinWinScaleSize(), 1.1352f, kFourPlaces);
    EXPECT_NEAR(getWinScaleX(), 1.1352f, kFourPlaces);
    EXPECT_NEAR(getWinScaleY(), 1.7f, kFourPlaces);  // 17.272 cm is under the cap
    // Exactly 3:2 takes the width side: 25.908 cm > 17 cm, so 15 / 15.24.
    EXPECT_NEAR(getPanelWinScaleSize(), 0.9843f, kFourPlaces);
    EXPECT_NEAR(getMaxWinScaleSize(), 1.7f, kFourPlaces);
}

TEST(ScreenScaleTest, PanelScaleOnAWideScreenFollowsTheHeight)
{
    // 2400 x 1200 at 100 dpi: 60.96 x 30.48 cm, wider than 3:2 and taller than 17 cm, so the
    // design height measures 15 cm: 15 / 16.256.
    support::Harness harness(screen(2400, 1200, 100));
    EXPECT_NEAR(getPanelWinScaleSize(), 0.9227f, kFourPlaces);
    EXPECT_NEAR(getMaxWinScaleSize(), 2.5f, kFourPlaces);
}

TEST(ScreenScaleTest, EveryCallReadsTheDensityAgain)
{
    // 1280 x 800: 20.32 cm wide at 160 dpi (capped, no scene zoom), 10.16 cm at 320 dpi.
    support::Harness harness(screen(1280, 800, 160));
    EXPECT_NEAR(getMinWinScaleSize(), 1.1352f, kFourPlaces);
    EXPECT_FLOAT_EQ(getSceneWinScaleSize(1.0f), 1.0f);
    engine::Device::setDPI(320);
    EXPECT_NEAR(getMinWinScaleSize(), 1.25f, kFourPlaces);
    EXPECT_NEAR(getSceneWinScaleSize(1.0f), 1.8f, kFourPlaces);
}

TEST(ScreenScaleTest, MissingDensityFallsBackToThePhoneBaseline)
{
    for (int dpi : {0, -120}) {
        SCOPED_TRACE(dpi);
        support::Harness harness(screen(1280, 800, dpi));
        EXPECT_NEAR(getPanelWinScaleSize(), 1.25f, kFourPlaces);
        EXPECT_NEAR(getMinWinScaleSize(), 1.1352f, kFourPlaces);
        EXPECT_TRUE(harness.logged("screen: no usable screen density (" + std::to_string(dpi) + " dpi), using 160"));
    }
}

}  // namespace
