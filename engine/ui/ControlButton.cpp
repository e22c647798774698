/*
 * Stores titles, labels, colours and backgrounds per state and puts the ones the current state
 * resolves to onto the button's child nodes. The look setters change a table and then call
 * `layoutChanged`, which runs `needsLayout` at once or, during a hold, at the last release. The
 * touch handlers take the same path: they change the highlight, which lays the button out and
 * rescales it, and then send the control event. Scale is kept apart from the zoom, and `applyZoom`
 * combines the two.
 */
#include "engine/ui/ControlButton.h"

#include "engine/base/Log.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine {

namespace {
constexpr int kBackgroundZ = -1;
constexpr int kTitleZ = 1;

// Gives a text label its title; other nodes have no text to set.
void setLabelText(Node* label, const std::string& text)
{
    if (auto* ttf = objectAs<LabelTTF>(label)) {
        // This runs on every layout, so a label that already has the text is left alone.
        if (ttf->getString() != text) ttf->setString(text);
    } else if (auto* atlas = objectAs<LabelAtlas>(label)) {
        if (atlas->getString() != text) atlas->setString(text);
    }
}
}  // namespace

ControlButton* ControlButton::create()
{
    return createAutoreleased<ControlButton>();
}

ControlButton* ControlButton::create(Scale9Sprite* backgroundSprite)
{
    // The creation reference is given up either way: at once on failure, through `autorelease` on
    // success. A caller that keeps the button needs its own reference.
    auto* button = new ControlButton();
    if (!button->initWithBackgroundSprite(backgroundSprite)) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

ControlButton::ControlButton() = default;

ControlButton::~ControlButton() = default;

bool ControlButton::init()
{
    if (!Control::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    // Laid out once, with the title and its label both in place.
    holdLayout();
    titles_.set(kControlStateNormal, "");
    setTitleLabelForState(LabelTTF::create(), kControlStateNormal);
    // Asks for the layout even if the label setter returned early, as it does for a null label.
    layoutChanged();
    releaseLayout();
    return true;
}

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* sprite)
{
    if (!sprite) {
        log("button: no background sprite given");
        return false;
    }
    // Not the virtual `init`: a subclass that replaces it builds its own look.
    if (!ControlButton::init()) return false;
    // Being the normal state's background, the sprite also gives the button its content size.
    setBackgroundSpriteForState(sprite, kControlStateNormal);
    return true;
}

const char* ControlButton::getClassName() const
{
    return "ControlButton";
}

// --- Titles ---

void ControlButton::setTitleForState(const std::string& title, ControlState state)
{
    titles_.set(state, title);
    layoutChanged();
}

std::string ControlButton::getTitleForState(ControlState state) const
{
    return titleOf(state);
}

// The reference points into the table, or to the static empty string, which outlives the call.
// Replacing or erasing that title ends its use, so copy it before changing titles.
const std::string& ControlButton::titleOf(ControlState state) const
{
    static const std::string kNone;
    if (const std::string* own = titles_.find(state)) return *own;
    const std::string* normal = titles_.find(kControlStateNormal);
    return normal ? *normal : kNone;
}

void ControlButton::setTitleLabelForState(Node* label, ControlState state)
{
    const Ref<Node>* old = titleLabels_.find(state);
    // `old` points into the table and would show the new label after `set`. The counted copy
    // remembers the former one and keeps it alive until `dropLook` is done with it.
    Ref<Node> previous = old ? *old : Ref<Node>();
    if (previous.get() == label) return;
    if (label) {
        titleLabels_.set(state, label);
        // A label that already has a parent is not added again, so one node can serve several
        // states.
        if (!label->getParent()) addChild(label, kTitleZ);
    } else {
        titleLabels_.erase(state);
    }
    // Must follow the table change: `dropLook` searches the tables, and the old entry would still
    // count as a use.
    if (previous) dropLook(previous);
    layoutChanged();
}

Node* ControlButton::getTitleLabelForState(ControlState state) const
{
    if (const Ref<Node>* own = titleLabels_.find(state)) return *own;
    const Ref<Node>* normal = titleLabels_.find(kControlStateNormal);
    return normal ? normal->get() : nullptr;
}

void ControlButton::setTitleTTFForState(const std::string& fontName, ControlState state)
{
    // The lookup falls back to the normal label, so for a state without its own label this changes
    // the font of the shared normal one. A missing label or one of another type is passed over.
    if (auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state))) label->setFontName(fontName);
    layoutChanged();
}

std::string ControlButton::getTitleTTFForState(ControlState state) const
{
    auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return label ? label->getFontName() : std::string();
}

void ControlButton::setTitleTTFSizeForState(float size, ControlState state)
{
    if (auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state))) label->setFontSize(size);
    layoutChanged();
}

float ControlButton::getTitleTTFSizeForState(ControlState state) const
{
    auto* label = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    // Zero stands for a missing label or one that is not a `LabelTTF`.
    return label ? label->getFontSize() : 0;
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state)
{
    titleColors_.set(state, color);
    layoutChanged();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const
{
    if (const Color3B* own = titleColors_.find(state)) return *own;
    const Color3B* normal = titleColors_.find(kControlStateNormal);
    return normal ? *normal : Color3B();
}

Node* ControlButton::getTitleLabel() const
{
    return getTitleLabelForState(getState());
}

Scale9Sprite* ControlButton::getBackgroundSprite() const
{
    return getBackgroundSpriteForState(getState());
}

// --- Backgrounds ---

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state)
{
    const Ref<Scale9Sprite>* old = backgrounds_.find(state);
    Ref<Scale9Sprite> previous = old ? *old : Ref<Scale9Sprite>();
    if (previous.get() == sprite) return;
    if (sprite) {
        backgrounds_.set(state, sprite);
        if (!sprite->getParent()) addChild(sprite, kBackgroundZ);
    } else {
        backgrounds_.erase(state);
    }
    if (previous) dropLook(previous);
    // Only the normal background decides the size, and `updateSize` reads it from the table, so
    // the table has to be changed first. Erasing it gives (0, 0) unless a preferred size is set.
    if (state == kControlStateNormal) updateSize();
    layoutChanged();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const
{
    if (const Ref<Scale9Sprite>* own = backgrounds_.find(state)) return *own;
    const Ref<Scale9Sprite>* normal = backgrounds_.find(kControlStateNormal);
    return normal ? normal->get() : nullptr;
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state)
{
    if (!frame) return;
    // If no sprite can be made from the frame, the state keeps the background it had.
    if (Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame)) setBackgroundSpriteForState(sprite, state);
}

// Both tables are searched, since a background sprite is a node too and could also be set as a
// title label.
bool ControlButton::usesLook(const Node* node) const
{
    bool used = false;
    titleLabels_.forEach([&](const Ref<Node>& label) { used = used || label.get() == node; });
    backgrounds_.forEach([&](const Ref<Scale9Sprite>& background) { used = used || background.get() == node; });
    return used;
}

void ControlButton::dropLook(Node* node)
{
    // The parent check leaves alone a node that was already elsewhere in the tree when it was set,
    // or has been moved since.
    if (!usesLook(node) && node->getParent() == this) removeChild(node, true);
}

// --- Size and placement ---

void ControlButton::updateSize()
{
    // Once set, a preferred size wins for good. With a 40×20 background and a preferred size of
    // (120, 50) the button is 120×50, and stays so when the normal background is replaced.
    if (hasPreferredSize_) {
        setContentSize(preferredSize_);
        return;
    }
    const Ref<Scale9Sprite>* normal = backgrounds_.find(kControlStateNormal);
    setContentSize(normal ? (*normal)->getOriginalSize() : Size());
}

void ControlButton::setPreferredSize(const Size& size)
{
    preferredSize_ = size;
    hasPreferredSize_ = true;
    updateSize();
}

// `needsLayout` derives the centre and the background size from the content size, so each change
// of it needs a layout. A size set here directly lasts until the next `updateSize`.
void ControlButton::setContentSize(const Size& size)
{
    Control::setContentSize(size);
    layoutChanged();
}

void ControlButton::setZoomOnTouchDown(bool zoom)
{
    zoomOnTouchDown_ = zoom;
    applyZoom();
}

void ControlButton::setLabelAnchorPoint(const Point& anchor)
{
    labelAnchor_ = anchor;
    layoutChanged();
}

void ControlButton::setScale(float scale)
{
    ownScaleX_ = ownScaleY_ = scale;
    applyZoom();
}

void ControlButton::setScaleX(float scale)
{
    ownScaleX_ = scale;
    applyZoom();
}

void ControlButton::setScaleY(float scale)
{
    ownScaleY_ = scale;
    applyZoom();
}

// Starts from the stored own scale each time, so zooming never accumulates: an own scale of 2 is
// drawn at 2.2 while highlighted and at exactly 2 afterwards. The calls are qualified because the
// button's own `setScaleX` and `setScaleY` call back into this method and would recurse without
// end.
void ControlButton::applyZoom()
{
    float factor = isHighlighted() && zoomOnTouchDown_ ? kZoomFactor : 1.0f;
    Control::setScaleX(ownScaleX_ * factor);
    Control::setScaleY(ownScaleY_ * factor);
}

void ControlButton::setHighlighted(bool highlighted)
{
    Control::setHighlighted(highlighted);
    // Comes after the base call, which stores the flag that `applyZoom` reads.
    applyZoom();
}

void ControlButton::needsLayout()
{
    const ControlState state = getState();
    const Size& size = getContentSize();
    const Point centre(size.width / 2, size.height / 2);

    Node* shownLabel = getTitleLabelForState(state);
    // Each label is hidden or shown once: hiding the shown one too would change the tree twice.
    titleLabels_.forEach([&](const Ref<Node>& label) {
        if (label.get() != shownLabel) label->setVisible(false);
    });
    if (shownLabel) {
        // The title and the label are looked up separately. With only a normal label but a
        // highlighted title "Go", the normal label shows "Go" while highlighted.
        setLabelText(shownLabel, titleOf(state));
        // Without this check the default colour would overwrite the label's own.
        if (titleColors_.contains(state) || titleColors_.contains(kControlStateNormal)) {
            shownLabel->setColor(getTitleColorForState(state));
        }
        shownLabel->setAnchorPoint(labelAnchor_);
        shownLabel->setPosition(centre);
        shownLabel->setVisible(true);
    }

    Scale9Sprite* shownBackground = getBackgroundSpriteForState(state);
    backgrounds_.forEach([&](const Ref<Scale9Sprite>& held) {
        Scale9Sprite* background = held;
        // Compared by sprite, not by state, so a sprite held for two states gets the same answer
        // both times.
        background->setVisible(background == shownBackground);
        background->setAnchorPoint(Point(0.5f, 0.5f));
        background->setPosition(centre);
        background->setPreferredSize(size);
    });
}

// --- Touches ---

bool ControlButton::ccTouchBegan(Touch* touch, Event*)
{
    if (!touch || !isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true);
    // Sending comes last here and in the other touch handlers. An action may drop the last
    // reference to the button, and the one that `sendActionsForControlEvents` holds ends with that
    // call, so no member may be used afterwards.
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::ccTouchMoved(Touch* touch, Event*)
{
    if (!touch) return;
    // The highlight ends here without an event, while `pushed_` stays as it was. A button disabled
    // and enabled again during one touch therefore raises drag enter on the next move inside.
    if (!isEnabled() || !pushed_ || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    // The highlight doubles as the memory of whether the last move was inside: moves in, out, out,
    // in raise inside, exit, outside, enter. The zoomed box is the one tested while highlighted,
    // so a button 100 wide at scale 1 is left beyond 55 from its centre but entered again only
    // within 50.
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* touch, Event*)
{
    // Measured before the highlight (and its zoom) ends, like the drags before it.
    const bool inside = isTouchInside(touch);
    // Both flags are cleared before the send, so an action sees the button already released.
    pushed_ = false;
    setHighlighted(false);
    // A null touch counts as outside.
    sendActionsForControlEvents(inside ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch*, Event*)
{
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(kControlEventTouchCancel);
}

}  // namespace engine
