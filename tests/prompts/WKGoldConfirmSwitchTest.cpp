/*
 * Tests the tick box that shows and changes whether one kind of gold spending asks first. A tick
 * means the kind asks, which is the reverse of the stored state, so clearing it sends
 * goldConfirmState=1. A tap only sends the request; the box and the manager's entry change
 * together once requestDidFinish brings a success. Most tests call that callback by hand, and the
 * last one destroys the box while its reply is held back.
 */
#include "prompts/WKGoldConfirmSwitch.h"

#include "core/XmlParser.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKGoldConfirmInfo.h"
#include "prompts/WKGoldConfirmManager.h"
#include "prompts/promptsTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using prompts_test::Layers;

class WKGoldConfirmSwitchTest : public testing::Test {
protected:
    WKGoldConfirmSwitchTest() : layers_(harness_)
    {
        // Gives the tests entry 5, which asks, and entry 7, which goes ahead. A box can only be
        // created from an existing entry.
        manager()->loadData(dictFromXml("prompts/goldConfirm/extraInfo.xml"));
    }
    static WKGoldConfirmManager* manager() { return WKGoldConfirmManager::sharedInstance(); }
    // The one request sent, from its command on and without the time at its end.
    std::string onlyQuery()
    {
        EXPECT_TRUE(harness_.http().waitForRequests(1));
        // A wrong count is returned as text, such as "requests: 2", so the caller's failed
        // comparison shows it.
        if (harness_.sentRequests() != 1) return "requests: " + std::to_string(harness_.sentRequests());
        std::string url = harness_.http().requests()[0].url;
        size_t start = url.find("root/");
        // Skips the five characters of "root/" as well. The digits stripped next end at the last
        // "&", so the 5 in "goldConfirmId=5&" is kept.
        if (start != std::string::npos) url.erase(0, start + 5);
        while (!url.empty() && isdigit(static_cast<unsigned char>(url.back()))) url.pop_back();
        return url;
    }

    // Must be declared before layers_, whose constructor takes it, because members are built in
    // the order of their declaration.
    support::Harness harness_;
    Layers layers_;
};

TEST_F(WKGoldConfirmSwitchTest, KindThatAsksIsTicked)
{
    WKGoldConfirmSwitch* box = WKGoldConfirmSwitch::create(manager()->getGoldConfirmInfoByID(5));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getGcID(), 5);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->getContentLabel()->getString(), "加速冷却");

    box->updateInfo(manager()->getGoldConfirmInfoByID(7));
    EXPECT_EQ(box->getGcID(), 7);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->getContentLabel()->getString(), "刷新任务");
    // A null entry leaves the box on its last one, whereas create() with null gives no box.
    box->updateInfo(nullptr);
    EXPECT_EQ(box->getGcID(), 7);

    EXPECT_EQ(WKGoldConfirmSwitch::create(nullptr), nullptr);
}

TEST_F(WKGoldConfirmSwitchTest, TapAsksTheServerAndTheTickWaitsForTheReply)
{
    WKGoldConfirmSwitch* box = WKGoldConfirmSwitch::create(manager()->getGoldConfirmInfoByID(5));
    box->checkButtonTapped(nullptr, 1);

    EXPECT_EQ(onlyQuery(), "server!goldConfirmShowChange.action?goldConfirmState=1&goldConfirmId=5&");
    EXPECT_EQ(harness_.http().requests()[0].tag, "goldConfirmShowChange");
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(manager()->needsConfirm(5));

    // A dictionary counts as success even when empty, so the new state comes from the tap and not
    // from the reply.
    box->requestDidFinish("goldConfirmShowChange", engine::Dictionary::create(), nullptr);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(manager()->needsConfirm(5));
}

// Entry 7 has state 1 and starts clear, so the tap sends the opposite, 0, and success sets the
// tick.
TEST_F(WKGoldConfirmSwitchTest, ClearSwitchAsksTheServerToAskAgain)
{
    WKGoldConfirmSwitch* box = WKGoldConfirmSwitch::create(manager()->getGoldConfirmInfoByID(7));
    box->checkButtonTapped(nullptr, 1);
    EXPECT_EQ(onlyQuery(), "server!goldConfirmShowChange.action?goldConfirmState=0&goldConfirmId=7&");
    box->requestDidFinish("goldConfirmShowChange", engine::Dictionary::create(), nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(manager()->needsConfirm(7));
}

TEST_F(WKGoldConfirmSwitchTest, FailedChangeKeepsTheTickAndShowsTheError)
{
    WKGoldConfirmSwitch* box = WKGoldConfirmSwitch::create(manager()->getGoldConfirmInfoByID(5));
    box->checkButtonTapped(nullptr, 1);
    box->requestDidFinish("goldConfirmShowChange", nullptr, "操作失败");

    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(manager()->needsConfirm(5));
    std::vector<engine::Node*> alerts = Layers::panelsOn(layers_.alertLayer());
    // Must hold before alerts[0] is read; the cast below then takes that single panel to be the
    // error alert.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(static_cast<WKAlertPanel*>(alerts[0])->getTextLabel()->getString(), "操作失败");
}

TEST_F(WKGoldConfirmSwitchTest, OtherTagsAreIgnored)
{
    WKGoldConfirmSwitch* box = WKGoldConfirmSwitch::create(manager()->getGoldConfirmInfoByID(5));
    // No change is pending and the tag belongs to another request, so even a successful reply must
    // not move the tick.
    box->requestDidFinish("getExtraInfo", engine::Dictionary::create(), nullptr);
    EXPECT_TRUE(box->isChecked());
}

TEST_F(WKGoldConfirmSwitchTest, SwitchDestroyedWhileItsChangeIsPendingIsNeverCalled)
{
    // Holds the answer back, so that the box can be destroyed between its request and the reply.
    harness_.http().setHolding(true);
    {
        // The Ref gives up the box at the end of this block, while the request is still open.
        engine::Ref<WKGoldConfirmSwitch> box(WKGoldConfirmSwitch::create(manager()->getGoldConfirmInfoByID(5)));
        box->checkButtonTapped(nullptr, 1);
        ASSERT_TRUE(harness_.http().waitForRequests(1));
        harness_.drain();
    }
    harness_.drain();
    // The answer is let go only after the box is gone. Entry 5 is changed from the box's own
    // callback, so it is expected to keep asking.
    harness_.http().releaseAll();
    harness_.stepFrames(3);
    EXPECT_TRUE(manager()->needsConfirm(5));
}

}  // namespace
