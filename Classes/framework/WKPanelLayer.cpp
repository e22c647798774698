// The panel stack, its replacement rules and the closing of its panels.
#include "framework/WKPanelLayer.h"

#include "framework/WKButton.h"
#include "framework/WKInfoPanel.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKPanel.h"

#include "engine/base/Array.h"
#include "engine/scene/Scale9Sprite.h"

#include <vector>

// Keeps the stack of open panels and clears away the popups that a new one replaces. `addPanel`
// stacks the newcomer, picks the replaced popups from the children and dismisses them; the usual
// close then comes back through `removePanel`, which drops the entry and settles the layer once
// the stack is empty. Stack and children can differ for a while, so each removal checks both.
// Closing a panel changes these collections and runs handlers, so the loops that close panels work
// on lists of their own that hold references.
WKPanelLayer* WKPanelLayer::create(const engine::Rect& rect)
{
    return engine::createAutoreleased<WKPanelLayer>(rect);
}

WKPanelLayer::WKPanelLayer() = default;
WKPanelLayer::~WKPanelLayer() = default;

const char* WKPanelLayer::getClassName() const
{
    return "WKPanelLayer";
}

engine::Array* WKPanelLayer::getPanels() const { return panels_; }
void WKPanelLayer::setPanels(engine::Array* panels) { panels_ = panels; }
engine::Scale9Sprite* WKPanelLayer::getBackground() const { return background_; }
void WKPanelLayer::setBackground(engine::Scale9Sprite* background) { background_ = background; }
WKButton* WKPanelLayer::getCloseButton() const { return closeButton_; }
void WKPanelLayer::setCloseButton(WKButton* button) { closeButton_ = button; }

// --- Replacement rules ---

bool WKPanelLayer::replaces(WKPanel* panel, PopupKind incoming, engine::Node* child) const
{
    // A panel shown again while open is already among the children and must not replace itself.
    if (child == panel) return false;
    auto* older = dynamic_cast<WKPanel*>(child);
    // A child that is no panel counts as plain, so it is kept.
    const PopupKind kind = older ? older->popupKind() : PopupKind::Plain;
    const bool childIsInfo = kind == PopupKind::Info || kind == PopupKind::AnimatedInfo;
    // An exclusive popup gives way to any kind that reaches this test, an alert as well as another
    // popup.
    if (childIsInfo && isExclusive(child)) return true;
    const bool incomingIsInfo = incoming == PopupKind::Info || incoming == PopupKind::AnimatedInfo;
    if (childIsInfo && incomingIsInfo) {
        const std::string layout = contentLayoutOf(panel);
        // An empty layout means there is no content page to compare; without this test two popups
        // lacking one would count as the same.
        if (!layout.empty() && layout == contentLayoutOf(child)) return true;
    }
    return kind == PopupKind::Alert || kind == PopupKind::NetworkTrouble;
}

void WKPanelLayer::dismissReplaced(WKPanel* panel)
{
    // The older popup is closed the way the player would close it, so whatever opened it hears
    // of it (its control enabled again, its finish callback run).
    panel->dismiss();
    // A close that did not take it away (an override) must still not leave it on the layer.
    if (panel->getParent() == this) panel->removeFromParent();
    // The block is a child of the layer, not of the panel, so removing the panel alone would leave
    // it there.
    if (WKView* block = panel->getBlock()) {
        if (block->getParent()) block->removeFromParent();
    }
    if (panels_ && panels_->containsObject(panel)) panels_->removeObject(panel);
}

// --- Stack ---

void WKPanelLayer::addPanel(WKPanel* panel)
{
    if (!panel) return;
    if (!panels_) panels_ = engine::Array::create();
    // A panel shown again while it is open keeps its one entry.
    if (!panels_->containsObject(panel)) panels_->addObject(panel);

    // The newcomer is already stacked here, so when a replaced popup's close reaches
    // `settleIfEmpty` the stack still has an entry and the backdrop stays.
    const PopupKind incoming = panel->popupKind();
    if (incoming != PopupKind::Plain && incoming != PopupKind::AnimatedInfo) {
        // Picked first and dismissed afterwards, because a dismissal changes the children and may
        // run a handler that takes away another popup on the list; the references keep each one
        // alive until its turn.
        std::vector<engine::Ref<WKPanel>> replaced;
        const std::vector<engine::Node*> children = getChildren();
        for (engine::Node* child : children) {
            auto* older = dynamic_cast<WKPanel*>(child);
            if (older && replaces(panel, incoming, child)) replaced.emplace_back(older);
        }
        for (const engine::Ref<WKPanel>& older : replaced) dismissReplaced(older);
    }

    // Made once and then kept in the field, so later panels reuse it.
    if (!closeButton_) {
        if (WKButton* button = WKButton::create()) {
            setCloseButton(button);
            button->setAnchorPoint(engine::Point(0, 0));
            button->setPosition(engine::Point(0, 0));
            button->setPreferredSize(getContentSize());
            addChild(button);
        }
    }
    if (background_) background_->setVisible(true);
    if (closeButton_) closeButton_->setVisible(false);
}

void WKPanelLayer::removePanel(WKPanel* panel)
{
    // Both steps are optional: a panel coming from `WKPanel::close` has no parent any more, and
    // one that was never stacked has no entry.
    if (panel && panel->getParent()) panel->removeFromParent();
    if (panel && panels_ && panels_->containsObject(panel)) panels_->removeObject(panel);
    settleIfEmpty();
}

void WKPanelLayer::removeLastPanel()
{
    if (panels_ && panels_->count() > 0) {
        // Holds the panel while its entry is removed, which may give up the last other reference.
        engine::Ref<engine::Object> last = panels_->lastObject();
        auto* panel = dynamic_cast<WKPanel*>(last.get());
        if (!panel || !panel->getParent()) {
            // Only this entry goes: with A and B stacked and B already off the screen, the call
            // drops B and leaves A open.
            panels_->removeObject(last);
        } else {
            panel->dismiss();
        }
    }
    settleIfEmpty();
}

void WKPanelLayer::removeAllPanels()
{
    // Goes by the children rather than the stack, and calls `close` directly, so an override of
    // `dismiss` is not used here.
    std::vector<engine::Ref<WKPanel>> open;
    for (engine::Node* child : getChildren()) {
        if (auto* panel = dynamic_cast<WKPanel*>(child)) open.emplace_back(panel);
    }
    for (const engine::Ref<WKPanel>& panel : open) panel->close();
    settleIfEmpty();
}

void WKPanelLayer::settleIfEmpty()
{
    // Counts the stack, not the children; a stack not yet made counts as empty.
    if (panels_ && panels_->count() > 0) return;
    if (background_) background_->setVisible(false);
    if (closeButton_) closeButton_->setVisible(false);
    setSwallowsTouches(false);
}

// --- Info popups ---

bool WKPanelLayer::isExclusive(engine::Node* panel) const
{
    auto* popup = dynamic_cast<WKInfoPanel*>(panel);
    return popup && popup->getIsMutex();
}

// Answers an empty string for a node that is no info popup or has no content page, which
// `replaces` takes as no match.
std::string WKPanelLayer::contentLayoutOf(engine::Node* panel) const
{
    auto* popup = dynamic_cast<WKInfoPanel*>(panel);
    WKInfoPanelPage* page = popup ? popup->getContentView() : nullptr;
    return page ? page->getCcbFile() : std::string();
}
