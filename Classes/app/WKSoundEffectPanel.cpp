/*
 * Ties two sliders to the audio engine's music and effects volumes. On opening, init copies the
 * engine's current volumes into the sliders; after that each slide sends its value to the engine
 * and to the user-defaults store. The sliders count in hundredths of the engine's unit, so values
 * are multiplied by 100 on the way in and divided by 100 on the way out. The OK button applies
 * both sliders once more and closes the panel.
 */
#include "app/WKSoundEffectPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/UserDefault.h"
#include "framework/WKControlConfig.h"
#include "widgets/WKControlSlider.h"

namespace {

// These strings are the names the volumes are saved under; after a change, values saved earlier
// would stay behind under the old key.
const char kMusicVolumeKey[] = "backgroundMusicVolume value";
const char kEffectsVolumeKey[] = "EffectsVolume value";
const char kSliderTrack[] = "ui/ccbResources/shezhi/shezhi_pic_ladongdi.png";
const char kSliderThumb[] = "ui/ccbResources/shezhi/btn_huadong.png";
const char kOkName[] = "queding";
// The bottom of the slider is not silence: 0.1 / 100 gives the engine a volume of 0.001.
constexpr float kLowest = 0.1f;
constexpr float kHighest = 100;
constexpr float kMusicSliderY = 197;
constexpr float kEffectsSliderY = 110;

}  // namespace

WKSoundEffectPanel* WKSoundEffectPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    return engine::createAutoreleased<WKSoundEffectPanel>(layoutFile, data, nullptr);
}

WKSoundEffectPanel::WKSoundEffectPanel() = default;
WKSoundEffectPanel::~WKSoundEffectPanel() = default;

const char* WKSoundEffectPanel::getClassName() const
{
    return "WKSoundEffectPanel";
}

// A slider that cannot be made does not fail the panel: its field stays null, and the slide
// handlers and controlAction test for that.
bool WKSoundEffectPanel::init(const std::string& layoutFile, engine::Dictionary* data, const char* spriteSheetFile)
{
    if (!WKInfoPanel::init(layoutFile, data, spriteSheetFile)) return false;
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    WKControlSlider* music = makeSlider(audio->getBackgroundMusicVolume(), kMusicSliderY,
                                        engine::selector<engine::ControlSelector>(&WKSoundEffectPanel::slider1DidSlide));
    if (music) setSoundSlider(music);
    WKControlSlider* effects = makeSlider(audio->getEffectsVolume(), kEffectsSliderY,
                                          engine::selector<engine::ControlSelector>(&WKSoundEffectPanel::slider2DidSlide));
    if (effects) setEffectSlider(effects);
    return true;
}

WKControlSlider* WKSoundEffectPanel::makeSlider(float volume, float y, engine::ControlSelector action)
{
    WKControlSlider* slider = WKControlSlider::create(kSliderTrack, kSliderTrack, kSliderThumb);
    if (!slider) return nullptr;  // the slider says which picture failed
    slider->setMinimumValue(kLowest);
    slider->setMaximumValue(kHighest);
    // An engine volume of 0.5 puts the slider at 50. The value is set before the action is
    // attached below, so this first setting cannot call a slide handler.
    slider->setValue(volume * 100);
    slider->setPosition(engine::Point(getContentSize().width / 2 + 21, y));
    slider->addTargetWithActionForControlEvents(this, action, engine::kControlEventValueChanged);
    addChild(slider);
    return slider;
}

WKControlSlider* WKSoundEffectPanel::getSoundSlider() const { return soundSlider_; }
void WKSoundEffectPanel::setSoundSlider(WKControlSlider* slider) { soundSlider_ = slider; }
WKControlSlider* WKSoundEffectPanel::getEffectSlider() const { return effectSlider_; }
void WKSoundEffectPanel::setEffectSlider(WKControlSlider* slider) { effectSlider_ = slider; }

void WKSoundEffectPanel::customDict() {}

void WKSoundEffectPanel::show()
{
    WKPanel::show(nullptr);
}

void WKSoundEffectPanel::slider1DidSlide(engine::Object*, unsigned)
{
    // The panel's own slider, whatever the sender.
    if (!soundSlider_) return;
    // With the slider at 35 the engine gets 0.35, but the store keeps 35, so a reader of the store
    // has to divide by 100 itself.
    const float value = soundSlider_->getValue();
    engine::AudioEngine::sharedEngine()->setBackgroundMusicVolume(value / 100);
    engine::UserDefault* store = engine::UserDefault::sharedUserDefault();
    store->setFloatForKey(kMusicVolumeKey, value);
    store->flush();
}

// The same path as slider1DidSlide, with the effects volume and its own key.
void WKSoundEffectPanel::slider2DidSlide(engine::Object*, unsigned)
{
    if (!effectSlider_) return;
    const float value = effectSlider_->getValue();
    engine::AudioEngine::sharedEngine()->setEffectsVolume(value / 100);
    engine::UserDefault* store = engine::UserDefault::sharedUserDefault();
    store->setFloatForKey(kEffectsVolumeKey, value);
    store->flush();
}

void WKSoundEffectPanel::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    if (!config || config->getName() != kOkName) return;
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    // The 0 for a missing slider reaches only the log line; the tests below leave that volume
    // unchanged.
    const float music = soundSlider_ ? soundSlider_->getValue() : 0;
    const float effects = effectSlider_ ? effectSlider_->getValue() : 0;
    engine::log("sound : %f,effect:%f", music, effects);
    if (soundSlider_) audio->setBackgroundMusicVolume(music / 100);
    if (effectSlider_) audio->setEffectsVolume(effects / 100);
    // No value is put into the store here, since the slide handlers have already done so; this
    // only writes it out.
    engine::UserDefault::sharedUserDefault()->flush();
    // Last: the panel is done with its own fields once it closes.
    close();
}
