// The HUD's top-right frame over the host's stand-in pictures: the frame holds the food row and
// the silver row side by side, so a real touch on a row's open button reaches that button and
// not the neighbouring row's. What the HUD's transparent views hold is drawn at its own opacity:
// the military menu a tap opens, the food figure after its flash.
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "framework/WKButton.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKTabPanel.h"
#include "hud/WKMainUIView.h"
#include "hud/WKMilitaryView.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "shop/WKFoodTradePage.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/nodeTaps.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::ScriptedReply;

class HudFrameTest : public testing::Test {
protected:
    HudFrameTest()
    {
        engine::FileUtils::sharedFileUtils()->setResourceRoot(TARVO_HOST_ASSETS_DIR);
        harness_.http().queueReply("version.php", ScriptedReply::ok(""));
        mainScene_ = TarvoMainScene::scene();
        main_ = TarvoMainScene::currentMainScene();
        harness_.scene()->addChild(mainScene_.get());
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        harness_.stepFrame();
        harness_.settleRequests();
        const std::vector<engine::Node*> screens = main_->getTopLayer()->getChildren();
        for (engine::Node* screen : screens) {
            if (screen != WKActivityIndicator::sharedIndicator()) screen->removeFromParent();
        }
        XmlParser parser;
        if (parser.parse(support::readFile(support::Harness::fixtureRoot() + "hud/player.xml"))) {
            WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setDict(parser.getDictionary());
        }
        main_->showMainUIView();
        hud_ = main_->getMainUIView();
        if (hud_) hud_->showSomeViews(0);  // the city's rows: food, merit, silver
        harness_.stepFrames(40);
        harness_.settleRequests();
        requestsBefore_ = harness_.http().requests().size();
    }
    ~HudFrameTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    // What a touch at the middle of `node` reaches through the main scene's hit test.
    engine::Node* hitAtMiddleOf(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        const engine::Point middle = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        engine::Ref<engine::Touch> touch(engine::Touch::create());
        touch->setTouchInfo(1, engine::Point(middle.x, 640 - middle.y), middle);
        touch->setPhase(engine::Touch::kPhaseBegan);
        return mainScene_->hitTest(touch.get(), nullptr);
    }

    support::Harness harness_;
    engine::Ref<engine::Scene> mainScene_;
    TarvoMainScene* main_ = nullptr;
    WKMainUIView* hud_ = nullptr;
    size_t requestsBefore_ = 0;
};

TEST_F(HudFrameTest, ATouchOnEachOpenButtonReachesThatButton)
{
    ASSERT_NE(hud_, nullptr);
    for (WKButton* button : {hud_->getLiangcaoOpenBtn(), hud_->getYinbiOpenButton(), hud_->getJinbiByButton()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->getParent() ? button->getParent()->getClassName() : "");
        EXPECT_EQ(hitAtMiddleOf(button), button);
    }
}

TEST_F(HudFrameTest, ATouchOnTheFoodButtonOpensTheFoodMarket)
{
    harness_.http().queueReply("getFoodMarket", ScriptedReply::ok(support::gzipReplyFixture("../shop/replies/foodMarket.xml")));
    WKButton* food = hud_->getLiangcaoOpenBtn();
    ASSERT_NE(food, nullptr);
    const engine::Size size = food->getContentSize();
    const engine::Point middle = food->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    harness_.touchBegan(1, middle.x, middle.y);
    harness_.touchEnded(1, middle.x, middle.y);
    harness_.stepFrame();
    harness_.settleRequests();

    const std::vector<support::RecordedRequest> sent = harness_.http().requests();
    ASSERT_EQ(sent.size(), requestsBefore_ + 1);
    EXPECT_NE(sent.back().url.find("food!getFoodMarket"), std::string::npos) << sent.back().url;
    WKTabPanel* tabs = nullptr;
    for (engine::Object* panel : *main_->getPanelLayer()->getPanels()) {
        if (auto* shown = dynamic_cast<WKTabPanel*>(panel)) tabs = shown;
    }
    ASSERT_NE(tabs, nullptr);
    EXPECT_NE(dynamic_cast<WKFoodTradePage*>(tabs->getContentView()), nullptr);
}

// Each button is faded in to 255 as it flies in, inside the menu's transparent view: drawn in
// full, its parts too, while the menu's own fill stays transparent.
TEST_F(HudFrameTest, TheMilitaryMenuATapOpensDrawsItsSevenButtonsInFull)
{
    WKMilitaryView* menu = hud_->getMilitaryView();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(hitAtMiddleOf(hud_->getMilitaryButtonBg()), hud_->getMilitaryButtonBg());
    support::tapNode(harness_, hud_->getMilitaryButtonBg());
    harness_.stepFrames(21);  // the fly-in's 0.59 s
    ASSERT_EQ(hud_->getMilitaryViewMark(), 1);
    ASSERT_EQ(menu->getButtonsArray()->count(), 7u);
    for (unsigned i = 0; i < 7; ++i) {
        auto* button = static_cast<engine::Node*>(menu->getButtonsArray()->objectAtIndex(i));
        EXPECT_EQ(button->getDisplayedOpacity(), 255) << "button " << i;
        for (engine::Node* part : button->getChildren())
            EXPECT_EQ(part->getDisplayedOpacity(), 255) << "button " << i << ", part " << part->getClassName();
    }
    EXPECT_EQ(menu->getDisplayedFillAlpha(), 0);
}

// A changed food figure flashes, and the flash ends on a fade to 255.
TEST_F(HudFrameTest, TheFoodFigureIsDrawnInFullAfterItsFlash)
{
    WKValueLabel* food = hud_->getLiangcaoLabel();
    ASSERT_NE(food, nullptr);
    harness_.http().queueReply("look.action", ScriptedReply::ok(support::gzipReplyFixture("../hud/foodDown.xml")));
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(hud_, "city", "look", nullptr, "look", false);
    harness_.settleRequests();
    harness_.stepFrames(15);
    ASSERT_LT(food->getDisplayedOpacity(), 255) << "the flash runs";
    harness_.stepFrames(120);  // past the four-second flash
    EXPECT_EQ(food->getString(), "200");
    EXPECT_EQ(food->getDisplayedOpacity(), 255);
    for (engine::Node* part : food->getChildren()) {
        if (part->isVisible()) {
            EXPECT_EQ(part->getDisplayedOpacity(), 255) << part->getClassName();
        }
    }
}

}  // namespace
