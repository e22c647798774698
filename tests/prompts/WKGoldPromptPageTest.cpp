/*
 * Tests the page that lists the kinds of gold spending as tick boxes, two to a row. The page reads
 * its kinds from a data file and shows those that the manager's table also holds, so the fixture
 * loads the table before it creates the page. Switching everything on takes two steps: the
 * command's reply makes the page request the table again, and that second reply rebuilds the list.
 * A failed reply raises an alert and leaves the list alone.
 */
#include "prompts/WKGoldPromptPage.h"

#include "core/XmlParser.h"
#include "framework/WKButton.h"
#include "prompts/WKGoldConfirmInfo.h"
#include "prompts/WKGoldConfirmManager.h"
#include "prompts/WKGoldConfirmSwitch.h"
#include "prompts/promptsTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using prompts_test::Layers;
using testing::ElementsAre;

class WKGoldPromptPageTest : public testing::Test {
protected:
    WKGoldPromptPageTest() : layers_(harness_)
    {
        WKGoldConfirmManager::sharedInstance()->loadData(dictFromXml("prompts/goldConfirm/extraInfoFive.xml"));
        page_ = WKGoldPromptPage::create();
        // If create() fails, page_ stays null, which the first test asserts before using it.
        if (page_) harness_.scene()->addChild(page_);
    }
    // Each row's shown switches as "label:ticked" (a hidden slot as "-").
    std::vector<std::string> rows() const
    {
        std::vector<std::string> shown;
        engine::TableView* table = page_->getSwitchTableView();
        for (unsigned row = 0; row < page_->numberOfCellsInTableView(table); ++row) {
            engine::TableViewCell* cell = table->cellAtIndex(row);
            // A row without a cell is skipped, so it shows up as a shorter result instead of a
            // null dereference.
            if (!cell) continue;
            std::string text;
            // The tag is the slot in the row, 0 for the left and 1 for the right. A missing box
            // and a hidden one both read as "-", so the tests do not depend on how the page
            // empties a slot.
            for (int tag = 0; tag < 2; ++tag) {
                auto* box = dynamic_cast<WKGoldConfirmSwitch*>(cell->getChildByTag(tag));
                if (tag) text += " | ";
                if (!box || !box->isVisible()) {
                    text += "-";
                    continue;
                }
                text += box->getContentLabel()->getString() + (box->isChecked() ? ":ticked" : ":clear");
            }
            shown.push_back(text);
        }
        return shown;
    }
    std::vector<std::string> queries()
    {
        std::vector<std::string> found;
        for (const support::RecordedRequest& request : harness_.http().requests()) {
            std::string url = request.url;
            // Cuts the URL down to its command: "root/server!getExtraInfo.action?123" becomes
            // "server!getExtraInfo.action?", which makes it independent of the time at the end.
            size_t start = url.find("root/");
            if (start != std::string::npos) url.erase(0, start + 5);
            while (!url.empty() && isdigit(static_cast<unsigned char>(url.back()))) url.pop_back();
            found.push_back(url);
        }
        return found;
    }
    // The page tells its controls apart by name, so a bare button with the right name can stand in
    // for the real one. The qualified call picks the setName of WKControlConfig.
    static WKButton* button(const char* name)
    {
        WKButton* made = WKButton::create();
        made->WKControlConfig::setName(name);
        return made;
    }

    support::Harness harness_;
    Layers layers_;
    WKGoldPromptPage* page_ = nullptr;
};

TEST_F(WKGoldPromptPageTest, ListsTheFileKindsTheServerKnowsTwoARow)
{
    ASSERT_NE(page_, nullptr);
    // One of the file's six kinds is not in the loaded table and gets no switch. The other five
    // fill three rows, with the last slot left empty.
    EXPECT_EQ(page_->getFileGCArray()->count(), 6u);
    EXPECT_EQ(page_->getSwitchArray()->count(), 5u);
    engine::TableView* table = page_->getSwitchTableView();
    EXPECT_EQ(table->getParent(), page_);
    EXPECT_EQ(table->getPosition(), engine::Point(80, 100));
    EXPECT_EQ(page_->cellSizeForTable(table), engine::Size(800, 53));
    EXPECT_THAT(rows(), ElementsAre("加速建筑:ticked | 刷新任务:clear", "购买军令:ticked | 千金寻宝:ticked",
                                    "加速冷却:ticked | -"));
}

TEST_F(WKGoldPromptPageTest, SwitchesStandSideBySideInLargerText)
{
    engine::TableViewCell* cell = page_->getSwitchTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* right = dynamic_cast<WKGoldConfirmSwitch*>(cell->getChildByTag(1));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getPosition(), engine::Point(375, 8));
    EXPECT_EQ(right->getContentLabel()->getFontSize(), 26);
}

// Creating the page also changes the manager's data: the label from the file becomes the name of
// entry 3, so other readers of that entry see it too.
TEST_F(WKGoldPromptPageTest, FileLabelsAreWrittenIntoTheSharedEntries)
{
    EXPECT_EQ(WKGoldConfirmManager::sharedInstance()->getGoldConfirmInfoByID(3)->getName()->getString(), "购买军令");
}

TEST_F(WKGoldPromptPageTest, AllOnAsksForTheTableAgainAndItsReplyRebuildsTheList)
{
    page_->controlAction(button("quankai_btn"));
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    page_->requestDidFinish("setAllConfirmShow", engine::Dictionary::create(), nullptr);
    // The count includes the first request. The reply to the all-on command is an empty
    // dictionary, so the new states can only come from this second request.
    ASSERT_TRUE(harness_.http().waitForRequests(2));
    EXPECT_THAT(queries(), ElementsAre("server!setAllConfirmShow.action?", "server!getExtraInfo.action?"));

    page_->requestDidFinish("getExtraInfo", dictFromXml("prompts/goldConfirm/extraInfoAllOn.xml"), nullptr);
    // The new table matches just two of the file's kinds, so the list shrinks from three rows to
    // one and no old switch may remain.
    EXPECT_THAT(rows(), ElementsAre("加速建筑:ticked | 刷新任务:ticked"));
}

// The other two controls act before the wait, so the single query found at the end shows that
// neither a different name nor a null control sends anything.
TEST_F(WKGoldPromptPageTest, AllOffSendsItsCommandAndOtherControlsNothing)
{
    page_->controlAction(button("quanguan_btn"));
    page_->controlAction(button("close_btn"));
    page_->controlAction(nullptr);
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    // The spelling "cancalAll" is part of the command the page sends and has to match letter for
    // letter.
    EXPECT_THAT(queries(), ElementsAre("server!cancalAllConfirmShow.action?"));
}

TEST_F(WKGoldPromptPageTest, FailedReplyShowsItsErrorAndKeepsTheList)
{
    page_->requestDidFinish("getExtraInfo", nullptr, "网络异常");
    std::vector<engine::Node*> alerts = Layers::panelsOn(layers_.alertLayer());
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(page_->getSwitchArray()->count(), 5u);
}

TEST_F(WKGoldPromptPageTest, MissingDataFileGivesAnEmptyList)
{
    // The fixture's page was built while the file could be found. Without search paths a second
    // page finds no kinds, and it has no rows even though the manager still holds its table.
    engine::FileUtils::sharedFileUtils()->setSearchPaths({});
    WKGoldPromptPage* page = WKGoldPromptPage::create();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getFileGCArray()->count(), 0u);
    EXPECT_EQ(page->numberOfCellsInTableView(page->getSwitchTableView()), 0u);
}

}  // namespace
