/*
 * Turns taps into battle orders and shows the outcome of inspiring. Move, molest and attack are
 * modes held in three flags, of which switchMode leaves at most one on; updateTokens then rebuilds
 * the token buttons to match the flags and the token counts. The methods that send an order change
 * nothing on the map themselves. The rest handles the draught page, passing messages and the
 * frames for the guide.
 */
#include "resources/WKSilverBattleView.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/describe.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "resources/WKSilverBattleViewInternal.h"

#include <cmath>
#include <cstdio>

using namespace silverBattleView;

// --- Orders ---

void WKSilverBattleView::updateTokens()
{
    // The buttons are rebuilt from nothing on each call, so counts, pictures and positions cannot
    // drift apart. Without own state the row stays empty.
    for (engine::Object* entry : *tokenArray_) static_cast<engine::Node*>(entry)->removeFromParentAndCleanup(true);
    tokenArray_->removeAllObjects();
    WKSilverBattleSelfInfo* own = ownState();
    if (!own) return;
    struct Token {
        int count;
        const char* off;
        const char* on;
        bool lit;
        engine::LabelTTF* hint;
        engine::ControlSelector tap;
    };
    // Table order is the order on screen. The second token has no lit picture, flag or hint
    // because its tap sends a request at once instead of switching a mode.
    const Token tokens[] = {
        {own->getToken1(), "silverbattle_order_chi.png", "silverbattle_order_chi_light.png", didMoveToken_, moveTip_,
         engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMove)},
        {own->getToken2(), "silverbattle_order_zheng.png", nullptr, false, nullptr,
         engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdRepopulation)},
        {own->getToken3(), "silverbattle_order_rao.png", "silverbattle_order_rao_light.png", didMolestToken_, molestTip_,
         engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMolest)},
        {own->getToken4(), "silverbattle_order_xi.png", "silverbattle_order_xi_light.png", didAttackToken_, attackTip_,
         engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdAttack)},
    };
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    const float s = getMinWinScaleSize();
    for (const Token& token : tokens) {
        if (token.count == 0) {
            // A mode whose token ran out goes off with its hint.
            if (token.hint) token.hint->setVisible(false);
            // The table holds no pointer to the flag, so the tap handler tells which mode the row
            // belongs to. A new mode token needs its own line here as well as a row above.
            if (token.tap == engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMove)) didMoveToken_ = false;
            if (token.tap == engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMolest)) didMolestToken_ = false;
            if (token.tap == engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdAttack)) didAttackToken_ = false;
            continue;
        }
        engine::Scale9Sprite* picture = resources->getCCScale9SpriteFromSpriteFrames(token.off);
        engine::ControlButton* button = picture ? createButton(picture, engine::Size(58, 112)) : nullptr;
        if (!button) continue;
        if (token.on) {
            const char* frame = token.lit ? token.on : token.off;
            // Both control states get the same frame, so the picture shows whether the mode is on
            // and does not change while a finger is down.
            button->setBackgroundSpriteForState(resources->getCCScale9SpriteFromSpriteFrames(frame), engine::kControlStateSelected);
            button->setBackgroundSpriteForState(resources->getCCScale9SpriteFromSpriteFrames(frame), engine::kControlStateNormal);
        }
        button->addTargetWithActionForControlEvents(this, token.tap, engine::kControlEventTouchUpInside);
        // The slot is the number of buttons made so far, not the table index, so a spent token
        // leaves no gap. At scale 1 the first button stands at x = 10 and the second at 68,
        // whichever tokens they are.
        const float i = static_cast<float>(tokenArray_->count());
        button->setAnchorPoint(engine::Point(0, 0));
        button->setScale(s);
        button->setPosition(engine::Point(s * (58 * i + 10), s * 10));
        addChild(button, 2);
        tokenArray_->addObject(button);
    }
}

// flag must point to one of the three mode members, since the loop compares addresses to spare it.
// With attack on, a tap on move sets move, clears attack and hides the attack hint; a second tap
// on move leaves all three off.
void WKSilverBattleView::switchMode(bool* flag, engine::LabelTTF* hint, engine::Object* sender)
{
    *flag = !*flag;
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        // The hint goes 130 above the button's lower edge and the button is made 112 high, so it
        // clears the top by 18, all times the scale. This reads the sender's position before
        // updateTokens below takes that button away.
        if (hint) hint->setPosition(button->getPosition() + engine::Point(0, 130 * getMinWinScaleSize()));
    }
    if (*flag) {
        if (hint) hint->setVisible(true);
        bool* flags[] = {&didMoveToken_, &didMolestToken_, &didAttackToken_};
        engine::LabelTTF* hints[] = {moveTip_, molestTip_, attackTip_};
        for (int i = 0; i < 3; ++i) {
            if (flags[i] == flag) continue;
            *flags[i] = false;
            if (hints[i]) hints[i]->setVisible(false);
        }
        // The new flag is already set, so showBoots only strips the boots from the cells and adds
        // none.
        showBoots();
    } else if (hint) {
        hint->setVisible(false);
    }
    updateTokens();
}

void WKSilverBattleView::cmdMove(engine::Object* sender, unsigned)
{
    switchMode(&didMoveToken_, moveTip_, sender);
}

void WKSilverBattleView::cmdMolest(engine::Object* sender, unsigned)
{
    switchMode(&didMolestToken_, molestTip_, sender);
}

void WKSilverBattleView::cmdAttack(engine::Object* sender, unsigned)
{
    switchMode(&didAttackToken_, attackTip_, sender);
}

// Clears the flags before updateTokens, which reads them to pick the pictures.
void WKSilverBattleView::cancelModes()
{
    didMoveToken_ = didMolestToken_ = didAttackToken_ = false;
    for (engine::LabelTTF* hint : {moveTip_.get(), molestTip_.get(), attackTip_.get()}) {
        if (hint) hint->setVisible(false);
    }
    updateTokens();
}

void WKSilverBattleView::cmdRepopulation(engine::Object*, unsigned)
{
    // While a mode is on, the tap only cancels it; a further tap is needed to send the request.
    if (didMoveToken_ || didMolestToken_ || didAttackToken_) {
        cancelModes();
        return;
    }
    sendMiner(this, "repopulation", nullptr, "token_repopulation", true);
}

engine::Node* WKSilverBattleView::hitTest(engine::Touch* touch, engine::Event* event)
{
    const bool began = touch && touch->getPhase() == engine::Touch::kPhaseBegan;
    engine::Node* found = WKAutoScaleView::hitTest(touch, event);
    engine::ScrollView* map = getScaledContentView();
    // A new touch on the map that hits none of the nodes inside it cancels the active mode.
    // Testing found before comparing it with map also ensures that map is not null when
    // getTouchNode is called. The touch result is returned unchanged, so the map still receives
    // the touch.
    if (began && found && found == map && !map->getTouchNode(touch, event) &&
        (didMoveToken_ || didMolestToken_ || didAttackToken_)) {
        cancelModes();
    }
    return found;
}

void WKSilverBattleView::cmdNormalInspire(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create("1"), "inspireType");
    // Inspiring is addressed to "inspire" with the command "silver", so it cannot go through
    // sendMiner, which fixes "miner". The inspireType is "1" here and "2" for gold, and the tag
    // lets inspirationReply choose its wording.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "inspire", "silver", parameters, "normalInspire", true);
}

void WKSilverBattleView::cmdGoldInsprite(engine::Object*, unsigned)
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    // Gold goes only once the player has seen and accepted the price.
    char text[128];
    std::snprintf(text, sizeof text, "您确定要花费%d金币鼓舞士气吗？", battle->getInspireInfo()->getGold());
    // Nothing is sent from here: sendGoldInspire is handed to the panel as its callback. If no
    // panel can be made, no request goes out.
    if (WKAlertPanel* confirm = WKAlertPanel::create(text, this,
            engine::selector<engine::ControlSelector>(&WKSilverBattleView::sendGoldInspire), nullptr)) {
        confirm->show();
    }
}

void WKSilverBattleView::sendGoldInspire(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create("2"), "inspireType");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "inspire", "silver", parameters, "goldInspire", true);
}

// Shows the outcome in a label that fades away, green on success and red with the reply's own
// message otherwise. The label is optional: if it cannot be made, the levels, cooldown and ability
// are still refreshed. Any tag other than "normalInspire" is worded as a gold payment.
void WKSilverBattleView::inspirationReply(const std::string& tag, engine::Dictionary* reply)
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    WKSilverBattleInspireInfo* inspire = battle->getInspireInfo();
    const float s = getMinWinScaleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LabelTTF* label = createLabel(engine::Size(300, 28), 21, engine::TextAlignment::Center);
    if (label) {
        label->setScale(s);
        label->setAnchorPoint(engine::Point(0, 1));
        label->setPosition(engine::Point(380 * s, window.height - 140 * s));
        addChild(label, 2);
    }
    if (reply->valueForKey("succ")->intValue() == 1) {
        char text[96];
        if (tag == "normalInspire") {
            std::snprintf(text, sizeof text, "您已花费%d军功，鼓舞成功。", inspire->getJungong());
        } else {
            std::snprintf(text, sizeof text, "您已花费%d金币，鼓舞成功。", inspire->getGold());
        }
        if (label) {
            label->setString(text);
            label->setColor(engine::Color3B(0, 255, 0));
        }
        // Applied only after the text is built, so the message names the price held before this
        // reply. Moving it up could announce the next price instead of the one paid. The two level
        // labels need the new values and so come after it.
        inspire->updateInfo(reply);
        if (attackLv_) attackLv_->setString(std::to_string(inspire->getAttlv()));
        if (defendLv_) defendLv_->setString(std::to_string(inspire->getDeflv()));
    } else if (label) {
        label->setString(reply->valueForKey("message")->getString());
        label->setColor(engine::Color3B(255, 0, 0));
    }
    if (label) {
        label->runAction(engine::Sequence::create(engine::FadeOut::create(4.0f), engine::RemoveSelf::create(), nullptr));
    }
    // These run after a refusal too, not only after a success.
    updateInspireCD();
    updateAbility();
}

void WKSilverBattleView::cmdDraught(engine::Object*, unsigned)
{
    auto* page = dynamic_cast<WKDraughtView*>(nodeFromCcb("zhengbing"));
    // Stored before the null test, so a failed load also replaces the page held from an earlier
    // call.
    setDraughtView(page);
    if (!page) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // With the anchor honoured, the point (0.5, 0.5) centres the page on the window.
    page->ignoreAnchorPointForPosition(false);
    page->setScale(getPanelWinScaleSize());
    page->setAnchorPoint(engine::Point(0.5f, 0.5f));
    page->setPosition(engine::Point(window.width / 2, window.height / 2));
    page->loadPageData();
    addChild(page, 2);
    if (engine::ControlButton* close =
            createButton("ui/ccbResources/tongyong/zhengshou_btn_guanbi.png", engine::Size(50, 50))) {
        close->setAnchorPoint(engine::Point(1, 1));
        const engine::Size size = page->getContentSize();
        // The button's top right corner sits at the page's right edge, 10 above its top. As a
        // child of the page it scales with it and leaves with it.
        close->setPosition(engine::Point(size.width, size.height + 10));
        close->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSilverBattleView::closeDraughtView),
            engine::kControlEventTouchUpInside);
        page->addChild(close);
    }
}

void WKSilverBattleView::closeDraughtView(engine::Object*, unsigned)
{
    if (draughtView_) draughtView_->removeFromParentAndCleanup(true);
    // Refreshes the forces once the page is gone, and does so even when there was no page to
    // remove.
    updateForces();
}

void WKSilverBattleView::cmdMine(engine::Object*, unsigned)
{
    sendMiner(this, "mining", nullptr, "mining", true);
}

// Only asks for the details of detecting; the order itself is sent by sendCmdDetect. cmdShadow and
// sendCmdShadow split the work in the same way.
void WKSilverBattleView::cmdDetect(engine::Object*, unsigned)
{
    sendMiner(this, "getDetectInfo", nullptr, "getDetectInfo", true);
}

void WKSilverBattleView::sendCmdDetect(engine::Object*, unsigned)
{
    sendMiner(this, "detect", nullptr, "silver_detect", true);
}

void WKSilverBattleView::cmdShadow(engine::Object*, unsigned)
{
    sendMiner(this, "getShadowInfo", nullptr, "getShadowInfo", true);
}

void WKSilverBattleView::sendCmdShadow(engine::Object*, unsigned)
{
    sendMiner(this, "createShadow", nullptr, "silver_shadow", true);
}

void WKSilverBattleView::moveSilver(int row, int column, int useToken)
{
    engine::Dictionary* parameters = cellParameters(row, column);
    // Added to the dictionary that already holds the cell, as a string like the coordinates.
    parameters->setObject(engine::String::create(std::to_string(useToken)), "useToken");
    sendMiner(this, "move", parameters, "silver_move", true);
}

void WKSilverBattleView::attackSilver(int row, int column, int useToken)
{
    engine::Dictionary* parameters = cellParameters(row, column);
    parameters->setObject(engine::String::create(std::to_string(useToken)), "useToken");
    // The tag carries the target, so that code given the tag can tell which cell was attacked:
    // cell (3, 4) gives "silver_attack,3,4". It has to be matched by its prefix, unlike the fixed
    // tags of the other orders.
    const std::string tag = "silver_attack," + std::to_string(row) + "," + std::to_string(column);
    sendMiner(this, "attack", parameters, tag.c_str(), true);
}

void WKSilverBattleView::molest(int row, int column)
{
    sendMiner(this, "molest", cellParameters(row, column), "silver_molest", true);
}

// Centres a message on the view for 4 seconds of fading, after which the label removes itself. No
// reference is kept, so a second tip within that time is drawn over the first.
void WKSilverBattleView::showTip(const std::string& text, const engine::Color3B& colour)
{
    engine::LabelTTF* label = createLabel(engine::Size(400, 60), 20, engine::TextAlignment::Center);
    if (!label) return;
    label->setString(text);
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setScale(getMinWinScaleSize());
    const engine::Size size = getContentSize();
    label->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(label, 2);
    label->runAction(engine::Sequence::create(engine::FadeOut::create(4.0f), engine::RemoveSelf::create(), nullptr));
}

// Draws the guide's highlight for one named part; a name other than "mine", "home" or "cd" does
// nothing. Each step is skipped quietly when its target node does not exist.
void WKSilverBattleView::markSilverBattle(const std::string& part)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // A guide frame: picture (0, 0, 20, 20) with insets of 6 on every side.
    auto frame = [](engine::Size size) {
        // The insets of 6 leave a centre of 20 - 6 - 6 = 8 on each side. Only the parts between
        // the corners stretch to the preferred size, so the corners keep their shape on both a
        // cell and the wider "cd" frame.
        engine::Scale9Sprite* made = engine::Scale9Sprite::create("general/guide_rect.png", engine::Rect(0, 0, 20, 20),
                                                                  engine::Rect(6, 6, 8, 8));
        if (made) made->setPreferredSize(size);
        return made;
    };
    if (part == "mine") {
        if (mineBtn_) guide->hightLightNode(mineBtn_, "battle/silverbattle/silverbattle_mine.png");
    } else if (part == "home") {
        const int homes[3][2] = {{0, 0}, {3, 6}, {6, 3}};
        for (const auto& home : homes) {
            engine::Scale9Sprite* mark = frame(engine::Size(WKSilverUnit::kWidth, WKSilverUnit::kHeight));
            if (!mark || !contentView_) continue;
            // The anchor puts the middle of the frame's left edge on the point from calPos.
            mark->setAnchorPoint(engine::Point(0, 0.5f));
            mark->setPosition(WKSilverUnit::calPos(home[0], home[1]));
            contentView_->addChild(mark);
            // The view keeps no reference to these frames, so the guide's array is the only record
            // of them besides their parent. The frame is shown even when the guide has no array.
            if (engine::Array* drawn = guide->getCurDrawSprite()) drawn->addObject(mark);
        }
    } else if (part == "cd") {
        engine::Scale9Sprite* mark = frame(engine::Size(160, 60));
        if (!mark || !hudView_) return;
        mark->setAnchorPoint(engine::Point(0.5f, 1));
        // A fixed point in hudView_, taken as the middle of the frame's top edge: at 160 by 60 the
        // frame spans x from 65 to 225 and y from 116 to 176.
        mark->setPosition(engine::Point(145, 176));
        hudView_->addChild(mark);
        if (engine::Array* drawn = guide->getCurDrawSprite()) drawn->addObject(mark);
    }
}

