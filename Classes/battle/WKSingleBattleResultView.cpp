/*
 * Builds the screen shown after a battle from the stored battle record and carries out its
 * buttons. The screen is a child of the battle view it gets as delegate, so dismissing that view
 * takes this screen off the stage as well. Replay and fight-again open a fresh battle view, the
 * first on the stored record and the second after a server reply, while back returns to the map
 * and updates the player's values. PressButtonIndex_ is -1 while no button is being handled, and
 * the handlers test it so that a second press does nothing.
 */
#include "battle/WKSingleBattleResultView.h"

#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleRound.h"
#include "battle/WKSingleBattleRoundInit.h"
#include "battle/WKSingleBattlePlayerInfo.h"
#include "battle/WKSingleBattleView.h"
#include "battle/battleScreenCalls.h"
#include "battle/battlePictureNames.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/itemColors.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKTabPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>
#include <vector>

namespace {

// The constructor loads and retains these packs and the destructor releases them, so the list must
// stay the same for both.
const char* const kPacks[] = {"battle/singlebattle/singlebattlePak.plist", "battleAll/battleAllPak.plist"};

// Gives empty text when there is no temporary data, no such key or a value that is not a string.
// hasTemp tells an absent key from an empty value.
std::string tempText(const char* key)
{
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    engine::String* value = temp ? dynamic_cast<engine::String*>(temp->objectForKey(key)) : nullptr;
    return value ? value->getCString() : std::string();
}

bool hasTemp(const char* key)
{
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    return temp && dynamic_cast<engine::String*>(temp->objectForKey(key));
}

// Does nothing when there is no temporary data to write to.
void setTemp(const char* key, const std::string& value)
{
    if (engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo())
        temp->setObject(engine::String::create(value), key);
}

int currentPowerId()
{
    return battleScreenNumber(battleScreens::kWarMapPowerId);
}

// The position is in the parent's coordinates and names the point where the anchor lands, so a
// right-aligned label with anchor x = 1 ends exactly there.
engine::LabelTTF* screenLabel(engine::Node* parent, float width, float height, int fontSize,
                              engine::TextAlignment alignment, engine::Point anchor, engine::Point position,
                              const std::string& text)
{
    engine::LabelTTF* label = createLabel(engine::Size(width, height), fontSize, alignment);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setString(text);
    parent->addChild(label);
    return label;
}

// Null before a battle has been stored; the users of the result test for that.
WKSingleBattleReport* storedReport()
{
    WKSingleBattleXmlInfo* record = WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo();
    return record ? record->getReport() : nullptr;
}

}  // namespace

// --- Texts ---

WKSingleBattleResultView::Outcome WKSingleBattleResultView::outcomeOf(int winside, double winp)
{
    // A draw has one banner whatever winp says, and no sound.
    if (winside == 0) return {"zhandou_pic_pingju", nullptr, "平"};
    static const char* const kWins[] = {"zhandou_pic_xiansheng", "zhandou_pic_xiaosheng", "zhandou_pic_shengli",
                                        "zhandou_pic_dasheng", "zhandou_pic_wansheng"};
    static const char* const kLosses[] = {"zhandou_pic_xibai", "zhandou_pic_xiaobai", "zhandou_pic_zhanbai",
                                          "zhandou_pic_kuibai", "zhandou_pic_wanbai"};
    // The upper bounds are exclusive: 0.35 gives step 1 and 0.7 gives step 3. Anything below 0.2
    // gives 0 and anything from 0.8 up gives 4, so the step always fits the five names. Wins and
    // losses use the same step.
    int step = winp < 0.2 ? 0 : winp < 0.4 ? 1 : winp < 0.6 ? 2 : winp < 0.8 ? 3 : 4;
    if (winside == 1) return {kWins[step], "music/shengli.mp3", "打败了 "};
    // Every side value other than 0 and 1 ends here as a defeat. The texts are literals, so the
    // pointers in the result stay valid.
    return {kLosses[step], "music/shibai.mp3", "输给了"};
}

int WKSingleBattleResultView::prestigeOf(const std::string& message)
{
    // Takes the number between the first of these words and the next "威望": "获得了120威望" gives 120.
    // If either word is missing the result is 0, which init treats as nothing to show. Offsets
    // count bytes, and adding the size of the whole word keeps the cut on a character boundary.
    const std::string gained = "获得了";
    size_t start = message.find(gained);
    if (start == std::string::npos) return 0;
    start += gained.size();
    size_t end = message.find("威望", start);
    if (end == std::string::npos) return 0;
    return engine::textIntValue(message.substr(start, end - start).c_str());
}

std::string WKSingleBattleResultView::digestOf(const std::string& message)
{
    std::vector<std::string> lines;
    split(message, "\n", lines);
    std::string digest;
    // Each line is a copy because it may be cut below. A line is added once for each of the three
    // words it contains, and a line with none of them is left out.
    for (std::string line : lines) {
        if (line.find("连胜") != std::string::npos) digest += line + "！      ";
        if (line.find("摧毁了") != std::string::npos) digest += line + "      ";
        if (line.find("本日首次") != std::string::npos) {
            // Whatever follows the first "！" is dropped and the mark is put back: "本日首次胜利！其他"
            // becomes "本日首次胜利！". A line without the mark is used whole and gets one.
            size_t mark = line.find("！");
            if (mark != std::string::npos) line = line.substr(0, mark);
            digest += line + "！      ";
        }
    }
    return digest;
}

// --- Building ---

WKSingleBattleResultView* WKSingleBattleResultView::create(engine::Object* delegate)
{
    // Releasing after a failed init runs the destructor, which gives back the packs the
    // constructor retained.
    auto* screen = new WKSingleBattleResultView();
    if (!screen->init(delegate)) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

WKSingleBattleResultView::WKSingleBattleResultView()
{
    // The frames have to be loaded before init, which looks them up by name.
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const char* pack : kPacks) {
        resources->addSpriteFramesWithFile(pack, nullptr);
        resources->retainSpriteFramesWithFile(pack);
    }
}

WKSingleBattleResultView::~WKSingleBattleResultView()
{
    // A reply that arrives after this screen is gone must not reach it, so its open requests are
    // cancelled first.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const char* pack : kPacks) resources->releaseSpriteFramesWithFile(pack);
}

const char* WKSingleBattleResultView::getClassName() const
{
    return "WKSingleBattleResultView";
}

WKSingleBattleView* WKSingleBattleResultView::battleView() const
{
    // Null when there is no delegate or it is another kind of object, so each caller tests the
    // result.
    return dynamic_cast<WKSingleBattleView*>(Delegate_.get());
}

bool WKSingleBattleResultView::init(engine::Object* delegate)
{
    Delegate_ = delegate;
    // Clears the choice left by an earlier screen; failHelp replaces it with the tag of the
    // pressed help button.
    setTemp("failHelpIndex", "-1");
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Size window = engine::Director::getInstance()->getWinSize();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(window.width / 2, window.height / 2 - 50);
    // Everything below is laid out on a fixed 960 by 640 area, and the scale then fits the whole
    // screen to the window at once.
    setContentSize(engine::Size(960, 640));
    setScale(getPanelWinScaleSize());
    const float w = 960;
    const float h = 640;

    WKSingleBattleReport* report = storedReport();
    // Without a stored report the screen shows a draw with zero losses. backProcess uses this
    // value later to choose the tutorial step.
    winside_ = report ? report->getWinside() : 0;
    WKResourceManager* resources = WKResourceManager::sharedInstance();

    engine::Sprite* backdrop = createBattleFrameSprite("zhandou_pic_tanchudi.png");
    backdrop->setPosition(w / 2, h / 2);
    backdrop->setScale(2);
    addChild(backdrop);
    engine::Sprite* plate = engine::Sprite::create("battle/singlebattle/zhandou_pic_zhandoujieguodi.png");
    // A missing picture is replaced by an empty sprite, because the reward texts and the digest
    // are added to this node further down.
    if (!plate) plate = engine::Sprite::create();
    plate->setAnchorPoint(engine::Point(0.5f, 1));
    plate->setPosition(w / 2, h - 80);
    addChild(plate);

    Outcome outcome = outcomeOf(winside_, report ? report->getWinp() : 0);
    engine::Sprite* banner = createBattleFrameSprite(std::string(outcome.banner) + ".png");
    banner->setAnchorPoint(engine::Point(0.5f, 1));
    banner->setPosition(w / 2, h - 60);
    // The node carries the frame name without ".png", so the outcome shown can be told from its
    // name.
    banner->setName(outcome.banner);
    addChild(banner);
    if (outcome.sound) engine::AudioEngine::sharedEngine()->playEffect(outcome.sound);

    WKSingleBattleXmlInfo* record = WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo();
    engine::LabelTTF* middle = screenLabel(this, 80, 32, 28, engine::TextAlignment::Center, {0.5f, 1},
                                           {w / 2, h - 160}, outcome.text);
    middle->setColor(engine::Color3B(255, 127, 0));
    screenLabel(this, 166, 32, 26, engine::TextAlignment::Right, {1, 1}, {w / 2 - 50, h - 160},
                record ? record->getAttacker()->getPlayerName() : "");
    screenLabel(this, 166, 32, 26, engine::TextAlignment::Left, {0, 1}, {w / 2 + 80, h - 160},
                record ? record->getDefender()->getPlayerName() : "");

    engine::Sprite* tab = createBattleFrameSprite("zhandou_btn_biaoqiandi.png");
    tab->setAnchorPoint(engine::Point(0.5f, 1));
    tab->setPosition(w / 2, h - 200);
    addChild(tab);
    // The middle of the tab's top edge, (480, 440). The item hangs to the right of it from (520,
    // 383) and the merit picture to the left from (340, 383).
    engine::Point T = tab->getPosition();

    if (record && record->getItemName()) {
        std::string fullName = record->getItemName()->getCString();
        // The picture is looked up by the bare item name. "青龙刀碎片 x2" is cut at the space and loses
        // "碎片", leaving "青龙刀", so a fragment shows the picture of the whole item. A name without a
        // space is kept whole. The label still shows the full text.
        std::string name = fullName.substr(0, fullName.find(' '));
        size_t piece = name.find("碎片");
        if (piece != std::string::npos) name.erase(piece, std::string("碎片").size());
        engine::String* pic = WKStaticDataManager::sharedInstance()->getItemPic(name.c_str());
        std::string file = pic ? "zhuangbei/" + std::string(pic->getCString()) + ".jpg" : "300.png";
        // The label is a child of the picture, so if the file cannot be loaded neither appears.
        if (engine::Sprite* item = engine::Sprite::create(file)) {
            item->setAnchorPoint(engine::Point(0, 1));
            item->setPosition(T.x + 40, T.y - 57);
            addChild(item);
            engine::LabelTTF* label = screenLabel(item, 180, 30, 20, engine::TextAlignment::Center, {0.5f, 1},
                                                  {item->getContentSize().width / 2, 5}, fullName);
            label->setColor(itemColor(ccc3ToItemQuality(record->getItemColor())));
        }
    }
    WKSingleBattleView* view = battleView();
    // The amount comes from the battle view, not from the report, and is shown after a victory
    // only.
    if (view && winside_ == 1 && view->getJunGong() > 0) {
        engine::Sprite* merit = createBattleFrameSprite("zhandou_pic_jungong.png");
        merit->setAnchorPoint(engine::Point(0, 1));
        merit->setPosition(T.x - 140, T.y - 57);
        addChild(merit);
        char text[64];
        std::snprintf(text, sizeof text, "获得%d军功", view->getJunGong());
        screenLabel(merit, 180, 30, 20, engine::TextAlignment::Center, {0.5f, 1},
                    {merit->getContentSize().width / 2, 0}, text);
    }
    engine::Size plateSize = plate->getContentSize();
    std::string message = report ? report->getMessage() : std::string();
    // Declared in the condition so that a message without a prestige reward, which gives 0, adds
    // no label.
    if (int prestige = prestigeOf(message); prestige > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "获得%d威望", prestige);
        screenLabel(plate, 180, 30, 20, engine::TextAlignment::Center, {0.5f, 1},
                    {plateSize.width / 2, plateSize.height / 2 - 10}, text);
    }
    if (report && report->getAtttimes() >= 1 && report->getAtttimes() <= 5)
        screenLabel(plate, 180, 30, 20, engine::TextAlignment::Center, {0.5f, 1},
                    {plateSize.width / 2, plateSize.height / 2 - 50}, "获得1个宝箱");

    engine::Sprite* separator = createBattleFrameSprite("zhandou_pic_fengexian.png");
    separator->setAnchorPoint(engine::Point(0.5f, 1));
    separator->setPosition(w / 2, T.y - 220);
    addChild(separator);
    separator_ = separator;
    // The separator's top is at 440 - 220 = 220, so the losses stand at 222 and the tops of the
    // buttons at 187.
    float lossY = separator->getPositionY() + 2;
    char text[64];
    // The attacker's loss is labelled as the player's own, matching outcomeOf, which shows side 1
    // as the player's victory.
    std::snprintf(text, sizeof text, "我方损失%d", report ? report->getAttlost() : 0);
    ownLoss_ = screenLabel(this, 200, 30, 26, engine::TextAlignment::Center, {0.5f, 0}, {w / 2 - 140, lossY}, text);
    std::snprintf(text, sizeof text, "敌方损失%d", report ? report->getDeflost() : 0);
    enemyLoss_ = screenLabel(this, 200, 30, 26, engine::TextAlignment::Center, {0.5f, 0}, {w / 2 + 140, lossY}, text);

    struct ButtonRow {
        const char* frame;
        engine::Size size;
        float x;
        int tag;
    };
    // The tags are what tapped uses to choose the action: 1 replays, kBackTag leaves and 3 fights
    // again. A tag changed here has to change there too.
    const ButtonRow rows[] = {
        {"zhandou_btn_chongxian.png", {195, 75}, w / 2 - 220, 1},
        {"zhandou_btn_fanhui.png", {190, 75}, w / 2 + 220, kBackTag},
        {"zhandou_btn_zaizhan.png", {200, 78}, w / 2, 3},
    };
    for (const ButtonRow& row : rows) {
        // Without its frame a button gets an empty background but keeps its size and its action.
        engine::Scale9Sprite* background = resources->getCCScale9SpriteFromSpriteFrames(row.frame);
        engine::ControlButton* button =
            createButton(background ? background : engine::Scale9Sprite::create(), row.size);
        if (!button) continue;
        button->setAnchorPoint(engine::Point(0.5f, 1));
        button->setPosition(row.x, lossY - 35);
        button->setTag(row.tag);
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSingleBattleResultView::tapped),
            engine::kControlEventTouchUpInside);
        addChild(button);
        // Stays unset if the button could not be created, so later uses test it first.
        if (row.tag == 3) againButton_ = button;
    }

    WKGuideManager* guide = WKGuideManager::sharedInstance();
    engine::Node* backButton = getChildByTag(kBackTag);
    // When the tutorial is waiting for this step, the back button is attached to it and gets the
    // pointing finger.
    if (backButton && guide->isCurRunFunc("markSingleBattleBack")) {
        guide->attachGuideNode(backButton);
        guide->fingerNode(backButton, 1, getPanelWinScaleSize());
    }
    if (guide->isPlaySingleBattle()) {
        // The tutorial's battle is left one way only, from where fight-again would stand.
        separator_->setVisible(false);
        ownLoss_->setVisible(false);
        enemyLoss_->setVisible(false);
        if (engine::Node* replayButton = getChildByTag(1)) replayButton->setVisible(false);
        if (backButton && againButton_) backButton->setPosition(againButton_->getPosition());
    }

    std::string type = tempText("battleType");
    // The help buttons appear after a defeat or a draw, for the plain battle type and for power
    // ids 1 to 4. The loss figures and their separator are then hidden.
    if (type == "singleBattle" && (winside_ == 2 || winside_ == 0) && currentPowerId() > 0 && currentPowerId() <= 4) {
        loadFailHelpUI();
        separator_->setVisible(false);
        ownLoss_->setVisible(false);
        enemyLoss_->setVisible(false);
    }
    int power = currentPowerId();
    // Power ids 1, 2 and 4 offer no second fight. Neither does a battle type containing one of the
    // suffixes below, such as "singleBattle_n"; the plain "singleBattle" has no underscore and so
    // matches none of them.
    bool hideAgain = power == 1 || power == 2 || power == 4;
    for (const char* kind : {"_n", "_a", "_f", "_m", "_c", "_b", "_s"})
        if (type.find(kind) != std::string::npos) hideAgain = true;
    // Hidden rather than removed, so the button stays a child with its position and tag.
    if (againButton_ && hideAgain) againButton_->setVisible(false);

    engine::LabelTTF* digest = screenLabel(plate, 300, 120, 21, engine::TextAlignment::Center, {0.5f, 1},
                                           {plateSize.width / 2, plateSize.height / 2 + 75}, digestOf(message));
    digest->setColor(engine::Color3B(241, 160, 15));
    return true;
}

// Adds four buttons in two rows of two. Their tags, 10 to 13, are the range tapped sends to
// failHelp, which stores the tag as the choice made.
void WKSingleBattleResultView::loadFailHelpUI()
{
    // The lower left corner of the first button, (280, 350). The second column starts at x = 480
    // and the second row at y = 285.
    const engine::Point P(960.0f / 2 - 200, 640.0f / 2 + 30);
    struct HelpRow {
        int tag;
        engine::Point offset;
        const char* icon;
        const char* caption;
    };
    const HelpRow rows[] = {
        {10, {0, 0}, "xinshourenwu_pic_tubiao3.png", "zhandou_pic_keji.png"},
        {11, {200, 0}, "xinshourenwu_pic_tubiao2.png", "zhandou_pic_xunlian.png"},
        {12, {0, -65}, "xinshourenwu_pic_tubiao6.png", "zhandou_pic_qianghua.png"},
        {13, {200, -65}, "zhandou_pic_buzhen1.png", "zhandou_pic_buzhen.png"},
    };
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const HelpRow& row : rows) {
        // Fetched anew for each button, since a sprite can have only one parent.
        engine::Scale9Sprite* normal = resources->getCCScale9SpriteFromSpriteFrames("zhandou_btn_anniu.png");
        engine::ControlButton* button =
            createButton(normal ? normal : engine::Scale9Sprite::create(), engine::Size(192, 60));
        if (!button) continue;
        if (engine::Scale9Sprite* lit = resources->getCCScale9SpriteFromSpriteFrames("zhandou_btn_anniu2.png"))
            button->setBackgroundSpriteForState(lit, engine::kControlStateHighlighted);
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(P.x + row.offset.x, P.y + row.offset.y);
        button->setTag(row.tag);
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSingleBattleResultView::tapped),
            engine::kControlEventTouchUpInside);
        float middle = button->getContentSize().height / 2;
        engine::Sprite* icon = createBattleFrameSprite(row.icon);
        icon->setAnchorPoint(engine::Point(0, 0.5f));
        icon->setPosition(0, middle);
        button->addChild(icon);
        engine::Sprite* caption = createBattleFrameSprite(row.caption);
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        // The icon takes the left end of the button and the caption starts 66 units in, both
        // centred on half the height.
        caption->setPosition(66, middle);
        button->addChild(caption);
        addChild(button);
    }
}

// --- Buttons ---

void WKSingleBattleResultView::tapped(engine::Object* sender, unsigned)
{
    // One handler serves all the buttons and tells them apart by tag. A sender that is no node
    // counts as tag 0.
    auto* node = dynamic_cast<engine::Node*>(sender);
    int tag = node ? node->getTag() : 0;
    if (tag == 1) replay(sender);
    else if (tag == kBackTag) back(sender);
    else if (tag == 3) again(sender);
    else if (tag >= 10 && tag <= 13) failHelp(sender);
}

void WKSingleBattleResultView::dismissBattleView()
{
    // Takes the battle view off the stage and this screen with it. Callers must read what they
    // need from the view first, and hold a reference to this screen if they go on using its
    // members. Without a delegate nothing happens.
    if (engine::Object* delegate = Delegate_.get()) {
        // Kept alive until the end of the frame: this screen is its child and still running.
        delegate->retain();
        delegate->autorelease();
        if (auto* node = dynamic_cast<engine::Node*>(delegate)) node->removeFromParentAndCleanup(true);
    }
}

void WKSingleBattleResultView::showNewBattleView(int merit, int armyId, engine::Object* backTarget,
                                                 void (engine::Object::*handler)(engine::Object*))
{
    engine::Size window = engine::Director::getInstance()->getWinSize();
    WKSingleBattleView* fresh = WKSingleBattleView::create(window, engine::Size(1024, 768));
    if (!fresh) return;
    // The values are set before the view is added, so they are in place when it enters the stage.
    // A null target or handler means that nobody is told when the player leaves that battle.
    fresh->setJunGong(merit);
    fresh->setArmyId(armyId);
    fresh->setBattleBackTarget(backTarget);
    fresh->setBattleBackHandler(handler);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    if (top) top->addChild(fresh);
    else engine::log("battle result: no top layer to show the new battle on");
}

void WKSingleBattleResultView::replay(engine::Object*)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    // A press counts only while no other button is being handled.
    if (PressButtonIndex_ != -1) return;
    PressButtonIndex_ = 1;
    WKSingleBattleView* view = battleView();
    if (!view) return;
    // Read before the old view is dismissed, so that the new one starts with the same merit, army
    // and return call.
    int merit = view->getJunGong();
    int armyId = view->getArmyId();
    engine::Object* target = view->getBattleBackTarget();
    engine::MenuSelector handler = view->getBattleBackHandler();
    // This screen is a child of the view: keep it alive through the removal.
    engine::Ref<WKSingleBattleResultView> keep(this);
    dismissBattleView();
    if (WKSingleBattleReport* report = storedReport()) {
        for (const auto& round : report->getRounds()) {
            // Playback leaves its marks in the stored rounds. They have to be reset before the
            // same report is played again, or its rounds would count as already shown.
            round->setSplashShown(false);
            // The kind is tested first because static_cast does not check the type itself.
            if (round->getKind() == WKSingleBattleRound::KindInit)
                static_cast<WKSingleBattleRoundInit*>(round.get())->setIsInit(false);
        }
    }
    // Handing on the target and handler lets the opener still be told when the player leaves after
    // the replay.
    showNewBattleView(merit, armyId, target, handler);
}

void WKSingleBattleResultView::back(engine::Object* sender)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    if (PressButtonIndex_ != -1) return;
    PressButtonIndex_ = 2;
    // The tutorial hears of the press while the button is still on the stage. failHelp may pass
    // null here when there is no back button, and the step is then skipped.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) WKGuideManager::sharedInstance()->processNode(node);
    engine::Ref<WKSingleBattleResultView> keep(this);
    // The screen that started the fight hears that the player has left the playback; a target
    // that has gone meanwhile reads null and is skipped.
    WKSingleBattleView* view = battleView();
    // Held so that the view still exists when it is passed to the handler, after backProcess has
    // taken it off the stage.
    engine::Ref<engine::Node> keepView(view);
    engine::WeakRef<engine::Object> target(view ? view->getBattleBackTarget() : nullptr);
    const engine::MenuSelector handler = view ? view->getBattleBackHandler() : nullptr;
    backProcess();
    // Comes after backProcess, so the map and the player's values are already up to date when the
    // opener is called.
    if (engine::Object* opener = target.get(); opener && handler) (opener->*handler)(view);
}

void WKSingleBattleResultView::again(engine::Object*)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    if (PressButtonIndex_ != -1) return;
    WKSingleBattleView* view = battleView();
    // Without a battle view nothing is asked, so the buttons must stay usable.
    if (!view) return;
    // Blocks the buttons until requestDidFinish sets it back to -1.
    PressButtonIndex_ = 3;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::createWithFormat("%d", view->getArmyId()), "armyId");
    // requestDidFinish accepts only the tag "battleArmy", so the two must stay equal.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "battle", "battleArmy", parameters,
                                                                 "battleArmy", true);
}

void WKSingleBattleResultView::failHelp(engine::Object* sender)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Stored before back runs, because back already calls the map and the opener. From there the
    // screen is left just as with the back button.
    setTemp("failHelpIndex", std::to_string(node ? node->getTag() : 0));
    back(getChildByTag(kBackTag));
}

void WKSingleBattleResultView::requestDidFinish(const char* tag, engine::Dictionary* result, const char* error)
{
    // Replies to other requests are ignored and leave the buttons blocked or free as they were.
    if (!tag || std::string(tag) != "battleArmy") return;
    // Both branches dismiss the view this screen belongs to, and a member is still written at the
    // end.
    engine::Ref<WKSingleBattleResultView> keep(this);
    // An empty error text counts as success. On a refusal the player is first taken back to the
    // map, and the text is then passed to the map screen.
    if (error && *error) {
        backProcess();
        callBattleScreen(battleScreens::kWarMapBattleRefused, error);
    } else if (WKSingleBattleView* view = battleView()) {
        int merit = view->getJunGong();
        int armyId = view->getArmyId();
        dismissBattleView();
        if (WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(result))
            WKPlayerDataManager::sharedInstance()->setSingleBattleXmlInfo(record);
        // A fight started from this screen gets no return target, so leaving it later skips the
        // opener call in back.
        showNewBattleView(merit, armyId, nullptr, nullptr);
    }
    // Frees the buttons whether the request succeeded or failed.
    PressButtonIndex_ = -1;
}

void WKSingleBattleResultView::backProcess()
{
    // Fetched before the dismissal because the army id is needed further down. The pointer stays
    // valid that long, as dismissBattleView keeps the view until the end of the frame.
    WKSingleBattleView* view = battleView();
    dismissBattleView();
    if (!view) return;
    std::string type = tempText("battleType");
    // An absent type reads as empty text, which also lacks "_n". This flag keeps such a battle
    // from counting as typed below.
    bool typed = hasTemp("battleType");
    // Decides whether the values in the battle reply are written to the player.
    bool copy = false;
    // The map's music restarts only if the reload call reports success; a typed battle without
    // "_n" then also has its values copied.
    if (callBattleScreen(battleScreens::kWarMapReload)) {
        if (typed && type.find("_n") == std::string::npos) copy = true;
        engine::AudioEngine::sharedEngine()->playBackgroundMusic("music/battleground_bgm.mp3", true);
    }
    // These four types copy the values even when the map was not reloaded.
    if (type == "singleBattle_a" || type == "singleBattle_b" || type == "singleBattle_f" || type == "singleBattle_m")
        copy = true;

    WKSingleBattleXmlInfo* record = WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo();
    WKPlayerBattleInfo* values = record ? record->getPlayerBattleInfo() : nullptr;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (copy && values && player) {
        // The level is taken from the attacker's entry only while the player's nation is 0;
        // otherwise it stays as it is.
        if (player->getNation() == 0) player->setPlayerlevel(record->getAttacker()->getPlayerLevel());
        player->setSys_gold(values->getSysGold());
        player->setUser_gold(values->getUserGold());
        player->setCopper(values->getCopper());
        player->setPrestige(values->getPrestige());
        player->setForces(values->getForces());
        player->setJyungong(values->getJyungong());
        player->setTokencd(values->getTokencd());
        player->setToken(values->getToken());
        player->setTokencdflag(values->getTokencdflag());
        player->setExtrazhengzhan(values->getExtrazhengzhan());
        player->setExtranongtian(values->getExtranongtian());
        player->setExtragongji(values->getExtragongji());
        player->setExtrayinkuang(values->getExtrayinkuang());
        player->setCityhp(values->getCityHp());
        player->setAtttoken(values->getAttackToken());
        // Redrawn after the last value is set, so the main screen shows all of them together.
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateMainUIInfo();
    }
    // Follows the copy so that the map reads the new amounts. It runs even when there was no
    // record to copy from.
    if (copy) callBattleScreen(battleScreens::kWarMapRefreshResources);
    if (type == "singleBattle_a") refreshRegionFight();
    if (type == "singleBattle_b") {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateBowlder();
    }
    // What follows is tutorial work for the plain battle type only.
    if (type != "singleBattle") return;
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    auto* army = temp ? dynamic_cast<engine::Dictionary*>(temp->objectForKey("armyInfo")) : nullptr;
    engine::String* complete = army ? dynamic_cast<engine::String*>(army->objectForKey("complete")) : nullptr;
    // A victory over an army whose record says it was not yet complete starts that army's guide
    // script. If the army record or the field is missing, no script runs.
    if (complete && complete->intValue() == 0 && winside_ == 1) {
        char script[32];
        // The script is named after the army: id 12 gives "12_a".
        std::snprintf(script, sizeof script, "%d_a", view->getArmyId());
        WKGuideManager::sharedInstance()->runScriptFile(script);
    }
    int power = currentPowerId();
    // Needs a real defeat, since a draw has side 0, and is skipped when guide 16 is already set.
    if ((power == 3 || power == 4) && winside_ == 2 && !WKGuideManager::sharedInstance()->isActionGuideSet(16))
        WKGuideManager::sharedInstance()->processActionGuide(16);
}

void WKSingleBattleResultView::refreshRegionFight()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    // The region is updated before the challenges on it are refreshed; without a main scene
    // neither is done.
    main->updateRegion();
    callBattleScreen(battleScreens::kRegionRefreshChallenges);
}
