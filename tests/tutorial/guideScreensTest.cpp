// The tutorial's registries of the screens above it: every entry it uses is filled by the shell's
// registration, a filled entry answers with the real screen's node, and a missing one is one log
// line and null.
#include "tutorial/guideScreens.h"

#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/scene/Sprite.h"
#include "core/TarvoMainScene.h"
#include "city/WKCityScene.h"
#include "hud/WKMainUIView.h"
#include "hud/WKRemindView.h"
#include "widgets/WKEffectButton.h"
#include "warmap/WKWarMapArmyView.h"
#include "warmap/WKWarMapScene.h"
#include "warmap/WkWarMapArmyInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace guideScreens;

// No test here registers an entry itself, so whatever the registries hold was put there by the
// shell's own setup. The tests that empty a registry do so in their body, after this constructor
// has entered the main scene.
class GuideScreensTest : public testing::Test {
protected:
    GuideScreensTest() { main_ = coretest::enterMainScene(harness_); }

    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
};

TEST_F(GuideScreensTest, TheShellFillsEveryEntryTheTutorialUses)
{
    // The names are listed by hand, so an entry the tutorial starts to use is checked only once it
    // is added here or to the action list below.
    const char* const finders[] = {kHudView,         kHudCell,         kHudHiddenCell,    kHudEnabledCell,
                                   kHudDisabledCell, kHudMarkNode,     kHudPressNode,     kHudPart,
                                   kHudMainButton,   kCityBuilding,    kCityButton,       kOldWarMapButton,
                                   kOldWarMapArmy,   kWarMapChooseTile, kWarMapArmy,      kWarMapButton,
                                   kWorldButton,     kWorldCity,       kWorldRegionButton, kWorldCityInfoButton,
                                   kFarmGotoMine,    kFarmArea,        kMineArea};
    for (const char* name : finders) {
        // The expectation does not stop the loop, so the trace is what tells which name failed
        // when several are missing.
        SCOPED_TRACE(name);
        EXPECT_TRUE(guideNodeFinders().has(name));
    }
    const char* const actions[] = {kHudToggleMilitary, kHudCloseMenus,  kCityOpenBuilding,  kOldWarMapShowArmy,
                                   kOldWarMapLoad,     kWarMapShowArmy, kWarMapAfterBattle,
                                   kWorldChooseNation, kWorldResetChooseNation, kSilverBattleMark};
    for (const char* name : actions) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(guideActions().has(name));
    }
    // Parts and texts live in registries of their own, which the two loops above do not touch.
    EXPECT_TRUE(guideNodeParts().has(kCityTechListScroll));
    EXPECT_TRUE(guideNodeTexts().has(kOldWarMapArmyPicture));
}

TEST_F(GuideScreensTest, FilledEntriesAnswerWithTheShownScreensNodes)
{
    main_->showMainUIView();
    WKMainUIView* hud = main_->getMainUIView();
    // An assertion and not an expectation, because the next lines call through hud.
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(findGuideNode(kHudView), hud);
    EXPECT_EQ(findGuideNode(kHudPart, "remindView"), hud->getRemindView());
    EXPECT_EQ(findGuideNode(kHudMarkNode, "packGuide"), hud->getPackGuideBtn());
    // Here the entry exists and only its argument matches nothing. The result is null just as for
    // a missing entry, so a caller cannot tell the two apart by the return value.
    EXPECT_EQ(findGuideNode(kHudPart, "noSuchPart"), nullptr);

    // The same question is asked again once the map holds its marker, so this null shows that the
    // answer depends on the shown scene and not only on the entry.
    EXPECT_EQ(findGuideNode(kOldWarMapArmy, "1203"), nullptr) << "no war map shown";
    WKWarMapScene* map = WKWarMapScene::create();
    main_->showScene(map);
    WkWarMapArmyInfo* info = WkWarMapArmyInfo::create();
    // The finder takes the id as text: "1203" has to match the number 1203 set here. The type
    // picks the picture, so type 2 gives "warMapArmy2.png".
    info->setArmyId(1203);
    info->setType(2);
    WKWarMapArmyView* marker = WKWarMapArmyView::create();
    marker->setInfo(info);
    engine::Array* markers = engine::Array::create();
    markers->addObject(marker);
    map->setArmyViews(markers);
    // Lines logged by the failed lookups above must not count, since the last check wants an empty
    // log for successful ones.
    harness_.clearLog();
    EXPECT_EQ(findGuideNode(kOldWarMapArmy, "1203"), marker);
    EXPECT_EQ(guideNodeText(kOldWarMapArmyPicture, marker), "warMapArmy2.png");
    EXPECT_TRUE(isGuideSceneShown("WKWarMapScene"));
    EXPECT_FALSE(isGuideSceneShown("WKCityScene"));
    EXPECT_TRUE(harness_.logLines().empty()) << "filled entries log nothing";
}

TEST_F(GuideScreensTest, AMissingEntryIsOneLogLineAndNull)
{
    // Emptying the registries puts the tutorial in the state of a shell that registered nothing.
    guideNodeFinders().clear();
    guideActions().clear();
    guideNodeTexts().clear();
    harness_.clearLog();

    // Each kind of lookup has its own failure value: null for a node, false for an action, an
    // empty string for a text.
    EXPECT_EQ(findGuideNode(kCityBuilding, "3"), nullptr);
    EXPECT_FALSE(runGuideAction(kWorldChooseNation));
    EXPECT_EQ(guideNodeText(kOldWarMapArmyPicture, nullptr), "");
    // The match is exact in number and order, so a second line for one lookup would fail it as
    // well.
    EXPECT_THAT(harness_.logLines(),
                testing::ElementsAre("guide: no node finder \"city.building\" registered",
                                     "guide: no screen action \"world.chooseNation\" registered",
                                     "guide: no node text \"oldWarMap.armyPicture\" registered"));
}

TEST_F(GuideScreensTest, AScriptLineOnAScreenWhoseFolderFilledNothingOnlyLogs)
{
    guideNodeFinders().clear();
    guideActions().clear();
    // The city is really on screen, so the calls below fail for the empty registries and not for
    // want of a scene.
    main_->showCity();
    harness_.clearLog();

    WKGuideManager::sharedInstance()->markBuilding(1, "", 0, true);
    WKGuideManager::sharedInstance()->openBuilding(1);
    // A script line that found nothing must not leave the guide running.
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
    EXPECT_NE(dynamic_cast<WKCityScene*>(main_->getCurrentScene()), nullptr) << "the city stays";
    EXPECT_THAT(harness_.logLines(),
                testing::ElementsAre(testing::HasSubstr("\"city.building\""), testing::HasSubstr("\"city.openBuilding\"")));
}

}  // namespace
