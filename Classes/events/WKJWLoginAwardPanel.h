// The login award panel: asks the activity web site whether the player may claim the award,
// shows itself only when the site says so, and claims it with one button, one claim at a time.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Sprite;
}

class WKButton;

class WKJWLoginAwardPanel : public WKInfoPanel {
public:
    static constexpr const char* kCheckTag = "pre check award";
    static constexpr const char* kClaimTag = "get award";
    static constexpr int kClaimButtonTag = 0x4c41;

    // Built hidden with its claim button, having sent the check; null when the layout does not
    // load.
    static WKJWLoginAwardPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    WKJWLoginAwardPanel();
    ~WKJWLoginAwardPanel() override;
    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    // "jinrilingqu_btn" sends the claim; other controls do nothing.
    void controlAction(engine::Object* control) override;
    // Only an error is shown.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;
    void customDict() override;
    virtual engine::Sprite* getGoldPic() const;
    virtual void setGoldPic(engine::Sprite* sprite);
    virtual WKButton* getgetButton() const;
    virtual void setgetButton(WKButton* button);
    virtual WKButton* getNextGetButton() const;
    virtual void setNextGetButton(WKButton* button);
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
    // The check: "result" 1 shows the panel, 0 or 2 closes it. The claim: 2 announces the
    // amounts, 0 the failure; the panel then closes. An empty text changes nothing (a failed
    // claim may be sent again). "result" and the amounts are read as whole numbers, in text or
    // as JSON numbers.
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;

    void DTSeverCheckAward();
    // Nothing while a claim is in flight; the claim controls stay off until its reply.
    void DTSeverGetAward(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void getButtonFuc(engine::Object* sender);
    void nextGetButtonFuc(engine::Object* sender);

    bool isClaiming() const { return claiming_; }

private:
    std::string awardUrl(const char* type) const;
    void setClaimControlsEnabled(bool enabled);

    engine::Ref<engine::Sprite> goldPic_;
    engine::Ref<WKButton> getButton_;
    engine::Ref<WKButton> nextGetButton_;
    bool claiming_ = false;
};
