// The data-bound button in a slot of a screen (a formation place, an equipment hole) that opens
// an object picker for it and takes the picked candidate as its own data and value.
#pragma once

#include "framework/WKButton.h"
#include "framework/WKButtonLoader.h"
#include "framework/WKObjectPicker.h"

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {
class Dictionary;
class String;
}  // namespace engine

// Its "command module" and "command" are the picker's list request, so from a layout it sends
// no command of its own; its value-changed event runs the owning view's action after a pick.
class WKObjectPickButton : public WKButton, public WKObjectPickerDelegate {
public:
    static WKObjectPickButton* create();

    WKObjectPickButton();
    // Closes the picker it opened.
    ~WKObjectPickButton() override;
    bool init() override;
    const char* getClassName() const override;

    // Made by the first tap and kept.
    virtual WKObjectPicker* getPicker() const;
    virtual void setPicker(WKObjectPicker* picker);
    // The picker's layout name under "ui/".
    virtual engine::String* getPickerCcb() const;
    virtual void setPickerCcb(engine::String* name);
    virtual engine::String* getMainControl() const;
    virtual void setMainControl(engine::String* name);
    // The page's data at the last rebind.
    virtual engine::Dictionary* getRootDict() const;
    virtual void setRootDict(engine::Dictionary* data);
    virtual engine::String* getModule() const;
    virtual void setModule(engine::String* module);
    virtual engine::String* getCommand() const;
    virtual void setCommand(engine::String* command);
    // Told after every pick; not retained, skipped once gone.
    virtual engine::Object* getTarget() const;
    virtual void setTarget(engine::Object* target);
    virtual engine::ControlSelector getTargetAction() const { return targetAction_; }
    virtual void setTargetAction(engine::ControlSelector action) { targetAction_ = action; }
    // The picker scheme, not the button scheme.
    virtual WKObjectPickerScheme getScheme() const { return scheme_; }
    virtual void setScheme(WKObjectPickerScheme scheme) { scheme_ = scheme; }

    void objectPickerDidFinishPickingObject(engine::Object* object) override;
    void objectPickerClosePickingObject(engine::Object* object) override;

    // The button's rebind, then (for schemes 2 and 4, or while visible and enabled) the slot's
    // general, root data and the picker's page follow the data and a previous pick is forgotten.
    using WKButton::reloadData;
    void reloadData(engine::Dictionary* data) override;

    // Opens the picker with this slot's data and asks for the candidates.
    void buttonTapped();

    int getGeneralId() const { return generalId_; }

private:
    void tapped(engine::Object* sender, unsigned controlEvents);

    engine::Ref<WKObjectPicker> picker_;
    engine::Ref<engine::String> pickerCcb_;
    engine::Ref<engine::String> mainControl_;
    engine::Ref<engine::Dictionary> rootDict_;
    engine::Ref<engine::String> module_;
    engine::Ref<engine::String> command_;
    engine::WeakRef<engine::Object> target_;
    engine::ControlSelector targetAction_ = nullptr;
    WKObjectPickerScheme scheme_ = WKObjectPickerSchemeNone;
    int generalId_ = 0;
};

// "ccb", "command module", "command" and the integer "scheme" belong to the picker; everything
// else is read as for any data-bound button.
class WKObjectPickButtonLoader : public WKButtonLoader {
public:
    static WKObjectPickButtonLoader* loader();

    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName, const char* text,
                                engine::LayoutReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
