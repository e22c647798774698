/*
 * Builds the silver-mine battle's status panel and edge controls, then keeps them in step with the
 * battle state. loadUI makes the nodes and stores them in members; the update methods copy values
 * from the battle state or the player record into those nodes. They belong after loadUI and have
 * to run again after a refresh, because nothing here watches the state for changes. Pictures and
 * labels may fail to load, so many members can be null and are tested before use.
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

// --- Status panel ---

engine::ControlButton* WKSilverBattleView::sideButton(const char* frame, engine::Size size, engine::Point anchor,
                                                     engine::Point at, engine::ControlSelector action)
{
    // A frame that cannot be loaded gives no button: the null goes through the caller into the
    // member it sets, so users of mineBtn_ and the like must test first.
    engine::Scale9Sprite* picture = WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(frame);
    engine::ControlButton* button = picture ? createButton(picture, size) : nullptr;
    if (!button) return nullptr;
    button->setAnchorPoint(anchor);
    button->setScale(getMinWinScaleSize());
    button->setPosition(at);
    button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    addChild(button, 2);
    return button;
}

// Does nothing when the button already exists, so it can run before loadUI, which calls it again,
// without adding a second one.
void WKSilverBattleView::makeBackButton()
{
    if (backBtn_) return;
    const float s = getMinWinScaleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setBackBtn(sideButton("silverbattle_back.png", engine::Size(196, 78), engine::Point(0, 1),
                          engine::Point(window.width - 200 * s, window.height),
                          engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdQuitTapped)));
}

// Expects abilitys_ to exist, since buttons are added to it untested. Has to run once per view:
// apart from the back button, nothing checks for nodes made earlier, so a second run would stack a
// new set on the old. The battle state may be null; the levels then stay blank, the inspiration
// time is 0 and the decoy button is left out.
void WKSilverBattleView::loadUI()
{
    const float s = getMinWinScaleSize();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float W = window.width;
    const float H = window.height;
    WKSilverBattleXmlInfo* battle = battleState();
    WKSilverBattleSelfInfo* own = battle ? battle->getSelfInfo() : nullptr;

    // The panel at the top-left corner, in its own units.
    engine::LayerColor* hud = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 240, 240);
    setHudView(hud);
    // A layer normally ignores its anchor when placed; with that off, the position below names the
    // panel's top-left corner, and scaling leaves that corner in place.
    hud->ignoreAnchorPointForPosition(false);
    hud->setAnchorPoint(engine::Point(0, 1));
    hud->setScale(s);
    hud->setPosition(engine::Point(-4 * getWinScaleX(), H + 4 * getWinScaleY()));
    addChild(hud, 2);
    // Later offsets are measured from the background's size. If the picture fails to load both
    // stay 0, and the items below are placed from the panel's bottom-left corner instead.
    int w = 0;
    int h = 0;
    if (engine::Sprite* background = engine::Sprite::create("battle/legiobattle/campaign_lefttop_bg.png")) {
        background->setAnchorPoint(engine::Point(0, 1));
        background->setPosition(engine::Point(8, 232));
        hud->addChild(background);
        w = static_cast<int>(background->getContentSize().width);
        h = static_cast<int>(background->getContentSize().height);
    }
    // Labels put straight on the view get z-order 2 like the other controls; those in the panel
    // keep 0, because the panel itself sits at 2. A failed label returns null, which the setters
    // then store.
    auto label = [&](engine::Node* parent, engine::Size box, int size, engine::TextAlignment align, engine::Point anchor,
                     engine::Point at) {
        engine::LabelTTF* made = createLabel(box, size, align);
        if (!made) return made;
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        parent->addChild(made, parent == this ? 2 : 0);
        return made;
    };
    if (engine::LabelTTF* title = label(hud, engine::Size(205, 36), 24, engine::TextAlignment::Center,
                                        engine::Point(0.5f, 0.5f), engine::Point(w / 2 + 10, h - 39))) {
        title->setFontName("Helvetica-Bold");
        title->setColor(engine::Color3B(202, 207, 156));
        title->setString("银矿战");
    }
    setSoldierNum(label(hud, engine::Size(150, 30), 20, engine::TextAlignment::Center, engine::Point(0.5f, 0.5f),
                        engine::Point(w / 2 + 26, h - 219)));
    // Has to follow setSoldierNum, because updateForces returns without writing when the label is
    // missing.
    updateForces();
    const float abilityX[] = {55, 104, 154, 204};
    // The tag is the ability number and ties together the picture name, the tip text and the
    // lookup in isHaveAbility. abilityX counts from 0, so ability 3 takes abilityX[2] = 154. A
    // button that cannot be made is skipped, so find abilities by tag, not by their place in
    // abilitys_.
    for (int k = 1; k <= 4; ++k) {
        const std::string picture = "battle/legiobattle/battle_buff" + std::to_string(k) + ".png";
        engine::ControlButton* ability = createButton(picture.c_str(), engine::Size(25, 25));
        if (!ability) continue;
        ability->setTag(k);
        ability->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSilverBattleView::showAbilityTip),
            engine::kControlEventTouchUpInside);
        ability->setAnchorPoint(engine::Point(0, 1));
        ability->setPosition(engine::Point(abilityX[k - 1], h - 163));
        hud->addChild(ability);
        abilitys_->addObject(ability);
    }
    setDefNum(label(hud, engine::Size(240, 30), 21, engine::TextAlignment::Center, engine::Point(0, 0.5f),
                    engine::Point(2, h - 258)));
    setAttackLv(label(hud, engine::Size(40, 30), 22, engine::TextAlignment::Left, engine::Point(0.5f, 0.5f),
                      engine::Point(w / 4 + 45, h - 145)));
    if (attackLv_) attackLv_->setColor(engine::Color3B(255, 0, 0));
    setDefendLv(label(hud, engine::Size(40, 30), 22, engine::TextAlignment::Left, engine::Point(0.5f, 0.5f),
                      engine::Point(3 * w / 4 + 15, h - 145)));
    if (defendLv_) defendLv_->setColor(engine::Color3B(0, 0, 255));
    if (battle) {
        if (attackLv_) attackLv_->setString(std::to_string(battle->getInspireInfo()->getAttlv()));
        if (defendLv_) defendLv_->setString(std::to_string(battle->getInspireInfo()->getDeflv()));
    }
    // Both timers start from 0, since no cooldown is read at this point; updateActionCD and
    // updateMiningCD supply the time and start them again.
    auto timer = [&](const char* type, float y) {
        WKBattleTimerLabel* made = WKBattleTimerLabel::create(engine::Size(160, 30), 0, type);
        if (!made) return made;
        made->setFontSize(20);
        made->setAnchorPoint(engine::Point(0.5f, 1));
        made->setPosition(engine::Point(w / 2 + 10, y));
        hud->addChild(made);
        made->beginTime();
        return made;
    };
    setActionTimer(timer("actionLabel", h - 70));
    setMiningTimer(timer("miningLabel", h - 98));

    // The controls at the window's edges.
    const int inspireSeconds = battle ? static_cast<int>(battle->getInspireInfo()->getInspirecd() / 1000) : 0;
    if (WKBattleTimerLabel* inspire = WKBattleTimerLabel::create(engine::Size(100, 30), inspireSeconds, "inspireLabel")) {
        inspire->setFontSize(20);
        inspire->setHorizontalAlignment(engine::TextAlignment::Left);
        inspire->setAnchorPoint(engine::Point(0, 1));
        inspire->setScale(s);
        inspire->setPosition(engine::Point(273 * s, H - 184 * s));
        addChild(inspire, 2);
        inspire->beginTime();
        setInspireTimer(inspire);
    }
    auto inspireButton = [&](const char* picture, float y, engine::ControlSelector action) {
        engine::ControlButton* button = createButton(picture, engine::Size(98, 60));
        if (!button) return button;
        button->setAnchorPoint(engine::Point(0, 1));
        button->setScale(s);
        button->setPosition(engine::Point(273 * s, H - y * s));
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        addChild(button, 2);
        return button;
    };
    setNormalInspire(inspireButton("battle/legiobattle/campaign_normalinspire_btn.png", 67,
                                   engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdNormalInspire)));
    setGoldInspire(inspireButton("battle/legiobattle/campaign_goldinspire_btn.png", 124,
                                 engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdGoldInsprite)));
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Shown from getVip 5 upward and hidden when there is no player record; the button itself is
    // made either way.
    if (goldInspire_) goldInspire_->setVisible(player && player->getVip() > 4);
    if (engine::ControlButton* recruit = createButton("battle/legiobattle/campaign_recruit_btn.png", engine::Size(122, 48))) {
        if (engine::Scale9Sprite* pressed = engine::Scale9Sprite::create("battle/legiobattle/campaign_recruit_btn1.png")) {
            recruit->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
        }
        recruit->setAnchorPoint(engine::Point(0, 1));
        recruit->setScale(s);
        recruit->setPosition(engine::Point(273 * s, H - 14 * s));
        recruit->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdDraught),
            engine::kControlEventTouchUpInside);
        addChild(recruit, 2);
        setPopulation(recruit);
    }
    makeBackButton();
    // The bottom buttons are anchored at their right corners, 100 units apart and 96 wide, which
    // leaves 4 between them: this one covers 10 to 106 from the right edge, detect 110 to 206 and
    // decoy 210 to 306, each times s.
    setMineBtn(sideButton("silverbattle_mine.png", engine::Size(96, 78), engine::Point(1, 0),
                          engine::Point(W - 10 * s, 10 * s),
                          engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdMine)));
    // Decided once, from the state held while the panel is built; the update methods here do not
    // add the button later.
    if (own && own->getCancreateshadow() == 1) {
        setShadowBtn(sideButton("silverbattle_shadow.png", engine::Size(96, 78), engine::Point(1, 0),
                                engine::Point(W - 210 * s, 10 * s),
                                engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdShadow)));
    }
    setDetectBtn(sideButton("silverbattle_detect.png", engine::Size(96, 78), engine::Point(1, 0),
                            engine::Point(W - 110 * s, 10 * s),
                            engine::selector<engine::ControlSelector>(&WKSilverBattleView::cmdDetect)));
    // The order matters: entries 0, 1 and 2 become the molest, attack and move tips below. They
    // start hidden and get no position here.
    const char* hints[] = {"增加敌人挖矿CD(再点取消)", "偷袭敌国矿区(再点取消)", "直接到达本国矿区(再点取消)"};
    engine::LabelTTF* tips[3] = {};
    for (int i = 0; i < 3; ++i) {
        tips[i] = createLabel(engine::Size(250, 30), 15, engine::TextAlignment::Left);
        if (!tips[i]) continue;
        tips[i]->setString(hints[i]);
        tips[i]->setAnchorPoint(engine::Point(0, 1));
        tips[i]->setScale(s);
        tips[i]->setVisible(false);
        addChild(tips[i], 2);
    }
    setMolestTip(tips[0]);
    setAttackTip(tips[1]);
    setMoveTip(tips[2]);
    setNationBuffDesc(label(this, engine::Size(140, 90), 20, engine::TextAlignment::Left, engine::Point(0, 0.5f),
                            engine::Point(126 * s, H - 310 * s)));
    if (nationBuffDesc_) {
        nationBuffDesc_->setScale(s);
        nationBuffDesc_->setVisible(false);
    }
    // Made empty so that it exists before a bonus is known; updateNationBuff uses nationBuffPic_
    // without a null test.
    engine::Sprite* buffPic = engine::Sprite::create();
    buffPic->setAnchorPoint(engine::Point(0, 0.5f));
    buffPic->setScale(s);
    buffPic->setPosition(engine::Point(86 * s, H - 315 * s));
    buffPic->setVisible(false);
    addChild(buffPic, 2);
    setNationBuffPic(buffPic);
    setMiningInfo(label(this, engine::Size(360, 30), 20, engine::TextAlignment::Right, engine::Point(1, 0.5f),
                        engine::Point(W - 20 * s, 110 * s)));
    if (miningInfo_) miningInfo_->setScale(s);
    // One picture per pair of allied nations, all at the same spot, so no two should be visible
    // together. An empty sprite stands in for a missing frame, which keeps the calls below valid.
    engine::Sprite* allies[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string frame = "newWorld_pic_sanguoshili" + std::to_string(i + 1) + ".png";
        allies[i] = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame.c_str());
        if (!allies[i]) allies[i] = engine::Sprite::create();
        allies[i]->setAnchorPoint(engine::Point(0, 0.5f));
        allies[i]->setScale(s);
        allies[i]->setPosition(engine::Point(48 * s, H - 375 * s));
        allies[i]->setVisible(false);
        addChild(allies[i], 2);
    }
    setWeiShuAlly(allies[0]);
    setWeiWuAlly(allies[1]);
    setWuShuAlly(allies[2]);
}

// The time is set before beginTime so that the count starts from the new value. The division drops
// the remainder: 4,500 starts it at 4.
void WKSilverBattleView::updateActionCD()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own || !actionTimer_) return;
    actionTimer_->setNumberOfTime(own->getActioncd() / 1000);
    actionTimer_->beginTime();
}

void WKSilverBattleView::updateMiningCD()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own) return;
    if (miningTimer_) {
        miningTimer_->setNumberOfTime(own->getMiningcd() / 1000);
        miningTimer_->beginTime();
    }
    if (!mineBtn_) return;
    // Tests the raw value, not the seconds: with 500 left the timer gets 0, yet the button stays
    // disabled. A later call that finds zero or less enables it again.
    const bool cooling = own->getMiningcd() > 0;
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    const char* frame = cooling ? "silverbattle_mineNo.png" : "silverbattle_mine.png";
    if (engine::Scale9Sprite* picture = resources->getCCScale9SpriteFromSpriteFrames(frame)) {
        mineBtn_->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
    }
    mineBtn_->setEnabled(!cooling);
}

void WKSilverBattleView::updateInspireCD()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle || !inspireTimer_) return;
    inspireTimer_->setNumberOfTime(static_cast<int>(battle->getInspireInfo()->getInspirecd() / 1000));
    inspireTimer_->beginTime();
}

// Reads the player record, not the battle state, so it works before battle data has arrived. The
// text is current over maximum, such as 350/1000.
void WKSilverBattleView::updateForces()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!soldierNum_ || !player) return;
    soldierNum_->setString(std::to_string(player->getForces()) + "/" + std::to_string(player->getMaxForces()));
}

void WKSilverBattleView::updateMiningInfo()
{
    WKSilverBattleSelfInfo* own = ownState();
    if (!own) return;
    if (miningInfo_) miningInfo_->setString(own->getMininginfo()->getString());
    if (defNum_) {
        // In UTF-8 the fixed text takes 28 bytes and an int at most 11 more, so 64 bytes hold the
        // result with its end mark.
        char text[64];
        std::snprintf(text, sizeof text, "成功防御了： %d次进攻", own->getDefnum());
        defNum_->setString(text);
    }
}

// Sets two separate things: the own nation's bonus, then the alliance picture. An empty effect
// list skips just the first and leaves the bonus display as it was.
void WKSilverBattleView::updateNationBuff()
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return;
    WKSilverBattleSelfInfo* own = battle->getSelfInfo();
    engine::Array* effects = battle->getNationEffectArray();
    if (effects->count() > 0) {
        // levels is indexed by nation 1 to 3, and other nations are dropped before they can index
        // outside it. With own nation 2 and (nation, effect) entries (1, 3), (2, 1), (3, 2), shown
        // is 0 after the first, 1 after the second and still 1 after the third, which gives +10%.
        int levels[4] = {0, 0, 0, 0};
        int shown = 0;
        for (engine::Object* entry : *effects) {
            auto* effect = static_cast<WKSilverBattleNationEffectInfo*>(entry);
            if (effect->getNation() >= 1 && effect->getNation() <= 3) levels[effect->getNation()] = effect->getEffect();
            const int nation = own->getNation();
            const int level = nation >= 1 && nation <= 3 ? levels[nation] : 0;
            if (level >= 1 && level <= 3) shown = level;
        }
        const char* texts[] = {"", "国家加成：\n同仇敌忾\n攻防+10%", "国家加成：\n背水一战\n攻防+30%",
                               "国家加成：\n破釜沉舟\n攻防+50%"};
        if (shown) {
            if (nationBuffDesc_) {
                nationBuffDesc_->setString(texts[shown]);
                nationBuffDesc_->setVisible(true);
            }
            const std::string frame = "silverbattle_nationbuff" + std::to_string(shown) + ".png";
            if (engine::Sprite* picture = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame.c_str())) {
                // Takes just the frame from a temporary sprite, so the node on screen keeps its
                // place and scale. If no picture is found, the previous frame stays.
                nationBuffPic_->setDisplayFrame(picture->displayFrame());
            }
            nationBuffPic_->setVisible(true);
        } else {
            if (nationBuffDesc_) nationBuffDesc_->setVisible(false);
            nationBuffPic_->setVisible(false);
        }
    }
    // All are hidden first because the alliance may have changed since the last call.
    for (engine::Sprite* ally : {weiShuAlly_.get(), weiWuAlly_.get(), wuShuAlly_.get()}) {
        if (ally) ally->setVisible(false);
    }
    const int ally = own->getMnation();
    const int nation = own->getNation();
    // Each picture stands for a pair in either order: 1 with 2, 1 with 3, 2 with 3. Own nation 3
    // allied to 1 gives weiWuAlly_, and so does 1 allied to 3. An mnation outside 1 to 3 leaves
    // all hidden.
    engine::Sprite* picture = ally == 1   ? (nation == 2 ? weiShuAlly_.get() : weiWuAlly_.get())
                              : ally == 2 ? (nation == 1 ? weiShuAlly_.get() : wuShuAlly_.get())
                              : ally == 3 ? (nation == 1 ? weiWuAlly_.get() : wuShuAlly_.get())
                                          : nullptr;
    if (picture) picture->setVisible(true);
}

// Splits the held text at commas and compares whole numbers, so ability 1 is not found in "12".
// For "1,3" the first pass reads "1" and moves start to 2; the second finds no comma, reads "3"
// and ends. Without a battle state nothing counts as held.
bool WKSilverBattleView::isHaveAbility(int ability) const
{
    WKSilverBattleXmlInfo* battle = battleState();
    if (!battle) return false;
    const std::string& held = battle->getInspireInfo()->getAbility()->getString();
    size_t start = 0;
    // The equal case covers a trailing comma: in "1," start becomes 2, the text's length, where
    // substr is still valid and gives an empty piece that is skipped.
    while (start <= held.size()) {
        const size_t comma = held.find(',', start);
        const std::string piece = held.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty() && engine::String::create(piece)->intValue() == ability) return true;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return false;
}

void WKSilverBattleView::showAbilityTip(engine::Object* sender, unsigned)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || !hudView_) return;
    // The earlier tip may still be fading, so it goes first; otherwise two would overlap. Clearing
    // the member keeps it from naming the old tip if the new picture fails to load.
    if (abilityTip_) abilityTip_->removeFromParentAndCleanup(true);
    setAbilityTip(nullptr);
    engine::Sprite* tip = engine::Sprite::create("battle/silverbattle/smallbg.png");
    if (!tip) return;
    tip->setAnchorPoint(engine::Point(0, 1));
    // The button's position is its top edge and it is 25 high, so the tip starts 5 units below it.
    // The x is the first button's left edge, whichever button was tapped.
    tip->setPosition(engine::Point(55, button->getPosition().y - 30));
    hudView_->addChild(tip, 100);
    setAbilityTip(tip);
    const char* texts[] = {"", "速战:对敌人造成的伤害增加10%", "铁壁:自己受到的伤害减少10%", "连战:增加连胜数",
                           "持久:增加连胜数"};
    // The tag indexes texts directly, with place 0 as filler; the range test keeps any other tag
    // from reading outside the array.
    const int k = button->getTag();
    if (engine::LabelTTF* label = createLabel(engine::Size(240, 20), 14, engine::TextAlignment::Center)) {
        label->setString(k >= 1 && k <= 4 ? texts[k] : "");
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(engine::Point(0, 0));
        tip->addChild(label);
    }
    // The nullptr ends the action list. Removal comes after the three-second fade, so the tip
    // takes itself off the panel.
    tip->runAction(engine::Sequence::create(engine::FadeOut::create(3.0f), engine::RemoveSelf::create(), nullptr));
}

void WKSilverBattleView::updateAbility()
{
    for (engine::Object* entry : *abilitys_) {
        auto* button = static_cast<engine::ControlButton*>(entry);
        const int k = button->getTag();
        const std::string picture =
            "battle/legiobattle/battle_buff" + std::to_string(k) + (isHaveAbility(k) ? ".png" : "_gray.png");
        // Each control state gets a sprite of its own, because one node cannot have two places in
        // the tree.
        if (engine::Scale9Sprite* lit = engine::Scale9Sprite::create(picture)) {
            button->setBackgroundSpriteForState(lit, engine::kControlStateSelected);
        }
        if (engine::Scale9Sprite* normal = engine::Scale9Sprite::create(picture)) {
            button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
        }
    }
}

