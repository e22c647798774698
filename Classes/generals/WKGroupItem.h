// One portrait tile of the general strip: name plate, portrait, selection marker and training
// mark; a touch makes it its list's selection.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Dictionary;
class SpriteFrame;
class Texture2D;
}  // namespace engine

// The pictures every tile of a strip shows, taken from the first tile that found each and shared
// by the tiles after it; one still null is asked for by name (and its absence logged) by the
// next tile, as a tile made alone does.
struct WKGroupItemPictures {
    WKGroupItemPictures();
    ~WKGroupItemPictures();
    engine::Ref<engine::Texture2D> plate;
    engine::Ref<engine::Texture2D> formationPlate;
    engine::Ref<engine::SpriteFrame> frame;
    engine::Ref<engine::Texture2D> marker;
    engine::Ref<engine::Texture2D> training;
};

class WKGroupItem : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // The tile's content size.
    static constexpr float kWidth = 155;
    static constexpr float kHeight = 110;

    // A tile for the general row `info` at place `index`, calling `selector` on `target` when a
    // touch ends; swallows touches. Null when the sprite does not initialise.
    static WKGroupItem* _groupItem(engine::Dictionary* info, int index, engine::Object* target,
                                   engine::CallFuncSelector selector);
    // The same tile, its fixed pictures taken from and kept in `pictures` (one set per strip).
    static WKGroupItem* _groupItem(engine::Dictionary* info, int index, engine::Object* target,
                                   engine::CallFuncSelector selector, WKGroupItemPictures* pictures);

    WKGroupItem();
    ~WKGroupItem() override;
    const char* getClassName() const override;

    // The owning list; held weakly (the list owns its tiles), read as null once it is gone.
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    virtual engine::CallFuncSelector getSelector() const { return selector_; }
    virtual void setSelector(engine::CallFuncSelector selector) { selector_ = selector; }
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual engine::Dictionary* getItemInfo() const;
    virtual void setItemInfo(engine::Dictionary* info);
    virtual engine::Sprite* getSelectPic() const;
    virtual void setSelectPic(engine::Sprite* marker);

    // Makes this tile its list's selection and publishes it; the touch is claimed.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The button sound, then the selector.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Lays out plate, name, portrait frame, portrait, marker (hidden) and training mark.
    void initUI();
    // Shows or hides the selection marker.
    void selectItem(bool flag);

private:
    void layOut(WKGroupItemPictures* pictures);

    engine::WeakRef<engine::Object> target_;
    engine::CallFuncSelector selector_ = nullptr;
    int index_ = 0;
    engine::Ref<engine::Dictionary> itemInfo_;
    engine::Ref<engine::Sprite> selectPic_;
};
