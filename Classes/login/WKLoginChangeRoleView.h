// Rename after a server merge: a role whose name clashes with another takes a new one under the
// role-name weight rule, sent with the code of the reply that asked for it.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class EditBox;
class String;
}  // namespace engine

class WKButton;

class WKLoginChangeRoleView : public WKView {
public:
    static constexpr const char* kExplanation = "合服后发现您有相同角色名请修改您的角色名";

    static WKLoginChangeRoleView* create();
    const char* getClassName() const override;
    bool init() override;

    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    virtual engine::Array* getSurNameArray() const;
    virtual void setSurNameArray(engine::Array* names);
    virtual engine::Array* getMaleNameArray() const;
    virtual void setMaleNameArray(engine::Array* names);
    virtual engine::Array* getFemaleNameArray() const;
    virtual void setFemaleNameArray(engine::Array* names);
    virtual WKView* getTargetView() const;
    virtual void setTargetView(WKView* view);
    virtual engine::String* getModiCode() const;
    virtual void setModiCode(engine::String* code);
    virtual engine::EditBox* getNameField() const;
    virtual void setNameField(engine::EditBox* field);
    virtual WKButton* getOKButton() const;
    virtual void setOKButton(WKButton* button);

    void loadNameInfo();
    // A random name into the field; no control of this screen calls it.
    void randNameBtnAction(engine::Object* sender, unsigned controlEvent = 0);
    void OKButtonAction(engine::Object* sender, unsigned controlEvent = 0);

private:
    engine::Ref<engine::Array> surNames_;
    engine::Ref<engine::Array> maleNames_;
    engine::Ref<engine::Array> femaleNames_;
    // Weak: the target is the parent of this screen, so a strong hold would keep both alive.
    engine::WeakRef<WKView> targetView_;
    engine::Ref<engine::String> modiCode_;
    engine::Ref<engine::EditBox> nameField_;
    engine::Ref<WKButton> okButton_;
};
