// Role creation: the name weight, the random names from the three name files, the checks before
// sending and the fixed chain setPlayerName, chooseGeneral, getPlayerInfoByUserId.
#include "login/WKRegistCreatRoleView.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Checks role names from their weight to the requests that send them. The first tests need just
// the weight function or a view without a scene, with scripted random draws where the name
// matters. The later ones put the view on the main scene, where confirm() types a name and presses
// OK. Since the view draws a name as it is created, files and random draws must be in place before
// create().
struct WeightCase {
    const char* name;
    const char* text;
    int weight;
    bool accepted;
};

// Chinese characters here take three UTF-8 bytes of weight 1, Latin letters and spaces one byte of
// weight 2. So 曹操abc weighs 2 * 3 + 3 * 2 = 12 and is accepted, while 曹孟德ab weighs 3 * 3 + 2 * 2 =
// 13 and is not. An empty name passes by weight; the form refuses it with a check of its own.
const WeightCase kWeightCases[] = {
    {"FourChinese", "曹孟德字", 12, true},
    {"FiveChinese", "曹孟德字吉", 15, false},
    {"SixLetters", "Caocao", 12, true},
    {"SevenLetters", "Caocaos", 14, false},
    {"TwoChineseThreeLetters", "曹操abc", 12, true},
    {"ThreeChineseTwoLetters", "曹孟德ab", 13, false},
    {"SpacesOnly", "   ", 6, true},
    {"Empty", "", 0, true},
};

class WKRegistCreatRoleViewNameWeightTest : public testing::TestWithParam<WeightCase> {};

TEST_P(WKRegistCreatRoleViewNameWeightTest, WeighsLatinBytesTwoAndOtherBytesOne)
{
    EXPECT_EQ(getStringLength(GetParam().text), GetParam().weight);
    EXPECT_EQ(getStringLength(GetParam().text) <= kMaxRoleNameWeight, GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Names, WKRegistCreatRoleViewNameWeightTest, testing::ValuesIn(kWeightCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> stringsOf(engine::Array* array)
{
    std::vector<std::string> texts;
    for (engine::Object* object : *array) texts.push_back(static_cast<engine::String*>(object)->getCString());
    return texts;
}

TEST(WKRegistCreatRoleViewNameFilesTest, LinesLoseTheirReturnAndAFinalNewlineGivesAnEmptyEntry)
{
    support::Harness harness;
    WKRegistCreatRoleView* view = WKRegistCreatRoleView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_THAT(stringsOf(view->getSurNameArray()), ElementsAre("曹", "刘", "孙"));
    // The empty third entry counts towards the size of the list, so a draw can land on it and the
    // remainder is taken by 3, not 2.
    EXPECT_THAT(stringsOf(view->getMaleNameArray()), ElementsAre("操", "备", ""));
    EXPECT_THAT(stringsOf(view->getFemaleNameArray()), ElementsAre("尚香", "貂蝉"));
}

struct RandomNameCase {
    const char* name;
    std::vector<uint32_t> draws;  // family name, list, given name
    const char* expected;
};

// The first draw modulo 3 picks the family name, the parity of the second the list, and the third
// modulo that list's size the given name. For {4, 2, 3}: 4 % 3 = 1 gives 刘, 2 is even and means
// male, 3 % 3 = 0 gives 操. In the last row the draw 2 hits the empty male entry, which leaves 曹.
const RandomNameCase kRandomNameCases[] = {
    {"EvenDrawTakesAMaleName", {1, 0, 1}, "刘备"},
    {"OddDrawTakesAFemaleName", {2, 7, 1}, "孙貂蝉"},
    {"IndexWrapsAround", {4, 2, 3}, "刘操"},
    {"EmptyEntryGivesTheFamilyNameAlone", {0, 0, 2}, "曹"},
};

class WKRegistCreatRoleViewRandomNameTest : public testing::TestWithParam<RandomNameCase> {};

TEST_P(WKRegistCreatRoleViewRandomNameTest, FieldOpensWithFamilyNameFollowedByGivenName)
{
    support::Harness harness;
    // Has to stand before create(), which already uses up the three draws.
    logintest::ScriptedRandom random(GetParam().draws);
    WKRegistCreatRoleView* view = WKRegistCreatRoleView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getNameField()->getText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Draws, WKRegistCreatRoleViewRandomNameTest, testing::ValuesIn(kRandomNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WKRegistCreatRoleViewNoNameFilesTest, MissingNameFilesGiveAnEmptyNameInsteadOfDividingByZero)
{
    support::Harness harness;
    logintest::DataFolder data(harness);
    // The replaced data must be in place before the view is created, since create() reads the name
    // files.
    data.write("datafiles/randname/surname.txt", "");
    WKRegistCreatRoleView* view = WKRegistCreatRoleView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getNameField()->getText(), "");
    // Creation and the button both draw a name, and a remainder by the size of an empty list is
    // undefined. So the button's path is tried as well.
    view->randNameBtnAction(nullptr);
    EXPECT_EQ(view->getNameField()->getText(), "");
}

class WKRegistCreatRoleViewTest : public logintest::MainSceneTest {
protected:
    // Sets up the form as the tests use it: with a target view, on the top layer, and both held by
    // Refs for the length of the test.
    WKRegistCreatRoleViewTest()
    {
        target_ = WKView::create();
        view_ = WKRegistCreatRoleView::create();
        view_->setTargetView(target_.get());
        main_->getTopLayer()->addChild(view_.get(), 2);
    }

    void confirm(const std::string& name)
    {
        view_->getNameField()->setText(name);
        view_->getOKButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    engine::Ref<WKView> target_;
    engine::Ref<WKRegistCreatRoleView> view_;
};

TEST_F(WKRegistCreatRoleViewTest, RefusedNamesShowTheirAlertAndSendNothing)
{
    // The last two names weigh 5 * 3 = 15 and 7 * 2 = 14, both over the limit. The empty name
    // weighs 0 and needs its own alert.
    const struct {
        const char* name;
        const char* alert;
    } cases[] = {
        {"", "请输入角色名。"},
        {"曹孟德字吉", "角色名不能超过4个中文字或6个英文字母。"},
        {"Caocaos", "角色名不能超过4个中文字或6个英文字母。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        confirm(c.name);
        ASSERT_FALSE(alertTexts().empty());
        EXPECT_EQ(alertTexts().back(), c.alert);
        EXPECT_TRUE(view_->getOKButton()->isEnabled());
        EXPECT_FALSE(loadingScreenShown());
    }
    // Looked at after all the names, so one request from any of them would fail the test.
    EXPECT_FALSE(requestCame(1));
}

TEST_F(WKRegistCreatRoleViewTest, AcceptedNameRunsTheWholeChainToThePlayerInfo)
{
    // Both replies are queued before the press, because the first reply sends the second request
    // without further input.
    queueGameReply("setPlayerName", "done.xml");
    queueGameReply("chooseGeneral", "chooseGeneral.xml");
    confirm("曹操");
    EXPECT_FALSE(view_->getOKButton()->isEnabled());
    EXPECT_TRUE(loadingScreenShown());
    // The platform is told of the new role with the press itself; no reply has been delivered yet.
    EXPECT_THAT(WKThirdPartyUtilityManager::sharedInstance()->getCallLog(), testing::Contains("createRole 0"));

    deliver(1);
    deliver(2);
    ASSERT_TRUE(requestCame(3));
    std::vector<std::string> urls = sentURLs();
    EXPECT_THAT(urls[0], HasSubstr("root/createRole!setPlayerName.action?playerName=%E6%9B%B9%E6%93%8D&"));
    EXPECT_THAT(urls[1], HasSubstr("root/createRole!chooseGeneral.action?generalId=10006&"));
    EXPECT_THAT(urls[2], HasSubstr("root/server!getPlayerInfoByUserId.action?"));
    // The reply to the third request is not delivered here, so the picture has to be in the record
    // from the earlier steps of the chain.
    EXPECT_STREQ(WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getGeneralpic()->getCString(), "zhangfei");
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(WKRegistCreatRoleViewTest, TypedNameIsSentAsTypedWhateverItHolds)
{
    // The name weighs 5 * 2 = 10 and passes. Without encoding, the & would cut the name down to A
    // and start another parameter.
    confirm("A&B=C");
    ASSERT_TRUE(requestCame(1));
    EXPECT_THAT(sentURLs()[0], HasSubstr("setPlayerName.action?playerName=A%26B%3DC&"));
}

TEST_F(WKRegistCreatRoleViewTest, ServerErrorsRestoreTheFormAndOnlyABannedWordDrawsANewName)
{
    const struct {
        const char* fixture;
        const char* alert;
        bool newName;
    } cases[] = {
        {"nameTaken.xml", "该角色名已被使用", false},
        {"bannedName.xml", "该用户名包含禁语,请重新输入", true},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        queueGameReply("setPlayerName", c.fixture);
        confirm("Typed");
        // Each round sends one request, so the count goes up by one: deliver(1), then deliver(2).
        deliver(++sent);
        ASSERT_FALSE(alertTexts().empty());
        EXPECT_EQ(alertTexts().back(), c.alert);
        EXPECT_TRUE(view_->getOKButton()->isEnabled());
        EXPECT_FALSE(loadingScreenShown());
        // The names drawn from the files are Chinese, so a new one cannot happen to equal Typed. A
        // name that is already taken stays in the field for the player to change.
        EXPECT_EQ(view_->getNameField()->getText() != "Typed", c.newName);
    }
    // A next request would be chooseGeneral. It must not follow a name that the server refused.
    EXPECT_FALSE(requestCame(sent + 1));
}

}  // namespace
