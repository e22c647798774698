// One merchant card of the trade board: its back while the merchant is away, its front (picture,
// frame, name plate, traded mark) while present, turned over with a flip; a tap on the front
// flashes the glow and then reports the card to the board.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Node;
class Object;
class Sprite;
class String;
}  // namespace engine

class WKButton;
class WKShangduiControl;

class WKShangduiItem : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kMerchantCount = 12;

    // A card of merchant `id` (1 to 12); null for another id or when initialisation fails.
    static WKShangduiItem* create(int id);

    WKShangduiItem();
    ~WKShangduiItem() override;
    const char* getClassName() const override;

    // 100 x 100: back, hidden front with glow, frame, picture, name plate, name and traded mark.
    virtual bool init(int id);
    using WKControl::init;
    // The merchant's name stands for the configuration's name.
    virtual engine::String* getMerchantName() const;
    virtual void setMerchantName(engine::String* name);
    virtual engine::Sprite* getShangren() const;
    virtual void setShangren(engine::Sprite* picture);
    virtual engine::LabelTTF* getLabel() const;
    virtual void setLabel(engine::LabelTTF* label);
    virtual engine::Sprite* getBack() const;
    virtual void setBack(engine::Sprite* back);
    virtual WKButton* getFront() const;
    virtual void setFront(WKButton* front);
    virtual engine::Sprite* getGuang() const;
    virtual void setGuang(engine::Sprite* glow);
    virtual engine::Sprite* getAlreadyTongshang() const;
    virtual void setAlreadyTongshang(engine::Sprite* mark);
    using WKControlConfig::reloadData;
    // The board fills the card; its own binding does nothing.
    void reloadData(engine::Dictionary* data) override;

    // The merchant's picture (its second picture when not shown) under `parent`, and its name.
    void loadShangduiPic(engine::Node* parent, bool shown);
    // Touch-up-inside of the front: log, sound, the glow's flash, the tutorial's mark; the
    // board hears of it once the flash is over.
    void buttonTapped(engine::Object* sender, unsigned controlEvents);
    // Turns the card over: the faces swap after 0.25 s of a 0.5 s turn; the state at once.
    void flip();
    void flipFunc1(engine::Node* node);
    void flipFunc2(engine::Node* node);
    void flipFunc3(engine::Node* node);
    void flipFunc4(engine::Node* node);
    void blinkPic(engine::Sprite* sprite, int times);
    void blinkAfter();

    int getMerchantId() const { return merchantId_; }
    bool isFrontShown() const { return frontShown_; }
    bool isAllowed() const { return allowed_; }
    // The board that hears of taps; not retained, read as null once it is gone.
    WKShangduiControl* getOwner() const;
    void setOwner(WKShangduiControl* owner);

private:
    void mirror(bool mirrored);

    int merchantId_ = 0;
    bool frontShown_ = false;
    bool allowed_ = false;
    engine::WeakRef<WKShangduiControl> owner_;
    float labelBaseX_ = 0;
    engine::Ref<engine::String> merchantName_;
    engine::Ref<engine::Sprite> shangren_;
    engine::Ref<engine::LabelTTF> label_;
    engine::Ref<engine::Sprite> back_;
    engine::Ref<WKButton> front_;
    engine::Ref<engine::Sprite> guang_;
    engine::Ref<engine::Sprite> alreadyTongshang_;
};
