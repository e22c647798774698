// The waiting room's controls, its redraws from the stored team status and its requests.
#include "legionbattle/WKLegioBattleWaitView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/mapValues.h"
#include "core/nodeFactories.h"
#include "core/numbers.h"
#include "core/screenScale.h"
#include "generals/WKDraughtView.h"
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/legionBattleText.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "widgets/WKBattleTimerLabel.h"
#include "widgets/layoutNodes.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace {

// Sizes the three tables below and the row of buff buttons. Ability ids run from 1 to this count,
// and an id's entry is at index id - 1.
constexpr int kBuffs = 4;

const char* const kBuffPictures[kBuffs] = {"battle/legiobattle/battle_buff1.png", "battle/legiobattle/battle_buff2.png",
                                           "battle/legiobattle/battle_buff3.png", "battle/legiobattle/battle_buff4.png"};
const char* const kBuffGreyPictures[kBuffs] = {
    "battle/legiobattle/battle_buff1_gray.png", "battle/legiobattle/battle_buff2_gray.png",
    "battle/legiobattle/battle_buff3_gray.png", "battle/legiobattle/battle_buff4_gray.png"};
const char* const kBuffTips[kBuffs] = {"速战:对敌人造成的伤害增加10%。", "铁壁:自己受到的伤害减少10%。", "连战:增加连胜数。",
                                       "持久:增加连胜数。"};

// Null when there is no team status or when it has no state part. Callers look it up afresh each
// time instead of keeping the pointer, so a redraw shows whatever status is stored at that moment.
WKLegioBattleResstatedtoInfo* storedState()
{
    WKLegioBattleTeamXmlInfo* team = WKPlayerDataManager::sharedInstance()->getLegioBattleTeamXmlInfo();
    return team ? team->getResstatedto() : nullptr;
}

std::string text(engine::String* value)
{
    return value ? value->getString() : std::string();
}

// 3 present of 10 allowed reads "3/10部队".
std::string counts(int present, int allowed)
{
    return std::to_string(present) + "/" + std::to_string(allowed) + "部队";
}

// Without player info the capacity is 0, so a force of 500 would show as "500/0".
int capacity()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getMaxForces() : 0;
}

// The parent gets the label as a child. The pointer is returned for the labels whose text changes
// later; the callers for fixed texts ignore it.
engine::LabelTTF* panelLabel(engine::Node* parent, engine::Size size, int fontSize, engine::TextAlignment alignment,
                             const std::string& value, engine::Color3B colour, engine::Point position)
{
    engine::LabelTTF* label = createLabel(size, fontSize, alignment);
    label->setString(value);
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

// A missing picture gives an empty sprite, so callers can place and fill the result without a null
// test. Its size may then be zero, which matters where a layout is derived from it.
engine::Sprite* spriteOf(const char* file)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

// --- Construction ---

WKLegioBattleWaitView* WKLegioBattleWaitView::create()
{
    auto* room = new WKLegioBattleWaitView();
    if (!room->init()) {
        room->release();
        return nullptr;
    }
    room->autorelease();
    return room;
}

// The list exists from the start, so code that walks the buff buttons finds an empty list before
// `loadUI` has run.
WKLegioBattleWaitView::WKLegioBattleWaitView() : abilitys_(engine::Array::create()) {}

WKLegioBattleWaitView::~WKLegioBattleWaitView()
{
    // Requests are sent with this room as their target. They are withdrawn here so that a late
    // reply does not reach a destroyed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
}

void WKLegioBattleWaitView::setLegioView(WKLegioBattleView* view)
{
    legioView_ = view;
}

WKLegioBattleView* WKLegioBattleWaitView::getLegioView() const
{
    return legioView_.get();
}

void WKLegioBattleWaitView::loadUI(int mode)
{
    // Kept for `leave` and `giveUp_cmd`, which choose their command by it. The team status must be
    // stored before this call, otherwise the room stays without controls. Call it once per room: a
    // second call would add every control again and leave eight buttons in the buff list, where
    // the code expects ability ids 1 to 4.
    mode_ = mode;
    WKLegioBattleTeamXmlInfo* team = WKPlayerDataManager::sharedInstance()->getLegioBattleTeamXmlInfo();
    WKLegioBattleResstatedtoInfo* state = storedState();
    if (!state) {
        engine::log("legion battle: waiting room without a team status");
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float W = window.width;
    const float H = window.height;
    const float s = getMinWinScaleSize();
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    const auto cornerButton = [&](const char* frame, engine::Size size, engine::Point position,
                                  void (WKLegioBattleWaitView::*action)(engine::Object*, unsigned)) {
        engine::Scale9Sprite* background = resources->getCCScale9SpriteFromSpriteFrames(frame);
        // A missing frame is replaced by an empty background, so the button still exists and can
        // be pressed. The size is in unscaled units and grows with the button's scale, while the
        // position is already in window units.
        if (!background) background = engine::Scale9Sprite::create();
        engine::ControlButton* button = createButton(background, size);
        if (!button) return;
        button->setScale(s);
        button->setPosition(position);
        button->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(action),
                                                    engine::kControlEventTouchUpInside);
        addChild(button);
    };

    // 1. Corner buttons.
    const bool leader = (mode == LegioBattleTypeResWar || mode == LegioBattleTypeBowlderResWar) && team &&
                        team->getIsLeader() != 0;
    // Starting and cancelling are offered to the leader of a resource or bowlder war only. In an
    // area war even a leader gets just the leave button, which is why `giveUp_cmd` handles two
    // modes and `leave` three.
    if (leader) {
        cornerButton("campaign_battle_btn.png", {210, 80}, {W - 230 * s, 183 * s}, &WKLegioBattleWaitView::fight);
        cornerButton("campaign_leave_btn.png", {96, 78}, {W - 123 * s, 93 * s}, &WKLegioBattleWaitView::leave);
        cornerButton("campaign_retreat_btn.png", {96, 78}, {W - 227 * s, 93 * s}, &WKLegioBattleWaitView::giveUp);
    } else {
        cornerButton("campaign_leave_btn.png", {96, 78}, {W - 122 * s, 93 * s}, &WKLegioBattleWaitView::leave);
    }

    // 2. Start countdown.
    engine::Sprite* countdownBg = resources->getCCSpriteFromSpriteFrames("campaign_countdown_bg.png");
    if (!countdownBg) countdownBg = engine::Sprite::create();
    countdownBg->setScale(s);
    countdownBg->setPosition(engine::Point(W / 2, H / 2));
    addChild(countdownBg);
    const engine::Size countdownSize = countdownBg->getContentSize();
    // The stored time is divided by 1000 for the label: 90000 starts it at 90. The label is a
    // child of the background, so it is placed in the background's unscaled coordinates and takes
    // over its scale.
    if (WKBattleTimerLabel* countdown = WKBattleTimerLabel::create(countdownSize, state->getTime() / 1000, "LegionBattle")) {
        countdown->setFontSize(20);
        countdown->setPosition(engine::Point(countdownSize.width / 2, countdownSize.height / 2));
        countdownBg->addChild(countdown);
        countdown->beginTime();
    }

    // 3. Info panel.
    setHudView(engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 240, 240));
    // Makes the position refer to the anchor, here the top-left corner. The panel is pushed 4
    // units past the window's corner, scaled by width and height separately, unlike its content,
    // which uses the smaller common scale.
    hudView_->ignoreAnchorPointForPosition(false);
    hudView_->setScale(s);
    hudView_->setAnchorPoint(engine::Point(0, 1));
    hudView_->setPosition(engine::Point(-4 * getWinScaleX(), H + 4 * getWinScaleY()));
    addChild(hudView_);
    engine::Sprite* panel = spriteOf("battle/legiobattle/campaign_lefttop_bg.png");
    panel->setAnchorPoint(engine::Point(0, 1));
    panel->setPosition(engine::Point(8, 232));
    hudView_->addChild(panel);
    // The texts are laid out from the picture's own size, cut to whole numbers, and the divisions
    // below are whole too. For a width of 230, w / 4 is 57 and the left column lies at 73; 3 * 230
    // / 4 is 172 and the right column lies at 168.
    const int w = static_cast<int>(panel->getContentSize().width);
    const int h = static_cast<int>(panel->getContentSize().height);
    const float left = w / 4 + 16;
    const float right = 3 * w / 4 - 4;
    const auto centred = engine::TextAlignment::Center;
    panelLabel(hudView_, {205, 36}, 24, centred, text(state->getResname()), {202, 207, 156},
               {static_cast<float>(w / 2 + 10), static_cast<float>(h - 39)});
    panelLabel(hudView_, {100, 30}, 18, centred, text(state->getAttacker()), {216, 121, 120},
               {left, static_cast<float>(h - 86)});
    panelLabel(hudView_, {100, 30}, 18, centred, text(state->getDefender()), {176, 197, 216},
               {right, static_cast<float>(h - 86)});
    // From here on the labels are kept, because they are rewritten later: the counts and forces by
    // `updateInfo`, the two levels by `inspireReply`.
    setAttPercent(panelLabel(hudView_, {100, 30}, 18, centred, counts(state->getAttnum(), state->getAttmaxnum()),
                             {255, 251, 240}, {left, static_cast<float>(h - 115)}));
    setDefPercent(panelLabel(hudView_, {100, 30}, 18, centred, counts(state->getDefnum(), state->getDefmaxnum()),
                             {255, 251, 240}, {right, static_cast<float>(h - 115)}));
    setAttLv(panelLabel(hudView_, {40, 30}, 22, engine::TextAlignment::Left, std::to_string(state->getAttlv()),
                        {255, 0, 0}, {static_cast<float>(w / 4 + 45), static_cast<float>(h - 145)}));
    setDefLv(panelLabel(hudView_, {40, 30}, 22, engine::TextAlignment::Left, std::to_string(state->getDeflv()),
                        {0, 0, 255}, {static_cast<float>(3 * w / 4 + 15), static_cast<float>(h - 145)}));
    setForces(panelLabel(hudView_, {150, 30}, 18, centred,
                         std::to_string(state->getForces()) + "/" + std::to_string(capacity()), {255, 255, 255},
                         {static_cast<float>(w / 2 + 26), static_cast<float>(h - 219)}));

    // 4. Buff buttons.
    const float buffX[kBuffs] = {55, 104, 154, 204};
    // The order of creation matters: button i stands for ability i + 1, and both `refreshAbility`
    // and `showTip` go by the position in the list. The buttons start in colour, and inactive ones
    // turn grey once `refreshAbility` runs.
    for (int i = 0; i < kBuffs; ++i) {
        engine::ControlButton* buff = createButton(kBuffPictures[i], {25, 25});
        if (!buff) buff = createButton(engine::Scale9Sprite::create(), {25, 25});
        buff->setPosition(engine::Point(buffX[i], static_cast<float>(h - 163)));
        buff->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKLegioBattleWaitView::showTip),
                                                  engine::kControlEventTouchUpInside);
        hudView_->addChild(buff);
        abilitys_->addObject(buff);
    }

    // 5. Inspiration buttons.
    const auto inspireButton = [&](const char* picture, const char* pressed, engine::Size size, engine::Point position,
                                   void (WKLegioBattleWaitView::*action)(engine::Object*, unsigned)) {
        // Works like the corner buttons, but from picture files and with a pressed look. The
        // button is returned so that the caller can keep it. If the pressed picture is missing,
        // the button goes without that look.
        engine::ControlButton* button = createButton(picture, size);
        if (!button) button = createButton(engine::Scale9Sprite::create(), size);
        if (engine::Scale9Sprite* highlighted = engine::Scale9Sprite::create(pressed)) {
            button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
        }
        button->setScale(s);
        button->setPosition(position);
        button->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(action),
                                                    engine::kControlEventTouchUpInside);
        addChild(button);
        return button;
    };
    setNormalInspire(inspireButton("battle/legiobattle/campaign_normalinspire_btn.png",
                                   "battle/legiobattle/campaign_normalinspire_btn1.png", {98, 60}, {273 * s, H - 67 * s},
                                   &WKLegioBattleWaitView::normalInspirePress));
    setGoldInspire(inspireButton("battle/legiobattle/campaign_goldinspire_btn.png",
                                 "battle/legiobattle/campaign_goldinspire_btn1.png", {98, 60}, {273 * s, H - 124 * s},
                                 &WKLegioBattleWaitView::goldInspirePress));
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Shown from VIP level 5 up, and hidden when the player info is missing. The button is created
    // in either case, so the pointer is set whatever the level.
    goldInspire_->setVisible(player && player->getVip() > 4);

    // 6. Cooldown background.
    setInspireCDBg(spriteOf("battle/legiobattle/campaign_inspirecd_bg.png"));
    inspireCDBg_->setScale(s);
    inspireCDBg_->setAnchorPoint(engine::Point(0, 1));
    inspireCDBg_->setPosition(engine::Point(273 * s, H - 194 * s));
    // Stays hidden until `refreshInspire` finds time left on the cooldown. That method does
    // nothing until this background exists.
    inspireCDBg_->setVisible(false);
    addChild(inspireCDBg_);

    // 7. Recruit.
    setPopulation(inspireButton("battle/legiobattle/campaign_recruit_btn.png", "battle/legiobattle/campaign_recruit_btn1.png",
                                {122, 48}, {273 * s, H - 14 * s}, &WKLegioBattleWaitView::populationPress));
}

// --- Redraws ---

void WKLegioBattleWaitView::updateInfo()
{
    WKLegioBattleResstatedtoInfo* state = storedState();
    if (!state) return;
    // The labels are tested because `loadUI` can return before it makes them. The inspiration
    // levels are left alone here.
    if (attPercent_) attPercent_->setString(counts(state->getAttnum(), state->getAttmaxnum()));
    if (defPercent_) defPercent_->setString(counts(state->getDefnum(), state->getDefmaxnum()));
    if (forces_) forces_->setString(std::to_string(state->getForces()) + "/" + std::to_string(capacity()));
}

bool WKLegioBattleWaitView::isHaveAbility(int id) const
{
    WKLegioBattleResstatedtoInfo* state = storedState();
    if (!state) return false;
    // The abilities are a comma-separated list, and whole items are compared as numbers, so id 1
    // is not found in "12". For id 3 in "1,3" the first pass reads "1" and moves the start to 2,
    // the second finds no further comma, reads "3" and matches.
    const std::string list = text(state->getAbility());
    size_t start = 0;
    for (;;) {
        const size_t end = list.find(',', start);
        const std::string item = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty items are skipped before the conversion, so an empty list or a doubled comma
        // matches no id.
        if (!item.empty() && legionInt(item) == id) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

void WKLegioBattleWaitView::refreshAbility()
{
    if (!storedState()) return;
    // Bounded by the tables and by the buttons that exist, so it does nothing before `loadUI` has
    // filled the list. Ids count from 1, list positions from 0.
    for (int id = 1; id <= kBuffs && static_cast<unsigned>(id) <= abilitys_->count(); ++id) {
        auto* button = static_cast<engine::ControlButton*>(abilitys_->objectAtIndex(id - 1));
        const char* picture = isHaveAbility(id) ? kBuffPictures[id - 1] : kBuffGreyPictures[id - 1];
        if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(picture)) {
            button->setBackgroundSpriteForState(background, engine::kControlStateNormal);
        }
    }
}

void WKLegioBattleWaitView::refreshInspire()
{
    WKLegioBattleResstatedtoInfo* state = storedState();
    if (!state || !inspireCDBg_) return;
    // The timer is built anew on each refresh instead of being reset, so the old label has to
    // leave the background first or two countdowns would overlap.
    if (inspireCD_) inspireCD_->removeFromParentAndCleanup(true);
    // Held within int: the cooldown is a server number, however large.
    const int seconds = truncateToInt(state->getInspirecd() / 1000.0f);
    // The fraction is dropped: a cooldown of 4500 starts at 4, and one of 900 gives 0 and leaves
    // the background hidden.
    setInspireCD(WKBattleTimerLabel::create(engine::Size(90, 30), seconds, "inspireLabel"));
    if (!inspireCD_) return;
    inspireCD_->setAnchorPoint(engine::Point(0, 0));
    inspireCD_->setPosition(engine::Point(-2, -1));
    inspireCD_->setFontSize(22);
    inspireCDBg_->addChild(inspireCD_);
    inspireCD_->beginTime();
    inspireCDBg_->setVisible(inspireCD_->getNumberOfTime() > 0);
}

void WKLegioBattleWaitView::showTip(engine::Object* sender, unsigned)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    // The position in the list selects the tip. A button that is not among the first four gets an
    // empty text.
    const unsigned index = abilitys_->indexOfObject(button);
    const char* tip = index < static_cast<unsigned>(kBuffs) ? kBuffTips[index] : "";
    engine::Sprite* background = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("smallbg.png");
    if (!background) background = engine::Sprite::create();
    const engine::Size size = background->getContentSize();
    // Stretches the picture to 240x20 whatever its own size: one of 120x40 is scaled by 2 and 0.5.
    // The test prevents a division by zero with the empty replacement sprite.
    if (size.width > 0 && size.height > 0) {
        background->setScaleX(240 / size.width);
        background->setScaleY(20 / size.height);
    }
    background->setAnchorPoint(engine::Point(0, 1));
    background->setPosition(engine::Point(0, 0));
    // Added before the label, so the text is drawn over it. Both are children of the button and
    // move with it.
    button->addChild(background);
    engine::LabelTTF* label = createLabel({240, 20}, 14, engine::TextAlignment::Center);
    label->setString(tip);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setPosition(engine::Point(0, 0));
    button->addChild(label);
    // Background and label fade separately but for the same 3 s, and each then removes itself, so
    // nothing has to be kept for cleaning up.
    for (engine::Node* node : {static_cast<engine::Node*>(background), static_cast<engine::Node*>(label)}) {
        node->runAction(engine::Sequence::create(engine::FadeOut::create(3), engine::RemoveSelf::create(), nullptr));
    }
}

// --- Inspiration ---

void WKLegioBattleWaitView::sendInspire(const char* type, const char* tag)
{
    // Both kinds of inspiration use the same command. The type in the parameters tells them apart
    // in the request, and the tag tells them apart again in `requestDidFinish`.
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(type), "inspireType");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "inspire", parameters, tag, true);
}

void WKLegioBattleWaitView::normalInspirePress(engine::Object*, unsigned)
{
    sendInspire("1", "normalInspire");
}

void WKLegioBattleWaitView::goldInspirePress(engine::Object*, unsigned)
{
    // The price in the question comes from the stored status, so nothing is asked or sent without
    // one.
    WKLegioBattleResstatedtoInfo* state = storedState();
    if (!state) return;
    // Gold goes only once the player has seen and accepted the price.
    if (!WKGoldConfirmManager::sharedInstance()->needsConfirm(kGoldInspireConfirmId)) {
        sendGoldInspire();
        return;
    }
    const std::string question = "您确定要花费" + std::to_string(state->getGold()) + "金币鼓舞士气吗？";
    // Accepting calls `sendGoldInspire`, the same method as the direct way above, so the gold
    // command is sent from one place. Declining has no callback here.
    if (WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
            question, this, engine::selector<engine::ControlSelector>(&WKLegioBattleWaitView::sendGoldInspire), nullptr,
            nullptr, kGoldInspireConfirmId)) {
        confirm->show();
    }
}

void WKLegioBattleWaitView::sendGoldInspire(engine::Object*, unsigned)
{
    sendInspire("2", "goldInspire");
}

void WKLegioBattleWaitView::inspireReply(bool gold, engine::Dictionary* reply)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float s = getMinWinScaleSize();
    // One line of text reports success and refusal alike, in a label that belongs to no member and
    // removes itself after fading.
    engine::LabelTTF* label = createLabel({300, 28}, 20, engine::TextAlignment::Center);
    label->setScale(s);
    label->setAnchorPoint(engine::Point(0, 1));
    // The line appears beside the button that was pressed, 16 units below that button's own y: 124
    // + 16 = 140 for gold and 67 + 16 = 83 for the normal one.
    label->setPosition(engine::Point(370 * s, window.height - (gold ? 140 : 83) * s));
    WKLegioBattleResstatedtoInfo* state = storedState();
    if (mapInt(reply, "succ") == 1) {
        // The reply is not asked for the cost; it is taken from the stored status, as gold or as
        // merit by kind, and is 0 when no status is stored.
        const int spent = state ? (gold ? state->getGold() : state->getJungong()) : 0;
        label->setString(gold ? "您已花费" + std::to_string(spent) + "金币，鼓舞成功。"
                              : "您已花费" + std::to_string(spent) + "军功，鼓舞成功。");
        // The new levels are taken straight from the reply, so they show without waiting for the
        // next team status.
        if (attLv_) attLv_->setString(std::to_string(mapInt(reply, "attlv")));
        if (defLv_) defLv_->setString(std::to_string(mapInt(reply, "deflv")));
    } else {
        label->setString(mapText(reply, "message"));
    }
    addChild(label);
    label->runAction(engine::Sequence::create(engine::FadeOut::create(4), engine::RemoveSelf::create(), nullptr));
    // Runs after a refusal too. These two redraws use the status already stored; the call on the
    // view below then asks for a new one, which also brings the markers up to date.
    refreshAbility();
    refreshInspire();
    if (WKLegioBattleView* view = legioView_.get()) view->updateWaitTroops();
}

// --- Leaving, retreat and battle ---

void WKLegioBattleWaitView::sendQuit(const char* module, const char* command, const char* tag)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module, command, nullptr, tag, true);
}

void WKLegioBattleWaitView::leave(engine::Object*, unsigned)
{
    // Each war has its own quit command and tag, and other modes send nothing. The room stays open
    // until the reply arrives, and `requestDidFinish` does the closing.
    switch (mode_) {
    case LegioBattleTypeResWar: sendQuit("resWar", "quit", "quitResWar"); break;
    case LegioBattleTypeAreaWar: sendQuit("areaWar", "quit", "quitAreaWar"); break;
    case LegioBattleTypeBowlderResWar: sendQuit("resWar", "quitBowlderResWar", "quitBowlderResWar"); break;
    default: break;
    }
}

void WKLegioBattleWaitView::giveUp(engine::Object*, unsigned)
{
    // Only asks the question. The cancel command goes out from `giveUp_cmd` once the player
    // accepts.
    if (WKAlertPanel* confirm = WKAlertPanel::create(
            "您确定要终止此次战斗吗？", this, engine::selector<engine::ControlSelector>(&WKLegioBattleWaitView::giveUp_cmd),
            nullptr)) {
        confirm->show();
    }
}

void WKLegioBattleWaitView::giveUp_cmd(engine::Object*, unsigned)
{
    // The commands differ but share one tag, since both replies are handled alike. Unlike a
    // refused leave, a refused cancel keeps the room open.
    if (mode_ == LegioBattleTypeResWar) sendQuit("resWar", "cancelWar", "cancelWar");
    else if (mode_ == LegioBattleTypeBowlderResWar) sendQuit("resWar", "cancelBowlderResWar", "cancelWar");
}

void WKLegioBattleWaitView::fight(engine::Object*, unsigned)
{
    if (WKAlertPanel* confirm = WKAlertPanel::create(
            "您确定要立刻开战吗？", this, engine::selector<engine::ControlSelector>(&WKLegioBattleWaitView::fight_cmd), nullptr)) {
        confirm->show();
    }
}

void WKLegioBattleWaitView::fight_cmd(engine::Object*, unsigned)
{
    engine::Ref<WKLegioBattleWaitView> keep = this;  // the view may hold the last reference
    // No request is sent from the room: this starts the entrance, and the view's `begin` sends the
    // start later. The room then removes itself, which does no more than that if the view is
    // already gone.
    if (WKLegioBattleView* view = legioView_.get()) view->startAnimationIn();
    removeFromParentAndCleanup(true);
}

void WKLegioBattleWaitView::closeLegioView()
{
    // Closing the view takes the whole screen away, the room included. Without a view the room can
    // remove only itself.
    if (WKLegioBattleView* view = legioView_.get()) {
        view->close();
    } else {
        removeFromParentAndCleanup(true);
    }
}

// --- Recruiting ---

void WKLegioBattleWaitView::populationPress(engine::Object*, unsigned)
{
    // Pressing again replaces the page, so two never lie on top of each other. If the layout does
    // not load or is of another class, the member ends up null and nothing is shown.
    if (draughtView_) draughtView_->removeFromParentAndCleanup(true);
    setDraughtView(dynamic_cast<WKDraughtView*>(nodeFromCcb("zhengbing")));
    if (!draughtView_) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    draughtView_->ignoreAnchorPointForPosition(false);
    // The page uses the panel scale, not the scale of the room's other controls.
    draughtView_->setScale(getPanelWinScaleSize());
    draughtView_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    draughtView_->setPosition(engine::Point(window.width / 2, window.height / 2));
    draughtView_->loadPageData();
    addChild(draughtView_);
    if (engine::ControlButton* close = createButton("ui/ccbResources/tongyong/zhengshou_btn_guanbi.png", {50, 50})) {
        const engine::Size page = draughtView_->getContentSize();
        close->setAnchorPoint(engine::Point(1, 1));
        // Measured in the page's own coordinates, 4 units in from its top-right corner. As a child
        // of the page the button disappears together with it.
        close->setPosition(engine::Point(page.width - 4, page.height - 4));
        close->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKLegioBattleWaitView::closeDraughtView),
            engine::kControlEventTouchUpInside);
        draughtView_->addChild(close);
    }
}

void WKLegioBattleWaitView::closeDraughtView(engine::Object*, unsigned)
{
    // The member still refers to the removed page until the next press replaces it. Asking for the
    // team status afterwards lets the room pick up forces that recruiting has changed.
    if (draughtView_) draughtView_->removeFromParentAndCleanup(true);
    if (WKLegioBattleView* view = legioView_.get()) view->updateWaitTroops();
}

// --- Replies ---

void WKLegioBattleWaitView::requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error)
{
    // A string cannot be built from a null pointer, so a missing tag becomes an empty name, which
    // matches none of the cases below.
    const std::string name = tag ? tag : "";
    const bool left = name == "quitResWar" || name == "quitAreaWar" || name == "quitBowlderResWar";
    if (error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        // A refused leave (most often from a team the server has dropped already) still lets
        // the player out: the room has no other way to go.
        if (left) closeLegioView();
        // A refused inspiration or cancel ends here with its alert, and the room stays usable. The
        // reply is not read when there is an error.
        return;
    }
    if (name == "normalInspire" || name == "goldInspire") {
        inspireReply(name == "goldInspire", reply);
    } else if (left || name == "cancelWar") {
        closeLegioView();
    }
}

// --- Properties ---

engine::LayerColor* WKLegioBattleWaitView::getHudView() const { return hudView_; }
// As with the setters below, just the held reference changes. Adding the new node to the room or
// removing the old one is up to the caller.
void WKLegioBattleWaitView::setHudView(engine::LayerColor* view) { hudView_ = view; }
engine::LabelTTF* WKLegioBattleWaitView::getAttPercent() const { return attPercent_; }
void WKLegioBattleWaitView::setAttPercent(engine::LabelTTF* label) { attPercent_ = label; }
engine::LabelTTF* WKLegioBattleWaitView::getDefPercent() const { return defPercent_; }
void WKLegioBattleWaitView::setDefPercent(engine::LabelTTF* label) { defPercent_ = label; }
engine::LabelTTF* WKLegioBattleWaitView::getAttLv() const { return attLv_; }
void WKLegioBattleWaitView::setAttLv(engine::LabelTTF* label) { attLv_ = label; }
engine::LabelTTF* WKLegioBattleWaitView::getDefLv() const { return defLv_; }
void WKLegioBattleWaitView::setDefLv(engine::LabelTTF* label) { defLv_ = label; }
engine::LabelTTF* WKLegioBattleWaitView::getForces() const { return forces_; }
void WKLegioBattleWaitView::setForces(engine::LabelTTF* label) { forces_ = label; }
engine::ControlButton* WKLegioBattleWaitView::getNormalInspire() const { return normalInspire_; }
void WKLegioBattleWaitView::setNormalInspire(engine::ControlButton* button) { normalInspire_ = button; }
engine::ControlButton* WKLegioBattleWaitView::getGoldInspire() const { return goldInspire_; }
void WKLegioBattleWaitView::setGoldInspire(engine::ControlButton* button) { goldInspire_ = button; }
engine::ControlButton* WKLegioBattleWaitView::getPopulation() const { return population_; }
void WKLegioBattleWaitView::setPopulation(engine::ControlButton* button) { population_ = button; }
WKBattleTimerLabel* WKLegioBattleWaitView::getInspireCD() const { return inspireCD_; }
void WKLegioBattleWaitView::setInspireCD(WKBattleTimerLabel* label) { inspireCD_ = label; }
engine::Sprite* WKLegioBattleWaitView::getInspireCDBg() const { return inspireCDBg_; }
void WKLegioBattleWaitView::setInspireCDBg(engine::Sprite* sprite) { inspireCDBg_ = sprite; }
engine::Array* WKLegioBattleWaitView::getAbilitys() const { return abilitys_; }
// The replacement must not be null, must hold control buttons, and must be ordered by ability id:
// `refreshAbility` counts it without a test, casts its entries unchecked and pairs them with
// pictures by position.
void WKLegioBattleWaitView::setAbilitys(engine::Array* buttons) { abilitys_ = buttons; }
WKDraughtView* WKLegioBattleWaitView::getDraughtView() const { return draughtView_; }
void WKLegioBattleWaitView::setDraughtView(WKDraughtView* page) { draughtView_ = page; }
