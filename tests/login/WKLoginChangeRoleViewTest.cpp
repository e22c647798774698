// Rename after a server merge: the empty field, the weight rule, the request with name and code,
// and what the server's answer leads to.
#include "login/WKLoginChangeRoleView.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"

#include "engine/base/String.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test starts with the rename view on the top layer, its target view and the code m-3301
// already set. confirm() goes through the real field and button, so the name takes the same path
// as a player's input.
class WKLoginChangeRoleViewTest : public logintest::MainSceneTest {
protected:
    WKLoginChangeRoleViewTest()
    {
        target_ = WKView::create();
        view_ = WKLoginChangeRoleView::create();
        view_->setTargetView(target_.get());
        view_->setModiCode(engine::String::create("m-3301"));
        main_->getTopLayer()->addChild(view_.get(), 2);
    }
    void confirm(const std::string& name)
    {
        view_->getNameField()->setText(name);
        view_->getOKButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    // The target view is never added to the scene, so the fixture keeps its own reference to it.
    engine::Ref<WKView> target_;
    engine::Ref<WKLoginChangeRoleView> view_;
};

TEST_F(WKLoginChangeRoleViewTest, FieldOpensEmptyAndConfirmingAtOnceAsksForAName)
{
    EXPECT_EQ(view_->getNameField()->getText(), "");
    // An empty name is stopped before any request, and the button stays enabled so that the player
    // can type one and confirm again.
    view_->getOKButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_THAT(alertTexts(), ElementsAre("请输入角色名。"));
    EXPECT_TRUE(view_->getOKButton()->isEnabled());
    EXPECT_FALSE(requestCame(1));
}

TEST_F(WKLoginChangeRoleViewTest, FiveChineseCharactersAreRefusedAndFourSent)
{
    // Tests the limit from both sides: five Chinese characters are refused without a request, and
    // four just fit. By the alert's other figure, six letters, "Caocao" in the later tests is also
    // exactly at the limit.
    confirm("曹孟德字吉");
    EXPECT_THAT(alertTexts(), ElementsAre("角色名不能超过4个中文字或6个英文字母。"));
    EXPECT_FALSE(requestCame(1));

    confirm("曹孟德字");
    ASSERT_TRUE(requestCame(1));
    // Each of these characters is three UTF-8 bytes, so four of them become twelve percent
    // escapes, the first three being %E6%9B%B9. Being the first address sent, it also confirms
    // that the refused name never went out.
    EXPECT_THAT(sentURLs()[0], HasSubstr("root/server!modifyName.action?playerName=%E6%9B%B9%E5%AD%9F%E5%BE%B7%E5%AD%97"
                                         "&code=m-3301&"));
    // While the answer is pending the button is disabled and the loading screen is up, so the name
    // cannot be confirmed twice.
    EXPECT_FALSE(view_->getOKButton()->isEnabled());
    EXPECT_TRUE(loadingScreenShown());
    EXPECT_THAT(WKThirdPartyUtilityManager::sharedInstance()->getCallLog(), testing::Contains("createRole 0"));
}

TEST_F(WKLoginChangeRoleViewTest, AnAcceptedNameAsksForThePlayerForTheTargetView)
{
    queueGameReply("modifyName", "done.xml");
    confirm("Caocao");
    deliver(1);
    // The test does nothing more after the answer, so this second request comes from the view's
    // handling of it.
    ASSERT_TRUE(requestCame(2));
    EXPECT_THAT(sentURLs()[1], HasSubstr("root/server!getPlayerInfoByUserId.action?"));
}

TEST_F(WKLoginChangeRoleViewTest, ARefusedNameRestoresTheFormAndKeepsTheTypedName)
{
    queueGameReply("modifyName", "nameTaken.xml");
    confirm("Caocao");
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre("该角色名已被使用"));
    // A refusal undoes what sending changed, the disabled button and the loading screen, but
    // leaves the typed name for editing.
    EXPECT_TRUE(view_->getOKButton()->isEnabled());
    EXPECT_FALSE(loadingScreenShown());
    EXPECT_EQ(view_->getNameField()->getText(), "Caocao");
    // The player is asked for only after an accepted name, so the count must stay at one.
    EXPECT_FALSE(requestCame(2));
}

}  // namespace
