/*
 * Builds and runs the network trouble panel. The style given to create is stored first, and the
 * title, the text, the button picture and the effect of a tap all follow from it. The labels and
 * pictures are fixed once during init, while a tap reads the stored style again, so setType on a
 * finished panel changes what the button does but not what the player sees. A tap may restart the
 * login by clearing the main scene's top layer, and it ends by closing the panel.
 */
#include "app/WKTimeoutPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Selectors.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKActivityIndicator.h"
#include "tutorial/WKGuideManager.h"

#include <vector>

namespace {

constexpr const char* kBackgroundPicture = "ui/ccbResources/tongyong/tongyong_pic_chonglianbg.png";
constexpr const char* kReconnectPicture = "ui/ccbResources/tongyong/tongyong_btn_chonglian.png";
constexpr const char* kReconnectPictureDown = "ui/ccbResources/tongyong/tongyong_btn_chonglian2.png";
constexpr const char* kClosePicture = "ui/ccbResources/tongyong/tongyong_btn_ke.png";
constexpr const char* kClosePictureDown = "ui/ccbResources/tongyong/tongyong_btn_ke2.png";
constexpr const char* kButtonSound = "music/anniu.mp3";
// Put before the line of each style by getContent; the line break leaves it on a row of its own.
constexpr const char* kContentOpening = "报~\n";

struct StyleTexts {
    const char* title;
    const char* line;
};

// The row number is the style number, so the rows must stay in the order of the style values; a
// row inserted in the middle would give later styles the wrong texts.
const StyleTexts kStyles[] = {
    {"网络断开", "主公，前方乱石挡路，通讯受阻，请主公速派人马清除路障。"},
    {"网络条件差", "主公，突然天降鸦群，通讯受扰，请主公速派人马驱散恶鸦。"},
    {"异地登录", "主公，帐外有人冒充是您，面相与主公无异，请主公出帐查看。"},
    {"操作超时", "主公，刚才众将士小憩了一会，醒来发现迷失在这荒蛮之地。"},
    {"未知错误", "主公，命令未能传达，小的认为，此事必有蹊跷……"},
};

const StyleTexts* textsOf(int style)
{
    // The limit is taken from the table, so it grows with it. With five rows, styles 0 to 4 pass,
    // while -1 and 5 give null, which getTitle and getContent turn into empty texts.
    if (style < 0 || style >= static_cast<int>(sizeof(kStyles) / sizeof(kStyles[0]))) return nullptr;
    return &kStyles[style];
}

// The styles that mean the link to the account is lost: their button reconnects.
bool reconnects(int style)
{
    // Picks only the button picture; acceptButtonTapped tests the same three styles itself, so a
    // new reconnecting style has to be added in both places.
    return style == kTimeoutConnectionLost || style == kTimeoutLoggedInElsewhere || style == kTimeoutTimedOut;
}

}  // namespace

WKTimeoutPanel* WKTimeoutPanel::create(int style)
{
    return engine::createAutoreleased<WKTimeoutPanel>(style);
}

const char* WKTimeoutPanel::getClassName() const
{
    return "WKTimeoutPanel";
}

WKPanel::PopupKind WKTimeoutPanel::popupKind() const
{
    return PopupKind::NetworkTrouble;
}

bool WKTimeoutPanel::init(int style)
{
    if (!WKPanel::init(engine::Rect(0, 0, kWidth, kHeight))) return false;
    // Done only once the base panel is built, so a failure there leaves the tutorial running.
    WKGuideManager::sharedInstance()->clearGuide();
    // Must come before the labels are filled, because getTitle and getContent read the stored
    // style, not the parameter.
    setType(style);

    // Only the panel's own button leaves it.
    if (WKButton* close = getCloseButton()) close->removeFromParent();

    if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(kBackgroundPicture)) {
        background->setAnchorPoint(engine::Point(0.5f, 0.5f));
        background->setPosition(engine::Point(kWidth / 2 + 20, kHeight / 2 - 20));
        addChild(background);
    }

    engine::LabelTTF* title = createLabel(engine::Size(160, 50), 22, engine::TextAlignment::Center);
    title->setFontSize(28);
    title->setFontName("Helvetica");
    title->setColor(engine::Color3B(244, 204, 119));
    title->setString(getTitle());
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    title->setPosition(engine::Point(kWidth - 425, kHeight / 2 + 70));
    addChild(title);

    // The text box is 893 - 590 = 303 wide and 140 high, centred at x 446.5 + 22 = 468.5, almost
    // exactly under the title at 893 - 425 = 468.
    engine::LabelTTF* content = createLabel(engine::Size(kWidth - 590, 140), 20, engine::TextAlignment::Left);
    content->setFontName("Helvetica");
    content->setFontSize(24);
    content->setColor(engine::Color3B(255, 255, 255));
    content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    content->setPosition(engine::Point(kWidth / 2 + 22, kHeight / 2));
    content->setVerticalAlignment(engine::VerticalTextAlignment::Center);
    content->setString(getContent());
    addChild(content);

    WKButton* button = WKButton::create();
    if (!button) return false;
    const bool reconnect = reconnects(style);
    // A picture that cannot be loaded is skipped and the button is still added and works; only a
    // missing button makes init fail.
    if (engine::Scale9Sprite* up = engine::Scale9Sprite::create(reconnect ? kReconnectPicture : kClosePicture)) {
        button->setBackgroundSpriteForState(up, engine::kControlStateNormal);
    }
    if (engine::Scale9Sprite* down =
            engine::Scale9Sprite::create(reconnect ? kReconnectPictureDown : kClosePictureDown)) {
        button->setBackgroundSpriteForState(down, engine::kControlStateHighlighted);
    }
    button->setPreferredSize(engine::Size(142, 57));
    button->setContentSize(engine::Size(142, 57));
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setPosition(engine::Point(kWidth / 2 + 25, kHeight / 2 - 88));
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKTimeoutPanel::acceptButtonTapped),
        engine::kControlEventTouchUpInside);
    addChild(button);
    acceptButton_ = button;
    return true;
}

std::string WKTimeoutPanel::getTitle() const
{
    const StyleTexts* texts = textsOf(type_);
    return texts ? texts->title : "";
}

std::string WKTimeoutPanel::getContent() const
{
    const StyleTexts* texts = textsOf(type_);
    return texts ? std::string(kContentOpening) + texts->line : "";
}

engine::Node* WKTimeoutPanel::parentToShow()
{
    // The scale is set here as a side effect of asking for the parent, even when there is no main
    // scene and the answer is null.
    setScale(getPanelWinScaleSize());
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getAlertLayer() : nullptr;
}

void WKTimeoutPanel::show()
{
    WKPanel::show(nullptr);
}

void WKTimeoutPanel::acceptButtonTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // The indicator has to go before restartLogin, which spares any indicator it finds on the top
    // layer. For a plain lost connection it is left in place on purpose of that rule. Styles 1 and
    // 4 match neither branch, so their button only plays the sound and closes the panel.
    if (type_ == kTimeoutLoggedInElsewhere || type_ == kTimeoutTimedOut) {
        WKActivityIndicator::killInstance();
        restartLogin();
    } else if (type_ == kTimeoutConnectionLost) {
        restartLogin();
    }
    // Last: the panel is done with its own fields once it closes.
    close();
}

void WKTimeoutPanel::restartLogin()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    if (top && top->getChildrenCount() > 0) {
        // The busy indicator lives on this layer too; it stays attached so that it keeps
        // covering the requests still to come.
        std::vector<engine::Node*> screens;
        // Removing a child changes the list being walked, so the screens are collected first and
        // removed in a second loop.
        for (engine::Node* child : top->getChildren()) {
            if (!dynamic_cast<WKActivityIndicator*>(child)) screens.push_back(child);
        }
        for (engine::Node* screen : screens) screen->removeFromParent();
        // Reached whenever the layer had a child at all, even if that was only the indicator and
        // no screen was removed.
        main->addChatPanel();
    }
    // Runs in every case, also without a main scene or with an empty top layer.
    WKThirdPartyUtilityManager::sharedInstance()->cancelAutoLogin();
}
