/*
 * Every public function starts with measureScreen, which turns the window and the design into
 * centimetres at one density, and then picks a ratio from the resulting Screen. Nothing is cached
 * between calls, so a changed window size shows up at the next call. Ratios of two centimetre
 * values no longer depend on the density; it matters only where a length is compared with a
 * physical limit.
 */
#include "core/screenScale.h"

#include "engine/base/Log.h"
#include "engine/math/Geometry.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"

namespace {

constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
constexpr double kCentimetresPerInch = 2.54;
constexpr float kPanelThreshold = 17.0f;
constexpr float kPanelTarget = 15.0f;
constexpr double kLargeScreenLimit = 17.3;
constexpr double kSceneSmallWidth = 10.73;
constexpr double kSceneFactor = 1.8;
constexpr float kSceneLargeWidth = 16.0f;
// The baseline density of phone screens, used when the platform reports none.
constexpr int kFallbackDPI = 160;

// The window and the design measured in centimetres at the screen's density. The mixed
// precision (single division, double product, single result) is what the thresholds were
// tuned against, so it is kept exactly.
struct Screen {
    float width = 0;
    float height = 0;
    float widthCm = 0;
    float heightCm = 0;
    float designWidthCm = 0;
    float designHeightCm = 0;

    // The density cancels out here, so this compares pure aspect ratios. True means that the
    // height is the side that limits the fit: a 1920 x 1080 window gives 1.78 against the design's
    // 1.5. An equal ratio answers false and takes the width branch.
    bool isWiderThanDesign() const
    {
        const float window = widthCm / heightCm;
        const float design = designWidthCm / designHeightCm;
        return window > design;
    }
};

float centimetres(float pixels, int dpi)
{
    // At 160 dpi the design's 960 pixels are 6 inches, or 15.24 cm, and its 640 pixels are 10.16
    // cm.
    const float inches = pixels / static_cast<float>(dpi);
    return static_cast<float>(inches * kCentimetresPerInch);
}

Screen measureScreen()
{
    int dpi = engine::Device::getDPI();
    // The density is a divisor in every conversion below, so zero or a negative value must be
    // replaced first.
    if (dpi <= 0) {
        engine::log("screen: no usable screen density (%d dpi), using %d", dpi, kFallbackDPI);
        dpi = kFallbackDPI;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    Screen screen;
    screen.width = window.width;
    screen.height = window.height;
    screen.widthCm = centimetres(window.width, dpi);
    screen.heightCm = centimetres(window.height, dpi);
    screen.designWidthCm = centimetres(kDesignWidth, dpi);
    screen.designHeightCm = centimetres(kDesignHeight, dpi);
    return screen;
}

}  // namespace

float getPanelWinScaleSize()
{
    const Screen s = measureScreen();
    if (s.isWiderThanDesign()) {
        // A 1080 pixel height at 160 dpi is 17.145 cm, over the threshold, so the result is 15 /
        // 10.16 = 1.48 instead of 1.69. The scale therefore steps down when the threshold is
        // crossed.
        return s.heightCm > kPanelThreshold ? kPanelTarget / s.designHeightCm : s.heightCm / s.designHeightCm;
    }
    return s.widthCm > kPanelThreshold ? kPanelTarget / s.designWidthCm : s.widthCm / s.designWidthCm;
}

float getMaxWinScaleSize()
{
    const Screen s = measureScreen();
    // Picks the opposite side to the fitting functions: the larger ratio, so the design overlaps
    // the window on the other axis.
    return s.isWiderThanDesign() ? s.widthCm / s.designWidthCm : s.heightCm / s.designHeightCm;
}

float getMinWinScaleSize()
{
    const Screen s = measureScreen();
    // Capped on the width alone, whatever the height would allow.
    if (static_cast<double>(s.widthCm) > kLargeScreenLimit) {
        // At 160 dpi the cap is 17.3 / 15.24, about 1.14, for any window wider than 17.3 cm.
        return static_cast<float>(kLargeScreenLimit / static_cast<double>(s.designWidthCm));
    }
    return s.isWiderThanDesign() ? s.heightCm / s.designHeightCm : s.widthCm / s.designWidthCm;
}

float getWinScaleX()
{
    const Screen s = measureScreen();
    // Each axis tests its own length, so one can be capped while the other is not, and the X and Y
    // factors may differ.
    if (static_cast<double>(s.widthCm) > kLargeScreenLimit) {
        return static_cast<float>(kLargeScreenLimit / static_cast<double>(s.designWidthCm));
    }
    return s.width / kDesignWidth;
}

float getWinScaleY()
{
    const Screen s = measureScreen();
    if (static_cast<double>(s.heightCm) > kLargeScreenLimit) {
        return static_cast<float>(kLargeScreenLimit / static_cast<double>(s.designHeightCm));
    }
    return s.height / kDesignHeight;
}

float getSceneWinScaleSize(float s)
{
    const Screen screen = measureScreen();
    if (static_cast<double>(screen.widthCm) < kSceneSmallWidth) return static_cast<float>(s * kSceneFactor);
    if (screen.widthCm < kSceneLargeWidth) {
        // Dividing by the width's ratio to 10.73 cm makes the enlargement start at 1.8 and shrink
        // as the screen widens: a zoom of 1 becomes about 1.61 at 12 cm and 1.21 just below 16 cm.
        // From 16 cm on the value is returned unchanged.
        return static_cast<float>((s * kSceneFactor) / (screen.widthCm / kSceneSmallWidth));
    }
    return s;
}

float getChatScale()
{
    const Screen s = measureScreen();
    return s.heightCm / s.designHeightCm;
}
