#include "hud/WKMainUIView.h"

#include "city/WKCityHPPanel.h"
#include "core/app/TarvoMainScene.h"
#include "core/app/WKBaseScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "hud/WKBubbleView.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKChatRollView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hud/WKRemindView.h"
#include "hud/WKTokenPanel.h"
#include "hud/hudActions.h"
#include "hud/hudWebActivities.h"
#include "prompts/WKFloatingMessageManager.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideFilmView.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKEffectButton.h"
#include "widgets/WKLabel.h"
#include "widgets/WKLabelCommonTimer.h"
#include "widgets/WKValueLabel.h"
#include "widgets/WKValueLabelAtlas.h"

#include "engine/actions/CallFunc.h"
#include "engine/base/JsonConverter.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/CallFuncND.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kBattlePack = "ui/ccbResources/zhandouui/zhandouuiPak0.plist";
constexpr const char* kIconPack = "bg/xinshijie/icon/iconPak.plist";
constexpr const char* kCoinSound = "music/qian.mp3";
constexpr const char* kFont = "Helvetica-Bold";
constexpr const char* kCityAttacked = "主城受到攻击";
// Shown against the order counts when the record carries no maximum.
constexpr int kDefaultOrderMax = 50;
constexpr int kShakeTag = 1;
const engine::Color3B kWhite(255, 255, 255);

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

bool isFolderPath(const char* picture)
{
    return std::string(picture).find('/') != std::string::npos;
}

// A picture with a folder is an image file; a bare name is a frame of a loaded pack.
engine::Sprite* makeSprite(const char* picture)
{
    engine::Sprite* sprite = isFolderPath(picture)
                                 ? engine::Sprite::create(picture)
                                 : WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(picture);
    // A picture that cannot be loaded leaves an empty sprite in its place, so the HUD is whole.
    return sprite ? sprite : engine::Sprite::create();
}

engine::Scale9Sprite* makeNineSlice(const char* picture)
{
    if (isFolderPath(picture)) return engine::Scale9Sprite::create(picture);
    return WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(picture);
}

void setPictures(engine::ControlButton* button, const char* normal, const char* highlighted,
                 const char* disabled = nullptr)
{
    if (engine::Scale9Sprite* sprite = makeNineSlice(normal))
        button->setBackgroundSpriteForState(sprite, engine::kControlStateNormal);
    if (engine::Scale9Sprite* sprite = makeNineSlice(highlighted))
        button->setBackgroundSpriteForState(sprite, engine::kControlStateHighlighted);
    if (disabled) {
        if (engine::Scale9Sprite* sprite = makeNineSlice(disabled))
            button->setBackgroundSpriteForState(sprite, engine::kControlStateDisabled);
    }
}

// The size of a picture as loaded (a missing one gives the zero size).
engine::Size pictureSize(const char* picture)
{
    engine::Sprite* sprite = makeSprite(picture);
    return sprite ? sprite->getContentSize() : engine::Size();
}

engine::ProgressTimer* makeBar(const char* frame, const engine::Point& anchor, const engine::Point& midpoint)
{
    engine::ProgressTimer* bar = engine::ProgressTimer::create(makeSprite(frame));
    if (!bar) return nullptr;
    bar->setType(engine::ProgressTimerType::Bar);
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setMidpoint(midpoint);
    bar->setAnchorPoint(anchor);
    return bar;
}

float percentOf(int value, int capacity)
{
    // No capacity yet (a new record, a missing value) shows an empty bar.
    if (capacity <= 0) return 0;
    return static_cast<float>(value) * 100.0f / static_cast<float>(capacity);
}

// The prestige needed at a level. The formula falls to 0 at level 10 and shrinks towards it
// below, so levels up to 10 use the first real cap, that of level 11.
int prestigeCap(int level)
{
    const int effective = level <= 10 ? 11 : level;
    const long long cap = (static_cast<long long>(effective) * 200 - 2000) * (effective - 10);
    if (cap >= 500000) return 500000;
    return cap < 1 ? 1 : static_cast<int>(cap);
}

const char* kSeasonNames[] = {"春", "夏", "秋", "冬"};

std::string orderText(int count, int maximum)
{
    return format("%d/%d", count, maximum > 0 ? maximum : kDefaultOrderMax);
}

int goldTotal(WKPlayerInfo* info)
{
    return info->getSys_gold() + info->getUser_gold();
}

std::string nameOf(WKPlayerInfo* info)
{
    engine::String* name = info->getPlayername();
    return name ? name->getString() : std::string();
}

bool deffDataTellsOfAttack(WKPlayerInfo* info)
{
    engine::String* data = info->getDeffData();
    return data && data->getString().find(kCityAttacked) != std::string::npos;
}

void setVisibleIf(engine::Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}

int intOf(engine::Dictionary* dictionary, const char* key)
{
    engine::String* value = dictionary ? dictionary->valueForKey(key) : nullptr;
    return value ? value->intValue() : 0;
}

}  // namespace

// --- Life ---------------------------------------------------------------------------------------

WKMainUIView* WKMainUIView::create()
{
    WKMainUIView* hud = engine::createAutoreleased<WKMainUIView>();
    if (hud) hud->setTag(kTag);
    return hud;
}

WKMainUIView::WKMainUIView()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kBattlePack, nullptr);
    resources->retainSpriteFramesWithFile(kBattlePack);
    resources->addSpriteFramesWithFile(kIconPack, nullptr);
    resources->retainSpriteFramesWithFile(kIconPack);
}

WKMainUIView::~WKMainUIView()
{
    WKLabelCommonTimer::sharedInstance()->removeLabel(tokenCDLabel_.get());
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->releaseSpriteFramesWithFile(kBattlePack);
    resources->releaseSpriteFramesWithFile(kIconPack);
}

const char* WKMainUIView::getClassName() const
{
    return "WKMainUIView";
}

engine::Node* WKMainUIView::hitTest(engine::Touch* touch, engine::Event* event)
{
    engine::Node* hit = WKView::hitTest(touch, event);
    if (isActDone_) cancelSelection();
    return hit;
}

void WKMainUIView::cancelSelection() {}

// --- Build ----------------------------------------------------------------------------------------

bool WKMainUIView::init()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!WKView::init(engine::Rect(0, 0, window.width, window.height))) return false;
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(0);
    setSwallowsTouches(false);
    buildChatRoll();
    buildBottomLeftButtons();
    buildRightEdge();
    buildTopLeftFrame();
    buildTopButtons();
    buildTopRightFrame();
    buildBadges();
    buildMenuToggles();
    takeLastShownValues();
    updateYinbiPro();
    updateyushiPro();
    updateLiangcaoPro();
    updateShibingPro();
    updateJungongPro();
    updateWeiwangPro();
    updateyushiPro();
    buildSettingsAndBlock();
    engine::log("scale:%f", getScale());
    buildMilitaryBackdrop();
    return true;
}

namespace {

WKButton* greenButton(engine::Object* target, engine::ControlSelector handler)
{
    WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
    if (button) button->addTargetWithActionForControlEvents(target, handler, engine::kControlEventTouchUpInside);
    return button;
}

template <class Button>
Button* plainButton(Button* button, engine::Object* target, engine::ControlSelector handler)
{
    if (button) button->addTargetWithActionForControlEvents(target, handler, engine::kControlEventTouchUpInside);
    return button;
}

}  // namespace

namespace {

template <class Member>
engine::ControlSelector hudAction(Member member)
{
    return engine::selector<engine::ControlSelector>(member);
}

// The figure labels of the resource rows: centred, one line, tapped for the value tip.
WKValueLabel* figureLabel(WKMainUIView* hud, int tag, const engine::Size* size)
{
    WKValueLabel* label = WKValueLabel::create("", kFont, 30);
    if (!label) return nullptr;
    label->setHorizontalAlignment(engine::TextAlignment::Center);
    label->setVerticalAlignment(engine::VerticalTextAlignment::Center);
    if (size) label->setContentSize(*size);
    label->setLimit(1);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setTag(tag);
    label->setTouchHandle(hud, hudAction(&WKMainUIView::effectBttonAction));
    return label;
}

}  // namespace

void WKMainUIView::buildChatRoll()
{
    WKChatRollView* roll = WKChatRollView::create();
    if (!roll) return;
    const engine::Size window = getContentSize();
    roll->ignoreAnchorPointForPosition(false);
    roll->setAnchorPoint(engine::Point(0.5f, 1));
    roll->setPosition(window.width / 2, window.height);
    roll->setScale(getMinWinScaleSize());
    addChild(roll, 1);
    setChatRollView(roll);
}

void WKMainUIView::buildBottomLeftButtons()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    const float sx = getWinScaleX();
    const float sy = getWinScaleY();

    WKButton* mail = greenButton(this, hudAction(&WKMainUIView::mailButtonAction));
    if (mail) {
        mail->setAnchorPoint(engine::Point(0, 0));
        mail->setPosition(100 * sx, 5 * sy);
        setPictures(mail, "zhuui_btn_xiaobing.png", "zhuui_btn_xiaobing2.png", "zhuui_btn_xiaobing.png");
        mail->setPreferredSize(engine::Size(114, 121));
        mail->setScale(0.7f * s);
        mail->setVisible(false);
        addChild(mail, 1);
        setMailButton(mail);
        if (engine::Sprite* mark = makeSprite("zhuui_pic_xiaoyoujian.png")) {
            mark->setAnchorPoint(engine::Point(1, 0.5f));
            mark->setPosition(mail->getContentSize().width, mail->getContentSize().height);
            mail->addChild(mark, 0, kNewMailMarkTag);
        }
    }

    WKButton* huodong = greenButton(this, hudAction(&WKMainUIView::huodongAction));
    if (huodong) {
        huodong->setAnchorPoint(engine::Point(0, 0));
        huodong->setPosition(200 * sx, 5 * sy);
        setPictures(huodong, "zhuui/huodong.png", "zhuui/huodong.png", "zhuui/huodong.png");
        huodong->setPreferredSize(engine::Size(114, 121));
        huodong->setScale(0.7f * s);
        addChild(huodong, 2);
        setHuodongButton(huodong);
    }

    WKButton* reward = greenButton(this, hudAction(&WKMainUIView::meirijiangliAction));
    if (reward) {
        reward->setAnchorPoint(engine::Point(0, 0));
        reward->setPosition(5 * sx - 800, 120 * sy);
        const char* picture = "zhuui/zhuui_pic_meirijiangli.png";
        setPictures(reward, picture, picture, picture);
        reward->setPreferredSize(engine::Size(114, 121));
        reward->setScale(0.7f * s);
        reward->setVisible(false);
        addChild(reward, 1);
        setmeirijiangliButton(reward);
    }

    if (mail) {
        if (engine::Sprite* mark = makeSprite("zhuui_pic_tishi.png")) {
            mark->setAnchorPoint(engine::Point(0.5f, 0.5f));
            mark->setPosition(5, mail->getContentSize().height - 5);
            mark->setVisible(false);
            mail->addChild(mark, 0, kAttackMarkTag);
        }
    }
    (void)window;
}

void WKMainUIView::buildRightEdge()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    const float sx = getWinScaleX();
    const float sy = getWinScaleY();

    if (WKRemindView* remind = WKRemindView::create()) {
        const engine::Size column = remind->getContentSize();
        remind->setPosition(window.width - (column.width + 20) * s, window.height / 2 - (column.height / 3) * s);
        remind->setScale(s);
        setRemindView(remind);
    }

    WKEffectButton* task = plainButton(WKEffectButton::create(), this, hudAction(&WKMainUIView::taskGuideBtnAction));
    if (task) {
        task->setZoomOnTouchDown(true);
        task->setAnchorPoint(engine::Point(1, 0.5f));
        setPictures(task, "xinshourenwu_pic_dikuang.png", "xinshourenwu_pic_dikuang.png");
        task->setPreferredSize(engine::Size(239, 93));
        task->setPosition(window.width, window.height / 2);
        task->setVisible(false);
        addChild(task, 2);
        setTaskGuideBtn(task);
    }

    WKEffectButton* pack = plainButton(WKEffectButton::create(), this, hudAction(&WKMainUIView::packGuideBtnAction));
    if (pack) {
        pack->setScale(s);
        pack->setZoomOnTouchDown(false);
        pack->setAnchorPoint(engine::Point(1, 0.5f));
        setPictures(pack, "guide/packGuide.png", "guide/packGuide.png");
        pack->setPreferredSize(engine::Size(135, 92));
        pack->setPosition(window.width, window.height / 2);
        pack->setVisible(false);
        addChild(pack, 2);
        setPackGuideBtn(pack);
        if (engine::LabelTTF* text = createLabel(engine::Size(116, 38), 20, engine::TextAlignment::Center)) {
            text->setString("");
            text->setAnchorPoint(engine::Point(0, 0));
            text->setPosition(0, 0);
            pack->addChild(text, 0, kPackGuideTextTag);
        }
    }

    if (engine::Sprite* secretary = makeSprite("zhuui_btn_huodong.png")) {
        secretary->setAnchorPoint(engine::Point(0, 0));
        secretary->setPosition(5 * sx, 5 * sy);
        secretary->setScale(0.7f * s);
        secretary->setVisible(false);
        addChild(secretary, 2);
        setActivityPic(secretary);
        WKEffectButton* button = plainButton(WKEffectButton::create(), this, hudAction(&WKMainUIView::activityAction));
        if (button) {
            button->setAnchorPoint(engine::Point(0.5f, 0.5f));
            setPictures(button, "zhuui_btn_huodong.png", "zhuui_btn_huodong2.png");
            button->setPreferredSize(engine::Size(114, 122));
            const engine::Size picture = secretary->getContentSize();
            button->setPosition(picture.width / 2, picture.height / 2);
            secretary->addChild(button);
            setActivityButton(button);
        }
    }

    if (WKBubbleView* bubble = WKBubbleView::create()) {
        bubble->setAnchorPoint(engine::Point(0, 0));
        bubble->setScale(s);
        const engine::Point secretaryAt = activityPic_ ? activityPic_->getPosition() : engine::Point(5 * sx, 5 * sy);
        bubble->setPosition(secretaryAt.x - 10 * sx, secretaryAt.y + 100 * sy);
        addChild(bubble, 2);
        setBubbleView(bubble);
    }
}

void WKMainUIView::buildTopLeftFrame()
{
    const engine::Size window = getContentSize();
    WKPlayerInfo* info = record();
    engine::Sprite* frame = makeSprite("zhuui_pic_zuoshangkuang.png");
    if (!frame) return;
    frame->setAnchorPoint(engine::Point(0, 1));
    frame->setScale(getMinWinScaleSize());
    frame->setPosition(0, window.height);
    addChild(frame, 2);
    setZuoImg(frame);
    const engine::Size size = frame->getContentSize();

    if (WKLabel* orders = WKLabel::create()) {
        orders->setAnchorPoint(engine::Point(0, 0));
        orders->setPosition(155, 15);
        orders->setString(orderText(info->getToken(), info->getMaxtoken()));
        orders->setFontSize(20);
        orders->setFontName(kFont);
        frame->addChild(orders, 1);
        setJunlingLabel(orders);
    }
    if (WKButton* buy = plainButton(WKButton::create(), this, hudAction(&WKMainUIView::junlingBuyAction))) {
        buy->setPosition(135, 26);
        buy->setPreferredSize(engine::Size(43, 43));
        setPictures(buy, "zhuui_btn_ling.png", "zhuui_btn_ling1.png");
        frame->addChild(buy, 2);
        setJunlingByButton(buy);
    }
    if (WKButton* queues = greenButton(this, hudAction(&WKMainUIView::cdLabelsButtonAction))) {
        setPictures(queues, "zhuui_btn_chuizi.png", "zhuui_btn_chuizi2.png");
        queues->setAnchorPoint(engine::Point(0, 0));
        queues->setPreferredSize(engine::Size(43, 35));
        queues->setPosition(234, 10);
        frame->addChild(queues, 2);
        setCDLabelsButton(queues);
    }
    if (WKLabel* queueCount = WKLabel::create()) {
        queueCount->setFontSize(20);
        queueCount->setFontName(kFont);
        queueCount->setAnchorPoint(engine::Point(0, 0));
        queueCount->setPosition(280, 15);
        frame->addChild(queueCount, 0);
        setCDNumLabel(queueCount);
    }
    if (WKLabel* name = WKLabel::create()) {
        name->setDimensions(engine::Size(size.width, 60));
        name->setHorizontalAlignment(engine::TextAlignment::Center);
        name->setVerticalAlignment(engine::VerticalTextAlignment::Center);
        name->setAnchorPoint(engine::Point(0, 1));
        name->setPosition(-50, size.height - 5);
        name->setString(nameOf(info));
        name->setColor(engine::Color3B(237, 210, 181));
        name->setFontSize(30);
        name->setFontName(kFont);
        frame->addChild(name, 2);
        setNameLabel(name);
    }
    if (WKLabel* level = WKLabel::create()) {
        level->setAnchorPoint(engine::Point(0, 1));
        level->setDimensions(engine::Size(100, 50));
        level->setPosition(230, size.height - 19);
        level->setString(format("%d级", info->getPlayerlevel()));
        level->setColor(kWhite);
        level->setFontSize(30);
        level->setFontName(kFont);
        frame->addChild(level, 1);
        setLevelLabel(level);
    }
    if (WKLabel* calendar = WKLabel::create()) {
        calendar->setFontSize(20);
        calendar->setFontName(kFont);
        calendar->setString("128年春");
        calendar->setPosition(50, 32);
        frame->addChild(calendar, 0);
        setYearSeasonLabel(calendar);
    }
}

void WKMainUIView::buildTopButtons()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    WKPlayerInfo* info = record();

    if (WKButton* attack = plainButton(WKButton::create(), this, hudAction(&WKMainUIView::junlingBuyAction))) {
        attack->setPosition(45 * s, window.height - 32 * s);
        attack->setPreferredSize(engine::Size(52, 43));
        attack->setScale(s);
        const char* picture = "ui/ccbResources/newworld/newwold_btn_ling.png";
        setPictures(attack, picture, picture);
        addChild(attack, 1);
        setGongjilingByButton(attack);
    }
    if (WKButton* wall = greenButton(this, hudAction(&WKMainUIView::cityHPBtnFc))) {
        wall->setPreferredSize(engine::Size(52, 43));
        wall->setScale(s);
        int level = info->getMaxCityhplevel();
        if (level < 1 || level > 5) level = 1;
        const std::string normal = format("ui/ccbResources/newworld/newWorld_chengfangzhi%d_faguang.png", level);
        const std::string highlighted = format("ui/ccbResources/newworld/newWorld_chengfangzhi%d.png", level);
        setPictures(wall, normal.c_str(), highlighted.c_str());
        wall->setAnchorPoint(engine::Point(0, 0.5f));
        wall->setPosition(130 * s, window.height - 33 * s);
        addChild(wall, 1);
        setCityHpByButton(wall);
    }
}

namespace {

WKView* makeRow(engine::Node* parent, const engine::Size& size, const engine::Point& anchor, const engine::Point& at)
{
    WKView* row = WKView::create();
    if (!row) return nullptr;
    row->setContentSize(size);
    row->ignoreAnchorPointForPosition(false);
    row->setAnchorPoint(anchor);
    row->setPosition(at);
    parent->addChild(row, 0);
    return row;
}

engine::Sprite* addRowFrame(engine::Node* row, const char* picture, const engine::Point& anchor,
                            const engine::Point& at, int z)
{
    engine::Sprite* frame = makeSprite(picture);
    if (!frame) return nullptr;
    frame->setAnchorPoint(anchor);
    frame->setPosition(at);
    row->addChild(frame, z);
    return frame;
}

WKButton* addRowButton(engine::Node* row, WKMainUIView* hud, engine::ControlSelector handler,
                       const engine::Point& anchor, const engine::Point& at, const engine::Size& size,
                       const char* normal, const char* highlighted)
{
    WKButton* button = plainButton(WKButton::create(), hud, handler);
    if (!button) return nullptr;
    button->setAnchorPoint(anchor);
    button->setPosition(at);
    setPictures(button, normal, highlighted);
    button->setPreferredSize(size);
    row->addChild(button, 2);
    return button;
}

}  // namespace

void WKMainUIView::buildTopRightFrame()
{
    const engine::Size window = getContentSize();
    WKPlayerInfo* info = record();
    engine::Sprite* frame = makeSprite("zhuui_pic_youshangdi.png");
    if (!frame) return;
    frame->setAnchorPoint(engine::Point(1, 1));
    frame->setScale(getMinWinScaleSize());
    frame->setPosition(window.width, window.height);
    addChild(frame, 2);
    setYouImg(frame);
    const engine::Size size = frame->getContentSize();
    const engine::Size figure(222, 54);

    if (WKView* row = makeRow(frame, engine::Size(316, 60), engine::Point(0, 1), engine::Point(0, size.height))) {
        setLiangcaoImg(row);
        engine::Sprite* box = addRowFrame(row, "zhuui_pic_youshangkuang2.png", engine::Point(0, 1), engine::Point(64, 54), 1);
        const engine::Size boxSize = box ? box->getContentSize() : engine::Size();
        if (engine::ProgressTimer* bar = makeBar("zhuui_pic_tianchonglv1.png", engine::Point(1, 1), engine::Point(1, 0))) {
            bar->setPosition(boxSize.width - 15, boxSize.height - 7);
            if (box) box->addChild(bar);
            setLiangcaoGress(bar);
        }
        if (WKValueLabel* label = figureLabel(this, 3, &figure)) {
            label->setPosition(boxSize.width - 40, boxSize.height / 2);
            label->setString(format("%d", info->getFood()));
            row->addChild(label, 11);
            setLiangcaoLabel(label);
        }
        setLiangcaoOpenBtn(addRowButton(row, this, hudAction(&WKMainUIView::liangcaoOpenBtnFuc), engine::Point(0, 0.5f),
                                        engine::Point(20, 27), engine::Size(64, 51), "zhuui_btn_jialv1.png",
                                        "zhuui_btn_jialv1_1.png"));
        setLiangcaoIconButton(addRowButton(row, this, hudAction(&WKMainUIView::liangcaoIconBtnFuc),
                                           engine::Point(1, 0.5f), engine::Point(316, 27), engine::Size(47, 45),
                                           "zhuui_pic_liangcaotubiao.png", "zhuui_pic_liangcaotubiao1.png"));
    }

    if (WKView* row = makeRow(frame, engine::Size(326, 60), engine::Point(0, 1), engine::Point(0, size.height))) {
        setShibingImg(row);
        engine::Sprite* box = addRowFrame(row, "zhuui_pic_youshangkuang2.png", engine::Point(0, 1), engine::Point(64, 54), 2);
        const engine::Size boxSize = box ? box->getContentSize() : engine::Size();
        if (engine::ProgressTimer* bar = makeBar("zhuui_pic_tianchonglv.png", engine::Point(1, 1), engine::Point(1, 0))) {
            bar->setPosition(boxSize.width - 20, boxSize.height - 7);
            if (box) box->addChild(bar);
            setShibingGress(bar);
        }
        if (WKValueLabel* label = figureLabel(this, 7, &figure)) {
            label->setPosition(boxSize.width - 40, boxSize.height / 2);
            label->setString(format("%d", info->getForces()));
            row->addChild(label, 3);
            setShibingLabel(label);
        }
        setShibingOpenBtn(addRowButton(row, this, hudAction(&WKMainUIView::shibingOpenBtnFuc), engine::Point(0, 0.5f),
                                       engine::Point(20, 27), engine::Size(64, 51), "zhuui_btn_jialv1.png",
                                       "zhuui_btn_jialv_1.png"));
        setShibingIconBtn(addRowButton(row, this, hudAction(&WKMainUIView::shibingIconBtnFuc), engine::Point(1, 0.5f),
                                       engine::Point(316, 27), engine::Size(50, 42), "zhuui_pic_bingli.png",
                                       "zhuui_pic_bingli1.png"));
    }

    const engine::Point meritPlace(size.width, size.height / 2 + 10);
    if (WKView* row = makeRow(frame, engine::Size(266, 64), engine::Point(1, 1), meritPlace)) {
        setJungongImg(row);
        engine::Sprite* box = addRowFrame(row, "zhuui_pic_youshangkuang.png", engine::Point(1, 0.5f),
                                          engine::Point(266 - 39, 32), 2);
        const engine::Size boxSize = box ? box->getContentSize() : engine::Size();
        setJungongIconButton(addRowButton(row, this, hudAction(&WKMainUIView::jungongIconBtnFuc),
                                          engine::Point(1, 0.5f), engine::Point(266 - 12, 32), engine::Size(39, 37),
                                          "zhuui_pic_jungong.png", "zhuui_pic_jungong1.png"));
        if (WKValueLabel* label = figureLabel(this, 5, &figure)) {
            label->setPosition(boxSize.width / 2, boxSize.height / 2);
            label->setString(format("%d", info->getJyungong()));
            if (box) box->addChild(label, 1);
            setJungongLabel(label);
        }
        if (engine::ProgressTimer* bar = makeBar("zhuui_pic_tianchonghuang1.png", engine::Point(1, 1), engine::Point(1, 0))) {
            bar->setPosition(boxSize.width - 15, boxSize.height - 7);
            if (box) box->addChild(bar);
            setJungongGress(bar);
        }
    }

    if (WKView* row = makeRow(frame, engine::Size(266, 64), engine::Point(1, 1), meritPlace)) {
        setWeiwangImg(row);
        engine::Sprite* box = addRowFrame(row, "zhuui_pic_youshangkuang.png", engine::Point(1, 0.5f),
                                          engine::Point(266 - 39, 32), 2);
        const engine::Size boxSize = box ? box->getContentSize() : engine::Size();
        addRowButton(row, this, hudAction(&WKMainUIView::weiwangIconBtnFuc), engine::Point(1, 0.5f),
                     engine::Point(266 - 8, 32), engine::Size(39, 39), "zhuui_pic_weiwang.png", "zhuui_pic_weiwang1.png");
        if (WKValueLabel* label = figureLabel(this, 6, &figure)) {
            label->setPosition(boxSize.width / 2, boxSize.height / 2);
            label->setString(format("%d", info->getPrestige()));
            if (box) box->addChild(label, 1);
            setWeiwangLabel(label);
        }
        if (engine::ProgressTimer* bar = makeBar("zhuui_pic_tianchonghuang.png", engine::Point(1, 1), engine::Point(1, 0))) {
            bar->setPosition(boxSize.width - 15, boxSize.height - 7);
            if (box) box->addChild(bar);
            setWeiwangGress(bar);
        }
    }

    if (engine::Sprite* gold = makeSprite("zhuui_pic_jinbi.png")) {
        gold->setAnchorPoint(engine::Point(0, 0));
        gold->setPosition(189, 25);
        frame->addChild(gold, 2);
    }
    if (WKEffectButton* buy = plainButton(WKEffectButton::create(), this, hudAction(&WKMainUIView::jinbiBuyAction))) {
        buy->setAnchorPoint(engine::Point(1, 0));
        buy->setPosition(174, 21);
        setPictures(buy, "zhuui_btn_jia1.png", "zhuui_btn_jia1_p.png");
        buy->setPreferredSize(engine::Size(42, 42));
        frame->addChild(buy, 2);
        setJinbiByButton(buy);
    }
    const engine::Size goldSize(120, 35);
    if (WKValueLabel* label = figureLabel(this, 1, &goldSize)) {
        label->ignoreAnchorPointForPosition(false);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(260, 27);
        label->setString(format("%d", goldTotal(info)));
        frame->addChild(label, 2);
        setJinbiLabel(label);
    }

    const engine::Point jadePlace(size.width, size.height / 2 + 62);
    if (WKView* row = makeRow(frame, engine::Size(296, 64), engine::Point(1, 1), jadePlace)) {
        setYushiImg(row);
        addRowFrame(row, "zhuui_pic_youshangkuang2.png", engine::Point(1, 0.5f), engine::Point(296 - 39, 32), 1);
        addRowButton(row, this, hudAction(&WKMainUIView::yushiOpenBtnFuc), engine::Point(0.5f, 0.5f),
                     engine::Point(296 - 280, 32), engine::Size(64, 51), "zhuui_btn_jiayin1.png", "zhuui_btn_jiayin1_1.png");
        addRowButton(row, this, hudAction(&WKMainUIView::yushiIconBtnFuc), engine::Point(0.5f, 0.5f),
                     engine::Point(296 - 28, 32), engine::Size(50, 50), "zhuui/zhuui_btn_yushi1.png",
                     "zhuui/zhuui_btn_yushi1.png");
        if (engine::ProgressTimer* bar = makeBar("zhuui_pic_tianchongyin1.png", engine::Point(1, 0.5f), engine::Point(1, 0.5f))) {
            bar->setPosition(296 - 60, 32);
            row->addChild(bar, 7);
            setYushiGress(bar);
        }
        if (WKValueLabel* label = figureLabel(this, 8, nullptr)) {
            label->setAnchorPoint(engine::Point(1, 0.5f));
            label->setPosition(296 - 80, 32);
            label->setString(format("%d", info->getBowlder()));
            row->addChild(label, 8);
            setYushiLabel(label);
        }
    }

    if (WKView* row = makeRow(frame, engine::Size(320, 64), engine::Point(1, 1), jadePlace)) {
        setYinbiImg(row);
        addRowFrame(row, "zhuui_pic_youshangkuang2.png", engine::Point(1, 0.5f), engine::Point(320 - 39, 32), 1);
        if (WKValueLabel* label = figureLabel(this, 2, &figure)) {
            label->setPosition(320 - 150, 32);
            label->setString(format("%d", info->getCopper()));
            row->addChild(label, 8);
            setYinbiLabel(label);
        }
        if (engine::ProgressTimer* bar = makeBar("zhuui_pic_tianchongyin.png", engine::Point(1, 0.5f), engine::Point(1, 0))) {
            bar->setPosition(320 - 59, 32);
            row->addChild(bar, 7);
            setYinbiGress(bar);
        }
        setYinbiOpenButton(addRowButton(row, this, hudAction(&WKMainUIView::yinbiOpenBtnFuc), engine::Point(0.5f, 0.5f),
                                        engine::Point(320 - 280, 32), engine::Size(64, 51), "zhuui_btn_jiayin.png",
                                        "zhuui_btn_jialv1_1.png"));
        const bool newArea = info->getInnewarea() != 0;
        WKButton* icon = addRowButton(row, this, hudAction(&WKMainUIView::yinbiIconBtnFuc), engine::Point(0.5f, 0.5f),
                                      engine::Point(320 - 30, 32), engine::Size(40, 40),
                                      newArea ? "zhuui_pic_yinbiyushi.png" : "zhuui_pic_yinbitubiao.png",
                                      newArea ? "zhuui_pic_yinbiyushi1.png" : "zhuui_pic_yinbitubiao.png");
        if (icon) icon->setZoomOnTouchDown(true);
        setyinbiIconButton(icon);
    }
}

void WKMainUIView::buildBadges()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    WKPlayerInfo* info = record();

    if (WKLabel* label = WKLabel::create()) {
        label->setPosition(45, 8);
        label->setString(orderText(info->getAtttoken(), info->getMaxAtttoken()));
        label->setAnchorPoint(engine::Point(0, 0));
        label->setFontSize(21);
        if (gongjilingByButton_) gongjilingByButton_->addChild(label, 1);
        setGongjilingLabel(label);
    }
    if (WKLabel* label = WKLabel::create()) {
        label->setPosition(50, 9);
        label->setAnchorPoint(engine::Point(0, 0));
        label->setFontSize(21);
        label->setString(format("%d/%d", info->getCityhp(), info->getMaxCityhp()));
        if (cityHpByButton_) cityHpByButton_->addChild(label, 1);
        setCityHpLabel(label);
    }
    engine::Sprite* badge = makeSprite("bg/newworld/newworld_pic_guwuling.png");
    if (!badge) return;
    badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    badge->setPosition(window.width / 2 + 120 * getWinScaleX(), window.height - 90 * getWinScaleY());
    badge->setVisible(false);
    badge->setScale(s);
    addChild(badge, 1);
    setInspireBg(badge);
    if (WKLabel* text = WKLabel::create(format("玩家战攻防+%d%%", info->getInspireeffect()), kFont, 16)) {
        text->setAnchorPoint(engine::Point(0, 0));
        text->setPosition(50, 12);
        badge->addChild(text);
        setInspireLabel(text);
    }
    if (WKCDTimerLabel* countdown = WKCDTimerLabel::create()) {
        countdown->setLogoPicProperty(nullptr, 0, 0);
        countdown->setLabelProperty(16, "剩余: &", kWhite, "00::00::00", kWhite, kWhite, -4, -9);
        countdown->setStopPicProperty(nullptr);
        countdown->setPreClear(nullptr);
        countdown->setClear(nullptr);
        if (WKButton* stop = countdown->getStopButton()) stop->setEnabled(false);
        countdown->setPosition(50, 37);
        badge->addChild(countdown);
        setInspireCDlabel(countdown);
    }
}

void WKMainUIView::buildMenuToggles()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    const float sx = getWinScaleX();

    if (WKButton* backdrop = greenButton(this, hudAction(&WKMainUIView::internalButtonAction))) {
        backdrop->setScale(s);
        backdrop->setAnchorPoint(engine::Point(0, 0));
        setPictures(backdrop, "zhuui_pic_neizheng.png", "zhuui_pic_neizheng.png");
        backdrop->setPreferredSize(pictureSize("zhuui_pic_neizheng.png"));
        backdrop->setPosition(5 * sx, 5 * s);
        addChild(backdrop, 1);
        setInternalButtonBg(backdrop);
    }
    if (WKButton* toggle = greenButton(this, hudAction(&WKMainUIView::internalButtonAction))) {
        toggle->setScale(s);
        toggle->setAnchorPoint(engine::Point(0.5f, 0.5f));
        toggle->setZoomOnTouchDown(true);
        setPictures(toggle, "zhuui_btn_piqiu.png", "zhuui_btn_piqiu.png");
        const engine::Size own = pictureSize("zhuui_btn_piqiu.png");
        toggle->setPreferredSize(own);
        const float k = toggle->getScale();
        toggle->setPosition(own.width * k / 2 + 60 * s - 3 * s, own.height * k / 2 + 20 * s - 3 * s);
        addChild(toggle, 2);
        setInternalButton(toggle);
    }
    if (WKInternalView* menu = WKInternalView::create()) {
        menu->setAnchorPoint(engine::Point(0, 0));
        menu->setScale(s);
        const float x = internalButton_ ? internalButton_->getPosition().x : 0;
        const float y = internalButtonBg_ ? internalButtonBg_->getPosition().y : 0;
        menu->setPosition(x, y + 10 * s);
        addChild(menu, 0);
        setInternalView(menu);
    }
    if (WKButton* military = greenButton(this, hudAction(&WKMainUIView::militaryButtonAction))) {
        military->setZoomOnTouchDown(true);
        military->setAnchorPoint(engine::Point(0.5f, 0.5f));
        setPictures(military, "zhuui_pic_junshi.png", "zhuui_pic_junshi2.png");
        const engine::Size own = pictureSize("zhuui_pic_junshi.png");
        military->setPreferredSize(own);
        const float k = military->getScale();
        const float internalX = internalButton_ ? internalButton_->getPosition().x : 0;
        military->setPosition((window.width - internalX) + 8 * s, own.height * k / 2 + 20 * s + 3 * s);
        military->setVisible(false);
        addChild(military, 3);
        setMilitaryButton(military);
    }
    if (WKButton* sceneSwitch = greenButton(this, hudAction(&WKMainUIView::mainButtonsButtonAction))) {
        setPictures(sceneSwitch, "zhuui_pic_changjingqiehuandi.png", "zhuui_pic_changjingqiehuandi.png");
        sceneSwitch->setAnchorPoint(engine::Point(0, 0.5f));
        sceneSwitch->setPreferredSize(engine::Size(156, 60));
        sceneSwitch->setScale(s);
        sceneSwitch->setPosition(window.width / 2 + 50 * s, window.height - 40 * s);
        setmainButtonsButton(sceneSwitch);
        if (engine::Sprite* skin = makeSprite("zhuui_btn_zhucheng.png")) {
            skin->setPosition(37, sceneSwitch->getContentSize().height / 2);
            sceneSwitch->addChild(skin);
            setCurrentButtonSkin(skin);
        }
    }
    if (WKMainButtonsView* menu = WKMainButtonsView::create()) {
        menu->setScale(s);
        const float x = mainButtonsButton_ ? mainButtonsButton_->getPosition().x : 0;
        menu->setPosition(x - 33 * s, window.height + 100 * s);
        addChild(menu, 0);
        setMainButtonsView(menu);
    }
    if (WKButton* delayTest = greenButton(this, hudAction(&WKMainUIView::delayShowPanel))) {
        setPictures(delayTest, "zhuui_btn_chuizi.png", "zhuui_btn_chuizi2.png");
        delayTest->setAnchorPoint(engine::Point(0.5f, 0.5f));
        delayTest->setPreferredSize(engine::Size(70, 80));
        delayTest->setScale(s);
        delayTest->setPosition(160 * s, window.height - 275 * s);
        delayTest->setVisible(false);
        addChild(delayTest, 2);
    }
    if (WKCDLabelsView* column = WKCDLabelsView::create()) {
        column->setScale(s);
        // The button's x in the frame's coordinates, scaled with the frame into the window.
        const float buttonX = cDLabelsButton_ ? cDLabelsButton_->getPosition().x * s : 0;
        column->setPosition(buttonX - 160 * s, window.height);
        addChild(column, 0);
        setCDLablesView(column);
    }
}

void WKMainUIView::buildSettingsAndBlock()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    if (WKButton* settings = greenButton(this, hudAction(&WKMainUIView::quitButtonAction))) {
        settings->setAnchorPoint(engine::Point(0.5f, 0.5f));
        setPictures(settings, "zhuui_btn_shezhi.png", "zhuui_btn_shezhi1.png");
        settings->setPreferredSize(engine::Size(50, 49));
        settings->setScale(s);
        settings->setPosition(30 * s, window.height - 30 * s);
        addChild(settings, 2);
        setShezhiButton(settings);
    }
    if (WKView* block = WKView::create()) {
        block->setContentSize(window);
        if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), window.width, window.height))
            block->addChild(dim);
        block->setAnchorPoint(engine::Point(0, 0));
        block->setPosition(0, 0);
        block->setSwallowsTouches(true);
        block->setTouchEnabled(false);
        block->setVisible(false);
        addChild(block, 3);
        setBlock(block);
    }
    if (WKMilitaryView* menu = WKMilitaryView::create()) {
        menu->ignoreAnchorPointForPosition(false);
        menu->setAnchorPoint(engine::Point(1, 0));
        menu->setScale(s);
        menu->setPosition(window.width, 5 * getWinScaleY());
        addChild(menu, 3);
        setMilitaryView(menu);
    }
}

void WKMainUIView::buildMilitaryBackdrop()
{
    const float s = getMinWinScaleSize();
    WKButton* backdrop = greenButton(this, hudAction(&WKMainUIView::militaryButtonAction));
    if (!backdrop) return;
    backdrop->setScale(s);
    backdrop->setAnchorPoint(engine::Point(1, 0));
    setPictures(backdrop, "zhuui_pic_junshi.png", "zhuui_pic_junshi2.png");
    backdrop->setPreferredSize(pictureSize("zhuui_pic_junshi.png"));
    backdrop->setPosition(getContentSize().width, 0);
    addChild(backdrop, 3);
    setMilitaryButtonBg(backdrop);
    backdrop->setScale(0.8f * s);
}

void WKMainUIView::takeLastShownValues()
{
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
    if (bar) bar->runAction(engine::ProgressFromTo::create(1, static_cast<float>(*stored), percent));
    *stored = static_cast<int>(percent);
}

void WKMainUIView::updateYinbiPro()
{
    startProgress(yinbiGress_.get(), &yinbiPercent_, percentOf(record()->getCopper(), record()->getMaxCopper()));
}

void WKMainUIView::updateyushiPro()
{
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
    const long long level = record()->getPlayerlevel();
    const long long divisor = level * level * 40;
    const int capped = divisor > 2000000000LL ? 2000000000 : static_cast<int>(divisor);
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
    if (*lastShown == value) return;
    lableColorAnimation(label, *lastShown, value, engine::String::create(text));
    *lastShown = value;
}

void WKMainUIView::updateInfo()
{
    WKPlayerInfo* info = record();
    if (info->getHasNewMail() && mailButton_) setVisibleIf(mailButton_->getChildByTag(kNewMailMarkTag), true);
    if (deffDataTellsOfAttack(info) && mailButton_) setVisibleIf(mailButton_->getChildByTag(kAttackMarkTag), true);

    const std::string name = nameOf(info);
    engine::log("%s", name.c_str());
    if (nameLabel_) nameLabel_->setString(name);

    const int level = info->getPlayerlevel();
    if (levelCount_ != level) {
        const std::string text = format("%d级", level);
        lableColorAnimation(levelLabel_.get(), levelCount_, level, engine::String::create(text));
        if (levelLabel_) levelLabel_->setString(text);
        levelCount_ = level;
    }

    if (weiwangLabel_ && weiwangCount_ != info->getPrestige()) {
        refreshFigure(weiwangLabel_.get(), &weiwangCount_, info->getPrestige(), format("%d", info->getPrestige()));
        updateWeiwangPro();
    }
    if (jungongCount_ != info->getJyungong()) {
        refreshFigure(jungongLabel_.get(), &jungongCount_, info->getJyungong(), format("%d", info->getJyungong()));
        updateJungongPro();
    }
    if (yinbiCount_ != info->getCopper()) {
        refreshFigure(yinbiLabel_.get(), &yinbiCount_, info->getCopper(), format("%d", info->getCopper()));
        updateYinbiPro();
    }
    if (liangcaoCount_ != info->getFood()) {
        refreshFigure(liangcaoLabel_.get(), &liangcaoCount_, info->getFood(), format("%d", info->getFood()));
        updateLiangcaoPro();
    }
    if (shibingCount_ != info->getForces()) {
        refreshFigure(shibingLabel_.get(), &shibingCount_, info->getForces(), format("%d", info->getForces()));
        updateShibingPro();
    }
    const int gold = goldTotal(info);
    if (jinbiCount_ != gold) {
        refreshFigure(jinbiLabel_.get(), &jinbiCount_, gold, format("%d", gold));
        if (WKGuideFilmView::getState() != WKGuideFilmView::kStatePlaying)
            engine::AudioEngine::sharedEngine()->playEffect(kCoinSound);
    }
    if (yushiCount_ != info->getBowlder()) {
        refreshFigure(yushiLabel_.get(), &yushiCount_, info->getBowlder(), format("%d  ", info->getBowlder()));
        updateyushiPro();
    }
    refreshFigure(junlingLabel_.get(), &junlingCount_, info->getToken(),
                  orderText(info->getToken(), info->getMaxtoken()));
    refreshFigure(gongjilingLabel_.get(), &gongjilingCount_, info->getAtttoken(),
                  orderText(info->getAtttoken(), info->getMaxAtttoken()));

    const std::string defence = format("%d/%d", info->getCityhp(), info->getMaxCityhp());
    if (cityHPCount_ != info->getCityhp()) {
        refreshFigure(cityHpLabel_.get(), &cityHPCount_, info->getCityhp(), defence);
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
        setVisibleIf(inspireBg_.get(), scene && std::string(scene->getClassName()) == "WKNewWorldScene");
    }

    const int season = info->getSeason();
    if (season >= 1 && season <= 4 && yearSeasonLabel_)
        yearSeasonLabel_->setString(format("%d年%s", info->getYear(), kSeasonNames[season - 1]));
    loadTokenCD();
}

void WKMainUIView::updateCDLables()
{
    if (!cDLablesView_) return;
    cDLablesView_->updateInfo();
    const int all = cDLablesView_->getAllCDNum();
    if (cDNumLabel_) cDNumLabel_->setString(format("%d/%d", all - cDLablesView_->getFullCDNum(), all));
}

void WKMainUIView::lableColorAnimation(engine::Node* node, int oldValue, int newValue, engine::String* text)
{
    if (!node || oldValue == newValue) return;
    const engine::Color3B colour = newValue < oldValue ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 255, 0);
    engine::Node* target = node;
    if (auto* atlas = dynamic_cast<WKValueLabelAtlas*>(node)) target = atlas->getLabel();
    if (!target) return;
    target->setColor(colour);
    if (!flashTexts_) flashTexts_ = engine::Array::create();
    // Kept until the flash ends; dropped with the HUD when it goes first.
    if (text) flashTexts_->addObject(text);
    engine::Array* steps = engine::Array::create();
    for (int i = 0; i < 8; ++i) steps->addObject(engine::FadeTo::create(0.5f, i % 2 == 0 ? 0 : 255));
    steps->addObject(engine::CallFuncND::create(
        this, engine::selector<engine::CallFuncNDSelector>(&WKMainUIView::labelColorAnimaitonFinish), text));
    target->runAction(engine::Sequence::create(steps));
}

void WKMainUIView::labelColorAnimaitonFinish(engine::Node* node, void* data)
{
    auto* text = static_cast<engine::String*>(data);
    engine::Ref<engine::String> keep(text);
    if (flashTexts_ && text) {
        const unsigned index = flashTexts_->indexOfObject(text);
        if (index < flashTexts_->count()) flashTexts_->removeObjectAtIndex(index);
    }
    if (!node) return;
    node->setColor(kWhite);
    const std::string value = text ? text->getString() : std::string();
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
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
    if (store->hasAreaWar()) setBubbleInfo(BubbleTypeAreaWar);
    if (store->hasBowlderResWar()) setBubbleInfo(BubbleTypeBowlderWar);
}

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
    tip->setPosition(label->getContentSize().width / 2, label->getContentSize().height / 2 - 21);
    label->addChild(tip, 999);
    if (WKLabel* words = WKLabel::create(text, kFont, 18)) {
        words->setColor(kWhite);
        words->setPosition(tip->getContentSize().width / 2, tip->getContentSize().height / 2);
        tip->addChild(words);
        words->runAction(engine::FadeTo::create(5, 0));
    }
    // The faded tip leaves the label, so taps do not pile up invisible nodes.
    tip->runAction(engine::Sequence::create(engine::FadeTo::create(5, 0), engine::RemoveSelf::create(), nullptr));
}

void WKMainUIView::shakeTarget(engine::Node* node, int count)
{
    if (!node) return;
    if (count < 0) {
        node->setAnchorPoint(engine::Point(0.5f, 0.5f));
        return;
    }
    const float d = ((count % 2) * 0.5f - 0.25f) * 0.5f;
    node->setAnchorPoint(engine::Point(0.5f, 0.5f - d));
    node->stopActionByTag(kShakeTag);
    shakeCount_ = count;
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
    record()->setTokencd(0);
    tokenCDBg_->setVisible(false);
}

void WKMainUIView::stopTimerCallBack(engine::Object*, engine::Object*)
{
    if (!tokenCDLabel_ || !tokenCDBg_) return;
    record()->setTokencd(0);
    tokenCDBg_->setVisible(false);
}

void WKMainUIView::loadTokenCD() {}

// --- Replies --------------------------------------------------------------------------------------

void WKMainUIView::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const std::string name = tag ? tag : "";
    if (error) {
        if (std::string(error) == "您不能重复加入队伍") {
            engine::log("hud: legion battle view not available (%s)", name.c_str());
            return;
        }
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    WKPlayerInfo* info = record();
    if (name == "getBuyTokenInfo") {
        answerOrderPrice(data);
    } else if (name == "getNationPrestigeInfo") {
        info->setOfficerPos(5);
        if (engine::Array* players = arrayForKey(data, "player")) {
            for (engine::Object* object : *players) {
                auto* player = dynamic_cast<engine::Dictionary*>(object);
                if (!player || intOf(player, "playerid") != info->getPlayerid()) continue;
                engine::String* pos = player->valueForKey("pos");
                if (pos && !pos->getString().empty()) info->setOfficerPos(pos->intValue());
                break;
            }
        }
        WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
        client->sendGameCommandRequest(this, "", "officer", nullptr, "officer", true);
        client->sendGameCommandRequest(this, "mainCity", "preDraught", nullptr, "preDraught", true);
    } else if (name == "officer") {
        engine::Array* officers = arrayForKey(data, "officerdto");
        auto* first = officers && officers->count() > 0 ? dynamic_cast<engine::Dictionary*>(officers->objectAtIndex(0))
                                                        : nullptr;
        if (engine::String* officerName = first ? first->valueForKey("name") : nullptr)
            info->setOfficerName(officerName);
        else
            engine::log("hud: officer reply without an entry (%s)", name.c_str());
        updateInfo();
    } else if (name == "loginOut") {
        WKThirdPartyUtilityManager::sharedInstance()->cancelAutoLogin();
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->leaveGame();
    } else if (name == "getPlayerInfoByUserId") {
        info->setDict(data);
        updateInfo();
    }
}

// --- Menus ----------------------------------------------------------------------------------------

namespace {

engine::CallFunc* callBack(WKMainUIView* hud, void (WKMainUIView::*member)())
{
    return engine::CallFunc::create(hud, engine::selector<engine::CallFuncSelector>(member));
}

unsigned countOf(engine::Array* buttons)
{
    return buttons ? buttons->count() : 0;
}

engine::Node* nodeAt(engine::Array* buttons, unsigned index)
{
    return buttons && index < buttons->count() ? dynamic_cast<engine::Node*>(buttons->objectAtIndex(index)) : nullptr;
}

}  // namespace

void WKMainUIView::fadeOutAndReset(engine::Array* buttons)
{
    const unsigned count = countOf(buttons);
    for (unsigned i = 0; i < count; ++i) {
        engine::Node* button = nodeAt(buttons, i);
        if (!button) continue;
        if (i + 1 == count) {
            button->runAction(engine::Sequence::create(engine::FadeTo::create(0.2f, 0), engine::DelayTime::create(0.2f),
                                                       callBack(this, &WKMainUIView::changeState), nullptr));
        } else {
            button->runAction(engine::FadeTo::create(0.2f, 0));
        }
    }
    // A menu without buttons still resets once its fade time is over.
    if (count == 0)
        runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), callBack(this, &WKMainUIView::changeState),
                                           nullptr));
}

void WKMainUIView::fadeOutAndCall(engine::Node* background, float seconds, void (WKMainUIView::*member)())
{
    engine::Node* runner = background ? background : this;
    if (background) {
        background->runAction(engine::Sequence::create(engine::FadeTo::create(seconds, 0), callBack(this, member), nullptr));
    } else {
        // Without a background the completion still comes when its fade would have ended.
        runner->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), callBack(this, member), nullptr));
    }
}

void WKMainUIView::closeInternalMenu()
{
    intenalViewMark_ = -1;
    fadeOutAndReset(internalView_ ? internalView_->getButtonsArray() : nullptr);
}

void WKMainUIView::closeMilitaryMenu()
{
    militaryViewMark_ = -1;
    if (militaryView_) militaryView_->setButtonsEnabled(false);
    fadeOutAndReset(militaryView_ ? militaryView_->getButtonsArray() : nullptr);
}

void WKMainUIView::closeSceneMenu()
{
    markMainButtonsView_ = -1;
    engine::Array* buttons = mainButtonsView_ ? mainButtonsView_->getButtonsArray() : nullptr;
    if (mainButtonsView_) mainButtonsView_->setButtonsEnabled(false);
    fadeOutAndCall(mainButtonsView_ ? mainButtonsView_->getPanelBg() : nullptr, 0.3f, &WKMainUIView::mainButtonCallBack);
    for (unsigned i = 0; i < countOf(buttons); ++i) {
        if (engine::Node* button = nodeAt(buttons, i)) button->runAction(engine::FadeTo::create(0.2f, 0));
    }
}

void WKMainUIView::closeBtnView()
{
    if (intenalViewMark_ == 1) closeInternalMenu();
    if (militaryViewMark_ == 1) closeMilitaryMenu();
    if (markShowCDLablesView_ == 1) {
        markShowCDLablesView_ = -1;
        fadeOutAndCall(cDLablesView_ ? cDLablesView_->getPanelBg() : nullptr, 0.3f, &WKMainUIView::CDLablesViewCallBack);
        engine::Array* labels = cDLablesView_ ? cDLablesView_->getCDTimerLabelArr() : nullptr;
        for (unsigned i = 0; i < countOf(labels); ++i) {
            if (auto* label = dynamic_cast<WKCDTimerLabel*>(labels->objectAtIndex(i)))
                label->runOwnAction(engine::FadeTo::create(0.2f, 0));
        }
        WKButton* buy = cDLablesView_ ? cDLablesView_->getAddConstructButton() : nullptr;
        if (engine::Node* title = buy ? buy->getTitleLabel() : nullptr) title->runAction(engine::FadeTo::create(0.2f, 0));
    }
    if (markMainButtonsView_ == 1) closeSceneMenu();
}

bool WKMainUIView::allMenusIdle() const
{
    return isShowInternalView_ && isShowMilitaryView_ && isShowMainButtonsView_ && isShowCDLabelsView_;
}

void WKMainUIView::startSideMenuOpening(engine::Node* toggle, void (WKMainUIView::*background)())
{
    isActDone_ = false;
    flyInIndex = 0;
    if (!toggle) {
        actCallBack();
        return;
    }
    toggle->stopActionByTag(1);
    engine::Array* steps = engine::Array::create();
    steps->addObject(callBack(this, background));
    steps->addObject(engine::RotateTo::create(0.07f, 15));
    steps->addObject(callBack(this, &WKMainUIView::actCallBack));
    for (float angle : {-15.0f, 8.0f, -8.0f, 2.0f, -2.0f, 0.0f}) steps->addObject(engine::RotateTo::create(0.07f, angle));
    engine::Action* wobble = engine::Sequence::create(steps);
    wobble->setTag(1);
    toggle->runAction(wobble);
}

void WKMainUIView::flyIn(engine::Node* button, const engine::Point& from, engine::FiniteTimeAction* move, bool last)
{
    button->setOpacity(255);
    button->setPosition(from);
    if (last) {
        button->runAction(engine::Sequence::create(move, engine::DelayTime::create(0.2f),
                                                   callBack(this, &WKMainUIView::actCallBack), nullptr));
    } else {
        button->runAction(engine::Sequence::create(move, callBack(this, &WKMainUIView::actCallBack), nullptr));
    }
}

void WKMainUIView::actCallBack()
{
    if (!isShowInternalView_) {
        WKInternalView* menu = internalView_.get();
        engine::Array* buttons = menu ? menu->getButtonsArray() : nullptr;
        const int n = static_cast<int>(countOf(buttons));
        if (menu) menu->setItemEnable(false);
        if (flyInIndex >= n) {
            isActDone_ = true;
            delayMark_ = false;
            isShowInternalView_ = true;
            intenalViewMark_ = 1;
            if (menu) menu->setItemEnable(true);
            return;
        }
        const int k = flyInIndex++;
        if (engine::Node* button = nodeAt(buttons, static_cast<unsigned>(k)))
            flyIn(button, engine::Point(105.0f * k, menu->getContentSize().height / 2),
                  engine::MoveBy::create(0.08f, engine::Point(100, 0)), k == n - 1);
    } else if (!isShowMilitaryView_) {
        WKMilitaryView* menu = militaryView_.get();
        engine::Array* buttons = menu ? menu->getButtonsArray() : nullptr;
        const int n = static_cast<int>(countOf(buttons));
        if (menu) menu->setItemEnable(false);
        if (flyInIndex >= n) {
            isActDone_ = true;
            delayMark_ = false;
            isShowMilitaryView_ = true;
            militaryViewMark_ = 1;
            if (menu) {
                menu->setItemEnable(true);
                menu->setButtonsEnabled(true);
            }
            return;
        }
        const float w = menu->getContentSize().width;
        if (flyInIndex <= 2) {
            // The first three come at once into a column; with no more buttons the last of them
            // carries the next step.
            const int column = n < 3 ? n : 3;
            for (int i = 0; i < column; ++i) {
                engine::Node* button = nodeAt(buttons, static_cast<unsigned>(i));
                if (!button) continue;
                engine::MoveTo* to = engine::MoveTo::create(0.08f, engine::Point(w - 60, 70.0f * i + 105));
                if (n <= 3 && i == column - 1) {
                    flyIn(button, engine::Point(w - 80, 0), to, true);
                } else {
                    button->setOpacity(255);
                    button->setPosition(w - 80, 0);
                    button->runAction(to);
                }
            }
            flyInIndex += 3;
            if (flyInIndex >= n) return;
        }
        const int k = flyInIndex++;
        if (engine::Node* button = nodeAt(buttons, static_cast<unsigned>(k)))
            flyIn(button, engine::Point(w - 40 - (95.0f * k - 285), 0), engine::MoveBy::create(0.08f, engine::Point(-115, 0)),
                  k == n - 1);
    }
}

void WKMainUIView::changeState()
{
    WKInternalView* internal = internalView_.get();
    if (internal && internal->getItemEnable()) {
        engine::Array* buttons = internal->getButtonsArray();
        for (unsigned i = 0; i < countOf(buttons); ++i) {
            if (engine::Node* button = nodeAt(buttons, i)) button->setPosition(-1000, 0);
        }
        internal->setItemEnable(false);
        intenalViewMark_ = 0;
        delayMark_ = true;
    }
    WKMilitaryView* military = militaryView_.get();
    if (military && military->getItemEnable()) {
        engine::Array* buttons = military->getButtonsArray();
        for (unsigned i = 0; i < countOf(buttons); ++i) {
            if (engine::Node* button = nodeAt(buttons, i)) button->setPosition(1000, 0);
        }
        military->setItemEnable(false);
        military->setButtonsEnabled(true);
        militaryViewMark_ = 0;
        delayMark_ = true;
    }
}

void WKMainUIView::mainButtonCallBack()
{
    isShowMainButtonsView_ = true;
    if (mainButtonsView_) mainButtonsView_->setButtonsEnabled(true);
    if (markMainButtonsView_ == 0) {
        markMainButtonsView_ = 1;
        return;
    }
    if (mainButtonsView_)
        mainButtonsView_->setPosition(mainButtonsView_->getPosition().x, getContentSize().height + 100);
    markMainButtonsView_ = 0;
}

void WKMainUIView::CDLablesViewCallBack()
{
    isShowCDLabelsView_ = true;
    if (markShowCDLablesView_ == 0) {
        markShowCDLablesView_ = 1;
        return;
    }
    if (cDLablesView_) cDLablesView_->setPosition(cDLablesView_->getPosition().x, cDLablesView_->getScaleY() * 10000);
    markShowCDLablesView_ = 0;
}

void WKMainUIView::showInternalViewBg()
{
    if (internalView_) setVisibleIf(internalView_->getBgSprite(), true);
}

void WKMainUIView::showMilitaryViewBg() {}

void WKMainUIView::showMilitaryViewBg1()
{
    if (militaryView_) setVisibleIf(militaryView_->getBgSprite1(), true);
}

void WKMainUIView::internalButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    if (allMenusIdle()) {
        if (intenalViewMark_ == 1) {
            closeInternalMenu();
        } else if (intenalViewMark_ == 0) {
            isShowInternalView_ = false;
            if (internalView_) internalView_->setItemEnable(false);
            startSideMenuOpening(internalButton_.get(), &WKMainUIView::showInternalViewBg);
        }
        closeBtnView();
    }
    reportHudTap(sender);
}

void WKMainUIView::militaryButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    if (allMenusIdle()) {
        if (militaryViewMark_ == 1) {
            setVisibleIf(block_.get(), false);
            closeMilitaryMenu();
        } else if (militaryViewMark_ == 0 || !sender) {
            if (militaryViewMark_ == 0) setVisibleIf(block_.get(), true);
            isShowMilitaryView_ = false;
            if (militaryView_) {
                militaryView_->setItemEnable(false);
                militaryView_->setButtonsEnabled(false);
            }
            startSideMenuOpening(militaryButton_.get(), &WKMainUIView::showMilitaryViewBg);
        }
        closeBtnView();
    }
    reportHudTap(sender);
}

void WKMainUIView::mainButtonsButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    if (!allMenusIdle()) return;
    isShowMainButtonsView_ = false;
    WKMainButtonsView* menu = mainButtonsView_.get();
    if (markMainButtonsView_ == 0) {
        if (menu) {
            const float y = mainButtonsButton_ ? mainButtonsButton_->getPosition().y : 0;
            menu->setPosition(menu->getPosition().x, y);
            menu->setOpacity(255);
            if (WKButton* bg = menu->getPanelBg()) bg->setOpacity(255);
            engine::Array* buttons = menu->getButtonsArray();
            for (unsigned i = 0; i < countOf(buttons); ++i) {
                if (engine::Node* button = nodeAt(buttons, i)) button->setOpacity(255);
            }
            const float target = y - (menu->getContentSize().height + 30) * getMinWinScaleSize();
            menu->runAction(engine::Sequence::create(
                engine::MoveTo::create(0.3f, engine::Point(menu->getPosition().x, target)),
                callBack(this, &WKMainUIView::mainButtonCallBack), nullptr));
        } else {
            runAction(engine::Sequence::create(engine::DelayTime::create(0.3f),
                                               callBack(this, &WKMainUIView::mainButtonCallBack), nullptr));
        }
    } else if (markMainButtonsView_ == 1) {
        closeSceneMenu();
    }
    closeBtnView();
    reportHudTap(sender);
}

namespace {

// Button `index` of a side menu; null beyond its buttons or without the menu.
WKButton* menuButton(engine::Array* buttons, int index)
{
    if (!buttons || index < 0 || static_cast<unsigned>(index) >= buttons->count()) return nullptr;
    return dynamic_cast<WKButton*>(buttons->objectAtIndex(static_cast<unsigned>(index)));
}

struct CellName {
    const char* name;
    bool military;  // else the internal-affairs menu
    int index;
};

// The names the tutorial's scripts use. The two tables differ on purpose: scripts enable
// military button 3 as "huicheng" but show or hide it as "renwu", and button 6 is "keji" to
// the one and "juntuan" to the other.
const CellName kEnableNames[] = {
    {"zhengzhan", true, 0}, {"shijie", true, 1}, {"nongtian", true, 2}, {"huicheng", true, 3},
    {"wujiang", true, 4},   {"baowu", true, 5},  {"keji", true, 6},     {"jingji", false, 0},
    {"renshi", false, 1},   {"renwu", false, 2}, {"yuanbao", false, 3}, {"yushi", false, 4},
};

const CellName kVisibleNames[] = {
    {"zhengzhan", true, 0}, {"shijie", true, 1}, {"nongtian", true, 2}, {"renwu", true, 3},
    {"wujiang", true, 4},   {"baowu", true, 5},  {"juntuan", true, 6},
};

template <size_t N>
const CellName* findCell(const CellName (&table)[N], const std::string& name)
{
    for (const CellName& row : table) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

}  // namespace

WKButton* WKMainUIView::cellButton(bool military, int index) const
{
    if (military) return militaryView_ ? menuButton(militaryView_->getButtonsArray(), index) : nullptr;
    return internalView_ ? menuButton(internalView_->getButtonsArray(), index) : nullptr;
}

engine::Node* WKMainUIView::setCellEnable(const std::string& name, bool enabled)
{
    if (name == "junshi") {
        if (militaryButtonBg_) militaryButtonBg_->setEnabled(enabled);
        if (militaryButton_) militaryButton_->setEnabled(enabled);
        return militaryButton_.get();
    }
    if (name == "neizheng") {
        if (internalButtonBg_) internalButtonBg_->setEnabled(enabled);
        if (internalButton_) internalButton_->setEnabled(enabled);
        return internalButton_.get();
    }
    const CellName* cell = findCell(kEnableNames, name);
    WKButton* button = cell ? cellButton(cell->military, cell->index) : nullptr;
    if (button) button->setEnabled(enabled);
    return button;
}

engine::Node* WKMainUIView::setCellVisible(const std::string& name, bool visible)
{
    if (name == "junshi") {
        setVisibleIf(militaryButtonBg_.get(), visible);
        return militaryButtonBg_.get();
    }
    const CellName* cell = findCell(kVisibleNames, name);
    WKButton* button = cell ? cellButton(cell->military, cell->index) : nullptr;
    if (button) button->setVisible(visible);
    return button;
}

engine::Node* WKMainUIView::getMainButton(int index)
{
    if (index == 0) return mainButtonsButton_.get();
    return mainButtonsView_ ? mainButtonsView_->getButtonByIndex(index) : nullptr;
}

void WKMainUIView::end()
{
    if (WKChatPanel* chat = WKChatPanel::currentChatPanel()) chat->stopGettingChatLog();
    WKThirdPartyUtilityManager::sharedInstance()->cancelAutoLogin();
}

// --- Scene modes ----------------------------------------------------------------------------------

namespace {

enum class Keep { Hidden = 0, Shown = 1, AsItIs = 2 };

// What one scene mode shows; the pairs name the element shown (the other one is hidden).
struct ModeView {
    bool food;       // food, else soldiers
    bool merit;      // merit, else prestige
    bool silver;     // silver, else jade
    bool attackBuy;
    bool mailGroup;  // mail button, reminder column, build-queue column, secretary
    bool inspire;    // the inspire badge may show
    bool settings;
    bool cityHp;
    bool packRule;
    bool frames;
    bool hud;
    bool chat;
    Keep militaryBg;
};

const ModeView kModeViews[] = {
    // food merit silver attack mail inspire settings cityHp pack frames hud chat militaryBg
    {true, true, true, false, true, false, true, false, true, true, true, true, Keep::Shown},          // 0 city
    {true, true, false, false, true, false, true, false, true, true, true, true, Keep::Shown},         // 1 outer city
    {true, false, true, false, false, false, true, false, false, true, true, true, Keep::Shown},       // 2 mines
    {true, false, true, false, false, false, true, false, false, true, true, true, Keep::Shown},       // 3 = 2
    {true, false, false, false, false, false, true, false, false, true, true, true, Keep::Shown},      // 4 quarries
    {true, false, true, false, false, false, true, false, false, true, true, true, Keep::Shown},       // 5 region
    {true, false, true, false, false, false, true, false, false, true, false, true, Keep::AsItIs},     // 6 world
    {true, false, true, true, false, true, false, true, false, false, true, true, Keep::Hidden},       // 7 new world
    {false, true, true, false, false, false, false, false, false, false, true, false, Keep::AsItIs},   // 8 war map
    {true, true, true, false, true, true, true, true, true, true, true, true, Keep::Shown},            // other
};

const ModeView& modeView(int mode)
{
    constexpr int kOther = 9;
    return kModeViews[mode >= 0 && mode <= 8 ? mode : kOther];
}

void showPair(engine::Node* first, engine::Node* second, bool firstShown)
{
    setVisibleIf(first, firstShown);
    setVisibleIf(second, !firstShown);
}

}  // namespace

void WKMainUIView::showSomeViews(int mode)
{
    WKPlayerInfo* info = record();
    const ModeView& view = modeView(mode);
    if (mode == 0) {
        setVisibleIf(huodongButton_.get(), true);
        if (isShowMeiriJiangli_) setVisibleIf(meirijiangliButton_.get(), true);
    } else {
        setVisibleIf(huodongButton_.get(), false);
        setVisibleIf(meirijiangliButton_.get(), false);
    }
    checkMeirijiangli();

    showPair(liangcaoImg_.get(), shibingImg_.get(), view.food);
    showPair(jungongImg_.get(), weiwangImg_.get(), view.merit);
    showPair(yinbiImg_.get(), yushiImg_.get(), view.silver);
    setVisibleIf(gongjilingByButton_.get(), view.attackBuy);
    setVisibleIf(mailButton_.get(), view.mailGroup);
    setVisibleIf(remindView_.get(), view.mailGroup);
    setVisibleIf(cDLablesView_.get(), view.mailGroup);

    setVisibleIf(internalButton_.get(), false);
    setVisibleIf(internalButtonBg_.get(), false);
    setVisibleIf(internalView_.get(), false);

    const bool secretary = view.mailGroup && info->getPlayerlevel() >= 30;
    setVisibleIf(activityPic_.get(), secretary);
    setVisibleIf(bubbleView_.get(), secretary);

    setVisibleIf(inspireBg_.get(), view.inspire && info->getInspirecd() > 0);
    setVisibleIf(shezhiButton_.get(), view.settings);
    setVisibleIf(cityHpByButton_.get(), view.cityHp);
    if (militaryView_) militaryView_->hideSomeBtn();
    if (internalView_) internalView_->hideSomeBtn();

    // Only a player in the new-player guide is offered the pack guide.
    setVisibleIf(packGuideBtn_.get(), false);

    setVisibleIf(zuoImg_.get(), view.frames);
    setVisibleIf(youImg_.get(), view.frames);
    setVisible(view.hud);
    if (WKChatPanel* chat = WKChatPanel::currentChatPanel()) chat->setVisible(view.chat);
    if (view.militaryBg != Keep::AsItIs) setVisibleIf(militaryButtonBg_.get(), view.militaryBg == Keep::Shown);
}

void WKMainUIView::updataMainButtonsInfo(int mode)
{
    if (mainButtonsView_) mainButtonsView_->updateButtons(mode);
    std::string picture;
    switch (mode) {
    case 0: picture = format("zhuui_btn_zhucheng%d.png", record()->getSeason()); break;
    case 1: picture = "zhuui_btn_waicheng.png"; break;
    case 2:
    case 3: picture = "zhuui_btn_tiankuang.png"; break;
    case 4: picture = "zhuui_btn_yukuang.png"; break;
    case 5: picture = "zhuui_btn_diqu.png"; break;
    case 6: picture = "zhuui_btn_shijie.png"; break;
    case 7: picture = "zhuui_btn_xinshijie.png"; break;
    case 8: picture = "zhuui_btn_zhengzhan.png"; break;
    default: return;
    }
    if (!currentButtonSkin_) return;
    if (engine::Texture2D* texture = WKResourceManager::sharedInstance()->getCCTexture2DFromSpriteFrames(picture.c_str()))
        currentButtonSkin_->setTexture(texture);
}

void WKMainUIView::chkScreenPanel()
{
    closeTabAndBuildingPanels();
}

void WKMainUIView::showNewMailIcon()
{
    if (mailButton_) setVisibleIf(mailButton_->getChildByTag(kNewMailMarkTag), true);
    record()->setHasNewMail(false);
}

// --- Button handlers ------------------------------------------------------------------------------

void WKMainUIView::openLayoutPanel(const char* layout)
{
    engine::log("hud: panel not available (%s)", layout);
}

void WKMainUIView::switchPair(engine::Node* hidden, engine::Node* shown, engine::Object* sender)
{
    setVisibleIf(hidden, false);
    setVisibleIf(shown, true);
    reportHudTap(sender);
}

void WKMainUIView::liangcaoIconBtnFuc(engine::Object* sender, unsigned)
{
    switchPair(liangcaoImg_.get(), shibingImg_.get(), sender);
}

void WKMainUIView::shibingIconBtnFuc(engine::Object* sender, unsigned)
{
    switchPair(shibingImg_.get(), liangcaoImg_.get(), sender);
}

void WKMainUIView::jungongIconBtnFuc(engine::Object* sender, unsigned)
{
    switchPair(jungongImg_.get(), weiwangImg_.get(), sender);
}

void WKMainUIView::weiwangIconBtnFuc(engine::Object* sender, unsigned)
{
    switchPair(weiwangImg_.get(), jungongImg_.get(), sender);
}

void WKMainUIView::yinbiIconBtnFuc(engine::Object* sender, unsigned)
{
    if (record()->getInnewarea() == 0) return;
    switchPair(yinbiImg_.get(), yushiImg_.get(), sender);
}

void WKMainUIView::yushiIconBtnFuc(engine::Object* sender, unsigned)
{
    if (record()->getInnewarea() == 0) return;
    switchPair(yushiImg_.get(), yinbiImg_.get(), sender);
}

void WKMainUIView::yinbiOpenBtnFuc(engine::Object*, unsigned)
{
    chkScreenPanel();
    openHudTabPanel("economic.zhengshou");
}

void WKMainUIView::yushiOpenBtnFuc(engine::Object*, unsigned)
{
    chkScreenPanel();
    openHudTabPanel("jade.caiji");
}

void WKMainUIView::jungongOpenBtnFuc(engine::Object*, unsigned)
{
    chkScreenPanel();
    openHudTabPanel("policy.paiwei");
}

void WKMainUIView::weiwangOpenBtnFuc(engine::Object*, unsigned)
{
    chkScreenPanel();
    openHudTabPanel("policy.paiwei");
}

void WKMainUIView::liangcaoOpenBtnFuc(engine::Object* sender, unsigned)
{
    chkScreenPanel();
    openHudTabPanel("hr.liangcao");
    reportHudTap(sender);
}

void WKMainUIView::shibingOpenBtnFuc(engine::Object* sender, unsigned)
{
    chkScreenPanel();
    openHudTabPanel("hr.zhengbing");
    reportHudTap(sender);
}

void WKMainUIView::jinbiBuyAction(engine::Object* sender, unsigned)
{
    playHudClick();
    openHudTabPanel("buy.chongzhi");
    reportHudTap(sender);
}

void WKMainUIView::activityAction(engine::Object* sender, unsigned)
{
    playHudClick();
    chkScreenPanel();
    openHudTabPanel("secretary.zhengwu");
    reportHudTap(sender);
}

void WKMainUIView::mailButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    chkScreenPanel();
    WKPlayerInfo* info = record();
    if (info->getHasNewMail()) {
        openHudTabPanel("mail.youjian");
        if (mailButton_) setVisibleIf(mailButton_->getChildByTag(kNewMailMarkTag), false);
        info->setHasNewMail(false);
    } else {
        openHudTabPanel(deffDataTellsOfAttack(info) ? "mail.duizhanlishi" : "mail.youjian");
        if (mailButton_) setVisibleIf(mailButton_->getChildByTag(kAttackMarkTag), false);
        info->setDeffData(engine::String::create(""));
    }
    reportHudTap(sender);
}

void WKMainUIView::cityHPBtnFc(engine::Object*, unsigned)
{
    if (WKCityHPPanel* panel = WKCityHPPanel::create("ui/chengfang", nullptr)) panel->show();
}

void WKMainUIView::quitButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    openLayoutPanel("ui/xitongshezhi");
    reportHudTap(sender);
}

void WKMainUIView::cdLabelsButtonAction(engine::Object* sender, unsigned)
{
    playHudClick();
    openLayoutPanel("ui/jianzhuduilie");
    reportHudTap(sender);
}

void WKMainUIView::delayShowPanel(engine::Object*, unsigned)
{
    openLayoutPanel("ui/yanchiceshi");
}

void WKMainUIView::junlingBuyAction(engine::Object* sender, unsigned)
{
    playHudClick();
    WKPlayerInfo* info = record();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(format("%d", info->getTokencd())), "tokencd");
    data->setObject(engine::String::create(format("%d", info->getInnewarea())), "innewarea");
    data->setObject(engine::String::create(format("%d", info->getToken())), "token");
    data->setObject(engine::String::create(format("%d", info->getMaxtoken())), "maxtoken");
    data->setObject(engine::String::create(format("%d", info->getAtttoken())), "atttoken");
    data->setObject(engine::String::create(format("%d", info->getMaxAtttoken())), "maxatttoken");
    if (info->getExtrazhengzhan() == 1) data->setObject(engine::String::create("junling_pic_zhan.png"), "zhanPic");
    if (info->getExtranongtian() == 1) data->setObject(engine::String::create("junling_pic_tian.png"), "tianPic");
    if (info->getExtragongji() == 1) data->setObject(engine::String::create("junling_pic_gong.png"), "gongPic");
    if (info->getExtrayinkuang() == 1) data->setObject(engine::String::create("junling_pic_kuang.png"), "kuangPic");
    if (WKTokenPanel* panel = WKTokenPanel::create("ui/junling", data)) panel->show();
    reportHudTap(sender);
}

void WKMainUIView::sendBuyJunlingCommand(engine::Object*, unsigned)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "battle", "buyToken", nullptr, "buyToken", true);
}

void WKMainUIView::answerOrderPrice(engine::Dictionary* data)
{
    if (!WKGoldConfirmManager::sharedInstance()->needsConfirm(WKTokenPanel::kMilitaryOrderConfirmId)) {
        sendBuyJunlingCommand();
        return;
    }
    // Without a price there is nothing to confirm: the server's message says why.
    const int cost = intOf(data, "cost");
    if (cost == 0) {
        engine::String* message = data ? data->valueForKey("message") : nullptr;
        engine::log("hud: order price without a cost (%s)", message ? message->getString().c_str() : "");
        if (WKAlertPanel* alert = WKAlertPanel::create(message ? message->getString() : std::string(), false))
            alert->show();
        return;
    }
    WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
        format("您确定要花费%d金币购买军令吗？", cost), this, hudAction(&WKMainUIView::sendBuyJunlingCommand), nullptr,
        nullptr, WKTokenPanel::kMilitaryOrderConfirmId);
    if (confirm) confirm->show();
}

void WKMainUIView::huodongAction(engine::Object*, unsigned) { sendRechargeActivities(this); }

void WKMainUIView::meirijiangliAction(engine::Object*, unsigned) { sendDailyRewardClaim(this); }

void WKMainUIView::checkMeirijiangli() { sendDailyRewardCheck(this); }

void WKMainUIView::requestDidFinishWithString(const char* tag, const std::string& text, const char*)
{
    if (text.empty()) return;
    engine::Dictionary* answer = engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
    const std::string name = tag ? tag : "";
    if (name == kDailyRewardCheckTag) {
        const DailyRewardOffer offer = dailyRewardOffer(answer);
        if (offer != DailyRewardOffer::Unchanged) setVisibleIf(meirijiangliButton_.get(), offer == DailyRewardOffer::Show);
        isShowMeiriJiangli_ = meirijiangliButton_ && meirijiangliButton_->isVisible();
        // Only the main city shows the offer; elsewhere it waits for the next switch there.
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        WKBaseScene* scene = main ? main->getCurrentScene() : nullptr;
        if (!scene || std::string(scene->getClassName()) != "WKCityScene") setVisibleIf(meirijiangliButton_.get(), false);
    } else if (name == kDailyRewardClaimTag) {
        bool granted = false;
        const std::string floated = dailyRewardClaimText(answer, &granted);
        if (!floated.empty()) {
            WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(floated.c_str(),
                                                                                        engine::Color3B(255, 255, 255));
        }
        if (granted) {
            WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", "getPlayerInfoByUserId",
                                                                         nullptr, "getPlayerInfoByUserId", true);
        }
        setVisibleIf(meirijiangliButton_.get(), false);
    } else if (name == kRechargeActivityTag) {
        // The activity list panel belongs to the events screens, not built yet.
        engine::log("hud: recharge activities answered (gold = %s); no activity list to show them",
                    answer && valueForKeyPath(answer, "gold") ? valueForKeyPath(answer, "gold")->getCString() : "");
    }
}

void WKMainUIView::taskGuideBtnAction(engine::Object*, unsigned)
{
    playHudClick();
}

void WKMainUIView::packGuideBtnAction(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/jinnang.mp3");
    reportHudTap(sender);
}

void WKMainUIView::juntuanzhanBtnAction(engine::Object*, unsigned)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "resWar", nullptr, "resWar", true);
}

void WKMainUIView::quzhanBtnAction(engine::Object*, unsigned)
{
    playHudClick();
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "areaWar", nullptr, "areaWar", true);
}

void WKMainUIView::loginAwardAction(engine::Object*, unsigned) {}

bool WKMainUIView::compareTaskGuideOrder(engine::Dictionary* a, engine::Dictionary* b)
{
    const int statusA = intOf(a, "status");
    const int statusB = intOf(b, "status");
    if (statusA != statusB) return statusA > statusB;
    WKStaticDataManager* data = WKStaticDataManager::sharedInstance();
    return data->getTaskGuideOrder(intOf(a, "id")) < data->getTaskGuideOrder(intOf(b, "id"));
}

// --- Properties -----------------------------------------------------------------------------------

engine::Sprite* WKMainUIView::getZuoImg() const
{
    return zuoImg_.get();
}

void WKMainUIView::setZuoImg(engine::Sprite* value)
{
    zuoImg_ = value;
}

engine::Sprite* WKMainUIView::getYouImg() const
{
    return youImg_.get();
}

void WKMainUIView::setYouImg(engine::Sprite* value)
{
    youImg_ = value;
}

engine::Sprite* WKMainUIView::getJinbiImg() const
{
    return jinbiImg_.get();
}

void WKMainUIView::setJinbiImg(engine::Sprite* value)
{
    jinbiImg_ = value;
}

WKButton* WKMainUIView::getShezhiButton() const
{
    return shezhiButton_.get();
}

void WKMainUIView::setShezhiButton(WKButton* value)
{
    shezhiButton_ = value;
}

WKButton* WKMainUIView::getMailButton() const
{
    return mailButton_.get();
}

void WKMainUIView::setMailButton(WKButton* value)
{
    mailButton_ = value;
}

WKButton* WKMainUIView::getHuodongButton() const
{
    return huodongButton_.get();
}

void WKMainUIView::setHuodongButton(WKButton* value)
{
    huodongButton_ = value;
}

WKButton* WKMainUIView::getmeirijiangliButton() const
{
    return meirijiangliButton_.get();
}

void WKMainUIView::setmeirijiangliButton(WKButton* value)
{
    meirijiangliButton_ = value;
}

WKEffectButton* WKMainUIView::getTaskGuideBtn() const
{
    return taskGuideBtn_.get();
}

void WKMainUIView::setTaskGuideBtn(WKEffectButton* value)
{
    taskGuideBtn_ = value;
}

WKEffectButton* WKMainUIView::getPackGuideBtn() const
{
    return packGuideBtn_.get();
}

void WKMainUIView::setPackGuideBtn(WKEffectButton* value)
{
    packGuideBtn_ = value;
}

engine::Sprite* WKMainUIView::getOfficerImg() const
{
    return officerImg_.get();
}

void WKMainUIView::setOfficerImg(engine::Sprite* value)
{
    officerImg_ = value;
}

WKLabel* WKMainUIView::getOfficerLabel() const
{
    return officerLabel_.get();
}

void WKMainUIView::setOfficerLabel(WKLabel* value)
{
    officerLabel_ = value;
}

WKLabel* WKMainUIView::getNameLabel() const
{
    return nameLabel_.get();
}

void WKMainUIView::setNameLabel(WKLabel* value)
{
    nameLabel_ = value;
}

WKLabel* WKMainUIView::getLevelLabel() const
{
    return levelLabel_.get();
}

void WKMainUIView::setLevelLabel(WKLabel* value)
{
    levelLabel_ = value;
}

WKView* WKMainUIView::getWeiwangImg() const
{
    return weiwangImg_.get();
}

void WKMainUIView::setWeiwangImg(WKView* value)
{
    weiwangImg_ = value;
}

WKValueLabel* WKMainUIView::getWeiwangLabel() const
{
    return weiwangLabel_.get();
}

void WKMainUIView::setWeiwangLabel(WKValueLabel* value)
{
    weiwangLabel_ = value;
}

WKView* WKMainUIView::getJungongImg() const
{
    return jungongImg_.get();
}

void WKMainUIView::setJungongImg(WKView* value)
{
    jungongImg_ = value;
}

WKValueLabel* WKMainUIView::getJungongLabel() const
{
    return jungongLabel_.get();
}

void WKMainUIView::setJungongLabel(WKValueLabel* value)
{
    jungongLabel_ = value;
}

WKView* WKMainUIView::getYinbiImg() const
{
    return yinbiImg_.get();
}

void WKMainUIView::setYinbiImg(WKView* value)
{
    yinbiImg_ = value;
}

WKValueLabel* WKMainUIView::getYinbiLabel() const
{
    return yinbiLabel_.get();
}

void WKMainUIView::setYinbiLabel(WKValueLabel* value)
{
    yinbiLabel_ = value;
}

WKLabel* WKMainUIView::getYinbiMaxLabel() const
{
    return yinbiMaxLabel_.get();
}

void WKMainUIView::setYinbiMaxLabel(WKLabel* value)
{
    yinbiMaxLabel_ = value;
}

WKView* WKMainUIView::getYushiImg() const
{
    return yushiImg_.get();
}

void WKMainUIView::setYushiImg(WKView* value)
{
    yushiImg_ = value;
}

WKLabel* WKMainUIView::getYushiLabel() const
{
    return yushiLabel_.get();
}

void WKMainUIView::setYushiLabel(WKLabel* value)
{
    yushiLabel_ = value;
}

WKLabel* WKMainUIView::getYushiMaxLabel() const
{
    return yushiMaxLabel_.get();
}

void WKMainUIView::setYushiMaxLabel(WKLabel* value)
{
    yushiMaxLabel_ = value;
}

WKView* WKMainUIView::getLiangcaoImg() const
{
    return liangcaoImg_.get();
}

void WKMainUIView::setLiangcaoImg(WKView* value)
{
    liangcaoImg_ = value;
}

WKButton* WKMainUIView::getLiangcaoOpenBtn() const
{
    return liangcaoOpenBtn_.get();
}

void WKMainUIView::setLiangcaoOpenBtn(WKButton* value)
{
    liangcaoOpenBtn_ = value;
}

WKValueLabel* WKMainUIView::getLiangcaoLabel() const
{
    return liangcaoLabel_.get();
}

void WKMainUIView::setLiangcaoLabel(WKValueLabel* value)
{
    liangcaoLabel_ = value;
}

WKLabel* WKMainUIView::getLiangcaoMaxLabel() const
{
    return liangcaoMaxLabel_.get();
}

void WKMainUIView::setLiangcaoMaxLabel(WKLabel* value)
{
    liangcaoMaxLabel_ = value;
}

WKView* WKMainUIView::getShibingImg() const
{
    return shibingImg_.get();
}

void WKMainUIView::setShibingImg(WKView* value)
{
    shibingImg_ = value;
}

WKButton* WKMainUIView::getShibingOpenBtn() const
{
    return shibingOpenBtn_.get();
}

void WKMainUIView::setShibingOpenBtn(WKButton* value)
{
    shibingOpenBtn_ = value;
}

WKButton* WKMainUIView::getShibingIconBtn() const
{
    return shibingIconBtn_.get();
}

void WKMainUIView::setShibingIconBtn(WKButton* value)
{
    shibingIconBtn_ = value;
}

WKValueLabel* WKMainUIView::getShibingLabel() const
{
    return shibingLabel_.get();
}

void WKMainUIView::setShibingLabel(WKValueLabel* value)
{
    shibingLabel_ = value;
}

WKLabel* WKMainUIView::getShibingMaxLabel() const
{
    return shibingMaxLabel_.get();
}

void WKMainUIView::setShibingMaxLabel(WKLabel* value)
{
    shibingMaxLabel_ = value;
}

WKValueLabel* WKMainUIView::getJinbiLabel() const
{
    return jinbiLabel_.get();
}

void WKMainUIView::setJinbiLabel(WKValueLabel* value)
{
    jinbiLabel_ = value;
}

engine::Sprite* WKMainUIView::getJunlingImg() const
{
    return junlingImg_.get();
}

void WKMainUIView::setJunlingImg(engine::Sprite* value)
{
    junlingImg_ = value;
}

WKLabel* WKMainUIView::getJunlingLabel() const
{
    return junlingLabel_.get();
}

void WKMainUIView::setJunlingLabel(WKLabel* value)
{
    junlingLabel_ = value;
}

WKLabel* WKMainUIView::getJunlingMaxLabel() const
{
    return junlingMaxLabel_.get();
}

void WKMainUIView::setJunlingMaxLabel(WKLabel* value)
{
    junlingMaxLabel_ = value;
}

WKButton* WKMainUIView::getJunlingByButton() const
{
    return junlingByButton_.get();
}

void WKMainUIView::setJunlingByButton(WKButton* value)
{
    junlingByButton_ = value;
}

WKLabel* WKMainUIView::getGongjilingLabel() const
{
    return gongjilingLabel_.get();
}

void WKMainUIView::setGongjilingLabel(WKLabel* value)
{
    gongjilingLabel_ = value;
}

WKButton* WKMainUIView::getGongjilingByButton() const
{
    return gongjilingByButton_.get();
}

void WKMainUIView::setGongjilingByButton(WKButton* value)
{
    gongjilingByButton_ = value;
}

WKButton* WKMainUIView::getJungongIconButton() const
{
    return jungongIconButton_.get();
}

void WKMainUIView::setJungongIconButton(WKButton* value)
{
    jungongIconButton_ = value;
}

WKButton* WKMainUIView::getyinbiIconButton() const
{
    return yinbiIconButton_.get();
}

void WKMainUIView::setyinbiIconButton(WKButton* value)
{
    yinbiIconButton_ = value;
}

WKButton* WKMainUIView::getLiangcaoIconButton() const
{
    return liangcaoIconButton_.get();
}

void WKMainUIView::setLiangcaoIconButton(WKButton* value)
{
    liangcaoIconButton_ = value;
}

WKButton* WKMainUIView::getYinbiOpenButton() const
{
    return yinbiOpenButton_.get();
}

void WKMainUIView::setYinbiOpenButton(WKButton* value)
{
    yinbiOpenButton_ = value;
}

WKButton* WKMainUIView::getJinbiByButton() const
{
    return jinbiByButton_.get();
}

void WKMainUIView::setJinbiByButton(WKButton* value)
{
    jinbiByButton_ = value;
}

WKButton* WKMainUIView::getInternalButton() const
{
    return internalButton_.get();
}

void WKMainUIView::setInternalButton(WKButton* value)
{
    internalButton_ = value;
}

WKButton* WKMainUIView::getInternalButtonBg() const
{
    return internalButtonBg_.get();
}

void WKMainUIView::setInternalButtonBg(WKButton* value)
{
    internalButtonBg_ = value;
}

WKButton* WKMainUIView::getMilitaryButtonBg() const
{
    return militaryButtonBg_.get();
}

void WKMainUIView::setMilitaryButtonBg(WKButton* value)
{
    militaryButtonBg_ = value;
}

WKButton* WKMainUIView::getMilitaryButton() const
{
    return militaryButton_.get();
}

void WKMainUIView::setMilitaryButton(WKButton* value)
{
    militaryButton_ = value;
}

engine::Sprite* WKMainUIView::getCurrentButtonSkin() const
{
    return currentButtonSkin_.get();
}

void WKMainUIView::setCurrentButtonSkin(engine::Sprite* value)
{
    currentButtonSkin_ = value;
}

WKButton* WKMainUIView::getmainButtonsButton() const
{
    return mainButtonsButton_.get();
}

void WKMainUIView::setmainButtonsButton(WKButton* value)
{
    mainButtonsButton_ = value;
}

engine::Sprite* WKMainUIView::getYearSeasonBg() const
{
    return yearSeasonBg_.get();
}

void WKMainUIView::setYearSeasonBg(engine::Sprite* value)
{
    yearSeasonBg_ = value;
}

WKLabel* WKMainUIView::getYearSeasonLabel() const
{
    return yearSeasonLabel_.get();
}

void WKMainUIView::setYearSeasonLabel(WKLabel* value)
{
    yearSeasonLabel_ = value;
}

engine::Sprite* WKMainUIView::getCDLabelBg() const
{
    return cDLabelBg_.get();
}

void WKMainUIView::setCDLabelBg(engine::Sprite* value)
{
    cDLabelBg_ = value;
}

WKButton* WKMainUIView::getCDLabelsButton() const
{
    return cDLabelsButton_.get();
}

void WKMainUIView::setCDLabelsButton(WKButton* value)
{
    cDLabelsButton_ = value;
}

WKLabel* WKMainUIView::getCDNumLabel() const
{
    return cDNumLabel_.get();
}

void WKMainUIView::setCDNumLabel(WKLabel* value)
{
    cDNumLabel_ = value;
}

WKLabel* WKMainUIView::getCityHpLabel() const
{
    return cityHpLabel_.get();
}

void WKMainUIView::setCityHpLabel(WKLabel* value)
{
    cityHpLabel_ = value;
}

WKButton* WKMainUIView::getCityHpByButton() const
{
    return cityHpByButton_.get();
}

void WKMainUIView::setCityHpByButton(WKButton* value)
{
    cityHpByButton_ = value;
}

engine::Sprite* WKMainUIView::getInspireBg() const
{
    return inspireBg_.get();
}

void WKMainUIView::setInspireBg(engine::Sprite* value)
{
    inspireBg_ = value;
}

engine::LabelTTF* WKMainUIView::getInspireLabel() const
{
    return inspireLabel_.get();
}

void WKMainUIView::setInspireLabel(engine::LabelTTF* value)
{
    inspireLabel_ = value;
}

WKCDTimerLabel* WKMainUIView::getInspireCDlabel() const
{
    return inspireCDlabel_.get();
}

void WKMainUIView::setInspireCDlabel(WKCDTimerLabel* value)
{
    inspireCDlabel_ = value;
}

engine::Sprite* WKMainUIView::getActivityPic() const
{
    return activityPic_.get();
}

void WKMainUIView::setActivityPic(engine::Sprite* value)
{
    activityPic_ = value;
}

WKEffectButton* WKMainUIView::getActivityButton() const
{
    return activityButton_.get();
}

void WKMainUIView::setActivityButton(WKEffectButton* value)
{
    activityButton_ = value;
}

engine::Sprite* WKMainUIView::getTuijianPic() const
{
    return tuijianPic_.get();
}

void WKMainUIView::setTuijianPic(engine::Sprite* value)
{
    tuijianPic_ = value;
}

WKEffectButton* WKMainUIView::getTuijianButton() const
{
    return tuijianButton_.get();
}

void WKMainUIView::setTuijianButton(WKEffectButton* value)
{
    tuijianButton_ = value;
}

engine::ProgressTimer* WKMainUIView::getYinbiGress() const
{
    return yinbiGress_.get();
}

void WKMainUIView::setYinbiGress(engine::ProgressTimer* value)
{
    yinbiGress_ = value;
}

engine::ProgressTimer* WKMainUIView::getYushiGress() const
{
    return yushiGress_.get();
}

void WKMainUIView::setYushiGress(engine::ProgressTimer* value)
{
    yushiGress_ = value;
}

engine::ProgressTimer* WKMainUIView::getLiangcaoGress() const
{
    return liangcaoGress_.get();
}

void WKMainUIView::setLiangcaoGress(engine::ProgressTimer* value)
{
    liangcaoGress_ = value;
}

engine::ProgressTimer* WKMainUIView::getShibingGress() const
{
    return shibingGress_.get();
}

void WKMainUIView::setShibingGress(engine::ProgressTimer* value)
{
    shibingGress_ = value;
}

engine::ProgressTimer* WKMainUIView::getJunlingGress() const
{
    return junlingGress_.get();
}

void WKMainUIView::setJunlingGress(engine::ProgressTimer* value)
{
    junlingGress_ = value;
}

engine::ProgressTimer* WKMainUIView::getJungongGress() const
{
    return jungongGress_.get();
}

void WKMainUIView::setJungongGress(engine::ProgressTimer* value)
{
    jungongGress_ = value;
}

engine::ProgressTimer* WKMainUIView::getWeiwangGress() const
{
    return weiwangGress_.get();
}

void WKMainUIView::setWeiwangGress(engine::ProgressTimer* value)
{
    weiwangGress_ = value;
}

WKCDTimerLabel* WKMainUIView::getTokenCDLabel() const
{
    return tokenCDLabel_.get();
}

void WKMainUIView::setTokenCDLabel(WKCDTimerLabel* value)
{
    tokenCDLabel_ = value;
}

engine::Sprite* WKMainUIView::getTokenCDBg() const
{
    return tokenCDBg_.get();
}

void WKMainUIView::setTokenCDBg(engine::Sprite* value)
{
    tokenCDBg_ = value;
}

WKView* WKMainUIView::getBlock() const
{
    return block_.get();
}

void WKMainUIView::setBlock(WKView* value)
{
    block_ = value;
}

WKInternalView* WKMainUIView::getInternalView() const
{
    return internalView_.get();
}

void WKMainUIView::setInternalView(WKInternalView* value)
{
    internalView_ = value;
}

WKMilitaryView* WKMainUIView::getMilitaryView() const
{
    return militaryView_.get();
}

void WKMainUIView::setMilitaryView(WKMilitaryView* value)
{
    militaryView_ = value;
}

WKMainButtonsView* WKMainUIView::getMainButtonsView() const
{
    return mainButtonsView_.get();
}

void WKMainUIView::setMainButtonsView(WKMainButtonsView* value)
{
    mainButtonsView_ = value;
}

WKCDLabelsView* WKMainUIView::getCDLablesView() const
{
    return cDLablesView_.get();
}

void WKMainUIView::setCDLablesView(WKCDLabelsView* value)
{
    cDLablesView_ = value;
}

WKRemindView* WKMainUIView::getRemindView() const
{
    return remindView_.get();
}

void WKMainUIView::setRemindView(WKRemindView* value)
{
    remindView_ = value;
}

WKChatRollView* WKMainUIView::getChatRollView() const
{
    return chatRollView_.get();
}

void WKMainUIView::setChatRollView(WKChatRollView* value)
{
    chatRollView_ = value;
}

WKBubbleView* WKMainUIView::getBubbleView() const
{
    return bubbleView_.get();
}

void WKMainUIView::setBubbleView(WKBubbleView* value)
{
    bubbleView_ = value;
}
