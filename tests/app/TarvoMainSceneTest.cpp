// The main scene's start-up: its steps in order, the layers, search paths, reminders, start
// picture, touches and back key, the stored volumes and the chat panel's place.
#include "app/TarvoMainSceneShell.h"

#include "app/mainSceneFixture.h"
#include "support/Harness.h"
#include "engine/audio/AudioEngine.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/KeypadDispatcher.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanelLayer.h"
#include "app/WKTouchDispatcher.h"
#include "framework/WKView.h"
#include "login/WKLoginView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "social/WKChatPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using coretest::MainSceneFixture;
using coretest::kBridgeClass;
using testing::ElementsAre;

// Unlike the running-scene fixture, this base puts up no main scene, so each test can prepare
// stored values, search paths or answers first and then start the scene itself.
class TarvoMainSceneTest : public testing::Test, public MainSceneFixture {};

// --- Start-up order --------------------------------------------------------------------------

// Notes, at each moment the start-up reaches back into the scene (its own sizing, the key
// switch, each layer handed over or read back, each child added) and at its end, the start-up
// effects that are newly visible then. Moments that show nothing new leave no line.
class TracingMainScene : public TarvoMainSceneShell {
public:
    using TarvoMainSceneShell::addChild;

    // The harness is borrowed for its log and must outlive the scene.
    explicit TracingMainScene(const support::Harness* harness) : harness_(harness) {}

    // As in the other setters, the base runs first, so the note sees the state after the change.
    // The expected trace has no line for this moment: sizing has to come before the volumes are
    // set, or they would be reported here.
    void setContentSize(const engine::Size& size) override
    {
        TarvoMainSceneShell::setContentSize(size);
        note("layer sized");
    }
    void setKeypadEnabled(bool enabled) override
    {
        TarvoMainSceneShell::setKeypadEnabled(enabled);
        note("keys switched on");
    }
    // Declaring this overload hides the base's other addChild forms, which is why they are brought
    // back by the using line above. The child is noted once it has its parent, z and tag, and
    // being a Sprite is what marks it as the start picture.
    void addChild(engine::Node* child, int zOrder, int tag) override
    {
        TarvoMainSceneShell::addChild(child, zOrder, tag);
        note(dynamic_cast<engine::Sprite*>(child) ? "start picture added" : "child added");
    }
    // The getters are const while noting changes the trace, hence the const_cast; the test creates
    // the object non-const, so this is well defined. The note comes before the return, so it
    // records what was done up to the read and nothing the caller does with the layer.
    WKView* getUILayer() const override
    {
        const_cast<TracingMainScene*>(this)->note("UI layer read");
        return TarvoMainSceneShell::getUILayer();
    }
    WKPanelLayer* getPanelLayer() const override
    {
        const_cast<TracingMainScene*>(this)->note("panel layer read");
        return TarvoMainSceneShell::getPanelLayer();
    }
    WKView* getTopLayer() const override
    {
        const_cast<TracingMainScene*>(this)->note("top layer read");
        return TarvoMainSceneShell::getTopLayer();
    }
    WKPanelLayer* getAlertLayer() const override
    {
        const_cast<TracingMainScene*>(this)->note("alert layer read");
        return TarvoMainSceneShell::getAlertLayer();
    }
    void note(const std::string& moment)
    {
        // Gathering effects calls into shared objects that may read a layer back from this scene.
        // Such a nested call ends here, or it would recurse.
        if (noting_) return;
        noting_ = true;
        std::string line = moment + ":";
        bool any = false;
        // An effect is written at the first moment it is visible and is skipped from then on. The
        // moment "child added" with the first layer in place gives "child added: UI layer 100,",
        // with the comma kept after the last effect.
        for (const std::string& effect : effectsSoFar()) {
            if (std::find(seen_.begin(), seen_.end(), effect) != seen_.end()) continue;
            seen_.push_back(effect);
            line += " " + effect + ",";
            any = true;
        }
        noting_ = false;
        // The closing line is kept even when it has nothing new, so the trace shows that the end
        // was reached.
        if (any || moment == "end") trace.push_back(line);
    }

    std::vector<std::string> trace;

private:
    // A layer of the scene with its tag, at z 1, letting touches through.
    bool placed(engine::Node* layer, int tag) const
    {
        // The null test comes first so that the rest can dereference. Asking for this scene as
        // parent means that a layer which is created but not yet added does not count.
        return layer && layer->getParent() == this && layer->getTag() == tag && layer->getZOrder() == 1 &&
               !layer->getSwallowsTouches();
    }

    // In the order the start-up is to run them.
    std::vector<std::string> effectsSoFar() const
    {
        // Effects that turn up between the same two moments are listed in the order of this
        // function; the order from one line to the next is that of the start-up itself. A new
        // effect belongs at the place where it is meant to run.
        std::vector<std::string> effects;
        // The test stores 30 and 70, which become 0.3 and 0.7. Two different numbers also reveal
        // music and effects volumes that are swapped.
        if (engine::AudioEngine::sharedEngine()->getBackgroundMusicVolume() == 0.3f &&
            engine::AudioEngine::sharedEngine()->getEffectsVolume() == 0.7f) {
            effects.push_back("volumes");
        }
        // The test's own path first, then the thirteen of the start-up.
        if (engine::FileUtils::sharedFileUtils()->getSearchPaths().size() == 14) effects.push_back("search paths");
        // There may be no dispatcher yet. It counts once it knows this scene and the GL view sends
        // its touches to it, so a half-finished hook-up is not reported.
        WKTouchDispatcher* dispatcher = WKTouchDispatcher::currentDispatcher();
        if (dispatcher && dispatcher->getMainScene() == this &&
            engine::Director::getInstance()->getOpenGLView()->getTouchDelegate() == dispatcher) {
            effects.push_back("touch dispatcher");
        }
        if (isKeypadEnabled()) effects.push_back("back key");
        // The base versions are named outright to read the layers without passing through the
        // noting overrides above.
        WKView* ui = TarvoMainSceneShell::getUILayer();
        WKPanelLayer* panels = TarvoMainSceneShell::getPanelLayer();
        WKView* top = TarvoMainSceneShell::getTopLayer();
        WKPanelLayer* alerts = TarvoMainSceneShell::getAlertLayer();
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
        // One known loader stands for the whole registration.
        if (engine::NodeLoaderLibrary::sharedNodeLoaderLibrary()->getNodeLoader("WKButton")) {
            effects.push_back("loaders");
        }
        // The call log is walked twice: calls other than notifications belong before the chat
        // panel, notifications after the login view. A result of 0 from rfind with position 0
        // means that the entry starts with the prefix.
        for (const std::string& call : WKThirdPartyUtilityManager::sharedInstance()->getCallLog()) {
            if (call.rfind("pushNotification", 0) != 0) effects.push_back(call);
        }
        WKChatPanel* chat = WKChatPanel::currentChatPanel();
        // Having the panel layer as parent is not enough; the left-middle anchor must be set too.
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
    // Kept for the whole run, which is what limits an effect to a single line.
    std::vector<std::string> seen_;
    bool noting_ = false;
};

TEST_F(TarvoMainSceneTest, StartUpRunsItsStepsInOrder)
{
    // Both volumes are stored before init(), because the start-up reads them there.
    engine::UserDefault::sharedUserDefault()->setFloatForKey("backgroundMusicVolume value", 30);
    engine::UserDefault::sharedUserDefault()->setFloatForKey("EffectsVolume value", 70);
    engine::FileUtils::sharedFileUtils()->addSearchPath("core");  // the backdrop picture
    // Built with new and init() so that the start-up runs on the tracing class. The first
    // reference stays with the test and is given up by release() at the end.
    auto* main = new TracingMainScene(&harness_);
    ASSERT_TRUE(main->init());
    main->note("end");

    // Moments that show nothing new, such as reading the UI or top layer, have no line here.
    // Moving a start-up step past one of the moments shifts its effect to another line and fails
    // the test.
    EXPECT_THAT(main->trace,
                ElementsAre("keys switched on: volumes, search paths, touch dispatcher, back key,",
                            "child added: UI layer 100,", "child added: panel layer 101,",
                            "child added: top layer 103,", "child added: alert layer 102,",
                            "alert layer read: pack zhuui0Pak, pack zhuui1Pak,",
                            "start picture added: alert backdrop, loaders, sdkUpdate, sdkStartPic,",
                            "panel layer read: chat panel,",
                            "end: login view, pushNotification offline_5, pushNotification offline_10, "
                            "pushNotification offline_15,"));
    main->release();
}

TEST_F(TarvoMainSceneTest, TransparentLayersLeaveWhatTheyHoldVisible)
{
    engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    for (WKView* layer : {static_cast<WKView*>(main->getPanelLayer()), static_cast<WKView*>(main->getAlertLayer()),
                          main->getTopLayer()}) {
        EXPECT_EQ(layer->getFillAlpha(), 0);
        // The strong reference keeps the node alive when it is taken off the layer again.
        engine::Ref<engine::Node> held = engine::Node::create();
        layer->addChild(held);
        // The layers are see-through by a fill alpha of 0, and this must not be passed on to their
        // children. Setting the opacity to 0 and back works the displayed value out again under
        // the layer, which has to give 255 once more.
        EXPECT_EQ(held->getDisplayedOpacity(), 255);
        held->setOpacity(0);
        held->setOpacity(255);  // a panel's fade-in, after it was added
        EXPECT_EQ(held->getDisplayedOpacity(), 255);
        held->removeFromParent();
    }
}

TEST_F(TarvoMainSceneTest, SearchPathsAreAddedInTheirFixedOrder)
{
    ASSERT_NE(TarvoMainScene::create(), nullptr);
    // These are the thirteen paths that the tracing test counts as 14 together with its own. A
    // path added to the start-up has to be entered here and in that count.
    EXPECT_THAT(engine::FileUtils::sharedFileUtils()->getSearchPaths(),
                ElementsAre("ui/", "liaotian/", "cdLabels/", "battle/", "bg/", "datafiles/", "del/", "general/",
                            "tabs/", "wujiang/", "zhuangbei/", "zhuui/", "music/"));
}

TEST_F(TarvoMainSceneTest, SceneHoldsTheMainSceneAndRecordsItAsTheCurrentOne)
{
    // Nothing is recorded before scene() runs, so the pointer found afterwards comes from that
    // call.
    EXPECT_EQ(TarvoMainScene::currentMainScene(), nullptr);
    engine::Scene* scene = TarvoMainScene::scene();
    ASSERT_NE(scene, nullptr);
    // Fatal, because the next line takes the first child.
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

TEST_F(TarvoMainSceneTest, StartUpSchedulesTheThreeReturnReminders)
{
    ASSERT_NE(TarvoMainScene::create(), nullptr);
    // The delays are milliseconds: 5 days are 5 * 86,400 s = 432,000 s, or 432000000 ms, and 15
    // days are 1296000000 ms, still below the 32-bit limit of 2147483647.
    EXPECT_THAT(notifications(),
                ElementsAre("offline_5 after 432000000: 主公，多日不见，文武百官翘首期待您的归来!",
                            "offline_10 after 864000000: 主公，政务堆积，还烦请主公前来定夺啊!",
                            "offline_15 after 1296000000: 百姓感恩主公，争相奉上金银以助军资，请主公查收！"));
}

TEST_F(TarvoMainSceneTest, StartPictureCoversTheSceneForThreeSeconds)
{
    engine::Scene* scene = TarvoMainScene::scene();
    engine::Director::getInstance()->replaceScene(scene);
    harness_.stepFrame();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    // The picture's z of 100 puts it after the layers at z 1, so it is the last child.
    engine::Node* picture = main->getChildren().empty() ? nullptr : main->getChildren().back();
    ASSERT_NE(dynamic_cast<engine::Sprite*>(picture), nullptr);
    EXPECT_EQ(picture->getZOrder(), 100);
    EXPECT_TRUE(picture->getSwallowsTouches());
    EXPECT_EQ(picture->getPosition(), engine::Point(480, 320));

    engine::WeakRef<engine::Node> shown = picture;
    harness_.stepFrames(88);  // 2.9 s after the first step
    EXPECT_EQ(picture->getParent(), main);
    // Four more steps make 92 since the first one. At 30 steps a second that is about 3.07 s, just
    // past the three seconds, while the 88 before stopped just short of them.
    harness_.stepFrames(4);
    // By now the picture may be destroyed, so it is asked for through the weak reference and not
    // through the raw pointer.
    EXPECT_EQ(shown.get(), nullptr);
    EXPECT_EQ(main->getChildrenCount(), 4u) << "only the four layers stay";
}

// Counts the began touches it gets.
class TouchCounter : public engine::Layer {
public:
    bool ccTouchBegan(engine::Touch*, engine::Event*) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

TEST_F(TarvoMainSceneTest, TouchesGoThroughTheGamesDispatchFromTheMainScene)
{
    engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
    harness_.stepFrame();
    TouchCounter* counter = engine::createAutoreleased<TouchCounter>();
    // A touch at (50, 50) lies within this 100 by 100 area and one at (500, 500) does not, which
    // is why one began touch is expected out of two.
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
    // Scripts the Java side: the static call that returns the running activity, then the method
    // called on it. These answers must be set before the key is sent.
    recorder_->answerStatic(kBridgeClass, "runActivity", "()Ljava/lang/Object;");
    recorder_->answerMethod(kBridgeClass, "keyBackClicked", "()V");
    recorder_->answerMethod("com/brightmoor/TarvoMS/TarvoMS", "keyBackClicked", "()V");
    engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
    harness_.stepFrame();

    EXPECT_TRUE(engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypadMSG(engine::KeypadMessage::Back));
    EXPECT_EQ(recorder_->getCallsTo("keyBackClicked").size(), 1u);
    // Local references made during a JNI call have to be deleted again, or they pile up in a table
    // of limited size; equal counts show that none is left over.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

// --- Volumes ---------------------------------------------------------------------------------

struct VolumeCase {
    const char* name;
    bool stored;
    float value;
    float expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. A failure then names the row instead of dumping its bytes.
void PrintTo(const VolumeCase& row, std::ostream* out)
{
    *out << row.name;
}

// A stored value is divided by 100, so 30 gives 0.3. Zero and anything below count as 50, so a
// stored zero gives 0.5 just as an absent key does.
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
    // The start-up reads the stored values during create(), so they have to be written first.
    ASSERT_NE(TarvoMainScene::create(), nullptr);
    EXPECT_FLOAT_EQ(engine::AudioEngine::sharedEngine()->getBackgroundMusicVolume(), GetParam().expected);
    EXPECT_FLOAT_EQ(engine::AudioEngine::sharedEngine()->getEffectsVolume(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, TarvoMainSceneVolumeTest, testing::ValuesIn(kVolumeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Chat panel -------------------------------------------------------------------------------

class TarvoMainSceneChatTest : public testing::Test, public MainSceneFixture {
protected:
    // 1280 x 720 at 320 dpi: chat scale 1.125.
    TarvoMainSceneChatTest() : MainSceneFixture(support::HarnessOptions{1280, 720, 320, true}) {}
};

TEST_F(TarvoMainSceneChatTest, ChatPanelIsPlacedAtTheLeftEdgeSlidOut)
{
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    // Slid out by its background's width.
    chat->getBgSprite()->setContentSize(engine::Size(200, 300));
    ASSERT_NE(TarvoMainScene::create(), nullptr);

    EXPECT_EQ(chat->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_FLOAT_EQ(chat->getScale(), 1.125f);
    // The width of 200 times the scale of 1.125 is 225, so the panel lies just beyond the left
    // edge. Its y of 360 is half the screen height of 720.
    EXPECT_FLOAT_EQ(chat->getPositionX(), -225.0f);
    EXPECT_FLOAT_EQ(chat->getPositionY(), 360.0f);
}

TEST_F(TarvoMainSceneChatTest, ChatPanelThatAlreadyHasAParentIsLeftAlone)
{
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    engine::Node* holder = engine::Node::create();
    // Any parent will do. Having one is what makes the placing leave the panel alone.
    holder->addChild(chat);
    chat->setPosition(10, 20);
    TarvoMainScene* main = TarvoMainScene::create();
    ASSERT_NE(main, nullptr);
    // create() has already been through the placing once; this calls it again directly. Neither
    // may move the panel to the holder's loss or scale it to 1.125.
    main->addChatPanel();

    EXPECT_EQ(chat->getParent(), holder);
    EXPECT_EQ(chat->getPosition(), engine::Point(10, 20));
    EXPECT_FLOAT_EQ(chat->getScale(), 1.0f);
    holder->removeAllChildren();
}

// --- Silver-mine battle reminder ----------------------------------------------------------------

struct MineBattleCase {
    const char* name;
    int year;
    int season;
    int hour;  // local time of day, on the hour
    // Milliseconds as text, the form in which the fixture lists the delay.
    const char* delay;  // the delay handed to the Java side, or null when nothing is scheduled
};

void PrintTo(const MineBattleCase& row, std::ostream* out)
{
    *out << row.name;
}

// The reminder is for 20:00. At 19:00 in summer that is one hour, 3600000 ms. Spring adds one day
// (25 h, 90000000), winter two (49 h, 176400000) and autumn three (73 h, 262800000), so a season
// counts as a day on the way to the next summer.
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
    // Taking off the remainder of 86,400 gives midnight UTC, 1399939200, and hour 19 adds 68,400
    // s. The row's local hour is met when the test's time zone is UTC.
    harness_.clock().set(1400000000 - 1400000000 % 86400 + GetParam().hour * 3600);
    // create() has already scheduled the three return reminders, so the count is taken after it
    // and just the later entries are compared.
    size_t before = notifications().size();
    main->setMineBattlePush();

    std::vector<std::string> all = notifications();
    std::vector<std::string> added(all.begin() + static_cast<long>(before), all.end());
    if (GetParam().delay) {
        EXPECT_THAT(added, ElementsAre(std::string("yin_kuang_zhan after ") + GetParam().delay +
                                       ": 我军战鼓震天，誓夺银矿，请大人前往率军参战！"));
    } else {
        EXPECT_TRUE(added.empty());
        // The log line shows that the reminder was turned down because its time had passed; an
        // empty list alone would not give the reason.
        EXPECT_TRUE(harness_.logged("main scene: reminder time has passed (yin_kuang_zhan)"));
    }
}

INSTANTIATE_TEST_SUITE_P(Seasons, TarvoMainSceneMineBattleTest, testing::ValuesIn(kMineBattleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TarvoMainSceneReminderDelayTest, NegativeIsMinusOneAndPastThe32BitRangeIsClamped)
{
    // A negative delay becomes -1, the mark for a time already passed, while 0 is a valid delay
    // and means at once.
    EXPECT_EQ(reminderDelayMs(-1), -1);
    EXPECT_EQ(reminderDelayMs(0), 0);
    EXPECT_EQ(reminderDelayMs(1296000000), 1296000000);
    EXPECT_EQ(reminderDelayMs(2147483647), 2147483647);
    // One above the 32-bit maximum is held at that maximum. The delay has to arrive in a wider
    // type, or it would wrap to a negative number before it could be clamped.
    EXPECT_EQ(reminderDelayMs(2147483648LL), 2147483647);
}

}  // namespace
