/*
 * Checks the view that closes a legion battle: the winner's picture and names, the gains, and the
 * replay, result table and back buttons. endOf() opens a battle view on the main scene's top
 * layer, stores a report and builds the end view over it; the tests then search its children for
 * pictures and captions, or tap a button and look at what is left. The report lives in the shared
 * player data manager, not in the view, so it must be stored before an end view is created. Gains
 * are the differences between that report and the player's values.
 */
#include "legionbattle/WKLegioBattleEndView.h"

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"
#include "legionbattle/WKLegioBattleResultView.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKLegioBattleEndViewTest : public coretest::MainScenePageTest {
protected:
    WKLegioBattleEndViewTest() : MainScenePageTest("legionbattle/")
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("legionbattle/end");
        enterMainScene();
        // The packs must be in the frame cache before a view is built. showsFrame() needs them
        // too: it reports an uncached frame as not shown, so a check that a picture is absent says
        // something only with the packs loaded.
        for (const char* pack : {"battle/singlebattle/singlebattlePak.plist", "battleAll/battleAllPak.plist",
                                 "battle/legiobattle/legiobattlePak.plist"}) {
            WKResourceManager::sharedInstance()->addSpriteFramesWithFile(pack, nullptr);
        }
        engine::Dictionary* pictures = engine::Dictionary::create();
        pictures->setObject(engine::String::create("qinglongdao"), "青龙刀");
        // An entry that leads to no picture, unlike a name without an entry: here making the
        // item's picture fails, while a name without an entry gets 300.png.
        pictures->setObject(engine::String::create("nothing"), "断剑");
        WKStaticDataManager::sharedInstance()->setItemPic(pictures);
        // Baseline for the gains. end-won.xml carries merit 150 and prestige 40, so it shows 50
        // merit and no prestige; end-prestige.xml carries merit 90 and prestige 55, so it shows 15
        // prestige and no merit.
        player()->setJyungong(100);
        player()->setPrestige(40);
        player()->setForces(500);
        player()->setToken(1);
    }

    static WKPlayerInfo* player() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // A battle view in that mode on the top layer with the end view over it, the report stored.
    WKLegioBattleEndView* endOf(const char* report, LegioBattleType mode)
    {
        // The two replay modes have no waiting room, so they need no status reply.
        const bool war = mode != LegioBattleTypeReplay && mode != LegioBattleTypeReplayAlt;
        // A war's view waits in its waiting room first; its first status clears any report.
        if (war) answer("TeamsInfo", "teamStatus.xml");
        view_ = WKLegioBattleView::create(engine::Size(960, 640), engine::Size(1024, 768), mode);
        if (!view_.get()) return nullptr;
        main_->getTopLayer()->addChild(view_.get());
        // The status is delivered once the view is on the layer and before the report is stored;
        // the other way round it would clear the report that the end view reads. answered_ holds
        // the running number of the reply to deliver.
        if (war) deliver(++answered_);
        WKLegioBattleXmlInfo::fetchDataFromXmlDict(reply(report));
        WKLegioBattleEndView* end = WKLegioBattleEndView::create(view_.get());
        if (end) view_->addChild(end, 3);
        return end;
    }

    static bool showsFrame(const engine::Node* node, const char* frame)
    {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        engine::SpriteFrame* cached = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        // Texture and rectangle are compared together, because frames of one pack share a texture
        // and differ in their rectangle. A null node, another node type or an uncached frame gives
        // false.
        return sprite && cached && sprite->getTexture() == cached->getTexture() &&
               sprite->getTextureRect() == cached->getRect();
    }

    static engine::Node* childShowing(engine::Node* parent, const char* frame)
    {
        for (engine::Node* child : parent->getChildren()) {
            if (showsFrame(child, frame)) return child;
        }
        return nullptr;
    }

    static engine::Node* childShowingFile(engine::Node* parent, const std::string& file)
    {
        for (engine::Node* child : parent->getChildren()) {
            // Children that are not sprites arrive here as null, so shows() has to accept null.
            if (shows(dynamic_cast<engine::Sprite*>(child), file)) return child;
        }
        return nullptr;
    }

    static std::string captionOf(engine::Node* picture)
    {
        for (engine::Node* child : picture->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) return label->getString();
        }
        // No real caption reads like this, so a picture without a label fails the comparison with
        // a readable value.
        return "(none)";
    }

    static engine::ControlButton* buttonAt(WKLegioBattleEndView* end, float x)
    {
        for (engine::Node* child : end->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            // Comparing floats exactly works because the places used, 360, 480 and 600, are whole
            // numbers that a float holds exactly. The button at 360 replays, the one at 480 opens
            // the result table and the one at 600 goes back.
            if (button && button->getPosition().x == x) return button;
        }
        return nullptr;
    }

    // A player's tap on the button's drawn mark, through the window.
    void press(engine::ControlButton* button)
    {
        // The assertion leaves press() and not the calling test: it keeps null away from tap(),
        // and the test runs on with the failure recorded.
        ASSERT_NE(button, nullptr);
        tap(button);
    }

    // Looks at direct children of the top layer, where endOf() puts its view and where a replay
    // started from the end view has to appear as well.
    std::vector<WKLegioBattleView*> battleViews() const
    {
        std::vector<WKLegioBattleView*> views;
        for (engine::Node* child : main_->getTopLayer()->getChildren()) {
            if (auto* view = dynamic_cast<WKLegioBattleView*>(child)) views.push_back(view);
        }
        return views;
    }

    // Weak, so the fixture does not keep a battle view alive after Back has closed it.
    engine::WeakRef<WKLegioBattleView> view_;
    size_t answered_ = 0;
};

// --- Outcome and gains ------------------------------------------------------------------------

struct OutcomeCase {
    const char* name;
    const char* report;
    const char* picture;
    const char* text;
};

// The report decides who won. The winner is named first in the sentence, so the two names swap
// places between the rows.
const OutcomeCase kOutcomeCases[] = {
    {"AttackersWon", "end-won.xml", "zhandou_pic_shengli.png", "魏国军团战胜了黄巾军"},
    {"DefendersWon", "end-lost.xml", "zhandou_pic_zhanbai.png", "黄巾军战胜了魏国军团"},
};

class WKLegioBattleEndViewOutcomeTest : public WKLegioBattleEndViewTest,
                                        public testing::WithParamInterface<OutcomeCase> {};

TEST_P(WKLegioBattleEndViewOutcomeTest, TheWinnersPictureAndNames)
{
    WKLegioBattleEndView* end = endOf(GetParam().report, LegioBattleTypeReplay);
    ASSERT_NE(end, nullptr);
    engine::Node* picture = childShowing(end, GetParam().picture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), engine::Point(480, 580));
    bool found = false;
    for (engine::Node* child : end->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        // The sentence is recognised by its place and then compared; without a label at that point
        // found stays false.
        if (label && label->getPosition() == engine::Point(480, 480)) found = label->getString() == GetParam().text;
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(end->getContentSize(), engine::Size(960, 640));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WKLegioBattleEndViewOutcomeTest, testing::ValuesIn(kOutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKLegioBattleEndViewTest, AnItemAndMeritStartAt292AndAHalfAndTheItemLooksUpItsBaseName)
{
    WKLegioBattleEndView* end = endOf("end-won.xml", LegioBattleTypeResWar);
    ASSERT_NE(end, nullptr);
    // Two gains start at 292.5 and lie 150 apart, which puts the second at 442.5. The item is
    // 青龙刀碎片 but the picture table has 青龙刀, so the lookup must drop the ending 碎片 while the caption
    // keeps it.
    engine::Node* item = childShowingFile(end, "zhuangbei/qinglongdao.jpg");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getPosition(), engine::Point(292.5f, 400));
    EXPECT_EQ(captionOf(item), "青龙刀碎片*3");
    engine::Node* merit = childShowing(end, "zhandou_pic_jungong.png");
    ASSERT_NE(merit, nullptr);
    EXPECT_EQ(merit->getPosition(), engine::Point(442.5f, 400));
    EXPECT_EQ(captionOf(merit), "获得50军功");
    EXPECT_EQ(childShowing(end, "zhandou_pic_weiwang.png"), nullptr) << "prestige did not rise";
}

TEST_F(WKLegioBattleEndViewTest, AnItemWithoutAPictureEntryShowsTheStandInPicture)
{
    WKLegioBattleEndView* end = endOf("end-prestige.xml", LegioBattleTypeResWar);
    ASSERT_NE(end, nullptr);
    // This report's item has no entry in the fixture's table. It still counts as the first gain
    // and moves prestige to 442.5.
    engine::Node* item = childShowingFile(end, "300.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getPosition(), engine::Point(292.5f, 400));
    engine::Node* prestige = childShowing(end, "zhandou_pic_weiwang.png");
    ASSERT_NE(prestige, nullptr);
    EXPECT_EQ(prestige->getPosition(), engine::Point(442.5f, 400));
    EXPECT_EQ(captionOf(prestige), "获得15威望");
    EXPECT_EQ(childShowing(end, "zhandou_pic_jungong.png"), nullptr) << "merit fell";
}

TEST_F(WKLegioBattleEndViewTest, OneGainAloneStartsAt442AndAHalf)
{
    // The report's merit of 90 stays below 150 and the item name is taken out below, so prestige
    // is the one gain left.
    player()->setJyungong(150);
    // A replay has no waiting-room status that would clear the report, so it can be stored before
    // the view is made. It has to be there already for the item name to be changed.
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(reply("end-prestige.xml"));
    WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo()->setGainItemName(nullptr);
    view_ = WKLegioBattleView::create(engine::Size(960, 640), engine::Size(1024, 768), LegioBattleTypeReplay);
    ASSERT_NE(view_.get(), nullptr);
    WKLegioBattleEndView* end = WKLegioBattleEndView::create(view_.get());
    ASSERT_NE(end, nullptr);
    engine::Node* prestige = childShowing(end, "zhandou_pic_weiwang.png");
    ASSERT_NE(prestige, nullptr);
    EXPECT_EQ(prestige->getPosition(), engine::Point(442.5f, 400));
}

TEST_F(WKLegioBattleEndViewTest, AnItemWhosePictureCannotBeMadeGivesItsPlaceToTheNextGain)
{
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(reply("end-won.xml"));
    WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo()->setGainItemName(engine::String::create("断剑"));
    view_ = WKLegioBattleView::create(engine::Size(960, 640), engine::Size(1024, 768), LegioBattleTypeReplay);
    ASSERT_NE(view_.get(), nullptr);
    WKLegioBattleEndView* end = WKLegioBattleEndView::create(view_.get());
    ASSERT_NE(end, nullptr);
    engine::Node* merit = childShowing(end, "zhandou_pic_jungong.png");
    ASSERT_NE(merit, nullptr);
    // The start is chosen while the item still counts: item and merit make two gains, so the row
    // begins at 292.5. The item's picture then fails without using up its place, and merit stands
    // there rather than at 442.5.
    EXPECT_EQ(merit->getPosition(), engine::Point(292.5f, 400));
}

TEST_F(WKLegioBattleEndViewTest, WithoutPlayerValuesNoMeritOrPrestigeShows)
{
    WKLegioBattleEndView* end = endOf("end-lost.xml", LegioBattleTypeResWar);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(childShowing(end, "zhandou_pic_jungong.png"), nullptr);
    EXPECT_EQ(childShowing(end, "zhandou_pic_weiwang.png"), nullptr);
    // The anchors make the outer buttons grow away from the middle one: 360 − 188 = 172 to 360,
    // then 480 ± 70.5 = 409.5 to 550.5, then 600 to 788. Both gaps are 49.5 wide, so a changed
    // width or anchor shifts the spacing.
    const struct {
        float x;
        engine::Point anchor;
        engine::Size size;
    } buttons[] = {{360, {1, 1}, {188, 73}}, {480, {0.5f, 1}, {141, 73}}, {600, {0, 1}, {188, 73}}};
    for (const auto& expected : buttons) {
        SCOPED_TRACE(expected.x);
        engine::ControlButton* button = buttonAt(end, expected.x);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition().y, 170);
        EXPECT_EQ(button->getAnchorPoint(), expected.anchor);
        EXPECT_EQ(button->getPreferredSize(), expected.size);
    }
}

// --- Back, replay and the result table --------------------------------------------------------

struct BackCase {
    const char* name;
    LegioBattleType mode;
    bool fromLobby;  // "battleType" set as the lobby leaves it
    // Whether Back writes the report's values into the player's data.
    bool copied;
};

// The last two rows share the replay mode and differ in the stored "battleType" alone: with
// "legionBattle" there the battle counts as just fought and its values are applied, without it the
// player's data stays as it was.
const BackCase kBackCases[] = {
    {"ResourceWar", LegioBattleTypeResWar, false, true},
    {"AreaWar", LegioBattleTypeAreaWar, false, true},
    {"JadeMineWar", LegioBattleTypeBowlderResWar, false, true},
    {"LobbyBattle", LegioBattleTypeReplay, true, true},
    {"ReplayFromAList", LegioBattleTypeReplay, false, false},
};

class WKLegioBattleEndViewBackTest : public WKLegioBattleEndViewTest,
                                     public testing::WithParamInterface<BackCase> {};

TEST_P(WKLegioBattleEndViewBackTest, BackClosesTheBattleAndAppliesOnlyAJustFoughtBattle)
{
    if (GetParam().fromLobby) {
        WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create("legionBattle"),
                                                                        "battleType");
    }
    WKLegioBattleEndView* end = endOf("end-won.xml", GetParam().mode);
    ASSERT_NE(end, nullptr);
    press(buttonAt(end, 600));
    // One frame lets the closing finish before the layer is inspected.
    harness_.stepFrame();
    EXPECT_TRUE(battleViews().empty());
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), nullptr);
    // The result table test finds this same frame while the battle is open, so null here means
    // that closing has released the pack.
    EXPECT_EQ(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("zhandou_pic_tanchudi.png"), nullptr);
    if (GetParam().copied) {
        EXPECT_EQ(player()->getJyungong(), 150);
        // Prestige is 40 before and after, so it cannot show the copy. Merit from 100 to 150,
        // forces from 500 to 900 and orders from 1 to 3 do.
        EXPECT_EQ(player()->getPrestige(), 40);
        EXPECT_EQ(player()->getForces(), 900);
        EXPECT_EQ(player()->getToken(), 3);
        EXPECT_EQ(player()->getTokencdflag(), 1);
    } else {
        EXPECT_EQ(player()->getJyungong(), 100);
        EXPECT_EQ(player()->getForces(), 500);
        EXPECT_EQ(player()->getToken(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Battles, WKLegioBattleEndViewBackTest, testing::ValuesIn(kBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The report carries prestige and merit only; orders, forces and the order cooldown moved on
// during the replay and keep their new values.
TEST_F(WKLegioBattleEndViewTest, BackCopiesOnlyTheValuesTheReportCarried)
{
    player()->setTokencd(30);
    WKLegioBattleEndView* end = endOf("end-prestige.xml", LegioBattleTypeResWar);
    ASSERT_NE(end, nullptr);
    // These values change after the end view exists: orders 1 to 6, forces 500 to 2000, cooldown
    // 30 to 200. If Back wrote back older numbers or defaults for what the report does not carry,
    // the checks below would see it.
    player()->setToken(6);
    player()->setForces(2000);
    player()->setTokencd(200);
    press(buttonAt(end, 600));
    harness_.stepFrame();
    EXPECT_TRUE(battleViews().empty());
    EXPECT_EQ(player()->getPrestige(), 55);
    // Merit falls from 100 to 90: a loss is not shown among the gains, yet Back applies it.
    EXPECT_EQ(player()->getJyungong(), 90);
    EXPECT_EQ(player()->getToken(), 6);
    EXPECT_EQ(player()->getForces(), 2000);
    EXPECT_EQ(player()->getTokencd(), 200);
}

TEST_F(WKLegioBattleEndViewTest, ReplayKeepsTheReportAndAWarReplayedThenLeftIsStillApplied)
{
    WKLegioBattleEndView* end = endOf("end-won.xml", LegioBattleTypeResWar);
    ASSERT_NE(end, nullptr);
    // Kept to compare the pointer later: the replay must play this same report object, neither a
    // cleared nor a newly parsed one.
    WKLegioBattleXmlInfo* report = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    press(buttonAt(end, 360));
    harness_.stepFrame();
    ASSERT_EQ(battleViews().size(), 1u);
    WKLegioBattleView* again = battleViews()[0];
    // The new view is a plain replay although the battle was a resource war, so its mode no longer
    // tells that the values are still to be applied. The merit of 150 at the end shows that this
    // was remembered all the same.
    EXPECT_EQ(again->getLegioType(), LegioBattleTypeReplay);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), report);

    // Built by hand, because endOf() would open another view and store the report anew.
    WKLegioBattleEndView* second = WKLegioBattleEndView::create(again);
    ASSERT_NE(second, nullptr);
    again->addChild(second, 3);
    press(buttonAt(second, 600));
    harness_.stepFrame();
    EXPECT_TRUE(battleViews().empty());
    EXPECT_EQ(player()->getJyungong(), 150);
}

TEST_F(WKLegioBattleEndViewTest, TheResultTableOpensOverTheEndViewAgainAfterClosing)
{
    WKLegioBattleEndView* end = endOf("end-won.xml", LegioBattleTypeReplay);
    ASSERT_NE(end, nullptr);
    // Searches afresh on each call, since closing removes the table and the next tap makes a new
    // one; a pointer kept from before would be stale.
    auto tables = [this] {
        std::vector<WKLegioBattleResultView*> found;
        for (engine::Node* child : view_->getChildren()) {
            if (auto* table = dynamic_cast<WKLegioBattleResultView*>(child)) found.push_back(table);
        }
        return found;
    };
    press(buttonAt(end, 480));
    ASSERT_EQ(tables().size(), 1u);
    // The end view was added with z order 3 too, so the table covers it by being added later.
    EXPECT_EQ(tables()[0]->getZOrder(), 3);
    engine::Node* close = nullptr;
    for (engine::Node* child : tables()[0]->getChildren())
        if (dynamic_cast<engine::ControlButton*>(child)) close = child;
    ASSERT_NE(close, nullptr);
    tap(close);
    EXPECT_TRUE(tables().empty());
    press(buttonAt(end, 480));
    EXPECT_EQ(tables().size(), 1u);
    // Closing the table must leave the pack cached while the end view is still open; Back is what
    // releases it.
    EXPECT_NE(engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("zhandou_pic_tanchudi.png"), nullptr);
}

}  // namespace
