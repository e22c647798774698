// What an army does when the battle view plays a round of the report: attacks, tactics, states
// and opening effects, with their numbers, pictures, sounds and morale.
#include "battle/WKSingleBattleArmy.h"

#include "battle/WKSingleBattleArmyInfo.h"
#include "battle/WKSingleBattleEffect.h"
#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleRoundAttack.h"
#include "battle/WKSingleBattleRoundEffect.h"
#include "battle/WKSingleBattleRoundInit.h"
#include "battle/WKSingleBattleRoundState.h"
#include "battle/WKSingleBattleRoundZhanfa.h"
#include "battle/WKSingleBattleSoldier.h"
#include "battle/WKSingleBattleView.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>
#include <vector>

namespace {

constexpr float kDesignHeight = 768;
constexpr int kStay = WKSingleBattleEffect::EffectTypeStay;
constexpr int kFly = WKSingleBattleEffect::EffectTypeFly;

int valueOf(const WKSingleBattleRoundEffect& effect)
{
    return engine::textIntValue(effect.getValue().c_str());
}

// Takes a bare index, so a side can be told for any slot number; isLeftArmy answers the same 11 to
// 19 range for an existing army only.
bool isLeftIndex(int index)
{
    return index >= 11 && index <= 19;
}

// Gives a borrowed pointer to the round's own effect list, valid while the round lives. The casts
// are unchecked, so getKind must match the real class of the round. A state round has no effect
// list here and yields null, which roundSoldiers takes as nothing to do.
const std::vector<std::unique_ptr<WKSingleBattleRoundEffect>>* effectsOf(WKSingleBattleRound* round)
{
    switch (round->getKind()) {
    case WKSingleBattleRound::KindAttack:
        return &static_cast<WKSingleBattleRoundAttack*>(round)->getEffects();
    case WKSingleBattleRound::KindZhanfa:
        return &static_cast<WKSingleBattleRoundZhanfa*>(round)->getEffects();
    case WKSingleBattleRound::KindInit:
        return &static_cast<WKSingleBattleRoundInit*>(round)->getEffects();
    default:
        return nullptr;
    }
}

}  // namespace

// Runs on each army with the same current round. For an attack or a tactic, the acting army alone
// plays the round's effects, but every army goes on to roundSoldiers, because an army that was hit
// shows its own damage there. A state concerns its actor only. An opening round has no actor
// check, since roundInit guards itself against repeats.
void WKSingleBattleArmy::round()
{
    if (!view_) return;
    WKSingleBattleRound* current = view_->getCurrentRound();
    if (!current) return;
    switch (current->getKind()) {
    case WKSingleBattleRound::KindAttack:
        if (current->getActor() == index_) roundAttack(current);
        roundSoldiers(current);
        break;
    case WKSingleBattleRound::KindState:
        if (current->getActor() == index_) roundState(current);
        break;
    case WKSingleBattleRound::KindZhanfa:
        if (current->getActor() == index_) roundTactic(current);
        roundSoldiers(current);
        break;
    case WKSingleBattleRound::KindInit:
        roundInit(current);
        break;
    default:
        break;
    }
}

// Goes through the effects twice: first for the pictures over the targets, then through
// round_effect for morale, lasting states and pop-ups. Damage numbers come from neither pass but
// from roundSoldiers on the army that was hit.
void WKSingleBattleArmy::roundAttack(WKSingleBattleRound* round)
{
    auto* attack = static_cast<WKSingleBattleRoundAttack*>(round);
    const std::string& skill = attack->getSkill();
    float delay = getAttackDelay();
    if (skill == "荆棘" || skill == "强光") {
        playEffectMusicDelay(delay, skill);
    } else if (skill == "治疗" || skill == "落石") {
        playEffectMusic(skill);
    } else if (skill == "鼓舞") {
        playEffectMusicDelay(delay, armyInfo_ && armyInfo_->getTroopType() == 4412 ? "鼓舞_girl" : "鼓舞_boy");
    }

    // A troop type listed in getTypeDict swaps the skill's picture for its siege engine's. Only
    // the picture changes: the offsets and the sounds below still follow the skill.
    engine::String* siege =
        armyInfo_ ? dynamic_cast<engine::String*>(getTypeDict()->objectForKey(std::to_string(armyInfo_->getTroopType())))
                  : nullptr;
    std::string effectName = siege ? siege->getCString() : skill;
    for (const auto& effect : attack->getEffects()) {
        const std::string& word = effect->getWord();
        // Morale draws a picture only under 鼓舞. Words left out here are still handled by the
        // second loop.
        bool shown = word == "伤害" || word == "逃兵" || word == "混乱" || (word == "士气" && skill == "鼓舞");
        WKSingleBattleArmy* target = view_->getArmyByIndex(effect->getTarget());
        if (!shown || !target) continue;
        engine::Point slot = getArmyPos(effect->getTarget());
        int x = static_cast<int>(slot.x);
        int y = static_cast<int>(slot.y);
        int reversal = isLeftIndex(effect->getTarget()) ? 1 : 0;
        // These shifts add up with the 20 in the add_magic_delay call below. For a slot at y 400,
        // 荆棘 draws at 400 - 140 + 20 = 280 and 混乱 at 400 + 20 + 20 = 440.
        if (skill == "荆棘") {
            x -= 100;
            y -= 140;
            reversal = 0;
        } else if (skill == "强光") {
            x -= 300;
            y -= 340;
            reversal = 0;
        } else if (skill == "混乱") {
            y += 20;
        } else if (skill == "暴击") {
            // Pops over the attacker almost at once, while the picture on the target waits for the
            // blow to land.
            pop_pic_effect_delay(0.01f, "暴击");
        } else if (skill == "反击") {
            target->pop_pic_effect_delay(delay, "反击");
            // A 反击 shows just the word over the target, so the picture and sound below are
            // skipped.
            continue;
        } else if (skill == "鼓舞") {
            x -= 30;
            reversal = 0;
        }
        add_magic_delay(nullptr, delay, effectName, kStay, reversal, 1, x, y + 20, 0, 0, 2);
        playEffectMusicDelay(delay, skill);
    }
    // Runs over the full list again, including effects the first loop skipped, so no morale change
    // or new state is lost.
    for (const auto& effect : attack->getEffects()) {
        if (WKSingleBattleArmy* target = view_->getArmyByIndex(effect->getTarget()))
            round_effect(target, effect.get(), round);
    }
}

// Handles what happens to this army by itself: a lasting effect that ends, damage from a state, or
// a critical mark. An ending for a word that is not held does nothing.
void WKSingleBattleArmy::roundState(WKSingleBattleRound* round)
{
    auto* state = static_cast<WKSingleBattleRoundState*>(round);
    const std::string& word = state->getWord();
    if (state->getValue() == "消失") {
        if (WKSingleBattleEffect* held = hadHoldEffect(word)) {
            // The name is read before the removal, which may let go of the effect.
            if (held->getName() == "混乱") defend();
            removeHoldEffect(held);
        }
    } else if (word == "伤害") {
        // The report holds the loss as a positive number, so "120" pops up as -120.
        pop_num_effect_delay(0.01f, -engine::textIntValue(state->getValue().c_str()));
        defend();
    } else if (word == "暴击") {
        pop_pic_effect_delay(0.01f, "暴击");
    }
}

// Spends the actor's morale, then plays each effect on its target. The reset comes before the loop
// so that a morale effect on the actor itself counts from 0 and is not wiped.
void WKSingleBattleArmy::roundTactic(WKSingleBattleRound* round)
{
    auto* tactic = static_cast<WKSingleBattleRoundZhanfa*>(round);
    morale_ = 0;
    moraleFull(false);
    playEffectMusic("战法");
    for (const auto& effect : tactic->getEffects()) {
        WKSingleBattleArmy* target = view_->getArmyByIndex(effect->getTarget());
        if (!target) continue;
        engine::Point slot = getArmyPos(effect->getTarget());
        int tx = static_cast<int>(slot.x);
        int ty = static_cast<int>(slot.y);
        // Damage the actor does to itself has no path to fly, so no projectile is made for it.
        if (effect->getWord() == "伤害" && effect->getTarget() != tactic->getActor()) {
            engine::Point actor = getArmyPos(tactic->getActor());
            bool actorLeft = isLeftIndex(tactic->getActor());
            // The same shift goes on both ends, which keeps the flight parallel to the line
            // between the slots. A left actor at x 300 hitting x 700 sends it from 180 to 580.
            float shift = actorLeft ? -120.0f : 90.0f;  // m times k: 120 left of a left army, 90 right of a right one
            add_magic_delay(nullptr, 0.01f, "战法", kFly, 0, 1, actor.x + shift, actor.y - 130, tx + shift, ty - 130,
                            2);
        }
        round_effect(target, effect.get(), round);
        if (tactic->getTacticId() == "114" && effect->getWord() == "伤害") {
            // An extra picture for this tactic, started at the attack delay and one z-order below
            // the projectile.
            add_magic_delay(nullptr, getAttackDelay(), "霸王无双", kStay, isLeftIndex(effect->getTarget()) ? 1 : 0, 1,
                            tx - 6, ty + 40, 0, 0, 1);
        }
    }
}

// Each army calls this for the same round, but the flag sits on the round, so the first caller
// plays the effects for all targets and the rest return. Without it, every opening morale change
// would be added once per army.
void WKSingleBattleArmy::roundInit(WKSingleBattleRound* round)
{
    auto* opening = static_cast<WKSingleBattleRoundInit*>(round);
    if (opening->getIsInit()) return;
    opening->setIsInit(true);
    for (const auto& effect : opening->getEffects()) {
        if (WKSingleBattleArmy* target = view_->getArmyByIndex(effect->getTarget()))
            round_effect(target, effect.get(), round);
    }
}

// Moves this army's soldiers and shows the damage it takes, whoever caused it. An army that is
// both actor and target does both.
void WKSingleBattleArmy::roundSoldiers(WKSingleBattleRound* round)
{
    const auto* effects = effectsOf(round);
    if (!effects) return;
    bool attackRound = round->getKind() == WKSingleBattleRound::KindAttack;
    bool acting = round->getActor() == index_;
    WKSingleBattleArmy* actor = view_->getArmyByIndex(round->getActor());
    // The blow lands by the actor's timing, not this army's; 0.44 seconds stands in when the
    // actor's slot has no army. A tactic uses a fixed 0.21 instead.
    float actorDelay = actor ? actor->getAttackDelay() : 0.44f;
    const float hitDelay = attackRound ? actorDelay : 0.21f;

    // Every damage landing on this army is shown and counted, not only the last one.
    std::vector<int> damages;
    for (const auto& effect : *effects)
        if (effect->getTarget() == index_ && effect->getWord() == "伤害") damages.push_back(valueOf(*effect));

    unsigned i = 0;
    for (engine::Object* object : *Soldiers_) {
        auto* soldier = static_cast<WKSingleBattleSoldier*>(object);
        // In an attack the soldiers start one after another, 0.025 seconds apart: number 0 at 0,
        // number 1 at 0.025, number 15 at 0.375. In a tactic they all start together.
        if (acting) soldier->attack_delay(attackRound ? static_cast<float>(i / 2.0 * 0.05) : 0.01f);
        // A damage of 0 is in the list too, so the soldiers still react to it although no number
        // pops up below.
        if (!damages.empty()) soldier->defend_delay(hitDelay);
        ++i;
    }
    // The kind is tested first because the cast is valid for attack rounds only.
    bool fallingRock = attackRound && static_cast<WKSingleBattleRoundAttack*>(round)->getSkill() == "落石";
    engine::Point slot = getArmyPos(index_);
    for (int damage : damages) {
        // One falling rock per blow, not one per soldier: they would all stand on the same point.
        if (fallingRock)
            add_magic_delay(nullptr, actorDelay, "落石", kStay, 0, 1, static_cast<int>(slot.x),
                            static_cast<int>(slot.y), 0, 0, 2);
        if (damage != 0) pop_num_effect_delay(hitDelay, -damage);
    }
}

// Called on the army whose timing counts: the delay is this army's, while the place, the pop-ups
// and the morale belong to the target. A damage word matches no branch, as roundSoldiers shows it.
void WKSingleBattleArmy::round_effect(WKSingleBattleArmy* target, WKSingleBattleRoundEffect* effect,
                                      WKSingleBattleRound* round)
{
    if (!target || !effect || !round) return;
    engine::Point center = target->getArmyCenter();
    int cx = static_cast<int>(center.x);
    int cy = static_cast<int>(center.y);
    bool left = target->isLeftArmy();
    float delay = getAttackDelay();
    const std::string& word = effect->getWord();

    // Starts a lasting state. With 9999 loops it keeps running among the target's effects until a
    // state round with 消失 finds it by name and removes it. The return keeps such an effect from
    // touching morale.
    if (effect->getValue() == "产生") {
        if (word == "逃兵")
            add_magic_delay(target, delay, word, kStay, 0, 9999, cx - 100, cy - 140, 0, 0, 2);
        else if (word == "混乱")
            add_magic_delay(target, delay + 0.5f, word, kStay, left ? 1 : 0, 9999, cx, cy - 5, 0, 0, 2);
        else if (word == "守护")
            add_magic_delay(target, delay, word, kStay, 0, 9999, cx - 110, cy - 100, 0, 0, 2);
        else if (word == "坚守")
            add_magic_delay(target, delay, word, kStay, left ? 0 : 1, 9999, left ? cx - 100 : cx + 100, cy - 180, 0,
                            0, 2);
        return;
    }

    // A plain attack still adds its morale, just without the rising arrow.
    bool showArrow = !(round->getKind() == WKSingleBattleRound::KindAttack &&
                       static_cast<WKSingleBattleRoundAttack*>(round)->getSkill() == "普通");
    int change = 0;
    if (word == "士气") {
        change = valueOf(*effect);
        // The moving pictures take bottom-origin points, so y is flipped: a centre at 300 gives
        // 468, and the arrow rises to 518.
        engine::Point from(center.x, kDesignHeight - center.y);
        if (showArrow) target->move_pic_effect_delay(delay, from, engine::Point(from.x, from.y + 50), "士气加");
    } else if (word == "士气减少") {
        // The report gives the loss as a positive amount, so 20 becomes -20. The arrow starts 50
        // above the centre and sinks to it.
        change = -valueOf(*effect);
        engine::Point from(center.x, kDesignHeight - center.y + 50);
        target->move_pic_effect_delay(delay, from, engine::Point(center.x, kDesignHeight - center.y), "士气减");
    } else if (word == "士兵") {
        add_magic_delay(nullptr, delay, "士兵", kStay, left ? 1 : 0, 1, cx, cy + 40, 0, 0, 2);
        target->pop_num_effect_delay(delay, valueOf(*effect));
    } else if (word == "回避" || word == "失败" || word == "抵挡") {
        if (word == "抵挡") add_magic_delay(target, delay, "抵挡", kStay, 0, 1, cx - 100, cy - 80, 0, 0, 2);
        target->pop_pic_effect_delay(delay, word);
        target->playEffectMusicDelay(delay, word);
    }
    // Words without a morale change leave here, so the morale display is not touched for them.
    if (change == 0) return;
    target->addMorale(change);
    int morale = target->getMorale();
    // The display follows the new total: 90 plus 20 is 110 and turns it on, 110 minus 20 is 90 and
    // turns it off. A total of 400 or more leaves it as it was.
    if (morale < 100)
        target->moraleFull(false);
    else if (morale < 400)
        target->moraleFull(true);
}
