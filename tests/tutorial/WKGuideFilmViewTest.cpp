// The intro film on the manual clock, from the fixture data files of tests/fixtures/tutorial:
// three word pictures half a second apart, two marks, then steps 2 to 8 and the fight button.
#include "tutorial/WKGuideFilmView.h"

#include "core/WKPlayerDataManager.h"
#include "core/screenScale.h"
#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"
#include "core/WKPlayerInfo.h"
#include "core/TarvoMainScene.h"
#include "warmap/WKWarMapScene.h"
#include "engine/runtime/UserDefault.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The temp entry that says whether the analysis is over: "0" while it runs, "1" once done. The
// film's last page waits for "1" before it offers the fight button.
constexpr const char* kAnalysisOverKey = "guide_analyzeGeneralInfo_over";
constexpr float kFrame = 0.05f;

class WKGuideFilmViewTest : public testing::Test {
protected:
    WKGuideFilmViewTest() { engine::FileUtils::sharedFileUtils()->addSearchPath("tutorial"); }

    // Puts the film on the harness scene and keeps it in film_, which the helpers and most tests
    // read. If creation fails film_ becomes null, so stepOnePicture() may only be used after a
    // successful call.
    WKGuideFilmView* play()
    {
        WKGuideFilmView* film = WKGuideFilmView::create();
        if (film) harness_.scene()->addChild(film);
        film_ = film;
        return film;
    }
    // Game seconds on the manual clock.
    void advance(float seconds) { harness_.stepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    static std::string temp(const char* key)
    {
        auto* value = dynamic_cast<engine::String*>(WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey(key));
        return value ? value->getString() : std::string("<none>");
    }
    static void setTemp(const char* key, const char* value)
    {
        WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create(value), key);
    }
    engine::Node* stepOnePicture() const { return static_cast<engine::Node*>(film_->getBgs()->objectAtIndex(0)); }
    // Counts the words shown so far: each word is a clipping node on the picture, while marks are
    // children of another kind and are left out.
    int clipsOn(engine::Node* node) const
    {
        int count = 0;
        for (engine::Node* child : node->getChildren())
            if (dynamic_cast<engine::ClippingNode*>(child)) ++count;
        return count;
    }

    support::Harness harness_;
    // A counted reference, so the film can still be examined after it leaves its parent. It is
    // declared after harness_ and therefore released before the harness is torn down.
    engine::Ref<WKGuideFilmView> film_;
};

TEST_F(WKGuideFilmViewTest, CreationPlaysTheFirstStepOverAHiddenPage)
{
    WKGuideFilmView* film = play();
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(WKGuideFilmView::getState(), WKGuideFilmView::kStatePlaying);
    // Creation itself writes "0" when the entry is not yet set to finished.
    EXPECT_EQ(temp(kAnalysisOverKey), "0");
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getBackgroundMusicFile(), "music/kaichangdonghua_bgm.mp3");
    EXPECT_TRUE(film->getSwallowsTouches());
    EXPECT_EQ(film->getFillAlpha(), 255);
    EXPECT_EQ(film->getContentSize(), engine::Director::getInstance()->getWinSize());
    EXPECT_FALSE(film->getBg()->isVisible());
    EXPECT_EQ(film->getBgs()->count(), 1u);
    EXPECT_EQ(stepOnePicture()->getParent(), film) << "the first picture stands on the film, not the board";
    EXPECT_EQ(film->getBoard()->getContentSize(), engine::Size(960, 640));
    EXPECT_FLOAT_EQ(film->getBoard()->getScale(), getPanelWinScaleSize());
}

TEST_F(WKGuideFilmViewTest, AnAnalysisAlreadyFinishedStaysFinished)
{
    // Set before play(), because creation is the moment that could overwrite it.
    setTemp(kAnalysisOverKey, "1");
    play();
    EXPECT_EQ(temp(kAnalysisOverKey), "1");
}

TEST_F(WKGuideFilmViewTest, WordsAppearOneAtATimeAndTheMarksOnlyAfterTheLast)
{
    play();
    engine::Node* picture = stepOnePicture();
    // Words come at 0.5, 1.0 and 1.5 seconds. Each check is made 0.05 later, one frame past the
    // event: 0.55 shows one word, 1.55 all three, 2.05 the first mark and 2.55 the second.
    advance(0.55f);
    EXPECT_EQ(clipsOn(picture), 1);
    advance(1.0f);
    EXPECT_EQ(clipsOn(picture), 3);
    EXPECT_EQ(picture->getChildren().size(), 3u) << "no mark before the last word's interval has passed";
    advance(0.5f);
    EXPECT_EQ(picture->getChildren().size(), 4u) << "the first mark";
    EXPECT_EQ(film_->getMoIndex_1(), 1);
    advance(0.5f);
    EXPECT_EQ(film_->getMoIndex_1(), 2);
}

TEST_F(WKGuideFilmViewTest, FirstStepEndsInSlotOneAndTheNextPictureEntersFromTheRight)
{
    play();
    // By 3.6 seconds the words, both marks and the shrinking to a thumbnail are over, and the
    // second picture is on its way in but has not landed.
    advance(3.6f);
    WKGuideFilmView* film = film_;
    EXPECT_TRUE(film->getBg()->isVisible()) << "the page shows once the first thumbnail lands";
    ASSERT_EQ(film->getBlacks()->count(), 1u);
    auto* black = static_cast<engine::Node*>(film->getBlacks()->objectAtIndex(0));
    EXPECT_EQ(black->getPosition(), WKGuideFilmView::slotCorner(1));
    EXPECT_EQ(black->getOpacity(), 255);
    ASSERT_EQ(film->getBgs()->count(), 2u);
    auto* next = static_cast<engine::Node*>(film->getBgs()->objectAtIndex(1));
    EXPECT_EQ(next->getParent(), film->getBoard());
    EXPECT_FLOAT_EQ(next->getScale(), 0.5f) << "thumbnail width over picture width";
    // It flies in level with its slot from beyond the window's right edge (board x 960 here)...
    EXPECT_FLOAT_EQ(next->getPositionY(), 640 - 16);
    // Slot 2 starts at x 210, so anything beyond 700 means the picture is still far to the right
    // of its place.
    EXPECT_GT(next->getPositionX(), 700);
    // ...and lands with its top-left corner on slot 2.
    advance(0.5f);
    // Board y counts up from the bottom of the 640 high board, so a corner 16 below the top is at
    // 624; the x is 186 + 24 = 210.
    EXPECT_EQ(next->getPosition(), engine::Point(186 + 24, 640 - 16));
}

TEST_F(WKGuideFilmViewTest, WholeFilmEndsOnTheFightButtonThatRemovesIt)
{
    // With the analysis already over, the film has nothing to wait for and goes from step 8
    // straight to the fight button.
    setTemp(kAnalysisOverKey, "1");
    play();
    advance(40);
    WKGuideFilmView* film = film_;
    EXPECT_EQ(film->getBlacks()->count(), 8u);
    EXPECT_EQ(film->getBgs()->count(), 8u);
    // Each step's black cover fades out when the film moves on; only the eighth, which has no step
    // after it, stays fully opaque.
    for (unsigned i = 0; i < 7; ++i) {
        EXPECT_EQ(static_cast<engine::Node*>(film->getBlacks()->objectAtIndex(i))->getOpacity(), 0) << "black " << i;
    }
    EXPECT_EQ(static_cast<engine::Node*>(film->getBlacks()->objectAtIndex(7))->getOpacity(), 255);
    EXPECT_EQ(film->getChildByTag(WKGuideFilmView::kLoadingTag), nullptr) << "no loading picture";
    auto* fight = dynamic_cast<engine::ControlButton*>(film->getChildByTag(WKGuideFilmView::kFightButtonTag));
    ASSERT_NE(fight, nullptr);
    EXPECT_FLOAT_EQ(fight->getPositionX(), engine::Director::getInstance()->getWinSize().width);

    fight->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(film->getParent(), nullptr);
    // Gives up the test's own reference so that nothing here keeps the removed film alive, then
    // drains the harness before the final state and the battle music are checked.
    film_ = nullptr;
    harness_.drain();
    EXPECT_EQ(WKGuideFilmView::getState(), WKGuideFilmView::kStateFinished);
    EXPECT_EQ(engine::AudioEngine::sharedEngine()->getBackgroundMusicFile(), "music/battleground_bgm.mp3");
}

TEST_F(WKGuideFilmViewTest, PageWaitsForTheAnalysisWithABlinkingLoadingPicture)
{
    play();
    // All steps are over by now, but the entry is still "0", so the loading picture stands where
    // the button would be.
    advance(40);
    ASSERT_NE(film_->getChildByTag(WKGuideFilmView::kLoadingTag), nullptr);
    EXPECT_EQ(film_->getChildByTag(WKGuideFilmView::kFightButtonTag), nullptr);
    setTemp(kAnalysisOverKey, "1");
    // The film notices the change by itself within 5.1 seconds; nothing calls it when the entry is
    // set.
    advance(5.1f);
    EXPECT_EQ(film_->getChildByTag(WKGuideFilmView::kLoadingTag), nullptr);
    EXPECT_NE(film_->getChildByTag(WKGuideFilmView::kFightButtonTag), nullptr);
}

TEST_F(WKGuideFilmViewTest, MarkCountBelowOneEndsTheFirstStepAfterItsWords)
{
    play();
    auto* count = dynamic_cast<engine::Dictionary*>(film_->getConfig()->objectForKey("movie_step_1_moNum"));
    ASSERT_NE(count, nullptr);
    // Changed after creation but before the words are done, so this works only because the film
    // reads the count when it needs it.
    count->setObject(engine::String::create("0"), "value");
    // With no marks to draw, the first thumbnail has landed by 2.2 seconds, before a second mark
    // would have appeared at about 2.5.
    advance(2.2f);
    EXPECT_EQ(film_->getMoIndex_1(), 0);
    EXPECT_EQ(film_->getBlacks()->count(), 1u) << "the first thumbnail landed without marks";
}

TEST_F(WKGuideFilmViewTest, EmptyWordListGoesStraightToTheMarks)
{
    play();
    // Replaces the word positions before the first interval has passed. With no words to wait for,
    // the first mark is there by 1.1 seconds instead of about 2.
    film_->setWordPos_1(engine::Array::create());
    advance(1.1f);
    EXPECT_EQ(clipsOn(stepOnePicture()), 0);
    EXPECT_EQ(film_->getMoIndex_1(), 1);
}

TEST_F(WKGuideFilmViewTest, MissingSectionsReadAsZero)
{
    play();
    EXPECT_EQ(film_->readConfigInt("movie_step_1_moNum", "value"), 2);
    EXPECT_FLOAT_EQ(film_->readConfigFloat("big_scale", "value"), 1.5f);
    EXPECT_EQ(film_->readConfigString("movie_step_1_mo1", "pic"), "1_mo");
    // A missing section and a missing key in an existing section are handled alike: 0 for numbers
    // and an empty string for text, with no error, so a misspelt name shows up only as a zero.
    EXPECT_EQ(film_->readConfigInt("nothing", "value"), 0);
    EXPECT_FLOAT_EQ(film_->readConfigFloat("big_scale", "nothing"), 0.0f);
    EXPECT_EQ(film_->readConfigString("nothing", "pic"), "");
    // The fifth slot's corner is 226 below the top of the board, which gives y 414.
    EXPECT_EQ(WKGuideFilmView::slotCorner(5), engine::Point(248, 640 - 226));
}

struct FilmEntryCase {
    const char* name;
    int level;
    int stateBefore;
    bool shown;
};

// The first two rows are the level limit: 19 still sees the film, 20 does not. The other two have
// a level low enough, so it is the state alone that keeps the film away.
const FilmEntryCase kFilmEntryCases[] = {
    {"NewPlayer", 19, WKGuideFilmView::kStateNotShown, true},
    {"LevelTwenty", 20, WKGuideFilmView::kStateNotShown, false},
    {"AlreadyPlaying", 5, WKGuideFilmView::kStatePlaying, false},
    {"AlreadySeen", 5, WKGuideFilmView::kStateFinished, false},
};

class WKGuideFilmEntryTest : public WKGuideFilmViewTest, public testing::WithParamInterface<FilmEntryCase> {};

TEST_P(WKGuideFilmEntryTest, OlderWarMapShowsTheFilmToANewPlayerOnce)
{
    // The map adds the film to the main scene's top layer, so that scene must be running before
    // loadGuide() is called.
    TarvoMainScene* main = coretest::enterMainScene(harness_);
    WKPlayerInfo* player = WKPlayerInfo::create();
    player->setPlayerlevel(GetParam().level);
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    // The static state is written only for cases that need another one; the new player cases use
    // the state the run starts with.
    if (GetParam().stateBefore != WKGuideFilmView::kStateNotShown) WKGuideFilmView::setState(GetParam().stateBefore);
    WKWarMapScene* map = WKWarMapScene::create();
    map->loadGuide();
    WKGuideFilmView* film = nullptr;
    for (engine::Node* child : main->getTopLayer()->getChildren())
        if (auto* found = dynamic_cast<WKGuideFilmView*>(child)) film = found;
    EXPECT_EQ(film != nullptr, GetParam().shown);
    if (film) {
        EXPECT_EQ(film->getZOrder(), 100);
        // Showing the film also stores a single battle speed of 1 in the user defaults.
        EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getIntegerForKey("singlebattle_speed"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, WKGuideFilmEntryTest, testing::ValuesIn(kFilmEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
