// The base view: selector resolving, control actions, request parameters and rebinding.
#include "framework/WKView.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKSubView.h"
#include "framework/frameworkHooks.h"
#include "framework/plainIds.h"
#include "framework/WKLabel.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Parameters named as ids ("id", "storeId", "generalID") hold plain integers only.
bool isIdName(const std::string& key)
{
    if (key == "id") return true;
    if (key.size() < 3) return false;
    // The ending is matched with its capital, so "storeId" counts as an id but "paid" does not.
    const std::string tail = key.substr(key.size() - 2);
    return tail == "Id" || tail == "ID";
}

// True when every id parameter is a plain integer; each is written again as one ("007" is 7).
bool plainIdsOnly(engine::Dictionary* parameters)
{
    if (!parameters) return true;
    // The new texts are collected first and written after the loop, so the dictionary is not
    // changed while it is walked, and a refused id leaves all parameters as they were.
    std::vector<std::pair<std::string, engine::String*>> rewritten;
    for (const engine::DictElement& pair : *parameters) {
        if (!isIdName(pair.getStrKey())) continue;
        engine::String* plain = plainIdText(dynamic_cast<engine::String*>(pair.getObject()), pair.getStrKey().c_str());
        if (!plain) return false;
        rewritten.emplace_back(pair.getStrKey(), plain);
    }
    for (const auto& entry : rewritten) parameters->setObject(entry.second, entry.first);
    return true;
}

constexpr const char* kActionSelectorName = "controlAction";
constexpr const char* kTipPicture = "ui/ccbResources/renwu/renwu_pic_tishikuang.png";
constexpr float kTipSeconds = 2;
constexpr const char* kButtonSound = "music/anniu.mp3";

bool hasText(const char* text)
{
    return text && *text;
}

// The non-empty text at the key path, or null.
engine::String* textAt(engine::Dictionary* data, const std::string& path)
{
    if (!data) return nullptr;
    engine::String* text = valueForKeyPath(data, path);
    // Empty text counts as missing, which lets postKeys go on to its next source.
    return text && !text->getString().empty() ? text : nullptr;
}

void setNodeEnabled(engine::Object* object, bool enabled)
{
    // An object that is not an engine::Control is left as it is, so callers may pass any sender.
    if (auto* control = dynamic_cast<engine::Control*>(object)) control->setEnabled(enabled);
}

}  // namespace

// --- Life cycle ---

WKView* WKView::create()
{
    return engine::createAutoreleased<WKView>();
}

WKView* WKView::create(const engine::Rect& rect)
{
    return engine::createAutoreleased<WKView>(rect);
}

WKView::WKView()
{
    setSwallowsTouches(true);
}

WKView::~WKView()
{
    stateVariables_.reset();
    controls_.reset();
    rootDict_.reset();
    controlsNeedToReload_.reset();
    // Requests are sent with this view as their target, so those still under way are withdrawn
    // before the object goes; a late reply would otherwise be delivered to freed memory.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

bool WKView::init()
{
    setCascadeOpacityEnabled(true);
    // A virtual call: a derived view that overrides only the rectangle form is set up through this
    // one too.
    return init(engine::Rect());
}

bool WKView::init(const engine::Rect& rect)
{
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    setCascadeOpacityEnabled(true);
    setContentSize(rect.size);
    setAnchorPoint(engine::Point(0, 0));
    setPosition(rect.origin);
    stateVariables_ = engine::Dictionary::create();
    controls_ = engine::Dictionary::create();
    setTouchEnabled(true);
    return true;
}

const char* WKView::getClassName() const
{
    return "WKView";
}

// --- Fields ---

engine::Dictionary* WKView::getStateVariables() const { return stateVariables_; }
void WKView::setStateVariables(engine::Dictionary* variables) { stateVariables_ = variables; }
engine::Dictionary* WKView::getControls() const { return controls_; }
void WKView::setControls(engine::Dictionary* controls) { controls_ = controls; }
engine::Dictionary* WKView::getRootDict() const { return rootDict_; }
void WKView::setRootDict(engine::Dictionary* data) { rootDict_ = data; }
engine::Array* WKView::getControlsNeedToReload() const { return controlsNeedToReload_; }
void WKView::setControlsNeedToReload(engine::Array* controls) { controlsNeedToReload_ = controls; }

WKControlConfig* WKView::getCurrentControl() const
{
    // The binding part is looked up from the stored node on each read, so callers must expect null
    // when no control is current.
    return configOf(currentControl_.get());
}

void WKView::setCurrentControl(WKControlConfig* control)
{
    engine::Node* node = nodeOf(control);
    if (control && !node) engine::log("view: a binding part without a node cannot be the current control");
    currentControl_ = node;
}

// --- Registration and lookup ---

void WKView::registerControl(engine::Node* child)
{
    // The name and the reload flag are independent. A named control can be found by lookups,
    // related lists and opposites; one with the flag joins every reloadControls pass, named or
    // not. A second control with the same name replaces the first in controls_, but both stay in
    // the reload list.
    WKControlConfig* config = configOf(child);
    if (!config) return;
    if (!config->getName().empty()) {
        if (!controls_) controls_ = engine::Dictionary::create();
        controls_->setObject(child, config->getName());
    }
    if (config->getFirstReload()) {
        if (!controlsNeedToReload_) controlsNeedToReload_ = engine::Array::create();
        controlsNeedToReload_->addObject(child);
    }
}

WKControlConfig* WKView::findControlWithName(engine::Node* control, const std::string& name)
{
    // The search starts beside the control: in its parent's controls when the parent is a view,
    // otherwise in this view's own.
    engine::Node* parent = control ? control->getParent() : nullptr;
    auto* owner = dynamic_cast<WKView*>(parent);
    engine::Dictionary* first = owner ? owner->getControls() : controls_.get();
    if (WKControlConfig* found = first ? configOf(first->objectForKey(name)) : nullptr) return found;

    // Only a control lying directly in a sub-view gets a second search. For a button in sub-view
    // B, which lies in sub-view A on a page, B is searched first and then the page; A's own
    // controls are skipped.
    if (!dynamic_cast<WKSubView*>(parent)) return nullptr;
    // Climb the chain of directly nested sub-views; the view that holds the outermost one is next.
    engine::Node* outermost = parent;
    while (dynamic_cast<WKSubView*>(outermost->getParent())) outermost = outermost->getParent();
    auto* holder = dynamic_cast<WKView*>(outermost->getParent());
    // When the outermost sub-view hangs on a plain node instead of a view, this view's controls
    // stand in.
    engine::Dictionary* next = holder ? holder->getControls() : controls_.get();
    return next ? configOf(next->objectForKey(name)) : nullptr;
}

engine::Dictionary* WKView::postKeys(engine::Node* control)
{
    WKControlConfig* config = configOf(control);
    if (!config) return nullptr;
    engine::Dictionary* sources = config->getPostKeysValues();
    engine::Dictionary* fixed = config->getOtherPosts();
    // Null means that the control declares no parameters at all; declared ones that find no value
    // give an empty dictionary instead.
    if (!sources && !fixed) return nullptr;

    engine::Dictionary* parameters = engine::Dictionary::create();
    auto* subView = control ? dynamic_cast<WKSubView*>(control->getParent()) : nullptr;
    engine::Dictionary* subViewData = subView ? subView->getDictValue() : nullptr;
    if (sources) {
        // Each pair maps a parameter name to its source, which is tried as a key path in the
        // control's own data, then as a control's name, then as a key path in the surrounding
        // data. With the pair "storeId" and "id", and "7" under "id" in the control's data,
        // storeId is posted as "7".
        for (const engine::DictElement& pair : *sources) {
            auto* sourceText = dynamic_cast<engine::String*>(pair.getObject());
            if (!sourceText) continue;
            const std::string& source = sourceText->getString();
            engine::String* value = textAt(config->getDictValue(), source);
            if (!value) {
                if (WKControlConfig* named = findControlWithName(control, source)) {
                    // A control found by name settles the matter: if it has no value, the
                    // surrounding data is not tried and the parameter is left out.
                    value = named->getStringValue();
                } else if (subViewData) {
                    // Inside a sub-view that has data, only that data is searched; a path missing
                    // there does not fall back to the root data.
                    value = textAt(subViewData, source);
                } else {
                    value = textAt(rootDict_, source);
                }
            }
            if (value) parameters->setObject(value, pair.getStrKey());
        }
    }
    if (fixed) {
        // Written last, so a fixed value wins over a looked-up one with the same parameter name.
        for (const engine::DictElement& pair : *fixed) parameters->setObject(pair.getObject(), pair.getStrKey());
    }
    return parameters;
}

// --- Selectors ---

engine::MenuSelector WKView::onResolveCCBCCMenuItemSelector(engine::Object* target, const char* selectorName)
{
    // Resolves only when the layout names this view as the target and uses the one action name;
    // the control resolver below applies the same test, and both lead to controlAction.
    if (target != static_cast<engine::Object*>(this) || !selectorName) return nullptr;
    if (std::strcmp(selectorName, kActionSelectorName) != 0) return nullptr;
    return engine::selector<engine::MenuSelector>(&WKView::controlAction);
}

engine::CallFuncNSelector WKView::onResolveCCBCCCallFuncSelector(engine::Object*, const char*)
{
    return nullptr;
}

engine::ControlSelector WKView::onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName)
{
    if (target != static_cast<engine::Object*>(this) || !selectorName) return nullptr;
    if (std::strcmp(selectorName, kActionSelectorName) != 0) return nullptr;
    return engine::selector<engine::ControlSelector>(&WKView::controlActionForEvents);
}

void WKView::controlActionForEvents(engine::Object* sender, unsigned)
{
    // The event mask is dropped, so a control acts the same way for whichever events the layout
    // binds.
    controlAction(sender);
}

// --- Control actions ---

void WKView::controlAction(engine::Object* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The hook may remove the sender; a weak look keeps the last step safe.
    engine::WeakRef<engine::Node> senderAlive(node);
    if (dynamic_cast<WKButton*>(sender)) engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    if (WKControlConfig* config = configOf(sender)) {
        // Taken before any command goes out, under the same scheme test that requestDidFinish
        // applies before it shows the reply's messages.
        if (config->getFloatingMessageScheme() != 0) takeFloatingSnapshot(node);
        // The branches are ranked and only the first that fits runs: a command, a tip, passing
        // data to related controls, reloading the page. A control with both a command and a tip
        // therefore never shows the tip.
        if (!config->getCommandSubmodule().empty()) {
            // The control is remembered before it is disabled, because the later steps take no
            // control as argument: accepting, cancelling and the reply all find it through
            // getCurrentControl. While disabled it cannot be tapped into a second request.
            setCurrentControl(config);
            setNodeEnabled(sender, false);
            // The plain question has priority; with both texts set, the gold question is not
            // asked.
            if (!config->getAlertText().empty()) {
                showConfirmation(config->getAlertText(), rootDict_);
            } else if (!config->getGoldAlertText().empty()) {
                const int id = config->getGoldConfirmID();
                // A negative id skips the table and always asks. With id 3 and a table that
                // answers false, the command goes out at once, without a question.
                if (id >= 0 && !goldNeedsConfirm(id)) {
                    finishControlAction(sender);
                } else {
                    // The value 1 fills the question from the control's own data; any other value
                    // uses the view's root data.
                    engine::Dictionary* fill = config->getGoldAlertMyself() == 1 ? config->getDictValue() : rootDict_.get();
                    showGoldConfirmation(config->getGoldAlertText(), fill, id);
                }
            } else {
                sendControlCommand(config, node);
            }
        } else if (!config->getTip().empty()) {
            showTip(node, config->getTip());
        } else if (config->getDictValue()) {
            reloadRelatedControls(config);
        } else if (config->getReloadPage()) {
            // A page load belongs to no control. Were the last one still current, the page's reply
            // would enable it again.
            currentControl_.reset();
            loadPageData();
        }
    }
    // Runs for every sender, also one without a binding part, and gets null when the sender was
    // destroyed by the action above.
    guideTapped(senderAlive.get());
}

void WKView::finishControlAction(engine::Object*)
{
    // The argument is ignored, since this is reached both straight from the tap and from a
    // confirmation. If the control is no longer there, the command is dropped.
    WKControlConfig* config = getCurrentControl();
    if (!config) return;
    if (config->getCommandSubmodule().empty()) {
        // Nothing will be sent, so no reply would come to enable the control; it is done here.
        setCurrentControlEnabled(true);
        return;
    }
    sendControlCommand(config, nodeOf(config));
}

void WKView::sendControlCommand(WKControlConfig* config, engine::Node* control)
{
    engine::Dictionary* parameters = postKeys(control);
    // A refused id stops the whole request, and the control is enabled at once because no reply
    // will do it. A control without parameters passes the test.
    if (!plainIdsOnly(parameters)) {
        setCurrentControlEnabled(true);
        return;
    }
    // The submodule serves as both tag and command; requestDidFinish compares the returned tag
    // with it to recognise the control's own reply.
    startRequest(config->getCommandSubmodule(), config->getCommandModule(), config->getCommandSubmodule(), parameters);
}

void WKView::cancelControlAction(engine::Object*)
{
    setCurrentControlEnabled(true);
}

// Does nothing here; a view whose controls ask for a page reload supplies its own loading.
void WKView::loadPageData() {}

void WKView::showTip(engine::Node* sender, const std::string& tip)
{
    engine::Node* parent = sender ? sender->getParent() : nullptr;
    // The bubble becomes a sibling of the sender, so that the sender's position can be used for it
    // unchanged.
    if (!parent) return;
    engine::Sprite* bubble = engine::Sprite::create(kTipPicture);
    if (!bubble) return;  // the texture cache has said why
    if (engine::Node* label = createTipLabel(tip)) {
        label->setAnchorPoint(engine::Point(0, 1));
        // The label hangs from its top left corner, 5 in from the left and 5 below the top: in a
        // picture 80 high it starts at y 75.
        label->setPosition(engine::Point(5, bubble->getContentSize().height - 5));
        bubble->addChild(label);
    }
    // An x anchor above 1 puts the bubble wholly to the left of the sender's position: a picture
    // 100 wide ends 20 before it. The y anchor centres it on that height.
    bubble->setAnchorPoint(engine::Point(1.2f, 0.5f));
    bubble->setPosition(sender->getPosition());
    bubble->setTag(kTipTag);
    // An earlier tip under the same parent is removed first, so quick taps do not stack bubbles.
    // Done after addChild, the removal by tag could take the new one.
    parent->removeChildByTag(kTipTag);
    parent->addChild(bubble);
    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(kTipSeconds), engine::RemoveSelf::create(),
                                               nullptr));
}

void WKView::reloadRelatedControls(WKControlConfig* config)
{
    engine::Array* names = config->getRelatedControls();
    if (!names || !controls_) return;
    // Held for the whole loop, because a reload may replace the dictionary that the control gives
    // out while the remaining controls still need it.
    engine::Ref<engine::Dictionary> data = config->getDictValue();
    for (engine::Object* name : *names) {
        auto* text = dynamic_cast<engine::String*>(name);
        if (!text) continue;
        // Names not registered in this view are passed over.
        if (WKControlConfig* related = configOf(controls_->objectForKey(text->getString()))) related->reloadData(data);
    }
}

// --- Requests and replies ---

void WKView::startRequest(const std::string& tag, const std::string& module, const std::string& command,
                          engine::Dictionary* parameters)
{
    // An empty command sends nothing and brings no reply, so a caller that has disabled a control
    // must enable it itself.
    if (command.empty()) return;
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module.empty() ? nullptr : module.c_str(),
                                                                 command.c_str(), parameters, tag.c_str(), true);
}

void WKView::setCurrentControlEnabled(bool enabled)
{
    WKControlConfig* config = getCurrentControl();
    if (!config) return;
    // A control marked ShouldDisable ends up disabled whatever is asked, so the usual enabling
    // after a reply does not bring it back.
    setNodeEnabled(currentControl_.get(), config->getShouldDisable() ? false : enabled);
}

void WKView::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    WKControlConfig* config = getCurrentControl();
    // Messages are shown only for an error-free reply to the current control's own command. A
    // reply with another tag, such as that of a page load, goes straight to the handler below.
    if (config && !hasText(error) && config->getFloatingMessageScheme() != 0 &&
        !config->getCommandSubmodule().empty() && tag && config->getCommandSubmodule() == tag) {
        showReplyMessages(config, data);
    }
    __requestDidFinish(tag, data, error);
}

void WKView::showReplyMessages(WKControlConfig* config, engine::Dictionary* data)
{
    const int scheme = config->getFloatingMessageScheme();
    // Types 1 and 2 differ only in the last flag; a type outside 0 to 2 shows nothing.
    switch (config->getFloatingMessageType()) {
    case 0: showFloatingMessages(data, scheme); break;
    case 1: showPromptMessages(data, scheme, config->getFloatingMessageAnimation(), true); break;
    case 2: showPromptMessages(data, scheme, config->getFloatingMessageAnimation(), false); break;
    default: break;
    }
}

void WKView::__requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    // The control is enabled after a failure as well as a success, so the user can try again. The
    // reply's data is not bound here; that takes a call to reloadControls.
    if (hasText(error)) showAlert(error);
    setCurrentControlEnabled(true);
}

// --- Rebinding ---

void WKView::reloadControls(engine::Dictionary* data)
{
    if (!data) return;
    // Stored even when no control is waiting for a rebind, since postKeys and the confirmation
    // texts read the root data later.
    setRootDict(data);
    if (!controlsNeedToReload_) return;
    // A rebind may register or drop controls; the pass runs over the list as it was.
    engine::Ref<engine::Array> pass = engine::Array::createWithArray(controlsNeedToReload_);
    for (engine::Object* entry : *pass) {
        WKControlConfig* config = configOf(entry);
        if (!config) continue;
        config->reloadData(data);
        // Opposites are set after the control's own reload, so they follow the visibility it ends
        // up with: a control that is now shown hides each opposite, and a hidden one shows them.
        // An opposite later in the pass is still reloaded itself afterwards.
        engine::Array* opposites = config->getOpposites();
        engine::Node* node = nodeOf(config);
        if (!opposites || !node || !controls_) continue;
        for (engine::Object* name : *opposites) {
            auto* text = dynamic_cast<engine::String*>(name);
            auto* opposite = text ? dynamic_cast<engine::Node*>(controls_->objectForKey(text->getString())) : nullptr;
            if (opposite) opposite->setVisible(!node->isVisible());
        }
    }
}

// --- Touches ---

bool WKView::ccTouchBegan(engine::Touch*, engine::Event*)
{
    return true;
}

void WKView::registerWithTouchDispatcher()
{
    if (engine::TouchDispatcher* dispatcher = touchDispatcher()) dispatcher->addTargetedDelegate(this, 0, false);
}

// --- Prompts and widgets ---
// Each call into the alert, confirmation, floating-message and label classes goes through one
// of these.

void WKView::confirmationAccepted(engine::Object* sender, unsigned)
{
    // The sender is passed on but plays no part; the control that asked is the current one.
    finishControlAction(sender);
}

void WKView::confirmationCancelled(engine::Object* sender, unsigned)
{
    cancelControlAction(sender);
}

void WKView::showAlert(const std::string& text)
{
    showViewAlert(text);
}

// Both kinds of question are built here, so both end in the same two callbacks: accepting sends
// the command, cancelling only enables the control again. One of them has to arrive, as the
// control stays disabled while the question is open.
ViewConfirmation WKView::confirmationOf(const std::string& text, engine::Dictionary* templateData)
{
    ViewConfirmation question;
    question.text = text;
    question.target = this;
    question.accept = engine::selector<engine::ControlSelector>(&WKView::confirmationAccepted);
    question.cancel = engine::selector<engine::ControlSelector>(&WKView::confirmationCancelled);
    question.templateData = templateData;
    return question;
}

void WKView::showConfirmation(const std::string& text, engine::Dictionary* templateData)
{
    askViewConfirmation(confirmationOf(text, templateData));
}

void WKView::showGoldConfirmation(const std::string& text, engine::Dictionary* templateData, int confirmID)
{
    askViewGoldConfirmation(confirmationOf(text, templateData), confirmID);
}

// The leading :: in the body reaches the free function of the same name; without it the method
// would call itself without end. The same goes for takeFloatingSnapshot below.
bool WKView::goldNeedsConfirm(int confirmID)
{
    // The table answers true before it is loaded and for an id it does not know.
    return ::goldNeedsConfirm(confirmID);
}

void WKView::takeFloatingSnapshot(engine::Node* sender)
{
    ::takeFloatingSnapshot(sender);
}

void WKView::showFloatingMessages(engine::Dictionary* data, int scheme)
{
    ::showFloatingMessages(data, scheme, engine::Color3B(255, 255, 255));
}

// An empty animation name is handed on as a null pointer, not as an empty string.
void WKView::showPromptMessages(engine::Dictionary* data, int scheme, const std::string& animation, bool flag)
{
    ::showPromptMessages(data, scheme, animation.empty() ? nullptr : animation.c_str(), flag);
}

engine::Node* WKView::createTipLabel(const std::string& tip)
{
    return WKLabel::create(tip, "Helvetica", 20);
}
