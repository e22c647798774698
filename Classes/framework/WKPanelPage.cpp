// Pages: their data request, the reply handling after page loads and control actions, the
// panels they open and the lookup of their controls by dotted names.
#include "framework/WKPanelPage.h"

#include "core/WKWebServiceClient.h"
#include "framework/WKArrayControl.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKSubView.h"
#include "framework/WKTabPanel.h"
#include "framework/frameworkHooks.h"
#include "framework/pagePanels.h"
#include "framework/WKDetailPanel.h"
#include "framework/WKInfoPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"

#include <cstring>

namespace {

// Runs a page from its data request to the panels it opens. `loadPageData` sends the request under
// its own tag, and `__requestDidFinish` uses the tag to tell page data, which rebinds the
// controls, from the reply to an action, which either asks for the page data again or rebinds
// directly. `showPanel` opens a detail panel over the page or swaps the tab panel around it, and a
// detail panel that finishes leads back to `loadPageData`. Once destruction has begun, a flag
// shared by these callbacks turns them into no-ops.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr int kHelpTag = 10;
constexpr int kHelpButtonZ = 11;
// Help topics the tutorial offers instead of an alert, until the player has answered them.
constexpr const char* kNoSilverText = "没有足够的银币";
constexpr int kNoSilverTopic = 2;
constexpr const char* kNoGoldText = "没有足够的金币";
constexpr int kNoGoldTopic = 4;

bool hasText(const char* text)
{
    return text && *text;
}

bool contains(const char* text, const char* part)
{
    // Finds the part anywhere in the text, so a message with more words around it still matches; a
    // null text matches nothing.
    return text && std::strstr(text, part) != nullptr;
}

bool named(const char* name, const char* expected)
{
    return name && std::strcmp(name, expected) == 0;
}

engine::Node* controlIn(engine::Dictionary* controls, const std::string& name)
{
    // A missing dictionary, an unknown name and an entry that is no node all give null, so callers
    // need one test only.
    return controls ? dynamic_cast<engine::Node*>(controls->objectForKey(name)) : nullptr;
}

}  // namespace

// --- Life cycle ---

WKPanelPage* WKPanelPage::create(const std::string& layout)
{
    engine::Ref<engine::LayoutReader> reader = new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    reader->release();  // the Ref holds the only count
    engine::Node* root = reader->readNodeGraphFromFile(layout);
    auto* page = dynamic_cast<WKPanelPage*>(root);
    if (!page) {
        // A null root is passed over without this message; only a layout with the wrong kind of
        // root is logged here.
        if (root) engine::log("page: the root of \"%s\" is not a page", layout.c_str());
        return nullptr;
    }
    // The field gets the path without its first folder, not the string passed in.
    page->setCcbFile(layout);
    return page;
}

// A page made this way has an empty layout path, so `showHelp` goes straight to the help picture.
WKPanelPage* WKPanelPage::create()
{
    return engine::createAutoreleased<WKPanelPage>();
}

WKPanelPage::WKPanelPage() = default;

WKPanelPage::~WKPanelPage()
{
    // Set before anything is closed, because closing the detail panel can lead back to this page;
    // `loadPageData` and the detail callbacks return at once when they see it.
    destroying_ = true;
    if (detailPanel_) {
        // Its close must not call back into a page that is going.
        detailPanel_->setTarget(nullptr);
        detailPanel_->close();
    }
    requestModule_.reset();
    requestCommand_.reset();
    postKeyValues_.reset();
    otherPosts_.reset();
    subviews_.reset();
    detailPanel_.reset();
    helpImagePath_.reset();
    // `loadPageData` named this page as the receiver of the reply; a request still under way would
    // otherwise answer to a destroyed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

const char* WKPanelPage::getClassName() const
{
    return "WKPanelPage";
}

// --- Fields ---

engine::String* WKPanelPage::getRequestModule() const { return requestModule_; }
void WKPanelPage::setRequestModule(engine::String* module) { requestModule_ = module; }
engine::String* WKPanelPage::getRequestCommand() const { return requestCommand_; }
void WKPanelPage::setRequestCommand(engine::String* command) { requestCommand_ = command; }
engine::Dictionary* WKPanelPage::getPostKeyValues() const { return postKeyValues_; }
void WKPanelPage::setPostKeyValues(engine::Dictionary* pairs) { postKeyValues_ = pairs; }
engine::Dictionary* WKPanelPage::getOtherPosts() const { return otherPosts_; }
void WKPanelPage::setOtherPosts(engine::Dictionary* pairs) { otherPosts_ = pairs; }
engine::Array* WKPanelPage::getSubviews() const { return subviews_; }
void WKPanelPage::setSubviews(engine::Array* subviews) { subviews_ = subviews; }
WKDetailPanel* WKPanelPage::getDetailPanel() const { return detailPanel_; }
void WKPanelPage::setDetailPanel(WKDetailPanel* panel) { detailPanel_ = panel; }
engine::String* WKPanelPage::getHelpImagePath() const { return helpImagePath_; }
void WKPanelPage::setHelpImagePath(engine::String* path) { helpImagePath_ = path; }

void WKPanelPage::setCcbFile(const std::string& path)
{
    // Cuts at the first slash, not the last: "ui/mail/write.ccbi" becomes "mail/write.ccbi", and a
    // path without a slash stays whole. `showHelp` looks up its topic by this shortened form.
    const size_t slash = path.find('/');
    ccbFile_ = slash == std::string::npos ? path : path.substr(slash + 1);
}

// --- Children ---

void WKPanelPage::addChild(engine::Node* child, int zOrder, int tag)
{
    // The base adds the child first, and the parent test on the next line then keeps a child that
    // was not taken out of the control names.
    WKView::addChild(child, zOrder, tag);
    if (!child || child->getParent() != this) return;
    registerControl(child);
    // Subviews are also listed apart, so that `controlByName` can search the controls inside them.
    if (dynamic_cast<WKSubView*>(child)) {
        if (!subviews_) subviews_ = engine::Array::create();
        subviews_->addObject(child);
    }
}

engine::Node* WKPanelPage::controlByName(const std::string& name, int index)
{
    if (name == "help") return getChildByTag(kHelpTag);

    // Exactly two parts give a control and a control inside it; any other count is one name.
    const size_t dot = name.find('.');
    // "list.icon" splits into "list" and "icon", while "list" and "a.b.c" are each looked up
    // whole.
    const bool twoParts = dot != std::string::npos && name.find('.', dot + 1) == std::string::npos;
    const std::string first = twoParts ? name.substr(0, dot) : name;
    const std::string second = twoParts ? name.substr(dot + 1) : std::string();

    // The page's own controls come first, then the subviews in the order they were added; the
    // first match wins, so a name used twice hides the later one.
    engine::Node* found = controlIn(getControls(), first);
    if (!found && subviews_) {
        for (engine::Object* entry : *subviews_) {
            auto* subView = dynamic_cast<WKSubView*>(entry);
            if (subView && (found = controlIn(subView->getControls(), first))) break;
        }
    }
    // The index applies to the first part, before the second is looked up: "list.icon" with index
    // 2 takes element 2 of "list" and then "icon" inside it. A control without a config ignores
    // the index, and an element that is not there ends the search with null.
    if (found && index >= 0) {
        if (WKControlConfig* config = configOf(found)) found = config->getChildByIndex(index);
    }
    if (found && twoParts) {
        // A subview is searched directly, an array control through its view. For any other kind of
        // control the second part is not used and the first control is the answer.
        if (auto* subView = dynamic_cast<WKSubView*>(found)) {
            found = controlIn(subView->getControls(), second);
        } else if (auto* array = dynamic_cast<WKArrayControl*>(found)) {
            found = array->getView() ? controlIn(array->getView()->getControls(), second) : nullptr;
        }
    }
    return found;
}

// --- Selectors ---

engine::MenuSelector WKPanelPage::onResolveCCBCCMenuItemSelector(engine::Object* target, const char* selectorName)
{
    // Layouts name their handlers as text. The page answers for two names, and only when it is the
    // target itself; everything else goes to the base view. Menu items and controls call handlers
    // with different parameters, so each name has one small forwarding method for either kind.
    if (target == static_cast<engine::Object*>(this)) {
        if (named(selectorName, "close")) return engine::selector<engine::MenuSelector>(&WKPanelPage::closeFromMenu);
        if (named(selectorName, "showPanel")) {
            return engine::selector<engine::MenuSelector>(&WKPanelPage::showPanelFromMenu);
        }
    }
    return WKView::onResolveCCBCCMenuItemSelector(target, selectorName);
}

engine::ControlSelector WKPanelPage::onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName)
{
    if (target == static_cast<engine::Object*>(this)) {
        if (named(selectorName, "close")) return engine::selector<engine::ControlSelector>(&WKPanelPage::closeForEvents);
        if (named(selectorName, "showPanel")) {
            return engine::selector<engine::ControlSelector>(&WKPanelPage::showPanelForEvents);
        }
    }
    return WKView::onResolveCCBCCControlSelector(target, selectorName);
}

void WKPanelPage::closeForEvents(engine::Object*, unsigned) { close(); }
void WKPanelPage::showPanelForEvents(engine::Object* sender, unsigned) { showPanel(sender); }
void WKPanelPage::closeFromMenu(engine::Object*) { close(); }
void WKPanelPage::showPanelFromMenu(engine::Object* sender) { showPanel(sender); }

// --- Requests and replies ---

void WKPanelPage::loadPageData()
{
    // A page without a command has nothing to ask for, so callers may call this freely, even after
    // every detail panel.
    if (destroying_ || !requestCommand_) return;
    // The module may be missing and is then passed as null. The tag is what `__requestDidFinish`
    // later recognises the reply by.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(
        this, requestModule_ ? requestModule_->getCString() : nullptr, requestCommand_->getCString(), otherPosts_,
        kPageDataTag, true);
}

void WKPanelPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Null and an empty string both mean success.
    const bool failed = hasText(error);
    // A reply without a tag changes no controls; it can still report an error further down.
    if (tag) {
        if (std::strcmp(tag, kPageDataTag) == 0) {
            if (!failed) {
                // This is where a control comes back after an action that had the page reloaded:
                // it stayed disabled through both requests.
                setCurrentControlEnabled(true);
                reloadControls(data);
            }
        } else if (!getCurrentControl()) {
            // No control is waiting, so the action's own reply is not bound; the page asks for
            // fresh data instead.
            if (!failed) loadPageData();
        } else if (needsReloadAfterAction_ && getCurrentControl()->getReloadPageWhenFinish() && requestCommand_) {
            // The control comes back with the "page data" reply. A page without a data command
            // sends none, so it rebinds with the action's reply below instead.
            if (!failed) loadPageData();
        } else {
            // The action's reply itself serves as the page's new data, and the control can be used
            // again at once.
            if (!failed) reloadControls(data);
            setCurrentControlEnabled(true);
        }
    }
    if (!failed) return;

    // Needed for every failure: a failed reload would otherwise leave the control disabled, since
    // the branches above enable it on success or in the last case only.
    setCurrentControlEnabled(true);
    // When the tutorial takes up the topic it stands in for the alert; when it declines, the error
    // goes on to the base view below.
    if (contains(error, kNoSilverText) && offerActionGuide(kNoSilverTopic)) return;
    if (contains(error, kNoGoldText) && offerActionGuide(kNoGoldTopic)) return;
    // The base view shows the text in a one-button alert.
    WKView::__requestDidFinish(tag, nullptr, error);
}

// --- Panels ---

void WKPanelPage::close()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // The page does not remove itself but closes the panel that holds it. Under any other parent
    // just the sound is played.
    if (auto* tabPanel = dynamic_cast<WKTabPanel*>(getParent())) {
        tabPanel->close();
    } else if (auto* popup = dynamic_cast<WKInfoPanel*>(getParent())) {
        popup->close();
    }
}

void WKPanelPage::showPanel(engine::Object* sender)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    WKControlConfig* config = configOf(sender);
    // The sender's config says what to open; without one, or with an empty target, the tap ends
    // here after the sound.
    if (!config || config->getCommandSubmodule().empty()) return;
    const std::string target = config->getCommandSubmodule();

    // A target with "ui/" in it, such as "ui/mail.ccbi", is a layout and opens over this page; any
    // other, such as "shop", names a tab panel that takes the place of the current one.
    if (target.find("ui/") != std::string::npos) {
        // The page keeps track of one detail panel, so the earlier one is closed before the field
        // gets the new one.
        if (detailPanel_) detailPanel_->close();
        // A layout with a popup class of its own (the write-mail panel) opens as that class.
        WKDetailPanel* panel = pagePanelMakers().has(target)
                                   ? pagePanelMakers().call(target, nullptr, config->getDictValue())
                                   : WKDetailPanel::create(target, config->getDictValue());
        if (!panel) return;
        // With no view given, the panel picks its own parent.
        panel->show(nullptr);
        setDetailPanel(panel);
        // Both callbacks set below are methods of this page, which is why the destructor clears
        // the target before it closes the panel.
        panel->setTarget(this);
        panel->setFinishAction(engine::selector<engine::CallFuncSelector>(&WKPanelPage::detailDidClose));
        panel->setActivityAction(
            engine::selector<WKDetailActivitySelector>(&WKPanelPage::detailDidFinishActionWithReply));
        return;
    }

    if (WKTabPanel* panel = WKTabPanel::create(target)) panel->show();
    // The old tab panel (and this page in it) lives until the end of the frame.
    if (auto* own = dynamic_cast<WKTabPanel*>(getParent())) own->close();
}

void WKPanelPage::detailDidFinishActionWithReply(engine::Dictionary*)
{
    // The reply's content is not used, because the page asks for its own data again.
    detailDidFinishAction();
}

void WKPanelPage::detailDidFinishAction()
{
    if (destroying_) return;
    // Closes the panel before the reload, so the fresh data arrives at a page with nothing over
    // it.
    if (detailPanel_) detailPanel_->close();
    detailDidClose();
}

void WKPanelPage::detailDidClose()
{
    // `loadPageData` tests the flag too; the test here lets this callback stand by itself.
    if (destroying_) return;
    loadPageData();
}

// --- Help ---

void WKPanelPage::showHelp()
{
    // A page without a help picture does nothing at all, not even the sound.
    if (!helpImagePath_) return;
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // Layout help offered by the tutorial takes the place of the picture. A page with no layout
    // path has no topic to look up and skips the question.
    if (!ccbFile_.empty() && offerLayoutHelp(ccbFile_)) return;
    engine::Scale9Sprite* picture = engine::Scale9Sprite::create(helpImagePath_->getString());
    if (!picture) return;  // the texture cache has said why
    WKButton* button = WKButton::create();
    if (!button) return;
    // The button is as large as its picture, so a tap anywhere on the picture takes it away.
    button->setPreferredSize(picture->getContentSize());
    button->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(-58, 2));
    button->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKPanelPage::helpTapped),
                                                engine::kControlEventTouchUpInside);
    // Goes through the page's own `addChild`, so the button is registered like other controls. Its
    // tag is 0, so a lookup by the help tag does not find it.
    addChild(button, kHelpButtonZ, 0);
    guideTapped(button);
}

void WKPanelPage::helpTapped(engine::Object* sender, unsigned)
{
    // The page has no field for the button, so it is found through the sender.
    if (auto* button = dynamic_cast<engine::Node*>(sender)) button->removeFromParent();
}
