// Modal panels: furnishings, the zoom-in on show, and closing.
#include "framework/WKPanel.h"

#include "framework/WKPanelLayer.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/frameworkHooks.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scale9Sprite.h"

namespace {

// Gives a modal panel its close button, touch block and shadow, and carries it from the zoom-in to
// the removal. Showing stacks the panel on a panel layer first, then adds it to the parent at a
// thousandth of its scale and runs a tagged zoom whose last step ends the tutorial hold. Closing
// undoes this in turn: the hold if the zoom still runs, the block, the close handler, the parent
// and last the layer's stack entry. Each hold begun in `show` has to be ended exactly once, by the
// zoom, by an early close or by the path that finds no parent.
constexpr const char* kCloseButtonPicture = "ui/ccbResources/tongyong/zhengshou_btn_guanbi.png";
constexpr const char* kShadowPicture = "general/shadow.png";
constexpr const char* kButtonSound = "music/anniu.mp3";

engine::WeakRef<engine::Node>& defaultParent()
{
    // Made at the first call, so it does not depend on the order in which globals are set up.
    static engine::WeakRef<engine::Node> parent;
    return parent;
}

}  // namespace

WKPanel* WKPanel::create(const engine::Rect& rect)
{
    return engine::createAutoreleased<WKPanel>(rect);
}

WKPanel::WKPanel() = default;
WKPanel::~WKPanel() = default;

const char* WKPanel::getClassName() const
{
    return "WKPanel";
}

void WKPanel::setDefaultParent(engine::Node* parent)
{
    defaultParent() = parent;
}

engine::Node* WKPanel::getDefaultParent()
{
    return defaultParent().get();
}

// A failed base init stops here; a furnishing that cannot be made is simply left out, which is why
// the other methods test each field for null.
bool WKPanel::init(const engine::Rect& rect)
{
    if (!WKView::init(rect)) return false;
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size window = engine::Director::getInstance()->getWinSize();

    if (WKButton* button = WKButton::create()) {
        button->setPreferredSize(engine::Size(50, 50));
        button->setAnchorPoint(engine::Point(1, 1));
        if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(kCloseButtonPicture)) {
            button->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
        }
        // The anchor is the button's upper right corner: in a 600 x 400 panel it sits at (596,
        // 396), so the button covers x 546 to 596 and y 346 to 396.
        button->setPosition(engine::Point(rect.size.width - 4, rect.size.height - 4));
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKPanel::closeButtonTapped),
            engine::kControlEventTouchUpInside);
        addChild(button, 10);
        setCloseButton(button);
    }

    // Only the field holds the block for now. It is not a child of the panel, because it would
    // then shrink and grow with the zoom; `show` puts it beside the panel in the parent.
    if (WKView* block = WKView::create()) {
        block->setContentSize(window);
        block->setSwallowsTouches(true);
        block->setTouchEnabled(false);
        setBlock(block);
    }

    // A tiny cut of the picture stretched over four windows and scaled 1000 times covers the
    // window at any panel scale from 0.001 up.
    if (engine::Scale9Sprite* shadow = engine::Scale9Sprite::create(kShadowPicture, engine::Rect(1, 1, 1, 1))) {
        shadow->setOpacity(200);
        shadow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        shadow->setPosition(engine::Point(0, 0));
        shadow->setContentSize(engine::Size(4 * window.width, 4 * window.height));
        addChild(shadow, -100);
        shadow->setScale(1000);
        // Hidden until `show`, so a panel placed by plain `addChild` darkens nothing.
        shadow->setVisible(false);
        setBackground(shadow);
    }
    return true;
}

// --- Fields ---

engine::Object* WKPanel::getPanelCloseTarget() const { return panelCloseTarget_.get(); }
void WKPanel::setPanelCloseTarget(engine::Object* target) { panelCloseTarget_ = target; }
WKButton* WKPanel::getCloseButton() const { return closeButton_; }
void WKPanel::setCloseButton(WKButton* button) { closeButton_ = button; }
WKView* WKPanel::getBlock() const { return block_; }
void WKPanel::setBlock(WKView* block) { block_ = block; }
engine::Scale9Sprite* WKPanel::getBackground() const { return background_; }
void WKPanel::setBackground(engine::Scale9Sprite* background) { background_ = background; }

// --- Showing ---

engine::Node* WKPanel::parentToShow()
{
    return getDefaultParent();
}

void WKPanel::show(engine::Node* view)
{
    // Comes before the search for a parent, so the early return below has to end the hold itself.
    guidePanelScaling(true);
    if (!view) {
        view = parentToShow();
        if (!view) {
            engine::log("panel: no layer to show on (%s)", getClassName());
            endZoomHold();
            return;
        }
        // Only the default parent brings the panel screen scale; with a view given by the caller
        // the panel keeps the scale it has.
        setScale(getPanelWinScaleSize());
    }
    if (auto* layer = dynamic_cast<WKPanelLayer*>(view)) layer->addPanel(this);

    // Placed by its lower-left corner: centred at full scale, 9 points right of the centre.
    const engine::Size area = view->getContentSize();
    const engine::Size own = getContentSize();
    // In a 960 x 640 area a 600 x 400 panel goes to (180 + 9, 120) = (189, 120).
    setPosition(engine::Point((area.width - own.width) / 2 + 9, (area.height - own.height) / 2));
    // Read before the shrinking, since the zoom has to end at this value: a panel at 0.8 starts at
    // 0.0008 and grows back to 0.8.
    const float scale = getScale();
    setScale(scale * 0.001f);
    view->addChild(this, 1);
    engine::Action* zoom = engine::Sequence::create(
        engine::ScaleTo::create(kZoomSeconds, scale),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKPanel::scaleOver)), nullptr);
    // By this tag `close` can tell a zoom that is still running from one that has ended.
    zoom->setTag(kZoomActionTag);
    runAction(zoom);

    if (block_) {
        // A node has one parent at a time, so the block leaves the old one first; the field keeps
        // it alive in between.
        block_->removeFromParent();
        view->addChild(block_, -100);
    }
    if (background_) background_->setVisible(true);
}

// Runs only when the zoom reaches its end. A panel closed earlier ends the hold without passing
// here, so an override must not hold cleanup that every close needs.
void WKPanel::scaleOver()
{
    endZoomHold();
}

void WKPanel::endZoomHold()
{
    guidePanelScaling(false);
}

// --- Closing ---

void WKPanel::close()
{
    // Kept alive through the handler and the removal, until the end of the frame.
    retain();
    // A panel closed while it still zooms in would otherwise hold the tutorial for good.
    if (getActionByTag(kZoomActionTag)) endZoomHold();
    if (block_ && block_->getParent()) block_->removeFromParent();
    // The handler runs while the panel is still in its parent and in the stack, so it can still
    // look at both.
    engine::Object* target = panelCloseTarget_.get();
    if (target && panelCloseHandler_) (target->*panelCloseHandler_)();
    guideTapped(closeButton_);
    // Taken before the removal, after which the panel no longer knows which layer to tell.
    engine::Node* parent = getParent();
    if (parent) removeFromParent();
    // The panel has left its parent by now, so the layer only drops the stack entry and settles
    // itself.
    if (auto* layer = dynamic_cast<WKPanelLayer*>(parent)) layer->removePanel(this);
    // Balances the `retain` at the top, but later, so callers up the stack such as the button's
    // tap can finish on a live object.
    autorelease();
}

void WKPanel::closeButtonAction()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    close();
}

void WKPanel::closeButtonTapped(engine::Object*, unsigned)
{
    closeButtonAction();
}

// --- Hooks ---

void WKPanel::requestDidFinish(engine::Dictionary*, engine::Dictionary*) {}

engine::Node* WKPanel::getChildByName(const std::string&, int)
{
    return nullptr;
}

// Plain panels stay when another is stacked over them, and they replace nothing themselves.
WKPanel::PopupKind WKPanel::popupKind() const
{
    return PopupKind::Plain;
}

void WKPanel::dismiss()
{
    close();
}

void WKPanel::loadPageData() {}

bool WKPanel::ccTouchBegan(engine::Touch*, engine::Event*)
{
    // Claims the touch wherever it lands; there is no hit test against the panel's bounds.
    return true;
}
