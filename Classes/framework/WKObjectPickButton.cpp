// Picker buttons: opening the picker, taking the pick, and following the page's data.
#include "framework/WKObjectPickButton.h"

#include "core/keyPaths.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/frameworkHooks.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";

// True means that the key holds a non-empty engine string. Null data, a missing key, another type
// and "" all give false, and the static casts in the pick handler depend on this check.
bool textHere(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text && !text->getString().empty();
}

}  // namespace

WKObjectPickButton* WKObjectPickButton::create()
{
    return engine::createAutoreleased<WKObjectPickButton>();
}

WKObjectPickButton::WKObjectPickButton() = default;

WKObjectPickButton::~WKObjectPickButton()
{
    if (picker_) {
        // The picker's closing notice must not reach a button that is going; a picker off the
        // screen has nothing to close.
        picker_->setDelegate(nullptr);
        if (picker_->getParent()) picker_->close();
    }
    picker_.reset();
    pickerCcb_.reset();
    mainControl_.reset();
    rootDict_.reset();
    module_.reset();
    command_.reset();
}

bool WKObjectPickButton::init()
{
    if (!WKButton::init()) return false;
    // The button is its own target: a touch released inside it reaches tapped, which only forwards
    // to buttonTapped.
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKObjectPickButton::tapped),
                                        engine::kControlEventTouchUpInside);
    return true;
}

const char* WKObjectPickButton::getClassName() const
{
    return "WKObjectPickButton";
}

// --- Fields ---

WKObjectPicker* WKObjectPickButton::getPicker() const { return picker_; }
void WKObjectPickButton::setPicker(WKObjectPicker* picker) { picker_ = picker; }
engine::String* WKObjectPickButton::getPickerCcb() const { return pickerCcb_; }
void WKObjectPickButton::setPickerCcb(engine::String* name) { pickerCcb_ = name; }
engine::String* WKObjectPickButton::getMainControl() const { return mainControl_; }
void WKObjectPickButton::setMainControl(engine::String* name) { mainControl_ = name; }
engine::Dictionary* WKObjectPickButton::getRootDict() const { return rootDict_; }
void WKObjectPickButton::setRootDict(engine::Dictionary* data) { rootDict_ = data; }
engine::String* WKObjectPickButton::getModule() const { return module_; }
void WKObjectPickButton::setModule(engine::String* module) { module_ = module; }
engine::String* WKObjectPickButton::getCommand() const { return command_; }
void WKObjectPickButton::setCommand(engine::String* command) { command_ = command; }
engine::Object* WKObjectPickButton::getTarget() const { return target_.get(); }
void WKObjectPickButton::setTarget(engine::Object* target) { target_ = target; }

// --- Opening ---

void WKObjectPickButton::tapped(engine::Object*, unsigned)
{
    buttonTapped();
}

void WKObjectPickButton::buttonTapped()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // The tutorial's hook may take the button away: nothing of it is read after.
    engine::WeakRef<engine::Node> alive(this);
    // The picker is built on the first tap and kept for later ones. Changing the layout name
    // afterwards has no effect while that picker is held.
    if (!picker_) {
        const std::string name = pickerCcb_ ? pickerCcb_->getString() : std::string();
        WKObjectPicker* picker = WKObjectPicker::create(name, this);
        // Nothing is stored on failure, so the next tap tries again. The tutorial hook still runs,
        // since the tap itself did happen.
        if (!picker) {
            engine::log("picker button: no picker from \"ui/%s\"", name.c_str());
            guideTapped(this);
            return;
        }
        setPicker(picker);
        WKInfoPanelPage* page = picker->getContentView();
        // This first binding is needed because reloadData can only pass data to a picker that
        // already exists. Later data reaches the page from there.
        if (rootDict_ && page) {
            page->setRootDict(rootDict_);
            page->setRequestCommand(command_);
            page->setRequestModule(module_);
            page->reloadControls(rootDict_);
        }
    }
    // Done on each tap, not just at creation, because the scheme, general and data may have
    // changed since the picker was made. A scheme not listed here leaves the picker's settings
    // untouched.
    switch (scheme_) {
    case WKObjectPickerSchemeOtherGenerals:
        picker_->setScheme(scheme_);
        picker_->setGeneralID(generalId_);
        break;
    case WKObjectPickerSchemeAttributeBonus:
    case WKObjectPickerSchemeIntroduction: picker_->setScheme(scheme_); break;
    case WKObjectPickerSchemeGemsForSlot:
        picker_->setScheme(scheme_);
        picker_->setSchemeDict(rootDict_);
        break;
    default: break;
    }
    // This writes into the shared page dictionary itself, not a copy, so other holders of it see
    // the entry too. A generalId_ of 7 is stored as the string "7".
    if (rootDict_) rootDict_->setObject(engine::String::createWithFormat("%d", generalId_), "generalid");
    // Until something is picked, the button's dictionary value is the page data.
    // objectPickerDidFinishPickingObject replaces it with the pick.
    setDictValue(rootDict_);

    // A local reference keeps the picker, and the page pointer taken from it, usable if the button
    // and its own reference go away during the calls below.
    engine::Ref<WKObjectPicker> picker = picker_;
    WKInfoPanelPage* page = picker->getContentView();
    // The extra post keys are set before loadPageData so that they are in place when the request
    // is made.
    if (page) page->setOtherPosts(page->postKeys(this));
    // A picker that already has a parent is on screen and is not shown a second time.
    if (!picker->getParent()) picker->show(nullptr);
    // A command needs at least two characters to count: "" and "0" load nothing, while a longer
    // one makes the page load its data.
    if (page && command_ && command_->getString().size() > 1) page->loadPageData();
    if (alive.get()) guideTapped(this);
}

// --- Picking ---

void WKObjectPickButton::objectPickerDidFinishPickingObject(engine::Object* object)
{
    // The owning view's action or the target may let go of this button.
    engine::Ref<WKObjectPickButton> keep(this);
    // Anything but a dictionary becomes null. The dictionary value is then cleared, yet the event,
    // the closing and the target's action still follow; only the messages are skipped.
    auto* picked = dynamic_cast<engine::Dictionary*>(object);
    setDictValue(picked);
    if (picked) {
        if (textHere(picked, "playerid")) setStringValue(static_cast<engine::String*>(picked->objectForKey("playerid")));
        // This comes second, so the general wins when both ids are present: playerid "12" with
        // generalid "5" leaves "5". With neither, the string value stays as it was.
        if (textHere(picked, "generalid")) setStringValue(static_cast<engine::String*>(picked->objectForKey("generalid")));
    }
    // The values are set before the event goes out, so its handlers already read the new pick.
    sendActionsForControlEvents(engine::kControlEventValueChanged);
    // The field is tested again because a handler of the event above may have changed it.
    if (picker_) picker_->close();
    // The target is fetched only now, after the handlers and the closing have run, either of which
    // may have affected it.
    engine::Object* target = target_.get();
    if (target && targetAction_) (target->*targetAction_)(this, engine::kControlEventTouchUpInside);
    if (!picked) return;
    const int scheme = getFloatingMessageScheme();
    // Type 0 shows plain white messages. Types 1 and 2 share the prompt style and differ only in
    // the last argument, true for 1. Other types show nothing.
    switch (getFloatingMessageType()) {
    case 0:
        showFloatingMessages(picked, scheme, engine::Color3B(255, 255, 255));
        break;
    case 1:
    case 2: {
        // An empty animation name is passed on as null, not as an empty string.
        const std::string& animation = getFloatingMessageAnimation();
        showPromptMessages(picked, scheme, animation.empty() ? nullptr : animation.c_str(), getFloatingMessageType() == 1);
        break;
    }
    default: break;
    }
}

// Closing without a pick changes nothing: the values stay, and the picker is kept for the next
// tap.
void WKObjectPickButton::objectPickerClosePickingObject(engine::Object*) {}

// --- Rebinding ---

void WKObjectPickButton::reloadData(engine::Dictionary* data)
{
    // The base runs first, so the visibility and enabled state read below already include whatever
    // it changed for the new data.
    WKButton::reloadData(data);
    // Two schemes follow the data even while the button is hidden or disabled. With any other
    // scheme such a button stops here and keeps its previous pick, general and dictionary.
    const bool follows = scheme_ == WKObjectPickerSchemeAttributeBonus || scheme_ == WKObjectPickerSchemeIntroduction ||
                         (isVisible() && isEnabled());
    if (!follows) return;
    // The old pick belonged to the previous data, so both values are cleared before the new data
    // is taken over.
    setStringValue(nullptr);
    setDictValue(nullptr);
    generalId_ = integerForKey(data, "generalid");
    setRootDict(data);
    // An existing picker is rebound at once and its current control enabled again. Without one,
    // the first tap does the binding from the stored dictionary.
    if (WKInfoPanelPage* page = picker_ ? picker_->getContentView() : nullptr) {
        page->reloadControls(data);
        page->setCurrentControlEnabled(true);
    }
}

// --- Loader ---

WKObjectPickButtonLoader* WKObjectPickButtonLoader::loader()
{
    auto* made = new WKObjectPickButtonLoader();
    made->autorelease();
    return made;
}

engine::Node* WKObjectPickButtonLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKObjectPickButton::create();
}

void WKObjectPickButtonLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName, const char* text,
                                                      engine::LayoutReader* reader)
{
    auto* button = dynamic_cast<WKObjectPickButton*>(node);
    // Null text becomes an empty string for the three names handled here, while the base loader
    // receives the original pointer.
    engine::String* value = engine::String::create(text ? text : "");
    if (button && named(propertyName, "ccb")) {
        button->setPickerCcb(value);
    } else if (button && named(propertyName, "command module")) {
        button->setModule(value);
    } else if (button && named(propertyName, "command")) {
        button->setCommand(value);
    } else {
        // Also reached when the node is not a picker button, even for the names above.
        WKButtonLoader::onHandlePropTypeString(node, parent, propertyName, text, reader);
    }
}

void WKObjectPickButtonLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                       const char* propertyName, int number,
                                                       engine::LayoutReader* reader)
{
    auto* button = dynamic_cast<WKObjectPickButton*>(node);
    // Only a picker button takes the number here; for any other node the name goes on to the base
    // loader. The scheme decides what buttonTapped hands to the picker and whether reloadData
    // follows while hidden.
    if (button && named(propertyName, "scheme")) {
        button->setScheme(number);
        return;
    }
    WKButtonLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}
