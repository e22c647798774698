/*
 * Checks how a recruitment page answers taps and replies, by calling its handlers directly and
 * reading back what it shows. The fixture finds the page in the main scene, and its helpers read
 * the alert layer, the slot label and the recruit button. Replies go straight into
 * __requestDidFinish as tag, data and error, so no request has to be sent first. A derived fixture
 * adds a two-row list with a selection and opens one picker, to see which replies close it. Tables
 * drive the cases that differ just in input and expected result.
 */
#include "generals/WKZhaomuPage.h"

#include "WKGroupItemListFixture.h"
#include "framework/WKButton.h"
#include "framework/WKObjectPickButton.h"
#include "framework/WKObjectPicker.h"
#include "generals/WKGeneralInfoCell.h"
#include "widgets/WKListContainer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

class WKZhaomuPageTest : public generalstest::StripSceneFixture {
protected:
    // The cast leaves page_ null when pageOf gives nothing or a page of another class. The tests
    // therefore assert page_ before using it, because the helpers below dereference it unchecked.
    WKZhaomuPageTest() { page_ = dynamic_cast<WKZhaomuPage*>(pageOf("wujiangzhaomu")); }

    // The texts of the alerts on the alert layer, oldest first.
    std::vector<std::string> alerts() const
    {
        std::vector<std::string> texts;
        for (engine::Node* child : main_->getAlertLayer()->getChildren()) {
            auto* alert = dynamic_cast<WKAlertPanel*>(child);
            // Children that are not alert panels, or that have no label, are skipped, so an empty
            // result means that no readable alert is up.
            if (alert && alert->getTextLabel()) texts.push_back(alert->getTextLabel()->getString());
        }
        return texts;
    }

    // The placeholder keeps back() from being called on an empty vector, which is undefined, and
    // makes a failed comparison readable.
    std::string lastAlert() const
    {
        const std::vector<std::string> texts = alerts();
        return texts.empty() ? std::string("<none>") : texts.back();
    }

    // The smallest reply used here: one entry, with the number held as text.
    static engine::Dictionary* pageData(const char* maxnum)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(maxnum), "maxnum");
        return data;
    }

    WKButton* recruitButton() const { return dynamic_cast<WKButton*>(page_->controlByName("recruit", -1)); }

    // A missing label gives a text that no test expects, so the comparison fails instead of
    // crashing.
    std::string slotsText() const
    {
        auto* slots = dynamic_cast<engine::LabelTTF*>(page_->controlByName("slots", -1));
        return slots ? slots->getString() : std::string("<no label>");
    }

    WKZhaomuPage* page_ = nullptr;
};

TEST_F(WKZhaomuPageTest, OnlyTheTwoActionsResolveForThePageItself)
{
    ASSERT_NE(page_, nullptr);
    EXPECT_NE(recruitButton(), nullptr);
    EXPECT_NE(page_->onResolveCCBCCControlSelector(page_, "controlAction"), nullptr);
    EXPECT_NE(page_->onResolveCCBCCControlSelector(page_, "upAction"), nullptr);
    EXPECT_EQ(page_->onResolveCCBCCControlSelector(page_, "close"), nullptr);
    EXPECT_EQ(page_->onResolveCCBCCControlSelector(page_, "showPanel"), nullptr);
    // The name alone is not enough: upAction resolved for the page above, but with the main scene
    // as target it must give null.
    EXPECT_EQ(page_->onResolveCCBCCControlSelector(main_, "upAction"), nullptr);
}

struct SlotCase {
    const char* name;
    const char* maxnum;
    const char* text;
};

// The rows cover both ends: 0 and 3 both announce the 4th slot, 4 the 5th, and 5 and 6 both the
// 6th, so counts outside 3 to 5 reuse the nearest text.
const SlotCase kSlotCases[] = {
    {"NoneYet", "0", "升级到武卫校尉可以获得第4个招募位"},
    {"Three", "3", "升级到武卫校尉可以获得第4个招募位"},
    {"Four", "4", "升级到裨将军可以获得第5个招募位"},
    {"Five", "5", "升级到讨逆将军可以获得第6个招募位"},
    {"Six", "6", "升级到讨逆将军可以获得第6个招募位"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SlotCase. Failures then print the row's name instead of its raw bytes.
void PrintTo(const SlotCase& row, std::ostream* out) { *out << row.name; }

class WKZhaomuPageSlotTest : public WKZhaomuPageTest, public testing::WithParamInterface<SlotCase> {};

TEST_P(WKZhaomuPageSlotTest, UpActionExplainsTheNextSlot)
{
    ASSERT_NE(page_, nullptr);
    page_->__requestDidFinish(WKPanelPage::kPageDataTag, pageData(GetParam().maxnum), nullptr);
    // Taken before the tap because the test checks the difference, one sound per tap, and not the
    // absolute count.
    const int sounds = support::buttonSounds();
    page_->upAction();
    EXPECT_EQ(lastAlert(), GetParam().text);
    EXPECT_EQ(support::buttonSounds(), sounds + 1);
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Slots, WKZhaomuPageSlotTest, testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The tap still sounds once although there is no slot count to explain.
TEST_F(WKZhaomuPageTest, UpActionWithoutPageDataShowsNothing)
{
    ASSERT_NE(page_, nullptr);
    const int sounds = support::buttonSounds();
    page_->upAction();
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(support::buttonSounds(), sounds + 1);
}

TEST_F(WKZhaomuPageTest, PageDataBecomesTheRootAndItsErrorIsShownAsItCame)
{
    ASSERT_NE(page_, nullptr);
    engine::Dictionary* data = pageData("4");
    page_->__requestDidFinish(WKPanelPage::kPageDataTag, data, nullptr);
    // Compares pointers: the page must hold the very dictionary it was handed, not an equal copy.
    EXPECT_EQ(page_->getRootDict(), data);
    EXPECT_EQ(slotsText(), "4");

    // A failed reload carries no data. The earlier root and the label's 4 must survive it.
    page_->__requestDidFinish(WKPanelPage::kPageDataTag, nullptr, "服务器繁忙");
    EXPECT_EQ(lastAlert(), "服务器繁忙");
    EXPECT_EQ(page_->getRootDict(), data);
    EXPECT_EQ(slotsText(), "4");
}

struct RefusalCase {
    const char* name;
    const char* tag;
    const char* error;
    const char* shown;
};

// Rewording depends on the tag as well as the text: the last row sends the full-barracks phrase of
// the first under the dismissal tag and expects it back unchanged.
const RefusalCase kRefusalCases[] = {
    {"FullBarracks", "recruitmentGeneral", "错误：你的武将数量已达到当前最大值！", "主公，将营已满，不能在招募武将了。"},
    {"LastGeneral", "fireGeneralNew", "您只有一个在野武将", "您目前只有一个武将了，不能下野该武将。"},
    {"OtherRecruitErrorUnchanged", "recruitmentGeneral", "银币不足", "银币不足"},
    {"FullBarracksPhraseOnDismissUnchanged", "fireGeneralNew", "你的武将数量已达到当前最大值",
     "你的武将数量已达到当前最大值"},
};

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class WKZhaomuPageRefusalTest : public WKZhaomuPageTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(WKZhaomuPageRefusalTest, RefusalsAreShownInThePagesWordsAndTheButtonComesBack)
{
    ASSERT_NE(page_, nullptr);
    WKButton* button = recruitButton();
    ASSERT_NE(button, nullptr);
    page_->setCurrentControl(button);
    // Disabled by hand first; otherwise the final isEnabled check would pass even if the reply did
    // nothing.
    button->setEnabled(false);
    page_->__requestDidFinish(GetParam().tag, nullptr, GetParam().error);
    // Comparing the whole list also proves that exactly one alert appeared, so the raw error is
    // not shown beside the reworded one.
    EXPECT_EQ(alerts(), std::vector<std::string>{GetParam().shown});
    EXPECT_TRUE(button->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Errors, WKZhaomuPageRefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKZhaomuPageTest, SuccessfulRecruitWithoutAPickerReloadsAndReenablesTheButton)
{
    ASSERT_NE(page_, nullptr);
    WKButton* button = recruitButton();
    ASSERT_NE(button, nullptr);
    page_->setCurrentControl(button);
    button->setEnabled(false);
    // The reply has no general list and no picker is open, so this also covers the success path
    // with nothing to close. The label turning to 5 shows that the reply's data was loaded.
    page_->__requestDidFinish("recruitmentGeneral", pageData("5"), nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(slotsText(), "5");
}

TEST_F(WKZhaomuPageTest, ErrorWithoutATagGoesToTheStandardHandling)
{
    ASSERT_NE(page_, nullptr);
    // With neither tag nor error there is nothing to report, and the null tag must be tolerated.
    page_->__requestDidFinish(nullptr, nullptr, nullptr);
    EXPECT_TRUE(alerts().empty());
    page_->__requestDidFinish(nullptr, nullptr, "网络错误");
    EXPECT_EQ(lastAlert(), "网络错误");
}

// Two recruitable generals in the list, the second one selected. One picker stands on screen at
// a time, so each test opens the one it watches.
class WKZhaomuPagePickerTest : public WKZhaomuPageTest {
protected:
    WKZhaomuPagePickerTest()
    {
        // ASSERT macros cannot be used in a constructor, so a failed step returns early and leaves
        // list_ null for the tests to assert.
        if (!page_) return;
        page_->__requestDidFinish(WKPanelPage::kPageDataTag, listData(), nullptr);
        harness_.stepFrame();
        list_ = dynamic_cast<WKListContainer*>(page_->controlByName("zhaomu", -1));
        if (!list_) return;
        // Indexes start at 0, so this selects the row with generalid 100.
        list_->setDefaultIdx(1);
    }

    static engine::Dictionary* listData()
    {
        engine::Array* generals = engine::Array::create();
        for (const char* id : {"9", "100"}) {
            engine::Dictionary* row = engine::Dictionary::create();
            row->setObject(engine::String::create(id), "generalid");
            generals->addObject(row);
        }
        engine::Dictionary* data = pageData("4");
        data->setObject(generals, "general");
        return data;
    }

    // Needs a non-null list_. A missing card, button or picker gives null, which callers assert.
    WKObjectPicker* openPickerOn(int index)
    {
        auto* card = dynamic_cast<WKGeneralInfoCell*>(list_->getChildByIndex(index));
        auto* button =
            card ? dynamic_cast<WKObjectPickButton*>(card->getChildByTag(WKGeneralInfoCell::kRowButtonTag)) : nullptr;
        if (!button) return nullptr;
        WKObjectPicker* picker = WKObjectPicker::create("zhaomu_picker", button);
        if (!picker) return nullptr;
        button->setPicker(picker);
        picker->show(main_->getPanelLayer());
        return picker;
    }

    WKListContainer* list_ = nullptr;
};

// A null error marks a successful reply. selectedClosed is the expected state of the picker on the
// selected card.
struct PickerCase {
    const char* name;
    const char* tag;
    const char* error;
    bool selectedClosed;
};

// Closing takes both a recruit or dismissal tag and success: a refusal with the same tag, or
// success under generalList, leaves the picker open.
const PickerCase kPickerCases[] = {
    {"RecruitDone", "recruitmentGeneral", nullptr, true},
    {"DismissDone", "fireGeneralNew", nullptr, true},
    {"RecruitRefused", "recruitmentGeneral", "银币不足", false},
    {"DismissRefused", "fireGeneralNew", "您只有一个在野武将", false},
    {"OtherCommandDone", "generalList", nullptr, false},
};

void PrintTo(const PickerCase& row, std::ostream* out) { *out << row.name; }

class WKZhaomuPagePickerCaseTest : public WKZhaomuPagePickerTest,
                                   public testing::WithParamInterface<PickerCase> {};

TEST_P(WKZhaomuPagePickerCaseTest, OnlyADoneRecruitOrDismissalClosesTheSelectedCardsPicker)
{
    ASSERT_NE(list_, nullptr);
    WKObjectPicker* picker = openPickerOn(1);
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->getParent(), nullptr);
    // Data and error exclude each other: a refusal passes null data, a success the two-row list.
    page_->__requestDidFinish(GetParam().tag, GetParam().error ? nullptr : listData(), GetParam().error);
    // A picker without a parent counts as closed. Comparing with the flag checks both directions,
    // so a picker closed wrongly fails too.
    EXPECT_EQ(picker->getParent() == nullptr, GetParam().selectedClosed);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKZhaomuPagePickerCaseTest, testing::ValuesIn(kPickerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKZhaomuPagePickerTest, ADoneRecruitLeavesThePickerOfACardNotSelectedOpen)
{
    ASSERT_NE(list_, nullptr);
    // Row 0 holds the picker while row 1 is selected, so a page that closed whichever picker is
    // open would fail here.
    WKObjectPicker* picker = openPickerOn(0);
    ASSERT_NE(picker, nullptr);
    page_->__requestDidFinish("recruitmentGeneral", listData(), nullptr);
    EXPECT_NE(picker->getParent(), nullptr);
}

TEST_F(WKZhaomuPagePickerTest, ADoneDismissalWithTheSelectedPickerAlreadyClosedLeavesItClosed)
{
    ASSERT_NE(list_, nullptr);
    WKObjectPicker* picker = openPickerOn(1);
    ASSERT_NE(picker, nullptr);
    picker->close();
    // Confirms the starting state, so that the reply really meets a picker that is already closed.
    ASSERT_EQ(picker->getParent(), nullptr);
    page_->__requestDidFinish("fireGeneralNew", listData(), nullptr);
    EXPECT_EQ(picker->getParent(), nullptr);
}

}  // namespace
