/*
 * Covers the whole window with the login background, a spinner, a loading text and a board of
 * tips, and keeps them changing without outside help. `init` builds the nodes, stores the two
 * labels and the tip array in members, then reads the tips and starts two clocks: a one-second
 * timer that rewrites the loading text and a repeating action that puts a new tip on the board.
 * Both clocks reach the labels and tips through those members, so the members are set before the
 * clocks start.
 */
#include "login/WKWaitFilmView.h"

#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "login/loginScreenParts.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Animation.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>

namespace {
constexpr const char* kBackground = "login/startFilm_pic_bg1.jpg";
constexpr const char* kSpinnerFrame = "general/juhua%d.png";
// Counts only the added dots: `kLoadingText` ends in one of its own, so the text shows from 1 to
// 8.
constexpr int kMaxDots = 7;
constexpr float kTipInterval = 6.0f;
}  // namespace

WKWaitFilmView* WKWaitFilmView::create()
{
    return engine::createAutoreleased<WKWaitFilmView>();
}

const char* WKWaitFilmView::getClassName() const
{
    return "WKWaitFilmView";
}

bool WKWaitFilmView::init()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // The view spans the window, so the positions below are worked out from the window size. When
    // the base set-up fails, nothing has been added or scheduled yet.
    if (!WKView::init(engine::Rect(0, 0, win.width, win.height))) return false;
    setColor(engine::Color3B(0, 0, 0));
    setFillAlpha(150);
    const float scaleX = getWinScaleX();
    const float scaleY = getWinScaleY();
    const float minScale = getMinWinScaleSize();
    const float maxScale = getMaxWinScaleSize();

    addPicture(this, kBackground, engine::Point(win.width / 2, win.height / 2), 0.83f * maxScale);
    if (engine::Sprite* logo = addPicture(this, "login/login_logo1.png",
                                          engine::Point(20 * scaleX, win.height - 20 * scaleY), minScale,
                                          engine::Point(0, 1))) {
        // Both logos are placed in their corners but start hidden; nothing in this class shows
        // them.
        logo->setVisible(false);
    }
    if (engine::Sprite* logo = addPicture(this, "login/login_logo2.png",
                                          engine::Point(win.width - 20 * scaleX, 20 * scaleY), minScale,
                                          engine::Point(1, 0))) {
        logo->setVisible(false);
    }

    // The tip label lives on the board; without the board picture it stands alone on the view.
    engine::Node* board = addPicture(this, "login/login_tips.png", engine::Point(win.width / 2, 60 * scaleY),
                                     minScale, engine::Point(0.5f, 0.5f), 2);
    engine::Size boardSize = board ? board->getContentSize() : engine::Size(180, 38);
    engine::LabelTTF* tip =
        createLabel(engine::Size(boardSize.width - 180, boardSize.height - 38), 24, engine::TextAlignment::Center);
    tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // As a child of the board the label is placed in the board's own coordinates: (300, 43) on a
    // 600 by 78 board, which is 4 above its middle.
    tip->setPosition(engine::Point(boardSize.width / 2, boardSize.height / 2 + 4));
    if (board) {
        board->addChild(tip);
    } else {
        addChild(tip, 2);
    }
    setInfoLabel(tip);

    engine::LabelTTF* loading = createLabel(engine::Size(400, 30), 20, engine::TextAlignment::Left);
    loading->setColor(engine::Color3B(0, 0, 0));
    loading->setString(kLoadingText);
    // Anchored at its left edge and aligned left, the text keeps its start in place while the dots
    // grow to the right; centred, it would shift every second.
    loading->setAnchorPoint(engine::Point(0, 0.5f));
    loading->setScale(minScale);
    loading->setPosition(engine::Point(getContentSize().width / 2 - 70 * scaleX,
                                       getContentSize().height / 2 - 80 * maxScale));
    addChild(loading, 1);
    setLoadingStr(loading);

    // The array must exist before `loadInfo`, because `appendFileLines` returns without reading
    // when it is null, and it must be filled before `randomInfo` begins to draw from it.
    setInfoArray(engine::Array::create());
    loadInfo();
    runAnimate();
    randomInfo();
    return true;
}

engine::LabelTTF* WKWaitFilmView::getInfoLabel() const { return infoLabel_.get(); }
void WKWaitFilmView::setInfoLabel(engine::LabelTTF* label) { infoLabel_ = label; }
engine::Array* WKWaitFilmView::getInfoArray() const { return infoArray_.get(); }
void WKWaitFilmView::setInfoArray(engine::Array* tips) { infoArray_ = tips; }
engine::LabelTTF* WKWaitFilmView::getLoadingStr() const { return loadingStr_.get(); }
void WKWaitFilmView::setLoadingStr(engine::LabelTTF* label) { loadingStr_ = label; }

void WKWaitFilmView::loadInfo()
{
    appendFileLines(getInfoArray(), kTipsFile, false);
}

void WKWaitFilmView::runAnimate()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* spinner = addPicture(this, "general/juhua1.png", engine::Point(win.width / 2, win.height / 2),
                                             getMinWinScaleSize(), engine::Point(0.5f, 0.5f), 1)) {
        engine::Animation* animation = engine::Animation::create();
        for (int i = 1; i <= 5; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, kSpinnerFrame, i);
            engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(name);
            // A picture that does not load is left out and the cycle gets shorter. With all five,
            // one turn takes 5 x 0.1 s = 0.5 s.
            if (!texture) continue;
            engine::Size size = texture->getContentSize();
            animation->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)));
        }
        animation->setDelayPerUnit(0.1f);
        spinner->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    // Stands outside the spinner's block, so the dots keep growing even when the spinner picture
    // does not load.
    schedule(engine::selector<engine::ScheduleSelector>(&WKWaitFilmView::runLoadingStr), 1.0f);
}

void WKWaitFilmView::randomInfo()
{
    // The callback comes before the delay, so a tip is shown as soon as the sequence starts; the
    // other way round the board would stay empty for the first 6 seconds.
    runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKWaitFilmView::infoBackCall)),
        engine::DelayTime::create(kTipInterval))));
}

void WKWaitFilmView::infoBackCall()
{
    // No tips (a missing or empty file) leaves the board empty instead of dividing by zero.
    std::string tip = randomEntry(getInfoArray());
    if (getInfoLabel()) getInfoLabel()->setString(tip);
}

void WKWaitFilmView::runLoadingStr(float)
{
    // The count runs 0, 1, ... 7 and then 0 again, a cycle of eight ticks. The text is built anew
    // from `kLoadingText` each time, so dots never pile up on the old string.
    dotCount_ = dotCount_ < kMaxDots ? dotCount_ + 1 : 0;
    if (getLoadingStr()) getLoadingStr()->setString(std::string(kLoadingText) + std::string(dotCount_, '.'));
}
