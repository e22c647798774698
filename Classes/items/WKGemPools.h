// The gem sockets of an equipment item: one icon per socket with the inset gem's colour and
// level, and for six named items a second socket that opens for silver once the item meets its
// conditions. Shown only to players above level 100.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"
#include "framework/WKObjectPickButton.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Sprite;
class String;
}  // namespace engine
class WKButton;

class WKGemIcon : public WKObjectPickButton {
public:
    static WKGemIcon* create();
    const char* getClassName() const override;
    bool init() override;

    virtual engine::Sprite* getGem() const;
    virtual void setGem(engine::Sprite* sprite);
    virtual engine::String* getPoolID() const;
    virtual void setPoolID(engine::String* id);

    // The gem picture of a level: green, yellow, red, purple.
    static const char* gemPicture(int level);
    // Shows the gem of `level` (none for 0 or less) and gives the picker the socket's data.
    void setGemWithLevel(int level, int gold, engine::String* storeId);

private:
    engine::Ref<engine::Sprite> gem_;
    engine::Ref<engine::String> poolId_;
};

class WKGemPools : public WKControl, public WKControlConfig {
public:
    static constexpr const char* kUnlockConfirm = "您确定要花费800万银币来解锁宝石镶嵌孔吗？";

    static WKGemPools* create();
    const char* getClassName() const override;

    virtual WKGemIcon* getGem1() const;
    virtual void setGem1(WKGemIcon* icon);
    virtual WKGemIcon* getGem2() const;
    virtual void setGem2(WKGemIcon* icon);
    virtual engine::Sprite* getCloud() const;
    virtual void setCloud(engine::Sprite* sprite);
    virtual WKButton* getJiesuoBtn() const;
    virtual void setJiesuoBtn(WKButton* button);

    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    static bool isShow2Baoshi(engine::Dictionary* record);
    // 0 no second socket to offer (or open), 1 conditions unmet, 2 can be opened for silver.
    static int jiesuoCode(engine::Dictionary* record);
    // The stat the unlock conditions name for an item kind.
    static const char* statName(int equipType);
    void createJiesuoBtn(engine::Dictionary* record, int state);
    void jiesuoTapped(engine::Object* sender, unsigned controlEvents);
    // Sends "addHole" for the record through the owning view (after the confirmation).
    void jiesuo(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The nearest page above loads its data again.
    void gemDidChange(engine::Object* sender, unsigned controlEvents);

private:
    WKGemIcon* makeIcon(float y, const char* poolId);

    engine::Ref<WKGemIcon> gem1_;
    engine::Ref<WKGemIcon> gem2_;
    engine::Ref<engine::Sprite> cloud_;
    engine::Ref<WKButton> jiesuoBtn_;
};
