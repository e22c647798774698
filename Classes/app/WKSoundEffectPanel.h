// The sound settings popup: two sliders that set the music and the effects volume at once and
// keep them in the user-defaults store for the next start.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

class WKControlSlider;

// Stored values run from 0.1 to 100 (the slider's range); the audio engine takes a hundredth.
class WKSoundEffectPanel : public WKInfoPanel {
public:
    // The popup of the layout with the two sliders added; null when the popup cannot be made.
    static WKSoundEffectPanel* create(const std::string& layoutFile, engine::Dictionary* data);

    WKSoundEffectPanel();
    ~WKSoundEffectPanel() override;
    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* data, const char* spriteSheetFile) override;
    using WKInfoPanel::init;

    // "queding": both volumes set from the sliders and stored out, then the panel closes. Other
    // controls do nothing.
    void controlAction(engine::Object* sender) override;
    void customDict() override;

    virtual WKControlSlider* getSoundSlider() const;
    virtual void setSoundSlider(WKControlSlider* slider);
    virtual WKControlSlider* getEffectSlider() const;
    virtual void setEffectSlider(WKControlSlider* slider);
    // On the panel layer at the panel scale.
    virtual void show();
    using WKInfoPanel::show;

    // A slider moved: its volume changes and is stored at once.
    void slider1DidSlide(engine::Object* sender, unsigned controlEvents = 0);
    void slider2DidSlide(engine::Object* sender, unsigned controlEvents = 0);

private:
    WKControlSlider* makeSlider(float volume, float y, engine::ControlSelector action);

    engine::Ref<WKControlSlider> soundSlider_;
    engine::Ref<WKControlSlider> effectSlider_;
};
