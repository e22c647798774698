// The binding part's fields and value setters; the layout properties and display conditions.
#include "framework/WKControlConfig.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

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

void WKControlConfig::reloadData(engine::Dictionary*) {}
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

bool WKControlConfig::onHandlePropTypeString(engine::Node*, engine::Node*, const char*, const char*,
                                             engine::LayoutReader*)
{
    return false;
}

bool WKControlConfig::onHandlePropTypeCheck(engine::Node*, engine::Node*, const char*, bool, engine::LayoutReader*)
{
    return false;
}

bool WKControlConfig::onHandlePropTypeInteger(engine::Node*, engine::Node*, const char*, int, engine::LayoutReader*)
{
    return false;
}

// --- Tutorial lookups ---

engine::Node* WKControlConfig::getChildByIndex(int) { return nullptr; }
void WKControlConfig::setWaitingForData(bool waiting) { waitingForData_ = waiting; }

// --- Conditions ---

bool WKControlConfig::showOrEnableFromConditions(engine::Array* conditions, engine::Dictionary* data)
{
    if (!conditions) return true;
    if (!data) return false;
    return conditions->count() == 0;
}

void WKControlConfig::setShowWhenConditionsFromString(const std::string&) {}
void WKControlConfig::setEnableWhenConditionsFromString(const std::string&) {}
void WKControlConfig::setSelectedWhenConditionsFromString(const std::string&) {}

WKControlConfig* configOf(engine::Object* object) { return dynamic_cast<WKControlConfig*>(object); }
engine::Node* nodeOf(WKControlConfig* config) { return dynamic_cast<engine::Node*>(config); }
