/*
 * Exercises the queue column: rows built from the player record, their countdown, and the purchase
 * of another queue. The first fixture creates the column with an empty record, and queues()
 * followed by updateInfo() fills it. The derived fixture adds an alert layer, so that price
 * questions and errors can be read back. Purchase tests pass replies to requestDidFinish() by hand
 * and then look at the alert, the sent request or the record.
 */
#include "hud/WKCDLabelsView.h"

#include "framework/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "hudTestSupport.h"
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKLabelCommonTimer.h"
#include "widgets/WKStringLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Given to the timer class as a function rather than a node, so the running scene is looked up at
// the time of the call.
engine::Node* tickerParent()
{
    return engine::Director::getInstance()->getRunningScene();
}

class WKCDLabelsViewTest : public testing::Test {
protected:
    WKCDLabelsViewTest()
    {
        // Global state like the player record below it; the destructor takes it back so that later
        // tests do not inherit it.
        WKLabelCommonTimer::setParentSource(&tickerParent);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        column_ = WKCDLabelsView::create();
        harness_.scene()->addChild(column_);
    }
    static WKPlayerInfo* record() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }
    // The queues of a fixture reply put into the player record, as the reply pipeline does.
    static void queues(const char* fixture)
    {
        engine::Dictionary* reply = dictFromXml((std::string("hud/queues/") + fixture + ".xml").c_str());
        record()->setConstructArray(arrayForKey(reply, "constructordto"));
        record()->setConstructCD();
    }
    WKCDTimerLabel* label(const char* cid) const
    {
        // Labels are stored by queue id as text. An id without a row gives null, because
        // dynamic_cast passes null through.
        return dynamic_cast<WKCDTimerLabel*>(column_->getCDLablesDict()->objectForKey(cid));
    }
    static std::string text(WKCDTimerLabel* label)
    {
        // A missing row or another kind of label yields "(none)", so a comparison fails with
        // readable text instead of crashing.
        auto* shown = label ? dynamic_cast<WKStringLabel*>(label->getTimerLabel()) : nullptr;
        return shown ? shown->getString() : "(none)";
    }

    ~WKCDLabelsViewTest() override { WKLabelCommonTimer::setParentSource(nullptr); }

    support::Harness harness_;
    WKCDLabelsView* column_ = nullptr;
};

TEST_F(WKCDLabelsViewTest, StartsEmptyWithItsBuyButton)
{
    ASSERT_NE(column_, nullptr);
    EXPECT_EQ(column_->getContentSize(), engine::Size(172, 410));
    EXPECT_EQ(column_->getAllCDNum(), 0);
    EXPECT_EQ(column_->getPanelBg(), nullptr);
    EXPECT_EQ(column_->getAddConstructButton()->getTitleForState(engine::kControlStateNormal), "增加建筑队列");
}

TEST_F(WKCDLabelsViewTest, ThreeQueuesOfWhichOneIsBlockedGiveTwoFreeOfThree)
{
    queues("threeQueues");
    record()->setShowAddConstructButton(true);
    column_->updateInfo();
    EXPECT_EQ(column_->getAllCDNum(), 3);
    // Counts the blocked queues, so the free ones are 3 - 1 = 2.
    EXPECT_EQ(column_->getFullCDNum(), 1);
    // Rows from the top: 410 - 50 + 5, then 40 lower each; the buy button after the last.
    EXPECT_FLOAT_EQ(label("11")->getPosition().y, 365);
    EXPECT_FLOAT_EQ(label("12")->getPosition().y, 325);
    EXPECT_FLOAT_EQ(label("13")->getPosition().y, 285);
    EXPECT_FLOAT_EQ(column_->getAddConstructButton()->getPosition().y, 245);
    EXPECT_TRUE(column_->getAddConstructButton()->isVisible());
    // The label carries its own queue's id, which ties an action on the row to the right queue.
    EXPECT_STREQ(label("12")->getOtherPosts()->valueForKey("cId")->getCString(), "12");
}

TEST_F(WKCDLabelsViewTest, RowsCountDownOnTheSharedTicker)
{
    queues("threeQueues");
    column_->updateInfo();
    EXPECT_EQ(text(label("11")), "冷却：00:01:30");
    EXPECT_EQ(text(label("13")), "建造等待中");
    // The clock moves before the frame so that the tick already sees the later time: 90 s left
    // becomes 89 s.
    harness_.clock().advance(1.0);
    harness_.stepFrame(1.0f);
    EXPECT_EQ(text(label("11")), "冷却：00:01:29");
}

TEST_F(WKCDLabelsViewTest, OnlyTheFirstEightQueuesGetARow)
{
    queues("tenQueues");
    column_->updateInfo();
    EXPECT_EQ(column_->getAllCDNum(), 8);
    // Ids past the eighth queue get no label at all, not a hidden one.
    EXPECT_EQ(label("9"), nullptr);
    EXPECT_FALSE(column_->getAddConstructButton()->isVisible());
}

TEST_F(WKCDLabelsViewTest, ASecondRefreshReusesEachQueuesLabel)
{
    queues("threeQueues");
    column_->updateInfo();
    WKCDTimerLabel* first = label("11");
    column_->updateInfo();
    // The same pointer shows that the label was kept rather than rebuilt, and the count of 3 that
    // nothing was added twice.
    EXPECT_EQ(label("11"), first);
    EXPECT_EQ(column_->getCDTimerLabelArr()->count(), 3u);
}

TEST_F(WKCDLabelsViewTest, AQueueThatLeavesTheRecordTakesItsRowAlong)
{
    queues("threeQueues");
    column_->updateInfo();
    // The reference keeps the label alive after the column lets go of it; without it, asking for
    // its parent below could touch a freed object.
    const engine::Ref<WKCDTimerLabel> gone(label("12"));
    queues("addC");  // queues 11 and 14
    column_->updateInfo();
    EXPECT_EQ(column_->getAllCDNum(), 2);
    EXPECT_EQ(column_->getFullCDNum(), 1);
    EXPECT_EQ(label("12"), nullptr);
    EXPECT_EQ(gone->getParent(), nullptr);
    EXPECT_EQ(column_->getCDTimerLabelArr()->count(), 2u);
    // Queue 14 moves up into the second row, 365 - 40 = 325, so no gap is left.
    EXPECT_FLOAT_EQ(label("14")->getPosition().y, 325);
}

// An alert layer for the purchase's answers.
class WKCDLabelsViewPurchaseTest : public WKCDLabelsViewTest {
protected:
    // The base fixture is complete by now, so its scene can take the layer. The reference is held
    // here because the alert class is given a bare pointer.
    WKCDLabelsViewPurchaseTest() : alerts_(WKPanelLayer::create(engine::Rect(0, 0, 960, 640)))
    {
        harness_.scene()->addChild(alerts_.get());
        WKAlertPanel::setAlertLayer(alerts_.get());
    }
    // Runs before alerts_ is released, so the alert class does not keep a pointer to a layer that
    // is gone.
    ~WKCDLabelsViewPurchaseTest() override { WKAlertPanel::setAlertLayer(nullptr); }
    WKAlertPanel* lastAlert() const
    {
        engine::Array* panels = alerts_->getPanels();
        // Null when there is no panel array, when it is empty, or when the newest panel is not an
        // alert.
        return panels && panels->count() ? dynamic_cast<WKAlertPanel*>(panels->lastObject()) : nullptr;
    }

    // The address sent with this tag, or "" when none was.
    std::string sentWithTag(const std::string& tag)
    {
        // The result is not checked: if nothing was sent, the loop finds no match and "" is
        // returned. One request ends the wait, which suits tests that send a single one.
        harness_.http().waitForRequests(1);
        for (const support::RecordedRequest& request : harness_.http().requests())
            if (request.tag == tag) return request.url;
        return "";
    }

    engine::Ref<WKPanelLayer> alerts_;
};

TEST_F(WKCDLabelsViewPurchaseTest, TheBuyButtonAsksThePrice)
{
    column_->addConstructAction(nullptr);
    EXPECT_EQ(support::buttonSounds(), 1);
    EXPECT_NE(sentWithTag("preAddC").find("mainCity!preAddC"), std::string::npos);
}

TEST_F(WKCDLabelsViewPurchaseTest, ThePriceIsConfirmedAndAcceptingBuys)
{
    column_->requestDidFinish("preAddC", dictFromXml("hud/queues/preAddC.xml"), nullptr);
    WKAlertPanel* alert = lastAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTextLabel()->getString(), "您确定要花费50金币购买一个建筑队列吗？");
    // Called directly in place of a press on the alert's accept button. The price reply was passed
    // in by hand, so this is the first request the test sends.
    column_->addCDCallBack();
    EXPECT_NE(sentWithTag("addC").find("mainCity!addC"), std::string::npos);
}

TEST_F(WKCDLabelsViewPurchaseTest, AMissingPriceIsConfirmedAsZero)
{
    // An empty reply, not a null one: the price key is absent and the question must still appear,
    // with 0 in it.
    column_->requestDidFinish("preAddC", engine::Dictionary::create(), nullptr);
    ASSERT_NE(lastAlert(), nullptr);
    EXPECT_EQ(lastAlert()->getTextLabel()->getString(), "您确定要花费0金币购买一个建筑队列吗？");
}

TEST_F(WKCDLabelsViewPurchaseTest, ABoughtQueueReplacesTheRecordsQueues)
{
    queues("threeQueues");
    record()->setShowAddConstructButton(true);
    column_->requestDidFinish("addC", dictFromXml("hud/queues/addC.xml"), nullptr);
    // Raised before the reply, so the false seen here must come from the reply.
    EXPECT_FALSE(record()->getShowAddConstructButton());
    ASSERT_EQ(record()->getConstructArray()->count(), 2u);
    // Index 1 is queue 14, which was not in the record before. Its time shows that the cooldowns
    // were refreshed along with the array.
    EXPECT_EQ(record()->getConstructCD(1), 60000);
}

TEST_F(WKCDLabelsViewPurchaseTest, AReplyWithoutQueuesOnlyChangesTheBuyFlag)
{
    queues("threeQueues");
    column_->requestDidFinish("addC", dictFromXml("hud/queues/addCWithoutQueues.xml"), nullptr);
    EXPECT_TRUE(record()->getShowAddConstructButton());
    // A reply that lists no queues must not be read as an empty list, which would wipe the three
    // already held.
    EXPECT_EQ(record()->getConstructArray()->count(), 3u);
}

TEST_F(WKCDLabelsViewPurchaseTest, AnErrorIsShownAndChangesNothing)
{
    queues("threeQueues");
    // On failure the reply is null and the message is set; the text reaches the alert unchanged.
    column_->requestDidFinish("addC", nullptr, "金币不足");
    ASSERT_NE(lastAlert(), nullptr);
    EXPECT_EQ(lastAlert()->getTextLabel()->getString(), "金币不足");
    EXPECT_EQ(record()->getConstructArray()->count(), 3u);
}

}  // namespace
