/*
 * Moves one troop along one of five slanting lanes, passes its actions on to its armies and draws
 * its name, levels, speech bubble and win flash. The movement methods turn a lane position into a
 * point through `lanePoint` and glide there with `changePosition`. Charging and winning also raise
 * a bubble, which takes the place of the previous one. The lane number and side must be set before
 * `setStartPosition`, which also stores the lane height used while the troop has no parent.
 */
#include "legionbattle/WKLegioBattleTroop.h"

#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "framework/plainNames.h"
#include "legionbattle/WKLegioBattleArmy.h"
#include "legionbattle/maskedSprite.h"
#include "prompts/WKAnimationManager.h"
#include "widgets/valueFormat.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <initializer_list>

namespace {

constexpr float kWidth = 150;
constexpr float kHeight = 100;
// Counted in bytes, not characters: at three bytes for a common Chinese character in UTF-8, 63
// bytes hold 21.
constexpr size_t kWordsMaxBytes = 63;
// "wujiang/" + name + ".png" stays within 31 bytes.
constexpr size_t kPortraitNameMaxBytes = 19;
constexpr const char* kMaskFile = "battle/legiobattle/wujiang_mask.png";

// One lane: `a` is the screen x at position 0, and `b` is the height from which 0.65 of the screen
// x is taken. All lanes share the same slope.
struct LaneLine {
    double a;
    double b;
};

// Indexed by front index, which does not follow screen order: lane 4 lies furthest left and lane 3
// furthest right.
constexpr LaneLine kLanes[5] = {{332, 655}, {492, 850}, {271, 460}, {675, 1050}, {89, 245}};

// The text cut to at most `bytes`, never inside a character.
std::string cutWords(const std::string& text, size_t bytes)
{
    return text.substr(0, utf8CutLength(text, bytes));
}

// The format with one argument, however long the result.
std::string formatWords(const char* format, const std::string& name)
{
    // Replaces the first "%s" as plain text, so a percent sign inside a name is not read as a
    // format. Without a "%s" the text comes back unchanged.
    std::string text(format);
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

std::string formatStreak(int streak)
{
    char number[16];
    std::snprintf(number, sizeof number, "%d", streak);
    return formatWords("部队所向披靡，已经%s连胜了！", number);
}

// The caller gets an autoreleased sprite or null, and must retain it or add it to a node to keep
// it.
engine::Sprite* emptySprite()
{
    auto* sprite = new engine::Sprite();
    if (!sprite->init()) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

WKLegioBattleTroop* WKLegioBattleTroop::create()
{
    return engine::createAutoreleased<WKLegioBattleTroop>();
}

WKLegioBattleTroop::WKLegioBattleTroop() = default;

WKLegioBattleTroop::~WKLegioBattleTroop() = default;

bool WKLegioBattleTroop::init()
{
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0), kWidth, kHeight)) return false;
    setAnchorPoint(engine::Point(0, 1));
    ignoreAnchorPointForPosition(false);
    setArmys(engine::Array::create());
    // Placeholders that are not added to the troop; the first bubble replaces the background,
    // picture and label.
    setWordBg(emptySprite());
    setWordPic(emptySprite());
    setWinStreakPic(emptySprite());
    setWordLabel(engine::LabelTTF::create());
    return armys_ && wordBg_ && wordPic_ && winStreakPic_ && wordLabel_;
}

const char* WKLegioBattleTroop::getClassName() const
{
    return "WKLegioBattleTroop";
}

engine::Array* WKLegioBattleTroop::getArmys() const { return armys_.get(); }
void WKLegioBattleTroop::setArmys(engine::Array* armies) { armys_ = armies; }
engine::Sprite* WKLegioBattleTroop::getWordBg() const { return wordBg_.get(); }
void WKLegioBattleTroop::setWordBg(engine::Sprite* sprite) { wordBg_ = sprite; }
engine::Sprite* WKLegioBattleTroop::getWordPic() const { return wordPic_.get(); }
void WKLegioBattleTroop::setWordPic(engine::Sprite* sprite) { wordPic_ = sprite; }
engine::LabelTTF* WKLegioBattleTroop::getWordLabel() const { return wordLabel_.get(); }
void WKLegioBattleTroop::setWordLabel(engine::LabelTTF* label) { wordLabel_ = label; }
engine::Sprite* WKLegioBattleTroop::getWinStreakPic() const { return winStreakPic_.get(); }
void WKLegioBattleTroop::setWinStreakPic(engine::Sprite* sprite) { winStreakPic_ = sprite; }

// --- Moving along the lane ---

bool WKLegioBattleTroop::lanePoint(int frontIndex, double p, float* x, float* y)
{
    // On a bad index `x` and `y` stay untouched. The callers ignore the result and so reuse the
    // last point.
    if (frontIndex < 0 || frontIndex > 4) return false;
    // Lane 0 at position 100 gives x = 80 + 332 = 412 and y = 655 - 0.65 * 412 = 387.2, with y
    // measured downwards from the lane's top.
    const double screenX = 0.8 * p + kLanes[frontIndex].a;
    *x = static_cast<float>(screenX);
    *y = static_cast<float>(kLanes[frontIndex].b - 0.65 * screenX);
    return true;
}

float WKLegioBattleTroop::laneHeight() const
{
    // The parent's present height wins; the stored one serves only a troop that is off the lane.
    if (engine::Node* lane = getParent()) return lane->getContentSize().height;
    return startLaneHeight_;
}

void WKLegioBattleTroop::setStartPosition(const engine::Size& laneSize)
{
    startLaneHeight_ = laneSize.height;
    // The attacker starts at -90 and any other type at 290, the two ends of the lane. On lane 0
    // that is x 260 against x 564.
    lanePoint(frontIndex_, type_ == "攻方" ? -90 : 290, &x_, &y_);
    // Uses the size passed in, since the troop may not have a parent yet.
    setPosition(engine::Point(x_, laneSize.height - y_));
}

void WKLegioBattleTroop::changePosition(int p, float duration)
{
    lanePoint(frontIndex_, p, &x_, &y_);
    if (duration < 1) duration = 1;
    // `x_` and `y_` already hold the target here, while the node itself arrives only after
    // `duration`.
    runAction(engine::MoveTo::create(duration, engine::Point(x_, laneHeight() - y_)));
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
void WKLegioBattleTroop::playOnArmies(void (*play)(engine::Object* army))
{
    if (!armys_) return;
    for (engine::Object* army : *armys_) play(army);
}

void WKLegioBattleTroop::do_charge(int p, float duration)
{
    actionType_ = 1;
    playOnArmies([](engine::Object* army) { static_cast<WKLegioBattleArmy*>(army)->do_charge(); });
    // A duration below 2 becomes 3, so 1 turns into 3 while 2 stays 2.
    changePosition(p, duration < 2 ? 3 : duration);
    // The fixed words take 42 bytes, which leaves 21 of the 63 for the name, or seven Chinese
    // characters. A longer name costs the end of the sentence.
    showChargeWord(formatWords("%s部队的勇士跟我上，消灭敌军！", armyName_).c_str());
}

void WKLegioBattleTroop::do_back(int p, float duration)
{
    // Shares action type 1 with the charge; the armies' own animation makes the difference.
    actionType_ = 1;
    playOnArmies([](engine::Object* army) { static_cast<WKLegioBattleArmy*>(army)->do_back(); });
    changePosition(p, duration);
}

void WKLegioBattleTroop::do_attack(int p, float duration)
{
    actionType_ = 2;
    changePosition(p, duration);
    playOnArmies([](engine::Object* army) { static_cast<WKLegioBattleArmy*>(army)->do_attack(); });
}

void WKLegioBattleTroop::do_defend(int p, float duration)
{
    actionType_ = 2;
    changePosition(p, duration);
    playOnArmies([](engine::Object* army) { static_cast<WKLegioBattleArmy*>(army)->do_def(); });
}

void WKLegioBattleTroop::do_move(int p, float duration)
{
    // Leaves `actionType_` as the previous action set it, unlike the other actions.
    playOnArmies([](engine::Object* army) { static_cast<WKLegioBattleArmy*>(army)->do_move(); });
    changePosition(p, duration);
}

void WKLegioBattleTroop::do_win()
{
    // The streak only counts wins; a report long enough to overflow it does not exist.
    if (winStreak_ < 1000000) ++winStreak_;
    actionType_ = 3;
    playOnArmies([](engine::Object* army) { static_cast<WKLegioBattleArmy*>(army)->do_win(); });
    winAnimation();
    // The streak was raised above, so it includes this win: a streak of 1 gets the fixed sentence
    // and 2 is the first to be named. The formatted string lives until the call returns, so its
    // pointer stays valid throughout.
    showChargeWord(winStreak_ < 2 ? "部队击败敌军，获得胜利" : formatStreak(winStreak_).c_str());
}

// --- Name, levels, bubble and flash ---

void WKLegioBattleTroop::showName()
{
    // Meant to run once per troop: each call adds another label, and no pointer is kept to remove
    // it by.
    engine::LabelTTF* label = createLabel(engine::Size(150, 20), 13, engine::TextAlignment::Center);
    if (!label) return;
    label->setColor(engine::Color3B(255, 255, 0));
    label->setString(armyName_);
    label->setPosition(engine::Point(-10, kHeight - 50));
    addChild(label, 1);
}

void WKLegioBattleTroop::showAttDef()
{
    struct Level {
        int value;
        const char* icon;
        float x;
    } levels[] = {{attLv_, "e2image12.png", 30}, {defLv_, "e2image13.png", 60}};
    for (const Level& level : levels) {
        // A level of 0 shows neither icon nor number, and the other level keeps its own place.
        if (level.value == 0) continue;
        // A missing icon does not hold back the number, which is made separately below.
        if (engine::Sprite* icon = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(level.icon)) {
            icon->setAnchorPoint(engine::Point(0, 1));
            icon->setPosition(engine::Point(level.x, kHeight - 66));
            addChild(icon, 1);
        }
        engine::LabelTTF* label = createLabel(engine::Size(25, 15), 13, engine::TextAlignment::Center);
        if (!label) continue;
        label->setColor(engine::Color3B(255, 0, 0));
        char number[16];
        std::snprintf(number, sizeof number, "%d", level.value);
        label->setString(number);
        label->setPosition(engine::Point(level.x + 10, kHeight - 66));
        addChild(label, 1);
    }
}

engine::Sprite* WKLegioBattleTroop::portrait() const
{
    engine::String* name = WKPlayerInfo::chgInitializeGeneralPic(armyPic_.c_str());
    if (!name) return nullptr;
    const std::string plain = name->getCString();
    // Length and characters are checked before the name becomes part of a path. A rejected name
    // only means a bubble without a face.
    if (plain.size() > kPortraitNameMaxBytes || !isPlainName(plain, kBaseNamePunctuation)) return nullptr;
    engine::Sprite* picture = engine::Sprite::create("wujiang/" + plain + ".png");
    engine::Sprite* mask = picture ? engine::Sprite::create(kMaskFile) : nullptr;
    // Reached with null arguments when a picture fails to load, so `maskedSprite` has to accept
    // them.
    return maskedSprite(mask, picture);
}

void WKLegioBattleTroop::showChargeWord(const char* text)
{
    // Comes before the fields are overwritten, because they are the only way to reach the old
    // parts.
    hideChargeWord();
    // The bubble's top edge, at y 180, lies above the troop's own 100-high layer.
    const engine::Point place(20, kHeight + 80);

    engine::Sprite* background = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("jtz_pic_duihuakuang.png");
    // The old bubble is already gone at this point, so without a background the troop shows none.
    if (!background) return;
    background->setAnchorPoint(engine::Point(0, 1));
    background->setPosition(place);
    addChild(background, 2);
    setWordBg(background);

    engine::LabelTTF* label = createLabel(engine::Size(163, 42), 20, engine::TextAlignment::Left);
    if (label) {
        label->setFontName("Helvetica-Bold");
        label->setFontSize(12);
        label->setColor(engine::Color3B(255, 255, 255));
        // A null text becomes an empty bubble; a long one is cut at a character boundary.
        label->setString(cutWords(text ? text : "", kWordsMaxBytes));
        label->setPosition(engine::Point(place.x + 69, place.y - 36));
        addChild(label, 2);
        setWordLabel(label);
    }

    engine::Sprite* face = portrait();
    if (face) {
        face->setScale(25.0f / 36.0f);
        face->setAnchorPoint(engine::Point(0, 1));
        face->setPosition(engine::Point(place.x + 4, place.y - 22));
        addChild(face, 2);
    }
    // Null is stored too, so the previous portrait is let go and `hideChargeWord` skips it.
    setWordPic(face);

    // Each part takes itself down four seconds on; a new bubble takes the old one down first, and
    // its steps with it. Not a call on the troop: the call would hold the troop, and a troop off
    // the lane (a beaten one still current) never runs it, so troop and call would keep each other.
    for (engine::Node* part : {static_cast<engine::Node*>(background), static_cast<engine::Node*>(label),
                               static_cast<engine::Node*>(face)}) {
        if (part) part->runAction(engine::Sequence::create(engine::DelayTime::create(4), engine::RemoveSelf::create(), nullptr));
    }
}

void WKLegioBattleTroop::hideChargeWord()
{
    // The fields own their parts, so one that has already removed itself is still a live object
    // here.
    if (wordBg_) wordBg_->removeFromParent();
    if (wordLabel_) wordLabel_->removeFromParent();
    if (wordPic_) wordPic_->removeFromParent();
}

void WKLegioBattleTroop::winAnimation()
{
    engine::Array* files = engine::Array::create();
    for (int n = 52; n <= 64; ++n) {
        // Number 58 is left out, so 52 to 64 gives twelve pictures.
        if (n == 58) continue;
        char name[48];
        std::snprintf(name, sizeof name, "battle/legiobattle/a2image%d.png", n);
        files->addObject(engine::String::create(name));
    }
    engine::Sprite* flash = emptySprite();
    engine::Action* animation = WKAnimationManager::sharedInstance()->createAni(files, 1.5f, 1);
    if (!flash || !animation) return;
    flash->setAnchorPoint(engine::Point(0, 1));
    flash->setPosition(engine::Point(-25, kHeight + 20));
    addChild(flash, 1);
    // Played as a finite action, so the sequence moves on when it ends and the flash then removes
    // itself. No field keeps the flash, so nothing else would take it down.
    flash->runAction(engine::Sequence::create(static_cast<engine::FiniteTimeAction*>(animation),
                                              engine::RemoveSelf::create(), nullptr));
}
