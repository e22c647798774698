/*
 * Replays a battle report as an animation: one timer advances the report's rounds, moves armies
 * and effects along and redraws them. init fetches the record, builds the interface, loads the
 * animations the report mentions and creates the armies; from then on mainLine does the work tick
 * by tick. roundIndex_ and counter_ decide when the next round starts, and the armies on the field
 * are then told to play it. The chosen speed goes into the scheduler shared by the whole app, so
 * leaving, ending or destroying the view has to put it back. end opens the result, after the last
 * round or on a tap.
 */
#include "battle/WKSingleBattleView.h"

#include "battle/CWTexture2DCache.h"
#include "battle/WKSingleBattleArmy.h"
#include "battle/WKSingleBattleArmyInfo.h"
#include "battle/WKSingleBattleEffect.h"
#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleResultView.h"
#include "battle/WKSingleBattleRoundAttack.h"
#include "battle/WKSingleBattleRoundEffect.h"
#include "battle/WKSingleBattleRoundInit.h"
#include "battle/WKSingleBattleRoundState.h"
#include "battle/WKSingleBattleRoundZhanfa.h"
#include "battle/WKSingleBattleTopLayer.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "battle/WKSingleBattlePlayerInfo.h"
#include "battle/battlePictureNames.h"
#include "battle/battleScreenCalls.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKBattleTimerLabel.h"
#include "widgets/WKLabelCommonTimer.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// init lays the battlefield out in this size whatever design size its caller passes, and the
// upward/downward y conversions in showSplash depend on its height.
const engine::Size kBattleDesign(1380, 768);
// makeBar files the coloured strip under this tag inside its trough, and update looks it up by the
// same tag to rescale it.
constexpr int kFillTag = 1;
// Children of the render layer tagged up to this number live for one tick: render throws them away
// before drawing anew. A node that should stay there needs a higher tag or must be a particle
// system.
constexpr int kFrameTagLimit = 9999;
const char* const kSpeedKey = "singlebattle_speed";
const char* const kHeroViewStep = "introSingleBattleHeroView";

// The constructor loads and retains these packs and the destructor releases them by the plist
// name. Both loop over this one table, which keeps retains and releases paired.
const char* const kSpritePacks[][2] = {
    {"battle/singlebattle/singlebattlePak.plist", nullptr},
    {"battleAll/battleAllPak.plist", nullptr},
    {"battle/singlebattle/bingqi/bingqiPak.plist", "battle/singlebattle/bingqi/bingqiPak.jpg"},
    {"battle/singlebattle/ani/zhanfaPak.plist", nullptr},
};

// Army indices in the order in which they are updated in reverse, rendered and searched by touch:
// attackers 11 to 19 first, then defenders 21 to 29. Within a side the slots go by threes, such as
// 17, 14, 11.
const int kDrawOrder[] = {17, 14, 11, 18, 15, 12, 19, 16, 13, 21, 24, 27, 22, 25, 28, 23, 26, 29};

// The rank of an army index in the table: 17 gives 0, 11 gives 2, 21 gives 9. An index that is not
// listed also gives 0 and so sorts level with 17.
int drawPosition(int index)
{
    for (size_t i = 0; i < std::size(kDrawOrder); ++i)
        if (kDrawOrder[i] == index) return static_cast<int>(i);
    return 0;
}

// Shared by all battle views and filled on first use. The flag remembers that the clean-up
// function is registered, so it is not registered again for each new view.
engine::Ref<engine::Dictionary> screenEffectDict;
bool screenEffectRegistered = false;

// Clears the flag together with the dictionary, so a later loadConfig registers the clean-up again
// and refills the table.
void dropScreenEffects()
{
    screenEffectDict = nullptr;
    screenEffectRegistered = false;
}

// The view whose speed is in force on the engine's scheduler; only it puts the speed back, so a
// replaced view leaving after its replay began does not slow the new one down.
WKSingleBattleView* speedOwner = nullptr;

// The speed scales every timer of the app; the countdowns' shared ticker and the live battles'
// own countdowns count seconds of the clock, so their intervals are scaled with it and the
// countdowns elsewhere stay right.
void keepCountdownsOnTheClock(float factor)
{
    // A ticker interval of 1.25 scaled seconds at a factor of 1.25 lasts one second of the clock.
    WKLabelCommonTimer::sharedInstance()->schedule(
        engine::selector<engine::ScheduleSelector>(&WKLabelCommonTimer::timerDidStrike), factor);
    WKBattleTimerLabel::followTimeScale(factor);
}

void applyTimeScale(WKSingleBattleView* view, float factor)
{
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The countdowns are left alone when the scale is 1 and stays 1; otherwise they are set again,
    // even if the same factor is applied twice.
    if (scheduler->getTimeScale() != factor || factor != 1) keepCountdownsOnTheClock(factor);
    scheduler->setTimeScale(factor);
    speedOwner = view;
}

// Reached from onExit, end and the destructor, possibly one after another for the same view. The
// first call clears speedOwner, and the later ones then return at once.
void restoreTimeScale(WKSingleBattleView* view)
{
    if (speedOwner != view) return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (scheduler->getTimeScale() != 1) keepCountdownsOnTheClock(1);
    scheduler->setTimeScale(1);
    speedOwner = nullptr;
}

bool isCurrentGuideStep(const char* name)
{
    return WKGuideManager::sharedInstance()->isCurRunFunc(name);
}

// The portrait file of a report picture name; empty for "null" and for names that are no plain
// picture base name.
std::string portraitPath(const std::string& pic)
{
    // The check runs on the name after chgInitializeGeneralPic has translated it, because that is
    // the name that ends up in the file path.
    if (pic == "null") return std::string();
    std::string shown = WKPlayerInfo::chgInitializeGeneralPic(pic.c_str())->getCString();
    return isPlainPictureName(shown) ? "wujiang/" + shown + ".png" : std::string();
}

// An empty path or a texture that does not load leaves the sprite as it was, so a head keeps its
// previous portrait.
void showWholeTexture(engine::Sprite* sprite, const std::string& file)
{
    if (!sprite || file.empty()) return;
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return;
    sprite->setTexture(texture);
    // The texture rectangle is set along with the texture, so a portrait of another size is shown
    // whole and not cut to the previous one's area.
    sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
}

}  // namespace

// --- Class-wide ---

WKSingleBattleView* WKSingleBattleView::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    auto* view = new WKSingleBattleView();
    if (!view->init(windowSize, designSize)) {
        // Gives up the reference from new, which runs the destructor and with it the release of
        // the sprite packs retained in the constructor.
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Speed 1 and any number outside 2 to 4 play at the plain rate. The result is used twice: as the
// scheduler's time scale and as the step by which round fills its counter.
float WKSingleBattleView::factorOfSpeed(int speed)
{
    switch (speed) {
    case 2: return 1.25f;
    case 3: return 1.75f;
    case 4: return 2.0f;
    default: return 1.0f;
    }
}

// Maps an "s" key with a number to the picture it shares with others: "s7" gives "p5" and "s32"
// gives "s30". Numbers without a rule, such as 23 or 51, and keys with another first letter, such
// as "n2", come back unchanged.
std::string WKSingleBattleView::backgroundOfKey(const std::string& key)
{
    if (key.size() < 2 || key[0] != 's') return key;
    int number = engine::textIntValue(key.c_str() + 1);
    switch (number) {
    case 1: case 7: case 9: case 16: return "p5";
    case 2: return "c1";
    case 3: return "n2";
    case 4: return "s9";
    case 5: case 10: case 12: case 17: return "s1";
    case 6: case 8: case 15: case 20: case 22: return "p4";
    case 11: case 13: case 18: return "s8";
    case 14: case 19: case 21: return "p3";
    default: break;
    }
    if (number >= 30 && number <= 34) return "s30";
    if (number >= 35 && number <= 50) return "s35";
    return key;
}

// Goes through loadConfig on each call, so the table is there even after the singletons were
// dropped. The caller gets a plain pointer and must not release it.
engine::Dictionary* WKSingleBattleView::getScreenEffectDict()
{
    loadConfig();
    return screenEffectDict.get();
}

void WKSingleBattleView::loadConfig()
{
    if (!screenEffectRegistered) {
        engine::registerSingleton(&dropScreenEffects);
        screenEffectRegistered = true;
    }
    if (!screenEffectDict) screenEffectDict = engine::Dictionary::create();
    // A filled table is left as it is, which makes repeated calls from init and
    // getScreenEffectDict cheap.
    if (screenEffectDict->count() > 0) return;
    // Named generals whose tactics fill the screen, by their display name in the report.
    static const char* const kRows[][2] = {
        {"关羽", "guanyu_all"},   {"张飞", "zhangfei_all"}, {"赵云", "zhaoyun_all"},   {"马超", "machao_all"},
        {"黄忠", "huangzhong_all"}, {"诸葛亮", "zhugeliang_all"}, {"吕布", "lvbu_all"},  {"曹操", "caocao_all"},
        {"司马懿", "simayi_all"}, {"周瑜", "zhouyu_all"},   {"孙权", "sunquan_all"},   {"刘备", "liubei_all"},
    };
    for (const auto& row : kRows) screenEffectDict->setObject(engine::String::create(row[1]), row[0]);
}

bool WKSingleBattleView::isTriggerActionGuide(const std::string&)
{
    return false;
}

void WKSingleBattleView::triggerActionGuide(const std::string& text)
{
    // Reacts to messages that contain this phrase about having no orders left; other texts do
    // nothing. If the guide for it has not been set yet, the guide runs in place of the alert.
    // Once it is set, or without a guide manager, the alert appears.
    if (text.find("你没有可用的军令") == std::string::npos) return;
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    constexpr int kNoOrdersGuide = 8;
    if (guide && !guide->isActionGuideSet(kNoOrdersGuide)) {
        guide->processActionGuide(kNoOrdersGuide);
        return;
    }
    if (WKAlertPanel* alert = WKAlertPanel::create("主公，我们没有军令了，不能继续战斗了。", false)) alert->show();
}

// --- Construction ---

WKSingleBattleView::WKSingleBattleView()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const auto& pack : kSpritePacks) {
        resources->addSpriteFramesWithFile(pack[0], pack[1]);
        resources->retainSpriteFramesWithFile(pack[0]);
    }
    cache_ = std::make_unique<CWTexture2DCache>();
    // The arrays and layers exist before init runs, so init and the methods it calls can fill them
    // without creating them first.
    ArmyArray_ = engine::Array::create();
    EffectArray_ = engine::Array::create();
    UiLayer_ = engine::Layer::create();
    RenderLayer_ = engine::Layer::create();
    LogicLayer_ = engine::Layer::create();
    ViewLayer_ = WKSingleBattleTopLayer::create();
}

WKSingleBattleView::~WKSingleBattleView()
{
    // Done first, while the view still owns the speed. If a newer view has taken it over, this
    // changes nothing.
    restoreTimeScale(this);
    // Armies and effects let go of their sprites on the layers first.
    if (LogicLayer_) LogicLayer_->removeAllChildrenWithCleanup(true);
    ArmyArray_ = nullptr;
    EffectArray_ = nullptr;
    // The cache goes after the armies and effects, since the soldiers' animations look up their
    // frames in it.
    cache_.reset();
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const auto& pack : kSpritePacks) resources->releaseSpriteFramesWithFile(pack[0]);
}

const char* WKSingleBattleView::getClassName() const
{
    return "WKSingleBattleView";
}

void WKSingleBattleView::onEnter()
{
    WKAutoScaleView::onEnter();
    // A view that is taken off the stage and put back gets its speed again, because onExit gave it
    // up. Once the rounds are over the app's normal rate stays.
    if (!ended_) applyTimeScale(this, speedToFactor());
}

void WKSingleBattleView::onExit()
{
    restoreTimeScale(this);
    WKAutoScaleView::onExit();
}

// The order of the steps matters. The record has to be there before loadUI, which reads names,
// levels and portraits from it; loadUI reads the stored speed before applyTimeScale uses it; and
// loadResource fills the cache before createArmy builds the armies.
bool WKSingleBattleView::init(const engine::Size& windowSize, const engine::Size&)
{
    loadConfig();
    if (!WKAutoScaleView::init(windowSize, kBattleDesign)) return false;
    record_ = WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo();

    char background[128];
    std::snprintf(background, sizeof background, "bg/battle_bg/%s.jpg", getBackGroundPic().c_str());
    std::string path = WKResourceManager::sharedInstance()->getRefreshPath(background);
    engine::Sprite* backgroundSprite = engine::Sprite::create(path);
    // A background that cannot be loaded is replaced by an empty sprite, so the battle still
    // opens.
    if (!backgroundSprite) backgroundSprite = engine::Sprite::create();
    backgroundSprite->setPosition(kBattleDesign.width / 2, kBattleDesign.height / 2);
    addScalableChild(backgroundSprite);

    if (engine::ScrollView* scroll = getScaledContentView()) {
        float zoom = scroll->getZoomScale();
        // Minimum and maximum are both set to the current zoom, so pinching cannot change it.
        scroll->setMinScale(zoom);
        scroll->setMaxScale(zoom);
        scroll->setBounceable(false);
        engine::Point low = scroll->minContainerOffset();
        engine::Point high = scroll->maxContainerOffset();
        // Centres the battlefield sideways when it is wider than the window: with a lowest offset
        // of -380 and a highest of 0 the content is moved to -190. It is set before scrolling is
        // switched off by the direction None.
        scroll->setContentOffset(engine::Point((low.x - high.x) / 2, 0), false);
        scroll->setDirection(engine::ScrollViewDirection::None);
    }

    // The logic, render and top layers scale with the battlefield, in that order from back to
    // front. The interface layer is added straight to the view in window units with z 2, which
    // keeps it above a tactic splash at z 1.
    addScalableChild(LogicLayer_.get());
    addChild(UiLayer_.get(), 2);
    RenderLayer_->setContentSize(kBattleDesign);
    addScalableChild(RenderLayer_.get());
    ViewLayer_->setContentSize(kBattleDesign);
    addScalableChild(ViewLayer_.get());
    ViewLayer_->setSwallowsTouches(true);
    ViewLayer_->setView(this);
    setFillAlpha(255);

    loadUI();
    loadResource();
    createArmy();

    // One timer drives the whole replay. Pausing this view's timers, as showSplash does, therefore
    // stops rounds, movement and drawing together.
    schedule(engine::selector<engine::ScheduleSelector>(&WKSingleBattleView::mainLine), kUpdateInterval);
    applyTimeScale(this, speedToFactor());

    // The full strength of both sides is summed once, from the report and not from the armies on
    // the field. An army that leaves later thus lowers the bar without changing what counts as
    // full.
    if (WKSingleBattleReport* report = getReport()) {
        for (const auto& army : report->getAttackerArmies()) maxplayertotalhp_ += army->getMaxSoldiers();
        for (const auto& army : report->getDefenderArmies()) maxothertotalhp_ += army->getMaxSoldiers();
    }
    engine::AudioEngine::sharedEngine()->playBackgroundMusic("music/fight_bgm.mp3", true);
    return true;
}

// --- Properties ---

engine::Sprite* WKSingleBattleView::getplayercao() const { return playercao_.get(); }
engine::Sprite* WKSingleBattleView::getothercao() const { return othercao_.get(); }
engine::Layer* WKSingleBattleView::getUiLayer() const { return UiLayer_.get(); }
engine::Layer* WKSingleBattleView::getRenderLayer() const { return RenderLayer_.get(); }
engine::Layer* WKSingleBattleView::getLogicLayer() const { return LogicLayer_.get(); }
WKSingleBattleTopLayer* WKSingleBattleView::getViewLayer() const { return ViewLayer_.get(); }
engine::Array* WKSingleBattleView::getArmyArray() const { return ArmyArray_.get(); }
engine::Array* WKSingleBattleView::getEffectArray() const { return EffectArray_.get(); }
engine::Sprite* WKSingleBattleView::getDefendPicBg() const { return DefendPicBg_.get(); }
engine::ControlButton* WKSingleBattleView::getResultBtn() const { return ResultBtn_.get(); }
engine::ControlButton* WKSingleBattleView::getSpeedBtn() const { return SpeedBtn_.get(); }
engine::Sprite* WKSingleBattleView::getAttackHead() const { return AttackHead_.get(); }
engine::Sprite* WKSingleBattleView::getDefendHead() const { return DefendHead_.get(); }

WKSingleBattleXmlInfo* WKSingleBattleView::getRecord() const
{
    return record_.get();
}

// Null without a record. Callers treat that like a battle without rounds or armies.
WKSingleBattleReport* WKSingleBattleView::getReport() const
{
    return record_ ? record_->getReport() : nullptr;
}

// The round being played, or null once roundIndex_ has passed the last one. While the armies play
// a round the index still points at it, since round raises it afterwards.
WKSingleBattleRound* WKSingleBattleView::getCurrentRound() const
{
    WKSingleBattleReport* report = getReport();
    if (!report || roundIndex_ < 0 || static_cast<size_t>(roundIndex_) >= report->getRounds().size()) return nullptr;
    return report->getRounds()[static_cast<size_t>(roundIndex_)].get();
}

// A linear search by slot index. Null is a normal answer: the slot may have been empty from the
// start, or update may have removed the army, so callers have to check.
WKSingleBattleArmy* WKSingleBattleView::getArmyByIndex(int index) const
{
    // The destructor drops the list while the view still exists, hence the test.
    if (!ArmyArray_) return nullptr;
    for (engine::Object* object : *ArmyArray_) {
        auto* army = static_cast<WKSingleBattleArmy*>(object);
        if (army->getIndex() == index) return army;
    }
    return nullptr;
}

// --- Set-up ---

std::string WKSingleBattleView::getBackGroundPic() const
{
    // The stored battle type chooses the key's letter. A missing entry counts as "singleBattle",
    // and an unknown type keeps the key "s1", which backgroundOfKey turns into "p5".
    std::string type = "singleBattle";
    if (engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo())
        if (engine::String* stored = dynamic_cast<engine::String*>(temp->objectForKey("battleType"))) type = stored->getCString();
    char key[32] = "s1";
    if (type == "singleBattle") {
        // Without a positive number the key stays "s1". A number of 14 makes "s14", which ends as
        // "p3".
        const int power = battleScreenNumber(battleScreens::kWarMapPowerId);
        if (power > 0) std::snprintf(key, sizeof key, "s%d", power);
    } else if (type == "singleBattle_f") {
        // The remainder is 0 or 1, so the picture is "n1" or "n2", drawn anew for each view.
        std::snprintf(key, sizeof key, "n%d", static_cast<int>(engine::Random::nextU32() % 2) + 1);
    } else if (type == "singleBattle_m") {
        std::snprintf(key, sizeof key, "y%d", static_cast<int>(engine::Random::nextU32() % 2) + 1);
    }
    return backgroundOfKey(key);
}

// Builds one side's strength bar, anchored at the top and mirrored for the defender. The strip
// starts at width 0 and gets its real length from the first update.
engine::Sprite* WKSingleBattleView::makeBar(bool attacker)
{
    engine::Size window = engine::Director::getInstance()->getWinSize();
    float m = getMinWinScaleSize();
    engine::Sprite* trough = createBattleSprite("battle/singlebattle/zhandou_pic_totalxuecao.png");
    trough->setScale(m);
    trough->setAnchorPoint(engine::Point(attacker ? 0.0f : 1.0f, 1));
    trough->setPosition(attacker ? m * 85 : window.width - m * 85, window.height);
    engine::Sprite* fill = createBattleSprite("battle/singlebattle/zhandou_pic_totalxuetiao.png");
    fill->setAnchorPoint(engine::Point(0, 0));
    // The attacker's strip starts at the left end and grows to the right. The defender's starts at
    // 314, near the right end, and update gives it a negative scale so that it grows to the left.
    fill->setPosition(attacker ? 16 : 314, 10);
    fill->setScaleX(0);
    trough->addChild(fill, 0, kFillTag);
    engine::Sprite* shine = createBattleSprite("battle/singlebattle/zhandou_pic_totalxuetiaolight.png");
    shine->setAnchorPoint(engine::Point(0, 1));
    shine->setPosition(attacker ? 12 : 14, trough->getContentSize().height - 8);
    trough->addChild(shine);
    UiLayer_->addChild(trough);
    return trough;
}

// Puts the name and level plate right below the given bar, so the bar has to exist already.
// Without a record the name is blank and the level reads 0.
void WKSingleBattleView::makePlate(bool attacker, engine::Sprite* bar)
{
    engine::Size window = engine::Director::getInstance()->getWinSize();
    float m = getMinWinScaleSize();
    engine::Sprite* plate = createBattleFrameSprite(attacker ? "zhandou_pic_zuokuang.png" : "zhandou_pic_youkuang.png");
    plate->setScale(m);
    plate->setAnchorPoint(engine::Point(attacker ? 0.0f : 1.0f, 1));
    // The bar's content height is unscaled and has to be multiplied by m: a bar 60 high at m 0.5
    // pushes the plate down by 30.
    plate->setPosition(attacker ? m * 85 : window.width - m * 85, window.height - bar->getContentSize().height * m);
    UiLayer_->addChild(plate);
    if (!attacker) DefendPicBg_ = plate;

    WKSingleBattleXmlInfo* record = getRecord();
    WKSingleBattlePlayerInfo* side = record ? (attacker ? record->getAttacker() : record->getDefender()) : nullptr;
    engine::Size size = plate->getContentSize();
    // Both labels are as large as the plate and differ in alignment and anchor. The name sits at
    // the outer edge of the screen and the level towards the middle, mirrored between the sides.
    engine::LabelTTF* name =
        createLabel(size, 25, attacker ? engine::TextAlignment::Left : engine::TextAlignment::Right);
    name->setAnchorPoint(engine::Point(attacker ? 0.0f : 1.0f, 0.5f));
    name->setPosition(attacker ? 12 : size.width - 12, size.height / 2);
    name->setString(side ? side->getPlayerName() : "");
    plate->addChild(name);
    engine::LabelTTF* level =
        createLabel(size, 25, attacker ? engine::TextAlignment::Right : engine::TextAlignment::Left);
    level->setColor(engine::Color3B(0, 255, 0));
    level->setAnchorPoint(engine::Point(attacker ? 1.0f : 0.0f, 0.5f));
    level->setPosition(attacker ? size.width - 30 : 30, size.height / 2);
    char text[32];
    std::snprintf(text, sizeof text, "%d级", side ? side->getPlayerLevel() : 0);
    level->setString(text);
    plate->addChild(level);
}

// The sprite is created and returned even if no portrait is found, so refreshTurn can still fill
// it when an army of that side acts.
engine::Sprite* WKSingleBattleView::makeHead(bool attacker)
{
    engine::Size window = engine::Director::getInstance()->getWinSize();
    float m = getMinWinScaleSize();
    engine::Sprite* head = engine::Sprite::create();
    head->setScale(m * 0.85f);
    head->setAnchorPoint(engine::Point(attacker ? 0.0f : 1.0f, 1));
    head->setPosition(attacker ? 0 : window.width, window.height);
    std::string file;
    if (attacker && WKGuideManager::sharedInstance()->isPlaySingleBattle()) {
        file = "wujiang/player.png";
    } else if (WKSingleBattleReport* report = getReport()) {
        const auto& armies = attacker ? report->getAttackerArmies() : report->getDefenderArmies();
        for (const auto& army : armies) {
            file = portraitPath(army->getPic());
            // The first army with a usable picture name stands for its side; armies whose name
            // yields no path are passed over.
            if (!file.empty()) break;
        }
    }
    showWholeTexture(head, file);
    UiLayer_->addChild(head);
    return head;
}

void WKSingleBattleView::setSpeedButtonPicture()
{
    if (!SpeedBtn_) return;
    char file[64];
    std::snprintf(file, sizeof file, "general/zhandousudu%d.png", Speed_);
    // If the picture cannot be made, the button keeps the one it has.
    if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(file))
        SpeedBtn_->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
}

void WKSingleBattleView::loadUI()
{
    engine::Size window = engine::Director::getInstance()->getWinSize();
    UiLayer_->setContentSize(window);
    float m = getMinWinScaleSize();
    float sy = getWinScaleY();

    engine::Scale9Sprite* skipPicture =
        WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames("zhandou_btn_jieguo.png");
    // A missing picture is replaced by an empty one, so the button can still be made and tapped.
    ResultBtn_ = createButton(skipPicture ? skipPicture : engine::Scale9Sprite::create(), engine::Size(188, 73));
    if (ResultBtn_) {
        ResultBtn_->setScale(m);
        ResultBtn_->setSwallowsTouches(true);
        ResultBtn_->setAnchorPoint(engine::Point(1, 0));
        ResultBtn_->setPosition(window.width - 10, 0);
        ResultBtn_->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSingleBattleView::endTapped),
            engine::kControlEventTouchUpInside);
        UiLayer_->addChild(ResultBtn_.get());
    }

    // A first-time player starts at speed 2. A stored number outside 1 to 4 is ignored and Speed_
    // keeps its initial value, so no picture name is built from it.
    int stored = engine::UserDefault::sharedUserDefault()->getIntegerForKey(kSpeedKey, 2);
    if (stored >= 1 && stored <= 4) Speed_ = stored;
    char speedFile[64];
    std::snprintf(speedFile, sizeof speedFile, "general/zhandousudu%d.png", Speed_);
    engine::Scale9Sprite* speedPicture = engine::Scale9Sprite::create(speedFile);
    SpeedBtn_ = createButton(speedPicture ? speedPicture : engine::Scale9Sprite::create(), engine::Size(188, 73));
    if (SpeedBtn_) {
        SpeedBtn_->setScale(m);
        SpeedBtn_->setSwallowsTouches(true);
        SpeedBtn_->setAnchorPoint(engine::Point(0, 0));
        SpeedBtn_->setPosition(0, 0);
        SpeedBtn_->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSingleBattleView::speedTapped),
            engine::kControlEventTouchUpInside);
        UiLayer_->addChild(SpeedBtn_.get());
    }

    engine::Sprite* emblem =
        createBattleFrameSprite("zhandou_pic_zhandoubiaozhi.png");
    // The tutorial's own battle runs by itself at speed 2: nothing to skip or speed up.
    if (WKGuideManager::sharedInstance()->isPlaySingleBattle()) {
        if (ResultBtn_) ResultBtn_->setVisible(false);
        if (SpeedBtn_) SpeedBtn_->setVisible(false);
        // This happens after the stored speed was read and is not written back, so the player's
        // own choice returns in later battles.
        Speed_ = 2;
        setSpeedButtonPicture();
    }

    emblem->setScale(m);
    emblem->setPosition(window.width / 2, window.height - sy * 40);
    UiLayer_->addChild(emblem);

    // The bars come before the plates, because makePlate measures the bar it hangs below.
    playercao_ = makeBar(true);
    othercao_ = makeBar(false);
    makePlate(true, playercao_.get());
    makePlate(false, othercao_.get());
    AttackHead_ = makeHead(true);
    DefendHead_ = makeHead(false);
}

void WKSingleBattleView::hideResultButton(bool)
{
    if (ResultBtn_ && isCurrentGuideStep(kHeroViewStep)) ResultBtn_->setVisible(false);
}

// Walks through the whole report before the first tick and loads what its rounds and troops will
// show, so that no file has to be read in the middle of a round.
void WKSingleBattleView::loadResource()
{
    // Once per battle: every effect of this battle then uses the same offsets.
    WKSingleBattleEffect::reloadOffsets();
    WKSingleBattleReport* report = getReport();
    if (!report) return;
    std::vector<std::string> loaded;
    // Each name is loaded once however many rounds use it, as picture plus animation file. An
    // empty name, which a word without an animation may give, is skipped.
    auto loadAnimation = [this, &loaded](const std::string& name) {
        if (name.empty() || std::find(loaded.begin(), loaded.end(), name) != loaded.end()) return;
        loaded.push_back(name);
        cache_->loadTexture2DByMF(name, "png");
        cache_->loadAnimationFile(name, "oaf");
    };
    // Report words are not file names; the effect class translates them first.
    auto loadWord = [&loadAnimation](const std::string& word) {
        loadAnimation(WKSingleBattleEffect::animationNameOf(word));
    };
    auto loadEffects = [&loadWord](const std::vector<std::unique_ptr<WKSingleBattleRoundEffect>>& effects) {
        for (const auto& effect : effects) loadWord(effect->getWord());
    };
    for (const auto& round : report->getRounds()) {
        // The kind decides which subclass the round is cast to. The casts are unchecked, so
        // getKind and the actual class have to agree.
        switch (round->getKind()) {
        case WKSingleBattleRound::KindAttack: {
            auto* attack = static_cast<WKSingleBattleRoundAttack*>(round.get());
            if (!attack->getSkill().empty()) loadWord(attack->getSkill());
            loadEffects(attack->getEffects());
            break;
        }
        case WKSingleBattleRound::KindState:
            loadWord(static_cast<WKSingleBattleRoundState*>(round.get())->getWord());
            break;
        case WKSingleBattleRound::KindZhanfa: {
            auto* tactic = static_cast<WKSingleBattleRoundZhanfa*>(round.get());
            loadAnimation("zhanfa");
            loadAnimation("morale");
            // This tactic needs one animation beyond the two that the other tactics load.
            if (tactic->getTacticId() == "114") loadAnimation("magicfissure");
            loadEffects(tactic->getEffects());
            break;
        }
        case WKSingleBattleRound::KindInit:
            loadEffects(static_cast<WKSingleBattleRoundInit*>(round.get())->getEffects());
            break;
        default:
            break;
        }
    }
    auto loadTroop = [&loadAnimation, this](int type) {
        // Type 0 has nothing to load.
        if (type == 0) return;
        std::string base = std::to_string(type);
        cache_->loadTexture2DByMF(base, "png");
        // One picture serves three animation files: type 5 loads the picture "5" and the files
        // "5_gongji", "5_shouji" and "5_daiji".
        for (const char* suffix : {"_gongji", "_shouji", "_daiji"}) cache_->loadAnimationFile(base + suffix, "oaf");
        // Types listed in the dictionary need a further animation as well: "nuche" for one of the
        // names, "huopao" for whatever else is listed.
        engine::String* siege = dynamic_cast<engine::String*>(WKSingleBattleArmy::getTypeDict()->objectForKey(base));
        if (siege) loadAnimation(std::string(siege->getCString()) == "弩车" ? "nuche" : "huopao");
    };
    for (const auto& army : report->getAttackerArmies()) loadTroop(army->getTroopType());
    for (const auto& army : report->getDefenderArmies()) loadTroop(army->getTroopType());
}

// Slot i of a side becomes index 11 + i for the attacker and 21 + i for the defender, so slot 3
// gives 14 and 24. Other methods tell the sides apart by these ranges.
void WKSingleBattleView::createArmy()
{
    WKSingleBattleReport* report = getReport();
    if (!report) return;
    const auto& attackers = report->getAttackerArmies();
    const auto& defenders = report->getDefenderArmies();
    auto addArmy = [this](int index, WKSingleBattleArmyInfo* info) {
        // The name "0" marks an empty slot. Its index is simply left out, and the following slots
        // keep their own numbers.
        if (!info || info->getName() == "0") return;
        WKSingleBattleArmy* army = WKSingleBattleArmy::create();
        // The army gets its view before init, so it can already reach it while setting itself up.
        // An army that fails to initialise enters neither the list nor the layer.
        army->setView(this);
        if (!army->init(index, info)) return;
        ArmyArray_->addObject(army);
        LogicLayer_->addChild(army);
    };
    for (size_t i = 0; i < WKSingleBattleReport::kSlotsPerSide; ++i) {
        if (i < attackers.size()) addArmy(11 + static_cast<int>(i), attackers[i].get());
        if (i < defenders.size()) addArmy(21 + static_cast<int>(i), defenders[i].get());
    }
    // The armies were added alternately, such as 11, 21, 12, 22, and come out as 11, 12, 21, 22.
    // The copy holds references of its own, which keeps the armies alive while the list is
    // emptied.
    std::vector<engine::Ref<engine::Object>> sorted(ArmyArray_->begin(), ArmyArray_->end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return drawPosition(static_cast<WKSingleBattleArmy*>(a.get())->getIndex()) <
               drawPosition(static_cast<WKSingleBattleArmy*>(b.get())->getIndex());
    });
    ArmyArray_->removeAllObjects();
    for (const auto& army : sorted) ArmyArray_->addObject(army.get());
}

// --- The loop ---

void WKSingleBattleView::mainLine(float)
{
    // While the guide explains the hero card the rounds stand still, but armies and effects keep
    // being updated and drawn. update comes before render, so what has just been removed is not
    // drawn again.
    if (isCurrentGuideStep(kHeroViewStep))
        ViewLayer_->drawGuideRect();
    else
        round();
    update();
    render();
}

// Starts the next round of the report once enough ticks have gone by; on most ticks it just adds
// to the counter. ended_ stops it for good, both after the last round and after a skip.
void WKSingleBattleView::round()
{
    if (ended_) return;
    WKSingleBattleReport* report = getReport();
    size_t count = report ? report->getRounds().size() : 0;
    float factor = speedToFactor();
    // After the last round the result waits for a delay, so the final animations can play out.
    // ended_ keeps later ticks from starting that delay again.
    if (static_cast<size_t>(roundIndex_) >= count) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kUpdateInterval * factor * 4 + 2),
            engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKSingleBattleView::endAfterDelay)),
            nullptr));
        ended_ = true;
        return;
    }
    // Counts ticks, not elapsed time. With steps of 0.2 a threshold of 7 takes 35 ticks, with
    // steps of 0.28 it takes 25. The scheduler's time scale makes the ticks themselves come faster
    // on top of that.
    counter_ += kUpdateInterval * factor * 4;
    // The steps (0.2, 0.28, ...) are not exact in float: a sum that reaches the threshold on
    // paper must not wait one tick more for a rounding error.
    if (counter_ < threshold_ - 1e-4f) return;
    WKSingleBattleRound* current = report->getRounds()[static_cast<size_t>(roundIndex_)].get();
    // A tactic needs two passes. The first shows the splash and returns without touching the index
    // or the counter; when the timer runs again the counter is still over the threshold, the flag
    // is set, and the same round is played.
    if (current->getKind() == WKSingleBattleRound::KindZhanfa && !current->getSplashShown()) {
        showSplash(current);
        return;
    }
    bool rally = current->getKind() == WKSingleBattleRound::KindAttack &&
                 static_cast<WKSingleBattleRoundAttack*>(current)->getSkill() == "鼓舞";
    // Sets the wait after this round, not before it: the rally holds the next round back longer,
    // 45 ticks in place of 35 at steps of 0.2.
    threshold_ = rally ? 9 : 7;
    refreshTurn(current);
    // An army's round may remove armies (never during this pass) but not the list itself.
    engine::Ref<engine::Array> armies(engine::Array::createWithArray(ArmyArray_.get()));
    for (engine::Object* object : *armies) static_cast<WKSingleBattleArmy*>(object)->round();
    // Raised after the pass over the armies, so that getCurrentRound gives them the round they are
    // playing.
    ++roundIndex_;
    counter_ = 0;
}

// Freezes the battle for one second and announces the acting general's tactic. A general listed in
// the screen effect table gets a large picture on a darkened screen; others get a small plate near
// their army.
void WKSingleBattleView::showSplash(WKSingleBattleRound* current)
{
    current->setSplashShown(true);
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (engine::Object* object : *ArmyArray_) actions->pauseTarget(static_cast<WKSingleBattleArmy*>(object));
    // Stops mainLine but not the view's actions, which the action manager drives. The delayed call
    // below therefore still fires and can end the pause.
    engine::Director::getInstance()->getScheduler()->pauseTarget(this);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKSingleBattleView::zhanfa_over)),
        nullptr));

    // Null if the actor is not on the field. The splash then still appears, as a plate without a
    // portrait at the lower left corner.
    WKSingleBattleArmy* actor = getArmyByIndex(current->getActor());
    engine::String* screenPicture = nullptr;
    if (actor && actor->getArmyInfo())
        screenPicture = dynamic_cast<engine::String*>(getScreenEffectDict()->objectForKey(actor->getArmyInfo()->getName()));
    engine::Size size = getContentSize();
    // The layer is half dark behind a large picture and fully transparent behind a plate. It is as
    // large as the view, so positions on it are window units.
    engine::LayerColor* splash = engine::LayerColor::create(
        screenPicture ? engine::Color4B(0, 0, 0, 128) : engine::Color4B(0, 0, 0, 0), size.width, size.height);
    splash->setPosition(0, 0);
    addChild(splash, 1, kSplashTag);

    std::string tacticId = static_cast<WKSingleBattleRoundZhanfa*>(current)->getTacticId();
    // An empty result means there is no picture of the tactic's name, and the name is then left
    // off.
    std::string tacticPicture = WKSingleBattleArmy::picNameOf(tacticId);
    float m = getMinWinScaleSize();
    if (screenPicture) {
        char file[128];
        std::snprintf(file, sizeof file, "battle/Vwar/general_action/%s.png", screenPicture->getCString());
        engine::Sprite* picture = createBattleSprite(file);
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setScale(m);
        picture->setPosition(m * 50, size.height / 2 - m * 230);
        splash->addChild(picture, 1);
        engine::Sprite* banner = createBattleSprite("battle/singlebattle/zhandou_pic_xpBg.png");
        banner->setAnchorPoint(engine::Point(0, 1));
        banner->setScale(m * 1.6f);
        banner->setPosition(m * 50, size.height / 2 - m * 80);
        splash->addChild(banner);
        if (!tacticPicture.empty()) {
            engine::Sprite* name = createBattleFrameSprite(tacticPicture + ".png");
            name->setAnchorPoint(engine::Point(1, 0.5f));
            name->setPosition(banner->getContentSize().width - 60, banner->getContentSize().height / 2);
            banner->addChild(name);
        }
        return;
    }
    engine::Sprite* plate = createBattleSprite("battle/singlebattle/zhanfa_effect_desc.png");
    if (actor && actor->getArmyInfo()) {
        std::string portrait = portraitPath(actor->getArmyInfo()->getPic());
        if (!portrait.empty()) {
            engine::Sprite* head = createBattleSprite(portrait);
            head->setAnchorPoint(engine::Point(0, 0));
            head->setPosition(98, 35);
            plate->addChild(head);
        }
    }
    if (!tacticPicture.empty()) {
        engine::Sprite* name = createBattleFrameSprite(tacticPicture + ".png");
        name->setAnchorPoint(engine::Point(0, 0));
        name->setPosition(200, 32);
        plate->addChild(name);
    }
    plate->setScale(m * 0.7f);
    plate->setAnchorPoint(engine::Point(0, 0.5f));
    float textureWidth = plate->getContentSize().width;
    engine::Point point(0, 0);
    if (actor) {
        // The army's point counts downwards from the top of the battlefield: it is turned into
        // the battlefield's upward y and taken to the screen through the battlefield's layer, so
        // the plate stands 150 above its army whatever the zoom.
        engine::Point pos = actor->getPos();
        // The army's x is the plate's middle, while the plate is anchored at its left edge, hence
        // half the width to the left.
        engine::Point design(pos.x - textureWidth / 2, kBattleDesign.height - (pos.y - 150));
        point = splash->convertToNodeSpace(RenderLayer_->convertToWorldSpace(design));
    }
    // Keeps the plate within the screen by its scaled width: a texture 400 wide at a scale of 0.7
    // covers 280, so on a screen 1000 wide x goes no further than 720.
    if (point.x < 0)
        point.x = 0;
    else if (point.x + textureWidth * plate->getScaleX() > splash->getContentSize().width)
        point.x = splash->getContentSize().width - textureWidth * plate->getScaleX();
    plate->setPosition(point);
    splash->addChild(plate);
    // Lasts as long as the delay before zhanfa_over, so the plate has faded when the splash is
    // removed.
    plate->runAction(engine::FadeOut::create(1));
}

// Undoes what showSplash did: the splash goes by its tag, the view's timer runs again and the
// armies' actions continue. A new pause added to showSplash needs its counterpart here.
void WKSingleBattleView::zhanfa_over()
{
    removeChildByTag(kSplashTag, true);
    engine::Director::getInstance()->getScheduler()->resumeTarget(this);
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (engine::Object* object : *ArmyArray_) actions->resumeTarget(static_cast<WKSingleBattleArmy*>(object));
}

// Shows the acting general's portrait in the head of its side and hands the turn mark to that
// army. The others lose it in the same loop, and if the actor has left the field nobody has it.
void WKSingleBattleView::refreshTurn(WKSingleBattleRound* current)
{
    int actorIndex = current->getActor();
    if (WKSingleBattleArmy* actor = getArmyByIndex(actorIndex)) {
        std::string file = actor->getArmyInfo() ? portraitPath(actor->getArmyInfo()->getPic()) : std::string();
        // Indices 11 to 19 belong to the attacker; the rest go to the defender's head. An actor
        // without a portrait leaves the previous face in place.
        showWholeTexture(actorIndex >= 11 && actorIndex <= 19 ? AttackHead_.get() : DefendHead_.get(), file);
    }
    for (engine::Object* object : *ArmyArray_) {
        auto* army = static_cast<WKSingleBattleArmy*>(object);
        army->setHasTurn(army->getIndex() == actorIndex);
    }
}

void WKSingleBattleView::update()
{
    // Runs backwards, because removing an entry shifts the ones behind it; those have been handled
    // already.
    for (unsigned i = ArmyArray_->count(); i-- > 0;) {
        auto* army = static_cast<WKSingleBattleArmy*>(ArmyArray_->objectAtIndex(i));
        if (army->update()) continue;
        // The list and the layer may hold the last references, so this one keeps the army alive
        // until both removals are done.
        engine::Ref<WKSingleBattleArmy> keep(army);
        army->removeHoldEffects();
        ArmyArray_->removeObjectAtIndex(i);
        LogicLayer_->removeChild(army, true);
    }
    for (unsigned i = EffectArray_->count(); i-- > 0;) {
        // An effect's update may shorten the list, so the index is checked again before it is
        // used.
        if (i >= EffectArray_->count()) continue;
        auto* effect = static_cast<WKSingleBattleEffect*>(EffectArray_->objectAtIndex(i));
        if (effect->update()) continue;
        engine::Ref<WKSingleBattleEffect> keep(effect);
        // render spares particle systems when it clears the layer, so an effect's particles have
        // to be taken away here or they would stay on screen.
        if (effect->getParticle()) effect->getParticle()->removeFromParentAndCleanup(true);
        EffectArray_->removeObjectAtIndex(i);
        // Effects need not be children of the logic layer; those that hang elsewhere are just
        // dropped from the list.
        if (effect->getParent() == LogicLayer_.get()) LogicLayer_->removeChild(effect, true);
    }
    // Both sums are built afresh on each tick from the armies left on the field, after the
    // removals above.
    nowplayertotalhp_ = 0;
    nowothertotalhp_ = 0;
    for (engine::Object* object : *ArmyArray_) {
        auto* army = static_cast<WKSingleBattleArmy*>(object);
        (army->isLeftArmy() ? nowplayertotalhp_ : nowothertotalhp_) += army->getHp();
    }
    // A side without any soldiers to start with shows an empty bar; losses never turn a bar round,
    // and soldiers past the side's maximum fill it no further than whole.
    auto fillOf = [](long long now, long long max) {
        if (max <= 0) return 0.0f;
        // With a maximum of 1200, 300 soldiers give 0.25 and 1500 give 1. The division is done in
        // double, as an integer division would give 0 for any partial strength.
        return static_cast<float>(std::clamp(static_cast<double>(now) / static_cast<double>(max), 0.0, 1.0));
    };
    if (playercao_)
        if (engine::Node* fill = playercao_->getChildByTag(kFillTag))
            fill->setScaleX(fillOf(nowplayertotalhp_, maxplayertotalhp_));
    if (othercao_)
        if (engine::Node* fill = othercao_->getChildByTag(kFillTag))
            fill->setScaleX(-fillOf(nowothertotalhp_, maxothertotalhp_));
}

// The picture is rebuilt on each tick: the previous tick's sprites go, then the armies draw, then
// the effects. The drawing order among armies is that of ArmyArray_, as sorted in createArmy.
void WKSingleBattleView::render()
{
    // The nodes are collected first, because removing children while walking through the child
    // list would upset the iteration.
    std::vector<engine::Node*> stale;
    for (engine::Node* child : RenderLayer_->getChildren())
        if (child->getTag() <= kFrameTagLimit && !dynamic_cast<engine::ParticleSystem*>(child)) stale.push_back(child);
    for (engine::Node* child : stale) RenderLayer_->removeChild(child, true);
    for (engine::Object* object : *ArmyArray_) static_cast<WKSingleBattleArmy*>(object)->render();
    for (engine::Object* object : *EffectArray_) static_cast<WKSingleBattleEffect*>(object)->render();
}

void WKSingleBattleView::speed(engine::Object*)
{
    // Steps 1, 2, 3, 4 and back to 1; a value outside that range also becomes 1.
    Speed_ = Speed_ >= 4 || Speed_ < 1 ? 1 : Speed_ + 1;
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(kSpeedKey, Speed_);
    engine::UserDefault::sharedUserDefault()->flush();
    // After the result has opened the choice is still saved, but the app's rate is no longer
    // changed, since end has already put it back.
    if (!resultShown_) applyTimeScale(this, speedToFactor());
    setSpeedButtonPicture();
}

void WKSingleBattleView::speedTapped(engine::Object* sender, unsigned)
{
    speed(sender);
}

void WKSingleBattleView::endTapped(engine::Object* sender, unsigned)
{
    end(sender);
}

void WKSingleBattleView::endAfterDelay()
{
    // There is no button to disable when the battle ends by itself, hence the null sender.
    end(nullptr);
}

// Can be reached twice, by a tap during the delay after the last round and by the delay itself.
// resultShown_ lets the first call through and keeps a second result from opening.
void WKSingleBattleView::end(engine::Object* sender)
{
    if (resultShown_) return;
    resultShown_ = true;
    ended_ = true;
    restoreTimeScale(this);
    // The tutorial's battle earns no merit.
    if (WKGuideManager::sharedInstance()->isPlaySingleBattle()) JunGong_ = 0;
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    // Takes mainLine off the scheduler, so the battlefield stays as last drawn behind the result.
    unscheduleAllSelectors();
    // A skip during a tactic splash: the battle no longer waits for the splash to end.
    engine::Director::getInstance()->getScheduler()->resumeTarget(this);
    // Comes last, because the result view is built from this view and JunGong_ has to have its
    // final value by then.
    if (WKSingleBattleResultView* result = WKSingleBattleResultView::create(this)) addChild(result, kResultZOrder);
}
