/*
 * Drives a cell view through its page: the fixture reads the page layout and looks up the cell
 * among the page's controls, then the tests reload the page with JSON and inspect the cell's
 * content view. Together they settle when the content is replaced (the element is a dictionary and
 * its layout can be read) and when the node already shown must stay.
 */
#include "widgets/WKItemCellView.h"

#include "framework/WKSubView.h"
#include "support/Harness.h"
#include "widgets/listTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

namespace {

using engine::Size;

// The page of item-cell.json: a cell view showing the "gift" element of the page data in
// strip-cell (a 120 x 120 sub-view); the start layout is 50 x 50.
class WKItemCellViewTest : public testing::Test {
protected:
    WKItemCellViewTest() : layouts_(harness_)
    {
        // The layouts go in before the page is read, because that read already gives the cell its
        // start layout.
        layouts_.install(WKItemCellView::kStartLayout);
        layouts_.install("strip-cell");
        layouts_.install("row-plain");
        page_ = dynamic_cast<WKSubView*>(layouts_.read("item-cell"));
        // Either cast gives null when the layout does not read as expected, and cell_ then stays
        // null. That is why each test opens with ASSERT_NE on it.
        if (page_) cell_ = dynamic_cast<WKItemCellView*>(page_->getControls()->objectForKey("cell"));
    }

    support::Harness harness_;
    liststest::ListLayouts layouts_;
    WKSubView* page_ = nullptr;
    WKItemCellView* cell_ = nullptr;
};

TEST_F(WKItemCellViewTest, StartLayoutShowsUntilTheElementArrives)
{
    ASSERT_NE(cell_, nullptr);
    EXPECT_EQ(cell_->getItemkey(), "gift");
    EXPECT_EQ(cell_->getKey(), "gift") << "also the data key";
    EXPECT_EQ(cell_->getCcb(), "strip-cell");
    ASSERT_NE(cell_->getContentView(), nullptr);
    EXPECT_EQ(cell_->getContentView()->getContentSize(), Size(50, 50));
    EXPECT_EQ(cell_->getChildByTag(WKItemCellView::kContentTag), cell_->getContentView());
    EXPECT_FALSE(harness_.logged("was not taken"));
}

TEST_F(WKItemCellViewTest, ElementIsShownInAFreshReadOfItsLayout)
{
    ASSERT_NE(cell_, nullptr);
    page_->reloadControls(liststest::dictFromJson(R"({"gift": {"id": "3"}})"));
    auto* first = dynamic_cast<WKSubView*>(cell_->getContentView());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRootDict()->valueForKey("id")->getString(), "3");

    page_->reloadControls(liststest::dictFromJson(R"({"gift": {"id": "4"}})"));
    auto* second = dynamic_cast<WKSubView*>(cell_->getContentView());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getRootDict()->valueForKey("id")->getString(), "4");
    // One child means the earlier content was taken out, not covered by the new one.
    EXPECT_EQ(cell_->getChildrenCount(), 1u);
}

TEST_F(WKItemCellViewTest, DataWithoutTheElementKeepsTheLayoutShown)
{
    ASSERT_NE(cell_, nullptr);
    engine::Node* start = cell_->getContentView();
    // The element can be lacking in two ways: its key is absent, or it holds a string where a
    // dictionary is needed.
    for (const char* json : {R"({"other": {"id": "3"}})", R"({"gift": "3"})"}) {
        SCOPED_TRACE(json);
        page_->reloadControls(liststest::dictFromJson(json));
        EXPECT_EQ(cell_->getContentView(), start);
    }
}

TEST_F(WKItemCellViewTest, LayoutThatIsNoSubViewIsShownUnbound)
{
    ASSERT_NE(cell_, nullptr);
    cell_->setCcb("row-plain");
    page_->reloadControls(liststest::dictFromJson(R"({"gift": {"id": "3"}})"));
    ASSERT_NE(cell_->getContentView(), nullptr);
    // The size tells which layout is shown: 400 x 100 is row-plain, while the start layout would
    // give 50 x 50.
    EXPECT_EQ(cell_->getContentView()->getContentSize(), Size(400, 100));
    EXPECT_EQ(cell_->getChildrenCount(), 1u);
}

TEST_F(WKItemCellViewTest, UnreadableLayoutKeepsTheLayoutShown)
{
    ASSERT_NE(cell_, nullptr);
    // The element sent below is a good one, so the failed read alone has to hold back the
    // replacement.
    engine::Node* start = cell_->getContentView();
    cell_->setCcb("missing");
    page_->reloadControls(liststest::dictFromJson(R"({"gift": {"id": "3"}})"));
    EXPECT_EQ(cell_->getContentView(), start);
}

}  // namespace
