// Every event panel closes by its close button, tapped through the window where it is drawn.
#include "events/WKActivityPanel.h"
#include "events/WKBingQiActivity.h"
#include "events/WKCopperGiftActivityPanel.h"
#include "events/WKFestivalGiftActivityPanel.h"
#include "events/WKGoldGiftEventPanel.h"
#include "events/WKGupaiBaoshiActivity.h"
#include "events/WKJinBiLiBaoActivityPanel.h"
#include "events/WKKaoGuActivity.h"
#include "events/WKMeiriBingqiActivityPanel.h"
#include "events/WKQijiActivity.h"
#include "events/WKRushLevelRewardPanel.h"
#include "events/WKWorldGoodsActivityPanel.h"
#include "events/WKWuJiangActivity.h"
#include "events/WKXinshouActivityPanel.h"
#include "events/WKYushiQingxiaoActivity.h"

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Opener = WKInfoPanel* (*)(const std::string& layout, engine::Dictionary* reply);

// Each instantiation has the signature of Opener, so panels of unrelated classes can sit in one
// table as plain function pointers. The result converts to the common base WKInfoPanel.
template <class Panel>
WKInfoPanel* openAs(const std::string& layout, engine::Dictionary* reply)
{
    return Panel::create(layout, reply);
}

// The recharge offers are plain info panels.
WKInfoPanel* openOffer(const std::string& layout, engine::Dictionary* reply)
{
    // Passes a third argument that openAs does not, hence a function of its own.
    return WKInfoPanel::create(layout, reply, nullptr);
}

// One row is one run of the closing test. The last two members have defaults, so a row can stop
// after its opener; JadeSale alone fills them.
struct ClosingCase {
    const char* name;
    const char* folder;  // below tests/fixtures, its replies in replies/
    const char* layout;
    const char* reply;  // null: the panel opens without data
    Opener open;
    // A panel that loads its own data, busy indicator on, is answered first: the URL part and
    // the reply.
    const char* ownRequest = nullptr;
    // Read only when ownRequest is set, as a reply name like the one in reply.
    const char* ownReply = nullptr;
};

// JadeSale and LevelRush both open with a null reply, but only JadeSale scripts an answer to the
// panel's own request. The first three rows share a folder and a reply and differ in layout, the
// two offers going through openOffer.
const ClosingCase kClosingCases[] = {
    {"ActivityList", "events/activity/", "huodongliebiao", "opened.xml", &openAs<WKActivityPanel>},
    {"FirstRechargeOffer", "events/activity/", "chongzhihd_shouchong", "opened.xml", &openOffer},
    {"DoubleRechargeOffer", "events/activity/", "chongzhihd_shuangbei", "opened.xml", &openOffer},
    {"MiracleEvent", "events/activity/", "qijihuodong", "getMiracleInfo.xml", &openAs<WKQijiActivity>},
    {"WeaponEvent", "events/eventtime/", "bingqihuodong", "get51EventTime.xml", &openAs<WKBingQiActivity>},
    {"GeneralsEvent", "events/eventtime/", "wujianghuodong", "get51EventTime.xml", &openAs<WKWuJiangActivity>},
    {"NewbieTasks", "events/xinshou/", "xinshouhuodong", "allOpen.xml", &openAs<WKXinshouActivityPanel>},
    {"JadeSale", "events/yushi/", "yushiqingcang", nullptr, &openAs<WKYushiQingxiaoActivity>, "getDetail",
     "detail.xml"},
    {"LevelRush", "events/chongji/", "chongji", nullptr, &openAs<WKRushLevelRewardPanel>},
    {"GoldGiftCards", "events/goldgift/", "bafanggongbao", "getGoldGiftInfo.xml", &openAs<WKGoldGiftEventPanel>},
    {"CopperBoard", "events/games/", "yinbifanfanle", "copperBoard/open.xml", &openAs<WKCopperGiftActivityPanel>},
    {"GoldGiftBox", "events/games/", "jinbilibao", "giftBox/open.xml", &openAs<WKJinBiLiBaoActivityPanel>},
    {"FestivalGift", "events/festival/", "zhengshouhuodong", "getEventGiftInfo.xml",
     &openAs<WKFestivalGiftActivityPanel>},
    {"GemCards", "events/games/", "gupaibaoshile", "gemCards/open.xml", &openAs<WKGupaiBaoshiActivity>},
    {"Archaeology", "events/games/", "kaogu", "archaeology/team.xml", &openAs<WKKaoGuActivity>},
    {"WeaponQuiz", "events/games/", "meiribignqi", "weaponQuiz/threeQuestions.xml",
     &openAs<WKMeiriBingqiActivityPanel>},
    {"WorldGoods", "events/suipianshouji/", "suipianshouji", "opening.xml", &openAs<WKWorldGoodsActivityPanel>},
};

// GoogleTest prints a failing parameter through this operator; without it the message would show
// the raw bytes of the row.
std::ostream& operator<<(std::ostream& out, const ClosingCase& row)
{
    return out << row.name;
}

// MainScenePageTest already is a GoogleTest fixture, so the parameter comes from
// WithParamInterface, which adds no second Test base as TestWithParam would.
class EventPanelClosingTest : public coretest::MainScenePageTest, public testing::WithParamInterface<ClosingCase> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    EventPanelClosingTest() : MainScenePageTest(GetParam().folder)
    {
        showMainScene();
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        // EXPECT and not ASSERT, since a fatal assertion returns from the function and does not
        // compile in a constructor.
        EXPECT_TRUE(installLayout(GetParam().layout));
    }

    // Looks at the direct parent only; null gives false, and so does a panel that has been taken
    // off the layer.
    bool onPanelLayer(engine::Node* panel) const { return panel && panel->getParent() == main_->getPanelLayer(); }
};

TEST_P(EventPanelClosingTest, TheCloseButtonTappedWhereItIsDrawnClosesThePanel)
{
    const ClosingCase& row = GetParam();
    // Scripted before the panel exists, so the answer is ready whenever the panel asks. For
    // JadeSale, "getDetail" is answered with detail.xml, which deliver(1) hands over after show.
    if (row.ownRequest) answer(row.ownRequest, row.ownReply);
    // The Ref keeps the panel alive after it has left the layer, so its parent can still be read
    // at the end. The layout "kaogu" becomes "ui/kaogu".
    engine::Ref<WKInfoPanel> panel(row.open(std::string("ui/") + row.layout, row.reply ? reply(row.reply) : nullptr));
    ASSERT_NE(panel.get(), nullptr);
    panel->show(nullptr);
    if (row.ownRequest) deliver(1);
    harness_.stepFrame(0.3f);  // grown to its size
    ASSERT_TRUE(onPanelLayer(panel));
    WKButton* close = panel->getCloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    tap(close);
    // Gives the closing ten frames to take effect before the parent is checked.
    harness_.stepFrames(10);
    EXPECT_FALSE(onPanelLayer(panel));
}

// GoogleTest builds the test's name from this, as in ".../JadeSale", so row names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panels, EventPanelClosingTest, testing::ValuesIn(kClosingCases),
                         [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

}  // namespace
