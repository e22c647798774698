// The end screen of a real-time campaign: won or lost, the time used and its rating, the chests
// earned, their opening (plain, or triple for gold after a confirmation), the gains, and the way
// back. The city makes it without a delegate for chests left unopened.
#pragma once

#include "core/ClientProtocol.h"

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Array;
class ControlButton;
}  // namespace engine

class WKCampaignBattleResult : public engine::LayerColor, public ClientProtocol {
public:
    // Null when the layer does not initialise.
    static WKCampaignBattleResult* create(engine::Object* delegate);

    WKCampaignBattleResult();
    ~WKCampaignBattleResult() override;
    // A transparent 700 × 610 layer with its contents; a campaign battle view as delegate reads
    // the stored campaign record, no delegate the player record.
    bool init(engine::Object* delegate);
    using engine::LayerColor::init;
    const char* getClassName() const override;

    // The reply to "openBx".
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Not retained; null once it is gone.
    virtual engine::Object* getDelegate() const { return delegate_.get(); }
    virtual void setDelegate(engine::Object* delegate) { delegate_ = delegate; }
    virtual engine::ControlButton* getthirdBtn() const;
    virtual void setthirdBtn(engine::ControlButton* button);
    // 0 normal, 2 triple.
    virtual int getopenType() const { return openType_; }
    virtual void setopenType(int type) { openType_ = type; }
    virtual engine::Array* getUis() const;
    virtual void setUis(engine::Array* nodes);
    virtual bool getIsWin() const { return isWin_; }
    virtual void setIsWin(bool won) { isWin_ = won; }
    virtual int getBoxNum() const { return boxNum_; }
    virtual void setBoxNum(int count) { boxNum_ = count; }
    virtual int getThirdGold() const { return thirdGold_; }
    virtual void setThirdGold(int gold) { thirdGold_ = gold; }

    void open(engine::Object* sender, unsigned controlEvents = 0);
    void back(engine::Object* sender, unsigned controlEvents = 0);
    void thirdBtnPress(engine::Object* sender, unsigned controlEvents = 0);
    void thirdBtnCmd(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    void buildFromResult();
    void buildForCity();
    void addChestRow();
    void addTripleGroup(int price);
    engine::ControlButton* addButton(const char* picture, engine::Point anchor, engine::Point at,
                                     engine::ControlSelector action);
    bool fromBattleView() const;

    engine::WeakRef<engine::Object> delegate_;
    engine::Ref<engine::ControlButton> thirdBtn_;
    int openType_ = 0;
    engine::Ref<engine::Array> uis_;
    bool isWin_ = false;
    int boxNum_ = 0;
    int thirdGold_ = 0;
    bool opened_ = false;
};
