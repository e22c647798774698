/*
 * Shows one army of a troop as a small transparent layer carrying its soldiers. The army's type
 * and number have to be set first; loadResource then fills one animation list per movement, and
 * create_soldiers adds the figures and starts them waiting. A soldier's index is also its place in
 * those lists, which is how playAnimations pairs the two. update shows or hides the soldiers, and
 * pop_word floats a number over the army.
 */
#include "legionbattle/WKLegioBattleArmy.h"

#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "legionbattle/WKLegioBattleSoldier.h"
#include "prompts/WKAnimationManager.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cstdio>
#include <string>

namespace {

constexpr float kWidth = 30;
constexpr float kHeight = 25;
// Turns the downward offsets of kBlock into the engine's upward y coordinates in setPos.
constexpr float kTroopHeight = 100;

// Frame counts of one army type: walk, attack, hit, win (red side), win (blue side), withdraw.
struct TypeFrames {
    const char* word;
    int walk;
    int attack;
    int hit;
    int winRed;
    int winBlue;
    int back;
};

// Ordered by army type, starting at 1: type 2 is "qibing", with 8 walking and 9 attacking frames.
// The words are parts of the frame names and have to match the image files.
constexpr TypeFrames kTypes[] = {
    {"bubing", 8, 5, 4, 7, 7, 8},   {"qibing", 8, 9, 3, 10, 10, 8}, {"gongjian", 10, 10, 4, 7, 7, 8},
    {"fashi", 8, 6, 4, 9, 8, 8},    {"jixie", 3, 6, 4, 5, 5, 3},
};
constexpr TypeFrames kOtherType = {"", 1, 1, 1, 1, 1, 1};

struct BlockPlace {
    int index;
    float x;
    float y;  // downwards from the troop's top edge
};

// The two sides are laid out differently: 11 to 13 run along the upper right edge of the block, 21
// to 23 along the lower left edge. 15 and 25 are both the centre.
constexpr BlockPlace kBlock[] = {
    {11, 0, -71},  {12, 54, -38}, {13, 108, 0}, {14, -54, -38}, {15, 0, 0},  {16, 54, 38},
    {17, -108, 0}, {18, -54, 38}, {19, 0, 76},  {21, -108, 0},  {22, -54, 38}, {23, 0, 76},
    {24, -54, -38}, {25, 0, 0},   {26, 54, 38}, {27, 0, -76},   {28, 54, -38}, {29, 108, 0},
};

// Decides the colour, the winning frame count and the soldiers' side. Any number outside 11 to 19,
// 0 included, counts as defending.
bool isAttackerIndex(int index)
{
    return index >= 11 && index <= 19;
}

const TypeFrames& framesOf(int type)
{
    if (type >= 1 && type <= 5) return kTypes[type - 1];
    return kOtherType;
}

// The cached ones among the frames "minisoldier_<type><colour>_<stem><n>.png" for n = 1 to
// `count`.
engine::Array* loadedFrames(const char* word, const char* colour, const char* stem, int count)
{
    engine::Array* frames = engine::Array::create();
    const std::string prefix = std::string("minisoldier_") + word + colour + "_" + stem;
    for (int n = 1; n <= count; ++n) {
        const std::string name = prefix + std::to_string(n) + ".png";
        // For a walking attacker of type 1 the first name is "minisoldier_bubinglan_yidong1.png".
        // A frame that is not cached is left out, so the animation gets shorter but still plays.
        if (engine::SpriteFrame* frame = WKResourceManager::sharedInstance()->getSpriteFrame(name.c_str()))
            frames->addObject(frame);
    }
    return frames;
}

// One animation of the frames per soldier, into `actions`; none without a frame (an animation
// of none would only stand still). The soldiers' animations are copies of the first: each runs
// on its own, over the same frames.
void fillAnimations(engine::Array* actions, engine::Array* frames, float seconds, int runs, int soldiers)
{
    if (frames->count() == 0 || soldiers <= 0) return;
    engine::Action* first = WKAnimationManager::sharedInstance()->actionOfFrames(frames, seconds, runs);
    if (!first) return;
    actions->addObject(first);
    for (int i = 1; i < soldiers; ++i) {
        // A failed copy leaves the list shorter than the number of soldiers, which is why the
        // readers of these lists check the index against the count.
        if (engine::Action* copied = first->copy()) actions->addObject(copied);
    }
}

}  // namespace

WKLegioBattleArmy* WKLegioBattleArmy::create()
{
    return engine::createAutoreleased<WKLegioBattleArmy>();
}

WKLegioBattleArmy::WKLegioBattleArmy() = default;

WKLegioBattleArmy::~WKLegioBattleArmy() = default;

bool WKLegioBattleArmy::init()
{
    // Alpha 0 hides the layer's own colour; its children are still drawn.
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0), kWidth, kHeight)) return false;
    setAnchorPoint(engine::Point(0, 1));
    // A colour layer ignores its anchor point by default. With that switched off, setPos places
    // the army by its top left corner.
    ignoreAnchorPointForPosition(false);
    // The lists have to exist before loadResource and create_soldiers, which return early when one
    // they need is null.
    setSoldiers(engine::Array::create());
    setWaitActions(engine::Array::create());
    setMoveActions(engine::Array::create());
    setAttackActions(engine::Array::create());
    setDefendActions(engine::Array::create());
    setWinActions(engine::Array::create());
    setBackActions(engine::Array::create());
    return true;
}

const char* WKLegioBattleArmy::getClassName() const
{
    return "WKLegioBattleArmy";
}

// Sets both the number of figures and the number of animations per list, so the two stay in step.
// Types 2 and 5 have 4 soldiers; any other has 9.
int WKLegioBattleArmy::soldierCountOfType(int type)
{
    return type == 2 || type == 5 ? 4 : 9;
}

engine::Array* WKLegioBattleArmy::getSoldiers() const { return soldiers_.get(); }
void WKLegioBattleArmy::setSoldiers(engine::Array* soldiers) { soldiers_ = soldiers; }
engine::Array* WKLegioBattleArmy::getWaitActions() const { return waitActions_.get(); }
void WKLegioBattleArmy::setWaitActions(engine::Array* actions) { waitActions_ = actions; }
engine::Array* WKLegioBattleArmy::getMoveActions() const { return moveActions_.get(); }
void WKLegioBattleArmy::setMoveActions(engine::Array* actions) { moveActions_ = actions; }
engine::Array* WKLegioBattleArmy::getAttackActions() const { return attackActions_.get(); }
void WKLegioBattleArmy::setAttackActions(engine::Array* actions) { attackActions_ = actions; }
engine::Array* WKLegioBattleArmy::getDefendActions() const { return defendActions_.get(); }
void WKLegioBattleArmy::setDefendActions(engine::Array* actions) { defendActions_ = actions; }
engine::Array* WKLegioBattleArmy::getWinActions() const { return winActions_.get(); }
void WKLegioBattleArmy::setWinActions(engine::Array* actions) { winActions_ = actions; }
engine::Array* WKLegioBattleArmy::getBackActions() const { return backActions_.get(); }
void WKLegioBattleArmy::setBackActions(engine::Array* actions) { backActions_ = actions; }

// Needs the type and number beforehand: type 0 loads nothing, and the number chooses between the
// "lan" and "hong" frames. It has to run before create_soldiers, which takes the waiting
// animations from here.
void WKLegioBattleArmy::loadResource()
{
    if (armyType_ == 0) return;
    if (!waitActions_ || !moveActions_ || !attackActions_ || !defendActions_ || !winActions_ || !backActions_)
        return;
    const TypeFrames& frames = framesOf(armyType_);
    const bool blue = isAttackerIndex(index_);
    const char* colour = blue ? "lan" : "hong";
    const int soldiers = soldierCountOfType(armyType_);
    fillAnimations(waitActions_.get(), loadedFrames(frames.word, colour, "daiji", 1), 1.0f, 9999, soldiers);
    fillAnimations(moveActions_.get(), loadedFrames(frames.word, colour, "yidong", frames.walk), 1.5f, 10, soldiers);
    fillAnimations(attackActions_.get(), loadedFrames(frames.word, colour, "gongji", frames.attack), 0.375f, 2,
                   soldiers);
    fillAnimations(defendActions_.get(), loadedFrames(frames.word, colour, "shouji", frames.hit), 0.375f, 2, soldiers);
    // The one movement whose frame count can depend on the side: type 4 has 8 winning frames in
    // blue and 9 in red.
    fillAnimations(winActions_.get(),
                   loadedFrames(frames.word, colour, "shengli", blue ? frames.winBlue : frames.winRed), 0.75f, 4,
                   soldiers);
    fillAnimations(backActions_.get(), loadedFrames(frames.word, colour, "xiazhen", frames.back), 1.5f, 10, soldiers);
}

void WKLegioBattleArmy::create_soldiers()
{
    if (armyType_ == 0 || !soldiers_) return;
    const int count = soldierCountOfType(armyType_);
    for (int i = 0; i < count; ++i) {
        WKLegioBattleSoldier* soldier = WKLegioBattleSoldier::create();
        if (!soldier) continue;
        soldier->setArmy(this);
        // Ties the soldier to entry i of each animation list. It stays i even when an earlier
        // soldier could not be created.
        soldier->setIndex(i);
        soldier->setSide(isAttackerIndex(index_) ? 1 : 2);
        soldier->setArmyIndex(index_);
        soldier->setType(armyType_);
        soldier->setFrontIndex(frontIndex_);
        // Takes no arguments, as setPos below, so what either needs of the side, numbers and type
        // has to be set above.
        soldier->deathIndex();
        soldiers_->addObject(soldier);
        addChild(soldier, 0);
        soldier->setPos();
        // With no waiting frame cached the list is empty, and the soldier is added without a
        // waiting animation.
        if (waitActions_ && static_cast<unsigned>(i) < waitActions_->count()) {
            soldier->setWaitAnimate(static_cast<engine::Action*>(waitActions_->objectAtIndex(i)));
            soldier->do_wait();
        }
    }
}

// For number 11 the offset of -71 gives a y of 171, and for 19 the offset of 76 gives 24. A number
// not in the table is put at (0, 100), the centre place, and leaves x_ and y_ unchanged.
void WKLegioBattleArmy::setPos()
{
    for (const BlockPlace& place : kBlock) {
        if (place.index != index_) continue;
        x_ = place.x;
        y_ = place.y;
        setPosition(engine::Point(x_, kTroopHeight - y_));
        return;
    }
    setPosition(engine::Point(0, kTroopHeight));
}

void WKLegioBattleArmy::update()
{
    if (!soldiers_) return;
    for (engine::Object* object : *soldiers_) {
        auto* soldier = static_cast<WKLegioBattleSoldier*>(object);
        // A soldier whose update gives anything but 1 is only hidden. It stays in the list and
        // shows again if a later update gives 1.
        soldier->setVisible(soldier->update() == 1);
    }
}

// Common to the do_ methods. A soldier without an animation in the list, or without a sprite, is
// passed over and keeps what it is doing.
void WKLegioBattleArmy::playAnimations(engine::Array* actions)
{
    if (!soldiers_ || !actions) return;
    for (engine::Object* object : *soldiers_) {
        auto* soldier = static_cast<WKLegioBattleSoldier*>(object);
        const int i = soldier->getIndex();
        if (i < 0 || static_cast<unsigned>(i) >= actions->count()) continue;
        auto* animation = static_cast<engine::Action*>(actions->objectAtIndex(i));
        engine::Sprite* figure = soldier->getSprite();
        if (!figure) continue;
        soldier->setCurAnimate(animation);
        // Has to come before runAction. The previous animation would otherwise go on changing the
        // same sprite's frames, and since the stored action is reused on each play, it may be the
        // very one still running.
        figure->stopAllActions();
        figure->runAction(animation);
    }
}

// Charging and moving share the walking animations.
void WKLegioBattleArmy::do_charge() { playAnimations(moveActions_.get()); }
void WKLegioBattleArmy::do_move() { playAnimations(moveActions_.get()); }
void WKLegioBattleArmy::do_back() { playAnimations(backActions_.get()); }
void WKLegioBattleArmy::do_attack() { playAnimations(attackActions_.get()); }
void WKLegioBattleArmy::do_def() { playAnimations(defendActions_.get()); }
void WKLegioBattleArmy::do_win() { playAnimations(winActions_.get()); }

void WKLegioBattleArmy::pop_word(int value)
{
    engine::LabelTTF* label = createLabel(engine::Size(80, 33), 20, engine::TextAlignment::Left);
    if (!label) return;
    label->setFontName("Helvetica-Bold");
    label->setPosition(engine::Point(50, 35));
    char text[32];
    // A negative number brings its own sign, so only the other branch writes one: -35 shows as
    // "-35" in red, 35 as "+35" in green, and 0 as "+0" in green.
    if (value < 0) {
        std::snprintf(text, sizeof text, "%d", value);
        label->setColor(engine::Color3B(255, 0, 0));
    } else {
        std::snprintf(text, sizeof text, "+%d", value);
        label->setColor(engine::Color3B(0, 255, 0));
    }
    label->setString(text);
    // Starts invisible, so the fade-in does not begin with a flash of the full label.
    label->setOpacity(0);
    addChild(label, 1);
    // The label rises 40 points while fading in for one second and then removes itself, so
    // repeated calls leave no labels behind. The nullptr arguments end the variable argument lists
    // and must stay last.
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(1, engine::Point(0, 40)), engine::FadeIn::create(1), nullptr),
        engine::RemoveSelf::create(), nullptr));
}
