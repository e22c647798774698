// The login award of the login site: asks whether today's gold may be taken, shows today's or
// tomorrow's gift picture accordingly, and takes the award on request.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Sprite;
}

class WKButton;

class WKLoginAwardPanel : public WKInfoPanel {
public:
    static constexpr const char* kCheckTag = "pre check award";
    static constexpr const char* kGetTag = "get award";

    // Hides the close button, makes the three nodes and asks the login site about today's
    // award; null when the info panel cannot be built.
    static WKLoginAwardPanel* create(const std::string& layoutFile, engine::Dictionary* data);
    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* data, const char* spriteSheetFile) override;

    virtual engine::Sprite* getGoldPic() const;
    virtual void setGoldPic(engine::Sprite* picture);
    virtual WKButton* getgetButton() const;
    virtual void setgetButton(WKButton* button);
    virtual WKButton* getNextGetButton() const;
    virtual void setNextGetButton(WKButton* button);

    // The standard show with no view.
    virtual void show();
    using WKInfoPanel::show;
    void customDict() override;
    void controlAction(engine::Object* sender) override;
    void requestDidFinishWithString(const char* tag, const std::string& body, const char* error) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    using WKInfoPanel::requestDidFinish;

    void DTSeverCheckAward();
    void DTSeverGetAward();
    void getButtonFuc(engine::Object* sender, unsigned controlEvent = 0);
    void nextGetButtonFuc(engine::Object* sender, unsigned controlEvent = 0);

private:
    void onCheckAward(engine::Dictionary* reply);
    void onGetAward(engine::Dictionary* reply);
    void sendAwardRequest(const char* script, const char* tag);

    engine::Ref<engine::Sprite> goldPic_;
    engine::Ref<WKButton> getButton_;
    engine::Ref<WKButton> nextGetButton_;
};
