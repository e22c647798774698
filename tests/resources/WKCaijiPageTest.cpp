/*
 * Opens the jade tabs on the gathering page and checks how the page completes the server's event
 * data before binding it to labels. A test queues its replies by action name, opens the page
 * through the HUD, and then steps through the replies by their running count. The event table
 * covers no event, known events and an unknown one; further tests cover a refusal and the lock
 * button. Replies must be queued before the action that asks for them.
 */
#include "resources/WKCaijiPage.h"

#include "hud/hudActions.h"
#include "siteListTestSupport.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class WKCaijiPageTest : public sitestest::SiteListTest {
protected:
    // The layout has to be in place before any test opens the page, since the page finds its
    // controls by their layout names.
    WKCaijiPageTest() { EXPECT_TRUE(installLayout("caiji")); }

    // The jade tabs opened the HUD's way, on the gathering page, its data answered by `fixture`
    // (a refusal with that text when `refused`).
    WKCaijiPage* open(const std::string& fixture, bool refused = false)
    {
        // For a refusal the first argument is the server's text, not a fixture file.
        if (refused) {
            refuseWith("getPickEventInfo.action", fixture);
        } else {
            answer("getPickEventInfo.action", fixture);
        }
        if (!openHudTabPanel("jade.caiji")) return nullptr;
        // The argument is the total of replies handled since the start, not a number of further
        // ones, so later steps pass 2 and 3.
        deliver(1);
        harness_.stepFrames(10);
        // The HUD call returns no panel, so the tabs are looked up by type in the panel layer.
        // open() returns null if there are none or if their content is another page.
        for (engine::Node* child : main_->getPanelLayer()->getChildren())
            if (auto* tabs = dynamic_cast<WKTabPanel*>(child)) tabs_ = tabs;
        return tabs_ ? dynamic_cast<WKCaijiPage*>(tabs_->getContentView()) : nullptr;
    }

    // A dash stands for missing data, a missing key or a value that is no string, so a row can
    // expect a key to be absent.
    static std::string value(engine::Dictionary* data, const char* key)
    {
        auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
        return text ? text->getString() : "-";
    }

    static std::string shown(WKCaijiPage* page, const char* label)
    {
        auto* text = dynamic_cast<engine::LabelTTF*>(page->controlByName(label, -1));
        return text ? text->getString() : "<none>";
    }

    // The reference keeps the tab panel alive for the rest of the test, even if the layer lets go
    // of it.
    engine::Ref<WKTabPanel> tabs_;
};

struct EventCase {
    const char* name;
    const char* fixture;
    const char* event;
    const char* id;
    const char* isDefault;
    const char* lock;
    const char* allowLock;
};

// Without an event the page fills in id 0, default 1 and lock 2, and leaves "allowlock" out, seen
// here as a dash. With an event, default is 0 and lock 1. The prism vein alone has "allowlock" 0,
// and the unknown event keeps id 12.
const EventCase kEventCases[] = {
    {"NoEvent", "caiji-none.xml", "当前无采集事件", "0", "1", "2", "-"},
    {"RichVein", "caiji-rich.xml", "丰富矿源", "1", "0", "1", "1"},
    {"PrismVeinCannotBeLocked", "caiji-prism.xml", "棱彩矿脉", "7", "0", "1", "0"},
    {"ScarceOre", "caiji-scarce.xml", "矿石难觅", "8", "0", "1", "1"},
    {"UnknownEventKeepsTheServersId", "caiji-unknown.xml", "地龙翻身", "12", "0", "1", "1"},
};

// GoogleTest finds this by argument lookup and prints a row's name in messages instead of its raw
// bytes.
void PrintTo(const EventCase& row, std::ostream* out) { *out << row.name; }

class WKCaijiPageEventTest : public WKCaijiPageTest, public testing::WithParamInterface<EventCase> {};

TEST_P(WKCaijiPageEventTest, PageDataIsCompletedBeforeItIsShown)
{
    WKCaijiPage* page = open(GetParam().fixture);
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(queries(), ElementsAre(StartsWith("bowlderRes!getPickEventInfo.action?")));
    engine::Dictionary* data = page->getRootDict();
    EXPECT_EQ(value(data, "pickevent"), GetParam().event);
    EXPECT_EQ(value(data, "pickeventid_new"), GetParam().id);
    EXPECT_EQ(value(data, "default"), GetParam().isDefault);
    EXPECT_EQ(value(data, "lock"), GetParam().lock);
    EXPECT_EQ(value(data, "allowlock"), GetParam().allowLock);
    // The labels are checked as well as the data: a value added after binding would be in the
    // dictionary but not on the page.
    EXPECT_EQ(shown(page, "pickevent"), GetParam().event);
    EXPECT_EQ(shown(page, "pickeventid_new"), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Events, WKCaijiPageEventTest, testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKCaijiPageTest, NoEventExplainsHowOneComes)
{
    WKCaijiPage* page = open("caiji-none.xml");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shown(page, "pickeventintro"), "收取矿石时有概率触发采集事件");
}

TEST_F(WKCaijiPageTest, RefusedPageDataShowsTheTextAndBindsNothing)
{
    WKCaijiPage* page = open("采集信息获取失败", true);
    // The page itself still opens on a refusal; what stays null is its data.
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(alertTexts(), ElementsAre("采集信息获取失败"));
    EXPECT_EQ(page->getRootDict(), nullptr);
}

TEST_F(WKCaijiPageTest, ControlsReplyBringsTheControlBack)
{
    WKCaijiPage* page = open("caiji-rich.xml");
    ASSERT_NE(page, nullptr);
    auto* lock = dynamic_cast<engine::Control*>(page->controlByName("lock", -1));
    ASSERT_NE(lock, nullptr);
    answer("lockPickEvent.action", "sitelist-done.xml");
    // The opening used up the first reply to this request, so the reload that follows the lock
    // needs another.
    answer("getPickEventInfo.action", "caiji-rich.xml");
    tap(lock);
    // The control is disabled from the tap until its own reply, so a second tap cannot send the
    // command again meanwhile.
    EXPECT_FALSE(lock->isEnabled());
    // Reply 2 answers the lock command and is enough to enable the control; reply 3 is the
    // reloaded page data and must not disable it.
    deliver(2);
    EXPECT_TRUE(lock->isEnabled());
    deliver(3);
    EXPECT_THAT(queries(), ElementsAre(StartsWith("bowlderRes!getPickEventInfo.action?"),
                                       StartsWith("bowlderRes!lockPickEvent.action?"),
                                       StartsWith("bowlderRes!getPickEventInfo.action?")));
    EXPECT_TRUE(lock->isEnabled());
}

}  // namespace
