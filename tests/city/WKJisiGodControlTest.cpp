/*
 * Loads canned page data into the sacrifice page and checks how a god's control draws itself,
 * prices its sacrifice and sends it. The tests go from the bare control, through one or two page
 * loads, to a tap and the server's reply. They share the fixture's page, player and fake server,
 * so order matters: a player level or a canned reply has to be set before the load or tap that
 * uses it. The numbers given to deliver run on through a test, so the page data is the first reply
 * and a sacrifice after it the second.
 */
#include "city/WKJisiGodControl.h"

#include "jisiFixture.h"

#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "support/nodeTaps.h"

#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKJisiGodControlTest : public skinstest::JisiFixture {
protected:
    // Joins the three channels into text such as "244,204,119", so one comparison covers the whole
    // colour and a failure prints it readably.
    static std::string colourOf(const engine::LabelTTF* label)
    {
        const engine::Color3B& colour = label->getColor();
        return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b);
    }

    // The cast gives null both when no alert is up and when the last alert is another kind of
    // panel, so a non-null result proves that the gold question itself was asked.
    WKConsumptionConfirmPanel* confirmation() const { return dynamic_cast<WKConsumptionConfirmPanel*>(lastAlert()); }

    // The blink is an action run on the selection altar, so a running action there means the god
    // is still blinking. A god without that altar counts as not blinking.
    bool blinks(int index) const
    {
        engine::Node* altar = god(index)->getChildByTag(WKJisiGodControl::kSelectionAltarTag);
        return altar && altar->getNumberOfRunningActions() > 0;
    }

    // The god's button tapped through the window.
    void tapGod(int index) { support::tapNode(harness_, god(index)->getGodBtn()); }
};

// --- Building ---

struct AwardCase {
    const char* name;
    int index;
    const char* award;
};

const AwardCase kAwardCases[] = {
    {"Silver", 1, "银币"}, {"Merit", 2, "军功"}, {"Prestige", 3, "威望"}, {"Jade", 4, "玉石"}, {"Gems", 5, "宝石"},
};

class WKJisiGodControlAwardTest : public WKJisiGodControlTest, public testing::WithParamInterface<AwardCase> {};

// Runs before any page data is loaded, so the index and the reward's name can only come from the
// layout and the control itself.
TEST_P(WKJisiGodControlAwardTest, TheLayoutsIndexNamesTheGodAndItsReward)
{
    ASSERT_NE(page_, nullptr) << testing::PrintToString(harness_.logLines());
    WKJisiGodControl* one = god(GetParam().index);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getIndex(), GetParam().index);
    ASSERT_NE(one->getAwardType(), nullptr);
    EXPECT_EQ(one->getAwardType()->getString(), GetParam().award);
}

// The case's name becomes the test's suffix. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, which is why the Chinese text isn't used.
INSTANTIATE_TEST_SUITE_P(Gods, WKJisiGodControlAwardTest, testing::ValuesIn(kAwardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKJisiGodControlTest, AGodIsAnAltarWithAHiddenSelectionAButtonAndAPrice)
{
    ASSERT_NE(page_, nullptr);
    WKJisiGodControl* one = god(1);
    EXPECT_EQ(one->getContentSize(), engine::Size(172, 262));
    EXPECT_EQ(one->getPosition(), engine::Point(0, 300));
    // A god starts locked and stays so until page data arrives and the player's level is compared.
    EXPECT_TRUE(one->isLocked());
    // The four are the altar, the selection, the button and the price. The god's picture is not
    // among them, because it is added only with the page data.
    ASSERT_EQ(one->getChildrenCount(), 4u);
    EXPECT_TRUE(showsFrame(one->getChildren()[0], "jisi_pic_shendi.png"));
    engine::Node* selection = one->getChildByTag(WKJisiGodControl::kSelectionAltarTag);
    EXPECT_TRUE(showsFrame(selection, "jisi_pic_xuanzhongshendi.png"));
    // The selection is present from the start but fully transparent. Blinking fades this same node
    // in and out instead of creating one.
    EXPECT_EQ(selection->getOpacity(), 0);
    EXPECT_EQ(selection->getAnchorPoint(), engine::Point(0, 0));

    WKButton* button = one->getGodBtn();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(172, 262));
    // The button covers the whole control and lies above the price at 3 and the picture at 1, so a
    // tap anywhere on the god reaches it.
    EXPECT_EQ(button->getZOrder(), 99);
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(button->getGoldConfirmID(), 226);

    engine::LabelTTF* price = one->getDownText();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "");
    EXPECT_EQ(price->getFontName(), "Helvetica-Bold");
    EXPECT_EQ(price->getFontSize(), 25);
    EXPECT_EQ(colourOf(price), "244,204,119");
    EXPECT_EQ(price->getAnchorPoint(), engine::Point(0.5f, 1));
    // 86 is half of the control's width of 172. With the anchor at the middle of the top edge, the
    // text stays centred whatever its length and hangs down from y = 6.
    EXPECT_EQ(price->getPosition(), engine::Point(86, 6));
    EXPECT_EQ(price->getZOrder(), 3);
    EXPECT_EQ(one->getGodPic(), nullptr);
    EXPECT_EQ(one->getGodText(), nullptr);
}

// --- Reload ---

struct PriceCase {
    const char* name;
    int index;
    const char* text;
    const char* colour;
};

// God 4 is left out because this page leaves it locked, which has a test of its own. A free turn
// and a price of zero both read 免费 in white, while a gold price is yellow and carries its amount.
const PriceCase kPriceCases[] = {
    {"AFreeSacrificeLeftIsFreeWhateverTheGold", 1, "免费", "255,255,255"},
    {"AGoldPriceInGold", 2, "20金币", "242,206,40"},
    {"APriceOfNothingIsFree", 3, "免费", "255,255,255"},
    {"AnotherGoldPrice", 5, "30金币", "242,206,40"},
};

class WKJisiGodControlPriceTest : public WKJisiGodControlTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(WKJisiGodControlPriceTest, AnUnlockedGodShowsItselfAndItsNextPrice)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    WKJisiGodControl* one = god(GetParam().index);
    EXPECT_FALSE(one->isLocked());
    EXPECT_EQ(one->getDownText()->getString(), GetParam().text);
    EXPECT_EQ(colourOf(one->getDownText()), GetParam().colour);
    engine::Node* picture = one->getChildByTag(WKJisiGodControl::kGodPictureTag);
    // The frame's name is built from the index, so god 2 shows jisi_pic_god2.png.
    EXPECT_TRUE(showsFrame(picture, "jisi_pic_god" + std::to_string(GetParam().index) + ".png"));
    EXPECT_EQ(picture->getPosition(), engine::Point(86, 123));
    EXPECT_EQ(picture->getZOrder(), 1);
    EXPECT_TRUE(one->getGodBtn()->isEnabled());
    EXPECT_EQ(integerForKey(one->getDictValue(), "id"), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Gods, WKJisiGodControlPriceTest, testing::ValuesIn(kPriceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A locked god shows the level it needs in place of a price, and its button is disabled so that no
// sacrifice can be sent.
TEST_F(WKJisiGodControlTest, AGodAboveThePlayersLevelIsLockedAndDoesNotBlink)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    WKJisiGodControl* locked = god(4);
    EXPECT_TRUE(locked->isLocked());
    engine::Node* picture = locked->getChildByTag(WKJisiGodControl::kGodPictureTag);
    EXPECT_TRUE(showsFrame(picture, "jisi_pic_weikaiqi.png"));
    // The locked picture has its own place, (80, 121), against (86, 123) for an unlocked god.
    // Swapping the picture has to move it as well.
    EXPECT_EQ(picture->getPosition(), engine::Point(80, 121));
    EXPECT_EQ(locked->getDownText()->getString(), "40级解封");
    EXPECT_EQ(colourOf(locked->getDownText()), "255,255,255");
    EXPECT_FALSE(locked->getGodBtn()->isEnabled());
    // Asks for the blink directly, since the disabled button can't. The control itself has to
    // refuse while it is locked.
    locked->blink(3);
    EXPECT_FALSE(blinks(4));
}

TEST_F(WKJisiGodControlTest, AGodUnlockedSinceThePageWasBuiltShowsItselfAndOpensItsButton)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    ASSERT_TRUE(god(4)->isLocked());
    // 40 is exactly the level named in 40级解封, so this also checks that reaching the level is
    // enough. The change shows only after the next load, which compares the level again.
    player_->setPlayerlevel(40);
    loadPage("jisi-page.xml", 2);
    WKJisiGodControl* unlocked = god(4);
    EXPECT_FALSE(unlocked->isLocked());
    engine::Node* picture = unlocked->getChildByTag(WKJisiGodControl::kGodPictureTag);
    EXPECT_TRUE(showsFrame(picture, "jisi_pic_god4.png"));
    EXPECT_EQ(picture->getPosition(), engine::Point(86, 123));
    EXPECT_TRUE(unlocked->getGodBtn()->isEnabled());
    // Only the disappearance of the lock text is checked here, not the price that replaces it.
    EXPECT_NE(unlocked->getDownText()->getString(), "40级解封");
}

TEST_F(WKJisiGodControlTest, AReloadKeepsThePictureAndWhatTheNewPageLacks)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    // The node is kept to compare pointers after the second load: the same address means the
    // picture was left in place and not built again.
    engine::Node* picture = god(2)->getChildByTag(WKJisiGodControl::kGodPictureTag);
    engine::Dictionary* thirdRow = god(3)->getDictValue();
    loadPage("jisi-page-later.xml", 2);
    EXPECT_EQ(god(2)->getChildByTag(WKJisiGodControl::kGodPictureTag), picture);
    EXPECT_EQ(god(2)->getDownText()->getString(), "40金币");
    // God 1 was free on the first page and costs 20 gold on the second, so a reload also has to
    // move a god from free to paid.
    EXPECT_EQ(god(1)->getDownText()->getString(), "20金币");
    // No row for god 3: its row and price stay; a price below zero leaves god 5's last text.
    EXPECT_EQ(god(3)->getDictValue(), thirdRow);
    EXPECT_EQ(god(3)->getDownText()->getString(), "免费");
    EXPECT_EQ(god(5)->getDownText()->getString(), "30金币");
}

TEST_F(WKJisiGodControlTest, APageWithoutTheGodsRowShowsNothingNew)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page-bare.xml");
    // Without a row the control has nothing to bind, so the dictionary, the picture and the price
    // all stay as they were when it was built.
    EXPECT_EQ(god(2)->getDictValue(), nullptr);
    EXPECT_EQ(god(2)->getChildByTag(WKJisiGodControl::kGodPictureTag), nullptr);
    EXPECT_EQ(god(2)->getDownText()->getString(), "");
}

// --- Sacrificing ---

TEST_F(WKJisiGodControlTest, AGoldSacrificeAsksFirstAndSendsOnAccept)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    // The sound counter is read before the tap and only the difference is checked, so sounds
    // played earlier don't matter.
    const int before = support::buttonSounds();
    tapGod(2);
    EXPECT_EQ(support::buttonSounds(), before + 1);
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->getGcID(), 200);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"您确定花费20金币进行祭祀吗?"});
    // The one request so far is the page data. Neither the sacrifice nor the blink may start while
    // the question is open.
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_FALSE(blinks(2));
    confirmation()->acceptButtonTapped(nullptr);
    // Two requests are awaited: the page data and then the sacrifice. The wait has to come before
    // sent() is read, or the last entry could still be the page data.
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 2));
    EXPECT_EQ(sent().back(), "fete!dofete?feteId=2&#dofete");
    EXPECT_TRUE(blinks(2));
}

TEST_F(WKJisiGodControlTest, AGoldSacrificeGoesAtOnceWhenThePlayerSwitchedTheQuestionOff)
{
    ASSERT_NE(page_, nullptr);
    // The setting is loaded before the tap because the tap decides whether to ask. God 5 costs 30
    // gold, so without it the question would appear.
    WKGoldConfirmManager::sharedInstance()->loadData(support::convertedFixture("city/skins/gold-confirm-off.xml"));
    loadPage("jisi-page.xml");
    tapGod(5);
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 2));
    EXPECT_EQ(sent().back(), "fete!dofete?feteId=5&#dofete");
    EXPECT_EQ(alertTexts(), std::vector<std::string>{});
}

TEST_F(WKJisiGodControlTest, AFreeSacrificeGoesAtOnceAndBlinks)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    tapGod(1);
    ASSERT_TRUE(harness_.http().waitForRequests(startRequests_ + 2));
    EXPECT_EQ(sent().back(), "fete!dofete?feteId=1&#dofete");
    EXPECT_EQ(alertTexts(), std::vector<std::string>{});
    EXPECT_TRUE(blinks(1));
    // Three times fade in 0.3 s, wait 0.2 s, fade out 0.2 s and wait 0.1 s.
    engine::Node* altar = god(1)->getChildByTag(WKJisiGodControl::kSelectionAltarTag);
    // One round takes 0.3 + 0.2 + 0.2 + 0.1 = 0.8 s and three take 2.4 s. After 10 frames 1.0 s
    // has passed and the second round is running; after 20 more it is 3.0 s and the blink is over.
    harness_.stepFrames(10, 0.1f);
    EXPECT_TRUE(blinks(1));
    harness_.stepFrames(20, 0.1f);
    EXPECT_FALSE(blinks(1));
    // The last fade has to end at zero, or the altar would stay lit after the blink.
    EXPECT_EQ(altar->getOpacity(), 0);
}

struct GainCase {
    const char* name;
    const char* reply;
    const char* message;
};

// Doubling twice makes four times the amount, so 1000 is shown as 4000. Several gains are joined
// with nothing between them, and a gain without an opening phrase starts directly with 获得.
const GainCase kGainCases[] = {
    {"DevotionDoublesTheAmountTwice", "dofete-doubled.xml", "虔诚祭祀, 感天动地, 获得4000银币"},
    {"WithoutDevotionTheAmountAsSent", "dofete-plain.xml", "感天动地, 获得1000银币"},
    {"SeveralGainsJoinedInOrder", "dofete-several.xml", "神灵现身, 获得300军功惊天动地, 获得5宝石获得20威望"},
};

class WKJisiGodControlGainTest : public WKJisiGodControlTest, public testing::WithParamInterface<GainCase> {};

TEST_P(WKJisiGodControlGainTest, TheGainsRiseAsOneWhiteMessageAndThePageReloads)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    // Both replies are set before the tap, because the reload follows the sacrifice's reply
    // without another step from the test.
    answer("dofete", GetParam().reply);
    answer("getFeteInfo", "jisi-page-later.xml");
    tapGod(3);
    // Stops after the second reply, the sacrifice's, so the message is checked before the reload's
    // reply is handled.
    deliver(2);
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{std::string(GetParam().message) + " (255,255,255)"});
    deliver(3);
    EXPECT_EQ(sent(), (std::vector<std::string>{"fete!getFeteInfo?#page data", "fete!dofete?feteId=3&#dofete",
                                                "fete!getFeteInfo?#page data"}));
    // The first page's devotion is 100, so 200 shows that the reload's data reached the level
    // controls too.
    EXPECT_EQ(level(3)->getDevotion(), 200);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKJisiGodControlGainTest, testing::ValuesIn(kGainCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKJisiGodControlTest, ARefusedSacrificeIsShownAndThePageStays)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    answer("dofete", "dofete-refused.xml");
    tapGod(1);
    deliver(2);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"今日祭祀次数已用完"});
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{});
    // That nothing is sent can only be shown by waiting. A third request would be the reload, and
    // the wait has to run out without it.
    EXPECT_FALSE(harness_.http().waitForRequests(startRequests_ + 3, std::chrono::milliseconds(50)));
}

TEST_F(WKJisiGodControlTest, RepliesOfOtherTagsAreIgnored)
{
    ASSERT_NE(page_, nullptr);
    // Hands a valid sacrifice reply to the control under the page data's tag: the tag decides, not
    // the content. No page was loaded, so the list of requests stays empty.
    god(1)->requestDidFinish("page data", support::convertedFixture("city/skins/dofete-plain.xml"), nullptr);
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{});
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

}  // namespace
