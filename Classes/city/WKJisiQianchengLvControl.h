// One devotion level of the sacrifice page: its picture lights up once the player's devotion
// reaches the level's threshold, and a tap shows a short prompt with the threshold and the
// chance of the devotion reward.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Scale9Sprite;
}  // namespace engine

class WKJisiQianchengLvControl : public WKControl, public WKControlConfig {
public:
    // The level picture, added by the loader for the layout's "index".
    static constexpr int kLevelPictureTag = 100;
    // Seconds after a reload before the picture may light, and that a prompt stays.
    static constexpr float kLightDelay = 0.613f;
    static constexpr float kPromptTime = 1.0f;

    // Null when the control does not initialise.
    static WKJisiQianchengLvControl* create();

    WKJisiQianchengLvControl();
    ~WKJisiQianchengLvControl() override;
    const char* getClassName() const override;

    // A 38 x 70 control covered by its tap button.
    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    // The prompt bubble, built on the first reload that finds the level's row.
    virtual engine::Scale9Sprite* getPromptMsg() const;
    virtual void setPromptMsg(engine::Scale9Sprite* bubble);
    // The level number.
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    // The devotion kept from the last reload.
    int getDevotion() const { return devotion_; }

    // Keeps the devotion ("fetelist.exp") and the level's row, then lights the picture a moment
    // later; nothing without either.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // The first "fetelist.expinfo.lvinfo" row whose "lv" is the level, made the data value; null
    // (the data value kept) when there is none.
    engine::Dictionary* getLvDict(engine::Dictionary* data);

    // The click sound; a hidden prompt shows for a second.
    void btnTapped(engine::Object* sender, unsigned controlEvents);
    void hidePrompt(float dt = 0);
    // The lit picture once the kept devotion reaches the row's threshold.
    void delayShow(float dt = 0);

private:
    void buildPrompt(engine::Dictionary* row);

    engine::Ref<engine::Scale9Sprite> promptMsg_;
    int index_ = 0;
    int devotion_ = 0;
};
