/*
 * Checks the sacrifice page as a whole: the keys it adds to the server's data, how that data
 * reaches the gods and levels, and the button that sacrifices to all gods at once. A load sends
 * one request, and its reply either replaces the page's root dictionary or, when refused, leaves
 * it alone and shows an alert. The all-gods button sends its own request and, on success, makes
 * the page load again. The last test opens the page through its tab, so it sets up the layout and
 * the reply itself.
 */
#include "city/WKJisiPage.h"

#include "jisiFixture.h"

#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKJisiPageTest : public skinstest::JisiFixture {
protected:
    // Gives "(none)" when there is no page data, when the key is missing and when its value isn't
    // a string, so a missing key can't be mistaken for an empty text.
    std::string rootText(const char* key) const
    {
        auto* text = page_->getRootDict() ? dynamic_cast<engine::String*>(page_->getRootDict()->objectForKey(key)) : nullptr;
        return text ? text->getString() : "(none)";
    }

    // Whether the god's selection altar is fading in and out.
    bool blinks(int index) const
    {
        engine::Node* altar = god(index)->getChildByTag(WKJisiGodControl::kSelectionAltarTag);
        return altar && altar->getNumberOfRunningActions() > 0;
    }
};

struct DerivedCase {
    const char* name;
    int level;
    const char* reply;
    const char* haveLevels;
    const char* haveAllGods;
    const char* allGodsPrice;
};

// Level 50 is the first that opens the all-gods sacrifice: 49 gives "0" and 50 gives "1". Below it
// the price text is the opening notice even if the page has a price, and from 50 on a missing row
// counts as 0 gold.
const DerivedCase kDerivedCases[] = {
    {"Level49", 49, "jisi-page.xml", "1", "0", "50级功能开启"},
    {"Level50WithTheAllGodsRow", 50, "jisi-page.xml", "1", "1", "花费100金币"},
    {"Level50WithoutTheAllGodsRow", 50, "jisi-page-bare.xml", "0", "1", "花费0金币"},
    {"Level12WithoutLevels", 12, "jisi-page-bare.xml", "0", "0", "50级功能开启"},
};

class WKJisiPageDerivedTest : public WKJisiPageTest, public testing::WithParamInterface<DerivedCase> {};

TEST_P(WKJisiPageDerivedTest, ThePageDataGainsTheKeysItsLayoutShows)
{
    ASSERT_NE(page_, nullptr) << testing::PrintToString(harness_.logLines());
    // The level is set before the load because the added keys are worked out from it when the page
    // data comes in.
    player_->setPlayerlevel(GetParam().level);
    loadPage(GetParam().reply);
    EXPECT_EQ(rootText("have_qiancheng"), GetParam().haveLevels);
    EXPECT_EQ(rootText("have_alljisi"), GetParam().haveAllGods);
    EXPECT_EQ(rootText("allgold"), GetParam().allGodsPrice);
    // The dictionary alone doesn't prove that the key was added in time. The label has to show the
    // same text, so the layout must have been bound after the key was set.
    auto* price = dynamic_cast<WKValueLabel*>(page_->controlByName("allgold", -1));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), GetParam().allGodsPrice);
}

INSTANTIATE_TEST_SUITE_P(Players, WKJisiPageDerivedTest, testing::ValuesIn(kDerivedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKJisiPageTest, ThePageDataRebindsTheGodsAndLevels)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    EXPECT_EQ(sent(), std::vector<std::string>{"fete!getFeteInfo?#page data"});
    EXPECT_EQ(god(2)->getDownText()->getString(), "20金币");
    EXPECT_EQ(level(1)->getDevotion(), 100);
}

TEST_F(WKJisiPageTest, APageDataRefusalIsShownAndTheLastStateKept)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    engine::Dictionary* before = page_->getRootDict();
    loadPage("jisi-refused.xml", 2);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"祭祀暂未开放"});
    // The same pointer means the refused reply never replaced the data, so the prices still belong
    // to the last good page.
    EXPECT_EQ(page_->getRootDict(), before);
    EXPECT_EQ(god(2)->getDownText()->getString(), "20金币");
}

TEST_F(WKJisiPageTest, TheAllGodsSacrificeMakesTheUnlockedGodsBlinkAndReloadsThePage)
{
    ASSERT_NE(page_, nullptr);
    // 50 opens the all-gods sacrifice for the first load. The second load then runs at 39, one
    // below the 40 that god 4 needs.
    player_->setPlayerlevel(50);
    loadPage("jisi-page.xml");
    player_->setPlayerlevel(39);  // god 4 stays as the page drew it, locked
    loadPage("jisi-page.xml", 2);
    auto* all = dynamic_cast<WKButton*>(page_->controlByName("allGods", -1));
    ASSERT_NE(all, nullptr);
    answer("dofete", "dofete-several.xml");
    // Replaces the page data for the reload that follows the sacrifice, and so has to come after
    // both loads above.
    answer("getFeteInfo", "jisi-page-later.xml");
    all->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // Two page loads and the sacrifice make three replies. The blink is checked here, before the
    // fourth reply reloads the page.
    deliver(3);
    for (int index : {1, 2, 3, 5}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(blinks(index));
    }
    EXPECT_FALSE(blinks(4));
    deliver(4);
    // The all-gods sacrifice goes out as feteId=6, one past the five gods, in a single request and
    // not one for each god.
    EXPECT_EQ(sent(), (std::vector<std::string>{"fete!getFeteInfo?#page data", "fete!getFeteInfo?#page data",
                                                "fete!dofete?feteId=6&#dofete", "fete!getFeteInfo?#page data"}));
    EXPECT_EQ(god(1)->getDownText()->getString(), "20金币");
    EXPECT_TRUE(all->isEnabled());
}

TEST_F(WKJisiPageTest, AnAllGodsRefusalIsShownAndTheButtonComesBack)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    auto* all = dynamic_cast<WKButton*>(page_->controlByName("allGods", -1));
    ASSERT_NE(all, nullptr);
    answer("dofete", "dofete-refused.xml");
    all->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    deliver(2);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"今日祭祀次数已用完"});
    EXPECT_TRUE(all->isEnabled());
    // Only the page load and the refused sacrifice were sent, so a refusal doesn't reload the
    // page.
    EXPECT_EQ(sent().size(), 2u);
}

}  // namespace

namespace {

class WKJisiPageTabTest : public skinstest::SkinsFixture {};

TEST_F(WKJisiPageTabTest, TheSacrificeTabOpensThePageWithItsSheetAndLoadsItsData)
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("framework");  // the tab strip's picture
    player_->setPlayerlevel(30);
    ASSERT_TRUE(installLayout("jisi"));
    // The reply is ready before the tab is shown, because opening the page sends the request by
    // itself.
    answer("getFeteInfo", "jisi-page.xml");
    WKTabPanel* tabs = WKTabPanel::create("policy.jisi");
    ASSERT_NE(tabs, nullptr);
    tabs->show();
    auto* page = dynamic_cast<WKJisiPage*>(tabs->getContentView());
    ASSERT_NE(page, nullptr) << testing::PrintToString(harness_.logLines());
    deliver(1);
    EXPECT_EQ(sent(), std::vector<std::string>{"fete!getFeteInfo?#page data"});
    // The tags count from god 1 at kFirstGodTag, so adding 1 finds god 2, whose price on this page
    // is 20 gold.
    auto* god = dynamic_cast<WKJisiGodControl*>(page->getChildByTag(WKJisiPage::kFirstGodTag + 1));
    ASSERT_NE(god, nullptr);
    EXPECT_EQ(god->getDownText()->getString(), "20金币");
    // Finding this frame shows that the page's sprite sheet was loaded along with the tab.
    EXPECT_NE(WKResourceManager::sharedInstance()->getSpriteFrame("jisi_pic_god2.png"), nullptr);
}

}  // namespace
