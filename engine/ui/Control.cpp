#include "engine/ui/Control.h"

#include "engine/base/Log.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/TouchDispatcher.h"

namespace engine {

namespace {
// After scroll views (priority 0), which forward the touches on their content themselves.
constexpr int kControlTouchPriority = 1;
constexpr unsigned kEventBits = 32;
}  // namespace

Control* Control::create()
{
    return createAutoreleased<Control>();
}

Control::Control()
{
    ignoreAnchorPointForPosition(false);
    setSwallowsTouches(true);
}

Control::~Control() = default;

bool Control::init()
{
    if (!Layer::init()) return false;
    // A control is as big as its look, not the window.
    Node::setContentSize(Size());
    setTouchEnabled(true);
    return true;
}

const char* Control::getClassName() const
{
    return "Control";
}

// --- State ---

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    layoutChanged();
}

void Control::setSelected(bool selected)
{
    selected_ = selected;
    layoutChanged();
}

void Control::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
    layoutChanged();
}

ControlState Control::getState() const
{
    if (!enabled_) return kControlStateDisabled;
    if (highlighted_) return kControlStateHighlighted;
    if (selected_) return kControlStateSelected;
    return kControlStateNormal;
}

void Control::needsLayout() {}

void Control::holdLayout()
{
    ++layoutHolds_;
}

void Control::releaseLayout()
{
    if (layoutHolds_ == 0 || --layoutHolds_ != 0 || !layoutPending_) return;
    layoutPending_ = false;
    needsLayout();
}

void Control::layoutChanged()
{
    if (layoutHolds_ != 0) {
        layoutPending_ = true;
        return;
    }
    needsLayout();
}

// --- Target-actions ---

void Control::addTargetWithActionForControlEvents(Object* target, ControlSelector action, ControlEvent events)
{
    if (!target || !action) {
        log("control: target-action not added (target %p, events %u)", static_cast<void*>(target), events);
        return;
    }
    for (unsigned bit = 0; bit < kEventBits; ++bit) {
        ControlEvent event = 1u << bit;
        if (events & event) entries_.push_back(Entry{nextEntryId_++, target, WeakRef<Object>(target), action, event});
    }
}

void Control::removeTargetWithActionForControlEvents(Object* target, ControlSelector action, ControlEvent events)
{
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (Entry& entry : entries_) {
        bool matches = (entry.event & events) && entry.target == target && (!action || entry.action == action);
        if (!matches) kept.push_back(std::move(entry));
    }
    entries_ = std::move(kept);
}

void Control::sendActionsForControlEvents(ControlEvent events)
{
    // An action may remove this control from its last owner; it must outlive the loop.
    const Ref<Control> keepAlive(this);
    for (unsigned bit = 0; bit < kEventBits; ++bit) {
        ControlEvent event = 1u << bit;
        if (!(events & event)) continue;
        std::vector<unsigned long> due;
        for (const Entry& entry : entries_) {
            if (entry.event == event) due.push_back(entry.id);
        }
        for (unsigned long id : due) {
            Object* target = nullptr;
            ControlSelector action = nullptr;
            for (const Entry& entry : entries_) {
                if (entry.id == id) {
                    target = entry.alive.get();
                    action = entry.action;
                    break;
                }
            }
            if (target) (target->*action)(this, event);
        }
    }
}

// --- Touches ---

Point Control::getTouchLocation(Touch* touch) const
{
    if (!touch) return Point();
    Point location = touch->getLocation();
    return getParent() ? getParent()->convertToNodeSpace(location) : location;
}

bool Control::isTouchInside(Touch* touch) const
{
    return touch && boundingBox().containsPoint(getTouchLocation(touch));
}

bool Control::hasVisibleParents() const
{
    for (const Node* parent = getParent(); parent; parent = parent->getParent()) {
        if (!parent->isVisible()) return false;
    }
    return true;
}

Node* Control::hitTest(Touch* touch, Event* event)
{
    // A touch with a recorded node is one already taken: the node test sends it on.
    if (!enabled_ && touch && !touch->getNode()) return nullptr;
    return Node::hitTest(touch, event);
}

void Control::registerWithTouchDispatcher()
{
    touchDispatcher()->addTargetedDelegate(this, kControlTouchPriority, true);
}

// --- Opacity and colour ---

uint8_t Control::getOpacityForChildren() const
{
    // The control's own opacity was copied onto its parts when it was set; a cascade above
    // the control still reaches them, but drawing never applies the control's own value again.
    for (const Node* up = getParent(); up; up = up->getParent()) {
        if (up->isCascadeOpacityEnabled()) return getParent()->getOpacityForChildren();
    }
    return 255;
}

void Control::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
}

void Control::setColor(const Color3B& color)
{
    Node::setColor(color);
    for (Node* child : getChildren()) child->setColor(color);
}

}  // namespace engine
