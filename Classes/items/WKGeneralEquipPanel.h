// The seven equipment slots of the chosen general, and one slot: its frame picture by kind, the
// item picture, a selection mark and a tap that fetches the items fitting the slot and opens the
// change-equipment panel with them.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class Sprite;
}  // namespace engine

class WKGeneralHuanZhuangPanel;

class WKGeneralEquipPanel : public WKControl, public WKControlConfig {
public:
    static constexpr int kSlots = 7;

    static WKGeneralEquipPanel* create();
    WKGeneralEquipPanel();
    ~WKGeneralEquipPanel() override;
    const char* getClassName() const override;

    // The seven slots, kinds 1 to 7 at their places.
    bool init() override;
    virtual engine::Size getFrameSize() const { return frameSize_; }
    virtual void setFrameSize(const engine::Size& size) { frameSize_ = size; }
    virtual engine::Array* getPosArray() const;
    virtual void setPosArray(engine::Array* slots);
    virtual WKGeneralHuanZhuangPanel* getHuangzhuangPanel() const;
    virtual void setHuangzhuangPanel(WKGeneralHuanZhuangPanel* panel);
    // Fills the slots from a general record's "equip"; an item of a kind outside 1..7 or
    // without a picture fills none.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // The tap button of the slot at `index` (0..6); null for any other index.
    engine::Node* getChildByIndex(int index) override;

    void unSelectedAll();
    // The change-equipment panel's activity action: it closes and the page loads again.
    void actAction(engine::Dictionary* reply);

private:
    engine::Size frameSize_;
    engine::Ref<engine::Array> posArray_;
    engine::Ref<WKGeneralHuanZhuangPanel> huangzhuangPanel_;
};

class WKGeneralEquipPosition : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kButtonTag = 10;
    static constexpr const char* kChangeTag = "huanzhuang";
    static constexpr const char* kTallyAlert = "主公，主城达到21级，方可装备兵符。";

    static WKGeneralEquipPosition* create();
    WKGeneralEquipPosition();
    ~WKGeneralEquipPosition() override;
    const char* getClassName() const override;

    // Selection picture (hidden) and the 92 x 92 tap button.
    bool init() override;
    virtual int getType() const { return type_; }
    // Stores the kind and adds its frame picture (none for a kind outside 1..7).
    virtual void setType(int kind);
    virtual engine::Sprite* getEquipAvatar() const;
    virtual void setEquipAvatar(engine::Sprite* sprite);
    virtual engine::Sprite* getBackground() const;
    virtual void setBackground(engine::Sprite* sprite);
    virtual engine::Sprite* getSelectPic() const;
    virtual void setSelectPic(engine::Sprite* sprite);
    // The panel that made the slot (not retained); null for a slot a layout placed.
    WKGeneralEquipPanel* getOwnerPanel() const { return ownerPanel_.get(); }
    void setOwnerPanel(WKGeneralEquipPanel* panel) { ownerPanel_ = panel; }

    // The item picture of a plain name; null (or a refused name) only removes the old one.
    void showEquip(const char* name);
    void setSelect(bool selected);
    // Sends "getAvailableEquipByType" for the slot's kind.
    virtual void itemTapped(engine::Object* sender, unsigned controlEvents = 0);
    // The tap button while no reply is awaited; a look-up made while one is awaited is answered
    // when it comes.
    engine::Node* getChildByIndex(int index) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The dictionary the change-equipment panel receives for a "huanzhuang" reply.
    engine::Dictionary* panelDictionary(engine::Dictionary* reply);

private:
    void openPanel(engine::Dictionary* panelData);

    int type_ = 1;
    engine::Ref<engine::Sprite> equipAvatar_;
    engine::Ref<engine::Sprite> background_;
    engine::Ref<engine::Sprite> selectPic_;
    // The panel the slot sits on, held weakly: a callback may outlive it.
    engine::WeakRef<WKGeneralEquipPanel> ownerPanel_;
};
