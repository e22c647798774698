// The host's platform stand-in as the game's purchases meet it: each order the payment server
// credits is reported paid once, with an order id of its own.
#include "host/HostPlatform.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"

#include "engine/base/String.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class HostPlatformTest : public testing::Test {
protected:
    HostPlatformTest()
    {
        platform_.install();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("900001"));
        WKThirdPartyUtilityManager::sharedInstance()->setServerID(2);
        // Credits the typed and chosen amounts at 10 gold a unit; refuses every other note.
        platform_.setPaymentServer([this](const std::string& note) {
            notes_.push_back(note);
            const size_t space = note.rfind(' ');
            return space == std::string::npos ? 0 : 10 * std::atoi(note.c_str() + space + 1);
        });
    }

    // The record requests the game sent after payments it was told of.
    size_t recordRequests()
    {
        size_t count = 0;
        for (const support::RecordedRequest& request : harness_.http().requests()) {
            if (request.url.find("server!getPlayerInfoByUserId") != std::string::npos) ++count;
        }
        return count;
    }

    support::Harness harness_;
    support::ShellHooks hooks_;
    host::HostPlatform platform_;
    std::vector<std::string> notes_;
};

TEST_F(HostPlatformTest, EachCreditedOrderIsReportedPaidOnceWithItsOwnId)
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    bridge->purchaseAction(12u);
    bridge->purchaseAction(6u);
    bridge->purchaseAction();  // names no amount: refused here
    platform_.answerPendingCalls();
    EXPECT_THAT(notes_, testing::ElementsAre("900001#2#jw 12", "900001#2#jw 6", "900001#2#jw#0#"));
    EXPECT_EQ(platform_.purchasesReported(), 2);
    // Two orders of their own: neither report is taken for the other repeated.
    ASSERT_TRUE(harness_.http().waitForRequests(2));
    EXPECT_EQ(recordRequests(), 2u);

    platform_.answerPendingCalls();
    EXPECT_EQ(platform_.purchasesReported(), 2) << "a purchase is handed to the payment server once";
}

}  // namespace
