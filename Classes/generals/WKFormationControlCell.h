// One position of the formation board: a button showing the general who stands there, a frame
// for the picked general's position and an animated frame inviting a placement.
#pragma once

#include "engine/base/Ref.h"
#include "framework/WKButton.h"

#include <string>

namespace engine {
class Object;
class Sprite;
class String;
}  // namespace engine

class WKFormationControlCell : public WKButton {
public:
    static constexpr float kWidth = 91;
    static constexpr float kHeight = 86;
    static constexpr float kAvatarScale = 0.64f;

    // Autoreleased; null when the button does not initialise.
    static WKFormationControlCell* create();

    WKFormationControlCell();
    ~WKFormationControlCell() override;
    // The button's initialisation, then the two backgrounds, the size and both hidden frames.
    bool init() override;
    const char* getClassName() const override;

    // The portrait of the general on this position, or null.
    virtual engine::Sprite* getGeneralAvatar() const;
    virtual void setGeneralAvatar(engine::Sprite* avatar);
    virtual engine::Sprite* getHighlightFrame() const;
    virtual void setHighlightFrame(engine::Sprite* frame);
    virtual engine::Sprite* getSelectedFrame() const;
    virtual void setSelectedFrame(engine::Sprite* frame);
    // The id of the general on this position; null or empty when none stands there.
    virtual engine::String* getItem() const;
    virtual void setItem(engine::String* generalId);
    // The general and the portrait name; a picture shorter than two characters shows no
    // portrait but keeps the id. A portrait that cannot be read falls back to "Icon.png".
    virtual void setItem(engine::String* generalId, engine::String* picture);

    // True when `Item` is a non-empty id.
    bool holdsGeneral() const;

    void setCellHighlighted(bool highlighted);
    bool isCellHighlighted() const { return highlighted_; }
    void setCellSelected(bool selected);
    bool isCellSelected() const { return selected_; }

    // Touch-up-inside of the cell; the board acts on touch down instead.
    void cellTapped(engine::Object* sender, unsigned controlEvents);

private:
    void removeAvatar();

    engine::Ref<engine::Sprite> generalAvatar_;
    engine::Ref<engine::Sprite> highlightFrame_;
    engine::Ref<engine::Sprite> selectedFrame_;
    engine::Ref<engine::String> item_;
    bool highlighted_ = false;
    bool selected_ = false;
};
