/*
 * Checks the small menu that opens for a chat row: where its buttons stand, what it reports to its
 * delegate, and how it behaves without a delegate or picture. `setChatLog` gives the menu its row,
 * and the answer button passes that row's speaker to the delegate, here an `Answers` object that
 * records the names in order.
 */
#include "social/WKChatMenu.h"

#include "social/WKChatMenuDelegate.h"

#include "support/Harness.h"
#include "support/nodeTaps.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes every name the menu reports.
class Answers : public engine::Object, public WKChatMenuDelegate {
public:
    // A null name is noted as "(null)", which keeps a report without a name distinct from no
    // report.
    void chatMenuDidTapAnswerButton(engine::String* name) override { names.push_back(name ? name->getString() : "(null)"); }
    std::vector<std::string> names;
};

class WKChatMenuTest : public testing::Test {
protected:
    WKChatMenuTest()
    {
        // The path has to be added before `create()`, which yields null when the picture cannot be
        // found.
        engine::FileUtils::sharedFileUtils()->addSearchPath("social");
        menu_ = WKChatMenu::create();
    }
    support::Harness harness_;
    WKChatMenu* menu_ = nullptr;
};

TEST_F(WKChatMenuTest, PlacesItsThreeButtonsDownFromTheTop)
{
    ASSERT_NE(menu_, nullptr);
    // The picture is 160 x 200, the add-contact button 40 high.
    ASSERT_EQ(menu_->getChildren().size(), 3u);
    // The buttons step down by 50 from 180, which is 20 below the top of the picture. The third is
    // anchored at its top edge, so 80 is where it begins.
    EXPECT_EQ(menu_->getChildren()[0]->getPosition(), engine::Point(95, 180));
    EXPECT_EQ(menu_->getChildren()[1]->getPosition(), engine::Point(95, 130));
    EXPECT_EQ(menu_->getChildren()[2]->getPosition(), engine::Point(95, 80));
    EXPECT_EQ(menu_->getChildren()[2]->getAnchorPoint(), engine::Point(0.5f, 1));
}

TEST_F(WKChatMenuTest, AnswerReportsTheRowsSpeaker)
{
    Answers answers;
    menu_->setDelegate(&answers);
    // No row has been set yet; the delegate is still called, with a null name.
    menu_->answerButtonTapped(nullptr, 0);
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("貂蝉"), "name");
    menu_->setChatLog(row);
    menu_->answerButtonTapped(nullptr, 0);
    menu_->addContactButtonTapped(nullptr, 0);
    menu_->blockButtonTapped(nullptr, 0);
    EXPECT_EQ(answers.names, (std::vector<std::string>{"(null)", "貂蝉"}));
}

// Each button tapped through the window on its drawn picture: only the answer reports.
TEST_F(WKChatMenuTest, TapsOnItsButtonsReachThemAndOnlyTheAnswerReports)
{
    ASSERT_NE(menu_, nullptr);
    Answers answers;
    menu_->setDelegate(&answers);
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("貂蝉"), "name");
    menu_->setChatLog(row);
    menu_->setPosition(300, 300);
    harness_.scene()->addChild(menu_);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* button = dynamic_cast<engine::ControlButton*>(menu_->getChildren()[i]);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getBackgroundSprite(), nullptr);
        ASSERT_TRUE(support::tapNode(harness_, button->getBackgroundSprite()));
        EXPECT_EQ(answers.names.size(), i == 2 ? 1u : 0u);
    }
    EXPECT_EQ(answers.names, (std::vector<std::string>{"貂蝉"}));
    menu_->setDelegate(nullptr);
}

TEST_F(WKChatMenuTest, DelegateThatWentIsNotCalled)
{
    auto* answers = new Answers();
    menu_->setDelegate(answers);
    // This drops the sole reference, so the object is destroyed. The menu holds no reference of
    // its own, and its getter must read null afterwards instead of a dangling pointer.
    answers->release();
    EXPECT_EQ(menu_->getDelegate(), nullptr);
    menu_->answerButtonTapped(nullptr, 0);
}

TEST_F(WKChatMenuTest, MissingPictureMakesNoMenu)
{
    engine::FileUtils::sharedFileUtils()->setSearchPaths({});
    EXPECT_EQ(WKChatMenu::create(), nullptr);
}

}  // namespace
