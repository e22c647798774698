// The binding part's fields and value setters; the layout properties and display conditions.
#include "framework/WKControlConfig.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/displayConditions.h"
#include "framework/plainNames.h"
#include "framework/frameworkHooks.h"

#include <cstring>
#include <string>

namespace {

// The tag a data-bound button carries once its selected background came from the data.
constexpr int kSelectedBackgroundTag = 10000;

bool named(const char* name, const char* expected) { return name && std::strcmp(name, expected) == 0; }

std::string textOf(const char* value) { return value ? value : ""; }

// Every ","-separated piece kept, empty ones included, untrimmed.
engine::Array* commaList(const std::string& text) { return componentsOfString(text.c_str(), ","); }

// "name:source" items; an item counts only when it has exactly one ":".
void addPairs(engine::Dictionary* pairs, const std::string& text)
{
    for (engine::Object* object : *commaList(text)) {
        const std::string& item = static_cast<engine::String*>(object)->getString();
        size_t colon = item.find(':');
        if (colon == std::string::npos || item.find(':', colon + 1) != std::string::npos) continue;
        pairs->setObject(engine::String::create(item.substr(colon + 1)), item.substr(0, colon));
    }
}

// The selected-state background named by the data's "path", once per button.
void applySelectedBackground(WKButton* button, engine::Dictionary* data)
{
    if (button->getTag() != -1 || !data) return;
    auto* path = dynamic_cast<engine::String*>(data->objectForKey("path"));
    if (!path || path->length() == 0) return;
    // Once, whatever the picture: a refused name is not tried again at every rebind.
    button->setTag(kSelectedBackgroundTag);
    if (!isPlainName(path->getString())) {
        engine::log("binding: selected picture is not a plain name (%s)", path->getCString());
        return;
    }
    if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(path->getString())) {
        button->setBackgroundSpriteForState(background, engine::kControlStateSelected);
    }
}

}  // namespace

WKControlConfig::WKControlConfig() = default;
WKControlConfig::~WKControlConfig() = default;

void WKControlConfig::setValue(engine::String* value) { setStringValue(value); }
void WKControlConfig::setValue(float value) { setStringValue(engine::String::createWithFormat("%f", value)); }
void WKControlConfig::setValue(int value) { setStringValue(engine::String::createWithFormat("%d", value)); }

engine::String* WKControlConfig::getStringValue() const { return stringValue_; }
void WKControlConfig::setStringValue(engine::String* value) { stringValue_ = value; }
engine::Dictionary* WKControlConfig::getDictValue() const { return dictValue_; }
void WKControlConfig::setDictValue(engine::Dictionary* value) { dictValue_ = value; }
engine::Array* WKControlConfig::getKeys() const { return keys_; }
void WKControlConfig::setKeys(engine::Array* keys) { keys_ = keys; }
engine::Dictionary* WKControlConfig::getPostKeysValues() const { return postKeysValues_; }
void WKControlConfig::setPostKeysValues(engine::Dictionary* pairs) { postKeysValues_ = pairs; }
engine::Dictionary* WKControlConfig::getOtherPosts() const { return otherPosts_; }
void WKControlConfig::setOtherPosts(engine::Dictionary* pairs) { otherPosts_ = pairs; }
engine::Array* WKControlConfig::getOpposites() const { return opposites_; }
void WKControlConfig::setOpposites(engine::Array* names) { opposites_ = names; }
engine::Array* WKControlConfig::getRelatedControls() const { return relatedControls_; }
void WKControlConfig::setRelatedControls(engine::Array* names) { relatedControls_ = names; }
engine::Array* WKControlConfig::getShowConditions() const { return showConditions_; }
void WKControlConfig::setShowConditions(engine::Array* conditions) { showConditions_ = conditions; }
engine::Array* WKControlConfig::getEnableConditions() const { return enableConditions_; }
void WKControlConfig::setEnableConditions(engine::Array* conditions) { enableConditions_ = conditions; }
engine::Array* WKControlConfig::getSelectedConditions() const { return selectedConditions_; }
void WKControlConfig::setSelectedConditions(engine::Array* conditions) { selectedConditions_ = conditions; }

// --- Rebinding ---

void WKControlConfig::reloadData(engine::Dictionary* data)
{
    engine::Node* node = nodeOf(this);
    if (!node) return;

    if (showConditions_) {
        const bool visible = showOrEnableFromConditions(showConditions_, data);
        if (node->isVisible() != visible) node->setVisible(visible);
    }
    auto* control = dynamic_cast<engine::Control*>(node);
    if (control && enableConditions_) {
        const bool enabled = showOrEnableFromConditions(enableConditions_, data);
        setShouldDisable(!enabled);
        if (control->isEnabled() != enabled) control->setEnabled(enabled);
    }
    // Decides over "show when".
    if (!showWhenExistsKey_.empty()) node->setVisible(keysExistAsRequired(showWhenExistsKey_, data));

    auto* button = dynamic_cast<WKButton*>(node);
    if (button && selectedConditions_) {
        const bool selected = showOrEnableFromConditions(selectedConditions_, data);
        applySelectedBackground(button, data);
        if (button->isSelected() != selected) button->setSelected(selected);
    }
}

void WKControlConfig::reloadData(engine::String* value)
{
    reloadData(value ? value->getCString() : static_cast<const char*>(nullptr));
}
void WKControlConfig::reloadData(const std::string& value) { reloadData(value.c_str()); }
void WKControlConfig::reloadData(const char*) {}
void WKControlConfig::reloadData(float) {}
void WKControlConfig::reloadData(int) {}
void WKControlConfig::reloadData(engine::Array*) {}

// --- Layout properties ---

bool WKControlConfig::onHandlePropTypeString(engine::Node*, engine::Node*, const char* name, const char* value,
                                             engine::LayoutReader*)
{
    const std::string text = textOf(value);
    if (named(name, "alert")) {
        setAlertText(text);
    } else if (named(name, "gold alert")) {
        setGoldAlertText(text);
    } else if (named(name, "command module")) {
        setCommandModule(text);
    } else if (named(name, "command")) {
        setCommandSubmodule(text);
    } else if (named(name, "key")) {
        setKey(text);
    } else if (named(name, "keys")) {
        setKeys(commaList(text));
    } else if (named(name, "name")) {
        if (text != "0") setName(text);
    } else if (named(name, "opposites")) {
        setOpposites(commaList(text));
    } else if (named(name, "related controls")) {
        setRelatedControls(commaList(text));
    } else if (named(name, "show when exists")) {
        setShowWhenExistsKey(text);
    } else if (named(name, "show when")) {
        setShowWhenConditionsFromString(text);
    } else if (named(name, "enable when")) {
        setEnableWhenConditionsFromString(text);
    } else if (named(name, "selected when")) {
        setSelectedWhenConditionsFromString(text);
    } else if (named(name, "post key-values")) {
        if (!postKeysValues_) setPostKeysValues(engine::Dictionary::create());
        addPairs(postKeysValues_, text);
    } else if (named(name, "other post")) {
        if (!otherPosts_) setOtherPosts(engine::Dictionary::create());
        addPairs(otherPosts_, text);
    } else if (named(name, "tip")) {
        setTip(text);
    } else if (named(name, "floating message animation ccb")) {
        setFloatingMessageAnimation(text);
    } else {
        return false;
    }
    return true;
}

bool WKControlConfig::onHandlePropTypeCheck(engine::Node*, engine::Node*, const char* name, bool flag,
                                            engine::LayoutReader*)
{
    if (named(name, "first reload")) {
        setFirstReload(flag);
    } else if (named(name, "reload page")) {
        setReloadPage(flag);
    } else if (named(name, "reload page when finish")) {
        setReloadPageWhenFinish(flag);
    } else {
        return false;
    }
    return true;
}

bool WKControlConfig::onHandlePropTypeInteger(engine::Node*, engine::Node*, const char* name, int number,
                                              engine::LayoutReader*)
{
    if (named(name, "floating message scheme")) {
        setFloatingMessageScheme(number);
    } else if (named(name, "floating message type")) {
        setFloatingMessageType(number);
    } else if (named(name, "gold confirm id")) {
        setGoldConfirmID(number);
    } else if (named(name, "related in subview")) {
        setRelatedInSubview(number);
    } else if (named(name, "gold alert myself")) {
        setGoldAlertMyself(number);
    } else if (named(name, "chongzhi price")) {
        setChongZHiPrice(number);
    } else {
        return false;
    }
    return true;
}

// --- Tutorial lookups ---

engine::Node* WKControlConfig::getChildByIndex(int) { return nullptr; }

void WKControlConfig::setWaitingForData(bool waiting)
{
    waitingForData_ = waiting;
    if (waiting || pendingChildIndex_ == -1) return;
    const int index = pendingChildIndex_;
    pendingChildIndex_ = -1;
    const bool found = getChildByIndex(index) != nullptr;
    // The tutorial may remove this control while it runs its line: nothing of it is read after.
    guideNodeFound(found);
}

// --- Conditions ---

bool WKControlConfig::showOrEnableFromConditions(engine::Array* conditions, engine::Dictionary* data)
{
    return conditionsHold(conditions, data);
}

namespace {

// The list with the text's records added; a new list when there is none yet.
engine::Array* withRecords(engine::Array* list, const std::string& text)
{
    engine::Array* records = list ? list : engine::Array::create();
    appendConditionRecords(records, text);
    return records;
}

}  // namespace

// Through the setters, so that a control that reacts to getting conditions (a button hides or
// disables itself until its data comes) does so for layout-read conditions too.
void WKControlConfig::setShowWhenConditionsFromString(const std::string& text)
{
    setShowConditions(withRecords(showConditions_, text));
}
void WKControlConfig::setEnableWhenConditionsFromString(const std::string& text)
{
    setEnableConditions(withRecords(enableConditions_, text));
}
void WKControlConfig::setSelectedWhenConditionsFromString(const std::string& text)
{
    setSelectedConditions(withRecords(selectedConditions_, text));
}

WKControlConfig* configOf(engine::Object* object) { return dynamic_cast<WKControlConfig*>(object); }
engine::Node* nodeOf(WKControlConfig* config) { return dynamic_cast<engine::Node*>(config); }
