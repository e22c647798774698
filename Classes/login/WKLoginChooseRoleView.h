// Role choice: an account with several roles on the chosen server picks one (lines of name and
// level, the highest level at the top and selected); the choice goes to the server, then the
// login view asks for the player again.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class ScrollView;
class String;
}  // namespace engine

class WKButton;
class WKRadioOptionControl;

class WKLoginChooseRoleView : public WKView {
public:
    ~WKLoginChooseRoleView() override;
    static constexpr float kRowHeight = 40;
    static constexpr float kListWidth = 300;
    static constexpr float kListHeight = 150;

    static WKLoginChooseRoleView* create();
    const char* getClassName() const override;
    bool init() override;

    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    virtual engine::Array* getPlayerIdArray() const;
    virtual void setPlayerIdArray(engine::Array* ids);
    virtual engine::String* getRoleCode() const;
    virtual void setRoleCode(engine::String* code);
    virtual engine::ScrollView* getRoleScrollView() const;
    virtual void setRoleScrollView(engine::ScrollView* view);
    virtual WKView* getTargetView() const;
    virtual void setTargetView(WKView* view);
    virtual WKButton* getOKButton() const;
    virtual void setOKButton(WKButton* button);
    // The option group inside the list, one check box per role.
    virtual WKRadioOptionControl* getRoleRadio() const;
    virtual void setRoleRadio(WKRadioOptionControl* radio);

    // The option titles ("name LV:level"), lowest level first, in the order of `PlayerIdArray`;
    // what the option group shows, the first title at the bottom.
    virtual engine::Array* getRoleTitles() const;
    // The option group's selection, counted from the top (0 = the last title, the highest
    // level); 0 without a group.
    virtual int getSelectedIndex() const;
    virtual void setSelectedIndex(int index);

    // Fills the list from the "getPlayerInfoByUserId" reply: its "code" and its roles sorted by
    // level, lowest first.
    void loadData(engine::Dictionary* reply);
    // Sends the selected role with the code; with no role listed nothing is sent.
    void OKButtonAction(engine::Object* sender, unsigned controlEvent = 0);

private:
    engine::Ref<engine::Array> playerIds_;
    engine::Ref<engine::String> roleCode_;
    engine::Ref<engine::ScrollView> roleScrollView_;
    // Weak: the target is the parent of this screen, so a strong hold would keep both alive.
    engine::WeakRef<WKView> targetView_;
    engine::Ref<WKButton> okButton_;
    engine::Ref<WKRadioOptionControl> roleRadio_;
    engine::Ref<engine::Array> roleTitles_;
};
