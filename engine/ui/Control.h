// The base of every control: enabled, selected and highlighted states, and target-actions
// called for control events.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {

// Control events form a bit mask. Layout files carry these numbers and game code registers
// targets with them as plain integers, so they are integer constants rather than an enum class.
using ControlEvent = unsigned int;
constexpr ControlEvent kControlEventTouchDown = 1;
constexpr ControlEvent kControlEventTouchDragInside = 2;
constexpr ControlEvent kControlEventTouchDragOutside = 4;
constexpr ControlEvent kControlEventTouchDragEnter = 8;
constexpr ControlEvent kControlEventTouchDragExit = 16;
constexpr ControlEvent kControlEventTouchUpInside = 32;
constexpr ControlEvent kControlEventTouchUpOutside = 64;
constexpr ControlEvent kControlEventTouchCancel = 128;
constexpr ControlEvent kControlEventValueChanged = 256;

// Control states; layout files key per-state properties by these numbers.
using ControlState = unsigned int;
constexpr ControlState kControlStateNormal = 1;
constexpr ControlState kControlStateHighlighted = 2;
constexpr ControlState kControlStateDisabled = 4;
constexpr ControlState kControlStateSelected = 8;

// A control is a layer with content size (0, 0), placed by its anchor (0.5, 0.5). It is touch
// enabled: while running it is registered with the engine's touch dispatcher at priority 1,
// swallowing (scroll views come first at priority 0 and forward what lies on their content).
// It swallows in the game's hit test, so the node hit test answers the control itself rather
// than its labels and backgrounds.
class Control : public Layer {
public:
    static Control* create();
    Control();
    ~Control() override;
    bool init() override;
    const char* getClassName() const override;

    // A disabled control shows its disabled look and takes no new touch.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // Disabled wins over highlighted, which wins over selected; otherwise normal.
    ControlState getState() const;

    // Targets are not retained: one that has died is skipped. Each event bit of `events` gets
    // its own entry, so adding the same (target, action, event) twice calls it twice. A null
    // target or action is refused with one log line.
    void addTargetWithActionForControlEvents(Object* target, ControlSelector action, ControlEvent events);
    // Removes the matching entries; a null action removes every entry of the target for the events.
    void removeTargetWithActionForControlEvents(Object* target, ControlSelector action, ControlEvent events);
    // For each bit set, from the lowest, calls that event's entries in the order they were added,
    // as action(this, event). Entries removed by an earlier call are not called; entries added
    // meanwhile wait for the next send. Touches raise their events one bit per call through here.
    virtual void sendActionsForControlEvents(ControlEvent events);

    // The re-layout step after a change of state or look; the base does nothing.
    virtual void needsLayout();
    // While held, the control's own changes put `needsLayout` off: the last release lays the
    // control out once if a change asked for it meanwhile. A release without a hold does nothing.
    // A layout reader holds a button while it applies the button's properties.
    void holdLayout();
    void releaseLayout();

    // Whether the touch lies inside the bounding box (all four edges count).
    bool isTouchInside(Touch* touch) const;
    // The touch's location in the parent's space (in world space without a parent).
    Point getTouchLocation(Touch* touch) const;
    // True when every ancestor is visible.
    bool hasVisibleParents() const;

    // Stores the control's own opacity (colour) and copies it onto the children that exist now;
    // children added later keep their own. A control does not cascade its opacity when drawn.
    void setOpacity(uint8_t opacity) override;
    uint8_t getOpacityForChildren() const override;
    void setColor(const Color3B& color) override;

    // A disabled control is not hit by a new touch; a touch it already holds still reaches it.
    Node* hitTest(Touch* touch, Event* event) override;
    void registerWithTouchDispatcher() override;

protected:
    // What the control's own changes call: `needsLayout` now, or once the holds are released.
    void layoutChanged();

private:
    struct Entry {
        unsigned long id;
        Object* target;  // compared only; `alive` says whether it may be called
        WeakRef<Object> alive;
        ControlSelector action;
        ControlEvent event;  // one bit
    };

    std::vector<Entry> entries_;
    unsigned long nextEntryId_ = 1;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool layoutPending_ = false;
    unsigned layoutHolds_ = 0;
};

}  // namespace engine
