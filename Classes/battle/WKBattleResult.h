// The result popup built from a layout and a dictionary of battle figures: the outcome through
// the layout's conditions, both sides' losses counted up from 0, the reward item and a hero
// portrait.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Node;
class String;
}  // namespace engine

// Its numbers count up on the engine clock every 0.01 s and the schedule stops once both have
// reached their targets; destroying the panel stops it too.
class WKBattleResult : public WKInfoPanel {
public:
    static constexpr int kItemPictureTag = 100;

    // Logs the figures, sets "win", "equ" or "lose" to "1" in the dictionary by its "winside",
    // builds the panel of "ui/zhandoujieguo" with it and returns it unshown; null when the
    // layout does not load.
    static WKBattleResult* showBattleResult(engine::Dictionary* dictionary);
    // An info popup of the layout and the dictionary that other popups do not replace.
    static WKBattleResult* create(const std::string& layout, engine::Dictionary* dictionary);

    WKBattleResult();
    ~WKBattleResult() override;
    const char* getClassName() const override;
    bool init(const std::string& layout, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    // -1 (false, null) until read from the figures.
    virtual int getSelfNum() const { return SelfNum_; }
    virtual void setSelfNum(int number) { SelfNum_ = number; }
    virtual int getEnemyNum() const { return EnemyNum_; }
    virtual void setEnemyNum(int number) { EnemyNum_ = number; }
    virtual int getWinSide() const { return WinSide_; }
    virtual void setWinSide(int side) { WinSide_ = side; }
    virtual float getWinNp() const { return WinNp_; }
    virtual void setWinNp(float share) { WinNp_ = share; }
    virtual bool getHasItem() const { return HasItem_; }
    virtual void setHasItem(bool has) { HasItem_ = has; }
    virtual int getItemQuality() const { return ItemQuality_; }
    virtual void setItemQuality(int quality) { ItemQuality_ = quality; }
    virtual engine::String* getItemName() const;
    virtual void setItemName(engine::String* name);
    // A plain picture base name of the hero; its portrait is "wujiang/<name>.png".
    virtual engine::String* getHeroPic() const;
    virtual void setHeroPic(engine::String* name);

    // The outcome flag in the panel data and its sound.
    void addWinType();
    // The reward item's picture and colour, and the hero portrait.
    void addAwardIcon();
    // The counting step; the last one unschedules itself.
    void numGrow(float dt);
    // Moves the label's number one step towards the target; true once it shows the target.
    bool numGrowAnim(engine::Node* label, int target);

    // The popup's controls do nothing.
    void controlAction(engine::Object* sender) override;

private:
    int SelfNum_ = -1;
    int EnemyNum_ = -1;
    int WinSide_ = -1;
    float WinNp_ = -1.0f;
    bool HasItem_ = false;
    int ItemQuality_ = -1;
    engine::Ref<engine::String> ItemName_;
    engine::Ref<engine::String> HeroPic_;
};
