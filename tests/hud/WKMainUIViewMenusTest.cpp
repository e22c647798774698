/*
 * Tests the complete main HUD view: its menus, its name hooks, the elements shown in each scene
 * mode, the pack guide and the buttons. The fixture supplies the view as hud_, the player's data
 * as record() and advance() to run the animations. Many tests first call showSomeViews with a mode
 * number, which sets the visibility that the later taps and checks build on. The menu tests follow
 * the same marks as the controller does: 1 for open, -1 for closing and 0 for closed or still
 * opening.
 */
#include "hud/mainUIViewFixture.h"

#include "warmap/WKWarMapScene.h"

#include "engine/scene/Sprite.h"

using namespace mainuitest;

namespace {

// --- Menus and tutorial hooks -----------------------------------------------------------------------

TEST_F(WKMainUIViewTest, MilitaryMenuFliesInThreeAtOnceThenOneByOneAndEnablesItsButtons)
{
    WKMilitaryView* menu = hud_->getMilitaryView();
    ASSERT_EQ(menu->getButtonsArray()->count(), 7u);
    // The resting places are measured from the menu's right edge, so the test reads the width
    // instead of assuming one.
    const float w = menu->getContentSize().width;
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_TRUE(hud_->getBlock()->isVisible());
    EXPECT_FALSE(hud_->getIsShowMilitaryView());
    EXPECT_FALSE(hud_->getIsActDone());
    // First rotation 0.07 s, buttons 3 to 6 at 0.08 s each, then the 0.2-s pause: 0.59 s.
    advance(0.5f);
    // At 0.5 s the buttons have landed (0.07 + 4 * 0.08 = 0.39 s), but the pause lasts until 0.59
    // s, so the menu does not yet count as open.
    EXPECT_EQ(hud_->getMilitaryViewMark(), 0);
    EXPECT_FALSE(menu->getItemEnable());
    advance(0.2f);
    EXPECT_EQ(hud_->getMilitaryViewMark(), 1);
    EXPECT_TRUE(hud_->getIsActDone());
    EXPECT_TRUE(menu->getItemEnable());
    EXPECT_EQ(militaryButton(hud_, 0)->getPosition(), engine::Point(w - 60, 105));
    EXPECT_EQ(militaryButton(hud_, 2)->getPosition(), engine::Point(w - 60, 245));
    EXPECT_EQ(militaryButton(hud_, 3)->getPosition(), engine::Point(w - 155, 0));
    // The row runs left in steps of 95 from the column: button 3 is at w - 60 - 95 = w - 155, and
    // button 6 at w - 60 - 4 * 95 = w - 440.
    EXPECT_EQ(militaryButton(hud_, 6)->getPosition(), engine::Point(w - 440, 0));
    EXPECT_TRUE(static_cast<WKButton*>(militaryButton(hud_, 6))->isEnabled());
}

TEST_F(WKMainUIViewTest, ClosingTheMilitaryMenuResetsItsButtonsFourTenthsAfterTheTap)
{
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    advance(0.7f);
    ASSERT_EQ(hud_->getMilitaryViewMark(), 1);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_FALSE(hud_->getBlock()->isVisible());
    EXPECT_EQ(hud_->getMilitaryViewMark(), -1);
    advance(0.3f);
    // The reset comes 0.4 s after the tap, so the mark is still -1 at 0.3 s and has become 0 at
    // 0.45 s.
    EXPECT_EQ(hud_->getMilitaryViewMark(), -1);
    advance(0.15f);
    EXPECT_EQ(hud_->getMilitaryViewMark(), 0);
    EXPECT_EQ(militaryButton(hud_, 4)->getPosition(), engine::Point(1000, 0));
    // Two taps give two click sounds; the animation and the reset add none.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>(2, "music/anniu.mp3"));
}

TEST_F(WKMainUIViewTest, TheMilitaryToggleClosesTheOlderWarMapsArmySelection)
{
    // The map is neither shown nor handed to the HUD, yet the tap reaches it. The reference keeps
    // it alive while frames run.
    engine::Ref<WKWarMapScene> map(WKWarMapScene::create());
    ASSERT_NE(map, nullptr);
    engine::Sprite* talk = engine::Sprite::create();
    map->addChild(talk);
    map->setArmyTalk(talk);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_EQ(talk->getParent(), nullptr);
    advance(0.2f);
    // Puts the selection back by hand, so that its removal by the second tap can be seen. At 0.2 s
    // the fly-in is still running.
    map->addChild(talk);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_EQ(talk->getParent(), nullptr) << "also while the menu is busy";
}

TEST_F(WKMainUIViewTest, SecondMilitaryTapDuringTheFlyInOnlyClicks)
{
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    advance(0.2f);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    // The block would have gone if the second tap had closed the menu.
    EXPECT_TRUE(hud_->getBlock()->isVisible());
    advance(0.5f);
    // At 0.7 s the first fly-in is over. Had the tap at 0.2 s restarted it, it would end at 0.2 +
    // 0.59 = 0.79 s and the mark would still be 0.
    EXPECT_EQ(hud_->getMilitaryViewMark(), 1);
}

TEST_F(WKMainUIViewTest, OpeningTheMilitaryMenuClosesTheOpenInternalMenuAtTheSameTime)
{
    // The toggle handlers accept a null sender.
    hud_->internalButtonAction(nullptr);
    advance(1);
    ASSERT_EQ(hud_->getIntenalViewMark(), 1);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    EXPECT_EQ(hud_->getIntenalViewMark(), -1);
    // Both animations start with the same tap, so 0.7 s covers the 0.4 s closing and the 0.59 s
    // opening. Run one after the other, they would need 0.99 s.
    advance(0.7f);
    EXPECT_EQ(hud_->getIntenalViewMark(), 0);
    EXPECT_EQ(hud_->getMilitaryViewMark(), 1);
    EXPECT_EQ(internalButton(hud_, 0)->getPosition(), engine::Point(-1000, 0));
}

TEST_F(WKMainUIViewTest, SceneToggleClosesItsMenuEvenWithoutAMenuBackground)
{
    hud_->mainButtonsButtonAction(nullptr);
    EXPECT_FALSE(hud_->getIsShowMainButtonsView());
    advance(0.35f);
    EXPECT_EQ(hud_->getMarkMainButtonsView(), 1);
    hud_->mainButtonsButtonAction(nullptr);
    advance(0.35f);
    EXPECT_EQ(hud_->getMarkMainButtonsView(), 0);
    // The flag is true again with the menu closed: it says that no slide is running, not that the
    // menu is open.
    EXPECT_TRUE(hud_->getIsShowMainButtonsView());
}

TEST_F(WKMainUIViewTest, TapWhileAMenuAnimatesOnlyClicks)
{
    hud_->mainButtonsButtonAction(nullptr);
    hud_->militaryButtonAction(hud_->getMilitaryButton());
    // The scene menu is still sliding, so the military tap must leave the block hidden and the
    // mark at 0.
    EXPECT_FALSE(hud_->getBlock()->isVisible());
    EXPECT_EQ(hud_->getMilitaryViewMark(), 0);
}

TEST_F(WKMainUIViewTest, TouchWhileASideMenuFliesInSkipsTheSelectionCancel)
{
    // Sets the busy state directly instead of timing a real fly-in.
    hud_->setIsActDone(false);
    // The qualified name calls the base class version even if it is overridden, so the HUD's
    // answer can be compared with the plain one.
    EXPECT_EQ(hud_->hitTest(nullptr, nullptr), hud_->WKView::hitTest(nullptr, nullptr));
}

struct CellHookCase {
    const char* name;
    const char* cell;
    bool enable;  // false: the visibility hook
    // A function rather than a pointer, because the table is built before a HUD exists; it is
    // called with the HUD of the running test.
    std::function<engine::Node*(WKMainUIView*)> node;  // null: the hook finds nothing
};

// The hooks do not share their names: "neizheng" and "keji" are found for enabling but not for
// visibility. "yushi" is also checked as a name that yields no node, as the internal menu has just
// four buttons.
const CellHookCase kCellHooks[] = {
    {"EnableJunshiReturnsTheToggle", "junshi", true, [](WKMainUIView* h) { return h->getMilitaryButton(); }},
    {"EnableNeizhengReturnsTheToggle", "neizheng", true, [](WKMainUIView* h) { return h->getInternalButton(); }},
    {"VisibleJunshiReturnsTheBackdrop", "junshi", false, [](WKMainUIView* h) { return h->getMilitaryButtonBg(); }},
    {"VisibleNeizhengIsNotInTheTable", "neizheng", false, nullptr},
    {"EnableZhengzhanIsMilitaryButtonZero", "zhengzhan", true, [](WKMainUIView* h) { return militaryButton(h, 0); }},
    {"EnableHuichengIsMilitaryButtonThree", "huicheng", true, [](WKMainUIView* h) { return militaryButton(h, 3); }},
    {"EnableKejiIsMilitaryButtonSix", "keji", true, [](WKMainUIView* h) { return militaryButton(h, 6); }},
    {"VisibleRenwuIsMilitaryButtonThree", "renwu", false, [](WKMainUIView* h) { return militaryButton(h, 3); }},
    {"VisibleJuntuanIsMilitaryButtonSix", "juntuan", false, [](WKMainUIView* h) { return militaryButton(h, 6); }},
    {"EnableJingjiIsInternalButtonZero", "jingji", true, [](WKMainUIView* h) { return internalButton(h, 0); }},
    {"EnableRenwuIsInternalButtonTwo", "renwu", true, [](WKMainUIView* h) { return internalButton(h, 2); }},
    {"EnableYushiLiesBeyondTheFourInternalButtons", "yushi", true, nullptr},
    {"VisibleKejiIsNotInTheTable", "keji", false, nullptr},
    {"EnableUnknownName", "chengchi", true, nullptr},
};

class WKMainUIViewCellHookTest : public WKMainUIViewTest, public testing::WithParamInterface<CellHookCase> {};

TEST_P(WKMainUIViewCellHookTest, HookReturnsTheNodeOfItsName)
{
    const CellHookCase& row = GetParam();
    engine::Node* found = row.enable ? hud_->setCellEnable(row.cell, false) : hud_->setCellVisible(row.cell, false);
    // An empty function tests as false, so rows with a null node expect a null result.
    EXPECT_EQ(found, row.node ? row.node(hud_) : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Names, WKMainUIViewCellHookTest, testing::ValuesIn(kCellHooks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, EnableJunshiSwitchesBothTheToggleAndItsBackdrop)
{
    hud_->setCellEnable("junshi", false);
    // One call must switch both nodes: the hook returns the toggle, so a caller cannot tell from
    // the result that the backdrop changed too.
    EXPECT_FALSE(hud_->getMilitaryButton()->isEnabled());
    EXPECT_FALSE(hud_->getMilitaryButtonBg()->isEnabled());
    hud_->setCellVisible("junshi", false);
    EXPECT_FALSE(hud_->getMilitaryButtonBg()->isVisible());
}

TEST_F(WKMainUIViewTest, EnableHuichengAndVisibleRenwuReachTheSameMilitaryButton)
{
    // Stops the test before the casts below would use a null button.
    ASSERT_NE(militaryButton(hud_, 3), nullptr);
    // Two names, one node: the enabling table calls military button 3 "huicheng", the visibility
    // table calls it "renwu". The button therefore ends up both disabled and hidden.
    hud_->setCellEnable("huicheng", false);
    hud_->setCellVisible("renwu", false);
    auto* button = static_cast<WKButton*>(militaryButton(hud_, 3));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isVisible());
}

TEST_F(WKMainUIViewTest, MainButtonZeroIsTheSceneToggle)
{
    EXPECT_EQ(hud_->getMainButton(0), hud_->getmainButtonsButton());
    // Indices other than 0 do not fall back to the toggle.
    EXPECT_EQ(hud_->getMainButton(2), nullptr);
}

// --- Scene modes ------------------------------------------------------------------------------------

struct ModeCase {
    const char* name;
    // Passed unchanged to showSomeViews; 12 stands for a mode without rules of its own.
    int mode;
    // food, merit, silver, attack buy, mail, settings, city defence, frames, HUD, chat, backdrop
    std::vector<bool> shown;
};

// The flags are compared by position, so a new element must be added at the same place in these
// rows and in the vector the test builds. Mode 7, for example, shows food, silver, attack buy,
// city defence, the HUD and the chat, and hides the other five.
const ModeCase kModes[] = {
    {"City", 0, {true, true, true, false, true, true, false, true, true, true, true}},
    {"OuterCity", 1, {true, true, false, false, true, true, false, true, true, true, true}},
    {"SilverMines", 2, {true, false, true, false, false, true, false, true, true, true, true}},
    {"SilverMinesAgain", 3, {true, false, true, false, false, true, false, true, true, true, true}},
    {"JadeQuarries", 4, {true, false, false, false, false, true, false, true, true, true, true}},
    {"Region", 5, {true, false, true, false, false, true, false, true, true, true, true}},
    // The backdrop is kept in modes 6 and 8; it starts visible.
    {"World", 6, {true, false, true, false, false, true, false, true, false, true, true}},
    {"NewWorld", 7, {true, false, true, true, false, false, true, false, true, true, false}},
    {"WarMap", 8, {false, true, true, false, false, false, false, false, true, false, true}},
    {"Other", 12, {true, true, true, false, true, true, true, true, true, true, true}},
};

class WKMainUIViewModeTest : public WKMainUIViewTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(WKMainUIViewModeTest, ModeShowsItsElements)
{
    hud_->showSomeViews(GetParam().mode);
    // Collected into one vector, so a failure prints the entire row and shows which position
    // differs.
    const std::vector<bool> shown = {
        hud_->getLiangcaoImg()->isVisible(), hud_->getJungongImg()->isVisible(), hud_->getYinbiImg()->isVisible(),
        hud_->getGongjilingByButton()->isVisible(), hud_->getMailButton()->isVisible(),
        hud_->getShezhiButton()->isVisible(), hud_->getCityHpByButton()->isVisible(), hud_->getZuoImg()->isVisible(),
        hud_->isVisible(), WKChatPanel::currentChatPanel()->isVisible(), hud_->getMilitaryButtonBg()->isVisible(),
    };
    EXPECT_EQ(shown, GetParam().shown);
    // Icons share a place in pairs, and exactly one of a pair must show: where food is hidden, its
    // partner is visible. That is why the table lists just one of the two.
    EXPECT_NE(hud_->getLiangcaoImg()->isVisible(), hud_->getShibingImg()->isVisible());
    EXPECT_NE(hud_->getJungongImg()->isVisible(), hud_->getWeiwangImg()->isVisible());
    EXPECT_NE(hud_->getYinbiImg()->isVisible(), hud_->getYushiImg()->isVisible());
    // The internal toggle and its backdrop are hidden in every mode of the table, so they have no
    // column there.
    EXPECT_FALSE(hud_->getInternalButton()->isVisible());
    EXPECT_FALSE(hud_->getInternalButtonBg()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Modes, WKMainUIViewModeTest, testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The pack guide ---------------------------------------------------------------------------------

struct PackGuideCase {
    const char* name;
    int level;
    const char* equipment;   // "guide_chixiajian_level", null for none
    const char* technology;  // "guide_jiazhou_level", null for none
    // Visibility after showSomeViews(0), kept apart from text and script because a row can have
    // both and still leave the button hidden.
    bool shown;
    const char* text;
    const char* script;      // what a tap runs, null for nothing
};

// The guide is offered from level 20 to 30, both included; 19 and 31 get nothing. Equipment is
// looked at first: "6" or no value means that step is open, even if technology is open too. At "7"
// it is done and technology decides, with "15" still open and "16" done.
const PackGuideCase kPackGuideCases[] = {
    {"BelowTheNewPlayerRange", 19, "3", "3", false, "", nullptr},
    {"EquipmentStepAhead", 20, "6", "3", false, "获得装备", "packGuide1"},
    {"NoValuesYet", 25, nullptr, nullptr, false, "获得装备", "packGuide1"},
    {"TechnologyStepAhead", 30, "7", "15", true, "发展科技", "packGuide2"},
    {"BothStepsDone", 25, "7", "16", false, "", nullptr},
    {"AboveTheNewPlayerRange", 31, "7", "3", false, "", nullptr},
};

class WKMainUIViewPackGuideTest : public WKMainUIViewTest, public testing::WithParamInterface<PackGuideCase> {
protected:
    static void setTemp(const char* key, const char* value)
    {
        // A null value leaves the key unset, which is different from storing an empty string; the
        // row without values relies on it.
        if (value) WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create(value), key);
    }
};

TEST_P(WKMainUIViewPackGuideTest, NewPlayerIsOfferedTheGuideOfTheStepAhead)
{
    // Lets the guide find its script files when a tap starts one.
    engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial");
    const PackGuideCase& row = GetParam();
    record()->setPlayerlevel(row.level);
    setTemp("guide_chixiajian_level", row.equipment);
    setTemp("guide_jiazhou_level", row.technology);
    WKEffectButton* pack = hud_->getPackGuideBtn();
    // Hidden beforehand, so that a visible button afterwards must come from showSomeViews.
    pack->setVisible(false);

    hud_->showSomeViews(0);
    EXPECT_EQ(pack->isVisible(), row.shown);
    EXPECT_EQ(textOf(pack->getChildByTag(WKMainUIView::kPackGuideTextTag)), row.text);

    // Shown by hand for all rows, so that it can be seen whether the tap takes the button away.
    // The tap works out its script from the player's values, not from the button's visibility.
    pack->setVisible(true);
    hud_->packGuideBtnAction(pack, 0);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"music/jinnang.mp3"});
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    if (row.script) {
        EXPECT_TRUE(guide->getCommandList()->count() > 0) << row.script;
        EXPECT_FALSE(pack->isVisible()) << "the guide takes the button away";
    } else {
        // With no step open the tap still plays its sound, but it queues no commands and leaves
        // the button in place.
        EXPECT_EQ(guide->getCommandList()->count(), 0u);
        EXPECT_TRUE(pack->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Players, WKMainUIViewPackGuideTest, testing::ValuesIn(kPackGuideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainUIViewTest, PackGuideTapRunsTheEquipmentScript)
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial");
    record()->setPlayerlevel(21);
    // Level 21 lies in the guide's range and no step values are set here, so the equipment guide
    // is chosen, as in the row without values.
    hud_->packGuideBtnAction(hud_->getPackGuideBtn(), 0);
    engine::String* step = WKGuideManager::sharedInstance()->getCurFunc();
    // Must hold before the next line reads the string through the pointer.
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getString(), "markBuilding") << "packGuide1 stands on its first line";
}

TEST_F(WKMainUIViewTest, SecretaryShowsInTheCityFromLevelThirty)
{
    hud_->showSomeViews(0);
    EXPECT_FALSE(hud_->getActivityPic()->isVisible()) << "level 9";
    // Raising the level changes nothing by itself; the picture is updated by the next
    // showSomeViews call.
    record()->setPlayerlevel(30);
    hud_->showSomeViews(0);
    EXPECT_TRUE(hud_->getActivityPic()->isVisible());
}

TEST_F(WKMainUIViewTest, DailyRewardButtonKeepsItsVisibilityInTheCityWhenNotOffered)
{
    // Made visible first, because a button that was already hidden could not show that mode 0
    // leaves it alone. Mode 1 then hides it.
    hud_->getmeirijiangliButton()->setVisible(true);
    hud_->showSomeViews(0);
    EXPECT_TRUE(hud_->getmeirijiangliButton()->isVisible());
    hud_->showSomeViews(1);
    EXPECT_FALSE(hud_->getmeirijiangliButton()->isVisible());
}

TEST_F(WKMainUIViewTest, InspireBadgeShowsInTheNewWorldWhileTheCooldownRuns)
{
    record()->setInspirecd(60000);
    hud_->showSomeViews(7);
    EXPECT_TRUE(hud_->getInspireBg()->isVisible());
    // The cooldown is still set at this point, so the badge disappears because of the mode.
    hud_->showSomeViews(0);
    EXPECT_FALSE(hud_->getInspireBg()->isVisible());
}

// --- Buttons ----------------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, MailTapAfterAnAttackOpensTheBattleHistoryThenTheMail)
{
    // The report text and the visible mark together stand for an unread attack. The first tap uses
    // both up, which is why the second one goes to the mail.
    record()->setDeffData(engine::String::create("主城受到攻击"));
    hud_->getMailButton()->getChildByTag(WKMainUIView::kAttackMarkTag)->setVisible(true);
    // Gives the player access to the tabs, so that the page opened depends on the mail button's
    // choice alone.
    hudtest::setPlayerWithEveryTab();
    hud_->mailButtonAction(hud_->getMailButton());
    EXPECT_EQ(hudtest::shownTabPage(), "ui/duizhanlishi");
    EXPECT_EQ(record()->getDeffData()->getString(), "");
    EXPECT_FALSE(hud_->getMailButton()->getChildByTag(WKMainUIView::kAttackMarkTag)->isVisible());
    hud_->mailButtonAction(hud_->getMailButton());
    EXPECT_EQ(hudtest::shownTabPage(), "ui/youjian");
    EXPECT_THAT(hudtest::openPanelNames(), testing::ElementsAre("WKTabPanel")) << "the first closed";
}

TEST_F(WKMainUIViewTest, MailTapWithNewMailHidesItsMarkAndClearsTheFlag)
{
    hudtest::setPlayerWithEveryTab();
    record()->setHasNewMail(true);
    // The attack text is set as well, yet with new mail waiting the tap opens the mail page and
    // not the battle history.
    record()->setDeffData(engine::String::create("主城受到攻击"));
    hud_->mailButtonAction(hud_->getMailButton());
    EXPECT_FALSE(record()->getHasNewMail());
    EXPECT_FALSE(hud_->getMailButton()->getChildByTag(WKMainUIView::kNewMailMarkTag)->isVisible());
    EXPECT_EQ(hudtest::shownTabPage(), "ui/youjian");
}

TEST_F(WKMainUIViewTest, IconButtonsSwitchTheirPairs)
{
    hud_->showSomeViews(0);
    // An icon's tap hides that icon and shows its partner. The merit pair is then switched there
    // and back, to cover both directions.
    hud_->liangcaoIconBtnFuc(nullptr);
    EXPECT_TRUE(hud_->getShibingImg()->isVisible());
    EXPECT_FALSE(hud_->getLiangcaoImg()->isVisible());
    hud_->jungongIconBtnFuc(nullptr);
    EXPECT_TRUE(hud_->getWeiwangImg()->isVisible());
    hud_->weiwangIconBtnFuc(nullptr);
    EXPECT_TRUE(hud_->getJungongImg()->isVisible());
}

TEST_F(WKMainUIViewTest, SilverIconOutsideTheNewWorldAreaIsIgnored)
{
    hud_->showSomeViews(0);
    hud_->yinbiIconBtnFuc(nullptr);
    // The tap had no effect, since the player is not in the new world area. Once the area is set
    // to 1, the same tap switches silver to jade.
    EXPECT_TRUE(hud_->getYinbiImg()->isVisible());
    record()->setInnewarea(1);
    hud_->yinbiIconBtnFuc(nullptr);
    EXPECT_TRUE(hud_->getYushiImg()->isVisible());
    EXPECT_FALSE(hud_->getYinbiImg()->isVisible());
}

TEST_F(WKMainUIViewTest, WarButtonsSendTheirCommandsWithoutAModule)
{
    // Keeps the requests unanswered, so that they can be counted and read before a reply changes
    // anything.
    harness_.http().setHolding(true);
    hud_->juntuanzhanBtnAction(nullptr);
    hud_->quzhanBtnAction(nullptr);
    // Counted from startRequests_, because the HUD's setup may already have sent some; the indices
    // below use the same offset.
    ASSERT_EQ(harness_.sentRequests(), startRequests_ + 2);
    const auto requests = harness_.http().requests();
    EXPECT_THAT(requests[startRequests_].url, testing::HasSubstr("root/resWar.action?"));
    EXPECT_THAT(requests[startRequests_ + 1].url, testing::HasSubstr("root/areaWar.action?"));
    // Two taps but one click sound: just one of the two handlers plays it.
    EXPECT_THAT(effectsPlayed(), testing::ElementsAre("music/anniu.mp3"));
    harness_.http().releaseAll();
}

// --- Task order -------------------------------------------------------------------------------------

TEST_F(WKMainUIViewTest, TaskOrderIsStrict)
{
    // Held by references, so the raw pointers passed to the comparison stay valid throughout.
    engine::Ref<engine::Dictionary> done(engine::Dictionary::create());
    done->setObject(engine::String::create("2"), "status");
    done->setObject(engine::String::create("7"), "id");
    engine::Ref<engine::Dictionary> open(engine::Dictionary::create());
    open->setObject(engine::String::create("1"), "status");
    open->setObject(engine::String::create("7"), "id");
    engine::Ref<engine::Dictionary> same(engine::Dictionary::create());
    same->setObject(engine::String::create("1"), "status");
    same->setObject(engine::String::create("7"), "id");
    // With equal ids the status decides, and "2" comes before "1".
    EXPECT_TRUE(WKMainUIView::compareTaskGuideOrder(done.get(), open.get()));
    EXPECT_FALSE(WKMainUIView::compareTaskGuideOrder(open.get(), done.get()));
    // Equal entries must compare false both ways. Sorting functions such as std::sort require this
    // strict order, and their behaviour is undefined without it.
    EXPECT_FALSE(WKMainUIView::compareTaskGuideOrder(open.get(), same.get()));
    EXPECT_FALSE(WKMainUIView::compareTaskGuideOrder(same.get(), open.get()));
}

}  // namespace
