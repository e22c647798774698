/*
 * Checks that the sound panel keeps two records of each volume in step: the audio engine's, where
 * 1 stands for 100 on the slider, and the stored one, which holds the slider's own value. The
 * sliders are filled from the engine when the panel opens, and moving one writes both records for
 * that volume. The OK button stores nothing; it logs the values and closes the panel.
 */
#include "app/WKSoundEffectPanel.h"

#include "support/mainSceneTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/LayoutFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Scene.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "widgets/WKControlSlider.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests read the stored values under these exact strings, spaces included, so they have to
// match the keys the panel writes.
const char kMusicKey[] = "backgroundMusicVolume value";
const char kEffectsKey[] = "EffectsVolume value";

// The main scene running, the sound panel's layout and pictures in place, the volumes at 0.35
// and 0.7.
class WKSoundEffectPanelTest : public testing::Test {
protected:
    WKSoundEffectPanelTest()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("core");
        EXPECT_TRUE(layouts_.write("ui/yinliangshezhi",
                                   support::readFile(support::Harness::fixtureRoot() + "core/yinliangshezhi.json")));
        coretest::enterMainScene(harness_);
        // Set after the main scene has started, because creating a main scene loads the stored
        // music volume into the engine and could overwrite a value set earlier.
        audio_->setBackgroundMusicVolume(0.35f);
        audio_->setEffectsVolume(0.7f);
    }

    // Null when the layout is missing; otherwise the panel is open and at full size, ready to be
    // tapped.
    WKSoundEffectPanel* shown()
    {
        WKSoundEffectPanel* panel = WKSoundEffectPanel::create("ui/yinliangshezhi", nullptr);
        if (!panel) return nullptr;
        panel->show();
        harness_.stepFrames(8);  // past the zoom-in
        return panel;
    }

    // A real tap on the middle of the panel's control of that name.
    void tap(WKSoundEffectPanel* panel, const std::string& name)
    {
        engine::Node* button = panel->getChildByName(name, -1);
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        const engine::Point middle = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        harness_.touchBegan(1, middle.x, middle.y);
        harness_.touchEnded(1, middle.x, middle.y);
    }

    // Gives 0 for a key that was never written, which the tests use as the sign that nothing was
    // stored.
    static float stored(const char* key) { return engine::UserDefault::sharedUserDefault()->getFloatForKey(key); }

    support::Harness harness_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
    support::LayoutFixture layouts_{harness_};
    engine::AudioEngine* audio_ = engine::AudioEngine::sharedEngine();
};

TEST_F(WKSoundEffectPanelTest, SlidersOpenAtTheCurrentVolumes)
{
    WKSoundEffectPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    WKControlSlider* music = panel->getSoundSlider();
    WKControlSlider* effects = panel->getEffectSlider();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    // 0.35 x 100 = 35 and 0.7 x 100 = 70; the tolerance absorbs float rounding.
    EXPECT_NEAR(music->getValue(), 35, 0.001);
    EXPECT_NEAR(effects->getValue(), 70, 0.001);
    EXPECT_FLOAT_EQ(music->getMinimumValue(), 0.1f);
    EXPECT_FLOAT_EQ(music->getMaximumValue(), 100);
    EXPECT_EQ(music->getPosition(), engine::Point(321, 197));  // 600 / 2 + 21
    EXPECT_EQ(effects->getPosition(), engine::Point(321, 110));
    EXPECT_EQ(panel->getParent(), TarvoMainScene::currentMainScene()->getPanelLayer());
}

TEST_F(WKSoundEffectPanelTest, MovingTheEffectsSliderStoresOnlyItsVolume)
{
    WKSoundEffectPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    // Setting the value in code runs the same change handling, so no drag is needed: 20 is stored
    // as it is and reaches the engine as 20 / 100 = 0.2. The music volume stays at 0.35 and its
    // key stays unwritten.
    panel->getEffectSlider()->setValue(20);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 0.2f);
    EXPECT_FLOAT_EQ(stored(kEffectsKey), 20);
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.35f);
    EXPECT_FLOAT_EQ(stored(kMusicKey), 0);
}

TEST_F(WKSoundEffectPanelTest, LowestPositionKeepsANearSilentVolumeForTheNextStart)
{
    WKSoundEffectPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    // 0 lies below the slider's minimum and is raised to 0.1, which gives the engine 0.1 / 100 =
    // 0.001. A stored 0.1 can also be told apart from a key that was never written, which reads as
    // 0.
    panel->getSoundSlider()->setValue(0);
    EXPECT_FLOAT_EQ(stored(kMusicKey), 0.1f);
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.001f);

    // Moves the engine away from 0.001, so the last check can pass only if creating the scene has
    // set it again.
    audio_->setBackgroundMusicVolume(1);
    ASSERT_NE(TarvoMainScene::create(), nullptr);  // the next start reads the stored value
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.001f);
}

TEST_F(WKSoundEffectPanelTest, OkKeepsTheVolumesLogsThemAndCloses)
{
    // The OK button destroys the panel. The weak reference then turns null, where a raw pointer
    // would be left dangling.
    engine::WeakRef<WKSoundEffectPanel> panel = shown();
    ASSERT_NE(panel.get(), nullptr);
    tap(panel.get(), "queding");
    harness_.stepFrame();
    EXPECT_EQ(panel.get(), nullptr);
    // The log shows slider values rather than engine volumes: 35 and 70, with six decimals.
    EXPECT_TRUE(harness_.logged("sound : 35.000000,effect:70.000000"));
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.35f);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 0.7f);
    EXPECT_FLOAT_EQ(stored(kMusicKey), 0) << "nothing new stored";
}

TEST_F(WKSoundEffectPanelTest, OtherControlsDoNothing)
{
    WKSoundEffectPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    // The layout has to contain a child named "other", or tap() itself would fail.
    tap(panel, "other");
    harness_.stepFrame();
    EXPECT_EQ(panel->getParent(), TarvoMainScene::currentMainScene()->getPanelLayer());
    EXPECT_FALSE(harness_.logged("sound :"));
}

TEST_F(WKSoundEffectPanelTest, MissingLayoutGivesNoPanel)
{
    EXPECT_EQ(WKSoundEffectPanel::create("ui/no-such-layout", nullptr), nullptr);
}

}  // namespace
