// The exchange-code page "ui/duihuanma": the player types a gift code and redeems it. A code of
// more than 10 bytes goes to the game server at once; a shorter one is first exchanged for the
// server's code by the web site's "code6_jw.php".
#pragma once

#include "framework/WKPanelPage.h"

#include <string>

class WKDuiHuanMaPage : public WKPanelPage {
public:
    static constexpr int kPlaceholderTag = 103;
    static constexpr int kCodeFieldTag = 100;
    static constexpr int kRedeemButtonTag = 101;
    static constexpr int kMessageLineTag = 99;
    static constexpr const char* kGiftTag = "gift";
    static constexpr const char* kWebCodeTag = "getcode";

    // Null when the page does not initialise.
    static WKDuiHuanMaPage* create();
    const char* getClassName() const override;

    // Page data builds the code field over the placeholder and connects the redeem button
    // once; "gift" shows its message or the refusal on the message line; other replies as on
    // any page.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The web site's answer for a short code: its code goes to the game server, or its error
    // text to the message line.
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;
    // The redeem button's touch-up-inside action.
    void btnTapped(engine::Object* button, unsigned controlEvents);

    // The web request for a short code on the activity site (the setting), every value
    // percent-encoded; "" when the setting is no usable address.
    static std::string codeSiteURL(const std::string& loginId, int serverId, const std::string& code);

private:
    void buildCodeField();
    void showMessage(const std::string& text);
    void sendGift(const std::string& code);
};
