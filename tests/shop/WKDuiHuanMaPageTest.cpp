/*
 * Types codes into the gift code page and checks which requests follow. An eleven-character code
 * goes straight to the game server as a gift command; the ten- and six-character codes go to the
 * activity site first, and the code in its answer is what the game server then gets. The fixture
 * opens the page in its constructor, so the page data is request 1 and whatever a redeemed code
 * sends starts at request 2.
 */
#include "shop/WKDuiHuanMaPage.h"

#include "shopFixture.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "framework/WKEditBox.h"

#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kCodeSite = "http://127.0.0.1:8080/tarvo/site/code6_jw.php";

class WKDuiHuanMaPageTest : public shoptest::ShopFixture {
protected:
    WKDuiHuanMaPageTest() : ShopFixture({"duihuanma"})
    {
        // The space and the ampersand make escaping visible: the ID has to reach the site as
        // uid%207%26x, or its end would read as another parameter.
        WKThirdPartyUtilityManager::sharedInstance()->setPlayerLoginID(engine::String::create("uid 7&x"));
        WKThirdPartyUtilityManager::sharedInstance()->setServerID(3);
        page_ = dynamic_cast<WKDuiHuanMaPage*>(openPage("buy.duihuanma", "getGiftPage", "giftPage.xml"));
    }

    WKEditBox* field() const
    {
        // Null when the page did not open and also when the tagged child is no WKEditBox; redeem
        // dereferences the result, so tests check page_ first.
        return page_ ? dynamic_cast<WKEditBox*>(page_->getChildByTag(WKDuiHuanMaPage::kCodeFieldTag)) : nullptr;
    }
    engine::LabelTTF* line() const
    {
        return page_ ? dynamic_cast<engine::LabelTTF*>(page_->getChildByTag(WKDuiHuanMaPage::kMessageLineTag)) : nullptr;
    }
    std::string shownLine() const { return line() && line()->isVisible() ? line()->getString() : "(hidden)"; }

    // The code typed into the field and the redeem button tapped.
    void redeem(const std::string& code)
    {
        engine::EditBox* box = field()->getEditBox();
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(box->beginEditing());
        if (!code.empty()) {
            ASSERT_TRUE(box->typeText(code));
        }
        ASSERT_TRUE(box->endEditing());
        tap(page_->getChildByTag(WKDuiHuanMaPage::kRedeemButtonTag));
    }

    void answerSite(const char* fixture)
    {
        harness_.http().queueReply("code6_jw.php", support::ScriptedReply::ok(fixtureText(std::string("replies/") + fixture)));
    }

    WKDuiHuanMaPage* page_ = nullptr;
};

TEST_F(WKDuiHuanMaPageTest, PageDataBuildsTheFieldOverThePlaceholder)
{
    ASSERT_NE(page_, nullptr);
    ASSERT_NE(field(), nullptr);
    engine::Node* placeholder = page_->getChildByTag(WKDuiHuanMaPage::kPlaceholderTag);
    EXPECT_EQ(field()->getContentSize(), placeholder->getContentSize());
    EXPECT_EQ(field()->getPosition(), placeholder->getPosition());
    EXPECT_EQ(field()->getZOrder(), 99);

    // Hands the page data to the handler again without a request, which is why it is listed once
    // below. A button wired up twice by the rebuild would show as a second gift command.
    page_->__requestDidFinish(WKPanelPage::kPageDataTag, reply("giftPage.xml"), nullptr);
    redeem("ABCDEFGHIJK");
    EXPECT_THAT(sent(), ElementsAre("gift!getGiftPage?#page data", "gift?key=ABCDEFGHIJK&#gift"))
        << "a page reloaded still sends one request per tap";
}

TEST_F(WKDuiHuanMaPageTest, ElevenCharactersGoToTheGameServerAndTheMessageFloats)
{
    ASSERT_NE(page_, nullptr);
    answer("gift.action", "giftRedeemed.xml");
    // Fourteen characters are typed, but eleven remain without the two leading spaces and the
    // trailing one, so the length is judged after trimming.
    redeem("  ABCDEFGHIJK ");
    EXPECT_THAT(sent(), ElementsAre("gift!getGiftPage?#page data", "gift?key=ABCDEFGHIJK&#gift"));
    deliver(2);
    EXPECT_THAT(floatingTexts(), ElementsAre("恭喜获得新手礼包"));
    EXPECT_EQ(field()->getEditBox()->getText(), "");
}

TEST_F(WKDuiHuanMaPageTest, ReplyWithoutAMessageKeepsTheCode)
{
    ASSERT_NE(page_, nullptr);
    answer("gift.action", "giftSilent.xml");
    redeem("ABCDEFGHIJK");
    deliver(2);
    EXPECT_THAT(floatingTexts(), IsEmpty());
    // Unlike the reply with a message, this one leaves the field as it is, so the code can be sent
    // again without retyping.
    EXPECT_EQ(field()->getEditBox()->getText(), "ABCDEFGHIJK");
}

TEST_F(WKDuiHuanMaPageTest, TenCharactersAskTheSiteThenSendItsCode)
{
    ASSERT_NE(page_, nullptr);
    answerSite("codeAccepted.json");
    answer("gift.action", "giftRedeemed.xml");
    // Ten characters, three of them with a meaning in a URL: # becomes %23, % becomes %25 and &
    // becomes %26. Unescaped, the # would end the query after AB.
    redeem("AB#D%FGH&J");
    const std::vector<std::string> urls = requestUrls(2);
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[1], std::string(kCodeSite) + "?userid=uid%207%26x&serverid=3&code=AB%23D%25FGH%26J");
    deliver(2);
    EXPECT_EQ(shownLine(), "(hidden)");
    EXPECT_THAT(sent(), ElementsAre("gift!getGiftPage?#page data", urls[1] + "#getcode", "gift?key=SRV-CODE-77&#gift"))
        << "the site's code, not the typed one";
}

TEST_F(WKDuiHuanMaPageTest, NeitherTheTypedNorTheSitesCodeIsLogged)
{
    ASSERT_NE(page_, nullptr);
    answerSite("codeAccepted.json");
    answer("gift.action", "giftRedeemed.xml");
    harness_.clearLog();
    redeem("AB12CD34EF");
    deliver(2);
    deliver(3);
    // Proves that the site's code did travel; otherwise finding no trace of it in the log would
    // mean nothing.
    ASSERT_THAT(sent(), testing::Contains("gift?key=SRV-CODE-77&#gift"));
    EXPECT_TRUE(harness_.logged("code6_jw.php")) << "the request itself is logged";
    for (const std::string& line : harness_.logLines()) {
        EXPECT_THAT(line, testing::Not(HasSubstr("AB12CD34EF")));
        EXPECT_THAT(line, testing::Not(HasSubstr("SRV-CODE-77")));
    }
}

TEST_F(WKDuiHuanMaPageTest, AShortCodeGoesToTheActivitySiteOfTheSetting)
{
    ASSERT_NE(page_, nullptr);
    // Set after the page was opened and still followed, so the setting is not fixed when the page
    // is built.
    engine::UserDefault::sharedUserDefault()->setStringForKey("activity_site_url", "https://act.example.org/jw/");
    answerSite("codeAccepted.json");
    redeem("SHORT1");
    const std::vector<std::string> urls = requestUrls(2);
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[1], "https://act.example.org/jw/code6_jw.php?userid=uid%207%26x&serverid=3&code=SHORT1");
}

TEST_F(WKDuiHuanMaPageTest, ASettingThatIsNoWebAddressSendsNothing)
{
    ASSERT_NE(page_, nullptr);
    // The scheme is missing, and the page refuses the address instead of completing it or falling
    // back on the default site.
    engine::UserDefault::sharedUserDefault()->setStringForKey("activity_site_url", "act.example.org/jw/");
    redeem("SHORT1");
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_TRUE(harness_.logged("activity site: not a plain web address"));
}

// One refusal by the site. The name ends up in the test name, so it must be unique and made of
// letters, digits or underscores.
struct SiteRefusalCase {
    const char* name;
    const char* answer;
    const char* shown;
};

const SiteRefusalCase kSiteRefusals[] = {
    {"RefusedWithItsError", "codeRefused.json", "礼品码已被使用"},
    {"NumberResultIsARefusal", "codeNumberResult.json", "礼品码无效"},
};

// WithParamInterface adds GetParam without a second testing::Test base beside the one from the
// shop fixture.
class WKDuiHuanMaPageSiteTest : public WKDuiHuanMaPageTest, public testing::WithParamInterface<SiteRefusalCase> {};

TEST_P(WKDuiHuanMaPageSiteTest, RefusalShowsTheSitesTextAndSendsNoCommand)
{
    ASSERT_NE(page_, nullptr);
    answerSite(GetParam().answer);
    redeem("SHORT1");
    deliver(2);
    EXPECT_EQ(shownLine(), GetParam().shown);
    EXPECT_TRUE(noRequestBeyond(2));
}

INSTANTIATE_TEST_SUITE_P(Answers, WKDuiHuanMaPageSiteTest, testing::ValuesIn(kSiteRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKDuiHuanMaPageTest, EmptySiteAnswerShowsAndSendsNothing)
{
    ASSERT_NE(page_, nullptr);
    harness_.http().queueReply("code6_jw.php", support::ScriptedReply::httpError(500));
    redeem("SHORT1");
    deliver(2);
    EXPECT_EQ(shownLine(), "(hidden)");
    EXPECT_TRUE(noRequestBeyond(2));
}

TEST_F(WKDuiHuanMaPageTest, BlankCodeAsksForOneAndSendsNothing)
{
    ASSERT_NE(page_, nullptr);
    redeem("   ");
    // Three spaces trim to nothing, and the page answers by itself, so the line can be read
    // without delivering a reply.
    EXPECT_EQ(shownLine(), "请输入礼品码");
    EXPECT_TRUE(noRequestBeyond(1));
}

using WKDuiHuanMaPageFailureTest = support::EachFailureForm<WKDuiHuanMaPageTest>;

TEST_P(WKDuiHuanMaPageFailureTest, RefusedCodeIsSaidOnTheMessageLine)
{
    ASSERT_NE(page_, nullptr);
    // The server's text says that the code has expired, yet the page shows its own fixed wording
    // in every failure form and keeps the typed code for correction.
    failWith("gift.action", form(), "礼品码已过期");
    redeem("ABCDEFGHIJK");
    deliver(2);
    EXPECT_EQ(shownLine(), "您输入的礼品码有误");
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_THAT(floatingTexts(), IsEmpty());
    EXPECT_EQ(field()->getEditBox()->getText(), "ABCDEFGHIJK");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKDuiHuanMaPageFailureTest, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
