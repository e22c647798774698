// The widgets' registry of the records above them: every entry the widgets use is filled by the
// shell's registration, and a missing one is one log line and changes nothing.
#include "widgets/widgetRecords.h"

#include "support/Harness.h"
#include "support/shellHooks.h"
#include "widgets/WKBattleTimerLabel.h"

#include "core/WKPlayerDataManager.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleXmlInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace widgetRecords;

// Sets up one silver battle record whose inspire flag is 1 and whose action cooldown is 40, and
// makes it the player's current one. No legion battle record is set, which the tests rely on. The
// 40 shows whether an update ran: a filled registry turns it to 0, an empty one leaves it.
class WidgetRecordsTest : public testing::Test {
protected:
    WidgetRecordsTest()
    {
        WKSilverBattleXmlInfo* battle = WKSilverBattleXmlInfo::create();
        WKSilverBattleInspireInfo* inspire = WKSilverBattleInspireInfo::create();
        inspire->setCdflag(1);
        battle->setInspireInfo(inspire);
        self_ = WKSilverBattleSelfInfo::create();
        self_->setActioncd(40);
        battle->setSelfInfo(self_);
        WKPlayerDataManager::sharedInstance()->setSilverBattleXmlInfo(battle);
    }

    support::Harness harness_;
    // Declared after the harness, so it is built after it and destroyed before it.
    support::ShellHooks shellHooks_;  // the registries the shell fills
    // A plain pointer into the record installed above, kept so that a test can read the cooldown
    // after the registry has acted on it.
    WKSilverBattleSelfInfo* self_ = nullptr;
};

// Checks and updates live in two separate registries, so each name is looked up in the one that
// serves it. The trace puts the name into the failure message, as the loop line alone would not
// tell which entry is absent.
TEST_F(WidgetRecordsTest, TheShellFillsEveryEntryTheWidgetsUse)
{
    for (const char* name : {kLegionInspireCooling, kSilverInspireCooling, kCampaignUnitMayMove}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(widgetRecordChecks().has(name));
    }
    for (const char* name : {kSilverActionReady, kSilverMiningReady, kSingleBattleReport}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(widgetRecordUpdates().has(name));
    }
}

TEST_F(WidgetRecordsTest, FilledEntriesReadAndChangeTheRecords)
{
    EXPECT_TRUE(checkWidgetRecord(kSilverInspireCooling));
    // The entry exists but finds no record to read, so the answer is false.
    EXPECT_FALSE(checkWidgetRecord(kLegionInspireCooling)) << "no legion battle record";
    EXPECT_TRUE(updateWidgetRecord(kSilverActionReady));
    EXPECT_EQ(self_->getActioncd(), 0);
    // Tells this false from that of an unregistered entry, which would have written a log line.
    EXPECT_TRUE(harness_.logLines().empty());
}

TEST_F(WidgetRecordsTest, AnEmptyRegistryLogsOneLineAndChangesNothing)
{
    // The fixture's constructor has already filled both registries, so they are emptied here,
    // before any label asks them.
    widgetRecordChecks().clear();
    widgetRecordUpdates().clear();

    WKBattleTimerLabel* inspire = WKBattleTimerLabel::create(engine::Size(120, 20), 0, "inspireLabel");
    // Asks both inspire checks, legion first, as the log lines below show. With neither registered
    // the label keeps its white colour, although the silver record has its inspire flag set.
    inspire->beginTime();
    EXPECT_EQ(inspire->getColor(), engine::Color3B(255, 255, 255)) << "red only while a record says it cools";
    WKBattleTimerLabel* action = WKBattleTimerLabel::create(engine::Size(120, 20), 0, "actionLabel");
    // The label still changes its own text; only the update of the record is left out, so the
    // cooldown stays at 40.
    action->endTime();
    EXPECT_EQ(self_->getActioncd(), 40);
    EXPECT_EQ(action->getString(), "可以移动或攻击");
    // ElementsAre fixes the number and the order of the lines: two from beginTime, then one from
    // endTime.
    EXPECT_THAT(harness_.logLines(),
                testing::ElementsAre("widgets: no record check \"legionBattle.inspireCooling\" registered",
                                     "widgets: no record check \"silverBattle.inspireCooling\" registered",
                                     "widgets: no record update \"silverBattle.actionReady\" registered"));
}

}  // namespace
