/*
 * Checks the panel that sells military orders and attack orders. A button asks for the price, the
 * price reply opens a confirmation or buys at once, and the reply to the purchase brings the new
 * count from the player record to the label. Many tests skip the network and pass a reply to
 * requestDidFinish() under its request tag, then look at the alert layer and the recorded
 * requests. The player record and the confirmation settings are shared instances, which the
 * fixture fills before it creates the panel.
 */
#include "hud/WKTokenPanel.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "hudTestSupport.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "widgets/WKLabelProtocol.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

engine::Dictionary* reply(const char* name)
{
    // The name is that of a file without its extension: "price" reads hud/orders/price.xml.
    return dictFromXml((std::string("hud/orders/") + name + ".xml").c_str());
}

class WKTokenPanelTest : public testing::Test {
protected:
    WKTokenPanelTest() : layers_(harness_)
    {
        // The layout has to be installed before the panel is created, since create() gives null
        // without it.
        layers_.install("junling");
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        WKGoldConfirmManager::sharedInstance()->loadData(reply("confirmations"));
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create("3"), "token");
        data->setObject(engine::String::create("1"), "atttoken");
        panel_ = WKTokenPanel::create("ui/junling", data);
        // The guard lets a failed create() reach the first test's assertion instead of crashing in
        // the constructor.
        if (panel_) panel_->show();
    }
    // Commands sent, in order, from "battle!" on and without the query.
    std::vector<std::string> sent(size_t count)
    {
        // Waits for the requests to arrive before the list is read. All battle requests recorded
        // by then are returned, so an extra one breaks the comparison too.
        harness_.http().waitForRequests(count);
        std::vector<std::string> commands;
        for (const support::RecordedRequest& request : harness_.http().requests()) {
            size_t start = request.url.find("battle!");
            // Requests to other addresses are passed over, so count and the size of the result can
            // differ.
            if (start == std::string::npos) continue;
            std::string command = request.url.substr(start);
            command = command.substr(0, command.find(".action"));
            // A URL with "battle!buyToken.action?" and the tag buyToken becomes
            // "battle!buyToken#buyToken", which checks command and tag together.
            commands.push_back(command + "#" + request.tag);
        }
        return commands;
    }
    WKConsumptionConfirmPanel* confirmation() const
    {
        engine::Array* panels = layers_.alertLayer()->getPanels();
        // Looks at the last panel only. The result is null when there is no panel and also when
        // the last one is of another kind, such as a plain message, so a test can see an alert and
        // still find no confirmation.
        return panels && panels->count() ? dynamic_cast<WKConsumptionConfirmPanel*>(panels->lastObject()) : nullptr;
    }
    std::string shown(int tag) const
    {
        // Tag 1 is the military order count and tag 2 the attack order count. A missing label and
        // one of another type both give "(none)".
        auto* label = dynamic_cast<WKValueLabel*>(panel_->getContentView()->getChildByTag(tag));
        return label ? label->getString() : "(none)";
    }

    support::Harness harness_;
    hudtest::Layers layers_;
    WKTokenPanel* panel_ = nullptr;
};

TEST_F(WKTokenPanelTest, KeepsItsOrderCountdownAndShowsTheCounts)
{
    ASSERT_NE(panel_, nullptr);
    ASSERT_NE(panel_->getTokenCDLabel(), nullptr);
    EXPECT_EQ(panel_->getTokenCDLabel()->getStopTarget(), panel_);
    // The 3 comes from the data given to create(); the player record was newly made and no count
    // was set on it.
    EXPECT_EQ(shown(1), "军令:3");
}

struct ButtonCase {
    const char* name;
    const char* control;
    const char* request;
};

// The two control names differ by a single T, yet the first has to ask for the price of military
// orders and the second for that of attack orders.
const ButtonCase kButtonCases[] = {
    {"MilitaryOrdersUnderTheSpellingOfTheLayout", "buyAttoken_btn", "battle!getBuyTokenInfo#getBuyTokenInfo"},
    {"AttackOrders", "buyAttToken_btn", "battle!getBuyAttTokenInfo#getBuyAttTokenInfo"},
};

class WKTokenPanelButtonTest : public WKTokenPanelTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(WKTokenPanelButtonTest, AskThePriceOfTheirOrders)
{
    auto* button = dynamic_cast<WKButton*>(panel_->getChildByName(GetParam().control, -1));
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(sent(1), (std::vector<std::string>{GetParam().request}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, WKTokenPanelButtonTest, testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTokenPanelTest, APriceIsConfirmedAndTheConfirmationBuys)
{
    panel_->requestDidFinish("getBuyTokenInfo", reply("price"), nullptr);
    ASSERT_NE(confirmation(), nullptr);
    // 83 is the setting that governs buying military orders; the next test switches the same
    // number off.
    EXPECT_EQ(confirmation()->getGcID(), 83);
    EXPECT_EQ(layers_.lastAlertText(), "你确定要花费20金币购买军令吗？");
    // Showing the price must not buy anything: no request may go out until the purchase is
    // confirmed.
    EXPECT_TRUE(harness_.http().requests().empty());
    // Called directly in place of a press on the confirmation's button.
    panel_->sendBuyJunlingCommand();
    EXPECT_EQ(sent(1), (std::vector<std::string>{"battle!buyToken#buyToken"}));
}

TEST_F(WKTokenPanelTest, WithTheConfirmationSwitchedOffThePriceBuysAtOnce)
{
    // The setting must be changed before the price reply comes in, since that is when the panel
    // chooses between asking and buying.
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(83, false);
    panel_->requestDidFinish("getBuyTokenInfo", reply("price"), nullptr);
    EXPECT_EQ(layers_.alertCount(), 0);
    EXPECT_EQ(sent(1), (std::vector<std::string>{"battle!buyToken#buyToken"}));
}

struct NoSaleCase {
    const char* name;
    const char* reply;
    const char* message;
};

// For military orders a price of 0 and a missing price end alike: the reply's message is shown and
// nothing can be bought.
const NoSaleCase kNoSaleCases[] = {
    {"PriceZeroShowsTheMessage", "noMorePurchases", "今日购买次数已用完"},
    {"MissingPriceShowsTheMessage", "withoutPrice", "暂时无法购买"},
};

class WKTokenPanelNoSaleTest : public WKTokenPanelTest, public testing::WithParamInterface<NoSaleCase> {};

TEST_P(WKTokenPanelNoSaleTest, MilitaryOrdersAreNotOfferedForNothing)
{
    panel_->requestDidFinish("getBuyTokenInfo", reply(GetParam().reply), nullptr);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(layers_.lastAlertText(), GetParam().message);
    // A few frames pass first, so that a request sent with a delay would also be noticed.
    harness_.stepFrames(3);
    EXPECT_TRUE(harness_.http().requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKTokenPanelNoSaleTest, testing::ValuesIn(kNoSaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTokenPanelTest, AnAttackOrderPriceOfZeroIsStillConfirmed)
{
    // The same reply that stops military orders is accepted here: for attack orders 0 counts as a
    // price and is offered as 0 gold.
    panel_->requestDidFinish("getBuyAttTokenInfo", reply("noMorePurchases"), nullptr);
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->getGcID(), 118);
    EXPECT_EQ(layers_.lastAlertText(), "你确定要花费0金币购买攻击令吗？");
    panel_->sendBuyGojiLingCommand();
    EXPECT_EQ(sent(1), (std::vector<std::string>{"battle!buyAttToken#buyAttToken"}));
}

TEST_F(WKTokenPanelTest, AMissingAttackOrderPriceGivesNoConfirmation)
{
    // Unlike a price of 0, a missing price does stop attack orders.
    panel_->requestDidFinish("getBuyAttTokenInfo", reply("withoutPrice"), nullptr);
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(layers_.lastAlertText(), "暂时无法购买");
}

TEST_F(WKTokenPanelTest, WithItsConfirmationOffTheAttackOrderPriceBuysAtOnce)
{
    // Attack orders have their own setting, 118, separate from the 83 of military orders.
    WKGoldConfirmManager::sharedInstance()->setNeedsConfirm(118, false);
    panel_->requestDidFinish("getBuyAttTokenInfo", reply("price"), nullptr);
    EXPECT_EQ(sent(1), (std::vector<std::string>{"battle!buyAttToken#buyAttToken"}));
}

TEST_F(WKTokenPanelTest, APurchaseShowsTheRecordsNewCountAtOnce)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setToken(4);
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setAtttoken(9);
    // The reply is empty, so the 4 can only come from the record, which must already hold the new
    // count. The panel's own data is updated along with the label, from 3 to 4.
    panel_->requestDidFinish("buyToken", engine::Dictionary::create(), nullptr);
    EXPECT_EQ(shown(1), "军令:4");
    EXPECT_STREQ(panel_->getInfo()->valueForKey("token")->getCString(), "4");
    panel_->requestDidFinish("buyAttToken", engine::Dictionary::create(), nullptr);
    EXPECT_EQ(shown(2), "攻击令:9");
}

TEST_F(WKTokenPanelTest, AnErrorIsShownAndThePanelStays)
{
    // The reply is null when an error comes, so the error has to be dealt with before any price is
    // read.
    panel_->requestDidFinish("getBuyTokenInfo", nullptr, "金币不足");
    EXPECT_EQ(layers_.lastAlertText(), "金币不足");
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_NE(panel_->getParent(), nullptr);
}

TEST_F(WKTokenPanelTest, AClearedCooldownSetsTheRecordsOrderCooldownToZero)
{
    WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    record->setTokencd(60000);
    // Of the two callbacks this one must leave the record's 60000 alone; cdCallback() below is the
    // one that sets it to 0.
    panel_->stopTimerCallBack(nullptr, nullptr);
    EXPECT_EQ(record->getTokencd(), 60000);
    panel_->cdCallback(panel_->getTokenCDLabel(), engine::Dictionary::create());
    EXPECT_EQ(record->getTokencd(), 0);
}

TEST_F(WKTokenPanelTest, ShowingRestartsTheWarCooldownFromTheRecord)
{
    // 65000 ms is 65 s, shown as 00:01:05. The fixture's panel was shown before this value was
    // set, so a second panel is created and its show() picks it up.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setWarCD(65000);
    WKTokenPanel* panel = WKTokenPanel::create("ui/junling", engine::Dictionary::create());
    ASSERT_NE(panel, nullptr);
    panel->show();
    auto* warCD = dynamic_cast<WKTimerLabel*>(panel->getContentView()->getChildByTag(WKTokenPanel::kWarCDLabelTag));
    ASSERT_NE(warCD, nullptr);
    auto* text = dynamic_cast<engine::LabelTTF*>(warCD->getTimerLabel());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "战争:00:01:05");
}

// Uses no fixture, because WKTokenPanelTest installs the very layout that has to be absent here.
TEST(WKTokenPanelWithoutLayoutTest, AMissingLayoutGivesNoPanel)
{
    support::Harness harness;
    EXPECT_EQ(WKTokenPanel::create("ui/junling", nullptr), nullptr);
}

}  // namespace
