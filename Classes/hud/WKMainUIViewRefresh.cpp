// The refresh from the player record: the figures last shown and their flashes, the progress
// bars, the build-queue count, the notice bubble, the value tips, the shake and the order cooldown.
#include "hud/WKMainUIView.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/CallFuncND.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/TarvoMainScene.h"
#include "core/numbers.h"
#include "framework/WKBaseScene.h"
#include "framework/WKButton.h"
#include "hud/WKBubbleView.h"
#include "hud/WKCDLabelsView.h"
#include "hud/mainUIViewParts.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCDTimerLabel.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabel.h"
#include "widgets/WKValueLabelAtlas.h"

#include <string>

using namespace mainUIViewParts;

namespace {

constexpr const char* kCoinSound = "music/qian.mp3";
// Marks the shake's action on a node, so that a new shake can find and replace the running one
// without stopping the node's other actions.
constexpr int kShakeTag = 1;

float percentOf(int value, int capacity)
{
    // No capacity yet (a new record, a missing value) shows an empty bar.
    if (capacity <= 0) return 0;
    // The value becomes a float before it is multiplied, so a large figure times 100 cannot
    // overflow an int. 3000 of 4000 gives 75; the result is not capped, so 150 of 100 gives 150.
    return static_cast<float>(value) * 100.0f / static_cast<float>(capacity);
}

// The prestige needed at a level. The formula falls to 0 at level 10 and shrinks towards it
// below, so levels up to 10 use the first real cap, that of level 11.
// The formula reaches the cap of half a million at level 60, so higher levels (a record can hold
// any number) stop there before the product could overflow.
int prestigeCap(int level)
{
    // Level 11 gives (2200 - 2000) * 1 = 200, and so do all levels below it, zero and negative
    // ones included. Level 20 gives (4000 - 2000) * 10 = 20000.
    const int effective = level <= 10 ? 11 : level;
    if (effective >= 60) return 500000;
    const long long cap = (static_cast<long long>(effective) * 200 - 2000) * (effective - 10);
    if (cap >= 500000) return 500000;
    return cap < 1 ? 1 : static_cast<int>(cap);
}

// Indexed by the record's season minus 1, so the order is fixed: season 1 is the first name and
// season 4 the last.
const char* kSeasonNames[] = {"春", "夏", "秋", "冬"};

}  // namespace

// --- Last shown ---------------------------------------------------------------------------------

void WKMainUIView::takeLastShownValues()
{
    // Copies the record into the remembered figures without touching a label. updateInfo compares
    // against these, so figures taken here do not flash until they change again; each must be read
    // the same way in both places.
    WKPlayerInfo* info = record();
    levelCount_ = info->getPlayerlevel();
    junlingCount_ = info->getToken();
    gongjilingCount_ = info->getAtttoken();
    jinbiCount_ = goldTotal(info);
    yinbiMaxCount_ = info->getMaxCopper();
    yinbiCount_ = info->getCopper();
    yushiMaxCount_ = info->getMaxbowlder();
    yushiCount_ = info->getBowlder();
    liangcaoMaxCount_ = info->getMaxFood();
    liangcaoCount_ = info->getFood();
    shibingMaxCount_ = info->getMaxForces();
    shibingCount_ = info->getForces();
    jungongCount_ = info->getJyungong();
    weiwangCount_ = info->getPrestige();
    cityHPCount_ = info->getCityhp();
    cityHPMaxCount_ = info->getNextMaxcityhp();
}

// --- Progress bars --------------------------------------------------------------------------------

void WKMainUIView::startProgress(engine::ProgressTimer* bar, int* stored, float percent)
{
    // The bar runs for one second from the remembered percentage to the new one. The remembered
    // value is cut to a whole number, so after 33.7 the next run starts at 33. It is updated even
    // without a bar.
    if (bar) bar->runAction(engine::ProgressFromTo::create(1, static_cast<float>(*stored), percent));
    *stored = truncateToInt(percent);
}

void WKMainUIView::updateYinbiPro()
{
    startProgress(yinbiGress_.get(), &yinbiPercent_, percentOf(record()->getCopper(), record()->getMaxCopper()));
}

void WKMainUIView::updateyushiPro()
{
    // A capacity below 1 counts as 1 here, so the empty-bar case of percentOf is not used: 0
    // stones show 0 percent and 1 stone shows 100.
    const int capacity = record()->getMaxbowlder();
    startProgress(yushiGress_.get(), &yushiPercent_, percentOf(record()->getBowlder(), capacity < 1 ? 1 : capacity));
}

void WKMainUIView::updateLiangcaoPro()
{
    startProgress(liangcaoGress_.get(), &liangcaoPrecent_, percentOf(record()->getFood(), record()->getMaxFood()));
}

void WKMainUIView::updateShibingPro()
{
    startProgress(shibingGress_.get(), &shibingPrecent_, percentOf(record()->getForces(), record()->getMaxForces()));
}

void WKMainUIView::updateJungongPro()
{
    // The merit needed is 40 times the level squared, held at two thousand million (reached past
    // level 7,071); the square of a level that large is not taken, as it could overflow.
    const long long level = record()->getPlayerlevel();
    // Widened to long long first, so negating the lowest int is harmless. Level 10 needs 10 * 10 *
    // 40 = 4000, so 1000 merit shows 25 percent; level 0 needs 0, which percentOf turns into an
    // empty bar.
    const long long magnitude = level < 0 ? -level : level;
    // 7071 squared times 40 is 1,999,961,640, which still fits an int and lies just under the cap,
    // so the figure does not drop when the cap takes over.
    const int capped = magnitude > 7071 ? 2000000000 : static_cast<int>(magnitude * magnitude * 40);
    startProgress(jungongGress_.get(), &jungongPrecent_, percentOf(record()->getJyungong(), capped));
}

void WKMainUIView::updateWeiwangPro()
{
    startProgress(weiwangGress_.get(), &weiwangPrecent_,
                  percentOf(record()->getPrestige(), prestigeCap(record()->getPlayerlevel())));
}

// --- Refresh --------------------------------------------------------------------------------------

void WKMainUIView::refreshFigure(engine::Node* label, int* lastShown, int value, const std::string& text)
{
    // The new text goes into the flash and appears when it ends. The remembered figure moves on at
    // once, so a second refresh with the same record does not start another flash.
    if (*lastShown == value) return;
    lableColorAnimation(label, *lastShown, value, engine::String::create(text));
    *lastShown = value;
}

// Compares the record with the remembered figures and animates only what differs, so it can be
// called after any change to the record. The name, season and inspire parts are written on every
// call.
void WKMainUIView::updateInfo()
{
    WKPlayerInfo* info = record();
    // This only switches the marks on; a record without new mail or attack leaves them as they
    // are.
    if (info->getHasNewMail() && mailButton_) setVisibleIf(mailButton_->getChildByTag(kNewMailMarkTag), true);
    if (deffDataTellsOfAttack(info) && mailButton_) setVisibleIf(mailButton_->getChildByTag(kAttackMarkTag), true);

    const std::string name = nameOf(info);
    // The name goes in as an argument and not as the format, since a percent sign in a player's
    // name would otherwise be read as a conversion.
    engine::log("%s", name.c_str());
    if (nameLabel_) nameLabel_->setString(name);

    const int level = info->getPlayerlevel();
    if (levelCount_ != level) {
        const std::string text = format("%d级", level);
        lableColorAnimation(levelLabel_.get(), levelCount_, level, engine::String::create(text));
        // The level is written at once, unlike the other figures, so the flash already shows the
        // new level; the flash's end writes the same text again.
        if (levelLabel_) levelLabel_->setString(text);
        levelCount_ = level;
    }

    // A changed figure flashes, then its bar follows.
    auto refreshFigureAndBar = [this](engine::Node* label, int* lastShown, int value, const std::string& text,
                                      void (WKMainUIView::*updateBar)()) {
        // Tested here as well because refreshFigure overwrites the remembered figure; afterwards
        // there would be no telling whether the bar has to move.
        if (*lastShown == value) return;
        refreshFigure(label, lastShown, value, text);
        (this->*updateBar)();
    };
    // Without this label the remembered prestige is kept, so the change is still pending when a
    // label appears.
    if (weiwangLabel_) {
        refreshFigureAndBar(weiwangLabel_.get(), &weiwangCount_, info->getPrestige(), format("%d", info->getPrestige()),
                            &WKMainUIView::updateWeiwangPro);
    }
    refreshFigureAndBar(jungongLabel_.get(), &jungongCount_, info->getJyungong(), format("%d", info->getJyungong()),
                        &WKMainUIView::updateJungongPro);
    refreshFigureAndBar(yinbiLabel_.get(), &yinbiCount_, info->getCopper(), format("%d", info->getCopper()),
                        &WKMainUIView::updateYinbiPro);
    refreshFigureAndBar(liangcaoLabel_.get(), &liangcaoCount_, info->getFood(), format("%d", info->getFood()),
                        &WKMainUIView::updateLiangcaoPro);
    refreshFigureAndBar(shibingLabel_.get(), &shibingCount_, info->getForces(), format("%d", info->getForces()),
                        &WKMainUIView::updateShibingPro);
    const int gold = goldTotal(info);
    // The outer test ties the coin sound to a change. It sounds for gold spent as well as gained,
    // and is left out while a guide film is playing.
    if (jinbiCount_ != gold) {
        refreshFigure(jinbiLabel_.get(), &jinbiCount_, gold, format("%d", gold));
        if (WKGuideFilmView::getState() != WKGuideFilmView::kStatePlaying)
            engine::AudioEngine::sharedEngine()->playEffect(kCoinSound);
    }
    refreshFigureAndBar(yushiLabel_.get(), &yushiCount_, info->getBowlder(), format("%d  ", info->getBowlder()),
                        &WKMainUIView::updateyushiPro);
    refreshFigure(junlingLabel_.get(), &junlingCount_, info->getToken(),
                  orderText(info->getToken(), info->getMaxtoken()));
    refreshFigure(gongjilingLabel_.get(), &gongjilingCount_, info->getAtttoken(),
                  orderText(info->getAtttoken(), info->getMaxAtttoken()));

    const std::string defence = format("%d/%d", info->getCityhp(), info->getMaxCityhp());
    if (cityHPCount_ != info->getCityhp()) {
        refreshFigure(cityHpLabel_.get(), &cityHPCount_, info->getCityhp(), defence);
        // Lies inside the change test so the guide starts when defence reaches 0, not on every
        // refresh while it stays there. It runs only if its file could be loaded.
        if (info->getInnewarea() == 1 && info->getCityhp() == 0) {
            WKGuideManager* guide = WKGuideManager::sharedInstance();
            if (guide->loadGuideFile("xinshijie_gongji")) guide->runCurGuide();
        }
    }
    if (cityHPMaxCount_ != info->getNextMaxcityhp())
        refreshFigure(cityHpLabel_.get(), &cityHPMaxCount_, info->getNextMaxcityhp(), defence);

    if (info->getInspirecd() > 0) {
        if (inspireLabel_) inspireLabel_->setString(format("玩家战攻防+%d%%", info->getInspireeffect()));
        if (inspireCDlabel_) inspireCDlabel_->startTimer(info->getInspirecd(), 0);
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        WKBaseScene* scene = main ? main->getCurrentScene() : nullptr;
        // The class name of the current scene decides: the background shows in the new world scene
        // and is hidden in others, or when there is no main scene yet.
        setVisibleIf(inspireBg_.get(), scene && std::string(scene->getClassName()) == "WKNewWorldScene");
    }

    const int season = info->getSeason();
    // The range test guards the array index. Year 3 with season 2 reads kSeasonNames[1] and gives
    // "3年夏".
    if (season >= 1 && season <= 4 && yearSeasonLabel_)
        yearSeasonLabel_->setString(format("%d年%s", info->getYear(), kSeasonNames[season - 1]));
    loadTokenCD();
}

void WKMainUIView::updateCDLables()
{
    if (!cDLablesView_) return;
    // Must come before the counts are read, as they are taken from the view. With 5 queues of
    // which 2 are full, the label reads "3/5".
    cDLablesView_->updateInfo();
    const int all = cDLablesView_->getAllCDNum();
    if (cDNumLabel_) cDNumLabel_->setString(format("%d/%d", all - cDLablesView_->getFullCDNum(), all));
}

// Colours the label red for a fall and green for a rise, blinks it, and leaves the new text to
// labelColorAnimaitonFinish. Equal values or a missing node do nothing.
void WKMainUIView::lableColorAnimation(engine::Node* node, int oldValue, int newValue, engine::String* text)
{
    if (!node || oldValue == newValue) return;
    const engine::Color3B colour = newValue < oldValue ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 255, 0);
    engine::Node* target = node;
    // An atlas label is a wrapper, so the colour and the fades go to the label inside it; the
    // finishing callback then receives that inner label.
    if (auto* atlas = dynamic_cast<WKValueLabelAtlas*>(node)) target = atlas->getLabel();
    if (!target) return;
    target->setColor(colour);
    if (!flashTexts_) flashTexts_ = engine::Array::create();
    // Kept until the flash ends; dropped with the HUD when it goes first.
    if (text) flashTexts_->addObject(text);
    engine::Array* steps = engine::Array::create();
    // Eight fades of half a second make four seconds. Even steps go to 0 and odd ones to 255, so
    // the last one, step 7, leaves the label fully opaque.
    for (int i = 0; i < 8; ++i) steps->addObject(engine::FadeTo::create(0.5f, i % 2 == 0 ? 0 : 255));
    steps->addObject(engine::CallFuncND::create(
        this, engine::selector<engine::CallFuncNDSelector>(&WKMainUIView::labelColorAnimaitonFinish), text));
    target->runAction(engine::Sequence::create(steps));
}

void WKMainUIView::labelColorAnimaitonFinish(engine::Node* node, void* data)
{
    auto* text = static_cast<engine::String*>(data);
    // Taking the text out of the array may drop its last other reference, so it is held here until
    // its words have been copied to the label.
    engine::Ref<engine::String> keep(text);
    if (flashTexts_ && text) {
        const unsigned index = flashTexts_->indexOfObject(text);
        // The index is used only when it lies inside the array, so a text that is not listed
        // removes nothing.
        if (index < flashTexts_->count()) flashTexts_->removeObjectAtIndex(index);
    }
    if (!node) return;
    node->setColor(kWhite);
    const std::string value = text ? text->getString() : std::string();
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
        // When the node is the inner label of an atlas label, the text is set through the wrapper
        // and not on the inner label directly. Any other text label is written itself.
        if (auto* atlas = dynamic_cast<WKValueLabelAtlas*>(node->getParent())) {
            if (atlas->getLabel() == node) {
                atlas->setString(value);
                return;
            }
        }
        label->setString(value);
    } else if (auto* atlas = dynamic_cast<WKValueLabelAtlas*>(node->getParent())) {
        atlas->setString(value);
    }
}

void WKMainUIView::setBubbleInfo(int type)
{
    if (bubbleView_) bubbleView_->setInfo(static_cast<BubbleType>(type));
}

void WKMainUIView::setBattleBubbleInfo()
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // Both notices can be sent in one call; the one for the bowlder war goes last.
    if (store->hasAreaWar()) setBubbleInfo(BubbleTypeAreaWar);
    if (store->hasBowlderResWar()) setBubbleInfo(BubbleTypeBowlderWar);
}

// Shows the name and amount of a tapped figure for five seconds. The tapped button must be a
// direct child of a value label, whose tag from 1 to 8 picks the figure.
void WKMainUIView::effectBttonAction(engine::Object* sender, unsigned)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    auto* label = button ? dynamic_cast<WKValueLabel*>(button->getParent()) : nullptr;
    if (!label) return;
    WKPlayerInfo* info = record();
    std::string text;
    switch (label->getTag()) {
    case 1: text = format("金币：%d", goldTotal(info)); break;
    case 2: text = format("银币：%d", info->getCopper()); break;
    case 3: text = format("粮草：%d", info->getFood()); break;
    case 4: text = format("军令：%d", info->getToken()); break;
    case 5: text = format("军功：%d", info->getJyungong()); break;
    case 6: text = format("威望：%d", info->getPrestige()); break;
    case 7: text = format("士兵：%d", info->getForces()); break;
    case 8: text = format("原石：%d", info->getBowlder()); break;
    default: break;
    }
    engine::Sprite* tip = makeSprite("zhuui/remind.png");
    if (!tip) return;
    // The tip is a child of the label, so this point is in the label's own space, 21 below its
    // middle, and the tip moves with it.
    tip->setPosition(label->getContentSize().width / 2, label->getContentSize().height / 2 - 21);
    label->addChild(tip, 999);
    if (WKLabel* words = WKLabel::create(text, kFont, 18)) {
        words->setColor(kWhite);
        words->setPosition(tip->getContentSize().width / 2, tip->getContentSize().height / 2);
        tip->addChild(words);
        // The words run a fade of the same length as the tip's, so both vanish together; being the
        // tip's child, they are removed with it.
        words->runAction(engine::FadeTo::create(5, 0));
    }
    // The faded tip leaves the label, so taps do not pile up invisible nodes.
    tip->runAction(engine::Sequence::create(engine::FadeTo::create(5, 0), engine::RemoveSelf::create(), nullptr));
}

// Shakes a node by shifting its anchor, not its position. Each call does one step of a tenth of a
// second and shakeStep calls back with one less. A count of 4 runs steps 4, 3, 2, 1 and 0, and -1
// ends it.
void WKMainUIView::shakeTarget(engine::Node* node, int count)
{
    if (!node) return;
    if (count < 0) {
        // The shake ends with the anchor at the centre whatever it was before, so a node anchored
        // elsewhere would not return to its old place.
        node->setAnchorPoint(engine::Point(0.5f, 0.5f));
        return;
    }
    // An odd count gives (0.5 - 0.25) * 0.5 = 0.125 and an anchor height of 0.375; an even one
    // gives -0.125 and 0.625. The node thus swings an eighth of its height to either side.
    const float d = ((count % 2) * 0.5f - 0.25f) * 0.5f;
    node->setAnchorPoint(engine::Point(0.5f, 0.5f - d));
    node->stopActionByTag(kShakeTag);
    // One counter serves the whole HUD, and it must be set before the action runs, since shakeStep
    // is handed only the node.
    shakeCount_ = count;
    // Moving to the place where the node already stands serves as the wait between two steps.
    engine::Action* step = engine::Sequence::create(
        engine::MoveTo::create(0.1f, node->getPosition()),
        engine::CallFuncN::create(this, engine::selector<engine::CallFuncNSelector>(&WKMainUIView::shakeStep)), nullptr);
    step->setTag(kShakeTag);
    node->runAction(step);
}

void WKMainUIView::shakeStep(engine::Node* node)
{
    shakeTarget(node, shakeCount_ - 1);
}

// --- Order cooldown -------------------------------------------------------------------------------

void WKMainUIView::cdCallback(engine::Object* sender, engine::Object* dictionary)
{
    // Like the timer hook: without the background there is nothing to hide.
    if (!sender || !dictionary || !tokenCDBg_) return;
    // The arguments only have to be present; their contents are not read. The record is cleared
    // along with the display, so the two agree that no order cooldown is running.
    record()->setTokencd(0);
    tokenCDBg_->setVisible(false);
}

void WKMainUIView::stopTimerCallBack(engine::Object*, engine::Object*)
{
    // Asks for the timer label as well as the background; if either is missing, the cooldown in
    // the record stays as it is.
    if (!tokenCDLabel_ || !tokenCDBg_) return;
    record()->setTokencd(0);
    tokenCDBg_->setVisible(false);
}

void WKMainUIView::loadTokenCD() {}
