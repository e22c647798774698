// The personal-token panel over the new world map: each slot's picture and configuration by
// kind, the buy slot behind its gold confirmation, own tokens behind their questions, the
// hand-over of enemy-side tokens and the reloads after every command.
#include "worldmap/WKNewWorldTokenPanelA.h"

#include "core/WKResourceManager.h"
#include "worldmap/WKNewWorldCity.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKNewWorldTokenButton.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/scene/Scale9Sprite.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Opens the token panel the way the player does, from the new-world scene, and checks its slots,
// questions and commands against scripted replies. The constructor loads the map, has the token
// list answered and leaves three requests sent, so the tests count on from three. A reply is
// queued before the step that sends its command; a press raises a question or acts at once, the
// answer sends the command, and deliver() hands over the reply, which may start further requests.
// Slots are looked up again after a reload, because their kinds move with the list.
class WKNewWorldTokenPanelATest : public worldtest::WorldMapTest {
protected:
    WKNewWorldTokenPanelATest()
    {
        record()->setAreaid(1);
        record()->setNation(1);
        answer("getNewArea", "getNewArea.xml");
        answer("getNewAreaTreasureInfo", "treasureInfo.xml");
        main_->showNewWorld();
        world_ = dynamic_cast<WKNewWorldScene*>(main_->getCurrentScene());
        EXPECT_NE(world_, nullptr);
        deliver(2);
        // The list reply has to be queued before the button callback, which sends the third
        // request; the panel opens only from that reply.
        answer("getNewAreaToken", "tokenList.xml");
        world_->gerenlingBtnFc(nullptr);
        deliver(3);
        panel_ = openPanel<WKNewWorldTokenPanelA>();
        EXPECT_NE(panel_, nullptr);
        harness_.stepFrames(8);
    }

    // Gives null when the panel has no child of that name or the child is not a token button, so
    // tests that could meet this assert first.
    WKNewWorldTokenButton* slot(int index) const
    {
        return dynamic_cast<WKNewWorldTokenButton*>(panel_->getChildByName("token" + std::to_string(index), -1));
    }
    static bool pictured(WKNewWorldTokenButton* button, const char* frame, engine::ControlState state)
    {
        // A frame is recognised by its source rectangle, and a state without a sprite counts as
        // not pictured.
        engine::Scale9Sprite* sprite = button->getBackgroundSpriteForState(state);
        return sprite && sprite->getSourceRect() == WKResourceManager::sharedInstance()->getSpriteFrameRect(frame);
    }

    // Borrowed from the running scene, while the Ref below keeps the panel usable after it has
    // closed.
    WKNewWorldScene* world_ = nullptr;
    engine::Ref<WKNewWorldTokenPanelA> panel_;
};

TEST_F(WKNewWorldTokenPanelATest, EveryEntryGetsTheListsSharedValues)
{
    // These values stand once beside the tokens in the reply, yet the panel copies them into the
    // entries, so a button can build its texts from its own dictionary alone.
    engine::Dictionary* entry = slot(2)->getInfoDict();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(text(entry, "nextbuygold"), "50");
    EXPECT_EQ(text(entry, "canrefresh"), "1");
    EXPECT_EQ(text(entry, "onecost"), "10");
}

struct SlotCase {
    const char* name;
    int slot;
    int kind;
    const char* normal;
    // Expected for both the highlighted and the disabled state.
    const char* other;
    bool enabled;
    const char* command;
    const char* question;
    const char* goldQuestion;
};

// The rows follow the slots of tokenList.xml. The digit in a token's picture is its level, so the
// build token of level 2 shows zao2. Only the buy slot changes its picture when highlighted, only
// the empty slot is disabled, and the 50 in the gold question is the list's nextbuygold.
const SlotCase kSlotCases[] = {
    {"BuySlot", 0, -1, "gerenling_pic_goumai.png", "gerenling_pic_goumai2.png", true, "buyMaxNewAreaTokenNum", "",
     "你确定要花费50金币购买个人令吗？"},
    {"EmptySlot", 1, 0, "gerenling_pic_meiyou.png", "gerenling_pic_meiyou.png", false, "", "", ""},
    {"BuildTokenOfLevel2", 2, 1, "gerenling_pic_zao2.png", "gerenling_pic_zao2.png", true, "useConstuctToken",
     "你确定要使用建造令吗？", ""},
    {"MoveTokenOfLevel3", 3, 3, "gerenling_pic_shun3.png", "gerenling_pic_shun3.png", true, "useTransferToken",
     "你确定要使用移动令吗？", ""},
    {"SlanderTokenHasNoCommand", 4, 5, "gerenling_pic_bang1.png", "gerenling_pic_bang1.png", true, "", "", ""},
};

class WKNewWorldTokenSlotTest : public WKNewWorldTokenPanelATest, public testing::WithParamInterface<SlotCase> {};

TEST_P(WKNewWorldTokenSlotTest, EachKindSetsItsPicturesAndItsWholeConfiguration)
{
    WKNewWorldTokenButton* button = slot(GetParam().slot);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTokenKind(), GetParam().kind);
    EXPECT_TRUE(pictured(button, GetParam().normal, engine::kControlStateNormal));
    EXPECT_TRUE(pictured(button, GetParam().other, engine::kControlStateHighlighted));
    EXPECT_TRUE(pictured(button, GetParam().other, engine::kControlStateDisabled));
    EXPECT_EQ(button->isEnabled(), GetParam().enabled);
    // The module is the same even for slots whose command is empty.
    EXPECT_EQ(button->getCommandModule(), "world");
    EXPECT_EQ(button->getCommandSubmodule(), GetParam().command);
    EXPECT_EQ(button->getAlertText(), GetParam().question);
    EXPECT_EQ(button->getGoldAlertText(), GetParam().goldQuestion);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Slots, WKNewWorldTokenSlotTest, testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKNewWorldTokenPanelATest, BuyingASlotIsSentOnlyAfterTheGoldConfirmationThenTheListReloads)
{
    press(panel_.get(), "token0");
    EXPECT_THAT(alertTexts(), ElementsAre("你确定要花费50金币购买个人令吗？"));
    // Still the three requests of the constructor: the press alone has sent nothing.
    EXPECT_EQ(sentCount(), 3u);
    answer("buyMaxNewAreaTokenNum", "ok.xml");
    answer("getNewAreaToken", "tokenListBought.xml");
    answerAlert("1");
    // The purchase is the fourth request, and its reply triggers the list request, which is the
    // fifth; hence two deliveries in this order.
    deliver(4);
    deliver(5);
    EXPECT_THAT(commands(5), testing::IsSupersetOf({"world!buyMaxNewAreaTokenNum.action?#buyMaxNewAreaTokenNum",
                                                   "world!getNewAreaToken.action?#getNewAreaToken"}));
    // The bought slot now holds a token of kind 4, and the buy slot has moved one place on.
    EXPECT_EQ(slot(0)->getTokenKind(), 4);
    EXPECT_EQ(slot(1)->getTokenKind(), -1);
}

TEST_F(WKNewWorldTokenPanelATest, ASlotThatChangesKindKeepsNothingOfTheOldOne)
{
    answer("buyMaxNewAreaTokenNum", "ok.xml");
    answer("getNewAreaToken", "tokenListBought.xml");
    press(panel_.get(), "token0");
    answerAlert("1");
    deliver(4);
    deliver(5);
    // The former buy slot is now an inspire token: its question, its post keys, no gold question.
    WKNewWorldTokenButton* inspire = slot(0);
    EXPECT_EQ(inspire->getAlertText(), "你确定要使用鼓舞令吗？");
    EXPECT_EQ(inspire->getGoldAlertText(), "");
    ASSERT_NE(inspire->getPostKeysValues(), nullptr);
    // The post keys map a parameter to the name of an entry field, not to a value: "id" is looked
    // up when sending, as in newTokenId=502 for the move token.
    EXPECT_EQ(text(inspire->getPostKeysValues(), "newTokenId"), "id");
    // 57 is the scheme of the buy slot, checked below, so it must not survive the change of kind.
    EXPECT_NE(inspire->getFloatingMessageScheme(), 57);
    // The former empty slot is now the buy slot, priced without a price left: the plain question.
    WKNewWorldTokenButton* buy = slot(1);
    EXPECT_EQ(buy->getAlertText(), "");
    EXPECT_EQ(buy->getGoldAlertText(), "你确定要花费金币购买个人令吗？");
    EXPECT_EQ(buy->getPostKeysValues(), nullptr);
    EXPECT_EQ(buy->getFloatingMessageScheme(), 57);
}

TEST_F(WKNewWorldTokenPanelATest, UsingAMoveTokenSendsItsIdReloadsTheMapAndTheList)
{
    answer("useTransferToken", "transferTokenUsed.xml");
    answer("getNewArea", "getNewArea.xml");
    answer("getNewAreaToken", "tokenList.xml");
    press(panel_.get(), "token3");
    EXPECT_THAT(alertTexts(), ElementsAre("你确定要使用移动令吗？"));
    answerAlert("1");
    deliver(4);
    // Index 3 is the fourth request, the first one after the constructor's three.
    EXPECT_EQ(commands(4).at(3), "world!useTransferToken.action?newTokenId=502&#useTransferToken");
    EXPECT_THAT(floatingTexts(), ElementsAre("您使用了3级移动令，迁移CD减少30%"));
    // The superset leaves the order of the two reloads open and lets the earlier requests stand in
    // the list.
    EXPECT_THAT(commands(6), testing::IsSupersetOf({"world!getNewArea.action?#getNewArea",
                                                   "world!getNewAreaToken.action?#getNewAreaToken"}));
}

TEST_F(WKNewWorldTokenPanelATest, AnEnemySideTokenGoesToTheMapAndClosesThePanelWithoutARequest)
{
    // A token of kind 5 asks no question; the press passes its type and id to the map's areas,
    // which enter action mode 7 and wait for a target.
    press(panel_.get(), "token4");
    harness_.stepFrames(10);
    EXPECT_EQ(openPanel<WKNewWorldTokenPanelA>(), nullptr);
    EXPECT_EQ(sentCount(), 3u);
    auto* target = dynamic_cast<WKNewWorldCity*>(world_->getCityDict()->objectForKey("2"));
    EXPECT_EQ(target->getActionTag(), 7);
    EXPECT_EQ(target->getTokenType(), 5);
    EXPECT_EQ(target->getTokenId(), 503);
}

TEST_F(WKNewWorldTokenPanelATest, AnErrorIsShownAndTheListIsNotAskedForAgain)
{
    answer("useConstuctToken", "refused.xml");
    press(panel_.get(), "token2");
    answerAlert("1");
    deliver(4);
    // The answered question is gone from the list, so the refusal is the only alert left.
    EXPECT_THAT(alertTexts(), ElementsAre("操作失败"));
    // Three requests from the constructor and the refused command; a reload would make five.
    EXPECT_EQ(sentCount(), 4u);
}

TEST_F(WKNewWorldTokenPanelATest, AListOfOneTokenIsPreparedLikeAList)
{
    // With a single tokenlist element nothing in the XML marks it as a list, yet slot 0 must be
    // filled and get the shared values. The tokenid of -1 makes it the buy slot, and a price of 0
    // gives the question without a number.
    answerWithText("getNewAreaToken",
                   "<results><state>1</state><nextbuygold>0</nextbuygold><tokenlist><id>7</id><tokenid>-1</tokenid>"
                   "</tokenlist></results>");
    panel_->reloadWebData();
    deliver(4);
    EXPECT_EQ(slot(0)->getTokenKind(), -1);
    EXPECT_EQ(slot(0)->getGoldAlertText(), "你确定要花费金币购买个人令吗？");
    EXPECT_EQ(text(slot(0)->getInfoDict(), "nextbuygold"), "0");
}

}  // namespace
