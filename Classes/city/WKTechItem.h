// One picture tile of the technology grid: it remembers its record and place, marks itself as
// the selection when touched and tells its list.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/TargetedTouchDelegate.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Dictionary;
class SpriteFrame;
}  // namespace engine

class WKTechItem : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    // The tag of the selection marker, a child of the selected tile's background.
    static constexpr int kMarkerTag = 100;

    // A tile of the frame that calls `selector` on `target` when selected; swallows touches,
    // anchor (0.5, 0.5). A null frame gives an empty tile. Null when the sprite does not
    // initialise.
    static WKTechItem* _groupItem(engine::SpriteFrame* frame, engine::Object* target,
                                  engine::CallFuncSelector selector);

    WKTechItem();
    ~WKTechItem() override;
    const char* getClassName() const override;

    // The owning list; not retained, and read as null once it is gone.
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    virtual engine::Dictionary* getItemInfo() const;
    virtual void setItemInfo(engine::Dictionary* info);
    virtual engine::CallFuncSelector getSelector() const { return selector_; }
    virtual void setSelector(engine::CallFuncSelector selector) { selector_ = selector; }
    // Position of the record in the list's data array.
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }

    // The button sound, then `selectCell`; the touch is claimed.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Offered to the tutorial's tap hook.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Moves the marker from the list's selected tile to this one, makes this tile the list's
    // selection and value, then calls the selector. Nothing when the list is gone.
    void selectCell();

private:
    engine::WeakRef<engine::Object> target_;
    engine::Ref<engine::Dictionary> itemInfo_;
    engine::CallFuncSelector selector_ = nullptr;
    int index_ = 0;
};
