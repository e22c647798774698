// One gift box of the gold gift-box event: its scale mark, its box button, its gold threshold
// and, for the next box, the gold still missing. It claims its box itself.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Object;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class WKButton;

class WKGiftEventGoldControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    enum BoxStatus { kLocked = 0, kReached = 1, kOpened = 2 };

    // Null when the control does not initialise.
    static WKGiftEventGoldControl* create();
    WKGiftEventGoldControl();
    ~WKGiftEventGoldControl() override;
    const char* getClassName() const override { return "WKGiftEventGoldControl"; }

    // 60 by 130 points.
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;

    virtual WKButton* getLibaoBtn() const;
    virtual void setLibaoBtn(WKButton* button);
    virtual engine::Sprite* getKeduGold() const;
    virtual void setKeduGold(engine::Sprite* sprite);
    virtual engine::LabelTTF* getLeftGoldLabel() const;
    virtual void setLeftGoldLabel(engine::LabelTTF* label);
    virtual engine::Scale9Sprite* getPromptMsg() const;
    virtual void setPromptMsg(engine::Scale9Sprite* bubble);
    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    int getStatus() const { return status_; }

    // The scale mark, the box button, the threshold picture and the missing-gold label.
    void initControl();
    // The box of the control's id from the page's "gifteventgold"; nothing without one.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    void calcStatus();
    void updateBtnStatus();
    // Locked and opened boxes say so for a second; a reached box is claimed.
    void btnTapped(engine::Object* sender, unsigned controlEvents);
    void hidePrompt(float dt = 0);
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    void showPrompt(const char* text);

    engine::Ref<WKButton> libaoBtn_;
    engine::Ref<engine::Sprite> keduGold_;
    engine::Ref<engine::LabelTTF> leftGoldLabel_;
    engine::Ref<engine::Scale9Sprite> promptMsg_;
    int id_ = 0;
    int status_ = kLocked;
};
