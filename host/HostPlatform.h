// The platform side on the host: a scripted Java bridge (the JNI recorder's answers) with a
// logged-in platform account, recording every call the game makes to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

class HostPlatform {
public:
    static constexpr const char* kAccountName = "host-player";
    static constexpr const char* kAccountUid = "900001";

    // Installs the recorder and scripts the bridge's answers; call before native init. The
    // account is not logged in until the game asks for the login panel.
    void install();
    // What the SDK does between frames: each new request for the login panel ("showLogin") logs
    // the account in; a cancelled automatic login ("cancelAutoLogin") logs it out and restarts
    // the game's login screens through the export the Java side calls for that.
    void answerPendingCalls();
    // The platform SDK reports its login finished, through the same JNI export the Java side
    // calls; from then on the platform says the player is logged in.
    void finishLogin();
    bool isLoggedIn() const { return loggedIn_; }
    // How often the game's login screens were restarted after a cancelled automatic login.
    int loginRestarts() const { return loginRestarts_; }
    // The platform's payment service: each purchase the game hands over keeps its order note,
    // reports it to the game server's side (`server`, the gold it credited, 0 for none) and, when
    // credited, reports the payment to the game through the purchase-success export, each order
    // with an id of its own.
    void setPaymentServer(std::function<int(const std::string& note)> server) { paymentServer_ = std::move(server); }
    // The order note of the latest purchase; empty before one.
    const std::string& lastNote() const { return lastNote_; }
    int purchasesReported() const { return purchasesReported_; }
    // Every Java call so far as "Class.method".
    std::vector<std::string> calls() const;

private:
    size_t callsSeen_ = 0;
    bool loggedIn_ = false;
    int loginRestarts_ = 0;
    std::function<int(const std::string& note)> paymentServer_;
    std::string lastNote_;
    int purchasesReported_ = 0;
};

}  // namespace host
