#include "widgets/WKTimerLabel.h"

#include "core/XmlParser.h"
#include "core/textHelpers.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "framework/WKButton.h"
#include "prompts/WKGoldConfirmManager.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"
#include "widgets/WKLabelCommonTimer.h"
#include "widgets/WKStringLabel.h"
#include "widgets/WKTimerLabelLoader.h"
#include "widgets/widgetHooksRecorder.h"
#include "widgets/widgetTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Color3B;

const Color3B kWhite(255, 255, 255);
const Color3B kFlagged(215, 88, 53);
const Color3B kGreen(109, 202, 62);

engine::Node* runningScene()
{
    return engine::Director::getInstance()->getRunningScene();
}

using widgetstest::dictFromJson;

engine::Dictionary* reply(const char* name)
{
    return dictFromXml((std::string("widgets/replies/") + name).c_str());
}

// Counts the value-changed events a label sends.
class EventCounter : public engine::Object {
public:
    static EventCounter* create()
    {
        auto* counter = new EventCounter();
        counter->autorelease();
        return counter;
    }
    void onEvent(engine::Object*, unsigned) { ++events; }
    void onStop(engine::Object* sender, engine::Object* object)
    {
        stopSenders.push_back(sender);
        stopObjects.push_back(object);
        if (closeOnStop) closeOnStop->removeFromParent();
    }
    int events = 0;
    std::vector<engine::Object*> stopSenders;
    std::vector<engine::Object*> stopObjects;
    engine::Node* closeOnStop = nullptr;
};

class WKTimerLabelTest : public testing::Test {
protected:
    WKTimerLabelTest()
    {
        WKLabelCommonTimer::setParentSource(&runningScene);
        engine::FileUtils::sharedFileUtils()->addSearchPath("widgets");
    }

    // A label on the running scene, with a time under "ms".
    WKTimerLabel* running(const char* format1 = "&", int noHour = 0)
    {
        WKTimerLabel* label = WKTimerLabel::create();
        label->setFormat1(engine::String::create(format1));
        label->setFormat2(engine::String::create("完成"));
        label->setNoHour(noHour);
        label->setKey("ms");
        harness_.scene()->addChild(label);
        return label;
    }

    void reload(WKTimerLabel* label, const char* ms)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(ms), "ms");
        label->reloadData(data);
    }

    std::string text(WKTimerLabel* label)
    {
        auto* string = dynamic_cast<WKStringLabel*>(label->getTimerLabel());
        return string ? string->getString() : std::string("<no text>");
    }

    Color3B color(WKTimerLabel* label)
    {
        auto* string = dynamic_cast<WKStringLabel*>(label->getTimerLabel());
        return string ? string->getColor() : Color3B(1, 1, 1);
    }

    bool registered(WKTimerLabel* label)
    {
        engine::Array* observers = WKLabelCommonTimer::sharedInstance()->getObservers();
        return observers && observers->containsObject(label);
    }

    void tick() { harness_.stepFrame(1.0f); }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

// --- Time texts ---

struct TimeCase {
    const char* name;
    const char* ms;
    int noHour;
    const char* text;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

const TimeCase kTimeCases[] = {
    {"HoursMinutesSeconds", "3723000", 0, "01:02:03"},
    {"NoHourBelowAnHour", "1500000", 1, "25:00"},
    {"NoHourFromAnHourShowsTheHour", "3600000", 1, "01:00:00"},
    {"NoHourFromADayShowsTheDay", "90061000", 1, "1天01:01:01"},
    {"DayInFront", "90061000", 0, "1天01:01:01"},
    {"PartSecondRoundsDown", "1999", 0, "00:00:01"},
    {"UnderASecondStillRuns", "999", 0, "00:00:00"},
    {"ZeroHourFieldWithoutNoHour", "59000", 0, "00:00:59"},
};

class WKTimerLabelTimeTest : public WKTimerLabelTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(WKTimerLabelTimeTest, ReloadShowsTheRemainingTime)
{
    WKTimerLabel* label = running("&", GetParam().noHour);
    reload(label, GetParam().ms);
    EXPECT_EQ(text(label), GetParam().text);
    EXPECT_EQ(color(label), kWhite);
    EXPECT_TRUE(registered(label));
}

INSTANTIATE_TEST_SUITE_P(Times, WKTimerLabelTimeTest, testing::ValuesIn(kTimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Counting ---

TEST_F(WKTimerLabelTest, TicksCountAcrossMinutesAndHours)
{
    WKTimerLabel* label = running("剩余&", 1);
    reload(label, "3601000");
    EXPECT_EQ(text(label), "剩余01:00:01");
    tick();
    EXPECT_EQ(text(label), "剩余01:00:00");
    tick();
    EXPECT_EQ(text(label), "剩余59:59");
    for (int i = 0; i < 59; ++i) tick();
    EXPECT_EQ(text(label), "剩余59:00");
    tick();
    EXPECT_EQ(text(label), "剩余58:59");
    EXPECT_EQ(label->getInterval(), 3539000);
}

TEST_F(WKTimerLabelTest, ADayCountsDownIntoHours)
{
    WKTimerLabel* label = running();
    reload(label, "86401000");
    EXPECT_EQ(text(label), "1天00:00:01");
    tick();
    tick();
    EXPECT_EQ(text(label), "23:59:59");
}

TEST_F(WKTimerLabelTest, ZeroShowsTheEndLeavesTheTickerAndFiresTheCommandOnce)
{
    WKTimerLabel* label = running();
    label->setCommandSubmodule("refresh");
    label->setClear(engine::String::create("mainCity!fastC"));
    engine::Ref<EventCounter> counter(EventCounter::create());
    label->addTargetWithActionForControlEvents(
        counter, engine::selector<engine::ControlSelector>(&EventCounter::onEvent), engine::kControlEventValueChanged);
    reload(label, "1000");
    ASSERT_NE(label->getStopButton(), nullptr);

    tick();
    EXPECT_EQ(text(label), "完成");
    EXPECT_EQ(color(label), kGreen);
    EXPECT_EQ(label->getStopButton(), nullptr);
    EXPECT_FALSE(registered(label));
    EXPECT_FALSE(label->getIsRunning());
    harness_.stepFrame(0.4f);
    EXPECT_EQ(counter->events, 0);
    harness_.stepFrame(0.2f);
    EXPECT_EQ(counter->events, 1);

    reload(label, "0");
    harness_.stepFrames(3, 0.5f);
    EXPECT_EQ(counter->events, 1);  // a label that was not running fires nothing
}

TEST_F(WKTimerLabelTest, NegativeTimeShowsTheEndWithoutAnEvent)
{
    WKTimerLabel* label = running();
    label->setCommandSubmodule("refresh");
    engine::Ref<EventCounter> counter(EventCounter::create());
    label->addTargetWithActionForControlEvents(
        counter, engine::selector<engine::ControlSelector>(&EventCounter::onEvent), engine::kControlEventValueChanged);
    reload(label, "-5000");
    EXPECT_EQ(text(label), "完成");
    EXPECT_EQ(label->getInterval(), 0);
    harness_.stepFrame(1.0f);
    EXPECT_EQ(counter->events, 0);
}

struct FlagCase {
    const char* name;
    const char* data;
    Color3B color;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

const FlagCase kFlagCases[] = {
    {"TokenOfANonKingIsFlagged", R"({"ms":"5000","nationtoken":"1","isking":"0"})", kFlagged},
    {"TokenWithoutIsKingIsFlagged", R"({"ms":"5000","nationtoken":"1"})", kFlagged},
    {"TokenOfTheKingIsWhite", R"({"ms":"5000","nationtoken":"1","isking":"1"})", kWhite},
    {"NoTokenIsWhite", R"({"ms":"5000","isking":"0"})", kWhite},
};

class WKTimerLabelFlagTest : public WKTimerLabelTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(WKTimerLabelFlagTest, OneKeyFlagsNationTokensOfNonKings)
{
    WKTimerLabel* label = running();
    label->reloadData(dictFromJson(GetParam().data));
    EXPECT_EQ(text(label), "00:00:05");
    EXPECT_EQ(color(label), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Data, WKTimerLabelFlagTest, testing::ValuesIn(kFlagCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTimerLabelTest, TwoKeysGiveTimeAndTypeAndAMissingTypeKeepsTheText)
{
    WKTimerLabel* label = running();
    label->setKey("");
    label->setKeys(componentsOfString("cd,flag", ","));
    label->reloadData(dictFromJson(R"({"cd":"7000","flag":"1"})"));
    EXPECT_EQ(text(label), "00:00:07");
    EXPECT_EQ(color(label), kFlagged);
    label->reloadData(dictFromJson(R"({"cd":"9000"})"));
    EXPECT_EQ(text(label), "00:00:07");
    EXPECT_EQ(label->getInterval(), 9000);
}

TEST_F(WKTimerLabelTest, HiddenLabelIgnoresReloads)
{
    WKTimerLabel* label = running();
    label->setShowWhenConditionsFromString("open=1");
    label->reloadData(dictFromJson(R"({"open":"1","ms":"5000"})"));
    label->reloadData(dictFromJson(R"({"open":"0","ms":"9000"})"));
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(text(label), "00:00:05");
}

TEST_F(WKTimerLabelTest, LabelWhoseScreenHasGoneIsNotTicked)
{
    WKTimerLabel* label = running();
    reload(label, "5000");
    label->removeFromParent();
    harness_.drain();
    tick();  // the ticker only held it weakly
    EXPECT_EQ(WKLabelCommonTimer::sharedInstance()->getObservers(), nullptr);
}

// --- The clear button and the clear-cooldown flow ---

class WKTimerLabelClearTest : public WKTimerLabelTest {
protected:
    WKTimerLabel* clearable(const char* cid = "12")
    {
        WKTimerLabel* label = running("冷却:&");
        label->setPreClear(engine::String::create("mainCity!preFastC"));
        label->setClear(engine::String::create("mainCity!fastC"));
        label->setAlertMsg(engine::String::create("您确定花费&金币清除队列冷却时间吗？"));
        label->setPostKeysValues(dictFromJson(R"({"cId":"cid"})"));
        label->setOtherPosts(dictFromJson(R"({"type":"1"})"));
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create("65000"), "ms");
        data->setObject(engine::String::create(cid), "cid");
        label->reloadData(data);
        return label;
    }

    // The URLs sent so far, without the time suffix.
    std::vector<std::string> sent(size_t count)
    {
        EXPECT_TRUE(harness_.http().waitForRequests(count));
        std::vector<std::string> urls;
        for (const support::RecordedRequest& request : harness_.http().requests()) {
            urls.push_back(request.url.substr(0, request.url.rfind('&') + 1));
        }
        return urls;
    }

    widgettest::HooksRecorder hooks_;
};

TEST_F(WKTimerLabelClearTest, ClearButtonSitsAtTheRightOfTheText)
{
    WKTimerLabel* label = clearable();
    WKButton* button = label->getStopButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), label);
    EXPECT_EQ(button->getPreferredSize(), engine::Size(86, 54));
    EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(1, 0.5f));
    // "冷却:00:01:05": two wide characters and nine narrow ones at size 22.
    EXPECT_EQ(label->getContentSize(), engine::Size(44 + 99 + 110, 28));
    EXPECT_EQ(button->getPosition(), engine::Point(253, 14));
    EXPECT_EQ(label->getChildByIndex(3), button);
}

TEST_F(WKTimerLabelClearTest, PriceGoldConfirmationAndClearEndTheCountdown)
{
    WKTimerLabel* label = clearable("一 1&x");
    engine::Ref<EventCounter> owner(EventCounter::create());
    label->setStopTarget(owner);
    label->setStopAction(engine::selector<WKTimerCallback>(&EventCounter::onStop));
    label->setReloadPage(true);

    label->getStopButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ASSERT_EQ(sent(1).size(), 1u);
    // Every posted value goes out percent-encoded.
    EXPECT_NE(sent(1)[0].find("root/mainCity!preFastC.action?type=1&cId=%E4%B8%80%201%26x&"), std::string::npos)
        << sent(1)[0];

    label->requestDidFinish("pre clear", reply("cd-price.xml"), nullptr);
    ASSERT_EQ(hooks_.confirmations.size(), 1u);
    EXPECT_EQ(hooks_.confirmations[0].text, "您确定花费50金币清除队列冷却时间吗？");
    EXPECT_TRUE(hooks_.confirmations[0].gold);
    EXPECT_EQ(hooks_.confirmations[0].goldConfirmID, -1);
    EXPECT_EQ(harness_.sentRequests(), 1u);  // nothing spent before the answer

    hooks_.answerLast(true);
    ASSERT_EQ(sent(2).size(), 2u);
    EXPECT_NE(sent(2)[1].find("root/mainCity!fastC.action?type=1&cId=%E4%B8%80%201%26x&"), std::string::npos);

    engine::Dictionary* cleared = reply("cd-cleared.xml");
    label->requestDidFinish("clear", cleared, nullptr);
    EXPECT_EQ(text(label), "完成");
    EXPECT_EQ(label->getStopButton(), nullptr);
    EXPECT_FALSE(registered(label));
    ASSERT_EQ(owner->stopSenders.size(), 1u);
    EXPECT_EQ(owner->stopSenders[0], label);
    EXPECT_EQ(owner->stopObjects[0], cleared);
    EXPECT_EQ(hooks_.tabPageReloads, 1);
}

TEST_F(WKTimerLabelClearTest, CancelledConfirmationSendsNothing)
{
    WKTimerLabel* label = clearable();
    label->stopBtnClick();
    label->requestDidFinish("pre clear", reply("cd-price.xml"), nullptr);
    hooks_.answerLast(false);
    EXPECT_EQ(sent(1).size(), 1u);
    EXPECT_TRUE(registered(label));
}

TEST_F(WKTimerLabelClearTest, KindThatNeedsNoConfirmationClearsAtOnce)
{
    WKGoldConfirmManager::sharedInstance()->loadData(reply("gold-confirm-off.xml"));
    WKTimerLabel* label = clearable();
    label->setGoldConfirmID(45);
    label->stopBtnClick();
    label->requestDidFinish("pre clear", reply("cd-price.xml"), nullptr);
    EXPECT_TRUE(hooks_.confirmations.empty());
    ASSERT_EQ(sent(2).size(), 2u);
    EXPECT_NE(sent(2)[1].find("mainCity!fastC.action?"), std::string::npos);

    label->setGoldConfirmID(5);  // this kind still asks
    label->requestDidFinish("pre clear", reply("cd-price.xml"), nullptr);
    ASSERT_EQ(hooks_.confirmations.size(), 1u);
    EXPECT_EQ(hooks_.confirmations[0].goldConfirmID, 5);
}

TEST_F(WKTimerLabelClearTest, CommandWithoutModuleIsSentWithoutOne)
{
    WKTimerLabel* label = clearable();
    label->setPreClear(engine::String::create("preFastC"));
    label->stopBtnClick();
    ASSERT_EQ(sent(1).size(), 1u);
    EXPECT_NE(sent(1)[0].find("root/preFastC.action?type=1&cId=12&"), std::string::npos) << sent(1)[0];
    EXPECT_EQ(harness_.http().requests()[0].tag, "pre clear");
}

TEST_F(WKTimerLabelClearTest, FreePriceOrNoMessageEndsTheFlowSilently)
{
    WKTimerLabel* label = clearable();
    label->requestDidFinish("pre clear", reply("cd-price-free.xml"), nullptr);
    label->setAlertMsg(nullptr);
    label->requestDidFinish("pre clear", reply("cd-price.xml"), nullptr);
    EXPECT_TRUE(hooks_.confirmations.empty());
    EXPECT_LT(harness_.sentRequests(), 1u);
}

TEST_F(WKTimerLabelClearTest, ErrorIsShownAndTheCountdownGoesOn)
{
    WKTimerLabel* label = clearable();
    label->requestDidFinish("clear", nullptr, "金币不足");
    ASSERT_EQ(hooks_.alerts.size(), 1u);
    EXPECT_EQ(hooks_.alerts[0].text, "金币不足");
    EXPECT_EQ(hooks_.alerts[0].style, 1);
    EXPECT_TRUE(registered(label));
    EXPECT_NE(label->getStopButton(), nullptr);

    label->requestDidFinish("clear", reply("cd-not-cleared.xml"), nullptr);
    EXPECT_TRUE(registered(label));
    EXPECT_EQ(text(label), "冷却:00:01:05");
}

TEST_F(WKTimerLabelClearTest, OwnerThatClosesTheLabelOnTheStopActionIsSafe)
{
    WKTimerLabel* label = clearable();
    engine::Ref<EventCounter> owner(EventCounter::create());
    owner->closeOnStop = label;
    label->setStopTarget(owner);
    label->setStopAction(engine::selector<WKTimerCallback>(&EventCounter::onStop));
    label->setReloadPage(true);
    label->requestDidFinish("clear", reply("cd-cleared.xml"), nullptr);
    EXPECT_EQ(owner->stopSenders.size(), 1u);
    EXPECT_EQ(hooks_.tabPageReloads, 1);
    harness_.drain();
}

TEST_F(WKTimerLabelTest, WithoutAnAlertLayerTheClearIsDeclined)
{
    WKTimerLabel* label = running();
    label->setClear(engine::String::create("mainCity!fastC"));
    label->setAlertMsg(engine::String::create("花费&金币？"));
    label->requestDidFinish("pre clear", reply("cd-price.xml"), nullptr);
    EXPECT_TRUE(harness_.logged("widgets: no alert layer for a confirmation, taken as declined (花费50金币？)"));
    EXPECT_LT(harness_.sentRequests(), 1u);
}

// --- Loader ---

TEST_F(WKTimerLabelTest, LayoutGivesTemplatesCommandsAndBinding)
{
    support::LayoutFixture layouts(harness_);
    engine::Ref<engine::NodeLoaderLibrary> library(engine::NodeLoaderLibrary::library());
    library->registerDefaultNodeLoaders();
    library->registerNodeLoader("WKTimerLabel", WKTimerLabelLoader::loader());
    ASSERT_TRUE(layouts.write("timers", support::readFile(support::Harness::fixtureRoot() +
                                                          "widgets/timer-labels.json")));
    engine::LayoutReader reader(library);
    engine::Node* root = reader.readNodeGraphFromFile("timers");
    ASSERT_NE(root, nullptr);
    auto* label = dynamic_cast<WKTimerLabel*>(root->getChildByTag(1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFormat1()->getString(), "冷却:&");
    EXPECT_EQ(label->getFormat2()->getString(), "空闲");
    EXPECT_EQ(label->getPreClear()->getString(), "mainCity!preFastC");
    EXPECT_EQ(label->getClear()->getString(), "mainCity!fastC");
    EXPECT_EQ(label->getAlertMsg()->getString(), "您确定花费&金币清除队列冷却时间吗？");
    EXPECT_EQ(label->getNoHour(), 1);
    EXPECT_EQ(label->getGoldConfirmID(), 5);
    EXPECT_EQ(label->getKey(), "queue.ctime");
    EXPECT_EQ(label->getCommandSubmodule(), "refresh");
    EXPECT_TRUE(label->getReloadPage());
    EXPECT_EQ(label->getFrameRect(), engine::Rect(0, 0, 150, 25));

    harness_.scene()->addChild(root);
    label->reloadData(dictFromJson(R"({"queue":{"ctime":"1500000"}})"));
    EXPECT_EQ(text(label), "冷却:25:00");
}

}  // namespace
