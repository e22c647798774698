/*
 * Hands reply data to a WKTechPage as a finished request and checks what the page makes of it:
 * flags and introductions written into the records, the merit and count labels, and the automatic
 * research button with its panel. The player's merit and building level must be set before the
 * data arrives, because the flags are worked out from them on arrival. The page writes into the
 * dictionary it is given, so the tests read the results from the data they passed in.
 */
#include "city/WKTechPage.h"

#include "city/WKAutoTechPanel.h"
#include "city/WKTechList.h"
#include "framework/WKButton.h"
#include "techTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The page is made in the constructor and may be null if the layout gives another type, so each
// test begins by asserting on page_.
class WKTechPageTest : public citytest::TechSceneFixture {
protected:
    WKTechPageTest()
    {
        page_ = dynamic_cast<WKTechPage*>(WKPanelPage::create("ui/kejimokuai"));
        // The same layer that autoPanelsShown searches for research panels.
        if (page_) main_->getTopLayer()->addChild(page_);
    }

    // The page data as it arrives from the reply pipeline.
    engine::Dictionary* pageData(const std::string& fixture)
    {
        engine::Dictionary* data = reply(fixture);
        // A null error text means success. The failure test makes this call itself with a text in
        // that place.
        page_->requestDidFinish(WKPanelPage::kPageDataTag, data, nullptr);
        return data;
    }

    // A missing label gives its own text, so a test that expects an empty string also proves that
    // the label exists.
    std::string labelText(int tag) const
    {
        auto* label = dynamic_cast<engine::LabelTTF*>(page_->getChildByTag(tag));
        return label ? label->getString() : "(no label)";
    }

    engine::Control* autoButton() const
    {
        return dynamic_cast<engine::Control*>(page_->getChildByTag(WKTechPage::kAutoButtonTag));
    }

    // Counts the panels on the layer rather than asking the page, which holds a pointer to one
    // panel and could not show a second.
    int autoPanelsShown() const
    {
        int shown = 0;
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (dynamic_cast<WKAutoTechPanel*>(child)) ++shown;
        return shown;
    }

    // The technology record with the id, or null.
    static engine::Dictionary* record(engine::Dictionary* data, const char* id)
    {
        // Null when "technology" holds a single record, as that is then a dictionary and not an
        // array.
        auto* records = dynamic_cast<engine::Array*>(data->objectForKey("technology"));
        if (!records) return nullptr;
        for (engine::Object* object : *records) {
            auto* each = dynamic_cast<engine::Dictionary*>(object);
            if (each && each->valueForKey("techid")->getString() == id) return each;
        }
        return nullptr;
    }

    WKTechPage* page_ = nullptr;
};

TEST_F(WKTechPageTest, LayoutMakesTheTechnologyPageWithItsList)
{
    ASSERT_NE(page_, nullptr);
    EXPECT_NE(dynamic_cast<WKTechList*>(page_->controlByName("techlist", -1)), nullptr);
    ASSERT_NE(page_->getRequestCommand(), nullptr);
    EXPECT_EQ(page_->getRequestCommand()->getString(), "getTechInfo");
    // The panel is made by a tap on the button, not along with the page.
    EXPECT_EQ(page_->getAutoPanel(), nullptr);
}

TEST_F(WKTechPageTest, PageDataMarksWhatBlocksEachUpgradeAndAddsTheIntroductions)
{
    ASSERT_NE(page_, nullptr);
    // With merit 500 and building level 10, record 1 lacks merit, record 2 lacks the level, and
    // the other three are blocked by neither.
    setPlayer(500, 10);
    engine::Dictionary* data = pageData("techPage.xml");

    struct Expected {
        const char* id;
        // "1" when the merit does not suffice. This is tested first, so a record that fails here
        // keeps "0" in the other flag.
        const char* jungongbugou;
        // "1" when the merit suffices but the level of building 5 does not.
        const char* dengjibugou;
        const char* intro;  // null: no "intro" key
    };
    const Expected kExpected[] = {
        {"1", "1", "0", "锋矢阵如利箭离弦，飞掠游走，锐不可挡。升级可提高部队战法攻击力。"},
        {"2", "0", "1", "升级可增加部队普通防御力7"},
        {"3", "0", "0", "升级可增加部队普通攻击力10"},
        {"4", "0", "0", "升级可减少战斗后兵力损失"},
        {"5", "0", "0", nullptr},
    };
    for (const Expected& row : kExpected) {
        SCOPED_TRACE(row.id);
        engine::Dictionary* tech = record(data, row.id);
        ASSERT_NE(tech, nullptr);
        EXPECT_EQ(tech->valueForKey("jungongbugou")->getString(), row.jungongbugou);
        EXPECT_EQ(tech->valueForKey("dengjibugou")->getString(), row.dengjibugou);
        if (row.intro) {
            EXPECT_EQ(tech->valueForKey("intro")->getString(), row.intro);
        } else {
            // Asks for the object itself, so that a key that was not added is told apart from one
            // with an empty text.
            EXPECT_EQ(tech->objectForKey("intro"), nullptr);
        }
    }
    EXPECT_EQ(page_->getJungong(), 500);
    EXPECT_EQ(labelText(WKTechPage::kMeritLabelTag), "当前军功: 500");
}

TEST_F(WKTechPageTest, ControlsAreReboundWithTheMarkedRecords)
{
    ASSERT_NE(page_, nullptr);
    setPlayer(500, 10);
    pageData("techPage.xml");

    auto* list = dynamic_cast<WKTechList*>(page_->controlByName("techlist", -1));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->getDictValue(), nullptr);
    // The list holds the flag, so the controls were given the records after they had been marked
    // and not before.
    EXPECT_EQ(list->getDictValue()->valueForKey("jungongbugou")->getString(), "1") << "the first record is selected";
}

// --- What can be upgraded now ---

struct CountCase {
    // A player, a reply and what the page must show for them. The button is enabled just in the
    // cases where the count is above zero.
    const char* name;
    const char* reply;
    int merit;
    int buildingLevel;  // -1: no building 5
    // A count of zero has a sentence of its own and does not put 0 into the usual one.
    const char* countText;
    bool buttonEnabled;
};

// Clear flags alone do not make a record count: in the first case records 3, 4 and 5 have both at
// "0", yet the total is 2. With more merit and a higher building it is 4 of the 5.
const CountCase kCountCases[] = {
    {"TwoUpgradable", "techPage.xml", 500, 10, "当前有2个可升级的科技", true},
    {"MoreMeritAndAHigherBuilding", "techPage.xml", 2000, 20, "当前有4个可升级的科技", true},
    {"EveryRecordBlocked", "techPageBlocked.xml", 500, 10, "当前没有可升级的科技", false},
    {"WithoutBuildingFiveEveryAffordableRecordWaitsForIt", "techPage.xml", 500, -1, "当前没有可升级的科技", false},
    {"LoneRecordIsNotCounted", "techPageLone.xml", 500, 10, "当前没有可升级的科技", false},
};

void PrintTo(const CountCase& row, std::ostream* out) { *out << row.name; }

class WKTechPageCountTest : public WKTechPageTest, public testing::WithParamInterface<CountCase> {};

TEST_P(WKTechPageCountTest, CountLabelAndAutomaticResearchButtonFollowTheUpgradableRecords)
{
    ASSERT_NE(page_, nullptr);
    // Has to precede the page data, since a later change of the player would not alter flags
    // already written.
    setPlayer(GetParam().merit, GetParam().buildingLevel);
    pageData(GetParam().reply);

    EXPECT_EQ(labelText(WKTechPage::kCountLabelTag), GetParam().countText);
    ASSERT_NE(autoButton(), nullptr);
    EXPECT_EQ(autoButton()->isEnabled(), GetParam().buttonEnabled);
}

INSTANTIATE_TEST_SUITE_P(Counts, WKTechPageCountTest, testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKTechPageTest, BuildingFiveMissingFlagsTheAffordableRecords)
{
    ASSERT_NE(page_, nullptr);
    setPlayer(500, -1);
    engine::Dictionary* data = pageData("techPage.xml");

    // Record 3 is free at building level 10, so this flag comes from the missing building alone.
    EXPECT_EQ(record(data, "3")->valueForKey("dengjibugou")->getString(), "1");
    EXPECT_EQ(record(data, "1")->valueForKey("dengjibugou")->getString(), "0") << "merit short comes first";
}

TEST_F(WKTechPageTest, LoneRecordIsLeftAsItCame)
{
    ASSERT_NE(page_, nullptr);
    setPlayer(500, 10);
    engine::Dictionary* data = pageData("techPageLone.xml");

    // Read directly, because record() searches an array and would find nothing here.
    auto* lone = dynamic_cast<engine::Dictionary*>(data->objectForKey("technology"));
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->objectForKey("jungongbugou"), nullptr);
    EXPECT_EQ(lone->objectForKey("intro"), nullptr);
}

TEST_F(WKTechPageTest, FailedPageDataIsShownAndNotMarked)
{
    ASSERT_NE(page_, nullptr);
    setPlayer(500, 10);
    engine::Dictionary* data = reply("techPage.xml");
    // The data is complete and would be marked on success, so the error text alone makes the
    // difference.
    page_->requestDidFinish(WKPanelPage::kPageDataTag, data, "科技数据读取失败");

    EXPECT_EQ(record(data, "1")->objectForKey("jungongbugou"), nullptr);
    EXPECT_EQ(labelText(WKTechPage::kCountLabelTag), "");
    EXPECT_GT(main_->getAlertLayer()->getChildrenCount(), 0u) << "the error is shown";
}

// --- Automatic research ---

TEST_F(WKTechPageTest, SureIsNullBeforeAnyAutomaticResearch)
{
    ASSERT_NE(page_, nullptr);
    // The name belongs to the research panel's button, so there is nothing to find while no panel
    // is open.
    EXPECT_EQ(page_->controlByName("sure", -1), nullptr);
}

TEST_F(WKTechPageTest, RepeatedPageDataBindsTheButtonOnce)
{
    ASSERT_NE(page_, nullptr);
    setPlayer(500, 10);
    // If each arrival added another handler, the single event below would run three of them and
    // play three sounds instead of one.
    for (int i = 0; i < 3; ++i) pageData("techPage.xml");
    const int sounds = support::buttonSounds();

    autoButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);

    EXPECT_EQ(autoPanelsShown(), 1);
    EXPECT_EQ(support::buttonSounds(), sounds + 1);
    ASSERT_NE(page_->getAutoPanel(), nullptr);
    // These compare pointers: the panel works on the page's own dictionary and array, not on
    // copies.
    EXPECT_EQ(page_->getAutoPanel()->getTechDict(), page_->getRootDict());
    EXPECT_EQ(page_->getAutoPanel()->getTechArray(), page_->getRootDict()->objectForKey("technology"));
}

TEST_F(WKTechPageTest, SureIsTheConfirmationOfTheOpenAutomaticResearch)
{
    ASSERT_NE(page_, nullptr);
    setPlayer(500, 10);
    pageData("techPage.xml");
    // Calls the handler directly, since this test is about the panel and not about how the button
    // is bound.
    page_->autoTechTapped(autoButton());

    engine::Node* sure = page_->controlByName("sure", -1);
    ASSERT_NE(sure, nullptr);
    EXPECT_NE(dynamic_cast<WKButton*>(sure), nullptr);
    EXPECT_EQ(sure->getTag(), WKAutoTechPanel::kButtonTag);
    // The page passes the name on to its open panel, so both lookups give the same node.
    EXPECT_EQ(sure, page_->getAutoPanel()->getChildByName("sure", -1));
}

TEST_F(WKTechPageTest, NextTapReplacesThePanel)
{
    ASSERT_NE(page_, nullptr);
    setPlayer(500, 10);
    pageData("techPage.xml");
    page_->autoTechTapped(autoButton());
    // Keeps the first panel alive after it is replaced. Were it freed, the second could be given
    // the same address and the comparison at the end would prove nothing.
    engine::Ref<WKAutoTechPanel> first(page_->getAutoPanel());

    page_->autoTechTapped(autoButton());

    EXPECT_NE(page_->getAutoPanel(), nullptr);
    EXPECT_NE(page_->getAutoPanel(), first.get());
}

}  // namespace
