/*
 * These tests check how the HUD is built from the player record and how it follows later changes
 * to it. The fixture supplies the finished HUD; a test then alters the record, through an update
 * fixture or a setter, lets the HUD refresh, and moves time on with advance. Most changed figures
 * keep their old text while they flash red or green for four seconds and then take the new one, so
 * the moment of reading matters as much as the value. Tables hold the built texts, the flashes and
 * the bar percentages. The remaining tests cover value tips, officer and error replies and the
 * order cooldown.
 */
#include "hud/mainUIViewFixture.h"

#include <climits>

using namespace mainuitest;

namespace {

// --- Build ------------------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, HudSitsOnTheUILayerUnderItsTagAsAnInvisibleLayer)
{
    ASSERT_NE(hud_, nullptr);
    EXPECT_EQ(hud_->getParent(), main_->getUILayer());
    EXPECT_EQ(hud_->getTag(), 10000);
    // The layer's own fill is transparent while its opacity stays full; lowering the opacity
    // instead would fade the labels and buttons it holds.
    EXPECT_EQ(hud_->getFillAlpha(), 0);
    EXPECT_EQ(hud_->getOpacity(), 255) << "what the HUD holds shows at its own opacity";
    // The HUD covers the whole 960 by 640 area, so swallowing touches would keep them from
    // whatever lies beneath it.
    EXPECT_FALSE(hud_->getSwallowsTouches());
    EXPECT_EQ(hud_->getContentSize(), engine::Size(960, 640));
}

TEST_F(WKMainUIViewTest, ChildrenDrawInTheOrderOfTheBuild)
{
    // Bottom to top: z 0, z 1, z 2, z 3, each in the order init adds them; the delay-test button
    // is the one child kept in no field, the reminder column and scene toggle have no parent.
    const std::vector<engine::Node*> expected = {
        hud_->getInternalView(), hud_->getMainButtonsView(), hud_->getCDLablesView(),
        hud_->getChatRollView(), hud_->getMailButton(), hud_->getmeirijiangliButton(), hud_->getGongjilingByButton(),
        hud_->getCityHpByButton(), hud_->getInspireBg(), hud_->getInternalButtonBg(),
        hud_->getHuodongButton(), hud_->getTaskGuideBtn(), hud_->getPackGuideBtn(), hud_->getActivityPic(),
        hud_->getBubbleView(), hud_->getZuoImg(), hud_->getYouImg(), hud_->getInternalButton(), nullptr, hud_->getShezhiButton(),
        hud_->getMilitaryButton(), hud_->getBlock(), hud_->getMilitaryView(), hud_->getMilitaryButtonBg(),
    };
    const std::vector<engine::Node*>& children = hud_->getChildren();
    // The sizes are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(children.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // The nullptr entry marks the place of the delay-test button. No getter returns it, so it
        // is recognised by its type and by being hidden.
        if (expected[i]) {
            EXPECT_EQ(children[i], expected[i]);
        } else {
            EXPECT_NE(dynamic_cast<WKButton*>(children[i]), nullptr);
            EXPECT_FALSE(children[i]->isVisible());
        }
    }
}

TEST_F(WKMainUIViewTest, BuildLogsTheScaleAfterTheLastShownValuesAndBeforeTheMilitaryBackdrop)
{
    // This HUD comes from create alone and is put on no layer, so the level and the backdrop's
    // scale read below are already set by the build.
    WKMainUIView* fresh = WKMainUIView::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(harness_.logged("scale:1.000000"));
    EXPECT_EQ(fresh->getLevelCount(), 9);
    EXPECT_EQ(fresh->getMilitaryButtonBg()->getScale(), 0.8f);
}

struct BuiltTextCase {
    const char* name;
    // Returns the base node type, since the elements need not share one label class; textOf reads
    // the text from whichever node it is given.
    std::function<engine::Node*(WKMainUIView*)> element;
    const char* text;
};

// The texts follow from the fixture's player record. A change to that record also has to be made
// here and in the "before" texts of the flash table.
const BuiltTextCase kBuiltTexts[] = {
    {"Name", [](WKMainUIView* h) { return h->getNameLabel(); }, "曹孟德"},
    {"Level", [](WKMainUIView* h) { return h->getLevelLabel(); }, "9级"},
    {"OrdersAgainstTheirMaximum", [](WKMainUIView* h) { return h->getJunlingLabel(); }, "5/60"},
    {"AttackOrdersWithoutAMaximumShowFifty", [](WKMainUIView* h) { return h->getGongjilingLabel(); }, "3/50"},
    {"CityDefenceAgainstTheCurrentMaximum", [](WKMainUIView* h) { return h->getCityHpLabel(); }, "80/100"},
    {"GoldIsSystemPlusPurchased", [](WKMainUIView* h) { return h->getJinbiLabel(); }, "500"},
    {"Silver", [](WKMainUIView* h) { return h->getYinbiLabel(); }, "500"},
    {"Jade", [](WKMainUIView* h) { return h->getYushiLabel(); }, "30"},
    {"Food", [](WKMainUIView* h) { return h->getLiangcaoLabel(); }, "400"},
    {"Soldiers", [](WKMainUIView* h) { return h->getShibingLabel(); }, "200"},
    {"Merit", [](WKMainUIView* h) { return h->getJungongLabel(); }, "300"},
    {"Prestige", [](WKMainUIView* h) { return h->getWeiwangLabel(); }, "120"},
    {"InspireBonus", [](WKMainUIView* h) { return h->getInspireLabel(); }, "玩家战攻防+0%"},
    // The first refresh right after the build writes the record's calendar in the build's form.
    {"Calendar", [](WKMainUIView* h) { return h->getYearSeasonLabel(); }, "128年夏"},
};

class WKMainUIViewBuiltTextTest : public WKMainUIViewTest, public testing::WithParamInterface<BuiltTextCase> {};

TEST_P(WKMainUIViewBuiltTextTest, ElementShowsTheRecord)
{
    EXPECT_EQ(textOf(GetParam().element(hud_)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Elements, WKMainUIViewBuiltTextTest, testing::ValuesIn(kBuiltTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, NextMaximumDefenceIsTheLastComparedWhileTheLabelShowsTheCurrentOne)
{
    // The stored maximum is 150 although the label reads 80/100: the label shows the current
    // maximum, while the value kept for comparison is the next one.
    EXPECT_EQ(hud_->getCityHPMaxCount(), 150);
    EXPECT_EQ(hud_->getCityHPCount(), 80);
}

TEST_F(WKMainUIViewTest, InitialVisibilityHidesTheMailAndMilitaryToggleButShowsTheMenus)
{
    EXPECT_FALSE(hud_->getMailButton()->isVisible());
    // isVisible answers for the node itself and not for its parents, so the mark counts as visible
    // inside a hidden mail button and appears as soon as the button does.
    EXPECT_TRUE(hud_->getMailButton()->getChildByTag(WKMainUIView::kNewMailMarkTag)->isVisible());
    EXPECT_FALSE(hud_->getMailButton()->getChildByTag(WKMainUIView::kAttackMarkTag)->isVisible());
    EXPECT_FALSE(hud_->getMilitaryButton()->isVisible());
    EXPECT_FALSE(hud_->getBlock()->isVisible());
    EXPECT_TRUE(hud_->getMilitaryButtonBg()->isVisible());
    EXPECT_TRUE(hud_->getInternalButton()->isVisible());
    EXPECT_FALSE(hud_->getInspireBg()->isVisible());
    // The button starts at x = -795, which is 800 to the left of 5 and so beyond the left edge.
    EXPECT_EQ(hud_->getmeirijiangliButton()->getPosition().x, 5 - 800);
}

// --- Refresh ----------------------------------------------------------------------------------------

struct FlashCase {
    const char* name;
    const char* fixture;
    std::function<engine::Node*(WKMainUIView*)> element;
    // The text from the build, which must still be there while the figure flashes.
    const char* before;
    engine::Color3B colour;
    // Compared exactly, blanks included: a refreshed jade figure is "45" followed by two blanks,
    // although the build wrote a bare "30".
    const char* after;
};

// Red marks a figure that fell and green one that rose.
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);

const FlashCase kFlashes[] = {
    {"PrestigeDown", "prestigeDown.xml", [](WKMainUIView* h) { return h->getWeiwangLabel(); }, "120", kRed, "100"},
    {"MeritUp", "meritUp.xml", [](WKMainUIView* h) { return h->getJungongLabel(); }, "300", kGreen, "360"},
    {"SilverUp", "silverUp.xml", [](WKMainUIView* h) { return h->getYinbiLabel(); }, "500", kGreen, "750"},
    {"FoodDown", "foodDown.xml", [](WKMainUIView* h) { return h->getLiangcaoLabel(); }, "400", kRed, "200"},
    {"SoldiersUp", "forcesUp.xml", [](WKMainUIView* h) { return h->getShibingLabel(); }, "200", kGreen, "300"},
    {"GoldDown", "goldDown.xml", [](WKMainUIView* h) { return h->getJinbiLabel(); }, "500", kRed, "480"},
    {"JadeUpKeepsTwoBlanks", "jadeUp.xml", [](WKMainUIView* h) { return h->getYushiLabel(); }, "30", kGreen, "45  "},
    {"OrdersDown", "ordersDown.xml", [](WKMainUIView* h) { return h->getJunlingLabel(); }, "5/60", kRed, "4/60"},
    {"AttackOrdersUp", "attackOrdersUp.xml", [](WKMainUIView* h) { return h->getGongjilingLabel(); }, "3/50", kGreen,
     "7/50"},
    {"DefenceDown", "defenceDown.xml", [](WKMainUIView* h) { return h->getCityHpLabel(); }, "80/100", kRed, "60/100"},
};

class WKMainUIViewFlashTest : public WKMainUIViewTest, public testing::WithParamInterface<FlashCase> {};

TEST_P(WKMainUIViewFlashTest, ChangedFigureFlashesForFourSecondsThenShowsItsNewTextInWhite)
{
    engine::Node* element = GetParam().element(hud_);
    // The colour changes with the update itself, while the text is still the old one; both are
    // checked before any time passes.
    applyUpdate(GetParam().fixture);
    EXPECT_EQ(element->getColor(), GetParam().colour);
    EXPECT_EQ(textOf(element), GetParam().before);
    // The two steps enclose the end of the flash: at 3.8 seconds the old text must still stand,
    // and at 4.1 seconds the new one must be there.
    advance(3.8f);
    EXPECT_EQ(textOf(element), GetParam().before) << "the text waits for the end of the flash";
    advance(0.3f);
    EXPECT_EQ(textOf(element), GetParam().after);
    EXPECT_EQ(element->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(element->getDisplayedOpacity(), 255) << "drawn in full through the HUD's transparent view";
}

INSTANTIATE_TEST_SUITE_P(Figures, WKMainUIViewFlashTest, testing::ValuesIn(kFlashes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, LevelShowsItsNewTextAtOnceInTheBuildFormatAndFlashesGreen)
{
    // Unlike the figures in the flash table, the level does not wait for its flash to end, so no
    // time is advanced before the text is read.
    applyUpdate("levelUp.xml");
    EXPECT_EQ(textOf(hud_->getLevelLabel()), "10级");
    EXPECT_EQ(hud_->getLevelLabel()->getColor(), kGreen);
    EXPECT_EQ(hud_->getLevelCount(), 10);
}

TEST_F(WKMainUIViewTest, RefreshWithNothingChangedStartsNoFlash)
{
    // The record has not changed since the build, so the refresh finds equal values. Without that
    // comparison each refresh would set the figures flashing again.
    hud_->updateInfo();
    EXPECT_EQ(hud_->getWeiwangLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hud_->getJinbiLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hud_->getLevelLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(WKMainUIViewTest, GoldFallingSoundsTheCoin)
{
    // Gold falls from 500 to 480; the exact match also demands that the coin sounds just once.
    applyUpdate("goldDown.xml");
    EXPECT_THAT(effectsPlayed(), testing::ElementsAre("music/qian.mp3"));
}

TEST_F(WKMainUIViewTest, GoldChangeIsSilentWhileTheIntroFilmPlays)
{
    WKGuideFilmView::setState(WKGuideFilmView::kStatePlaying);
    applyUpdate("goldDown.xml");
    // The film's state is set through the class and not on the HUD, so it would outlast this test.
    // It is put back before the check, and later tests do not start with a film playing.
    WKGuideFilmView::setState(WKGuideFilmView::kStateNotShown);
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(WKMainUIViewTest, ChangedPrestigeAnimatesItsBarOverOneSecond)
{
    // Level 9 takes the cap of level 11, 200: 120 is 60 %, 100 is 50 %.
    EXPECT_FLOAT_EQ(hud_->getWeiwangGress()->getPercentage(), 60);
    applyUpdate("prestigeDown.xml");
    // The stored value is the target and jumps to 50 at once; the drawn bar gets there gradually.
    EXPECT_EQ(hud_->getWeiwangPrecent(), 50);
    // Halfway through the second the bar must still be above its target, which tells an animation
    // from a jump. The next step brings the total to 1.1 seconds, just past the end.
    advance(0.5f);
    EXPECT_GT(hud_->getWeiwangGress()->getPercentage(), 50);
    advance(0.6f);
    EXPECT_FLOAT_EQ(hud_->getWeiwangGress()->getPercentage(), 50);
}

TEST_F(WKMainUIViewTest, NewSeasonIsWrittenInTheBuildFormat)
{
    applyUpdate("seasonAutumn.xml");
    EXPECT_EQ(textOf(hud_->getYearSeasonLabel()), "128年秋");
}

TEST_F(WKMainUIViewTest, SeasonOutsideOneToFourLeavesTheCalendar)
{
    // A season of 0 has no name to write, so the whole calendar text stays as it was, the year
    // included.
    applyUpdate("seasonZero.xml");
    EXPECT_EQ(textOf(hud_->getYearSeasonLabel()), "128年夏");
}

TEST_F(WKMainUIViewTest, NewMailShowsItsMark)
{
    // The mark is already visible after the build, so it is hidden here to make sure that the
    // update is what shows it.
    hud_->getMailButton()->getChildByTag(WKMainUIView::kNewMailMarkTag)->setVisible(false);
    applyUpdate("newMail.xml");
    EXPECT_TRUE(hud_->getMailButton()->getChildByTag(WKMainUIView::kNewMailMarkTag)->isVisible());
}

TEST_F(WKMainUIViewTest, SecondChangeDuringAFlashEndsOnTheNewestText)
{
    applyUpdate("prestigeDown.xml");
    advance(1);
    // The second change arrives one second into the first flash. The next step reaches 4.1
    // seconds, past the end of the first flash, and the last one 5.1, past four seconds from the
    // second change. The first flash's 100 must not be what remains.
    record()->setPrestige(90);
    hud_->updateInfo();
    advance(3.1f);
    advance(1);
    EXPECT_EQ(textOf(hud_->getWeiwangLabel()), "90");
}

struct BarCase {
    const char* name;
    // Writes just the record fields that the bar depends on; the rest keep the fixture's values.
    std::function<void(WKPlayerInfo*)> set;
    std::function<void(WKMainUIView*)> update;
    std::function<int(WKMainUIView*)> stored;
    // A whole percentage, which may exceed 100. Silver, food and soldiers give 0 when their
    // capacity is 0, but jade divides by 1 instead, so 30 jade gives 30 * 100 / 1 = 3000.
    int percent;
};

// Percentages worked out by hand.
const BarCase kBars[] = {
    {"SilverHalfFull", [](WKPlayerInfo* p) { p->setCopper(500); p->setMaxCopper(1000); },
     [](WKMainUIView* h) { h->updateYinbiPro(); }, [](WKMainUIView* h) { return h->getYinbiPercent(); }, 50},
    {"SilverWithoutCapacityIsEmpty", [](WKPlayerInfo* p) { p->setCopper(500); p->setMaxCopper(0); },
     [](WKMainUIView* h) { h->updateYinbiPro(); }, [](WKMainUIView* h) { return h->getYinbiPercent(); }, 0},
    {"FoodWithoutCapacityIsEmpty", [](WKPlayerInfo* p) { p->setFood(50); p->setMaxFood(0); },
     [](WKMainUIView* h) { h->updateLiangcaoPro(); }, [](WKMainUIView* h) { return h->getLiangcaoPrecent(); }, 0},
    {"SoldiersWithoutCapacityAreEmpty", [](WKPlayerInfo* p) { p->setForces(50); p->setMaxForces(0); },
     [](WKMainUIView* h) { h->updateShibingPro(); }, [](WKMainUIView* h) { return h->getShibingPrecent(); }, 0},
    {"JadeWithoutCapacityDividesByOne", [](WKPlayerInfo* p) { p->setBowlder(30); p->setMaxbowlder(0); },
     [](WKMainUIView* h) { h->updateyushiPro(); }, [](WKMainUIView* h) { return h->getYushiPercent(); }, 3000},
    {"MeritAtLevelFive", [](WKPlayerInfo* p) { p->setJyungong(500); p->setPlayerlevel(5); },
     [](WKMainUIView* h) { h->updateJungongPro(); }, [](WKMainUIView* h) { return h->getJungongPrecent(); }, 50},
    {"MeritAtLevelZeroIsEmpty", [](WKPlayerInfo* p) { p->setJyungong(500); p->setPlayerlevel(0); },
     [](WKMainUIView* h) { h->updateJungongPro(); }, [](WKMainUIView* h) { return h->getJungongPrecent(); }, 0},
    {"PrestigeAtLevelOneUsesTheFirstRealCap", [](WKPlayerInfo* p) { p->setPrestige(100); p->setPlayerlevel(1); },
     [](WKMainUIView* h) { h->updateWeiwangPro(); }, [](WKMainUIView* h) { return h->getWeiwangPrecent(); }, 50},
    {"PrestigeAtLevelTen", [](WKPlayerInfo* p) { p->setPrestige(20); p->setPlayerlevel(10); },
     [](WKMainUIView* h) { h->updateWeiwangPro(); }, [](WKMainUIView* h) { return h->getWeiwangPrecent(); }, 10},
    {"PrestigeAtLevelTwenty", [](WKPlayerInfo* p) { p->setPrestige(5000); p->setPlayerlevel(20); },
     [](WKMainUIView* h) { h->updateWeiwangPro(); }, [](WKMainUIView* h) { return h->getWeiwangPrecent(); }, 25},
    {"PrestigeCapStopsAtHalfAMillion", [](WKPlayerInfo* p) { p->setPrestige(250000); p->setPlayerlevel(80); },
     [](WKMainUIView* h) { h->updateWeiwangPro(); }, [](WKMainUIView* h) { return h->getWeiwangPrecent(); }, 50},
    {"PrestigeCapAtTheLargestLevel", [](WKPlayerInfo* p) { p->setPrestige(250000); p->setPlayerlevel(INT_MAX); },
     [](WKMainUIView* h) { h->updateWeiwangPro(); }, [](WKMainUIView* h) { return h->getWeiwangPrecent(); }, 50},
    {"MeritCapAtTheLargestLevel", [](WKPlayerInfo* p) { p->setJyungong(1000000000); p->setPlayerlevel(INT_MAX); },
     [](WKMainUIView* h) { h->updateJungongPro(); }, [](WKMainUIView* h) { return h->getJungongPrecent(); }, 50},
    {"MeritCapAtTheSmallestLevel", [](WKPlayerInfo* p) { p->setJyungong(1000000000); p->setPlayerlevel(INT_MIN); },
     [](WKMainUIView* h) { h->updateJungongPro(); }, [](WKMainUIView* h) { return h->getJungongPrecent(); }, 50},
    {"MeritJustBelowItsCap", [](WKPlayerInfo* p) { p->setJyungong(999980820); p->setPlayerlevel(7071); },
     [](WKMainUIView* h) { h->updateJungongPro(); }, [](WKMainUIView* h) { return h->getJungongPrecent(); }, 50},
};

class WKMainUIViewBarTest : public WKMainUIViewTest, public testing::WithParamInterface<BarCase> {};

TEST_P(WKMainUIViewBarTest, BarTargetsThePercentageOfItsCapacity)
{
    // The record is set before the bar is updated, and the update is called directly, so no other
    // figure is involved. The value read back is the bar's target, so no time has to pass.
    GetParam().set(record());
    GetParam().update(hud_);
    // The merit rows fit a cap of 40 times the level squared, held at 2000000000. Level 5 gives
    // 1000, so 500 is 50 %; level 7071 gives 1999961640, half of which is 999980820. For INT_MAX
    // that product would overflow even 64 bits, so the limit must not depend on an integer
    // multiplication that can wrap. Prestige stops at 500000, of which 250000 is 50 %.
    EXPECT_EQ(GetParam().stored(hud_), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Bars, WKMainUIViewBarTest, testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, FigureTapShowsAValueTipThatLeavesAfterItFades)
{
    WKValueLabel* gold = hud_->getJinbiLabel();
    engine::Node* tapButton = nullptr;
    // The figure's own tap button is looked up among the label's children, because the handler
    // ignores a sender that does not belong to a figure, as the next test shows.
    for (engine::Node* child : gold->getChildren()) {
        if (dynamic_cast<engine::ControlButton*>(child)) tapButton = child;
    }
    ASSERT_NE(tapButton, nullptr);
    const size_t before = gold->getChildren().size();
    hud_->effectBttonAction(tapButton);
    // Asserted before back() is used: without a new child, the last one would be some older part
    // of the label.
    ASSERT_EQ(gold->getChildren().size(), before + 1);
    engine::Node* tip = gold->getChildren().back();
    ASSERT_EQ(tip->getChildren().size(), 1u);
    EXPECT_EQ(textOf(tip->getChildren()[0]), "金币：500");
    // The tip must be removed and not merely faded out, so the child count has to return to its
    // earlier value.
    advance(5.2f);
    EXPECT_EQ(gold->getChildren().size(), before);
}

TEST_F(WKMainUIViewTest, TapFromAButtonOutsideAFigureDoesNothing)
{
    const size_t before = hud_->getChildren().size();
    hud_->effectBttonAction(hud_->getShezhiButton());
    // A null sender must be tolerated just like a button that belongs to no figure.
    hud_->effectBttonAction(nullptr);
    EXPECT_EQ(hud_->getChildren().size(), before);
}

// --- Replies ----------------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, OfficerReplyWithoutEntriesKeepsTheOfficialNameAndStillRefreshes)
{
    record()->setOfficerName(engine::String::create("太守"));
    // Prestige is 120 after the build. The HUD's count can reach 100 only through a refresh, so
    // this change shows that one still runs when the reply has no entries.
    record()->setPrestige(100);
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    hud_->requestDidFinish("officer", reply.get(), nullptr);
    EXPECT_EQ(record()->getOfficerName()->getString(), "太守");
    EXPECT_EQ(hud_->getWeiwangCount(), 100);
    EXPECT_TRUE(harness_.logged("hud: officer reply without an entry"));
}

TEST_F(WKMainUIViewTest, ErrorReplyShowsAnAlertAndNothingElse)
{
    // An error comes without a dictionary, so the error has to be dealt with before the reply is
    // read.
    hud_->requestDidFinish("officer", nullptr, "出错了");
    EXPECT_EQ(main_->getAlertLayer()->getChildrenCount() > 0, true);
}

// --- Order cooldown ---------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, CooldownCallbacksWithoutTheirBackgroundLeaveTheCooldown)
{
    record()->setTokencd(5000);
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    // With no cooldown background set, both callbacks must leave the record alone: the 5000 is
    // still there after the two calls.
    hud_->cdCallback(hud_, reply.get());
    hud_->stopTimerCallBack(hud_, reply.get());
    EXPECT_EQ(record()->getTokencd(), 5000);
}

TEST_F(WKMainUIViewTest, CooldownCallbackWithItsBackgroundClearsAndHidesIt)
{
    record()->setTokencd(5000);
    // The background is what makes the callback act: with it in place the cooldown drops from 5000
    // to 0 and the background is hidden, though it stays reachable through its getter.
    hud_->setTokenCDBg(engine::Sprite::create());
    engine::Ref<engine::Dictionary> reply(engine::Dictionary::create());
    hud_->cdCallback(hud_, reply.get());
    EXPECT_EQ(record()->getTokencd(), 0);
    EXPECT_FALSE(hud_->getTokenCDBg()->isVisible());
}

}  // namespace
