// The training ground: the grid of the player's nine training positions. It sends nothing
// itself: each action fills the control's configuration and raises value-changed, and the page's
// control action confirms, sends and reloads.
#pragma once

#include "core/ClientProtocol.h"
#include "engine/base/Ref.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

class WKDetailPanel;
class WKTrainViewItem;

// A page reply (it has "state") reloads every tile; a general's row highlights the positions
// that can take that general. Tiles are numbered 3 x row + column, row 0 on top.
class WKUpgradeTrainView : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kTileCount = 9;
    static constexpr int kTopLevel = 5;

    // Autoreleased; null when the control does not initialise.
    static WKUpgradeTrainView* create();

    WKUpgradeTrainView();
    ~WKUpgradeTrainView() override;
    // The engine control's init, then `initUI`.
    bool init() override;
    const char* getClassName() const override;

    virtual engine::Array* getItemArr() const;
    virtual void setItemArr(engine::Array* tiles);
    virtual engine::Array* getItems() const;
    virtual void setItems(engine::Array* entries);
    virtual WKTrainViewItem* getSelectItem() const;
    virtual void setSelectItem(WKTrainViewItem* tile);
    virtual WKTrainViewItem* getUpgradeItem() const;
    virtual void setUpgradeItem(WKTrainViewItem* tile);
    virtual engine::Dictionary* getGeneralDic() const;
    virtual void setGeneralDic(engine::Dictionary* general);
    virtual engine::String* getGoldGuide() const;
    virtual void setGoldGuide(engine::String* guide);
    virtual WKDetailPanel* getPosPanel() const;
    virtual void setPosPanel(WKDetailPanel* panel);
    virtual int getRequestMark() const { return RequestMark_; }
    virtual void setRequestMark(int mark) { RequestMark_ = mark; }
    virtual int getUnlockCount() const { return UnlockCount_; }
    virtual void setUnlockCount(int count) { UnlockCount_ = count; }
    virtual int getBuyPosCost() const { return BuyPosCost_; }
    virtual void setBuyPosCost(int cost) { BuyPosCost_ = cost; }
    virtual int getTuFeiCDMark() const { return TuFeiCDMark_; }
    virtual void setTuFeiCDMark(int cd) { TuFeiCDMark_ = cd; }
    virtual int getCDFlag() const { return CDFlag_; }
    virtual void setCDFlag(int flag) { CDFlag_ = flag; }
    virtual int getTuFeiNum() const { return TuFeiNum_; }
    virtual void setTuFeiNum(int count) { TuFeiNum_ = count; }
    virtual int getMarkTrainerId() const { return MarkTrainerId_; }
    virtual void setMarkTrainerId(int id) { MarkTrainerId_ = id; }

    // Full reload for a page reply, highlight reload for a general's row.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;
    // Tile `index` up to 999, the upgrade button of tile `index` - 1000 above; while the data is
    // awaited the lookup is kept for the next reload, and null comes back.
    engine::Node* getChildByIndex(int index) override;
    // A touch that begins outside the grid cancels the highlight first.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

    void initUI();
    // Every tile's touch end: publishes the general training on the touched tile.
    void itemClick();
    void sendBuyTrainPos();
    // Nothing is sent for a general who already trains at that position.
    void sendRequest(engine::String* generalId, int trainPosId);
    void sendUpgrade(int trainPosId);
    // The upgrade panel's activity callback; the reply is not used.
    void updatePosOK(engine::Dictionary* reply);
    void cancelSelection();

    // Tile `index` (0 to 8), or null.
    WKTrainViewItem* tileAt(int index) const;

private:
    void fullReload(engine::Dictionary* data);
    void highlightReload(engine::Dictionary* data);
    void hideSelectFrames();

    engine::Ref<engine::Array> ItemArr_;
    engine::Ref<engine::Array> Items_;
    engine::Ref<WKTrainViewItem> SelectItem_;
    engine::Ref<WKTrainViewItem> UpgradeItem_;
    engine::Ref<engine::Dictionary> GeneralDic_;
    engine::Ref<engine::String> GoldGuide_;
    engine::Ref<WKDetailPanel> PosPanel_;
    int RequestMark_ = 0;
    int UnlockCount_ = 0;
    int BuyPosCost_ = 0;
    int TuFeiCDMark_ = 0;
    int CDFlag_ = 0;
    int TuFeiNum_ = 0;
    int MarkTrainerId_ = 0;
};
