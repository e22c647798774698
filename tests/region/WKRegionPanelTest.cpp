// The area player-city pages read through the layout reader: the old world's page data and
// scope title, clamped paging, the attack on the tapped row with its paid recovery, and the new
// world's twin that asks for nothing when it opens.
#include "region/WKRegionPanel.h"

#include "regionTestSupport.h"
#include "support/failureForms.h"

#include "region/regionRequests.h"

#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class WKRegionPanelTest : public regiontest::RegionMapTest {
protected:
    // ASSERT macros cannot be used in a constructor, so a layout that fails to install is recorded
    // with EXPECT and the test body still runs.
    WKRegionPanelTest()
    {
        EXPECT_TRUE(installLayout("diquwanjia"));
        EXPECT_TRUE(installLayout("newWorld_diqu"));
    }

    // The reply is queued before the page is made, since opening it sends getAreaCity. Here
    // answered_ is advanced, unlike in a call with answered_ + 1, so the next deliver in a test
    // counts on from this reply.
    WKRegionPanel* openOld()
    {
        answer("getAreaCity", "getAreaCity.xml");
        page_ = WKRegionPanel::getPanel(7);
        if (!page_) return nullptr;
        base_->addChild(page_, 99);
        deliver(++answered_);
        return page_.get();
    }

    // The title is found by tag 22. The result is null when no such child exists or it is not a
    // LabelTTF.
    engine::LabelTTF* title() const { return dynamic_cast<engine::LabelTTF*>(page_->getChildByTag(22)); }

    // A failed ASSERT leaves only this helper, so the calling test goes on after it.
    void press(const char* name)
    {
        engine::Node* control = page_->controlByName(name, -1);
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(support::tapNode(harness_, control)) << name;
    }

    // Stands in for a tap on a row by putting the entry under cityDict in the root dictionary,
    // where the attack looks for its target. A second call replaces the first choice.
    void chooseCity(const char* cityId)
    {
        engine::Dictionary* city = engine::Dictionary::create();
        for (auto value : {std::make_pair("cityid", cityId), std::make_pair("scopeid", "2"), std::make_pair("areaid", "7")})
            city->setObject(engine::String::create(value.second), value.first);
        page_->getRootDict()->setObject(city, "cityDict");
    }

    engine::Ref<WKRegionPanel> page_;
};

TEST_F(WKRegionPanelTest, PageDataSetsTheScopeAndItsTitle)
{
    ASSERT_NE(openOld(), nullptr);
    EXPECT_THAT(sent(), ElementsAre("area!getAreaCity?areaId=7&#page data"));
    EXPECT_EQ(page_->getScopeCount(), 3);
    EXPECT_EQ(page_->getScopeId(), 2);
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(title()->getString(), "2 区");
    EXPECT_EQ(title()->getPosition(), engine::Point(230, 380));
    EXPECT_EQ(region::textAt(page_->getRootDict(), "areaname"), "襄阳");
}

// Starts at scope 2 of 3. The presses down, down, up, up, up ask for 3, 3, 2, 1, 1: at either end
// the scope stays put, but the request is still sent.
TEST_F(WKRegionPanelTest, PagingStaysWithinTheScopes)
{
    ASSERT_NE(openOld(), nullptr);
    for (const char* name : {"down", "down", "up", "up", "up"}) {
        answer("getAllCity", "getAllCityEmpty.xml");
        press(name);
        deliver(++answered_);
    }
    // One page data request and five presses make six, and the first is skipped in the comparison.
    const std::vector<std::string> asked = queriesAfter(6);
    EXPECT_THAT(std::vector<std::string>(asked.begin() + 1, asked.end()),
                ElementsAre(StartsWith("area!getAllCity.action?areaId=7&scopeId=3&"),
                            StartsWith("area!getAllCity.action?areaId=7&scopeId=3&"),
                            StartsWith("area!getAllCity.action?areaId=7&scopeId=2&"),
                            StartsWith("area!getAllCity.action?areaId=7&scopeId=1&"),
                            StartsWith("area!getAllCity.action?areaId=7&scopeId=1&")));
    EXPECT_EQ(title()->getString(), "1 区");
}

TEST_F(WKRegionPanelTest, AttackWithoutATappedRowSendsNothing)
{
    ASSERT_NE(openOld(), nullptr);
    press("attack");
    // The one request allowed is the page data from opening.
    EXPECT_TRUE(noRequestBeyond(1));
}

// Recoveries run once for each form in which the request can fail.
using WKRegionPanelTestMessageForms = support::EachFailureForm<WKRegionPanelTest>;

TEST_P(WKRegionPanelTestMessageForms, PaidRecoveryAttacksTheCityThatWasRefused)
{
    ASSERT_NE(openOld(), nullptr);
    chooseCity("5");
    // Both outcomes are queued under the same command: the first attack meets the refusal and the
    // repeated one gets the success reply.
    support::queueFailure(harness_.http(), "attackOtherAreaCity", form(), "军令还没有冷却");
    answer("cdRecover", "cdRecover.xml");
    answer("cdRecoverConfirm", "ok.xml");
    answer("attackOtherAreaCity", "attackOtherAreaCity.xml");
    press("attack");
    // Two deliveries are needed before the question appears: the refused attack, then the price
    // from cdRecover.
    deliver(++answered_);
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre("征战时间还未冷却，您是否要花费30金币继续？"));
    // Another row tapped while the price was asked.
    chooseCity("9");
    answerAlert("1");
    deliver(++answered_);
    // The order is page data, attack, cdRecover, cdRecoverConfirm, attack. Index 4 is the repeated
    // attack, which must still name city 5 although cityDict now holds 9.
    const std::vector<std::string> asked = queriesAfter(5);
    EXPECT_THAT(asked[4], StartsWith("world!attackOtherAreaCity.action?cityId=5&scopeId=2&areaId=7&"));
    deliver(++answered_);
    // The page lies on the scene and stays.
    EXPECT_EQ(page_->getParent(), base_);
}

TEST_F(WKRegionPanelTest, CloseTakesThePageOff)
{
    ASSERT_NE(openOld(), nullptr);
    press("close");
    // page_ holds a reference, so the page can still be examined after it has left its parent.
    EXPECT_EQ(page_->getParent(), nullptr);
    EXPECT_EQ(page_->getChildByTag(22), nullptr);
}

TEST_F(WKRegionPanelTest, NewWorldTwinAsksForNothingAndTitlesBelow)
{
    engine::Ref<WKNewRegionPanel> page(WKNewRegionPanel::getnewPanel(7));
    ASSERT_NE(page.get(), nullptr);
    EXPECT_STREQ(page->getClassName(), "WKNewRegionPanel");
    EXPECT_TRUE(noRequestBeyond(0));
    // press and title work on page_, so the twin is stored there as a WKRegionPanel.
    page_ = page.get();
    base_->addChild(page_, 99);
    press("down");
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(title()->getPosition(), engine::Point(290, 42));
    // Before any data the count is 0: "down" asks for scope 0.
    EXPECT_THAT(queriesAfter(1), ElementsAre(StartsWith("area!getAllCity.action?areaId=7&scopeId=0&")));
}

// The paid recovery runs for the forms in kMessageFailureForms, not for the kFailureForms list
// that the city suite uses.
INSTANTIATE_TEST_SUITE_P(Forms, WKRegionPanelTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);

}  // namespace
