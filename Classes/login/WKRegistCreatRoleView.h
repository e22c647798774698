// Role creation: a new player names a role (a random name to start with, another on the dice),
// the game server takes the name and gives the role its first general, and the login view
// fetches the player again to enter the game.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class EditBox;
}  // namespace engine

class WKButton;

// The weight of a name: 2 for each byte below 0x80, 1 for every other byte of the UTF-8 text,
// so 4 Chinese characters or 6 Latin letters weigh 12.
int getStringLength(const std::string& text);
// The most a role name may weigh.
constexpr int kMaxRoleNameWeight = 12;

class WKRegistCreatRoleView : public WKView {
public:
    static WKRegistCreatRoleView* create();
    const char* getClassName() const override;
    bool init() override;

    virtual engine::Array* getSurNameArray() const;
    virtual void setSurNameArray(engine::Array* names);
    virtual engine::Array* getMaleNameArray() const;
    virtual void setMaleNameArray(engine::Array* names);
    virtual engine::Array* getFemaleNameArray() const;
    virtual void setFemaleNameArray(engine::Array* names);
    virtual WKView* getTargetView() const;
    virtual void setTargetView(WKView* view);
    virtual engine::EditBox* getNameField() const;
    virtual void setNameField(engine::EditBox* field);
    virtual WKButton* getOKButton() const;
    virtual void setOKButton(WKButton* button);

    void loadNameInfo();
    void randNameBtnAction(engine::Object* sender, unsigned controlEvent = 0);
    void OKButtonAction(engine::Object* sender, unsigned controlEvent = 0);
    // "setPlayerName", then "chooseGeneral", then the player again for the target view.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    engine::Ref<engine::Array> surNames_;
    engine::Ref<engine::Array> maleNames_;
    engine::Ref<engine::Array> femaleNames_;
    // Weak: the target is the parent of this screen, so a strong hold would keep both alive.
    engine::WeakRef<WKView> targetView_;
    engine::Ref<engine::EditBox> nameField_;
    engine::Ref<WKButton> okButton_;
};
