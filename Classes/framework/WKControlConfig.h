// The binding part of a data-bound control: what a layout says about the control beyond its
// look (name, data keys, command and parameters, confirmations, conditions, reply messages).
#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class LayoutReader;
class Node;
class Object;
class String;
}  // namespace engine

// A plain second base next to the control's engine node class. The view reaches the binding
// part of a control, and the control behind a binding part, by cross-casting (`configOf`,
// `nodeOf`). Object fields are owned; text fields are empty when unset.
class WKControlConfig {
public:
    WKControlConfig();
    virtual ~WKControlConfig();
    WKControlConfig(const WKControlConfig&) = delete;
    WKControlConfig& operator=(const WKControlConfig&) = delete;

    // `StringValue` from a string object, a float ("%f") or an integer ("%d").
    virtual void setValue(engine::String* value);
    virtual void setValue(float value);
    virtual void setValue(int value);

    virtual engine::String* getStringValue() const;
    virtual void setStringValue(engine::String* value);
    virtual engine::Dictionary* getDictValue() const;
    virtual void setDictValue(engine::Dictionary* value);
    virtual engine::Array* getKeys() const;
    virtual void setKeys(engine::Array* keys);
    virtual const std::string& getKey() const { return key_; }
    virtual void setKey(const std::string& key) { key_ = key; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual const std::string& getCommandModule() const { return commandModule_; }
    virtual void setCommandModule(const std::string& module) { commandModule_ = module; }
    virtual const std::string& getCommandSubmodule() const { return commandSubmodule_; }
    virtual void setCommandSubmodule(const std::string& command) { commandSubmodule_ = command; }
    virtual engine::Dictionary* getPostKeysValues() const;
    virtual void setPostKeysValues(engine::Dictionary* pairs);
    virtual engine::Dictionary* getOtherPosts() const;
    virtual void setOtherPosts(engine::Dictionary* pairs);
    virtual const std::string& getAlertText() const { return alertText_; }
    virtual void setAlertText(const std::string& text) { alertText_ = text; }
    virtual const std::string& getGoldAlertText() const { return goldAlertText_; }
    virtual void setGoldAlertText(const std::string& text) { goldAlertText_ = text; }
    virtual int getGoldAlertMyself() const { return goldAlertMyself_; }
    virtual void setGoldAlertMyself(int flag) { goldAlertMyself_ = flag; }
    virtual engine::Array* getOpposites() const;
    virtual void setOpposites(engine::Array* names);
    virtual engine::Array* getRelatedControls() const;
    virtual void setRelatedControls(engine::Array* names);
    virtual const std::string& getShowWhenExistsKey() const { return showWhenExistsKey_; }
    virtual void setShowWhenExistsKey(const std::string& keys) { showWhenExistsKey_ = keys; }
    virtual const std::string& getTip() const { return tip_; }
    virtual void setTip(const std::string& tip) { tip_ = tip; }
    virtual bool getFirstReload() const { return firstReload_; }
    virtual void setFirstReload(bool flag) { firstReload_ = flag; }
    virtual bool getReloadPage() const { return reloadPage_; }
    virtual void setReloadPage(bool flag) { reloadPage_ = flag; }
    virtual bool getReloadPageWhenFinish() const { return reloadPageWhenFinish_; }
    virtual void setReloadPageWhenFinish(bool flag) { reloadPageWhenFinish_ = flag; }
    virtual int getGoldConfirmID() const { return goldConfirmID_; }
    virtual void setGoldConfirmID(int id) { goldConfirmID_ = id; }
    // 0: no messages for the reply to the control's command.
    virtual int getFloatingMessageScheme() const { return floatingMessageScheme_; }
    virtual void setFloatingMessageScheme(int scheme) { floatingMessageScheme_ = scheme; }
    // 0 floating messages, 1 animated prompt with its flag on, 2 with its flag off.
    virtual int getFloatingMessageType() const { return floatingMessageType_; }
    virtual void setFloatingMessageType(int type) { floatingMessageType_ = type; }
    virtual const std::string& getFloatingMessageAnimation() const { return floatingMessageAnimation_; }
    virtual void setFloatingMessageAnimation(const std::string& name) { floatingMessageAnimation_ = name; }
    // Condition lists: arrays of condition records (dictionaries with "key", "value" and the
    // operator entry "!=", ">=" or "<=", none for equality).
    virtual engine::Array* getShowConditions() const;
    virtual void setShowConditions(engine::Array* conditions);
    virtual engine::Array* getEnableConditions() const;
    virtual void setEnableConditions(engine::Array* conditions);
    virtual bool getShouldDisable() const { return shouldDisable_; }
    virtual void setShouldDisable(bool flag) { shouldDisable_ = flag; }
    virtual int getRelatedInSubview() const { return relatedInSubview_; }
    virtual void setRelatedInSubview(int flag) { relatedInSubview_ = flag; }
    virtual engine::Array* getSelectedConditions() const;
    virtual void setSelectedConditions(engine::Array* conditions);
    virtual int getChongZHiPrice() const { return chongZHiPrice_; }
    virtual void setChongZHiPrice(int price) { chongZHiPrice_ = price; }

    // The rebind entry point: the base applies the display conditions to the control behind
    // this binding part. The string forms pass the text to the character-string form; that and
    // the float, integer and array forms do nothing here.
    virtual void reloadData(engine::Dictionary* data);
    virtual void reloadData(engine::String* value);
    virtual void reloadData(const std::string& value);
    virtual void reloadData(const char* value);
    virtual void reloadData(float value);
    virtual void reloadData(int value);
    virtual void reloadData(engine::Array* values);

    // One custom layout property; true when it is one of the binding part's and was taken.
    virtual bool onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* name,
                                        const char* value, engine::LayoutReader* reader);
    virtual bool onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* name, bool flag,
                                       engine::LayoutReader* reader);
    virtual bool onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* name, int number,
                                         engine::LayoutReader* reader);

    // The child a tutorial step asks for by index; null in the base.
    virtual engine::Node* getChildByIndex(int index);
    // Clearing the flag answers a pending tutorial lookup once (found or not) and forgets it.
    virtual void setWaitingForData(bool waiting);
    bool getWaitingForData() const { return waitingForData_; }

    // True or false for a condition list against data, the player record standing in for what
    // the data lacks. No list: true; a list but no data: false.
    bool showOrEnableFromConditions(engine::Array* conditions, engine::Dictionary* data);
    // Parse a condition text and append its records to the matching list.
    void setShowWhenConditionsFromString(const std::string& text);
    void setEnableWhenConditionsFromString(const std::string& text);
    void setSelectedWhenConditionsFromString(const std::string& text);

protected:
    // Controls that fill from a reply record the index a tutorial asked for while waiting.
    int getPendingChildIndex() const { return pendingChildIndex_; }
    void setPendingChildIndex(int index) { pendingChildIndex_ = index; }

private:
    engine::Ref<engine::String> stringValue_;
    engine::Ref<engine::Dictionary> dictValue_;
    engine::Ref<engine::Array> keys_;
    std::string key_;
    std::string name_;
    std::string commandModule_;
    std::string commandSubmodule_;
    engine::Ref<engine::Dictionary> postKeysValues_;
    engine::Ref<engine::Dictionary> otherPosts_;
    std::string alertText_;
    std::string goldAlertText_;
    int goldAlertMyself_ = 0;
    engine::Ref<engine::Array> opposites_;
    engine::Ref<engine::Array> relatedControls_;
    std::string showWhenExistsKey_;
    std::string tip_;
    bool firstReload_ = true;
    bool reloadPage_ = false;
    bool reloadPageWhenFinish_ = true;
    int goldConfirmID_ = -1;
    int floatingMessageScheme_ = 0;
    int floatingMessageType_ = 0;
    std::string floatingMessageAnimation_;
    engine::Ref<engine::Array> showConditions_;
    engine::Ref<engine::Array> enableConditions_;
    bool shouldDisable_ = false;
    int relatedInSubview_ = 0;
    engine::Ref<engine::Array> selectedConditions_;
    int chongZHiPrice_ = 0;
    bool waitingForData_ = true;
    int pendingChildIndex_ = -1;
};

// The binding part of an object, or null when it has none.
WKControlConfig* configOf(engine::Object* object);
// The node behind a binding part, or null when it is not a node.
engine::Node* nodeOf(WKControlConfig* config);
