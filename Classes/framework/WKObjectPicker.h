// The popup from which the player picks one object for a slot of another screen (a general,
// a gem): its page asks for the candidates, and a tapped candidate goes to the delegate.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

// How a candidate-list reply is reshaped before the page shows it.
using WKObjectPickerScheme = int;
enum : WKObjectPickerScheme {
    WKObjectPickerSchemeNone = 0,
    WKObjectPickerSchemeOtherGenerals = 1,   // the list without the current general, by id
    WKObjectPickerSchemeAttributeBonus = 2,  // a general's bonuses, and its introduction
    WKObjectPickerSchemeGemsForSlot = 3,     // the gems stamped with the slot they would fill
    WKObjectPickerSchemeIntroduction = 4,    // a general's introduction
};

// Receives the pick (a candidate's dictionary, or null once a command of the page finished)
// and the closing notice; both do nothing by default.
class WKObjectPickerDelegate {
public:
    virtual ~WKObjectPickerDelegate() = default;
    virtual void objectPickerDidFinishPickingObject(engine::Object* object);
    virtual void objectPickerClosePickingObject(engine::Object* object);
};

// A marker beside the picker; nothing implements or calls it.
class WKObjectProtocol {
public:
    virtual ~WKObjectProtocol() = default;
    virtual void doNothing(engine::Object* object);
};

// The page hands the picker its control actions and its replies. Closing takes the picker off
// the screen without destroying it, so its opener can show it again.
class WKObjectPicker : public WKInfoPanel {
public:
    // The popup of the layout "ui/<name>"; null when it does not initialise.
    static WKObjectPicker* create(const std::string& name, WKObjectPickerDelegate* delegate);

    WKObjectPicker();
    ~WKObjectPicker() override;
    const char* getClassName() const override;

    virtual bool init(const std::string& name, WKObjectPickerDelegate* delegate);
    using WKInfoPanel::init;
    // Not retained: reads null once the delegate is gone.
    virtual WKObjectPickerDelegate* getDelegate() const;
    virtual void setDelegate(WKObjectPickerDelegate* delegate);
    virtual WKObjectPickerScheme getScheme() const { return scheme_; }
    virtual void setScheme(WKObjectPickerScheme scheme) { scheme_ = scheme; }
    // The opener's data for the gem scheme.
    virtual engine::Dictionary* getSchemeDict() const;
    virtual void setSchemeDict(engine::Dictionary* dict);
    // The general the other-generals scheme leaves out.
    virtual int getGeneralID() const { return generalID_; }
    virtual void setGeneralID(int id) { generalID_ = id; }

    // A control with data and no command is a pick; any other runs as on any page.
    void controlAction(engine::Object* sender) override;
    // Names the page lacks are looked up on the screen of the delegate.
    WKControlConfig* findControlWithName(engine::Node* control, const std::string& name) override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The panel's close, then the delegate's closing notice.
    void close() override;

    // The reshaping of a candidate-list reply by scheme, in place.
    void dealRootDict(engine::Dictionary* reply);
    // The introduction of the reply's general record, for the three generals that have one.
    void chgGeneralInfo(engine::Dictionary* reply);
    // Sorts `count` dictionaries in place by the entry `key` (numbers by value, then texts by
    // their bytes), largest first when `descending`.
    static void sortUsingKey(engine::Object** items, unsigned count, engine::String* key, bool descending);

private:
    engine::WeakInterface<WKObjectPickerDelegate> delegate_;
    WKObjectPickerScheme scheme_ = WKObjectPickerSchemeNone;
    engine::Ref<engine::Dictionary> schemeDict_;
    int generalID_ = 0;
};

// The sort key of the two comparators (not owned), set by `sortUsingKey`.
extern engine::String* _currentListSortKey2;
// Negative, zero or positive for two dictionaries by their entries under the sort key (a
// missing or non-text entry counts as "0"): numbers (a leading digit, "-" or "+") before texts,
// numbers by value to a thousandth, texts byte by byte. A total order whatever the values mix.
int WKListCompSmall2Big2(const void* left, const void* right);
// The reverse order.
int WKListCompBig2Small2(const void* left, const void* right);
