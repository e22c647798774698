// The outer city scene: its buildings from the building file, the "outCity" request, and what
// each reply shows, stores and leaves alone; the main scene's way to show and reload it.
#include "city/WKOutCityScene.h"

#include "WKOutCitySceneFixture.h"

#include "city/WKBuilding.h"
#include "city/WKCityScene.h"
#include "city/WKOutBuilding.h"
#include "core/WKResourceManager.h"
#include "core/sysInfo.h"
#include "hud/hudActions.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives one outer city at a time on the running main scene. A test queues a reply, causes the
// request, then delivers the answer. Counts given to deliver() add up over the test: an answered
// open() takes the first and each reload() the next.
class WKOutCitySceneTest : public outcitytest::OutCityTest {
protected:
    // True puts city/outcity/broken ahead of the other search paths, so a building file there is
    // found first, while files it lacks still come from the later paths.
    explicit WKOutCitySceneTest(bool brokenBuildingFile = false) : OutCityTest(brokenBuildingFile) {}

    // A new outer city on the main scene; its request is answered with `reply` ("" leaves it
    // unanswered) and the answer handed over.
    WKOutCityScene* open(const std::string& reply = "outCity.xml")
    {
        // The reply has to be queued before create(), because the new scene sends its request
        // without being told to.
        if (!reply.empty()) answer("outCity.action", reply);
        scene_ = WKOutCityScene::create();
        if (!scene_) return nullptr;
        main_->addChild(scene_.get(), 0);
        // The ASSERT inside deliver() returns from deliver() alone: on a timeout the test is
        // marked as failed, yet open() still hands back the scene.
        if (!reply.empty()) deliver(1);
        return scene_.get();
    }

    // Sends the scene's request again and hands over the answer to the test's `count`-th one.
    void reload(const std::string& reply, size_t count)
    {
        answer("outCity.action", reply);
        scene_->reloadData();
        // The count is the running total since the fixture was built, so the first reload after an
        // answered open() passes 2.
        deliver(count);
    }

    WKOutBuilding* building(const char* id) const
    {
        // Gives null for an id the building file lacks, as well as for an object of another type.
        return dynamic_cast<WKOutBuilding*>(scene_->getBuildingsDict()->objectForKey(id));
    }

    // The ids of the buildings shown, in the dictionary's order.
    std::vector<std::string> shownIds() const
    {
        std::vector<std::string> ids;
        // Hidden buildings stay in the dictionary, so being visible, not being present, is what
        // tells which ones are on show.
        for (const auto& entry : *scene_->getBuildingsDict())
            if (static_cast<engine::Node*>(entry.getObject())->isVisible()) ids.push_back(entry.getStrKey());
        return ids;
    }

    static int sheetUsers()
    {
        // The resource manager keeps a count of holders under each sheet's path. A missing
        // dictionary or entry reads as 0, so a sheet nobody holds needs no special case.
        engine::Dictionary* users = WKResourceManager::sharedInstance()->getSpriteFramesReference();
        auto* count = users ? dynamic_cast<engine::Integer*>(users->objectForKey(kSheet)) : nullptr;
        return count ? count->getValue() : 0;
    }

    // Entry 1 of the local switches governs the outer city's name plates, entry 0 the main city's.
    // Call this before open(), so that the scene and its first reply already meet the saved state.
    static void setOuterNamesShown(bool shown)
    {
        engine::Array* switches = initSysInfoForLocal(1);
        static_cast<engine::Dictionary*>(switches->objectAtIndex(1))
            ->setObject(engine::String::create(shown ? "1" : "0"), "state");
        saveSysInfoToLocal(switches);
    }

    // Hides the base class's scene_, which keeps the running scene. As a member of the derived
    // class it is released before the base's harness is torn down.
    engine::Ref<WKOutCityScene> scene_;
};

// --- Creation -----------------------------------------------------------------------------------

TEST_F(WKOutCitySceneTest, BuildsEveryRecordHiddenInFileOrderAndAsksForTheOuterCity)
{
    // With the request left unanswered, everything checked here comes from the building file
    // alone.
    ASSERT_NE(open(""), nullptr);
    std::vector<std::string> ids;
    for (const auto& entry : *scene_->getBuildingsDict()) ids.push_back(entry.getStrKey());
    // 8 and 20 stand before 5, so sorting the ids as numbers or as text would fail here; the order
    // has to be the file's.
    EXPECT_THAT(ids, ElementsAre("1", "2", "8", "20", "5", "999"));
    EXPECT_THAT(shownIds(), IsEmpty());
    EXPECT_THAT(commands(1), ElementsAre("outCity.action?#outCity"));
    EXPECT_EQ(scene_->getDesignSize(), engine::Size(1769, 768));
}

TEST_F(WKOutCitySceneTest, BuildingsSitInTheScrollContentOverTheBackground)
{
    ASSERT_NE(open(""), nullptr);
    engine::ScrollView* content = scene_->getScaledContentView();
    ASSERT_NE(content, nullptr);
    WKOutBuilding* farm = building("2");
    ASSERT_NE(farm, nullptr);
    // The parent is the scroll view's container and not the scene, so a building moves and zooms
    // with the background.
    EXPECT_EQ(farm->getParent(), content->getContainer());
    EXPECT_EQ(farm->getZOrder(), 2);
    EXPECT_EQ(farm->getPosition(), engine::Point(700, 300));
    EXPECT_EQ(farm->getdbDict()->valueForKey("building_pic")->getString(), "nongtian");
}

TEST_F(WKOutCitySceneTest, StartsAtTheScrollViewsSmallestZoom)
{
    ASSERT_NE(open(""), nullptr);
    engine::ScrollView* content = scene_->getScaledContentView();
    ASSERT_NE(content, nullptr);
    // 960 x 640 over 1769 x 768: the design covers the window at 640 / 768.
    EXPECT_FLOAT_EQ(content->getMinScale(), 640.0f / 768);
    // The width alone would allow 960 / 1769, about 0.54, but then the design would be only 417 of
    // the window's 640 points high. The larger ratio, about 0.83, is therefore the limit.
    EXPECT_FLOAT_EQ(content->getZoomScale(), content->getMinScale());
}

TEST_F(WKOutCitySceneTest, TheSheetStaysLoadedWhileAnOuterCityHoldsIt)
{
    ASSERT_NE(open(""), nullptr);
    EXPECT_EQ(sheetUsers(), 1);
    EXPECT_NE(WKResourceManager::sharedInstance()->getSpriteFrame("nongtian.png"), nullptr);
    {
        // The second scene is not added to any parent, so this Ref is what keeps it, and its hold
        // on the sheet, beyond the frame.
        engine::Ref<WKOutCityScene> second = WKOutCityScene::create();
        EXPECT_EQ(sheetUsers(), 2);
    }
    // Pending releases have to run before the count is read again; the first scene's hold must
    // survive them.
    harness_.drain();
    EXPECT_EQ(sheetUsers(), 1);
    EXPECT_NE(WKResourceManager::sharedInstance()->getSpriteFrame("nongtian.png"), nullptr);
    // The main scene and scene_ both own the city. It leaves its parent first, while scene_ still
    // points to it, and the sheet goes only once both owners have let go.
    scene_->removeFromParent();
    scene_.reset();
    harness_.stepFrame();
    EXPECT_EQ(WKResourceManager::sharedInstance()->getSpriteFrame("nongtian.png"), nullptr);
}

TEST_F(WKOutCitySceneTest, ABuildingFileThatIsMissingGivesNoBuildingsButStillAsks)
{
    // Replaces the fixture's paths and leaves out city/outcity, so the lookup of the building file
    // fails and the log names it.
    engine::FileUtils::sharedFileUtils()->setSearchPaths({"city/city", "framework", ""});
    ASSERT_NE(open(""), nullptr);
    EXPECT_EQ(scene_->getBuildingsDict()->count(), 0u);
    EXPECT_TRUE(harness_.logged("waichengjianzhu.xml"));
    EXPECT_THAT(commands(1), ElementsAre("outCity.action?#outCity"));
}

class WKOutCitySceneBrokenFileTest : public WKOutCitySceneTest {
protected:
    WKOutCitySceneBrokenFileTest() : WKOutCitySceneTest(true) {}
};

TEST_F(WKOutCitySceneBrokenFileTest, ABuildingFileThatDoesNotParseGivesNoBuildings)
{
    // The reply is read by its full path, so the broken directory affects the building file and
    // not the answer.
    ASSERT_NE(open("outCity.xml"), nullptr);
    EXPECT_EQ(scene_->getBuildingsDict()->count(), 0u);
    // The reply still reaches the record.
    EXPECT_EQ(record()->getConstructCD(1), 90000);
}

// --- The "outCity" reply ------------------------------------------------------------------------

TEST_F(WKOutCitySceneTest, ShowsAndUpdatesTheListedBuildingsOnly)
{
    ASSERT_NE(open(), nullptr);
    // 5 is in the building file but not in the reply, and the gate 999 depends on the new area, so
    // both stay hidden.
    EXPECT_THAT(shownIds(), ElementsAre("1", "2", "8", "20"));
    EXPECT_EQ(building("2")->getLevelLabel()->getString(), "Lv 3");
    // The web record carries the reply's own id, 5012, while the dictionary key stays the building
    // file's 2.
    EXPECT_EQ(building("2")->getWebDict()->valueForKey("id")->getString(), "5012");
    EXPECT_EQ(building("1")->getLevelLabel()->getString(), "Lv 5");
}

TEST_F(WKOutCitySceneTest, KeepsTheListInThePlayerData)
{
    ASSERT_NE(open(), nullptr);
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    ASSERT_NE(store->getOutCityBuildings(), nullptr);
    EXPECT_EQ(store->getOutCityBuildings()->count(), 4u);
    EXPECT_EQ(store->levelOfOutCityBuilding(2), 3);
    // Building 5 exists in the city but not in the stored list; -1 keeps that apart from any real
    // level.
    EXPECT_EQ(store->levelOfOutCityBuilding(5), -1);
}

TEST_F(WKOutCitySceneTest, EveryReplyHidesWhatItNoLongerLists)
{
    ASSERT_NE(open(), nullptr);
    reload("outCityFarmOnly.xml", 2);
    // 1, 8 and 20 were visible after the first reply, so they must have been hidden again and not
    // merely left unshown.
    EXPECT_THAT(shownIds(), ElementsAre("2"));
    EXPECT_EQ(building("2")->getLevelLabel()->getString(), "Lv 4");
}

struct GateCase {
    const char* name;
    int inNewArea;
    bool shown;
};

const GateCase kGateCases[] = {
    {"InTheNewAreaTheGateShows", 1, true},
    {"ElsewhereTheGateStaysHidden", 0, false},
};

class WKOutCitySceneGateTest : public WKOutCitySceneTest, public testing::WithParamInterface<GateCase> {};

// The gate is governed by the player's record and not by the reply's list. When shown, its web
// record is the very same object as its static one, which is why the pointers are compared; when
// hidden, the two differ.
TEST_P(WKOutCitySceneGateTest, TheGateFollowsTheNewAreaAndNeverShowsItsLevel)
{
    // Has to be set before the reply is handed over, as that is when buildings are shown or
    // hidden.
    record()->setInnewarea(GetParam().inNewArea);
    ASSERT_NE(open(), nullptr);
    WKOutBuilding* gate = building("999");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->isVisible(), GetParam().shown);
    EXPECT_FALSE(gate->getLevelBg()->isVisible());
    // Shown, it is updated with its own static record.
    EXPECT_EQ(gate->getWebDict() == gate->getdbDict(), GetParam().shown);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Areas, WKOutCitySceneGateTest, testing::ValuesIn(kGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NamesCase {
    const char* name;
    bool namesShown;
};

const NamesCase kNamesCases[] = {{"NamesOn", true}, {"NamesOff", false}};

class WKOutCitySceneNamesTest : public WKOutCitySceneTest, public testing::WithParamInterface<NamesCase> {};

TEST_P(WKOutCitySceneNamesTest, TheSwitchHidesNamePlatesButNotLevelPlates)
{
    setOuterNamesShown(GetParam().namesShown);
    ASSERT_NE(open(), nullptr);
    // These are the four buildings the default reply shows. The level plate is checked in both
    // cases, since the switch must reach the name plate alone.
    for (const char* id : {"1", "2", "8", "20"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(building(id)->getNameImg()->isVisible(), GetParam().namesShown);
        EXPECT_TRUE(building(id)->getLevelBg()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, WKOutCitySceneNamesTest, testing::ValuesIn(kNamesCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKOutCitySceneTest, TheCityBuildingNamesSwitchDoesNotReachTheOuterCity)
{
    engine::Array* switches = initSysInfoForLocal(1);
    // Entry 0 is the main city's switch; entry 1, the outer city's, keeps its initial state, so
    // the names must still show.
    static_cast<engine::Dictionary*>(switches->objectAtIndex(0))->setObject(engine::String::create("0"), "state");
    saveSysInfoToLocal(switches);
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(building("2")->getNameImg()->isVisible());
}

TEST_F(WKOutCitySceneTest, BuildQueuesReachThePlayerRecord)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(record()->getShowAddConstructButton());
    ASSERT_NE(record()->getConstructArray(), nullptr);
    EXPECT_EQ(record()->getConstructArray()->count(), 2u);
    // Queue 0 is idle with nothing left to wait, while queue 1 carries the reply's remaining time.
    EXPECT_EQ(record()->getConstructCD(0), 0);
    EXPECT_EQ(record()->getConstructCD(1), 90000);
}

TEST_F(WKOutCitySceneTest, AReplyWithoutQueuesKeepsThemButClearsTheAddButton)
{
    ASSERT_NE(open(), nullptr);
    reload("outCityFarmOnly.xml", 2);
    // The first reply had turned the button on. A reply that says nothing about it turns it off,
    // whereas missing queues leave the old array of two in place.
    EXPECT_FALSE(record()->getShowAddConstructButton());
    ASSERT_NE(record()->getConstructArray(), nullptr);
    EXPECT_EQ(record()->getConstructArray()->count(), 2u);
}

TEST_F(WKOutCitySceneTest, AReplyWithoutTheListClearsTheStoredListAndStops)
{
    ASSERT_NE(open(), nullptr);
    reload("outCityWithoutBuildings.xml", 2);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getOutCityBuildings(), nullptr);
    // The buildings still show the first reply's state: the stored list is cleared, but the loop
    // that hides and shows is not reached.
    EXPECT_THAT(shownIds(), ElementsAre("1", "2", "8", "20"));
    // Its build queues are not taken either.
    EXPECT_EQ(record()->getConstructCD(1), 90000);
    // A reply that is handled to the end without queues clears this flag, so its staying true
    // shows that handling stopped before that step.
    EXPECT_TRUE(record()->getShowAddConstructButton());
}

TEST_F(WKOutCitySceneTest, AnErrorIsShownAndNothingChanges)
{
    ASSERT_NE(open(), nullptr);
    // The refusal uses the same request and tag as a good reply, so only its content can keep it
    // from clearing the list.
    reload("refused.xml", 2);
    EXPECT_THAT(alertTexts(), ElementsAre("尚未进入新区域"));
    EXPECT_THAT(shownIds(), ElementsAre("1", "2", "8", "20"));
    ASSERT_NE(WKPlayerDataManager::sharedInstance()->getOutCityBuildings(), nullptr);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getOutCityBuildings()->count(), 4u);
}

TEST_F(WKOutCitySceneTest, RepliesOfOtherTagsAreIgnored)
{
    ASSERT_NE(open(), nullptr);
    // This reply would leave building 2 alone on show if it were handled, so the unchanged four
    // prove that the tag was checked first.
    engine::Dictionary* reply = support::convertedFixture("city/outcity/replies/outCityFarmOnly.xml");
    ASSERT_NE(reply, nullptr);
    for (const char* tag : {"mainCity", "getPerDayReward"}) {
        SCOPED_TRACE(tag);
        scene_->requestDidFinish(tag, reply, nullptr);
        EXPECT_THAT(shownIds(), ElementsAre("1", "2", "8", "20"));
        EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getOutCityBuildings()->count(), 4u);
    }
}

TEST_F(WKOutCitySceneTest, AReplyNeverScrollsTheView)
{
    ASSERT_NE(open(""), nullptr);
    engine::ScrollView* content = scene_->getScaledContentView();
    ASSERT_NE(content, nullptr);
    // -300 lies within the scroll range, which ends near 960 - 1474 = -514, and differs from the
    // centred offset of about -257, so a recentring would be noticed.
    content->setContentOffset(engine::Point(-300, 0), false);
    answer("outCity.action", "outCity.xml");
    deliver(1);
    // Thirty frames give an animated scroll time to move the view, which a check right after the
    // answer could miss.
    harness_.stepFrames(30);
    EXPECT_EQ(content->getContentOffset(), engine::Point(-300, 0));
}

TEST_F(WKOutCitySceneTest, ReloadingAsksAgain)
{
    ASSERT_NE(open(), nullptr);
    reload("outCityFarmOnly.xml", 2);
    EXPECT_THAT(commands(2), ElementsAre("outCity.action?#outCity", "outCity.action?#outCity"));
}

// --- The main scene's way to it --------------------------------------------------------------

class WKOutCitySceneShowingTest : public WKOutCitySceneTest {
protected:
    // Null when the main scene shows something else. These tests let the main scene create the
    // city, so scene_ stays empty.
    WKOutCityScene* shown() const { return dynamic_cast<WKOutCityScene*>(main_->getCurrentScene()); }
};

TEST_F(WKOutCitySceneShowingTest, ShowingPutsTheSceneOnItsBackgroundCentred)
{
    main_->showOutCity();
    WKOutCityScene* scene = shown();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getParent(), main_);
    EXPECT_EQ(scene->getZOrder(), 0);
    EXPECT_FALSE(scene->getSwallowsTouches());
    ASSERT_NE(scene->getBgSprite(), nullptr);
    // The outer city's own picture, not a placeholder stretched to the design.
    EXPECT_EQ(scene->getBgSprite()->getTexture()->getContentSize(), engine::Size(1769, 768));
    engine::ScrollView* view = scene->getScaledContentView();
    ASSERT_NE(view, nullptr);
    // At the smallest zoom the design is about 1474 points wide, so the offset is (960 - 1474) /
    // 2, about -257. The height fits exactly, 768 * 640 / 768 = 640, which leaves y at 0.
    EXPECT_FLOAT_EQ(view->getContentOffset().x, (960 - 1769 * (640.0f / 768)) / 2);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
    EXPECT_TRUE(engine::AudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    EXPECT_THAT(commands(1), ElementsAre("outCity.action?#outCity"));
}

TEST_F(WKOutCitySceneShowingTest, EachShowingBuildsAFreshSceneAndUpdatesReloadTheOneShown)
{
    main_->showOutCity();
    WKOutCityScene* first = shown();
    main_->showOutCity();
    // The old scene is only compared by address, because the second showing has already replaced
    // it.
    EXPECT_NE(shown(), first);
    main_->updateOutCity();
    // Two showings and one update make three requests; the update reuses the scene and sends
    // through its reload.
    EXPECT_THAT(commands(3),
                ElementsAre("outCity.action?#outCity", "outCity.action?#outCity", "outCity.action?#outCity"));
}

TEST_F(WKOutCitySceneShowingTest, UpdateWithoutAnOuterCityShownAsksNothing)
{
    main_->updateOutCity();
    EXPECT_THAT(commands(0), IsEmpty());
}

TEST_F(WKOutCitySceneShowingTest, TheHudsSceneSwitchShowsTheOuterCity)
{
    EXPECT_TRUE(switchHudScene("showOutCity"));
    EXPECT_NE(shown(), nullptr);
}

TEST_F(WKOutCitySceneShowingTest, TheMainCitysGateLeadsHere)
{
    main_->showCity();
    auto* city = dynamic_cast<WKCityScene*>(main_->getCurrentScene());
    ASSERT_NE(city, nullptr);
    auto* gate = dynamic_cast<WKBuilding*>(city->getBuildingsDict()->objectForKey("999"));
    ASSERT_NE(gate, nullptr);
    // The gate's action is called directly, without a touch, and the switch is complete when it
    // returns, so no frame is stepped.
    gate->touchAction(gate);
    EXPECT_NE(shown(), nullptr);
}

}  // namespace
