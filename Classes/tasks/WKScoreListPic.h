// One milestone of the daily score ladder: its reward picture, grey once claimed, with a
// highlight and a "领取" button once reached; a tap on an unreached one shows what it needs.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Scale9Sprite;
class Sprite;
class String;
}  // namespace engine

// Keys 1 to 4 of the layout's "keys": thresholds (","), picture names (","), claim flags (":")
// and the day's score; the reward texts are read at "scorerewardstrlist". `Index` picks the
// milestone; a list without that entry reads it empty.
class WKScoreListPic : public WKControl, public WKControlConfig {
public:
    static WKScoreListPic* create();

    WKScoreListPic();
    ~WKScoreListPic() override;
    const char* getClassName() const override;

    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    virtual engine::Sprite* getPicFrame() const;
    virtual void setPicFrame(engine::Sprite* frame);
    virtual engine::Size getFrameSize() const { return frameSize_; }
    virtual void setFrameSize(const engine::Size& size) { frameSize_ = size; }
    // The highlight under a reached, unclaimed milestone.
    virtual engine::Sprite* getAllowClick() const;
    virtual void setAllowClick(engine::Sprite* picture);
    virtual engine::String* getFloatMsg() const;
    virtual void setFloatMsg(engine::String* text);
    virtual engine::Scale9Sprite* getPromptMsg() const;
    virtual void setPromptMsg(engine::Scale9Sprite* bubble);
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    // Touch-down on the milestone's button: claims through the page when reached, else shows the
    // bubble for a second.
    virtual void buttonTapped(engine::Object* sender, unsigned controlEvents);
    // Once in the control's life; 3 s late when the milestone is first found reached on a reload.
    virtual void blinkPic(engine::Sprite* sprite, int times);
    using WKControlConfig::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // Taken while disabled too.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

    void hidePrompt(float dt);
    // The milestone's frame and button; a picture name that is no plain name shows no picture.
    void loadButton(const std::string& pictureName, const std::string& threshold, bool clickable);

    bool isClickable() const { return clickable_; }

protected:
    bool isLoaded() const { return loaded_; }

private:
    void buildPrompt(const std::string& threshold, const std::string& reward);

    engine::Ref<engine::Sprite> picFrame_;
    engine::Size frameSize_;
    engine::Ref<engine::Sprite> allowClick_;
    engine::Ref<engine::String> floatMsg_;
    engine::Ref<engine::Scale9Sprite> promptMsg_;
    int index_ = 0;
    bool blinked_ = false;
    bool clickable_ = false;
    bool loaded_ = false;
};
