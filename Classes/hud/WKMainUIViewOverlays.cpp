// The HUD's elements around the edges: the chat roll, the mail, activity and daily-reward
// buttons, the reminder column, the guide buttons, the secretary with its bubble, the settings
// button, the dimming block and the military menu's place.
#include "hud/WKMainUIView.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "hud/WKBubbleView.h"
#include "hud/WKChatRollView.h"
#include "hud/WKMilitaryView.h"
#include "hud/WKRemindView.h"
#include "hud/mainUIViewParts.h"
#include "widgets/WKEffectButton.h"

#include <string>

using namespace mainUIViewParts;

namespace {

// A button of the bottom-left corner: 114 x 121 at 0.7 of the HUD's scale, placed by its lower
// left corner.
WKButton* cornerButton(WKMainUIView* hud, engine::ControlSelector handler, const engine::Point& at,
                       const char* normal, const char* highlighted, const char* disabled, int z)
{
    // Null means the button could not be made; nothing has been added to the HUD then, so callers
    // test the result before storing it.
    WKButton* button = greenButton(hud, handler);
    if (!button) return nullptr;
    // With the anchor at the lower left corner, scaling grows the button up and to the right and
    // leaves `at` fixed. At a HUD scale of 1 the picture covers about 80 by 85, so buttons set at
    // x 100 and 200 stay clear of each other.
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(at);
    setPictures(button, normal, highlighted, disabled);
    button->setPreferredSize(engine::Size(114, 121));
    button->setScale(0.7f * getMinWinScaleSize());
    hud->addChild(button, z);
    return button;
}

// A guide button at the middle of the right edge, hidden until a guide offers it.
WKEffectButton* guideButton(WKMainUIView* hud, engine::ControlSelector handler, const char* picture,
                            const engine::Size& size, bool zoomOnTouchDown)
{
    // The handler belongs to the HUD, but the caller stores the button through its own setter; a
    // null result leaves that property untouched.
    WKEffectButton* button = plainButton(WKEffectButton::create(), hud, handler);
    if (!button) return nullptr;
    button->setZoomOnTouchDown(zoomOnTouchDown);
    // Anchored at the middle of its right side, the button touches the window's right edge
    // whatever its width, and a later change of scale keeps it there.
    button->setAnchorPoint(engine::Point(1, 0.5f));
    setPictures(button, picture, picture);
    button->setPreferredSize(size);
    const engine::Size window = hud->getContentSize();
    button->setPosition(window.width, window.height / 2);
    button->setVisible(false);
    hud->addChild(button, 2);
    return button;
}

}  // namespace

// Hangs the chat roll from the middle of the top edge. Without a roll the property stays as it
// was, and the rest of the HUD does not depend on it here.
void WKMainUIView::buildChatRoll()
{
    WKChatRollView* roll = WKChatRollView::create();
    if (!roll) return;
    const engine::Size window = getContentSize();
    // The position below is meant for the top middle of the roll; if the anchor were ignored, it
    // would place the lower left corner there instead.
    roll->ignoreAnchorPointForPosition(false);
    roll->setAnchorPoint(engine::Point(0.5f, 1));
    roll->setPosition(window.width / 2, window.height);
    roll->setScale(getMinWinScaleSize());
    addChild(roll, 1);
    setChatRollView(roll);
}

// Builds mail, activity and daily reward in that order. Each is stored only when it was made, and
// the mail button is kept in a local because its two marks are hung on it at different points.
void WKMainUIView::buildBottomLeftButtons()
{
    const float sx = getWinScaleX();
    const float sy = getWinScaleY();

    WKButton* mail = cornerButton(this, hudAction(&WKMainUIView::mailButtonAction), engine::Point(100 * sx, 5 * sy),
                                  "zhuui_btn_xiaobing.png", "zhuui_btn_xiaobing2.png", "zhuui_btn_xiaobing.png", 1);
    if (mail) {
        // The button starts hidden, and its marks are its children, so they stay unseen with it
        // whatever their own visibility.
        mail->setVisible(false);
        setMailButton(mail);
        if (engine::Sprite* mark = makeSprite("zhuui_pic_xiaoyoujian.png")) {
            mark->setAnchorPoint(engine::Point(1, 0.5f));
            // Marks are placed in the button's own unscaled space, so they shrink with its 0.7
            // scale. This one is centred on the height of the top edge and ends at the right side.
            mark->setPosition(mail->getContentSize().width, mail->getContentSize().height);
            mail->addChild(mark, 0, kNewMailMarkTag);
        }
    }

    const char* activities = "zhuui/huodong.png";
    if (WKButton* huodong = cornerButton(this, hudAction(&WKMainUIView::huodongAction), engine::Point(200 * sx, 5 * sy),
                                         activities, activities, activities, 2))
        setHuodongButton(huodong);

    const char* daily = "zhuui/zhuui_pic_meirijiangli.png";
    // With a horizontal scale of 1 the x is 5 - 800 = -795, so the button stands left of the
    // window as well as being hidden; making it visible does not by itself bring it on screen.
    if (WKButton* reward = cornerButton(this, hudAction(&WKMainUIView::meirijiangliAction),
                                        engine::Point(5 * sx - 800, 120 * sy), daily, daily, daily, 1)) {
        reward->setVisible(false);
        setmeirijiangliButton(reward);
    }

    if (mail) {
        if (engine::Sprite* mark = makeSprite("zhuui_pic_tishi.png")) {
            mark->setAnchorPoint(engine::Point(0.5f, 0.5f));
            mark->setPosition(5, mail->getContentSize().height - 5);
            // Hidden until updateInfo finds word of an attack in the record and looks the mark up
            // by its tag.
            mark->setVisible(false);
            mail->addChild(mark, 0, kAttackMarkTag);
        }
    }
}

// Builds the reminder column, the two guide buttons, the secretary and then the bubble. The
// secretary must come before the bubble, which takes its place from it.
void WKMainUIView::buildRightEdge()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    const float sx = getWinScaleX();
    const float sy = getWinScaleY();

    if (WKRemindView* remind = WKRemindView::create()) {
        const engine::Size column = remind->getContentSize();
        // The column is scaled by s, so its width and the margin are scaled too: 100 wide at s = 2
        // starts (100 + 20) * 2 = 240 left of the edge. It is stored without being added as a
        // child in this method.
        remind->setPosition(window.width - (column.width + 20) * s, window.height / 2 - (column.height / 3) * s);
        remind->setScale(s);
        setRemindView(remind);
    }

    if (WKEffectButton* task = guideButton(this, hudAction(&WKMainUIView::taskGuideBtnAction),
                                           "xinshourenwu_pic_dikuang.png", engine::Size(239, 93), true))
        setTaskGuideBtn(task);

    if (WKEffectButton* pack = guideButton(this, hudAction(&WKMainUIView::packGuideBtnAction), "guide/packGuide.png",
                                           engine::Size(135, 92), false)) {
        // guideButton leaves the scale alone, so only this button follows the HUD's scale; the
        // task button keeps its 239 by 93.
        pack->setScale(s);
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
        // Hiding the sprite hides the button inside it as well, so one visibility switch serves
        // both.
        secretary->setVisible(false);
        addChild(secretary, 2);
        setActivityPic(secretary);
        WKEffectButton* button = plainButton(WKEffectButton::create(), this, hudAction(&WKMainUIView::activityAction));
        if (button) {
            button->setAnchorPoint(engine::Point(0.5f, 0.5f));
            setPictures(button, "zhuui_btn_huodong.png", "zhuui_btn_huodong2.png");
            button->setPreferredSize(engine::Size(114, 122));
            const engine::Size picture = secretary->getContentSize();
            // The button is a child of the sprite, so its centre is given in the sprite's unscaled
            // space and it takes over the 0.7 scale.
            button->setPosition(picture.width / 2, picture.height / 2);
            secretary->addChild(button);
            setActivityButton(button);
        }
    }

    if (WKBubbleView* bubble = WKBubbleView::create()) {
        bubble->setAnchorPoint(engine::Point(0, 0));
        bubble->setScale(s);
        // When the sprite could not be made, the bubble falls back to the very point where it
        // would have stood. At unit scales the bubble then lands at (5 - 10, 5 + 100) = (-5, 105).
        const engine::Point secretaryAt = activityPic_ ? activityPic_->getPosition() : engine::Point(5 * sx, 5 * sy);
        bubble->setPosition(secretaryAt.x - 10 * sx, secretaryAt.y + 100 * sy);
        addChild(bubble, 2);
        setBubbleView(bubble);
    }
}

// Adds the settings button at depth 2, then the block and the military menu at depth 3. The menu
// is added after the block, so at equal depth it is drawn above the dimming.
void WKMainUIView::buildSettingsAndBlock()
{
    const engine::Size window = getContentSize();
    const float s = getMinWinScaleSize();
    if (WKButton* settings = greenButton(this, hudAction(&WKMainUIView::quitButtonAction))) {
        settings->setAnchorPoint(engine::Point(0.5f, 0.5f));
        setPictures(settings, "zhuui_btn_shezhi.png", "zhuui_btn_shezhi1.png");
        settings->setPreferredSize(engine::Size(50, 49));
        settings->setScale(s);
        // Both the margin and the button scale by s, so the gap to the corner keeps its
        // proportion: half of 50 is 25, which leaves 5 * s at the left.
        settings->setPosition(30 * s, window.height - 30 * s);
        addChild(settings, 2);
        setShezhiButton(settings);
    }
    if (WKView* block = WKView::create()) {
        block->setContentSize(window);
        // An alpha of 128 out of 255 darkens the HUD by about half. If the layer fails, the block
        // is still built and stored, just without the dimming.
        if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), window.width, window.height))
            block->addChild(dim);
        block->setAnchorPoint(engine::Point(0, 0));
        block->setPosition(0, 0);
        block->setSwallowsTouches(true);
        // The block is set to swallow touches but starts with touch off and hidden. Code that
        // shows it has to enable touch too, or taps go on to what lies beneath; hiding it calls
        // for the reverse.
        block->setTouchEnabled(false);
        block->setVisible(false);
        addChild(block, 3);
        setBlock(block);
    }
    if (WKMilitaryView* menu = WKMilitaryView::create()) {
        menu->ignoreAnchorPointForPosition(false);
        // Anchored at its lower right corner, the menu grows left and up from the window's edge
        // when scaled.
        menu->setAnchorPoint(engine::Point(1, 0));
        menu->setScale(s);
        menu->setPosition(window.width, 5 * getWinScaleY());
        addChild(menu, 3);
        setMilitaryView(menu);
    }
}
