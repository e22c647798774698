// The panel in which a new player picks Wei, Shu or Wu; the choice also moves the player into
// that nation's starting area of the old world (the button tags are those area ids).
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

class WKButton;

class WKWorldChooseNationPanel : public WKInfoPanel {
public:
    static constexpr int kWeiArea = 3;
    static constexpr int kShuArea = 14;
    static constexpr int kWuArea = 25;

    // The layout's panel with the three choice buttons; null when the layout cannot be built.
    static WKWorldChooseNationPanel* create(const char* layout, engine::Dictionary* data);

    WKWorldChooseNationPanel();
    ~WKWorldChooseNationPanel() override;
    const char* getClassName() const override;

    // "queding_btn" asks for confirmation; every control is reported to the tutorial.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    engine::Node* parentToShow() override;
    // "wei_btn", "shu_btn", "wu_btn" the choice buttons; other names the layout's controls.
    engine::Node* getChildByName(const std::string& name, int index) override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
    virtual WKButton* getWeiButton() const;
    virtual void setWeiButton(WKButton* button);
    virtual WKButton* getShuButton() const;
    virtual void setShuButton(WKButton* button);
    virtual WKButton* getWuButton() const;
    virtual void setWuButton(WKButton* button);
    // The last choice; a fresh button off the panel (tag −1) before any and after a reset.
    virtual WKButton* getSelectButton() const;
    virtual void setSelectButton(WKButton* button);

    void buttonAction(engine::Object* sender, unsigned controlEvents = 0);
    void sendChooseCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void noChooseCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void resetChoose();

private:
    engine::Ref<WKButton> weiButton_;
    engine::Ref<WKButton> shuButton_;
    engine::Ref<WKButton> wuButton_;
    engine::Ref<WKButton> selectButton_;
};
