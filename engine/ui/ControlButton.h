// A push button: a title label and a nine-slice background per state, and the touch rules that
// raise touch down, drags, touch up and cancel.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

class Scale9Sprite;
class SpriteFrame;

// One look per state: the four single states in place (a button is made and read from a layout
// without a heap block per look), any other state value in a map.
template <class T>
class ControlStateTable {
public:
    T* find(ControlState state)
    {
        if (const int slot = slotOf(state); slot >= 0) return slots_[slot] ? &*slots_[slot] : nullptr;
        auto found = others_.find(state);
        return found == others_.end() ? nullptr : &found->second;
    }
    const T* find(ControlState state) const { return const_cast<ControlStateTable*>(this)->find(state); }
    bool contains(ControlState state) const { return find(state) != nullptr; }
    void set(ControlState state, T value)
    {
        if (const int slot = slotOf(state); slot >= 0) {
            slots_[slot] = std::move(value);
        } else {
            others_[state] = std::move(value);
        }
    }
    void erase(ControlState state)
    {
        if (const int slot = slotOf(state); slot >= 0) {
            slots_[slot].reset();
        } else {
            others_.erase(state);
        }
    }
    // Every look held, in no particular order.
    template <class F>
    void forEach(F&& f) const
    {
        for (const std::optional<T>& slot : slots_) {
            if (slot) f(*slot);
        }
        for (const auto& entry : others_) f(entry.second);
    }

private:
    static int slotOf(ControlState state)
    {
        switch (state) {
        case kControlStateNormal: return 0;
        case kControlStateHighlighted: return 1;
        case kControlStateDisabled: return 2;
        case kControlStateSelected: return 3;
        default: return -1;
        }
    }

    std::optional<T> slots_[4];
    std::map<ControlState, T> others_;
};

// Per-state looks: a state without its own title, title label, colour or background uses the
// normal state's. Every look is a child of the button (backgrounds at z −1, labels at z 1); only
// the current state's label and background are visible. After every change of state, look or
// size `needsLayout` stretches the backgrounds over the button and centres the title.
//
// Touches: began claims only while the button and its parents are visible, it is enabled and the
// touch is inside; it pushes and highlights the button and raises touch down. Moved, ended and
// cancelled raise drag enter/inside/exit/outside, touch up inside/outside and touch cancel.
// While highlighted with zoom on touch down, the button is drawn at its own scale × 1.1.
class ControlButton : public Control {
public:
    static constexpr float kZoomFactor = 1.1f;

    // Empty title for the normal state, no background, content size (0, 0).
    static ControlButton* create();
    // The background for the normal state; null for a null sprite (logged).
    static ControlButton* create(Scale9Sprite* backgroundSprite);

    ControlButton();
    ~ControlButton() override;
    bool init() override;
    bool initWithBackgroundSprite(Scale9Sprite* sprite);
    const char* getClassName() const override;

    // --- Titles ---
    void setTitleForState(const std::string& title, ControlState state);
    // The state's own title, else the normal one, else "".
    std::string getTitleForState(ControlState state) const;
    // Any node: text labels (`LabelTTF` and its subclasses, `LabelAtlas`) get the state's title;
    // other nodes are only placed. Null removes the state's own label.
    void setTitleLabelForState(Node* label, ControlState state);
    // The state's own label, else the normal one (null only when neither exists).
    Node* getTitleLabelForState(ControlState state) const;
    // Font name and size of the state's label when it is a `LabelTTF`.
    void setTitleTTFForState(const std::string& fontName, ControlState state);
    std::string getTitleTTFForState(ControlState state) const;
    void setTitleTTFSizeForState(float size, ControlState state);
    float getTitleTTFSizeForState(ControlState state) const;
    // Once a colour is given for a state (or the normal state), the label is tinted with it;
    // until then the label keeps its own colour. The default answer is white.
    void setTitleColorForState(const Color3B& color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    // The label and background shown now.
    Node* getTitleLabel() const;
    Scale9Sprite* getBackgroundSprite() const;

    // --- Backgrounds ---
    // Null removes the state's own background (the normal one then shows).
    void setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state);
    // The state's own background, else the normal one, else null.
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    // A null frame changes nothing.
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);

    // --- Size and placement ---
    // The content size becomes the preferred size; without one it is the normal background's
    // original size ((0, 0) without a normal background).
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return preferredSize_; }
    void setContentSize(const Size& size) override;
    void setZoomOnTouchDown(bool zoom);
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    // The title's anchor; the title sits at the centre of the button. Default (0.5, 0.5).
    void setLabelAnchorPoint(const Point& anchor);
    const Point& getLabelAnchorPoint() const { return labelAnchor_; }

    // The button's own scale; while it is zoomed the drawn scale is this × `kZoomFactor`.
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;

    // True between a claimed touch's began and its end or cancel.
    bool isPushed() const { return pushed_; }

    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

private:
    // Applies the preferred size or the normal background's original size.
    void updateSize();
    void applyZoom();
    // Removes `node` from the children unless another state still shows it.
    void dropLook(Node* node);
    bool usesLook(const Node* node) const;
    // `getTitleForState` without the copy.
    const std::string& titleOf(ControlState state) const;

    ControlStateTable<std::string> titles_;
    ControlStateTable<Ref<Node>> titleLabels_;
    ControlStateTable<Color3B> titleColors_;
    ControlStateTable<Ref<Scale9Sprite>> backgrounds_;
    Size preferredSize_;
    bool hasPreferredSize_ = false;
    Point labelAnchor_{0.5f, 0.5f};
    bool zoomOnTouchDown_ = true;
    bool pushed_ = false;
    float ownScaleX_ = 1;
    float ownScaleY_ = 1;
};

}  // namespace engine
