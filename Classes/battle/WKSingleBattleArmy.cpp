/*
 * Runs one army of the battle scene: its soldiers, the bar above them, the turn circle, the pop-up
 * numbers and pictures, the sounds and the lasting effects. The view has to be attached before
 * init, because init hangs the bar and the circle on the view's layers and takes the zoom from it
 * when placing the slot. After that, update and render pass each tick on to the soldiers and
 * redraw the bar from Hp_ and morale_. The delayed methods queue an action on the army node, and
 * its callback looks the word up again or applies the amount when the delay ends. Hp_ therefore
 * changes when a number appears, not when it is queued.
 */
#include "battle/WKSingleBattleArmy.h"

#include "battle/WKSingleBattleArmyInfo.h"
#include "battle/WKSingleBattleEffect.h"
#include "battle/WKSingleBattleSoldier.h"
#include "battle/WKSingleBattleTopLayer.h"
#include "battle/WKSingleBattleView.h"
#include "battle/battlePictureNames.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"

#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Army positions are measured downwards from the top, while the layers measure upwards, so a y is
// flipped with this height before it goes to a node. An army at y 363 is drawn at 768 - 363 = 405.
constexpr float kDesignHeight = 768;
// Tags of the children of HudView_. createHudView assigns them, and refreshHudView and moraleFull
// find the bars and the label again through them, so the two sides must agree.
constexpr int kMoraleBarTag = 2;
constexpr int kSoldierBarTag = 3;
constexpr int kNameTag = 4;
constexpr int kFullMoraleBarTag = 5;
// The same tag is used for every army's circle, so a lookup by tag cannot tell two armies apart;
// Circle_ is the handle to use.
constexpr int kCircleTag = 100000;

// Both tables are shared by all armies and filled on first use by fillTables.
engine::Ref<engine::Dictionary> picDict;
engine::Ref<engine::Dictionary> typeDict;
bool registered = false;

// Clearing the flag together with the tables lets a later fillTables register this function again
// and rebuild both from nothing.
void dropTables()
{
    picDict = nullptr;
    typeDict = nullptr;
    registered = false;
}

// Can be called any number of times: it registers the clean-up once, creates a table only when it
// is missing and fills it only when it is empty. The constructor and both table getters call it,
// so none of them depends on the others having run.
void fillTables()
{
    if (!registered) {
        engine::registerSingleton(&dropTables);
        registered = true;
    }
    if (!picDict) picDict = engine::Dictionary::create();
    if (!typeDict) typeDict = engine::Dictionary::create();
    if (picDict->count() == 0) {
        static const char* const kWords[][2] = {
            {"暴击", "critical"},   {"回避", "evade"},         {"失败", "failed"},       {"抵挡", "block"},
            {"反击", "fightback"},  {"士气加", "morale_up"},   {"士气减", "morale_down"}, {"士气满", "morale_full"},
        };
        // The word from the battle data is the key and the picture's base name is the value, so
        // "暴击" leads to "critical".
        for (const auto& row : kWords) picDict->setObject(engine::String::create(row[1]), row[0]);
        auto addTactic = [](int id) {
            picDict->setObject(engine::String::createWithFormat("zhanfa_%d", id), std::to_string(id));
        };
        // These loops map an id to the picture of the same number, such as "7" to "zhanfa_7". They
        // leave out 19, 105 and 106, which are set one by one below because their pictures carry
        // other numbers.
        for (int id = 1; id <= 18; ++id) addTactic(id);
        addTactic(20);
        addTactic(21);
        for (int id = 101; id <= 104; ++id) addTactic(id);
        for (int id = 107; id <= 119; ++id) addTactic(id);
        // Id 105 shares the picture of id 10, while 19 and 106 use each other's number. A change
        // to the loops above must keep these three ids out or stay ahead of these lines, since a
        // later entry for the same key wins.
        picDict->setObject(engine::String::create("zhanfa_10"), "105");
        picDict->setObject(engine::String::create("zhanfa_106"), "19");
        picDict->setObject(engine::String::create("zhanfa_19"), "106");
    }
    if (typeDict->count() == 0) {
        // The types in this first group get 9 soldiers from getSoldierCount and those in the
        // second group get 16. A type in neither group has no entry here.
        for (const char* type : {"5301", "5302", "5404", "5409", "5410"})
            typeDict->setObject(engine::String::create("弩车"), type);
        for (const char* type : {"5201", "5401", "5402", "5403", "5405", "5406", "5407", "5408", "5411"})
            typeDict->setObject(engine::String::create("火炮"), type);
    }
}

// The longest start of `text` of at most `maxBytes` bytes that ends on a character boundary,
// and at least its first whole character.
std::string leadingCharacters(const std::string& text, size_t maxBytes)
{
    // `end` moves a whole character at a time, so the cut never splits one. With a limit of 3,
    // "玩家" gives "玩" (3 bytes) and "abcd" gives "abc", while "ab玩" gives "ab" because 2 + 3 passes
    // the limit.
    size_t end = 0;
    while (end < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[end]);
        // The top bits of the first byte give the length of a UTF-8 character: 0xE7 shifted right
        // by 4 is 0xE, so it is 3 bytes long. A byte that cannot start a character counts as 1,
        // which keeps the loop moving.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A last character whose bytes are cut off is dropped; if it is the only one, the result
        // is empty.
        if (end + length > text.size()) break;
        // The test on `end` lets a first character longer than the limit through, so a 4-byte
        // character still comes back whole with a limit of 3.
        if (end + length > maxBytes && end > 0) break;
        end += length;
        if (end >= maxBytes) break;
    }
    return text.substr(0, end);
}

}  // namespace

// --- Construction ---

WKSingleBattleArmy* WKSingleBattleArmy::create()
{
    // Only the plain node is set up here, which is why Node::init is named in full. The army has
    // no slot, soldiers or bar until init(index, armyInfo) is called on it.
    auto* army = new WKSingleBattleArmy();
    if (!army->engine::Node::init()) {
        army->release();
        return nullptr;
    }
    army->autorelease();
    return army;
}

// The arrays and the portrait sprite are made here because update, add_magic_delay and
// refreshHudView use them without a null test.
WKSingleBattleArmy::WKSingleBattleArmy()
{
    fillTables();
    Soldiers_ = engine::Array::create();
    HoldEffects_ = engine::Array::create();
    Img2_ = engine::Sprite::create();
}

// The circle and the bar are children of the view's layers, not of this node, so removing the
// army's own children does not reach them. Without these two calls they would stay on screen after
// the army is gone.
WKSingleBattleArmy::~WKSingleBattleArmy()
{
    removeAllChildrenWithCleanup(true);
    if (Circle_) Circle_->removeFromParentAndCleanup(true);
    if (HudView_) HudView_->removeFromParentAndCleanup(true);
}

const char* WKSingleBattleArmy::getClassName() const
{
    return "WKSingleBattleArmy";
}

engine::Dictionary* WKSingleBattleArmy::getpicDict()
{
    fillTables();
    return picDict.get();
}

engine::Dictionary* WKSingleBattleArmy::getTypeDict()
{
    fillTables();
    return typeDict.get();
}

// An empty result means the word has no picture; the pop-up methods take it as the sign to show
// nothing.
std::string WKSingleBattleArmy::picNameOf(const std::string& word)
{
    engine::String* name = getpicDict()->valueForKey(word);
    return name ? name->getCString() : std::string();
}

// init creates this many soldiers and numbers them from 0. Any type outside the list gets 9, so a
// new type that needs 16 has to be added here: 1202 gives 16, 1201 gives 9.
int WKSingleBattleArmy::getSoldierCount(int troopType)
{
    static const int kSixteen[] = {1202, 1301, 1402, 1403, 1408, 1409, 1410, 1415, 2101, 2201, 2202, 2301, 2302, 2303,
                                   2304, 2401, 2402, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410, 2411, 2412, 2413,
                                   2414, 2415, 4312, 4413, 5201, 5401, 5402, 5403, 5405, 5406, 5407, 5408, 5411};
    return std::find(std::begin(kSixteen), std::end(kSixteen), troopType) != std::end(kSixteen) ? 16 : 9;
}

// --- Properties ---

engine::Array* WKSingleBattleArmy::getSoldiers() const { return Soldiers_.get(); }
// The setters below swap the held reference and do nothing to the node tree: a replaced sprite
// stays under its parent, and the destructor removes only the current circle and bar. Soldiers,
// hold effects and the portrait sprite must not be set to null, since they are used without a
// test.
void WKSingleBattleArmy::setSoldiers(engine::Array* soldiers) { Soldiers_ = soldiers; }
engine::Array* WKSingleBattleArmy::getHoldEffects() const { return HoldEffects_.get(); }
void WKSingleBattleArmy::setHoldEffects(engine::Array* effects) { HoldEffects_ = effects; }
engine::Sprite* WKSingleBattleArmy::getFlag() const { return Flag_.get(); }
void WKSingleBattleArmy::setFlag(engine::Sprite* flag) { Flag_ = flag; }
engine::LabelTTF* WKSingleBattleArmy::getFlagDesc() const { return FlagDesc_.get(); }
void WKSingleBattleArmy::setFlagDesc(engine::LabelTTF* label) { FlagDesc_ = label; }
engine::Sprite* WKSingleBattleArmy::getInfoBg() const { return InfoBg_.get(); }
void WKSingleBattleArmy::setInfoBg(engine::Sprite* sprite) { InfoBg_ = sprite; }
engine::Sprite* WKSingleBattleArmy::getMoraleImg() const { return MoraleImg_.get(); }
void WKSingleBattleArmy::setMoraleImg(engine::Sprite* sprite) { MoraleImg_ = sprite; }
engine::Sprite* WKSingleBattleArmy::getHpImg() const { return HpImg_.get(); }
void WKSingleBattleArmy::setHpImg(engine::Sprite* sprite) { HpImg_ = sprite; }
engine::Sprite* WKSingleBattleArmy::getHudView() const { return HudView_.get(); }
void WKSingleBattleArmy::setHudView(engine::Sprite* sprite) { HudView_ = sprite; }
engine::Sprite* WKSingleBattleArmy::getHudView2() const { return HudView2_.get(); }
void WKSingleBattleArmy::setHudView2(engine::Sprite* sprite) { HudView2_ = sprite; }
engine::Sprite* WKSingleBattleArmy::getImg2() const { return Img2_.get(); }
void WKSingleBattleArmy::setImg2(engine::Sprite* sprite) { Img2_ = sprite; }
engine::Sprite* WKSingleBattleArmy::getCircle() const { return Circle_.get(); }
void WKSingleBattleArmy::setCircle(engine::Sprite* circle) { Circle_ = circle; }
engine::LabelTTF* WKSingleBattleArmy::getPlusLabel() const { return PlusLabel_.get(); }
void WKSingleBattleArmy::setPlusLabel(engine::LabelTTF* label) { PlusLabel_ = label; }

// --- Layout ---

engine::Point WKSingleBattleArmy::getArmyPos(int index) const
{
    // Dividing by the zoom gives the size of the area seen at that zoom: a width of 1024 at zoom
    // 0.8 makes W 1280. A missing view or a zoom of 0 or less counts as 1, which also avoids
    // dividing by zero.
    engine::Size window = engine::Director::getInstance()->getWinSize();
    float zoom = 1;
    if (view_ && view_->getScaledContentView()) zoom = view_->getScaledContentView()->getZoomScale();
    if (zoom <= 0) zoom = 1;
    double W = window.width / zoom;
    double H = window.height / zoom - 80;
    // Half of what 1380 leaves over W, so the slots stay centred on x = 690 at any zoom. With W =
    // 1024 this is 178.
    engine::Point base(static_cast<float>((1380 - W) / 2), 100);
    bool left = index >= 11 && index <= 19;
    bool right = index >= 21 && index <= 29;
    // Indexes outside 11 to 19 and 21 to 29, such as 20, have no slot and get the bare base point.
    if (!left && !right) return base;
    // The tens digit is the side and the units digit the slot, so 11 and 21 are both slot 0. Slots
    // 0 to 2 form the column nearest the middle, 3 to 5 the next and 6 to 8 the outermost; slot %
    // 3 picks the row.
    int slot = index % 10 - 1;
    double x = 0;
    switch (slot) {
    case 0: x = 13 * W / 32 + 10; break;
    case 1: x = 13 * W / 31 - 0.65 * 3 * W / 64 + 10; break;
    case 2: x = 13 * W / 30 - 0.65 * 6 * W / 64 + 10; break;
    case 3: x = 4 * W / 16.8 + 0.65 * 3 * W / 64 + 10; break;
    case 4: x = 4 * W / 15.8 + 10; break;
    case 5: x = 4 * W / 14.8 - 0.65 * 3 * W / 64 + 10; break;
    case 6: x = (1.3 * W / 16 * 4) / 5 + 0.65 * 6 * W / 64 + 10; break;
    case 7: x = (1.3 * W / 16 * 4) / 4 + 0.65 * 3 * W / 64 + 10; break;
    default: x = (1.3 * W / 16 * 4) / 3 + 10; break;
    }
    double y = 0;
    switch (slot % 3) {
    case 0: y = 0.20 * H + H / 128 + 120; break;
    case 1: y = 0.38 * H + 120; break;
    default: y = 0.58 * H + H / 128 + 120; break;
    }
    float columnX = static_cast<float>(x);
    float rowY = static_cast<float>(y);
    // The right side mirrors the left. With W = 1024 slot 0 has x = 13 * 1024 / 32 + 10 = 426, so
    // army 11 stands at 178 + 426 = 604 and army 21 at 178 + 1024 - 426 = 776, both 86 from the
    // centre at 690.
    return engine::Point(base.x + (left ? columnX : static_cast<float>(W) - columnX), base.y + rowY);
}

// --- Set-up and driving ---

bool WKSingleBattleArmy::init(int index, WKSingleBattleArmyInfo* armyInfo)
{
    if (!armyInfo) {
        engine::log("battle: army %d has no slot record", index);
        return false;
    }
    index_ = index;
    armyInfo_ = armyInfo;
    // Hp_ counts the soldiers left, not the sprites; the number of sprites depends on the troop
    // type alone and does not follow it.
    Hp_ = armyInfo->getSoldiers();
    // Stored once, so a later zoom change does not move it. The pop-ups, createFlag and createInfo
    // place themselves by it and so need init to have run.
    armyCenter_ = getArmyPos(index);
    int count = getSoldierCount(armyInfo->getTroopType());
    for (int n = 0; n < count; ++n) {
        WKSingleBattleSoldier* soldier = WKSingleBattleSoldier::create();
        addChild(soldier);
        soldier->init(index, n, armyInfo->getTroopType());
        Soldiers_->addObject(soldier);
        // All soldiers here have the same troop type, so the value of the last one serves the
        // whole army in getAttackDelay.
        AttackFrameCount_ = soldier->getAttackFrameCount();
    }
    createHudView();
    // The bars start at scale 0, so this first refresh gives them their real lengths before the
    // first tick.
    refreshHudView();

    float x = armyCenter_.x + (isLeftArmy() ? 0 : 10);
    Circle_ = createBattleSprite("battle/singlebattle/zhandou_pic_turnCircle.png");
    // Flipped into layer coordinates and set 40 below the army's centre. It stays hidden until
    // render finds HasTurn_ set.
    Circle_->setPosition(x, kDesignHeight - armyCenter_.y - 40);
    Circle_->setVisible(false);
    if (view_) view_->getRenderLayer()->addChild(Circle_.get(), -99, kCircleTag);
    return true;
}

void WKSingleBattleArmy::createHudView()
{
    engine::Point slot = getArmyPos(index_);
    // The bar's corner lies 67 to the left of the slot and 70 above it; y still counts downwards
    // here, so subtracting moves it up.
    float x = slot.x - 67;
    float y = slot.y - 70;
    HudView_ = createBattleSprite("battle/singlebattle/zhandou_pic_xuetiaocao.png");
    HudView2_ = createBattleSprite("battle/singlebattle/zhandou_pic_xuetiaocao.png");
    HudView_->setAnchorPoint(engine::Point(0, 0));
    HudView2_->setAnchorPoint(engine::Point(0, 1));
    HudView_->setPosition(x, kDesignHeight - y);
    HudView2_->setPosition(x, kDesignHeight - y);
    if (view_ && view_->getViewLayer()) view_->getViewLayer()->addChild(HudView_.get());

    Img2_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    Img2_->setPosition(0, HudView2_->getContentSize().height + 25);
    HudView2_->addChild(Img2_.get());
    HudView2_->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::FadeTo::create(3, 0),
                                                  engine::RemoveSelf::create(), nullptr));
    HudView2_->runAction(engine::Sequence::create(engine::FadeIn::create(1), engine::FadeOut::create(1), nullptr));

    struct Bar {
        const char* file;
        float y;
        int tag;
    };
    // The two morale bars share one position and get the same scale, so the full one covers the
    // normal one exactly when moraleFull shows it. The left anchor set below makes each bar grow
    // to the right.
    const Bar bars[] = {
        {"battle/singlebattle/zhandou_pic_shiqitiao.png", 5, kMoraleBarTag},
        {"battle/singlebattle/zhandou_pic_manshiqi.png", 5, kFullMoraleBarTag},
        {"battle/singlebattle/zhandou_pic_xuetiao.png", 12, kSoldierBarTag},
    };
    for (const Bar& bar : bars) {
        engine::Sprite* sprite = createBattleSprite(bar.file);
        sprite->setAnchorPoint(engine::Point(0, 0));
        sprite->setPosition(32, bar.y);
        sprite->setScaleX(0);
        if (bar.tag == kFullMoraleBarTag) sprite->setVisible(false);
        HudView_->addChild(sprite, 0, bar.tag);
    }
    engine::LabelTTF* name = createLabel(engine::Size(24, 21), 16, engine::TextAlignment::Center);
    name->setAnchorPoint(engine::Point(0, 0));
    name->setPosition(0, 0);
    name->setScaleX(0);
    HudView_->addChild(name, 0, kNameTag);
}

void WKSingleBattleArmy::refreshHudView()
{
    if (!HudView_ || !armyInfo_) return;
    // Morale can be pushed below 0 by a report; the bars never scale negative.
    float moraleScale = static_cast<float>(std::clamp(morale_, 0, 100)) / 100.0f;
    if (engine::Node* bar = HudView_->getChildByTag(kMoraleBarTag)) bar->setScaleX(moraleScale);
    if (engine::Node* bar = HudView_->getChildByTag(kFullMoraleBarTag)) bar->setScaleX(moraleScale);
    int maxSoldiers = armyInfo_->getMaxSoldiers();
    // The casts keep the fraction: 450 of 1000 gives 0.45 where integer division would give 0. A
    // maximum of 0 or less empties the bar instead of dividing, and a count below 0 draws as
    // empty.
    float soldierScale = maxSoldiers > 0 ? std::max(0.0f, static_cast<float>(Hp_) / static_cast<float>(maxSoldiers)) : 0;
    if (engine::Node* bar = HudView_->getChildByTag(kSoldierBarTag)) bar->setScaleX(soldierScale);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(HudView_->getChildByTag(kNameTag))) {
        engine::String* name = WKPlayerInfo::chgInitializeGeneralName(armyInfo_->getName().c_str());
        label->setString(leadingCharacters(name->getCString(), 3));
    }
    const std::string& pic = armyInfo_->getPic();
    // The text "null" stands for no portrait, and Img2_ then keeps what it has.
    if (pic == "null") return;
    std::string path;
    // The player's army uses one fixed picture, whatever its record names.
    if (armyInfo_->getName() == "玩家") {
        path = "wujiang/player.png";
    } else {
        std::string shown = WKPlayerInfo::chgInitializeGeneralPic(pic.c_str())->getCString();
        // The name becomes part of a file path, so one that is not a plain picture name is passed
        // over and the old portrait stays.
        if (!isPlainPictureName(shown)) return;
        path = "wujiang/" + shown + ".png";
    }
    // The bar is refreshed every tick; the portrait file is read only when it changes.
    if (path == portraitPath_) return;
    // Stored before loading, so a picture that fails to load is tried once and not again on every
    // tick.
    portraitPath_ = path;
    Img2_->initWithFile(path);
}

// Returns false once no soldiers are left. The bar's visibility is set anew on each call, so an
// army whose count rises above 0 again gets it back.
bool WKSingleBattleArmy::update()
{
    for (engine::Object* object : *Soldiers_) static_cast<WKSingleBattleSoldier*>(object)->update();
    refreshHudView();
    bool alive = Hp_ > 0;
    if (HudView_) HudView_->setVisible(alive);
    if (HudView2_) HudView2_->setVisible(alive);
    return alive;
}

void WKSingleBattleArmy::render()
{
    if (Circle_) Circle_->setVisible(HasTurn_);
    for (engine::Object* object : *Soldiers_) static_cast<WKSingleBattleSoldier*>(object)->render();
}

// This alone decides whether the full-morale bar shows; refreshHudView only scales it. When a
// texture cannot be loaded, HudView_ keeps the one it has.
void WKSingleBattleArmy::moraleFull(bool full)
{
    if (!HudView_) return;
    engine::Node* fullBar = HudView_->getChildByTag(kFullMoraleBarTag);
    if (full) {
        if (engine::Texture2D* texture =
                engine::TextureCache::sharedTextureCache()->addImage("battle/singlebattle/zhandou_pic_mannucao.png"))
            HudView_->setTexture(texture);
        if (fullBar) {
            fullBar->setVisible(true);
            // A second call while morale is already full would otherwise run another endless fade
            // beside the first, and both would drive the opacity.
            fullBar->stopAllActions();
            fullBar->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeOut::create(0.2f), engine::FadeIn::create(0.2f), nullptr)));
        }
    } else {
        if (engine::Texture2D* texture =
                engine::TextureCache::sharedTextureCache()->addImage("battle/singlebattle/zhandou_pic_xuetiaocao.png"))
            HudView_->setTexture(texture);
        if (fullBar) fullBar->setVisible(false);
    }
}

float WKSingleBattleArmy::getAttackDelay() const
{
    // Seconds one attack takes: the length of a tick times the attack's frames. At 0.04 s a tick,
    // 10 frames give 0.4 s. The fixed tick stands in when there is no view.
    float tick = view_ ? view_->get_update_interval() : 0.04f;
    return tick * static_cast<float>(AttackFrameCount_);
}

void WKSingleBattleArmy::defend()
{
    for (engine::Object* object : *Soldiers_) static_cast<WKSingleBattleSoldier*>(object)->defend();
}

// --- Pop-ups and sounds ---

void WKSingleBattleArmy::pop_num_effect_delay(float delay, int amount)
{
    // The callback takes one object, so the amount travels as an Integer. Hp_ is untouched until
    // showNumber runs, and code that reads it before then sees the old count.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFuncO::create(this, engine::selector<engine::CallFuncOSelector>(&WKSingleBattleArmy::showNumber),
                                  engine::Integer::create(amount)),
        nullptr));
}

void WKSingleBattleArmy::showNumber(engine::Object* amountObject)
{
    int amount = static_cast<engine::Integer*>(amountObject)->getValue();
    char text[32];
    // A negative number brings its own minus, so only the others need a sign added; 0 shows as
    // "+0".
    std::snprintf(text, sizeof text, amount < 0 ? "%d" : "+%d", amount);
    std::string shown = text;
    for (char& c : shown) {
        // The atlas starts at character 48, '0', and runs on in code order, so the cells after '9'
        // (57) are ':' (58) and ';' (59). They hold the signs: "-35" is drawn from ":35" and
        // "+120" from ";120".
        if (c == '+') c = ';';
        else if (c == '-') c = ':';
    }
    const char* font = amount < 0 ? "battle/singlebattle/hurt_num_r.png" : "battle/singlebattle/hurt_num_g.png";
    engine::LabelAtlas* label = engine::LabelAtlas::create(shown, font, 40, 56, 48);
    if (!label || !view_ || !view_->getViewLayer()) {
        // The soldiers are lost when the number shows, even when its font cannot be drawn.
        add_hp(amountObject);
        return;
    }
    float cx = armyCenter_.x + (isLeftArmy() ? 0 : 18);
    label->setAnchorPoint(engine::Point(0.5f, 1));
    label->setPosition(cx, kDesignHeight - (armyCenter_.y - 40));
    view_->getViewLayer()->addChild(label);
    // The three parts of the spawn start together, so the soldiers are added or lost as the number
    // appears, not when it goes. The label rises for 0.25 s and is removed when the longest part,
    // the 1 s fade, is over.
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(1), engine::MoveBy::create(0.25f, engine::Point(0, 65)),
                              engine::CallFuncO::create(
                                  this, engine::selector<engine::CallFuncOSelector>(&WKSingleBattleArmy::add_hp),
                                  amountObject),
                              nullptr),
        engine::RemoveSelf::create(), nullptr));
}

// Takes losses as negative amounts. Hp_ may end below 0: update reads that as a dead army and the
// bar draws it as empty.
void WKSingleBattleArmy::add_hp(engine::Object* amount)
{
    // The report's amounts are the server's: a sum past what an int holds stops at its edge.
    const long long sum = static_cast<long long>(Hp_) + static_cast<engine::Integer*>(amount)->getValue();
    Hp_ = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

engine::Sprite* WKSingleBattleArmy::pictureSprite(const std::string& picName) const
{
    // Names with "zhanfa_" are fetched as sprite frames, the others as single files: "zhanfa_7"
    // asks for the frame "zhanfa_7.png" and "critical" for "battle/singlebattle/ani/critical.png".
    std::string file = picName + ".png";
    if (picName.find("zhanfa_") != std::string::npos)
        return createBattleFrameSprite(file);
    return createBattleSprite("battle/singlebattle/ani/" + file);
}

void WKSingleBattleArmy::pop_pic_effect_delay(float delay, const std::string& word)
{
    // Checked early so that no action is queued for a word without a picture. The word itself is
    // passed on, not the picture name, because showPicture does its own lookup.
    if (picNameOf(word).empty()) return;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFuncO::create(this, engine::selector<engine::CallFuncOSelector>(&WKSingleBattleArmy::showPicture),
                                  engine::String::create(word)),
        nullptr));
}

void WKSingleBattleArmy::showPicture(engine::Object* wordObject)
{
    std::string name = picNameOf(static_cast<engine::String*>(wordObject)->getCString());
    if (name.empty() || !view_ || !view_->getViewLayer()) return;
    engine::Sprite* sprite = pictureSprite(name);
    if (!sprite) return;
    float lift = name.find("zhanfa_") != std::string::npos ? 0 : 20;
    float h = sprite->getContentSize().height;
    float cx = armyCenter_.x + (isLeftArmy() ? 0 : 18);
    sprite->setAnchorPoint(engine::Point(0.5f, 1));
    // The anchor is the top edge, and h / 2 cancels the sprite's height, so its middle always lies
    // 105 + lift above the army's centre. A sprite 60 high has its top at +135 and its middle at
    // +105 when lift is 0.
    sprite->setPosition(cx - 4, kDesignHeight - (armyCenter_.y - h / 2 - 105 - lift));
    sprite->setScale(1);
    view_->getViewLayer()->addChild(sprite);
    sprite->runAction(engine::Sequence::create(engine::FadeTo::create(1, 80), engine::RemoveSelf::create(), nullptr));
}

void WKSingleBattleArmy::move_pic_effect_delay(float delay, const engine::Point& from, const engine::Point& to,
                                               const std::string& word)
{
    if (picNameOf(word).empty()) return;
    // The callback takes a single object, so the word and both points are packed into one
    // dictionary; showMovingPicture reads the same five keys. The points are used as they come,
    // without the flip by kDesignHeight, so callers pass layer coordinates.
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(word), "pic");
    data->setObject(engine::Double::create(from.x), "from_x");
    data->setObject(engine::Double::create(from.y), "from_y");
    data->setObject(engine::Double::create(to.x), "to_x");
    data->setObject(engine::Double::create(to.y), "to_y");
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFuncO::create(
            this, engine::selector<engine::CallFuncOSelector>(&WKSingleBattleArmy::showMovingPicture), data),
        nullptr));
}

void WKSingleBattleArmy::showMovingPicture(engine::Object* dataObject)
{
    auto* data = static_cast<engine::Dictionary*>(dataObject);
    std::string name = picNameOf(data->valueForKey("pic")->getCString());
    if (name.empty() || !view_ || !view_->getViewLayer()) return;
    engine::Sprite* sprite = pictureSprite(name);
    if (!sprite) return;
    auto number = [data](const char* key) {
        return static_cast<float>(static_cast<engine::Double*>(data->objectForKey(key))->getValue());
    };
    sprite->setPosition(number("from_x"), number("from_y"));
    view_->getViewLayer()->addChild(sprite);
    // Moves for 0.5 s, then fades out for 1 s and is removed, so the picture lasts 1.5 s.
    sprite->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, engine::Point(number("to_x"), number("to_y"))),
                                               engine::FadeTo::create(1, 0), engine::RemoveSelf::create(), nullptr));
}

std::string WKSingleBattleArmy::soundOf(const std::string& word)
{
    static const char* const kSounds[][2] = {
        {"抵挡", "hit_gedang"},      {"火计", "hit_fire"},     {"鼓舞_girl", "hit_guwu01"}, {"鼓舞_boy", "hit_guwu02"},
        {"强光", "hit_lieri01"},     {"治疗", "hit_zhiliao01"}, {"水计", "hit_water"},       {"荆棘", "hit_jingji01"},
        {"暴击", "hit_baoji"},       {"落石", "hit_luoshi01"}, {"战法", "hit_zhanfa01"},    {"雷击", "hit_thunder"},
        {"回避", "shanbi"},
    };
    // Exact words are tried first, then any word that contains "普通", such as "普通攻击", which gives
    // "hit". An empty result means the word is silent.
    for (const auto& row : kSounds)
        if (word == row[0]) return row[1];
    if (word.find("普通") != std::string::npos) return "hit";
    if (word == "洪水") return "hit_water";
    return std::string();
}

void WKSingleBattleArmy::playEffectMusic(const std::string& word)
{
    std::string file = soundOf(word);
    if (file.empty()) return;
    engine::AudioEngine::sharedEngine()->playEffect(("music/" + file + ".mp3").c_str());
}

// Lets the delayed call reach playEffectMusic by unpacking the word from the object it carries,
// which must be a String.
void WKSingleBattleArmy::playMusicOf(engine::Object* word)
{
    playEffectMusic(static_cast<engine::String*>(word)->getCString());
}

void WKSingleBattleArmy::playEffectMusicDelay(float delay, const std::string& word)
{
    if (soundOf(word).empty()) return;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFuncO::create(this, engine::selector<engine::CallFuncOSelector>(&WKSingleBattleArmy::playMusicOf),
                                  engine::String::create(word)),
        nullptr));
}

// --- Effects ---

WKSingleBattleEffect* WKSingleBattleArmy::add_magic_delay(WKSingleBattleArmy* holder, float delay,
                                                          const std::string& name, int effectType, int reversal,
                                                          int loopCount, float x, float y, float toX, float toY,
                                                          int zOrder)
{
    if (!view_) return nullptr;
    WKSingleBattleEffect* effect = WKSingleBattleEffect::create();
    effect->setView(view_);
    effect->setAttackReversal(reversal);
    // A flying effect uses the target point and ignores loopCount; a staying one uses loopCount
    // and ignores the target point.
    if (effectType == WKSingleBattleEffect::EffectTypeFly)
        effect->initFlyEffect(name, x, y, toX, toY, zOrder);
    else
        effect->initStayEffect(name, x, y, loopCount, zOrder);
    // A lasting confusion or desertion replaces the one already shown on the army it lands on
    // (the holder), never one shown on the army that casts it.
    if (holder && (name == "混乱" || name == "逃兵")) {
        if (WKSingleBattleEffect* old = holder->hadHoldEffect(name)) holder->removeHoldEffect(old);
    }
    // The effect joins the logic layer at once, but the view's effect list only when the delay is
    // over. In between, its parent is what tells joinEffectList whether it still counts.
    view_->getLogicLayer()->addChild(effect);
    // Without a holder no army keeps track of the effect, so removeHoldEffects will not end it.
    if (holder) holder->getHoldEffects()->addObject(effect);
    // The wait runs on the casting army, not on the holder. A delay of 0 or less puts the effect
    // on the list at once.
    if (delay > 0) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFuncO::create(this,
                                      engine::selector<engine::CallFuncOSelector>(&WKSingleBattleArmy::joinEffectList),
                                      effect),
            nullptr));
    } else {
        view_->getEffectArray()->addObject(effect);
    }
    return effect;
}

void WKSingleBattleArmy::joinEffectList(engine::Object* effect)
{
    // An effect removed before its delay ended (its holder ended the state) stays out.
    auto* node = static_cast<WKSingleBattleEffect*>(effect);
    // removeHoldEffect takes the effect off the logic layer, so a different parent, or none, means
    // it was removed during the wait.
    if (!view_ || node->getParent() != view_->getLogicLayer()) return;
    view_->getEffectArray()->addObject(effect);
}

WKSingleBattleEffect* WKSingleBattleArmy::hadHoldEffect(const std::string& name) const
{
    for (engine::Object* object : *HoldEffects_) {
        auto* effect = static_cast<WKSingleBattleEffect*>(object);
        if (effect->getName() == name) return effect;
    }
    return nullptr;
}

void WKSingleBattleArmy::removeHoldEffect(WKSingleBattleEffect* effect)
{
    if (!effect) return;
    // The removals below may drop the last other references, and the effect is still asked for its
    // parent after them, so this one keeps it alive to the end.
    engine::Ref<WKSingleBattleEffect> keep(effect);
    HoldEffects_->removeObject(effect);
    if (view_) {
        view_->getEffectArray()->removeObject(effect);
        if (effect->getParent() == view_->getLogicLayer()) view_->getLogicLayer()->removeChild(effect, true);
    }
}

void WKSingleBattleArmy::removeHoldEffects()
{
    // removeHoldEffect takes entries out of HoldEffects_, so the loop walks a copy; going over the
    // array itself while it shrinks could skip entries.
    engine::Ref<engine::Array> copy(engine::Array::createWithArray(HoldEffects_.get()));
    for (engine::Object* object : *copy) removeHoldEffect(static_cast<WKSingleBattleEffect*>(object));
}

// --- Flag and info strip ---

void WKSingleBattleArmy::createFlag()
{
    // Needs init to have run, for the army's centre and the record that gives the name. The flag
    // and its label start hidden, while the shade behind them shows at once.
    if (!view_ || !view_->getViewLayer()) return;
    engine::Node* layer = view_->getViewLayer();
    float x = armyCenter_.x;
    float y = kDesignHeight - armyCenter_.y;
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(128, 0, 0, 60), 100, 100);
    shade->setPosition(x, y);
    layer->addChild(shade);
    Flag_ = createBattleFrameSprite(isLeftArmy() ? "flag_left.png"
                                                                                           : "flag_right.png");
    Flag_->setAnchorPoint(engine::Point(0, 1));
    Flag_->setPosition(x - (isLeftArmy() ? 0 : 67), y + 90);
    Flag_->setVisible(false);
    layer->addChild(Flag_.get());
    FlagDesc_ = createLabel(engine::Size(25, 25), 16, engine::TextAlignment::Left);
    FlagDesc_->setPosition(x + (isLeftArmy() ? 28 : -52), y + 72);
    std::string name = armyInfo_ ? armyInfo_->getName() : std::string();
    // "玩家" marks the player's own army, whose flag takes the player's real name instead; when that
    // cannot be had, the label stays empty.
    if (name == "玩家") {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        engine::String* playerName = player ? player->getPlayername() : nullptr;
        name = playerName ? playerName->getCString() : "";
    }
    // Three bytes are one Chinese character or three plain letters, so "Zhao" becomes "Zha".
    FlagDesc_->setString(leadingCharacters(name, 3));
    FlagDesc_->setVisible(false);
    layer->addChild(FlagDesc_.get());
}

// Builds the strip with its two bars as children, so moving or hiding InfoBg_ takes them along.
// The strip is not added to a layer here; getInfoBg hands it out. Its place comes from the army's
// centre, so init must have run.
void WKSingleBattleArmy::createInfo()
{
    InfoBg_ = createBattleSprite("ui/ccbResources/zhandoujieguo/zhandou_pic_xinxitiao.png");
    InfoBg_->setAnchorPoint(engine::Point(0, 1));
    InfoBg_->setPosition(armyCenter_.x - (isLeftArmy() ? 60 : 90), kDesignHeight - armyCenter_.y + 110);
    HpImg_ = createBattleSprite("ui/ccbResources/zhandoujieguo/zhandou_pic_xuetiao.png");
    HpImg_->setAnchorPoint(engine::Point(0, 0.5f));
    HpImg_->setPosition(32, 20);
    MoraleImg_ = createBattleSprite("ui/ccbResources/zhandoujieguo/zhandou_pic_shiqitiao.png");
    MoraleImg_->setAnchorPoint(engine::Point(0, 0.5f));
    MoraleImg_->setPosition(28, 10);
    InfoBg_->addChild(HpImg_.get());
    InfoBg_->addChild(MoraleImg_.get());
}
