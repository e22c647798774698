// The HUD's top-left corner: the frame with name, level, orders, build queues and calendar,
// the attack-order and defence buttons with their counts, and the inspire badge.
#include "hud/WKMainUIView.h"

#include "engine/scene/Sprite.h"
#include "core/WKPlayerInfo.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "hud/mainUIViewParts.h"
#include "widgets/WKCDTimerLabel.h"
#include "framework/WKLabel.h"

#include <string>

using namespace mainUIViewParts;

// Creates the top-left part of the HUD in three steps: the frame with its labels and buttons, two
// free-standing buttons in the same corner, and the counts and badge that go on top. Each node is
// configured, attached and then stored through a setter, and showSomeViews later turns the stored
// nodes on and off by scene mode. buildTopButtons has to run before buildBadges, because the two
// counts are attached to the buttons it stores. A node that cannot be created is skipped without
// stopping the others, except that a missing frame or badge also drops its children.
void WKMainUIView::buildTopLeftFrame()
{
    const engine::Size window = getContentSize();
    WKPlayerInfo* info = record();
    engine::Sprite* frame = makeSprite("zhuui_pic_zuoshangkuang.png");
    // The labels and buttons below have no other parent, so without the frame their members stay
    // unset.
    if (!frame) return;
    frame->setAnchorPoint(engine::Point(0, 1));
    // The children inherit this scale, so their positions and font sizes are written in the
    // frame's unscaled units.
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
    // Opens the same action as the attack button in buildTopButtons, so a change to
    // junlingBuyAction affects both.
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
    // Gets no text here; the member is stored so that the count can be filled in later.
    if (WKLabel* queueCount = WKLabel::create()) {
        queueCount->setFontSize(20);
        queueCount->setFontName(kFont);
        queueCount->setAnchorPoint(engine::Point(0, 0));
        queueCount->setPosition(280, 15);
        frame->addChild(queueCount, 0);
        setCDNumLabel(queueCount);
    }
    if (WKLabel* name = WKLabel::create()) {
        // The text box is as wide as the frame and the name is centred in it, so names of
        // different lengths keep the same middle.
        name->setDimensions(engine::Size(size.width, 60));
        name->setHorizontalAlignment(engine::TextAlignment::Center);
        name->setVerticalAlignment(engine::VerticalTextAlignment::Center);
        name->setAnchorPoint(engine::Point(0, 1));
        // The shift of -50 moves that middle to the left: in a frame 400 wide the name is centred
        // at x 150 instead of 200.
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
        // Measured down from the frame's top edge, as the anchor is the label's top left corner.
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

// These buttons are children of the HUD itself and not of the frame, so they can be shown while
// the frame is hidden, as in mode 7. For the same reason they inherit no scale, and each one has
// to apply it to its size and its position.
void WKMainUIView::buildTopButtons()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    WKPlayerInfo* info = record();

    if (WKButton* attack = plainButton(WKButton::create(), this, hudAction(&WKMainUIView::junlingBuyAction))) {
        // With a scale of 0.5 and a window 640 high the centre lies at (22.5, 624): the distance
        // from the corner shrinks along with the button.
        attack->setPosition(45 * s, window.height - 32 * s);
        attack->setPreferredSize(engine::Size(52, 43));
        attack->setScale(s);
        const char* picture = "ui/ccbResources/newworld/newwold_btn_ling.png";
        // One picture serves both states, so pressing does not change the look of the button.
        setPictures(attack, picture, picture);
        addChild(attack, 1);
        setGongjilingByButton(attack);
    }
    if (WKButton* wall = greenButton(this, hudAction(&WKMainUIView::cityHPBtnFc))) {
        wall->setPreferredSize(engine::Size(52, 43));
        wall->setScale(s);
        int level = info->getMaxCityhplevel();
        // The level becomes part of a file name and pictures are named for 1 to 5 only, so any
        // other value, such as 0 or 6, falls back to 1.
        if (level < 1 || level > 5) level = 1;
        // Level 3 gives newWorld_chengfangzhi3_faguang.png for the normal state and the name
        // without the suffix for the pressed one. The named strings keep the character pointers
        // valid during the setPictures call.
        const std::string normal = format("ui/ccbResources/newworld/newWorld_chengfangzhi%d_faguang.png", level);
        const std::string highlighted = format("ui/ccbResources/newworld/newWorld_chengfangzhi%d.png", level);
        setPictures(wall, normal.c_str(), highlighted.c_str());
        wall->setAnchorPoint(engine::Point(0, 0.5f));
        wall->setPosition(130 * s, window.height - 33 * s);
        addChild(wall, 1);
        setCityHpByButton(wall);
    }
}


// Reads the two button members directly, so their setters must have been called first.
void WKMainUIView::buildBadges()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    WKPlayerInfo* info = record();

    if (WKLabel* label = WKLabel::create()) {
        // Positions of the two counts are in the coordinates of their button, whose scale they
        // take over; no factor s is needed here.
        label->setPosition(45, 8);
        label->setString(orderText(info->getAtttoken(), info->getMaxAtttoken()));
        label->setAnchorPoint(engine::Point(0, 0));
        label->setFontSize(21);
        // Attached to the button, the count appears and disappears with it, so showSomeViews needs
        // no entry of its own for the label.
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
    // Ends the method, so the inspire text and the countdown exist only together with the badge.
    if (!badge) return;
    badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // 120 to the right of the window's middle and 90 below its top, scaled separately for width
    // and height, while the badge itself is scaled evenly by s and keeps its proportions.
    badge->setPosition(window.width / 2 + 120 * getWinScaleX(), window.height - 90 * getWinScaleY());
    // Starts hidden; showSomeViews shows it when the mode allows it and the inspire time is above
    // zero.
    badge->setVisible(false);
    badge->setScale(s);
    addChild(badge, 1);
    setInspireBg(badge);
    // The doubled percent sign prints a single one: an effect of 10 reads 玩家战攻防+10%.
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
        // No callbacks are registered, so the countdown tells nobody when it ends and does not
        // hide the badge.
        countdown->setPreClear(nullptr);
        countdown->setClear(nullptr);
        // The timer brings its own stop button, which is disabled here so that the badge only
        // displays the time. It may be absent, hence the test.
        if (WKButton* stop = countdown->getStopButton()) stop->setEnabled(false);
        countdown->setPosition(50, 37);
        badge->addChild(countdown);
        setInspireCDlabel(countdown);
    }
}
