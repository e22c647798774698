/*
 * Drives the main scene through a harness that steps frames, sends touches, sets the clock and
 * records calls to Java, and checks what the scene leaves behind. Tests on the plain fixture set
 * stored values or the screen size first and then build the scene themselves, because start-up
 * reads them while it runs. Tests on the running fixture get a scene that has already been
 * launched and call its methods for layers, screens, sounds, messages and prompts. Much of the
 * outcome lives in shared objects such as the audio engine, the player store, the touch dispatcher
 * and the chat panel, so the tests read it back from there.
 */
#include "core/app/TarvoMainScene.h"

#include "support/mainSceneTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/LayoutFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/KeypadDispatcher.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "campaign/WKNewCampaignMapView.h"
#include "core/app/WKBaseScene.h"
#include "core/app/WKPanelLayer.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/app/WKTimeoutPanel.h"
#include "core/app/WKTouchDispatcher.h"
#include "framework/WKPanel.h"
#include "framework/WKTabPanel.h"
#include "hud/WKMainUIView.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Scale9Sprite.h"
#include "framework/WKView.h"
#include "login/WKLoginView.h"
#include "login/WKWaitFilmView.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKAnimationInfoPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKInfoPanel.h"
#include "prompts/WKPromptMessage.h"
#include "prompts/WKPromptMessageManager.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKLabelCommonTimer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";
// JNI descriptor for a method that takes three Java strings and returns nothing. The
// notifications() helper reads those three as id, delay and text, in that order.
constexpr const char* kPushSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The Java side takes notifications; the main scene is built by the test when it asks.
class MainSceneFixture {
protected:
    // The harness is built from these options, so a test that needs another screen size has to
    // pass them up from its own constructor; by the time a test body runs, the harness already
    // exists.
    explicit MainSceneFixture(support::HarnessOptions options = support::HarnessOptions()) : harness_(options)
    {
        // This answer has to be in place before a scene is built, because start-up itself
        // schedules three notifications.
        recorder_->answerStatic(kBridgeClass, "pushNotification", kPushSignature);
    }

    // Each scheduled notification as "id after delay: text".
    std::vector<std::string> notifications() const
    {
        std::vector<std::string> seen;
        for (const engine::JniCall& call : recorder_->getCallsTo("pushNotification")) {
            // Calls with another number of arguments are passed over, which keeps the three
            // indexes valid. The delay arrives as text in milliseconds, so five days read
            // "offline_5 after 432000000: ...".
            if (call.args.size() == 3) seen.push_back(call.args[0] + " after " + call.args[1] + ": " + call.args[2]);
        }
        return seen;
    }

    support::Harness harness_;
    // Members are initialised in the order of their declaration: the harness comes first, then the
    // recorder is installed, and both are ready when the constructor body registers its answer.
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
};

class TarvoMainSceneTest : public testing::Test, public MainSceneFixture {};

// --- Start-up order --------------------------------------------------------------------------

// Notes, at each moment the start-up reaches back into the scene (its own sizing, the key
// switch, each layer handed over or read back, each child added) and at its end, the start-up
// effects that are newly visible then. Moments that show nothing new leave no line.
class TracingMainScene : public TarvoMainScene {
public:
    using TarvoMainScene::addChild;

    // The harness is only borrowed, for its log. A tracing scene must therefore be released while
    // the fixture still exists, as the start-up test does on its last line.
    explicit TracingMainScene(const support::Harness* harness) : harness_(harness) {}

    void setContentSize(const engine::Size& size) override
    {
        // The overrides that change something call the base first and note afterwards, so that the
        // change itself is already visible in the line they write.
        TarvoMainScene::setContentSize(size);
        note("layer sized");
    }
    void setKeypadEnabled(bool enabled) override
    {
        TarvoMainScene::setKeypadEnabled(enabled);
        note("keys switched on");
    }
    void addChild(engine::Node* child, int zOrder, int tag) override
    {
        TarvoMainScene::addChild(child, zOrder, tag);
        // The layers are not sprites, so the cast is enough to tell the start picture from them in
        // the trace.
        note(dynamic_cast<engine::Sprite*>(child) ? "start picture added" : "child added");
    }
    WKView* getUILayer() const override
    {
        // The reading overrides note before they hand the layer back, so their line shows what
        // start-up had finished before it asked. The cast is needed because the getter is const
        // while a note writes to the trace; the scene itself is created non-const, which makes the
        // write legal.
        const_cast<TracingMainScene*>(this)->note("UI layer read");
        return TarvoMainScene::getUILayer();
    }
    WKPanelLayer* getPanelLayer() const override
    {
        const_cast<TracingMainScene*>(this)->note("panel layer read");
        return TarvoMainScene::getPanelLayer();
    }
    WKView* getTopLayer() const override
    {
        const_cast<TracingMainScene*>(this)->note("top layer read");
        return TarvoMainScene::getTopLayer();
    }
    WKPanelLayer* getAlertLayer() const override
    {
        const_cast<TracingMainScene*>(this)->note("alert layer read");
        return TarvoMainScene::getAlertLayer();
    }
    // Compares the effects visible now with those already seen and writes the new ones as one
    // line. An effect is thus listed at the first moment after it happened: the alert backdrop,
    // for instance, is made after the alert layer is read and so turns up under the next moment,
    // "panel layer read".
    void note(const std::string& moment)
    {
        // Looking for effects touches shared objects, so a moment that arrives while a note is
        // being taken is dropped. Without the flag, note() could enter itself and change the list
        // of seen effects halfway through the loop.
        if (noting_) return;
        noting_ = true;
        std::string line = moment + ":";
        bool any = false;
        for (const std::string& effect : effectsSoFar()) {
            if (std::find(seen_.begin(), seen_.end(), effect) != seen_.end()) continue;
            seen_.push_back(effect);
            line += " " + effect + ",";
            any = true;
        }
        noting_ = false;
        // The line for "end" is kept even when it lists nothing, so a finished trace can be
        // recognised by its last entry.
        if (any || moment == "end") trace.push_back(line);
    }

    std::vector<std::string> trace;

private:
    // A layer of the scene with its tag, at z 1, letting touches through.
    bool placed(engine::Node* layer, int tag) const
    {
        // A layer counts only when parent, tag, z order and touch setting are all right, so a
        // layer that is added with one of them wrong is missing from the trace and the start-up
        // test fails.
        return layer && layer->getParent() == this && layer->getTag() == tag && layer->getZOrder() == 1 &&
               !layer->getSwallowsTouches();
    }

    // In the order the start-up is to run them. The layers' opacity is 0 from their making
    // already, so setting it leaves nothing new to see.
    std::vector<std::string> effectsSoFar() const
    {
        // The checks run in a fixed sequence, so effects that became visible between the same two
        // moments are listed in this sequence, whatever order they happened in. The trace proves
        // order between its lines, not within one line.
        std::vector<std::string> effects;
        // The exact float comparison fits the stored values 30 and 70 of the start-up test, which
        // become 0.3f and 0.7f. Two different numbers also show that music and effects are not
        // swapped.
        if (engine::AudioEngine::sharedEngine()->getBackgroundMusicVolume() == 0.3f &&
            engine::AudioEngine::sharedEngine()->getEffectsVolume() == 0.7f) {
            effects.push_back("volumes");
        }
        // The test's own path first, then the thirteen of the start-up.
        if (engine::FileUtils::sharedFileUtils()->getSearchPaths().size() == 14) effects.push_back("search paths");
        WKTouchDispatcher* dispatcher = WKTouchDispatcher::currentDispatcher();
        if (dispatcher && dispatcher->getMainScene() == this &&
            engine::Director::getInstance()->getOpenGLView()->getTouchDelegate() == dispatcher) {
            effects.push_back("touch dispatcher");
        }
        if (isKeypadEnabled()) effects.push_back("back key");
        // The qualified calls go past the overrides above, so looking at the layers does not
        // itself count as a moment of the start-up.
        WKView* ui = TarvoMainScene::getUILayer();
        WKPanelLayer* panels = TarvoMainScene::getPanelLayer();
        WKView* top = TarvoMainScene::getTopLayer();
        WKPanelLayer* alerts = TarvoMainScene::getAlertLayer();
        if (placed(ui, 100)) effects.push_back("UI layer 100");
        if (placed(panels, 101)) effects.push_back("panel layer 101");
        if (placed(top, 103)) effects.push_back("top layer 103");
        if (placed(alerts, 102)) effects.push_back("alert layer 102");
        // The fixtures hold no such packs, so asking for one shows in the log.
        if (harness_->logged("zhuui/zhuui0Pak.plist")) effects.push_back("pack zhuui0Pak");
        if (harness_->logged("zhuui/zhuui1Pak.plist")) effects.push_back("pack zhuui1Pak");
        if (alerts && alerts->getBackground() && alerts->getBackground()->getParent() == alerts) {
            effects.push_back("alert backdrop");
        }
        if (engine::NodeLoaderLibrary::sharedNodeLoaderLibrary()->getNodeLoader("WKButton")) {
            effects.push_back("loaders");
        }
        // The log of the third-party manager is read twice: here for everything but the
        // notifications, and again after the login view for the notifications alone. That puts
        // both groups where start-up is expected to reach them.
        for (const std::string& call : WKThirdPartyUtilityManager::sharedInstance()->getCallLog()) {
            if (call.rfind("pushNotification", 0) != 0) effects.push_back(call);
        }
        WKChatPanel* chat = WKChatPanel::currentChatPanel();
        // Being a child of the panel layer is not enough. The anchor at the middle of the left
        // edge shows that the panel has been placed as well.
        if (panels && chat->getParent() == panels && chat->getAnchorPoint() == engine::Point(0, 0.5f)) {
            effects.push_back("chat panel");
        }
        if (top && WKLoginView::sharedInstance()->getParent() == top) effects.push_back("login view");
        for (const std::string& call : WKThirdPartyUtilityManager::sharedInstance()->getCallLog()) {
            if (call.rfind("pushNotification", 0) == 0) effects.push_back(call);
        }
        return effects;
    }

    const support::Harness* harness_;
    std::vector<std::string> seen_;
    bool noting_ = false;
};

// Start-up runs inside init(), so the tracing scene is created by hand and init() is called on it
// directly; the static creators would build the plain class. Each expected line names the moment
// at which the listed effects were first seen.
TEST_F(TarvoMainSceneTest, StartUpRunsItsStepsInOrder)
{
    engine::UserDefault::sharedUserDefault()->setFloatForKey("backgroundMusicVolume value", 30);
    engine::UserDefault::sharedUserDefault()->setFloatForKey("EffectsVolume value", 70);
    // This path makes fourteen together with the thirteen that start-up adds, which is the number
    // the "search paths" effect waits for.
    engine::FileUtils::sharedFileUtils()->addSearchPath("core");  // the backdrop picture
    auto* main = new TracingMainScene(&harness_);
    ASSERT_TRUE(main->init());
    main->note("end");

    EXPECT_THAT(main->trace,
                ElementsAre("keys switched on: volumes, search paths, touch dispatcher, back key,",
                            "child added: UI layer 100,", "child added: panel layer 101,",
                            "child added: top layer 103,", "child added: alert layer 102,",
                            "alert layer read: pack zhuui0Pak, pack zhuui1Pak,", "panel layer read: alert backdrop,",
                            "start picture added: loaders, sdkUpdate, sdkStartPic,",
                            "panel layer read: chat panel,",
                            "end: login view, pushNotification offline_5, pushNotification offline_10, "
                            "pushNotification offline_15,"));
    // The scene was made with new and never handed to the autorelease pool, so the test owns the
    // reference and gives it back here.
    main->release();
}

// The layers are fully transparent themselves, yet a child must still be displayed at 255. This
// holds only as long as a layer's opacity is not passed down to its children; if it were,
// everything opened on these layers would be invisible.
TEST_F(TarvoMainSceneTest, TransparentLayersLeaveWhatTheyHoldVisible)
{
    engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    for (engine::Node* layer : {static_cast<engine::Node*>(main->getPanelLayer()),
                                static_cast<engine::Node*>(main->getAlertLayer()),
                                static_cast<engine::Node*>(main->getTopLayer())}) {
        EXPECT_EQ(layer->getOpacity(), 0);
        engine::Ref<engine::Node> held = engine::Node::create();
        layer->addChild(held);
        EXPECT_EQ(held->getDisplayedOpacity(), 255);
        held->removeFromParent();
    }
}

// The list is compared as a whole because file lookup goes through search paths in order, so
// moving one could change which of two files with the same name is found. No path is added by the
// test here, which leaves exactly the thirteen of start-up.
TEST_F(TarvoMainSceneTest, SearchPathsAreAddedInTheirFixedOrder)
{
    ASSERT_NE(TarvoMainScene::create(), nullptr);
    EXPECT_THAT(engine::FileUtils::sharedFileUtils()->getSearchPaths(),
                ElementsAre("ui/", "liaotian/", "cdLabels/", "battle/", "bg/", "datafiles/", "del/", "general/",
                            "tabs/", "wujiang/", "zhuangbei/", "zhuui/", "music/"));
}

TEST_F(TarvoMainSceneTest, SceneHoldsTheMainSceneAndRecordsItAsTheCurrentOne)
{
    // Checked before anything is built: the current main scene is recorded by the creation below
    // and is not left over from elsewhere.
    EXPECT_EQ(TarvoMainScene::currentMainScene(), nullptr);
    engine::Scene* scene = TarvoMainScene::scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* main = dynamic_cast<TarvoMainScene*>(scene->getChildren()[0]);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(TarvoMainScene::currentMainScene(), main);
    EXPECT_EQ(main->getZOrder(), 0);
    EXPECT_EQ(main->getTag(), -1);
    EXPECT_EQ(main->getContentSize(), engine::Size(960, 640));
    EXPECT_FALSE(main->getSwallowsTouches());
    ASSERT_NE(main->getMessageArr(), nullptr);
    EXPECT_EQ(main->getMessageArr()->count(), 0u);
}

// The delays are whole days in milliseconds: 5 x 86400000 = 432000000, 10 days give 864000000 and
// 15 days give 1296000000. The last is still below the 32-bit limit of 2147483647, so none of them
// is clamped.
TEST_F(TarvoMainSceneTest, StartUpSchedulesTheThreeReturnReminders)
{
    ASSERT_NE(TarvoMainScene::create(), nullptr);
    EXPECT_THAT(notifications(),
                ElementsAre("offline_5 after 432000000: 主公，多日不见，文武百官翘首期待您的归来!",
                            "offline_10 after 864000000: 主公，政务堆积，还烦请主公前来定夺啊!",
                            "offline_15 after 1296000000: 百姓感恩主公，争相奉上金银以助军资，请主公查收！"));
}

TEST_F(TarvoMainSceneTest, StartPictureCoversTheSceneForThreeSeconds)
{
    engine::Scene* scene = TarvoMainScene::scene();
    engine::Director::getInstance()->replaceScene(scene);
    // The first step gets the scene running; the frame counts below start after it.
    harness_.stepFrame();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* picture = main->getChildren().empty() ? nullptr : main->getChildren().back();
    ASSERT_NE(dynamic_cast<engine::Sprite*>(picture), nullptr);
    EXPECT_EQ(picture->getZOrder(), 100);
    EXPECT_TRUE(picture->getSwallowsTouches());
    EXPECT_EQ(picture->getPosition(), engine::Point(480, 320));

    // The weak reference lets the test see that the picture has been freed. The plain pointer must
    // not be used once the three seconds are over.
    engine::WeakRef<engine::Node> shown = picture;
    harness_.stepFrames(88);  // 2.9 s after the first step
    EXPECT_EQ(picture->getParent(), main);
    // A frame is a thirtieth of a second, so 88 + 4 = 92 frames make about 3.07 s, just past the
    // picture's three seconds.
    harness_.stepFrames(4);
    EXPECT_EQ(shown.get(), nullptr);
    EXPECT_EQ(main->getChildrenCount(), 4u) << "only the four layers stay";
}

// Counts the began touches it gets.
class TouchCounter : public engine::Layer {
public:
    bool ccTouchBegan(engine::Touch*, engine::Event*) override
    {
        ++began;
        // Returning true claims the touch, so the counter goes on to receive the rest of it,
        // including its end.
        return true;
    }
    int began = 0;
};

// The counter covers only the 100 x 100 corner at the origin. The touch at 50, 50 falls inside and
// is counted, the one at 500, 500 falls outside, so a total of 1 shows both that touches arrive
// through the dispatcher and that they are tested against the node's area.
TEST_F(TarvoMainSceneTest, TouchesGoThroughTheGamesDispatchFromTheMainScene)
{
    engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
    harness_.stepFrame();
    TouchCounter* counter = engine::createAutoreleased<TouchCounter>();
    counter->setContentSize(engine::Size(100, 100));
    counter->setSwallowsTouches(true);
    TarvoMainScene::currentMainScene()->addChild(counter, 1);

    harness_.touchBegan(0, 50, 50);
    harness_.touchEnded(0, 50, 50);
    harness_.touchBegan(0, 500, 500);  // on the main scene itself, which swallows nothing
    harness_.touchEnded(0, 500, 500);
    EXPECT_EQ(counter->began, 1);
    EXPECT_EQ(WKTouchDispatcher::currentDispatcher()->getMainScene(), TarvoMainScene::currentMainScene());
}

TEST_F(TarvoMainSceneTest, BackKeyGoesToTheAppsActivity)
{
    // The activity is fetched through a static call and then asked to handle the key. That method
    // is answered for both classes, so the test does not depend on which of them the call is made
    // on, only that it is made once.
    recorder_->answerStatic(kBridgeClass, "runActivity", "()Ljava/lang/Object;");
    recorder_->answerMethod(kBridgeClass, "keyBackClicked", "()V");
    recorder_->answerMethod("com/brightmoor/TarvoMS/TarvoMS", "keyBackClicked", "()V");
    engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
    harness_.stepFrame();

    EXPECT_TRUE(engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypadMSG(engine::KeypadMessage::Back));
    EXPECT_EQ(recorder_->getCallsTo("keyBackClicked").size(), 1u);
    // Each JNI local reference taken on the way must also be deleted. Native code that runs for
    // long without returning to Java would otherwise fill the limited table of local references.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

// --- Volumes ---------------------------------------------------------------------------------

struct VolumeCase {
    const char* name;
    bool stored;
    float value;
    float expected;
};

// GoogleTest finds this overload by the type of the parameter and prints the row's name in its
// messages; without it the struct would appear as raw bytes.
void PrintTo(const VolumeCase& row, std::ostream* out)
{
    *out << row.name;
}

// Stored volumes run from 0 to 100 and are divided by 100 for the engine, so 30 gives 0.3. Zero, a
// negative number and a missing entry all fall back to 50, that is 0.5. In the first row nothing
// is stored and its value is not used.
const VolumeCase kVolumeCases[] = {
    {"AbsentCountsAsFifty", false, 0, 0.5f}, {"ZeroCountsAsFifty", true, 0, 0.5f},
    {"NegativeCountsAsFifty", true, -5, 0.5f}, {"FullIsOne", true, 100, 1.0f},
    {"ThirtyIsThreeTenths", true, 30, 0.3f},
};

class TarvoMainSceneVolumeTest : public testing::TestWithParam<VolumeCase>, public MainSceneFixture {};

TEST_P(TarvoMainSceneVolumeTest, StoredVolumeOfZeroToHundredSetsTheAudioEngine)
{
    if (GetParam().stored) {
        engine::UserDefault::sharedUserDefault()->setFloatForKey("backgroundMusicVolume value", GetParam().value);
        engine::UserDefault::sharedUserDefault()->setFloatForKey("EffectsVolume value", GetParam().value);
    }
    ASSERT_NE(TarvoMainScene::create(), nullptr);
    EXPECT_FLOAT_EQ(engine::AudioEngine::sharedEngine()->getBackgroundMusicVolume(), GetParam().expected);
    EXPECT_FLOAT_EQ(engine::AudioEngine::sharedEngine()->getEffectsVolume(), GetParam().expected);
}

// The row's name becomes the last part of the test's name, so the names in the table have to be
// unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Stored, TarvoMainSceneVolumeTest, testing::ValuesIn(kVolumeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Chat panel -------------------------------------------------------------------------------

class TarvoMainSceneChatTest : public testing::Test, public MainSceneFixture {
protected:
    // 1280 x 720 at 320 dpi: chat scale 1.125.
    TarvoMainSceneChatTest() : MainSceneFixture(support::HarnessOptions{1280, 720, 320, true}) {}
};

// With the anchor on the left edge, x is where the panel's left side lies. Its scaled width is 200
// x 1.125 = 225, so at x = -225 its right side just touches the screen's left edge and nothing of
// it shows. The height 360 is the middle of 720.
TEST_F(TarvoMainSceneChatTest, ChatPanelIsPlacedAtTheLeftEdgeSlidOut)
{
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    // The size is set before the scene is created, because start-up works out the panel's hidden
    // position from its width.
    chat->setContentSize(engine::Size(200, 300));
    ASSERT_NE(TarvoMainScene::create(), nullptr);

    EXPECT_EQ(chat->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_FLOAT_EQ(chat->getScale(), 1.125f);
    EXPECT_FLOAT_EQ(chat->getPositionX(), -225.0f);
    EXPECT_FLOAT_EQ(chat->getPositionY(), 360.0f);
}

// The chat panel is shared and may already hang somewhere else. Its placement is tried twice, once
// by start-up and once by the direct call, and neither may move, scale or re-parent it.
TEST_F(TarvoMainSceneChatTest, ChatPanelThatAlreadyHasAParentIsLeftAlone)
{
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    engine::Node* holder = engine::Node::create();
    holder->addChild(chat);
    chat->setPosition(10, 20);
    TarvoMainScene* main = TarvoMainScene::create();
    ASSERT_NE(main, nullptr);
    main->addChatPanel();

    EXPECT_EQ(chat->getParent(), holder);
    EXPECT_EQ(chat->getPosition(), engine::Point(10, 20));
    EXPECT_FLOAT_EQ(chat->getScale(), 1.0f);
    // Takes the shared panel off the test's own holder, so that it does not stay tied to a node
    // that exists only for this test.
    holder->removeAllChildren();
}

// --- Silver-mine battle reminder ----------------------------------------------------------------

struct MineBattleCase {
    const char* name;
    int year;
    int season;
    int hour;  // local time of day, on the hour
    const char* delay;  // the delay handed to the Java side, or null when nothing is scheduled
};

void PrintTo(const MineBattleCase& row, std::ostream* out)
{
    *out << row.name;
}

// The battle is at 20:00 in summer (season 2) of year 186, and a season lasts one real day. At
// 19:00 in that summer one hour is left: 3600000 ms. From spring it is 25 hours (90000000), from
// winter 49 (176400000) and from autumn 73 (262800000), since autumn has to pass through winter
// and spring first. A 32-bit delay reaches about 24.8 days, so year 100 ends at the limit.
const MineBattleCase kMineBattleCases[] = {
    {"SummerOfTheLastYearAtSeven", 186, 2, 19, "3600000"},
    {"SpringOfTheLastYearAtSeven", 186, 1, 19, "90000000"},
    {"AutumnOfTheLastYearAtSeven", 186, 3, 19, "262800000"},
    {"WinterOfTheLastYearAtSeven", 186, 4, 19, "176400000"},
    {"YearPastTheLastCountsAsTheLast", 190, 2, 19, "3600000"},
    {"UnknownSeasonIsAtOnce", 186, 0, 19, "0"},
    {"BattleHourPassedIsNotScheduled", 186, 2, 21, nullptr},
    {"FarAheadIsClampedTo32Bits", 100, 3, 19, "2147483647"},
};

class TarvoMainSceneMineBattleTest : public testing::TestWithParam<MineBattleCase>, public MainSceneFixture {};

TEST_P(TarvoMainSceneMineBattleTest, ReminderFallsAtEightOnTheBattleDay)
{
    TarvoMainScene* main = TarvoMainScene::create();
    ASSERT_NE(main, nullptr);
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    player->setYear(GetParam().year);
    player->setSeason(GetParam().season);
    // The remainder is taken first, so this is a midnight counted in whole UTC days (1399939200)
    // plus the row's hour; 19 gives 1400007600. The hour is also the local hour as long as the
    // local time is UTC.
    harness_.clock().set(1400000000 - 1400000000 % 86400 + GetParam().hour * 3600);
    // Creating the scene has already scheduled the three return reminders. Counting them first
    // lets the test cut them off and look only at what the battle reminder adds.
    size_t before = notifications().size();
    main->setMineBattlePush();

    std::vector<std::string> all = notifications();
    std::vector<std::string> added(all.begin() + static_cast<long>(before), all.end());
    if (GetParam().delay) {
        EXPECT_THAT(added, ElementsAre(std::string("yin_kuang_zhan after ") + GetParam().delay +
                                       ": 我军战鼓震天，誓夺银矿，请大人前往率军参战！"));
    } else {
        // When the hour has passed, nothing may reach Java, and the log line tells this apart from
        // a call that did nothing at all.
        EXPECT_TRUE(added.empty());
        EXPECT_TRUE(harness_.logged("main scene: reminder time has passed (yin_kuang_zhan)"));
    }
}

INSTANTIATE_TEST_SUITE_P(Seasons, TarvoMainSceneMineBattleTest, testing::ValuesIn(kMineBattleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The result -1 marks a time that has passed, so 0 has to stay a valid delay meaning at once. The
// last two checks sit on both sides of the limit: 2147483647 is passed through, and one more is
// cut back to it.
TEST(TarvoMainSceneReminderDelayTest, NegativeIsMinusOneAndPastThe32BitRangeIsClamped)
{
    EXPECT_EQ(reminderDelayMs(-1), -1);
    EXPECT_EQ(reminderDelayMs(0), 0);
    EXPECT_EQ(reminderDelayMs(1296000000), 1296000000);
    EXPECT_EQ(reminderDelayMs(2147483647), 2147483647);
    EXPECT_EQ(reminderDelayMs(2147483648LL), 2147483647);
}

// --- Layers and the classes that live on them --------------------------------------------

// A running main scene made by the launch hook, with the pictures of these tests on the path.
class RunningMainScene : public MainSceneFixture {
protected:
    RunningMainScene()
    {
        // The path must be added before the launch, because start-up already loads pictures.
        engine::FileUtils::sharedFileUtils()->addSearchPath("core");
        // Whatever the answers to the start-up's requests do is done before the test.
        main_ = coretest::startMainScene(harness_);
    }

    // The class names of the top layer's screens, in drawing order (the busy indicator that the
    // start-up's request brought up left out).
    std::vector<std::string> topScreens() const
    {
        std::vector<std::string> names;
        for (engine::Node* child : main_->getTopLayer()->getChildren()) {
            // The indicator is skipped because its presence depends on requests under way, while
            // the tests using this list are about the screens and their stacking.
            if (!dynamic_cast<WKActivityIndicator*>(child)) names.push_back(child->getClassName());
        }
        return names;
    }

    TarvoMainScene* main_ = nullptr;
};

class TarvoMainSceneLayersTest : public testing::Test, public RunningMainScene {};

// All four layers share z 1, so the order in which they were added decides which is drawn on top.
// Tag 102 after 103 is therefore on purpose: the alert layer is added last and lies above the top
// layer. The filter on z leaves out other children of the scene.
TEST_F(TarvoMainSceneLayersTest, FourLayersCarryTheirTagsInTheirOrder)
{
    std::vector<int> tags;
    for (engine::Node* child : main_->getChildren()) {
        if (child->getZOrder() == 1) tags.push_back(child->getTag());
    }
    EXPECT_THAT(tags, ElementsAre(100, 101, 103, 102));
    EXPECT_EQ(main_->getChildByTag(100), main_->getUILayer());
    EXPECT_EQ(main_->getChildByTag(101), main_->getPanelLayer());
    EXPECT_EQ(main_->getChildByTag(102), main_->getAlertLayer());
    EXPECT_EQ(main_->getChildByTag(103), main_->getTopLayer());
    for (engine::Node* layer : std::vector<engine::Node*>{main_->getUILayer(), main_->getPanelLayer(),
                                                          main_->getAlertLayer(), main_->getTopLayer()}) {
        EXPECT_FALSE(layer->getSwallowsTouches());
        EXPECT_EQ(layer->getContentSize(), engine::Size(960, 640));
        EXPECT_EQ(layer->getOpacity(), 0);
    }
}

// The backdrop is made at start-up but stays hidden until an alert opens, which the test of the
// alert panel below shows. Anchored at 0, 0 with the size of the layer, it covers the whole
// screen.
TEST_F(TarvoMainSceneLayersTest, OnlyTheAlertLayerHasAHiddenFullLayerBackdrop)
{
    engine::Scale9Sprite* backdrop = main_->getAlertLayer()->getBackground();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getParent(), main_->getAlertLayer());
    EXPECT_FALSE(backdrop->isVisible());
    EXPECT_EQ(backdrop->getContentSize(), engine::Size(960, 640));
    EXPECT_EQ(backdrop->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(main_->getPanelLayer()->getBackground(), nullptr);
}

// A null view means the panel layer of the current main scene. The count of 1 also shows that the
// chat panel, though a child of that layer, is not in its list of panels.
TEST_F(TarvoMainSceneLayersTest, PanelShownWithoutAViewOpensOnThePanelLayer)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 300, 200));
    panel->show(nullptr);
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer());
    ASSERT_NE(main_->getPanelLayer()->getPanels(), nullptr);
    EXPECT_EQ(main_->getPanelLayer()->getPanels()->count(), 1u);
}

TEST_F(TarvoMainSceneLayersTest, AlertOpensOnTheAlertLayerWithItsBackdrop)
{
    WKAlertPanel* alert = WKAlertPanel::create("网络繁忙", false);
    ASSERT_NE(alert, nullptr);
    alert->show();
    EXPECT_EQ(alert->getParent(), main_->getAlertLayer());
    EXPECT_TRUE(main_->getAlertLayer()->getBackground()->isVisible());
}

// At 201 the indicator is drawn over the wait screen at 100 and the daily-reward view at 2, which
// are on the same layer.
TEST_F(TarvoMainSceneLayersTest, BusyIndicatorLivesOnTheTopLayerAtZ201)
{
    WKActivityIndicator* indicator = WKActivityIndicator::sharedIndicator();
    EXPECT_EQ(indicator->getParent(), main_->getTopLayer());
    EXPECT_EQ(indicator->getZOrder(), 201);
}

TEST_F(TarvoMainSceneLayersTest, SharedCountdownTickerHangsUnderTheMainScene)
{
    EXPECT_EQ(WKLabelCommonTimer::sharedInstance()->getParent(), main_);
}

// --- Login, wait and daily-reward screens ---------------------------------------------------

class TarvoMainSceneScreensTest : public testing::Test, public RunningMainScene {};

TEST_F(TarvoMainSceneScreensTest, StartUpLeavesLoginStartAndSplashScreensSplashUppermost)
{
    EXPECT_THAT(topScreens(), ElementsAre("WKLoginView", "WKStartFilmView", "WKSplashView"));
    WKLoginView* login = WKLoginView::sharedInstance();
    EXPECT_TRUE(login->areBtnsEnabled());
    EXPECT_FALSE(login->getQuyuImg()->isVisible());
}

// Going back to the login screens closes what belongs to a running game: open panels, the HUD and
// the chat's scheduling. An alert has to survive, since it may be the message that tells the
// player why the game went back. The chat panel stays in place and only its scheduling is switched
// off.
TEST_F(TarvoMainSceneScreensTest, LoginViewClosesPanelsAndTheHudButLeavesAlerts)
{
    main_->showMainUIView();
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 300, 200));
    panel->show(nullptr);
    WKTimeoutPanel* alert = WKTimeoutPanel::create(1);
    alert->show();
    WKChatPanel::currentChatPanel()->setIsScheduleChat(true);

    main_->showLoginView(true);

    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(alert->getParent(), main_->getAlertLayer());
    EXPECT_EQ(main_->getMainUIView(), nullptr);
    EXPECT_FALSE(WKChatPanel::currentChatPanel()->getIsScheduleChat());
    EXPECT_EQ(WKChatPanel::currentChatPanel()->getParent(), main_->getPanelLayer()) << "the chat panel is no panel";
    // The start screen of the start-up made way for the new one; the splash stays until login.
    EXPECT_THAT(topScreens(), ElementsAre("WKSplashView", "WKLoginView", "WKStartFilmView", "WKSplashView"));
}

// The tag is how the wait screen is found again, so opening and removing have to agree on 30000.
// Removing is allowed when no wait screen is up, so callers need not check first.
TEST_F(TarvoMainSceneScreensTest, WaitScreenComesWithTag30000AndGoes)
{
    main_->showWaitFilmView();
    engine::Node* wait = main_->getTopLayer()->getChildByTag(30000);
    ASSERT_NE(dynamic_cast<WKWaitFilmView*>(wait), nullptr);
    EXPECT_EQ(wait->getZOrder(), 100);
    main_->removeWaitFileView();
    EXPECT_EQ(main_->getTopLayer()->getChildByTag(30000), nullptr);
    main_->removeWaitFileView();  // nothing left to remove
}

TEST_F(TarvoMainSceneScreensTest, DailyRewardViewTakesTouchesOnlyWhileItIsUp)
{
    support::LayoutFixture layouts(harness_);
    // The view is built from a layout file, so the fixture's copy has to be written under the name
    // that the scene asks for before the view is shown.
    ASSERT_TRUE(layouts.write("ui/shouqi", support::readFile(support::Harness::fixtureRoot() + "core/shouqi.json")));
    main_->showShouqiView();
    WKView* top = main_->getTopLayer();
    engine::Node* view = nullptr;
    for (engine::Node* child : top->getChildren()) {
        if (child->getZOrder() == 2) view = child;
    }
    ASSERT_NE(dynamic_cast<WKView*>(view), nullptr);
    EXPECT_EQ(view->getContentSize(), engine::Size(400, 300));
    EXPECT_EQ(view->getPosition(), engine::Point(280, 170));  // ((960 - 400) / 2, (640 - 300) / 2)
    EXPECT_TRUE(top->getSwallowsTouches());

    // A step while the view is up must leave the layer swallowing touches. After the view has
    // gone, the next step switches that off; it does not happen at the removal itself, so whoever
    // takes the view away need not reset the layer.
    harness_.stepFrame();
    EXPECT_TRUE(top->getSwallowsTouches());
    view->removeFromParent();
    harness_.stepFrame();
    EXPECT_FALSE(top->getSwallowsTouches());
}

// No layout is written here, so the view cannot be built. The layer must then go on letting
// touches through, because otherwise it would block the layers below without showing anything. The
// child count is compared with an earlier one since the start-up screens are already there.
TEST_F(TarvoMainSceneScreensTest, MissingDailyRewardLayoutShowsNothing)
{
    const unsigned before = main_->getTopLayer()->getChildrenCount();
    main_->showShouqiView();
    EXPECT_EQ(main_->getTopLayer()->getChildrenCount(), before);
    EXPECT_FALSE(main_->getTopLayer()->getSwallowsTouches());
}

TEST_F(TarvoMainSceneScreensTest, ScreenCheckClosesThePopupsAndTabPanelsAndLeavesPlainPanels)
{
    main_->chkScreenPanel();  // no panel list yet: nothing happens
    support::LayoutFixture layouts(harness_);
    ASSERT_TRUE(layouts.write("ui/kaifazhemingdan",
                              support::readFile(support::Harness::fixtureRoot() + "core/kaifazhemingdan.json")));
    WKPanel* plain = WKPanel::create(engine::Rect(0, 0, 300, 200));
    plain->show(nullptr);
    WKTabPanel* tabs = WKTabPanel::create(engine::Rect(0, 0, 898, 510));
    tabs->show(nullptr);
    WKInfoPanel* popup = WKInfoPanel::create("ui/kaifazhemingdan", nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    popup->show(nullptr);
    ASSERT_EQ(main_->getPanelLayer()->getPanels()->count(), 3u);

    // The list holds the plain panel, the tab panel and the popup, in that order. The two to be
    // closed are neighbours: a forward walk that removes index 1 and goes on to index 2 would miss
    // the popup and fail the check below.
    main_->chkScreenPanel();

    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(tabs->getParent(), nullptr);
    EXPECT_EQ(plain->getParent(), main_->getPanelLayer());
    ASSERT_EQ(main_->getPanelLayer()->getPanels()->count(), 1u);
    EXPECT_EQ(main_->getPanelLayer()->getPanels()->objectAtIndex(0), plain);
}

// --- HUD ------------------------------------------------------------------------------------

TEST_F(TarvoMainSceneScreensTest, HudIsMadeOnceOnTheUILayerAndTakenAway)
{
    main_->updateMainUIInfo();  // no HUD yet: nothing happens
    main_->updateUICDlabels();
    main_->closeUIMilitaryView();
    EXPECT_EQ(main_->getMainUIView(), nullptr);

    main_->showMainUIView();
    WKMainUIView* hud = main_->getMainUIView();
    ASSERT_NE(hud, nullptr);
    // A second call must keep the HUD that is there; the same pointer and a single child on the UI
    // layer show that none was stacked on top.
    main_->showMainUIView();
    EXPECT_EQ(main_->getMainUIView(), hud);
    EXPECT_EQ(main_->getUILayer()->getChildrenCount(), 1u);
    EXPECT_EQ(hud->getTag(), 10000);

    main_->removeMainUIView();
    EXPECT_EQ(main_->getMainUIView(), nullptr);
}

// --- Scenes ---------------------------------------------------------------------------------

TEST_F(TarvoMainSceneScreensTest, NewSceneIsAddedBeforeTheOldOneLeavesAtTheEndOfTheStep)
{
    EXPECT_EQ(main_->getCurrentScene(), nullptr);
    WKBaseScene* first = WKBaseScene::create();
    main_->showScene(first);
    EXPECT_EQ(main_->getCurrentScene(), first);
    EXPECT_EQ(first->getZOrder(), 0);
    // Ends the step in which the first scene was created, so that a reference left in the
    // autorelease pool by its creation is gone. What keeps it alive after the switch is then the
    // switch itself.
    harness_.stepFrame();

    engine::WeakRef<WKBaseScene> old = first;
    WKBaseScene* second = WKBaseScene::create();
    main_->showScene(second);
    EXPECT_EQ(main_->getCurrentScene(), second);
    // The old scene leaves the tree at once but must live until the step ends, because the switch
    // may have been started by code that still runs inside it.
    EXPECT_EQ(first->getParent(), nullptr);
    ASSERT_NE(old.get(), nullptr) << "held to the end of the step";
    harness_.stepFrame();
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(TarvoMainSceneScreensTest, CampaignMapOpensOnThePanelLayerOverTheSceneThatStays)
{
    WKBaseScene* city = WKBaseScene::create();
    main_->showScene(city);
    // The panel layer already holds the chat panel, so the test compares with this count and does
    // not expect an empty layer.
    const size_t before = main_->getPanelLayer()->getChildren().size();
    main_->showNewWarMap(nullptr);
    EXPECT_EQ(main_->getPanelLayer()->getChildren().size(), before) << "no campaign, no map";

    engine::Dictionary* campaign = engine::Dictionary::create();
    campaign->setObject(engine::String::create("7"), "id");
    main_->showNewWarMap(campaign);
    ASSERT_EQ(main_->getPanelLayer()->getChildren().size(), before + 1);
    WKNewCampaignMapView* map = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* found = dynamic_cast<WKNewCampaignMapView*>(child)) map = found;
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCampaignDict(), campaign);
    // The map is a child of the panel layer and not a scene of its own, so the city remains the
    // current scene beneath it.
    EXPECT_EQ(main_->getCurrentScene(), city);
}

// A scene that calls itself by another scene's class name.
class NamedScene : public WKBaseScene {
public:
    static NamedScene* create(const char* name)
    {
        auto* scene = new NamedScene(name);
        // Creation has two phases: a scene whose init() fails is released here and null is
        // returned, a good one goes to the autorelease pool. The caller does not own the result
        // and has to hand it on, as the sound test does with showScene().
        if (!scene->init()) {
            scene->release();
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    // The name is kept as a pointer and not copied, so it must outlive the scene. The names used
    // here are string literals from the table below, which do.
    explicit NamedScene(const char* name) : name_(name) {}
    const char* getClassName() const override { return name_; }

private:
    const char* name_;
};

struct SoundCase {
    const char* name;
    const char* playing;  // music already playing, or null
    const char* current;  // class name of the current scene, or null for none
    int type;
    const char* music;    // the music playing afterwards ("" none)
    size_t plays;         // calls that reached the audio engine, the first one's included
};

// Whether the music starts again depends on the scene being left, not only on the file that plays.
// City music goes on when type 0 is asked for over the city, giving 1 play, but type 6 over a
// plain scene starts the same file again, giving 2. Type 8 restarts the battle music even over the
// war map.
const SoundCase kSoundCases[] = {
    {"CityMusicStartsWhenNoneIsPlaying", nullptr, nullptr, 0, "music/city_bgm.mp3", 1},
    {"CityMusicRunsOnOverTheCity", "music/city_bgm.mp3", "WKCityScene", 0, "music/city_bgm.mp3", 1},
    {"RegionOverTheOldWorldKeepsTheMusic", "music/city_bgm.mp3", "WKWorldScene", 5, "music/city_bgm.mp3", 1},
    {"CityFromTheWarMapSwitchesTheMusic", "music/battleground_bgm.mp3", "WKVWarMapScene", 0,
     "music/city_bgm.mp3", 2},
    {"WorldFromAPlainSceneStartsTheCityMusic", "music/city_bgm.mp3", "WKBaseScene", 6, "music/city_bgm.mp3", 2},
    {"WarMapAlwaysRestartsTheBattleMusic", "music/battleground_bgm.mp3", "WKVWarMapScene", 8,
     "music/battleground_bgm.mp3", 2},
    {"OtherTypesPlayNothing", nullptr, "WKCityScene", 3, "", 0},
};

class TarvoMainSceneSoundTest : public testing::TestWithParam<SoundCase>, public RunningMainScene {};

TEST_P(TarvoMainSceneSoundTest, SceneTypePlaysItsMusic)
{
    // Ending the engine drops its record of plays, so the counts in the table start at zero. The
    // pointer has to be fetched afterwards, since the earlier engine is gone.
    engine::AudioEngine::end();  // the start screen's login music of the start-up is left out
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    if (GetParam().playing) audio->playBackgroundMusic(GetParam().playing, true);
    // The scene is shown before the call under test, because its class name is what
    // playSceneSound() looks at. Showing it plays nothing itself: rows that keep their music still
    // count 1.
    if (GetParam().current) main_->showScene(NamedScene::create(GetParam().current));

    main_->playSceneSound(GetParam().type);

    EXPECT_EQ(audio->getBackgroundMusicFile(), GetParam().music);
    EXPECT_EQ(audio->getMusicPlays().size(), GetParam().plays);
    // A row without any play has no music whose looping could be checked.
    if (GetParam().plays > 0) {
        EXPECT_TRUE(audio->isBackgroundMusicLooping());
    }
}

INSTANTIATE_TEST_SUITE_P(Types, TarvoMainSceneSoundTest, testing::ValuesIn(kSoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Leaving the game -----------------------------------------------------------------------

TEST_F(TarvoMainSceneScreensTest, LeavingForgetsThePreviousPlayerAndShowsTheLoginScreens)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    WKPlayerInfo* player = store->getPlayerInfo();
    // The fields from here on are given values other than those of a fresh store, such as 5 where
    // a new record has 10 and 30 where the stage limit starts at 16. A field that leaveGame()
    // forgot would therefore be noticed below.
    player->setRightNum(5);
    store->getTempInfo()->setObject(engine::String::create("1"), "seen");
    store->setBuildings(engine::Array::create());
    store->setOutCityBuildings(engine::Array::create());
    store->setPowerLists(engine::Dictionary::create());
    store->setMaxStageID(12);
    store->setNextMainStageID(13);
    store->setMapStageLimit(30);
    store->setCurCantGoStageID(4);
    store->setQueueStageID(5);
    store->setShouldShowVipInfo(true);
    store->setchongji(true);
    store->setGotoLianhua(true);
    // Remembered to show the other side of the reset: data that does not belong to the player must
    // be the same object afterwards, not a reloaded one.
    engine::Dictionary* generals = store->getGeneralInfo();
    WKBaseScene* city = WKBaseScene::create();
    main_->showScene(city);
    main_->showMainUIView();
    WKPanel::create(engine::Rect(0, 0, 300, 200))->show(nullptr);
    WKTimeoutPanel* alert = WKTimeoutPanel::create(1);
    alert->show();
    engine::WeakRef<WKActivityIndicator> indicator = WKActivityIndicator::sharedIndicator();
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    WKGuideFilmView::setState(1);

    main_->leaveGame();
    // Some objects are let go only at the end of a step, so the weak reference to the indicator
    // can be expected to be empty only after this one.
    harness_.stepFrame();

    EXPECT_NE(store->getPlayerInfo(), player);
    EXPECT_EQ(store->getPlayerInfo()->getRightNum(), 10) << "a new record's value";
    EXPECT_EQ(store->getTempInfo()->count(), 0u);
    EXPECT_EQ(store->getWarMapInfo(), nullptr);
    EXPECT_EQ(store->getBuildings(), nullptr);
    EXPECT_EQ(store->getOutCityBuildings(), nullptr);
    EXPECT_EQ(store->getPowerLists(), nullptr);
    EXPECT_EQ(store->getSingleBattleXmlInfo(), nullptr);
    EXPECT_EQ(store->getMaxStageID(), 0);
    EXPECT_EQ(store->getNextMainStageID(), 0);
    EXPECT_EQ(store->getMapStageLimit(), 16);
    EXPECT_EQ(store->getCurCantGoStageID(), 0);
    EXPECT_EQ(store->getQueueStageID(), 0);
    EXPECT_FALSE(store->getShouldShowVipInfo());
    EXPECT_FALSE(store->getchongji());
    EXPECT_FALSE(store->getGotoLianhua());
    EXPECT_EQ(store->getGeneralInfo(), generals) << "static data stays";

    // The city is replaced by a new base scene without a background picture, so there is still a
    // current scene behind the login screens.
    WKBaseScene* empty = main_->getCurrentScene();
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(empty, city);
    EXPECT_EQ(empty->getBgSprite(), nullptr);
    EXPECT_EQ(main_->getMainUIView(), nullptr);
    EXPECT_EQ(main_->getPanelLayer()->getPanels()->count(), 0u);
    EXPECT_EQ(alert->getParent(), main_->getAlertLayer()) << "the alert layer stays";
    EXPECT_EQ(indicator.get(), nullptr);
    EXPECT_FALSE(WKGuideManager::sharedInstance()->isGuideRun());
    EXPECT_EQ(WKGuideFilmView::getState(), 0);
    EXPECT_THAT(topScreens(), ElementsAre("WKSplashView", "WKLoginView", "WKStartFilmView", "WKSplashView"));
}

// --- Floating messages ----------------------------------------------------------------------

class TarvoMainSceneMessagesTest : public testing::Test, public RunningMainScene {
protected:
    static engine::Array* batch(std::initializer_list<const char*> texts)
    {
        engine::Array* messages = engine::Array::create();
        for (const char* text : texts) messages->addObject(WKFloatingMessageInfo::create(text));
        return messages;
    }

    // The banner nodes on screen, by tag 20000 and up.
    std::vector<engine::Node*> banners() const
    {
        std::vector<engine::Node*> found;
        // Walks the tags up from 20000 and stops at the first one that is not found. Banners being
        // pushed away have tag -1 and are therefore not listed, even though they are still on
        // screen.
        for (int tag = 20000; engine::Node* banner = main_->getChildByTag(tag); ++tag) found.push_back(banner);
        return found;
    }

    static engine::LabelTTF* textOf(engine::Node* banner)
    {
        // The text is the first child of its banner, and an icon hangs under the text, not beside
        // it. The result is null when a banner is empty or begins with something else.
        return banner->getChildren().empty() ? nullptr : dynamic_cast<engine::LabelTTF*>(banner->getChildren()[0]);
    }
};

TEST_F(TarvoMainSceneMessagesTest, BatchOfThreeRisesFromTheMiddleOneAboveTheOther)
{
    main_->showFloatingMessages(batch({"银币+100", "粮食+50", "声望+5"}));
    EXPECT_TRUE(banners().empty()) << "drawn a tenth of a second later";
    // Four frames are about 0.13 s, enough for the tenth of a second that a batch waits before it
    // is drawn.
    harness_.stepFrames(4);

    std::vector<engine::Node*> shown = banners();
    ASSERT_EQ(shown.size(), 3u);
    const float heights[] = {288, 373, 458};  // 640 x 9 / 20, then 85 apart
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->getPosition().x, 480);
        EXPECT_NEAR(shown[i]->getPosition().y, heights[i], 0.01);
        EXPECT_EQ(shown[i]->getZOrder(), 10);
    }
    engine::LabelTTF* text = textOf(shown[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "粮食+50");
    EXPECT_EQ(text->getFontSize(), 21);
    EXPECT_EQ(text->getPosition(), engine::Point(150, 30));  // the middle of the 300 x 60 banner
    EXPECT_TRUE(text->getChildren().empty()) << "no icon";
}

TEST_F(TarvoMainSceneMessagesTest, BannerFadesAndLeavesAfterItsAnimation)
{
    main_->showFloatingMessages(batch({"银币+100"}));
    harness_.stepFrames(4);
    // The at() call throws when no banner was drawn, which fails the test at this point and avoids
    // reading past an empty list.
    engine::WeakRef<engine::Node> banner = banners().at(0);
    engine::LabelTTF* text = textOf(banner.get());
    harness_.stepFrames(58);  // 2.0 s after drawing: the text is gone, the backdrop still fading
    // This has to hold before the text is read, because the label is a child of the banner and
    // goes away with it.
    ASSERT_NE(banner.get(), nullptr);
    EXPECT_EQ(text->getOpacity(), 0);
    EXPECT_GT(banner->getOpacity(), 0);
    harness_.stepFrames(6);  // 2.2 s
    EXPECT_EQ(banner.get(), nullptr);
}

TEST_F(TarvoMainSceneMessagesTest, MessageWithAnIconShowsItLeftOfTheText)
{
    engine::Array* messages = engine::Array::create();
    messages->addObject(WKFloatingMessageInfo::create("icon_tongbi.png", "铜币+8"));
    messages->addObject(WKFloatingMessageInfo::create("no_such_icon.png", "铜币+9"));
    main_->showFloatingMessages(messages);
    harness_.stepFrames(4);
    std::vector<engine::Node*> shown = banners();
    ASSERT_EQ(shown.size(), 2u);
    engine::LabelTTF* text = textOf(shown[0]);
    ASSERT_EQ(text->getChildrenCount(), 1u);
    engine::Node* icon = text->getChildren()[0];
    EXPECT_EQ(icon->getContentSize(), engine::Size(24, 22));
    // The icon's anchor is the middle of its right edge and its x is 0 in the text's own space, so
    // it ends exactly where the text begins and is centred on the text's height.
    EXPECT_EQ(icon->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(icon->getPosition(), engine::Point(0, text->getContentSize().height / 2));
    EXPECT_TRUE(textOf(shown[1])->getChildren().empty()) << "a missing picture gives no icon";
}

TEST_F(TarvoMainSceneMessagesTest, NewBatchPushesTheOldBannersUpAndAway)
{
    main_->showFloatingMessages(batch({"a", "b", "c"}));
    // After a second the banners may have moved from their first places, so their heights are
    // taken now and the push is measured from there.
    harness_.stepFrames(30);
    std::vector<engine::WeakRef<engine::Node>> old;
    std::vector<float> heights;
    for (engine::Node* banner : banners()) {
        old.emplace_back(banner);
        heights.push_back(banner->getPosition().y);
    }
    ASSERT_EQ(old.size(), 3u);

    main_->showFloatingMessages(batch({"d"}));
    // The old banners lose their tags during the call itself, before the new batch is drawn. That
    // frees 20000 and up for the new banners, so a lookup by tag cannot find an old one.
    for (const auto& banner : old) EXPECT_EQ(banner->getTag(), -1);
    EXPECT_TRUE(banners().empty());
    harness_.stepFrames(6);  // 0.2 s: moved up by 240
    for (size_t i = 0; i < old.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(old[i].get(), nullptr);
        EXPECT_NEAR(old[i]->getPosition().y, heights[i] + 240, 0.01);
    }
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_EQ(textOf(banners()[0])->getString(), "d");
    // With the six frames before, 13 frames make about 0.43 s, past the 0.4 s after which the old
    // banners are gone.
    harness_.stepFrames(7);  // past 0.4 s: faded and removed
    for (const auto& banner : old) EXPECT_EQ(banner.get(), nullptr);
}

// The second batch arrives while the first is still waiting. It is added behind it, so both come
// out in one drawing and in the order they were handed over; nothing is replaced or drawn twice.
TEST_F(TarvoMainSceneMessagesTest, BatchesHandedOverCloseTogetherAreAllShown)
{
    main_->showFloatingMessages(batch({"a", "b"}));
    harness_.stepFrame();  // 0.033 s: not drawn yet
    main_->showFloatingMessages(batch({"c"}));
    harness_.stepFrames(4);
    std::vector<std::string> texts;
    for (engine::Node* banner : banners()) texts.push_back(textOf(banner)->getString());
    EXPECT_THAT(texts, ElementsAre("a", "b", "c"));
}

TEST_F(TarvoMainSceneMessagesTest, SteadyStreamOfBatchesIsDrawnHalfASecondAfterTheFirst)
{
    // A batch every 0.04 s: each joins the one before, so only the half-second limit draws.
    int drawnAtStep = 0;
    size_t drawn = 0;
    // Steps of 0.04 s are shorter than the tenth of a second a batch waits, so each new batch puts
    // the drawing off again. The limit of 20 steps, 0.8 s, ends the loop if nothing is ever drawn;
    // the step then stays 0 and the check fails.
    for (int step = 0; step <= 20 && drawnAtStep == 0; ++step) {
        if (step > 0) harness_.stepFrame(0.04f);
        if (!banners().empty()) {
            drawnAtStep = step;
            drawn = banners().size();
            break;
        }
        main_->showFloatingMessages(batch({"x"}));
    }
    // Twelve steps make 0.48 s, still under the limit, and the thirteenth makes 0.52 s. Batches
    // were handed over at steps 0 to 12, and step 13 leaves the loop before adding another, hence
    // 13 banners.
    EXPECT_EQ(drawnAtStep, 13);  // 0.52 s
    EXPECT_EQ(drawn, 13u) << "every batch of the stream joined the drawn one";
}

// An empty batch is still a batch: the banner on screen loses its tag and is pushed away, though
// nothing follows it. A null array must merely be accepted without a crash.
TEST_F(TarvoMainSceneMessagesTest, EmptyBatchStillPushesUpTheOldOnes)
{
    main_->showFloatingMessages(batch({"a"}));
    harness_.stepFrames(10);
    engine::Node* old = banners().at(0);
    main_->showFloatingMessages(engine::Array::create());
    EXPECT_EQ(old->getTag(), -1);
    harness_.stepFrames(4);
    EXPECT_TRUE(banners().empty());
    main_->showFloatingMessages(nullptr);  // nothing at all
}

// Checks the whole way from the manager to the screen, including the colour, which has to be
// carried with the message to its label.
TEST_F(TarvoMainSceneMessagesTest, FloatingMessageManagerHandsItsBatchToTheMainScene)
{
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithIcon("icon_tongbi.png", "铜币+8",
                                                                             engine::Color3B(0, 255, 0));
    harness_.stepFrames(4);
    ASSERT_EQ(banners().size(), 1u);
    engine::LabelTTF* text = textOf(banners()[0]);
    EXPECT_EQ(text->getString(), "铜币+8");
    EXPECT_EQ(text->getColor(), engine::Color3B(0, 255, 0));
}

// --- Prompt messages ------------------------------------------------------------------------

class TarvoMainScenePromptTest : public testing::Test, public RunningMainScene {
protected:
    static engine::Array* strings(std::initializer_list<const char*> texts)
    {
        engine::Array* list = engine::Array::create();
        for (const char* text : texts) list->addObject(engine::String::create(text));
        return list;
    }

    std::vector<WKPromptMessage*> prompts() const
    {
        std::vector<WKPromptMessage*> found;
        for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
            if (auto* prompt = dynamic_cast<WKPromptMessage*>(child)) found.push_back(prompt);
        }
        return found;
    }
};

// The last argument decides whether the prompt swallows touches; here it is true, and the prompt
// that comes from the manager below shows the other case. Finding exactly one prompt beside the
// open panel shows that a prompt is simply added to the layer.
TEST_F(TarvoMainScenePromptTest, PicturePromptOpensOnThePanelLayerBesideAnOpenPanel)
{
    WKPanel* panel = WKPanel::create(engine::Rect(0, 0, 300, 200));
    panel->show(nullptr);
    main_->showPromptMessage(engine::String::create("pictures/panel.png"), strings({"pictures/sample.png"}),
                             strings({"征兵成功"}), true);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_TRUE(prompts()[0]->getSwallowsTouches());
    EXPECT_EQ(panel->getParent(), main_->getPanelLayer()) << "a prompt replaces nothing";
}

TEST_F(TarvoMainScenePromptTest, PromptWithoutABackgroundShowsNothing)
{
    main_->showPromptMessage(engine::String::create(""), strings({"pictures/sample.png"}), strings({"x"}), true);
    EXPECT_TRUE(prompts().empty());
}

TEST_F(TarvoMainScenePromptTest, PromptManagerHandsAPicturePromptToTheMainScene)
{
    // Conscription: its sound, then the picture prompt of its frames and line.
    WKPromptMessageManager::sharedInstance()->showPromptMessagesWithDict(engine::Dictionary::create(), 23, nullptr,
                                                                         false);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_FALSE(prompts()[0]->getSwallowsTouches());
}

TEST_F(TarvoMainScenePromptTest, LayoutPromptOpensOverAnOpenPopupWithoutReplacingIt)
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("prompts");  // the blocks' pictures
    support::LayoutFixture layouts(harness_);
    const std::string animated = support::readFile(support::Harness::fixtureRoot() + "prompts/layouts/animated-popup.json");
    // The layout has to be written under the name the manager uses too, since the same file serves
    // the direct call and the manager's prompt further down.
    ASSERT_TRUE(layouts.write("ui/animation_fangzhi", animated));
    ASSERT_TRUE(layouts.write("ui/kaifazhemingdan",
                              support::readFile(support::Harness::fixtureRoot() + "core/kaifazhemingdan.json")));
    WKInfoPanel* popup = WKInfoPanel::create("ui/kaifazhemingdan", nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    popup->show(nullptr);

    main_->showPromptMessage("ui/animation_fangzhi", nullptr, true);

    std::vector<WKAnimationInfoPanel*> animations;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (auto* panel = dynamic_cast<WKAnimationInfoPanel*>(child)) animations.push_back(panel);
    }
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_TRUE(animations[0]->getSwallowsTouches());
    EXPECT_EQ(popup->getParent(), main_->getPanelLayer());

    // The weaving prompt of the prompt manager opens the same popup through the main scene.
    WKPromptMessageManager::sharedInstance()->showPromptMessagesWithDict(engine::Dictionary::create(), 30, nullptr,
                                                                         false);
    size_t count = 0;
    for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
        if (dynamic_cast<WKAnimationInfoPanel*>(child)) ++count;
    }
    // Two panels, one from each call: the second layout prompt leaves the first one open, just as
    // the first left the popup.
    EXPECT_EQ(count, 2u);
}

// A layout that cannot be loaded must leave the panel layer as it was. The count is compared with
// the one before, because the chat panel is already among the children.
TEST_F(TarvoMainScenePromptTest, LayoutPromptThatCannotBeReadShowsNothing)
{
    const unsigned before = main_->getPanelLayer()->getChildrenCount();
    main_->showPromptMessage("ui/no-such-animation", nullptr, true);
    EXPECT_EQ(main_->getPanelLayer()->getChildrenCount(), before);
}

}  // namespace
