#include "login/WKSplashView.h"

#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/loginScreenParts.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kBlinkSeconds = 0.7f;
}

WKSplashView* WKSplashView::create()
{
    return engine::createAutoreleased<WKSplashView>();
}

WKSplashView::WKSplashView() : duration_(10) {}

const char* WKSplashView::getClassName() const
{
    return "WKSplashView";
}

bool WKSplashView::init()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!WKView::init(engine::Rect(0, 0, win.width, win.height))) return false;
    setColor(engine::Color3B(0, 0, 0));
    setFillAlpha(150);
    setDuration(100);
    setBgImgArray(engine::Array::create());

    const float scaleX = getWinScaleX();
    const float scaleY = getWinScaleY();
    const float maxScale = getMaxWinScaleSize();
    const float panelScale = getPanelWinScaleSize();
    addPicture(this, "login/startFilm_pic_bg1.jpg", engine::Point(win.width / 2, win.height / 2), 0.83f * maxScale);
    if (engine::Sprite* logo = addPicture(this, "login/login_logo.png", engine::Point(win.width / 2, win.height * 5 / 8),
                                          getMinWinScaleSize(), engine::Point(0.5f, 0.5f), 2)) {
        logo->setVisible(false);
    }
    if (engine::Sprite* corner = addPicture(this, "login/startFilm_pic_logo1.png",
                                            engine::Point(win.width - 10 * scaleX, 10 * scaleY), panelScale,
                                            engine::Point(1, 0), 2)) {
        corner->setVisible(false);
    }
    if (engine::Sprite* version = addPicture(this, "login/login_version.png",
                                             engine::Point(win.width / 2, win.height * 11 / 48 + 75 * scaleY),
                                             panelScale, engine::Point(0.5f, 0.5f), 2)) {
        version->setVisible(false);
    }
    if (WKButton* start = createFormButton("login/startFilm_btn_begin1.png", engine::Size(397, 76), this,
                                           engine::selector<engine::ControlSelector>(&WKSplashView::beginBtnAction))) {
        start->setScale(maxScale);
        start->setAnchorPoint(engine::Point(0.5f, 0.5f));
        start->setPosition(engine::Point(win.width / 2, win.height * 11 / 48 - 30 * scaleY));
        addChild(start, 2);
        start->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
            engine::FadeTo::create(kBlinkSeconds, 0), engine::FadeTo::create(kBlinkSeconds, 255))));
    }
    setSwallowsTouches(true);
    return true;
}

WKButton* WKSplashView::getBeginBtn() const { return beginBtn_.get(); }
void WKSplashView::setBeginBtn(WKButton* button) { beginBtn_ = button; }
engine::Array* WKSplashView::getBgImgArray() const { return bgImgArray_.get(); }
void WKSplashView::setBgImgArray(engine::Array* pictures) { bgImgArray_ = pictures; }

void WKSplashView::beginBtnAction(engine::Object*, unsigned)
{
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    // Held: leaving the parent may free the view while its button's handler still runs.
    engine::Ref<WKSplashView> keep = this;
    if (bridge->isSdkLogin()) {
        removeFromParent();
    } else if (getBgImgArray()) {
        for (engine::Object* picture : *getBgImgArray()) static_cast<engine::Node*>(picture)->stopAllActions();
    }
    bridge->showLoginPanel();
}

void WKSplashView::initBgImgPointX()
{
    lineUpPictures(getBgImgArray());
}

void WKSplashView::moveBgImg()
{
    panPictures(getBgImgArray(), getMoveByLength(), static_cast<float>(getDuration()) * getMaxWinScaleSize(), this,
                engine::selector<engine::CallFuncNSelector>(&WKSplashView::moveBgImgFinished));
}

void WKSplashView::moveBgImgFinished(engine::Node*)
{
    initBgImgPointX();
    moveBgImg();
}
