/*
 * Runs a WKJunxieDetailControl against canned server replies and checks the sub-view it shows, the
 * requests it sends and the messages that result. The fixture builds a main scene, a player and an
 * armoury page, and hangs the control on that page. A test queues its replies first, calls
 * reloadData or equipTapped, and then uses deliver to let the replies in before it reads labels by
 * tag. Requests are numbered over the whole test, so the list of fitting pieces is number 1 and
 * whatever a button sends comes after it.
 */
#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "items/WKHuanJunxiePanel.h"
#include "items/WKJunxiekuPage.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "widgets/WKListControl.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A detail control standing on the armoury page (a panel page that reloads after an action).
class WKJunxieDetailControlTest : public coretest::MainScenePageTest {
protected:
    // The scene and the player are set up before the page is created, and the layouts of the parts
    // are installed before that of the page. If the page layout cannot be installed or the cast
    // fails, page_ stays null and the control is created without a parent.
    WKJunxieDetailControlTest() : MainScenePageTest("items/armoury/")
    {
        enterMainScene();
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerlevel(120);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        for (const char* layout : {"junxieku_item", "junxieku_tankuang", "junxieku_shuxing", "junxieku_huanbingqi"}) {
            installLayout(layout);
        }
        if (installLayout("junxieku")) page_ = dynamic_cast<WKJunxiekuPage*>(WKPanelPage::create("ui/junxieku"));
        if (page_) main_->addChild(page_);
        control_ = WKJunxieDetailControl::create();
        if (page_ && control_) page_->addChild(control_);
    }
    ~WKJunxieDetailControlTest() override
    {
        if (page_) page_->removeFromParent();
    }

    // A null storeId or type leaves its key out of the row entirely, which differs from storing an
    // empty string. The name is written in every case.
    static engine::Dictionary* piece(const char* storeId, const char* type, const char* name)
    {
        engine::Dictionary* row = engine::Dictionary::create();
        if (storeId) row->setObject(engine::String::create(storeId), "storeid");
        if (type) row->setObject(engine::String::create(type), "equiptype");
        row->setObject(engine::String::create(name), "equipname");
        return row;
    }
    // The change sub-view for the piece in slot 2, its list answered.
    void showChangeView(const char* storeId = "301")
    {
        // The reply has to be queued before reloadData, since that call is what sends the request
        // for the list.
        answer("troopEquip!getAvailableEquipByType", "fitting.xml");
        control_->reloadData(piece(storeId, "2", "皮甲"));
        deliver(1);
    }
    std::string panelLabel(int tag) const
    {
        auto* label = control_->getPanel() ? dynamic_cast<engine::LabelTTF*>(control_->getPanel()->getChildByTag(tag))
                                           : nullptr;
        return label ? label->getString() : std::string("<none>");
    }
    WKButton* panelButton(int tag) const
    {
        return control_->getPanel() ? dynamic_cast<WKButton*>(control_->getPanel()->getChildByTag(tag)) : nullptr;
    }
    // The texts of the floating-message batch last handed to the main scene.
    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        engine::Array* batch = main_->getMessageArr();
        // Without a batch the loop walks a fresh empty array, so the result is an empty vector and
        // callers need no null check.
        for (engine::Object* entry : batch ? *batch : *engine::Array::create()) {
            auto* info = dynamic_cast<WKFloatingMessageInfo*>(entry);
            if (info && info->getMessage()) texts.push_back(info->getMessage()->getString());
        }
        return texts;
    }

    engine::Ref<WKJunxiekuPage> page_;
    WKJunxieDetailControl* control_ = nullptr;
};

TEST_F(WKJunxieDetailControlTest, AnEquipArrayShowsOneAttributeEntryPerPiece)
{
    ASSERT_NE(control_, nullptr);
    engine::Dictionary* data = engine::Dictionary::create();
    engine::Array* pieces = engine::Array::create();
    pieces->addObject(piece("301", "2", "皮甲"));
    pieces->addObject(piece("302", "5", "铁剑"));
    // A string among the rows has to be skipped without disturbing the two real pieces.
    pieces->addObject(engine::String::create("not a row"));
    data->setObject(pieces, "equiparray");
    control_->reloadData(data);
    ASSERT_NE(control_->getPanel(), nullptr);
    EXPECT_EQ(control_->getPanel()->getPosition(), engine::Point(0, 100));
    // The label tag is 100 plus the equip type, not the place in the array: type 2 is found at 102
    // and type 5 at 105.
    EXPECT_EQ(panelLabel(102), "皮甲");
    EXPECT_EQ(panelLabel(105), "铁剑");
    // The array form has no single piece to act on, so the string value stays null and nothing is
    // requested.
    EXPECT_EQ(control_->getStringValue(), nullptr);
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(WKJunxieDetailControlTest, OnePieceShowsTheChangeViewAndAsksForThePiecesOfItsType)
{
    ASSERT_NE(control_, nullptr);
    showChangeView();
    EXPECT_EQ(sent(), std::vector<std::string>{"troopEquip!getAvailableEquipByType?type=2&#getAvailableEquipByType"});
    ASSERT_NE(control_->getPanel(), nullptr);
    EXPECT_EQ(control_->getPanel()->getPosition(), engine::Point(0, 0));
    // The list's first piece is chosen as it arrives, and the detail controls show it.
    EXPECT_EQ(panelLabel(201), "藤甲");
    ASSERT_NE(panelButton(WKJunxieDetailControl::kPutOnTag), nullptr);
    EXPECT_FALSE(panelButton(WKJunxieDetailControl::kPutOnTag)->isEnabled());
    // The string value keeps the store id handed to reloadData. Taking off later sends this id,
    // whatever is chosen in the list.
    ASSERT_NE(control_->getStringValue(), nullptr);
    EXPECT_EQ(control_->getStringValue()->getString(), "301");
    EXPECT_EQ(control_->getChildByIndex(3), control_->getPanel()->getChildByTag(WKJunxieDetailControl::kTutorialTag));
}

TEST_F(WKJunxieDetailControlTest, AReloadReplacesTheShownSubView)
{
    ASSERT_NE(control_, nullptr);
    showChangeView();
    // The reference keeps the first view usable after the reload, so that its parent can still be
    // checked below.
    engine::Ref<WKSubView> first = control_->getPanel();
    showChangeView("302");
    EXPECT_NE(control_->getPanel(), first.get());
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(WKJunxieDetailControlTest, TakingOffSendsTheControlsPieceAndReloadsThePage)
{
    ASSERT_NE(control_, nullptr);
    showChangeView();
    answer("unTakeTroopEquip", "upgraded.xml");
    answer("getTroopEquip", "page.xml");
    control_->equipTapped(panelButton(WKJunxieDetailControl::kTakeOffTag), 0);
    // Reply 2 answers the take-off and makes the page ask for its data again; reply 3 answers that
    // reload.
    deliver(2);
    deliver(3);
    const std::vector<std::string> requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1], "troopEquip!unTakeTroopEquip?storeId=301&#unTakeTroopEquip");
    EXPECT_EQ(requests[2], "troopEquip!getTroopEquip?#page data");
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{"卸下成功"});
}

TEST_F(WKJunxieDetailControlTest, PuttingOnSendsTheChosenPieceOfTheList)
{
    ASSERT_NE(control_, nullptr);
    showChangeView();
    auto* list = dynamic_cast<WKListControl*>(control_->getPanel()->getChildByTag(WKJunxieDetailControl::kListTag));
    ASSERT_NE(list, nullptr);
    // Calling dealActions directly chooses a row without a touch on the list. Putting on must then
    // send 311, the chosen piece, and not 301, the piece the control was loaded with.
    list->dealActions(piece("311", "2", "锁子甲"));
    EXPECT_EQ(panelLabel(201), "锁子甲");
    answer("takeTroopEquip", "upgraded.xml");
    answer("getTroopEquip", "page.xml");
    control_->equipTapped(panelButton(WKJunxieDetailControl::kPutOnTag), 0);
    deliver(2);
    // The page may already have sent its reload as a third request, so only a lower bound is
    // checked here.
    ASSERT_GE(sent().size(), 2u);
    EXPECT_EQ(sent()[1], "troopEquip!takeTroopEquip?storeId=311&#takeTroopEquip");
    EXPECT_EQ(floatingTexts(), std::vector<std::string>{"装备成功"});
}

TEST_F(WKJunxieDetailControlTest, NoPieceChosenOrNoneWornSendsNothing)
{
    ASSERT_NE(control_, nullptr);
    // The reply holds no pieces, so nothing gets chosen, and store id "0" stands for an empty
    // slot. Both buttons are tapped, yet the count must stay at the one list request.
    answerWith("troopEquip!getAvailableEquipByType", "<results><state>1</state></results>");
    control_->reloadData(piece("0", "2", "皮甲"));
    deliver(1);
    control_->equipTapped(panelButton(WKJunxieDetailControl::kPutOnTag), 0);
    control_->equipTapped(panelButton(WKJunxieDetailControl::kTakeOffTag), 0);
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKJunxieDetailControlTest, AnErrorReplyIsShownInAnAlert)
{
    ASSERT_NE(control_, nullptr);
    refuseWith("troopEquip!getAvailableEquipByType", "没有可用的军械");
    control_->reloadData(piece("301", "2", "皮甲"));
    deliver(1);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"没有可用的军械"});
}

}  // namespace
