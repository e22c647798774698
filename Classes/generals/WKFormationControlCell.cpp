// One position of the formation board.
#include "generals/WKFormationControlCell.h"

#include "core/WKPlayerInfo.h"
#include "framework/plainNames.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>
#include <string>

namespace {

// Shows one board position as layers of a button: a background that follows the enabled state, a
// portrait at depth 0, and two frames above it. init creates the frames once and hides them;
// afterwards the mark setters only switch their visibility and keep a flag. setItem changes the id
// and the portrait but neither the marks nor the enabled state, so the board sets those
// separately.
constexpr const char* kOpenBackground = "ui/ccbResources/wujiangmokuai/buzhen_pic_buzhenwujiangdi.png";
constexpr const char* kClosedBackground = "ui/ccbResources/wujiangmokuai/buzhen_pic_meiyouwujiangdi.png";
constexpr const char* kSelectedPicture = "ui/ccbResources/wujiangmokuai/wujiang_xuanzhong_xiao.png";
constexpr const char* kHighlightPictures = "ui/ccbResources/wujiangmokuai/wujiang_pic_xunlianxuanzhong%d.png";
constexpr const char* kFallbackPortrait = "Icon.png";
constexpr float kHighlightFrameDelay = 0.3f;
// Above the portrait, which is added at 0, so that both frames stay visible over it.
constexpr int kFrameZ = 99;

// The three invitation pictures one after the other for ever; missing pictures are left out.
engine::Sprite* makeHighlightFrame()
{
    engine::Sprite* frame = engine::Sprite::create();
    if (!frame) return nullptr;
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    engine::Array* frames = engine::Array::create();
    for (int i = 1; i <= 3; ++i) {
        char path[128];
        std::snprintf(path, sizeof path, kHighlightPictures, i);
        engine::Texture2D* texture = textures->addImage(path);
        if (!texture) continue;
        const engine::Size size = texture->getContentSize();
        engine::SpriteFrame* picture =
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
        // The first picture that loaded is shown at once. The test is on the array, not on i,
        // because picture 1 may be the missing one.
        if (frames->count() == 0) frame->setDisplayFrame(picture);
        frames->addObject(picture);
    }
    // With no picture at all the empty sprite is still returned, so init does not fail for it.
    // With all three, one round takes 0.9 seconds.
    if (frames->count() > 0) {
        engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, kHighlightFrameDelay);
        frame->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    return frame;
}

// Characters, not bytes: portrait names may be written in Chinese.
size_t characterCount(const std::string& text)
{
    size_t count = 0;
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are not
    // counted: "关羽" has six bytes but counts as 2, and "a1" also counts as 2.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

WKFormationControlCell* WKFormationControlCell::create() { return engine::createAutoreleased<WKFormationControlCell>(); }

WKFormationControlCell::WKFormationControlCell() = default;
WKFormationControlCell::~WKFormationControlCell() = default;

const char* WKFormationControlCell::getClassName() const { return "WKFormationControlCell"; }

// --- Fields ---

engine::Sprite* WKFormationControlCell::getGeneralAvatar() const { return generalAvatar_; }
void WKFormationControlCell::setGeneralAvatar(engine::Sprite* avatar) { generalAvatar_ = avatar; }
engine::Sprite* WKFormationControlCell::getHighlightFrame() const { return highlightFrame_; }
void WKFormationControlCell::setHighlightFrame(engine::Sprite* frame) { highlightFrame_ = frame; }
engine::Sprite* WKFormationControlCell::getSelectedFrame() const { return selectedFrame_; }
void WKFormationControlCell::setSelectedFrame(engine::Sprite* frame) { selectedFrame_ = frame; }
engine::String* WKFormationControlCell::getItem() const { return item_; }
void WKFormationControlCell::setItem(engine::String* generalId) { item_ = generalId; }

bool WKFormationControlCell::holdsGeneral() const { return item_ && !item_->getString().empty(); }

// --- Building ---

bool WKFormationControlCell::init()
{
    if (!WKButton::init()) return false;
    addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKFormationControlCell::cellTapped),
        engine::kControlEventTouchUpInside);
    // The board opens and closes a cell only through setEnabled, and these two states then select
    // the background. A picture that cannot be loaded is skipped and does not stop the
    // initialisation.
    if (engine::Scale9Sprite* open = engine::Scale9Sprite::create(kOpenBackground))
        setBackgroundSpriteForState(open, engine::kControlStateNormal);
    if (engine::Scale9Sprite* closed = engine::Scale9Sprite::create(kClosedBackground))
        setBackgroundSpriteForState(closed, engine::kControlStateDisabled);
    const engine::Size size(kWidth, kHeight);
    // The board reads this content size to space its cells, so it must be set before init returns.
    setContentSize(size);
    setPreferredSize(size);

    engine::Sprite* selected = engine::Sprite::create(kSelectedPicture);
    // An empty sprite stands in for a missing picture, so the calls below have an object to work
    // on.
    if (!selected) selected = engine::Sprite::create();
    selected->setAnchorPoint(engine::Point(0, 0));
    selected->setPosition(engine::Point(0, 0));
    selected->setVisible(false);
    addChild(selected, kFrameZ);
    setSelectedFrame(selected);

    engine::Sprite* highlight = makeHighlightFrame();
    // Failing here fails the cell, and with it the whole board, whose init stops at the first cell
    // it cannot create.
    if (!highlight) return false;
    highlight->setAnchorPoint(engine::Point(0.5f, 0.5f));
    highlight->setPosition(engine::Point(kWidth / 2, kHeight / 2));
    highlight->setVisible(false);
    addChild(highlight, kFrameZ);
    setHighlightFrame(highlight);
    return true;
}

// --- Showing ---

void WKFormationControlCell::removeAvatar()
{
    // The portrait leaves the node tree before the reference is dropped, while the field still
    // keeps it alive. Without a portrait nothing happens, so this can be called at any time.
    if (generalAvatar_) generalAvatar_->removeFromParent();
    setGeneralAvatar(nullptr);
}

void WKFormationControlCell::setItem(engine::String* generalId, engine::String* picture)
{
    // The id is stored ahead of every early return, so holdsGeneral stays right when no portrait
    // can be shown. Closed positions pass null for both arguments, which clears the id and the
    // portrait.
    setItem(generalId);
    if (!picture || characterCount(picture->getString()) < 2) {
        removeAvatar();
        return;
    }
    // The lookup may give no name; the picture name from the data is then used unchanged.
    engine::String* name = WKPlayerInfo::chgInitializeGeneralPic(picture->getCString());
    const std::string shown = name ? name->getString() : picture->getString();
    removeAvatar();
    // The name comes from the reply: any other than a plain name shows the fallback portrait.
    engine::Sprite* avatar = nullptr;
    if (isPlainName(shown)) {
        avatar = engine::Sprite::create("wujiang/" + shown + ".png");
    } else {
        engine::log("formation cell: not a plain picture name (%s)", shown.c_str());
    }
    if (!avatar) avatar = engine::Sprite::create(kFallbackPortrait);
    // When even the fallback cannot be loaded, the old portrait is already gone and the cell shows
    // none, but it keeps its id.
    if (!avatar) return;
    setGeneralAvatar(avatar);
    addChild(avatar, 0);
    avatar->setScale(kAvatarScale);
    // The middle of the cell, (45.5, 43) for 91 by 86.
    avatar->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
}

void WKFormationControlCell::setCellHighlighted(bool highlighted)
{
    if (highlightFrame_) highlightFrame_->setVisible(highlighted);
    // Set even without a frame: the board reads this flag, not the sprite, to tell a placement
    // from a pick.
    highlighted_ = highlighted;
}

void WKFormationControlCell::setCellSelected(bool selected)
{
    if (selectedFrame_) selectedFrame_->setVisible(selected);
    selected_ = selected;
}

void WKFormationControlCell::cellTapped(engine::Object*, unsigned) {}
