// The campaign view's tokens, enemy skill list, and the skill, trap and stun effects of the
// events the latest reply reported.
#include "campaign/WKCampaignBattleView.h"

#include "campaign/WKCampaignBattleBlockInfo.h"
#include "campaign/WKCampaignBattleBuffInfo.h"
#include "campaign/WKCampaignBattleEventInfo.h"
#include "campaign/WKCampaignBattleSelfInfo.h"
#include "campaign/WKCampaignBattleSoliderInfo.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaign/WKCampaignBlock.h"
#include "campaign/WKCampaignMapView.h"
#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "prompts/WKAnimationManager.h"
#include "widgets/WKBattleTimerLabel.h"

#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>
#include <vector>

namespace {

// Splits the four nodes of a skill entry between two parents. updateSkillInfo adds nodes with a
// lower tag to magicBoard_ and the others to contentView_; the icon and the small timer are given
// this tag, the heading and the text line are not.
constexpr int kMapTag = 11;

// The name, the effect text and the button picture of one token. All three point at string
// literals, so nothing here is ever freed.
struct TokenRow {
    const char* name;
    const char* effect;
    const char* picture;
};

// The row order is the meaning: token id n is row n - 1, so id 3 is the row 补给. A new row goes at
// the end, and the upper bound in tokenRow must grow with it.
const TokenRow kTokens[] = {
    {"鼓舞", "攻防+20%", "campaignbattle_btn_guwu.png"},
    {"疾驰", "移动时间减半", "campaignbattle_btn_jichi.png"},
    {"补给", "补给", "campaignbattle_btn_bugei.png"},
    {"速战", "攻击时间减半", "campaignbattle_btn_suzhan.png"},
    {"急救", "攻击不减少兵力", "campaignbattle_btn_jijiu.png"},
    {"强攻", "攻防+50%,但攻击时间加倍", "campaignbattle_btn_qianggong.png"},
    {"行军", "无视地形行军", "campaignbattle_btn_xingjun.png"},
};

// The effect pattern is played once when the skill hits; the lasting pattern is repeated for as
// long as the hit army stays trapped or stunned. A null pattern goes with a frame count of 0.
struct SkillRow {
    const char* name;
    const char* icon;
    const char* effect;  // pattern, or null
    // Frames are numbered from 1, so 11 covers the pictures 1 to 11.
    int effectFrames;
    const char* lasting;
    int lastingFrames;
};

// Indexed by skill id minus one, like kTokens. Only rows 3 and 7 have a lasting pattern, and these
// are the same two ids for which lastingSeconds can return a time; the two places must agree.
const SkillRow kSkills[] = {
    {"火计", "j1image27.png", nullptr, 0, nullptr, 0},
    {"火烧赤壁", "j1image27.png", "huoshaochibifd%d.png", 11, nullptr, 0},
    {"陷阱", "j1image25.png", "xianjingfd%d.png", 11, "xianjingxg%d.png", 5},
    {"复活", "j1image27.png", nullptr, 0, nullptr, 0},
    {"医疗", "j1image21.png", nullptr, 0, nullptr, 0},
    {"落石", "j1image23.png", "luoshifd%d.png", 6, nullptr, 0},
    {"雷击", "j1image19.png", "luoleifd%d.png", 10, "luoleixg%d.png", 7},
};

// Ids come from replies, so the range is checked before the table is touched: 1 gives the first
// row, 7 the last, and 0, 8 or a negative id gives null.
const TokenRow* tokenRow(int token)
{
    return token >= 1 && token <= 7 ? &kTokens[token - 1] : nullptr;
}

// Same rule as tokenRow, null outside 1 to 7. The -1 that getSkillEffectPics accepts is therefore
// not a row and has to be handled before this lookup.
const SkillRow* skillRow(int skill)
{
    return skill >= 1 && skill <= 7 ? &kSkills[skill - 1] : nullptr;
}

// Builds picture names, not pictures: "luoshifd%d.png" with 6 gives luoshifd1.png to
// luoshifd6.png. Null means that there is nothing to animate, and callers test for it.
engine::Array* framesOf(const char* pattern, int count)
{
    if (!pattern || count <= 0) return nullptr;
    engine::Array* frames = engine::Array::create();
    for (int i = 1; i <= count; ++i) frames->addObject(engine::String::createWithFormat(pattern, i));
    return frames;
}

// The result can be null and is tested before use by each caller. They also cast it to a
// FiniteTimeAction, which a sequence or a repeat needs.
engine::Action* animation(engine::Array* frames, float duration, int repeat)
{
    return WKAnimationManager::sharedInstance()->createAniFromPak(frames, duration, repeat);
}

// Accepts a null node and a block without an army, so callers need one null check on the result
// instead of three.
WKCampaignBattleSoliderInfo* armyOf(WKCampaignBlock* node)
{
    WKCampaignBattleBlockInfo* info = node ? node->getBlockInfo() : nullptr;
    return info ? info->getSolider() : nullptr;
}

// The lasting time in seconds of a hit, and whether it is a trap.
int lastingSeconds(int skill, WKCampaignBattleSoliderInfo* army, bool* trap)
{
    *trap = skill == 3;
    // The trap flag is already set at this point, so a caller gets the right drawing offset even
    // when there is no army.
    if (!army) return 0;
    // The army holds milliseconds. The division drops the remainder, so 2999 gives 2 and 999 gives
    // 0, which callers treat as no lasting effect.
    if (skill == 7) return army->getDizzinesscd() / 1000;
    if (skill == 3) return army->getTrapcd() / 1000;
    return 0;
}

}  // namespace

// --- Tables ---

std::string WKCampaignBattleView::getTokenStr(int token)
{
    const TokenRow* row = tokenRow(token);
    return row ? row->name : "";
}

std::string WKCampaignBattleView::getUseTokenStr(int token)
{
    const TokenRow* row = tokenRow(token);
    return row ? row->effect : "";
}

std::string WKCampaignBattleView::getTokenPic(int token)
{
    const TokenRow* row = tokenRow(token);
    // An unknown id falls back to the first picture instead of an empty name, so updateSelfToken
    // still has a file to build a button from.
    return row ? row->picture : kTokens[0].picture;
}

std::string WKCampaignBattleView::getSkillName(int skill)
{
    const SkillRow* row = skillRow(skill);
    return row ? row->name : "";
}

std::string WKCampaignBattleView::getSkillIcon(int skill)
{
    // Skills 1 and 4 are logged along with unknown ids although they have rows. The log changes
    // nothing in the result.
    if (skill == 1 || skill == 4 || !skillRow(skill)) engine::log("error skillId = %d", skill);
    const SkillRow* row = skillRow(skill);
    return row ? row->icon : "j1image27.png";
}

engine::Array* WKCampaignBattleView::getSkillEffectPics(int skill)
{
    // The id -1 stands for the casting animation, which addSkillEffect plays on the army that used
    // a skill, whichever skill it was.
    if (skill == -1) return framesOf("jinnengfdq%d.png", 11);
    const SkillRow* row = skillRow(skill);
    return row ? framesOf(row->effect, row->effectFrames) : nullptr;
}

engine::Array* WKCampaignBattleView::getBuffEffectPics(int skill)
{
    // Gives null for every skill except 3 and 7, because framesOf rejects a null pattern.
    const SkillRow* row = skillRow(skill);
    return row ? framesOf(row->lasting, row->lastingFrames) : nullptr;
}

// --- Tokens ---

void WKCampaignBattleView::updateSelfToken()
{
    // The buttons are rebuilt from nothing on each update. They must leave the view before the
    // array is emptied, since the array is what this method uses to find them again.
    for (engine::Object* object : *selfTokenArray_) static_cast<engine::Node*>(object)->removeFromParent();
    selfTokenArray_->removeAllObjects();
    WKCampaignBattleXmlInfo* state = record();
    if (!state) return;
    const std::string tokens = state->getSelfInfo()->getToken() ? state->getSelfInfo()->getToken()->getString() : "";
    // A missing list can arrive as text, so the written forms of null count as empty too. The old
    // buttons are already gone by now, so an empty list leaves the row empty.
    if (tokens.empty() || tokens == "(null)" || tokens == "null") return;
    const float s = getMaxWinScaleSize();
    std::vector<std::string> pieces;
    split(tokens.c_str(), ",", pieces);
    // Counts the buttons added, not the pieces read, so a skipped piece leaves no gap in the row.
    // The list "3,1," gives two buttons, with the tags 3 and 101.
    int j = 0;
    for (const std::string& piece : pieces) {
        // The list ends with ","; a list without it keeps its last token all the same.
        if (piece.empty()) continue;
        const int k = engine::String(piece).intValue();
        engine::Scale9Sprite* background =
            WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(getTokenPic(k).c_str());
        engine::ControlButton* button = background ? createButton(background, engine::Size(54, 108)) : nullptr;
        if (!button) continue;
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKCampaignBattleView::tokenPress),
            engine::kControlEventTouchUpInside);
        // The hundreds hold the button's place in the list, which a press sends; the rest the
        // token, when it is one of the table's (any other shows as the first and adds nothing, so
        // that no id from a reply can shift the place or overflow the tag).
        button->setTag(j * 100 + (tokenRow(k) ? k : 0));
        button->setScale(s);
        button->setAnchorPoint(engine::Point(0, 0));
        // Buttons stand 60 units apart and are 54 wide, which leaves a gap of 6 before scaling.
        button->setPosition(engine::Point(static_cast<float>(j) * 60 * s, 0));
        addChild(button, 2);
        selfTokenArray_->addObject(button);
        ++j;
    }
}

void WKCampaignBattleView::tokenPress(engine::Object* sender, unsigned)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Once ended_ is set, presses are ignored and no request goes out.
    if (!button || ended_) return;
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    engine::Dictionary* parameters = engine::Dictionary::create();
    // Undoes the packing done in updateSelfToken: tag 101 is place 1, tag 3 is place 0. What is
    // sent is the place in the row, not the token id.
    parameters->setObject(engine::String::create(std::to_string(button->getTag() / 100)), "index");
    sendCampaign("useToken", parameters, "useToken", true);
}

void WKCampaignBattleView::updateUseToken()
{
    WKCampaignBattleXmlInfo* state = record();
    if (!tokenBoard_ || !state) return;
    tokenBoard_->removeAllChildren();
    // The old timer was a child of the board and has just been removed, so the view must stop
    // referring to it. A new one is set only at the end, if a token is still running.
    setTokenTimer(nullptr);
    const int current = state->getSelfInfo()->getCurrenttoken();
    const int left = state->getSelfInfo()->getNexttokentime();
    // Both values are needed: a token without time left, or time without a token, hides the board.
    if (current == 0 || left == 0) {
        tokenBoard_->setVisible(false);
        return;
    }
    tokenBoard_->setVisible(true);
    const engine::Size size = tokenBoard_->getContentSize();
    engine::LabelTTF* effect = createLabel(engine::Size(size.width, 30), 18, engine::TextAlignment::Left);
    effect->setString(getUseTokenStr(current));
    // Anchored by its bottom edge at half height, so the effect text fills the upper half, while
    // the caption and timer hang from the same line by their top edge.
    effect->setAnchorPoint(engine::Point(0, 0));
    effect->setPosition(engine::Point(16, size.height / 2));
    tokenBoard_->addChild(effect);
    engine::LabelTTF* caption = createLabel(engine::Size(130, 30), 18, engine::TextAlignment::Left);
    caption->setString("令牌持续时间:");
    caption->setAnchorPoint(engine::Point(0, 1));
    caption->setPosition(engine::Point(16, size.height / 2));
    tokenBoard_->addChild(caption);
    // The time left is in milliseconds and the timer takes whole seconds, so 90500 starts it at
    // 90.
    if (WKBattleTimerLabel* timer = WKBattleTimerLabel::create(engine::Size(size.width - 120, 30), left / 1000, "")) {
        timer->setFontSize(20);
        timer->setHorizontalAlignment(engine::TextAlignment::Left);
        timer->setAnchorPoint(engine::Point(0, 1));
        timer->setPosition(engine::Point(136, size.height / 2));
        tokenBoard_->addChild(timer);
        timer->beginTime();
        setTokenTimer(timer);
    }
}

// --- Enemy skills ---

void WKCampaignBattleView::updateBlockSkillInfo(WKCampaignBlock* node, int& n)
{
    // Brings one army's skill entry up to date in three steps: move an existing entry to the
    // army's present block, then restart or create it if the army has a skill, else remove it.
    // skillDict_ maps a block key to the entry's nodes and skillOwners_ maps the same key to the
    // army's node, so each change must be made in both.
    WKCampaignBattleSoliderInfo* army = armyOf(node);
    WKCampaignBattleBlockInfo* info = node ? node->getBlockInfo() : nullptr;
    if (!army || !info) return;
    // The key is the block's grid index as text. It changes when the army marches, which is why
    // ownership is tracked by node.
    const std::string key = std::to_string(getIndexOfBlock(info->getX(), info->getY()));
    const int id = army->getSkillid();
    const int seconds = army->getSkillcd() / 1000;
    const float h = mapHeight();

    // An entry follows its army: one made at another place moves here with it.
    for (auto it = skillOwners_.begin(); it != skillOwners_.end(); ++it) {
        // Skips entries of other armies and an entry that is already in the right place.
        if (it->second.get() != node || it->first == key) continue;
        // Armies marching in line: the block this one comes to still holds the entry of the
        // army ahead, which has not been moved on yet. That entry steps aside under a key no
        // block has, and follows its own army when that army's turn comes.
        for (auto& other : skillOwners_) {
            if (other.first != key || other.second.get() == node || !other.second) continue;
            // The counter makes each name unique, so several waiting entries cannot collide. With
            // one army going from block 5 to 6 and another from 6 to 7, the entry at "6" becomes
            // "moving 1", the first army takes "6", and the second later moves "moving 1" to "7".
            const std::string aside = "moving " + std::to_string(++movedSkillEntries_);
            // This reference keeps the nodes alive between leaving the dictionary under one key
            // and entering it under another.
            engine::Ref<engine::Object> ahead(skillDict_->objectForKey(key));
            skillDict_->removeObjectForKey(key);
            if (ahead) skillDict_->setObject(ahead, aside);
            other.first = aside;
        }
        // Held for the same reason as above: the dictionary lets go of the entry before it is
        // stored again.
        engine::Ref<engine::Object> entry(skillDict_->objectForKey(it->first));
        skillDict_->removeObjectForKey(it->first);
        const std::string oldKey = it->first;
        // The iterator is not valid after this, so nothing below uses it and the loop ends with
        // the break.
        skillOwners_.erase(it);
        if (auto* nodes = dynamic_cast<engine::Array*>(entry.get())) {
            // A key holds one entry. If the block is still occupied after the step aside, the
            // moving entry is taken off the screen instead of replacing the one there.
            if (skillDict_->objectForKey(key)) {
                for (engine::Object* each : *nodes) static_cast<engine::Node*>(each)->removeFromParent();
            } else {
                skillDict_->setObject(nodes, key);
                skillOwners_.emplace_back(key, engine::WeakRef<engine::Node>(node));
                if (nodes->count() >= 2) {
                    // Positions 0 and 1 are the icon and the small timer, which sit on the map.
                    // The heading and the text line belong to the board and need no move.
                    static_cast<engine::Node*>(nodes->objectAtIndex(0))
                        ->setPosition(engine::Point(node->getX() + 16, h - node->getY() + 40));
                    static_cast<engine::Node*>(nodes->objectAtIndex(1))
                        ->setPosition(engine::Point(node->getX() + 45, h - node->getY() + 40));
                }
            }
        }
        break;
    }

    auto* entry = dynamic_cast<engine::Array*>(skillDict_->objectForKey(key));
    if (id > 0 && entry) {
        for (engine::Object* each : *entry) {
            auto* timer = dynamic_cast<WKBattleTimerLabel*>(each);
            // Only a countdown that has reached zero is started again; one still running keeps its
            // own time and does not jump on each update.
            if (timer && timer->getNumberOfTime() == 0) {
                timer->setNumberOfTime(seconds);
                timer->beginTime();
            }
        }
        return;
    }
    if (id > 0) {
        engine::Array* nodes = engine::Array::create();
        engine::Sprite* icon = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(getSkillIcon(id).c_str());
        WKBattleTimerLabel* small = WKBattleTimerLabel::create(engine::Size(150, 23), seconds, "skillcd");
        WKBattleTimerLabel* line = WKBattleTimerLabel::create(engine::Size(150, 50), seconds, "skillcd");
        // All three are checked before any is stored, so a failed creation leaves no partial entry
        // in either table.
        if (!icon || !small || !line) return;
        icon->setAnchorPoint(engine::Point(0, 1));
        // The block's y is subtracted from the map height because block coordinates run down the
        // map while node positions run up from the bottom.
        icon->setPosition(engine::Point(node->getX() + 16, h - node->getY() + 40));
        icon->setTag(kMapTag);
        small->setAnchorPoint(engine::Point(0, 1));
        small->setHorizontalAlignment(engine::TextAlignment::Left);
        small->setPosition(engine::Point(node->getX() + 45, h - node->getY() + 40));
        small->beginTime();
        small->setTag(kMapTag);
        engine::LabelTTF* heading = createLabel(engine::Size(175, 30), 20, engine::TextAlignment::Left);
        heading->setString("敌军");
        heading->setAnchorPoint(engine::Point(0, 1));
        heading->setPosition(engine::Point(25, 200));
        heading->setColor(engine::Color3B(255, 255, 255));
        line->setFontSize(18);
        line->setArg1(engine::String::create(army->nameText()));
        line->setArg2(engine::String::create(getSkillName(id)));
        line->setNumberOfTime(seconds);
        line->setAnchorPoint(engine::Point(0, 1));
        // n counts the text lines already placed, so the first stands at 170, the second at 120
        // and the third at 70. It is a reference so that the next army's call continues below this
        // one.
        line->setPosition(engine::Point(25, 170.0f - static_cast<float>(n) * 50));
        line->beginTime();
        line->setHorizontalAlignment(engine::TextAlignment::Left);
        ++n;
        // The order is relied on above, where a moved entry repositions elements 0 and 1. The
        // nodes have no parent yet; updateSkillInfo attaches them.
        nodes->addObject(icon);
        nodes->addObject(small);
        nodes->addObject(heading);
        nodes->addObject(line);
        skillDict_->setObject(nodes, key);
        skillOwners_.emplace_back(key, engine::WeakRef<engine::Node>(node));
        return;
    }
    // Reached when the army has no skill but its block still has an entry: the nodes, the
    // dictionary entry and the owner record all go together.
    if (entry) {
        for (engine::Object* each : *entry) static_cast<engine::Node*>(each)->removeFromParent();
        skillDict_->removeObjectForKey(key);
        for (auto it = skillOwners_.begin(); it != skillOwners_.end(); ++it) {
            if (it->first == key) {
                skillOwners_.erase(it);
                break;
            }
        }
    }
}

void WKCampaignBattleView::dropSkillsOfGoneArmies()
{
    // Removes entries whose army node was destroyed, which empties the weak reference, or was
    // merely taken off the map, which leaves it without a parent.
    for (auto it = skillOwners_.begin(); it != skillOwners_.end();) {
        engine::Node* owner = it->second.get();
        if (owner && owner->getParent()) {
            ++it;
            continue;
        }
        if (auto* nodes = dynamic_cast<engine::Array*>(skillDict_->objectForKey(it->first))) {
            for (engine::Object* each : *nodes) static_cast<engine::Node*>(each)->removeFromParent();
        }
        skillDict_->removeObjectForKey(it->first);
        // Erasing returns the next element, so the loop advances only in the branch that keeps an
        // entry.
        it = skillOwners_.erase(it);
    }
}

void WKCampaignBattleView::updateSkillInfo()
{
    if (skillDict_->count() == 0 || !magicBoard_) return;
    const bool wasVisible = magicBoard_->isVisible();
    magicBoard_->setVisible(true);
    // Nodes are attached only on the call that turns the board from hidden to visible; with the
    // board already showing, the method ends here.
    if (wasVisible) return;
    for (const engine::DictElement& element : *skillDict_) {
        auto* nodes = dynamic_cast<engine::Array*>(element.getObject());
        if (!nodes) continue;
        for (engine::Object* each : *nodes) {
            auto* node = static_cast<engine::Node*>(each);
            // A node that already has a parent is left alone, so it is not added twice and its
            // timer is not started again.
            if (node->getParent()) continue;
            if (node->getTag() < kMapTag) {
                magicBoard_->addChild(node);
            } else if (contentView_) {
                contentView_->addChild(node);
            }
            if (auto* timer = dynamic_cast<WKBattleTimerLabel*>(node)) timer->beginTime();
        }
    }
}

// --- Effects ---

void WKCampaignBattleView::addSkillEffect()
{
    WKCampaignBattleXmlInfo* state = record();
    if (!state || !contentView_) return;
    // An index of -1 means that no trap is being followed. Otherwise the trap ends when its node
    // leaves the map, its army is gone or the army's trap time is 0, and the icons and sprites in
    // trapUIs_ are removed at once.
    if (trapBlockIndex_ != -1) {
        auto* trapped = static_cast<WKCampaignBlock*>(trapBlock_.get());
        WKCampaignBattleSoliderInfo* army = armyOf(trapped);
        if (!trapped || !trapped->getParent() || !army || army->getTrapcd() == 0) {
            for (engine::Object* each : *trapUIs_) static_cast<engine::Node*>(each)->removeFromParent();
            trapUIs_->removeAllObjects();
            trapBlockIndex_ = -1;
            trapBlock_ = nullptr;
        }
    }

    // Each list of events plays once, on the update that brought it.
    engine::Array* events = state->getEventArray();
    // Compares the array itself, not its contents. The record makes a new array for each reply
    // that carries events, so the same pointer means the list was already played.
    if (!events || events == playedEvents_.get()) return;
    playedEvents_ = events;

    const float h = mapHeight();
    const float s = getMaxWinScaleSize();
    engine::Array* cast = getSkillEffectPics(-1);
    for (engine::Object* object : *events) {
        auto* event = static_cast<WKCampaignBattleEventInfo*>(object);
        for (engine::Object* each : *blockArray_) {
            auto* node = static_cast<WKCampaignBlock*>(each);
            WKCampaignBattleSoliderInfo* army = armyOf(node);
            // Events name an army rather than a block, so each block whose army has that name gets
            // the casting animation.
            if (!army || army->nameText() != event->getName()->getString()) continue;
            engine::Sprite* effect = engine::Sprite::create();
            effect->setAnchorPoint(engine::Point(0, 1));
            effect->setPosition(engine::Point(node->getX(), h - node->getY() + 50));
            contentView_->addChild(effect, 100);
            if (engine::Action* play = animation(cast, 1.0f, 1)) {
                effect->runAction(engine::Sequence::createWithTwoActions(static_cast<engine::FiniteTimeAction*>(play),
                                                                         engine::RemoveSelf::create()));
            }
        }
    }

    WKCampaignBlock* own = getSelfBlock();
    const std::string ownName = armyOf(own) ? armyOf(own)->nameText() : "";
    // Number of rows used so far by the status icons of the player's own army; each row sits 48
    // scaled units lower than the one before.
    int shown = 0;
    for (engine::Object* object : *events) {
        auto* event = static_cast<WKCampaignBattleEventInfo*>(object);
        for (engine::Object* buffObject : *event->getBuffArray()) {
            auto* buff = static_cast<WKCampaignBattleBuffInfo*>(buffObject);
            for (unsigned position = 0; position < blockArray_->count(); ++position) {
                auto* node = static_cast<WKCampaignBlock*>(blockArray_->objectAtIndex(position));
                WKCampaignBattleSoliderInfo* army = armyOf(node);
                if (!army || army->nameText() != buff->getName()->getString()) continue;
                bool trap = false;
                const int seconds = lastingSeconds(event->getSkill(), army, &trap);
                if (seconds > 0) {
                    // addBuffEffect reads this list by position: event, buff, node. It refuses a
                    // list of any other length.
                    engine::Array* list = engine::Array::create();
                    list->addObject(event);
                    list->addObject(buff);
                    list->addObject(node);
                    // The lasting effect waits two seconds because the hit effect below first
                    // waits one second and then plays with a duration of one.
                    runAction(engine::Sequence::createWithTwoActions(
                        engine::DelayTime::create(2.0f),
                        engine::CallFuncO::create(
                            this, engine::selector<engine::CallFuncOSelector>(&WKCampaignBattleView::addBuffEffect), list)));
                    if (trap) {
                        // Remembered so that a later update can tell when the trap is over. With
                        // several traps in one list, the last one found is the one followed.
                        trapBlockIndex_ = static_cast<int>(position);
                        trapBlock_ = node;
                    }
                    // Only the player's own army gets a status icon with a countdown in the corner
                    // of the view.
                    if (!ownName.empty() && army->nameText() == ownName) {
                        engine::Sprite* icon = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(
                            event->getSkill() == 7 ? "j1image24.png" : "j1image25.png");
                        if (icon) {
                            // A trap icon can be cleared early when the trap ends. A stun icon is
                            // not registered and goes only when its own delay runs out.
                            if (event->getSkill() != 7) trapUIs_->addObject(icon);
                            icon->setScale(2 * s);
                            icon->setAnchorPoint(engine::Point(0, 1));
                            icon->setPosition(engine::Point(
                                7 * s, getContentSize().height - 94 * s - 48 * getWinScaleY() * static_cast<float>(shown)));
                            addChild(icon, 2);
                            if (WKBattleTimerLabel* timer = WKBattleTimerLabel::create(engine::Size(80, 23), seconds, "skillcd")) {
                                timer->setAnchorPoint(engine::Point(0, 0));
                                timer->setPosition(engine::Point(20, 0));
                                timer->setFontSize(12);
                                icon->addChild(timer);
                                timer->beginTime();
                            }
                            icon->runAction(engine::Sequence::createWithTwoActions(
                                engine::DelayTime::create(static_cast<float>(seconds)), engine::RemoveSelf::create()));
                        }
                        ++shown;
                    }
                }
                // Skills 1, 4 and 5 have no hit pattern, so nothing more is drawn for them.
                engine::Array* frames = getSkillEffectPics(event->getSkill());
                if (!frames) continue;
                engine::Sprite* effect = engine::Sprite::create();
                effect->setAnchorPoint(engine::Point(0, 0));
                // A trap is drawn 40 units lower than other hits.
                effect->setPosition(engine::Point(node->getX(), h - node->getY() - (trap ? 90 : 50)));
                contentView_->addChild(effect, 100);
                if (engine::Action* play = animation(frames, 1.0f, 1)) {
                    effect->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                                               static_cast<engine::FiniteTimeAction*>(play),
                                                               engine::RemoveSelf::create(), nullptr));
                }
            }
        }
    }
}

// Runs two seconds after addSkillEffect scheduled it, so everything in the list is checked again
// before use.
void WKCampaignBattleView::addBuffEffect(engine::Object* object)
{
    auto* list = dynamic_cast<engine::Array*>(object);
    if (!list || list->count() != 3 || !contentView_) return;
    auto* event = dynamic_cast<WKCampaignBattleEventInfo*>(list->objectAtIndex(0));
    auto* node = dynamic_cast<WKCampaignBlock*>(list->objectAtIndex(2));
    if (!event || !node || !dynamic_cast<WKCampaignBattleBuffInfo*>(list->objectAtIndex(1))) return;
    // A node taken off the map meanwhile shows nothing.
    if (!node->getParent()) return;
    bool trap = false;
    // Worked out anew from the army as it is now, not carried over from the time of the hit. If
    // the time has dropped below one second, no effect is shown.
    const int seconds = lastingSeconds(event->getSkill(), armyOf(node), &trap);
    const float h = mapHeight();
    engine::Sprite* effect = engine::Sprite::create();
    effect->setAnchorPoint(engine::Point(0, 0));
    effect->setPosition(engine::Point(node->getX(), h - node->getY() - (trap ? 90 : 70)));
    // Registered so that addSkillEffect can remove the sprite when the trap ends before its
    // repeats do.
    if (trap) trapUIs_->addObject(effect);
    engine::Array* frames = getBuffEffectPics(event->getSkill());
    if (!frames || seconds <= 0) return;
    contentView_->addChild(effect, 100);
    engine::Action* play = animation(frames, 1.0f, 1);
    if (!play) return;
    // One pass is made with a duration of one second, so the number of seconds serves as the
    // number of passes: 4500 milliseconds gives 4, after which the sprite removes itself.
    effect->runAction(engine::Sequence::createWithTwoActions(
        engine::Repeat::create(static_cast<engine::FiniteTimeAction*>(play), static_cast<unsigned>(seconds)),
        engine::RemoveSelf::create()));
}
