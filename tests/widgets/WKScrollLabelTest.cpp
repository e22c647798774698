#include "widgets/WKScrollLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ScrollView.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "widgets/WKScrollLabelLoader.h"
#include "widgets/WKValueLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::Dictionary* notice(const std::string& text)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(text), "notice");
    return data;
}

// Ten wide characters fill one 200-wide line at size 20; each line is 25 high.
std::string lines(int count)
{
    std::string text;
    for (int i = 0; i < count * 10; ++i) text += "告";
    return text;
}

class WKScrollLabelTest : public testing::Test {
protected:
    WKScrollLabelTest() : layouts_(harness_)
    {
        library_->registerDefaultNodeLoaders();
        library_->registerNodeLoader("WKScrollLabel", WKScrollLabelLoader::loader());
        EXPECT_TRUE(layouts_.write("scroll", support::readFile(support::Harness::fixtureRoot() +
                                                               "widgets/scroll-label.json")));
        engine::LayoutReader reader(library_);
        root_ = reader.readNodeGraphFromFile("scroll");
    }

    WKScrollLabel* child(unsigned index) const
    {
        if (!root_ || root_->getChildrenCount() <= index) return nullptr;
        return dynamic_cast<WKScrollLabel*>(root_->getChildren()[index]);
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    engine::Ref<engine::NodeLoaderLibrary> library_{engine::NodeLoaderLibrary::library()};
    engine::Ref<engine::Node> root_;
};

TEST_F(WKScrollLabelTest, LayoutBuildsTheViewAndBindsTheInnerLabel)
{
    WKScrollLabel* label = child(0);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getScrollView(), nullptr);
    EXPECT_EQ(label->getScrollView()->getViewSize(), engine::Size(205, 50));
    EXPECT_EQ(label->getScrollView()->getPosition(), engine::Point(5, -15));
    EXPECT_EQ(label->getScrollView()->getDirection(), engine::ScrollViewDirection::Vertical);
    WKValueLabel* inner = label->getLabel();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getDimensions(), engine::Size(200, 0));
    // The colour read before "font size" gave way to white; the later one stays.
    EXPECT_EQ(inner->getColor(), engine::Color3B(255, 128, 0));
    EXPECT_EQ(inner->getKey(), "notice");
    EXPECT_EQ(static_cast<WKControlConfig*>(inner)->getName(), "noticeLabel");
    EXPECT_FALSE(inner->getFirstReload());
    EXPECT_EQ(label->getKey(), "");  // the scroll label's own binding part gets nothing
    EXPECT_EQ(label->getTag(), -1);  // and integers go to the inner label only
}

TEST_F(WKScrollLabelTest, ShortTextStartsAtTheTopOfTheView)
{
    WKScrollLabel* label = child(0);
    ASSERT_NE(label, nullptr);
    label->reloadData(notice(lines(1)));
    EXPECT_EQ(label->getScrollView()->getContentSize(), engine::Size(205, 50));
    EXPECT_EQ(label->getLabel()->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(label->getLabel()->getPosition(), engine::Point(0, 50));
}

TEST_F(WKScrollLabelTest, TextTwiceTheViewShowsItsFirstHalf)
{
    WKScrollLabel* label = child(0);
    ASSERT_NE(label, nullptr);
    label->reloadData(notice(lines(4)));
    EXPECT_EQ(label->getScrollView()->getContentSize(), engine::Size(205, 100));
    EXPECT_EQ(label->getScrollView()->getContentOffset(), engine::Point(0, -50));
    EXPECT_EQ(label->getLabel()->getPosition(), engine::Point(0, 100));
    EXPECT_EQ(label->getLabel()->getString(), lines(4));  // no format: the raw value
}

TEST_F(WKScrollLabelTest, WithoutFontSizeThereIsNoViewAndTheLabelStillReloads)
{
    WKScrollLabel* label = child(1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getScrollView(), nullptr);
    EXPECT_TRUE(harness_.logged("scroll label: \"font color\" needs three numbers (1,2)"));
    harness_.drain();
    label->reloadData(notice("公告"));
    EXPECT_EQ(label->getLabel()->getString(), "公告");
}

TEST_F(WKScrollLabelTest, ReadingFontSizeAgainBuildsOneNewView)
{
    WKScrollLabel* label = child(0);
    ASSERT_NE(label, nullptr);
    engine::ScrollView* first = label->getScrollView();
    label->setFontSize(30);
    label->initControl();
    EXPECT_NE(label->getScrollView(), first);
    EXPECT_EQ(label->getChildrenCount(), 1u);
    EXPECT_EQ(label->getLabel()->getFontSize(), 30);
    EXPECT_EQ(label->getLabel()->getParent(), label->getScrollView()->getContainer());
}

}  // namespace
