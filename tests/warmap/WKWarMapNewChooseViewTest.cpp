/*
 * Checks the new-campaign chooser from the server's reply through to what the player sees and
 * taps. The static helpers build a reply dictionary by hand, open() puts a chooser made from it on
 * the panel layer, and slots() and slotButton() read back what it built. The slot buttons carry
 * dictionaries, so the tests look there for the data behind a slot. Tap tests follow the question
 * in an alert and then step frames until the campaign map replaces the chooser. The last test
 * skips open() and lets the map scene make the chooser itself.
 */
#include "warmap/WKWarMapNewChooseView.h"

#include "warMapSceneFixture.h"

#include "campaign/WKNewCampaignMapView.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class WKWarMapNewChooseViewTest : public warmaptest::WarMapSceneTest {
protected:
    WKWarMapNewChooseViewTest()
    {
        // The layout has to be in place before open() creates a chooser. EXPECT is used because
        // googletest's fatal ASSERT macros return from the function and do not compile in a
        // constructor.
        EXPECT_TRUE(layouts_.write("ui/newbattlexuanze", fixtureText("ui/newbattlexuanze.json")));
    }

    // A campaign-list reply with campaigns of ids 1 to `count` and a cost of 3 orders.
    static engine::Dictionary* campaignList(int count)
    {
        engine::Dictionary* reply = engine::Dictionary::create();
        // Numbers travel as strings in these replies; this "3" is the one that turns up in the
        // cost label and in the question.
        reply->setObject(engine::String::create("3"), "tokennew");
        engine::Array* campaigns = engine::Array::create();
        for (int id = 1; id <= count; ++id) campaigns->addObject(campaign(id));
        reply->setObject(campaigns, "campaignnew");
        return reply;
    }

    static engine::Dictionary* campaign(int id)
    {
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create(std::to_string(id)), "id");
        entry->setObject(engine::String::create("战役" + std::to_string(id)), "name");
        return entry;
    }

    // The chooser as the scene opens it, at the centre of the panel layer.
    WKWarMapNewChooseView* open(engine::Dictionary* reply)
    {
        // A null chooser is passed on to the caller, so the tests assert on the result before they
        // use it.
        WKWarMapNewChooseView* chooser = WKWarMapNewChooseView::create(reply);
        if (!chooser) return nullptr;
        held_ = chooser;
        chooser->loadResource();
        const engine::Size size = main_->getPanelLayer()->getContentSize();
        chooser->setPosition(engine::Point(size.width / 2, size.height / 2));
        main_->getPanelLayer()->addChild(chooser);
        return chooser;
    }

    // Slots come back in the order of the container's children, which the tests take as left to
    // right: index i is expected at x = 310 * i + 40. Children of other types are skipped.
    static std::vector<WKSubView*> slots(WKWarMapNewChooseView* chooser)
    {
        std::vector<WKSubView*> found;
        for (engine::Node* child : chooser->getSlotStrip()->getContainer()->getChildren())
            if (auto* slot = dynamic_cast<WKSubView*>(child)) found.push_back(slot);
        return found;
    }

    // Gives null if the slot has no child with the tag or if that child is no WKButton.
    static WKButton* slotButton(WKSubView* slot)
    {
        return dynamic_cast<WKButton*>(slot->getChildByTag(WKWarMapNewChooseView::kSlotButtonTag));
    }

    // Kept past its closing, so that a test can ask where it went.
    engine::Ref<WKWarMapNewChooseView> held_;

    // Open means attached to the panel layer; a chooser with no parent counts as closed. Asking
    // this after a close works because held_ still owns a reference.
    bool isOpen(WKWarMapNewChooseView* chooser) const { return chooser->getParent() == main_->getPanelLayer(); }

    // The campaign map among the panel layer's direct children, or null while none has been
    // opened.
    WKNewCampaignMapView* campaignMap() const
    {
        for (engine::Node* child : main_->getPanelLayer()->getChildren())
            if (auto* map = dynamic_cast<WKNewCampaignMapView*>(child)) return map;
        return nullptr;
    }
};

struct SlotCase {
    const char* name;
    int campaigns;  // -1: no "campaignnew" at all
    unsigned slots;
    float stripWidth;  // worked out as slots x 310 - 90 + 70
};

// Campaigns are filled up with empty slots to a multiple of three: 1 and 2 give 3 slots, 5 give 6,
// 59 give 60, and 60 need no filling. The width formula holds for rows with slots, so 6 slots give
// 6 x 310 - 90 + 70 = 1840. The two rows without slots differ from each other: an empty list gives
// 70, while a missing list leaves 910.
const SlotCase kSlotCases[] = {
    {"NoKey", -1, 0, 910},
    {"NoCampaigns", 0, 0, 70},
    {"OneCampaignTwoEmptySlots", 1, 3, 910},
    {"TwoCampaignsOneEmptySlot", 2, 3, 910},
    {"FiveCampaigns", 5, 6, 1840},
    {"FiftyNineCampaigns", 59, 60, 18580},
    {"SixtyCampaignsNoEmptySlot", 60, 60, 18580},
};

class WKWarMapNewChooseViewSlotTest : public WKWarMapNewChooseViewTest,
                                      public testing::WithParamInterface<SlotCase> {};

TEST_P(WKWarMapNewChooseViewSlotTest, LaysTheCampaignsAndEmptySlotsInAStripFromItsRightEnd)
{
    engine::Dictionary* reply = campaignList(GetParam().campaigns < 0 ? 0 : GetParam().campaigns);
    // Removing the key makes "no list" a different case from "an empty list", which
    // campaignList(0) alone would give.
    if (GetParam().campaigns < 0) reply->removeObjectForKey("campaignnew");
    WKWarMapNewChooseView* chooser = open(reply);
    ASSERT_NE(chooser, nullptr);
    const std::vector<WKSubView*> shown = slots(chooser);
    ASSERT_EQ(shown.size(), GetParam().slots);
    engine::ScrollView* strip = chooser->getSlotStrip();
    EXPECT_EQ(strip->getContentSize().width, GetParam().stripWidth);
    // The strip's right end sits at 900 whatever its width: 910 gives an offset of -10, 1840 gives
    // -940, and the 70 of an empty list gives 830.
    EXPECT_EQ(strip->getContentOffset().x, 900 - GetParam().stripWidth);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->getPosition(), engine::Point(310.0f * i + 40, 37));
        // Campaigns fill the slots from index 0 and the empty ones follow. With 2 campaigns, slots
        // 0 and 1 are opened and enabled, and slot 2 is neither.
        const bool campaign = static_cast<int>(i) < GetParam().campaigns;
        EXPECT_EQ(slotButton(shown[i])->getDictValue()->valueForKey("isOpened")->getString(), campaign ? "1" : "0");
        EXPECT_EQ(slotButton(shown[i])->isEnabled(), campaign) << "the layout enables only campaigns";
    }
}

// The row's name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Counts, WKWarMapNewChooseViewSlotTest, testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    int id;
    const char* newid;
    const char* number;
};

// Three campaigns make one series: newid is (id - 1) / 3 + 1 and number is (id - 1) % 3 + 1. Id 4
// thus starts series 2 as its number 1, and id 6 ends it as number 3.
const NumberCase kNumberCases[] = {
    {"Id1", 1, "1", "1"},
    {"Id3", 3, "1", "3"},
    {"Id4", 4, "2", "1"},
    {"Id6", 6, "2", "3"},
};

class WKWarMapNewChooseViewNumberTest : public WKWarMapNewChooseViewTest,
                                        public testing::WithParamInterface<NumberCase> {};

TEST_P(WKWarMapNewChooseViewNumberTest, NumbersTheCampaignInItsSeriesOfMaps)
{
    engine::Dictionary* reply = campaignList(0);
    engine::Dictionary* entry = campaign(GetParam().id);
    // The reply holds this same entry, so the fields that the chooser writes into it can be read
    // here after open().
    static_cast<engine::Array*>(reply->objectForKey("campaignnew"))->addObject(entry);
    ASSERT_NE(open(reply), nullptr);
    EXPECT_EQ(entry->valueForKey("newid")->getString(), GetParam().newid);
    EXPECT_EQ(entry->valueForKey("number")->getString(), GetParam().number);
    EXPECT_EQ(entry->valueForKey("isOpened")->getString(), "1");
}

INSTANTIATE_TEST_SUITE_P(Ids, WKWarMapNewChooseViewNumberTest, testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bad entry keeps its place instead of being dropped: slot 0 turns empty, campaign 2 stays in
// slot 1, and the count is still the 3 slots of a list of two.
TEST_F(WKWarMapNewChooseViewTest, ACampaignEntryThatIsNoDictionaryLeavesItsSlotEmpty)
{
    engine::Dictionary* reply = campaignList(2);
    static_cast<engine::Array*>(reply->objectForKey("campaignnew"))->replaceObjectAtIndex(0, engine::String::create("7"));
    WKWarMapNewChooseView* chooser = open(reply);
    ASSERT_NE(chooser, nullptr);
    const std::vector<WKSubView*> shown = slots(chooser);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(slotButton(shown[0])->getDictValue()->valueForKey("isOpened")->getString(), "0");
    EXPECT_EQ(slotButton(shown[1])->getDictValue()->valueForKey("id")->getString(), "2");
}

TEST_F(WKWarMapNewChooseViewTest, ShowsTheCostOfANewCampaign)
{
    WKWarMapNewChooseView* chooser = open(campaignList(1));
    ASSERT_NE(chooser, nullptr);
    std::vector<std::string> texts;
    for (engine::Node* child : chooser->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) texts.push_back(label->getString());
    EXPECT_THAT(texts, ElementsAre("花费3军令进行新战役"));
}

TEST_F(WKWarMapNewChooseViewTest, ConfirmingACampaignOpensItsMapATenthOfASecondLater)
{
    // The map asks for the campaign's armies; a failed answer would close it again.
    harness_.http().queueReply("campaign!startWar",
                               support::ScriptedReply::ok(support::gzipReply("<results><state>1</state></results>")));
    WKWarMapNewChooseView* chooser = open(campaignList(1));
    ASSERT_NE(chooser, nullptr);
    tap(slotButton(slots(chooser)[0]));
    EXPECT_THAT(alertTexts(), ElementsAre("您是否确认花费3军令进行新战役？"));
    // The tap alone already records the chosen campaign, before the question is answered.
    ASSERT_NE(chooser->getSelectWarDict(), nullptr);
    EXPECT_EQ(chooser->getSelectWarDict()->valueForKey("id")->getString(), "1");
    lastAlert()->acceptButtonTapped(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    // 0.05 s is short of the tenth of a second, so the chooser must still stand; the next step
    // brings the total to 0.11 s and passes it.
    harness_.stepFrame(0.05f);
    EXPECT_EQ(campaignMap(), nullptr);
    EXPECT_TRUE(isOpen(chooser));
    harness_.stepFrame(0.06f);
    ASSERT_NE(campaignMap(), nullptr);
    EXPECT_EQ(campaignMap()->getCampaignDict()->valueForKey("id")->getString(), "1");
    EXPECT_FALSE(isOpen(chooser));
}

TEST_F(WKWarMapNewChooseViewTest, CancellingLeavesTheChooserOpen)
{
    WKWarMapNewChooseView* chooser = open(campaignList(1));
    ASSERT_NE(chooser, nullptr);
    tap(slotButton(slots(chooser)[0]));
    ASSERT_NE(lastAlert(), nullptr);
    lastAlert()->cancelButtonTapped(lastAlert()->getChildByTag(WKAlertPanel::kCancelTag));
    harness_.stepFrames(5);
    EXPECT_TRUE(isOpen(chooser));
    EXPECT_EQ(campaignMap(), nullptr);
}

TEST_F(WKWarMapNewChooseViewTest, ASlotButtonWithoutDataDoesNothing)
{
    WKWarMapNewChooseView* chooser = open(campaignList(1));
    ASSERT_NE(chooser, nullptr);
    WKButton* button = slotButton(slots(chooser)[0]);
    button->setDictValue(nullptr);
    // The handler is called directly, so its own check for missing data is what is tested and not
    // the button's handling of touches.
    chooser->campaignTapped(button);
    EXPECT_TRUE(alertTexts().empty());
    // Nothing was selected before this call either, so the null also shows that opening a chooser
    // selects no campaign.
    EXPECT_EQ(chooser->getSelectWarDict(), nullptr);
}

TEST_F(WKWarMapNewChooseViewTest, ATapBesideTheFrameCloses)
{
    WKWarMapNewChooseView* chooser = open(campaignList(1));
    ASSERT_NE(chooser, nullptr);
    // The touch goes in at screen coordinates and not through a button, so the chooser itself has
    // to notice that the point lies outside its frame.
    harness_.touchBegan(1, 480, 620);
    harness_.touchEnded(1, 480, 620);
    EXPECT_FALSE(isOpen(chooser));
}

TEST_F(WKWarMapNewChooseViewTest, TheCampaignListOutsideACampaignOpensTheChooserOnThePanelLayer)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    // Without campaign info the scene counts as outside a campaign, which makes the list reply
    // lead to the chooser.
    map->setNewCampaignInfo(nullptr);
    map->requestDidFinish("getCampaignList", campaignList(2), nullptr);
    WKWarMapNewChooseView* chooser = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* found = dynamic_cast<WKWarMapNewChooseView*>(child)) chooser = found;
    ASSERT_NE(chooser, nullptr);
    const engine::Size layer = main_->getPanelLayer()->getContentSize();
    EXPECT_EQ(chooser->getPosition(), engine::Point(layer.width / 2, layer.height / 2));
    EXPECT_EQ(slots(chooser).size(), 3u);
}

}  // namespace
