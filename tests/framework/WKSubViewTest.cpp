/*
 * Exercises sub-views read from layouts, bound to replies, tapped, touched and used as table rows.
 * In the layout tests a reply handed to the root's reloadControls reaches the nested "detail"
 * sub-view, whose visibility and kept dictionary are then compared. The action tests build page,
 * cell and button by hand and look at which view records the current control, since that tells
 * where the action ran. The row tests let a table ask a data source for cells and count how many
 * had to be built. Nodes hang in the scene of the test's own Harness, apart from a few tests that
 * need no scene.
 */
#include "framework/WKSubView.h"

#include "framework/WKSubViewLoader.h"
#include "framework/boundControls.h"

#include "framework/frameworkTestSupport.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frameworktest::ProbeControl;

// The names (or classes) of a reload list, in order.
std::vector<std::string> reloadList(WKView* view)
{
    std::vector<std::string> entries;
    if (!view->getControlsNeedToReload()) return entries;
    for (engine::Object* entry : *view->getControlsNeedToReload()) {
        // An entry is either a plain name or a control object, and a control gets the prefix
        // "control " so the two can't be confused in a comparison. An entry that is neither is
        // left out of the result.
        if (auto* name = dynamic_cast<engine::String*>(entry)) {
            entries.push_back(name->getString());
        } else if (WKControlConfig* config = configOf(entry)) {
            entries.push_back("control " + config->getName());
        }
    }
    return entries;
}

class WKSubViewTest : public testing::Test {
protected:
    WKSubViewTest() : layouts_(harness_) {}

    WKSubView* readDetail()
    {
        // Null when the layout can't be read or its root is of another class, so each caller
        // asserts on the result before using it.
        auto* root = dynamic_cast<WKSubView*>(layouts_.read("subview-detail"));
        if (root) harness_.scene()->addChild(root);
        return root;
    }
    static WKSubView* child(WKView* view, const char* name)
    {
        // Looks only in the given view's own controls, not in nested sub-views: "veteran" has to
        // be asked of "detail", not of the root. A missing name or a control of another class
        // gives null.
        return dynamic_cast<WKSubView*>(view->getControls()->objectForKey(name));
    }

    // Must be declared before layouts_, whose constructor takes it; the reverse order of
    // destruction then lets the harness go last.
    support::Harness harness_;
    frameworktest::FrameworkLayouts layouts_;
};

TEST_F(WKSubViewTest, LayoutRegistersItsBoundChildrenBehindTheListedNames)
{
    WKSubView* root = readDetail();
    ASSERT_NE(root, nullptr);

    EXPECT_EQ(reloadList(root), (std::vector<std::string>{"summary", "footer", "control detail"}))
        << "children with \"first reload\" off are named but not rebound";
    // "shown" is absent from the reload list above and still found by name, so being registered as
    // a control and being listed for reload are separate things.
    EXPECT_NE(child(root, "shown"), nullptr);
    WKSubView* detail = child(root, "detail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(reloadList(detail), (std::vector<std::string>{"control veteran"}));
    EXPECT_EQ(root->getControls()->objectForKey("veteran"), nullptr) << "each sub-view keeps its own names";
}

TEST_F(WKSubViewTest, HiddenPropertyShowsForZeroAndHidesOtherwise)
{
    WKSubView* root = readDetail();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(child(root, "shown")->isVisible());
    EXPECT_FALSE(child(root, "hidden")->isVisible());
}

TEST_F(WKSubViewTest, ReplyWithItsKeyBindsTheControlsWithThatSlice)
{
    WKSubView* root = readDetail();
    ASSERT_NE(root, nullptr);
    WKSubView* detail = child(root, "detail");
    engine::Dictionary* reply = frameworktest::replyFixture("detail-reply.xml");

    // Only the root is reloaded. "detail" gets its data because it stands in the root's reload
    // list.
    root->reloadControls(reply);

    EXPECT_TRUE(detail->isVisible());
    // Compared by address: the sub-view keeps the very dictionary stored under "detail" in the
    // reply, not a copy of it.
    EXPECT_EQ(detail->getRootDict(), dynamic_cast<engine::Dictionary*>(reply->objectForKey("detail")));
    EXPECT_TRUE(child(detail, "veteran")->isVisible()) << "level 15 of the slice, not 5 of the reply";
}

TEST_F(WKSubViewTest, ReplyWithoutItsKeyHidesItAndBindsTheWholeReply)
{
    WKSubView* root = readDetail();
    ASSERT_NE(root, nullptr);
    WKSubView* detail = child(root, "detail");
    engine::Dictionary* reply = frameworktest::replyFixture("level-reply.xml");

    root->reloadControls(reply);

    EXPECT_FALSE(detail->isVisible());
    // Hiding doesn't stop the binding: the sub-view still takes a root dictionary, here the whole
    // reply, and its children are evaluated against that.
    EXPECT_EQ(detail->getRootDict(), reply);
    EXPECT_FALSE(child(detail, "veteran")->isVisible());
}

TEST_F(WKSubViewTest, ExistsKeyIsOneKeyOfTheDataNotAKeyPath)
{
    WKSubView* view = WKSubView::create();
    view->setShowWhenExistsKey("a.b");

    // Read as a path, "a.b" would be found in this nested data and the view would show. It stays
    // hidden, so the point is part of the key's name.
    view->reloadData(frameworktest::dictFromJson(R"({"a":{"b":"1"}})"));
    EXPECT_FALSE(view->isVisible());

    // The same view is used again on purpose: each reload decides visibility afresh, so a view
    // hidden by one reply comes back with the next.
    view->reloadData(frameworktest::dictFromJson(R"({"a.b":"1"})"));
    EXPECT_TRUE(view->isVisible());
}

// A feature loader built on the sub-view loader whose node is a bound node, not a sub-view.
class BoundCellLoader : public WKSubViewLoader {
public:
    static BoundCellLoader* loader()
    {
        auto* made = new BoundCellLoader();
        made->autorelease();
        return made;
    }
    // The inherited property handling now meets a node that is no WKSubView, which is the case the
    // test below needs.
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override
    {
        return frameworktest::BoundNode::create();
    }
};

TEST_F(WKSubViewTest, BoundNodeOfADerivedLoaderDropsTheSubViewProperties)
{
    // Has to come before the read, because the layout's nodes are made by the loaders the library
    // knows at that time.
    layouts_.library()->registerNodeLoader("BoundCell", BoundCellLoader::loader());
    auto* root = dynamic_cast<WKSubView*>(layouts_.read("subview-derived"));
    ASSERT_NE(root, nullptr);

    auto* cell = dynamic_cast<frameworktest::BoundNode*>(root->getControls()->objectForKey("cell"));
    ASSERT_NE(cell, nullptr) << "the name reached the binding part";
    EXPECT_TRUE(cell->isVisible()) << "\"Hidden\" is dropped";
    // The log tells the two routes apart. An unknown property travels up to the engine's loader
    // and is logged there, while the sub-view's own properties are consumed earlier and leave no
    // line.
    EXPECT_TRUE(harness_.logged("custom property \"flavour\"")) << "an unknown string reaches the engine's loader";
    EXPECT_FALSE(harness_.logged("Controls Need Reload"));
    EXPECT_FALSE(harness_.logged("Hidden"));
}

// --- Control actions ---

class WKSubViewActionTest : public testing::Test {
protected:
    // Builds the chain scene, page, cell, button. The page is a plain WKView and the cell a
    // WKSubView, so an action started in the cell has exactly one ordinary view above it to go to.
    WKSubViewActionTest() : page_(WKView::create()), cell_(WKSubView::create()), buy_(ProbeControl::create("buy"))
    {
        buy_->setCommandSubmodule("buy");
        cell_->addChild(buy_);
        page_->addChild(cell_);
        harness_.scene()->addChild(page_);
    }

    support::Harness harness_;
    WKView* page_;
    WKSubView* cell_;
    ProbeControl* buy_;
};

TEST_F(WKSubViewActionTest, ControlActionGoesUpToTheEnclosingView)
{
    WKSubView* inner = WKSubView::create();
    cell_->removeChild(buy_);
    inner->addChild(buy_);
    // The button now has two sub-views above it, inner and cell. The action must pass both: only
    // the page records the control and the cell's stays null.
    cell_->addChild(inner);

    inner->controlAction(buy_);

    EXPECT_EQ(page_->getCurrentControl(), static_cast<WKControlConfig*>(buy_));
    EXPECT_EQ(cell_->getCurrentControl(), nullptr);
    EXPECT_TRUE(harness_.http().waitForRequests(1));
}

TEST_F(WKSubViewActionTest, RelatedInSubviewRunsTheActionInTheSubView)
{
    // The one difference from the test above. The cell now keeps the action and the page stays
    // untouched, while a request goes out in either case.
    buy_->setRelatedInSubview(1);

    cell_->controlAction(buy_);

    EXPECT_EQ(cell_->getCurrentControl(), static_cast<WKControlConfig*>(buy_));
    EXPECT_EQ(page_->getCurrentControl(), nullptr);
    EXPECT_TRUE(harness_.http().waitForRequests(1));
}

TEST_F(WKSubViewActionTest, SubViewWithoutAViewAboveIgnoresTheTap)
{
    WKSubView* loose = WKSubView::create();
    harness_.scene()->addChild(loose);
    ProbeControl* tap = ProbeControl::create("tap");
    tap->setCommandSubmodule("buy");
    loose->addChild(tap);
    // Makes the tapped control a node of a running tutorial, so that a tutorial step would have
    // something to react to. The guide still running afterwards shows that the ignored tap left it
    // alone.
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    guide->getCurGuideNodes()->addObject(tap);
    guide->setIsGuideRun(true);

    loose->controlAction(tap);

    EXPECT_TRUE(tap->isEnabled());
    EXPECT_TRUE(guide->isGuideRun()) << "no tutorial hook either";
    EXPECT_EQ(harness_.sentRequests(), 0u);
}

// --- Hit test ---

struct EdgeCase {
    const char* name;
    float x, y;
    bool hits;
};

// The view covers 100 x 50 from the origin. x = 100 still hits and 101 misses, while y = 0 hits
// and y = 50 already misses, so the right edge is included and the top edge is not.
const EdgeCase kEdgeCases[] = {
    {"Inside", 50, 25, true},
    {"RightEdgeBelongs", 100, 25, true},
    {"LeftEdgeBelongs", 0, 0, true},
    {"TopEdgeDoesNot", 50, 50, false},
    {"PastTheRight", 101, 25, false},
};

class WKSubViewHitTest : public testing::TestWithParam<EdgeCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKSubViewHitTest, TouchHitsTheSubViewInsideItsEdges)
{
    WKSubView* view = WKSubView::create(engine::Rect(0, 0, 100, 50));
    harness_.scene()->addChild(view);
    engine::Touch* touch = engine::Touch::create();
    // The same spot goes in twice, first with y counted down from the top of the 640 high screen,
    // then with y counted up. A case at y 25 passes 615 and 25.
    touch->setTouchInfo(0, engine::Point(GetParam().x, 640 - GetParam().y), engine::Point(GetParam().x, GetParam().y));

    engine::Node* hit = view->hitTest(touch, nullptr);

    EXPECT_EQ(hit == view, GetParam().hits);
    EXPECT_EQ(touch->getNode() == view, GetParam().hits);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Edges, WKSubViewHitTest, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- A table of sub-view rows ---

// Rows of 400 x 100, each a sub-view (transparent and cascading, as every view) holding a
// title and a value label; cells come back from the table's queue when it has one.
class SubViewRows : public engine::TableViewDataSource {
public:
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return 8; }
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(400, 100); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override
    {
        // A cell from the queue still has its row and both labels, so only the value text needs
        // renewing. Building is limited to the empty queue, which makes created the number of
        // distinct cells.
        engine::TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableViewCell::create();
            WKSubView* row = WKSubView::create(engine::Rect(0, 0, 400, 100));
            row->addChild(engine::LabelTTF::create("编号", "Helvetica", 20));
            row->addChild(engine::LabelTTF::create("", "Helvetica", 20), 0, kValueTag);
            cell->addChild(row, 0, kRowTag);
            ++created;
        }
        auto* value = static_cast<engine::LabelTTF*>(cell->getChildByTag(kRowTag)->getChildByTag(kValueTag));
        // Set for new and reused cells alike, or a reused one would keep its old number. Row 0
        // shows "1".
        value->setString(std::to_string(idx + 1));
        return cell;
    }

    static constexpr int kRowTag = 1;
    static constexpr int kValueTag = 2;
    int created = 0;
};

class WKSubViewRowsTest : public testing::Test {
protected:
    WKSubViewRowsTest()
    {
        page_ = WKSubView::create(engine::Rect(0, 0, 960, 640));
        harness_.scene()->addChild(page_);
        table_ = engine::TableView::create(&rows_, engine::Size(400, 300));
        page_->addChild(table_);
    }

    // The displayed opacity of every label of the built rows.
    std::vector<int> shownLabels() const
    {
        std::vector<int> shown;
        for (unsigned int i = 0; i < 8; ++i) {
            engine::TableViewCell* cell = table_->cellAtIndex(i);
            // Rows outside the visible part have no cell and are skipped, so the length of the
            // result also tells how many rows are built.
            if (!cell) continue;
            for (engine::Node* label : cell->getChildByTag(SubViewRows::kRowTag)->getChildren())
                shown.push_back(label->getDisplayedOpacity());
        }
        return shown;
    }

    SubViewRows rows_;  // outlives the table
    support::Harness harness_;
    WKSubView* page_ = nullptr;
    engine::TableView* table_ = nullptr;
};

TEST_F(WKSubViewRowsTest, ReloadedAndReusedRowsStillShowTheirLabels)
{
    // A 300 high table shows three rows of 100, with two labels each: six values, all fully
    // opaque.
    const std::vector<int> threeRows(6, 255);
    ASSERT_EQ(shownLabels(), threeRows);
    table_->reloadData();
    EXPECT_EQ(shownLabels(), threeRows);
    table_->setContentOffset(engine::Point(0, 0));  // rows 5 to 7, in the cells rows 0 to 2 left
    EXPECT_EQ(shownLabels(), threeRows);
    // Three cells served the first fill, the reload and the scroll. A higher count would mean the
    // opacity checks had looked at fresh rows instead of reused ones.
    EXPECT_EQ(rows_.created, 3);
}

}  // namespace
