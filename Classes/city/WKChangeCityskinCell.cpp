/*
 * Builds a tile for one city skin and carries a tap on it through to the server and back. Creation
 * lays out the parts with skin 0's pictures, then swaps in those of the requested skin; the page
 * afterwards drives the look through the selected and enabled setters. A tap leads to a
 * confirmation, the accept sends the command, and the reply arrives at the same cell, which is its
 * target. The player's record changes only in that reply, and then the page and the city scene are
 * told to refresh.
 */
#include "city/WKChangeCityskinCell.h"

#include "city/WKChangeCityskinPage.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "framework/WKLabel.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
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

constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kUnselectedPicture = "ui/ccbResources/zhuchengpifu/huanpifu_pic_weixuanzhong.png";
constexpr const char* kSelectedPicture = "ui/ccbResources/zhuchengpifu/huanpifu_pic_xuanzhong.png";
constexpr const char* kBadgeFramePicture = "ui/ccbResources/zhuchengpifu/huanpifu_pic_vipkuang.png";
constexpr const char* kBannerPicture = "del/qita/h1image34.png";
constexpr const char* kBannerSecondPicture = "del/qita/h1image35.png";
constexpr const char* kNamePlatePicture = "ui/ccbResources/zhuchengpifu/huanpifu_pic_luoma.png";
constexpr const char* kConfirmText = "您确定要更换主城皮肤吗？";
constexpr const char* kChangedText = "成功更换皮肤！";

// The button is centred in this square, so it leaves (150 - 148) / 2 = 1 unit free at each side
// and (150 - 106) / 2 = 22 above and below.
const engine::Rect kCellRect(0, 0, 150, 150);
const engine::Size kButtonSize(148, 106);
// One rectangle cuts both banner pictures, so the two frames have the same size and the banner
// does not jump while it waves.
const engine::Rect kBannerFrameRect(0, 0, 37, 38);
constexpr float kBannerFrameDelay = 0.2f;

// The VIP level each skin id needs, by id.
constexpr int kVipNeeded[WKChangeCityskinCell::kLastSkinId + 1] = {0, 2, 3, 4, 5, 5, 6, 6, 7, 7, 7};

// The format must hold exactly one %d, and the overload below exactly one %s; the type of the
// second argument picks between them. Output longer than the buffer is cut off by snprintf, here
// after 127 characters.
std::string formatted(const char* format, int value)
{
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string formatted(const char* format, const std::string& value)
{
    char text[256];
    std::snprintf(text, sizeof text, format, value.c_str());
    return text;
}

// A sprite of the picture, or an empty one when it is missing, so the cell has all its parts.
engine::Sprite* pictureOrEmpty(const char* file)
{
    // The callers use the result without a null check, which is why a missing file gives an empty
    // sprite and not null.
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

// Shows the whole picture on the sprite; a missing picture leaves the sprite as it was.
void showPicture(engine::Sprite* sprite, const std::string& file)
{
    if (!sprite) return;
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file);
    if (!texture) return;
    sprite->setTexture(texture);
    // The rect is taken from the new texture's own size, because the old and new pictures may
    // differ in size and the old rect would then cut out the wrong part.
    const engine::Size size = texture->getContentSize();
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

// The banner's two pictures, one after the other for ever; a missing picture leaves it still.
void waveBanner(engine::Sprite* banner)
{
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    engine::Texture2D* first = textures->addImage(kBannerPicture);
    engine::Texture2D* second = textures->addImage(kBannerSecondPicture);
    // Both textures are needed before an animation is built; with two frames of 0.2 seconds a full
    // wave takes 0.4 seconds.
    if (!first || !second) return;
    engine::Array* frames = engine::Array::create();
    frames->addObject(engine::SpriteFrame::createWithTexture(first, kBannerFrameRect));
    frames->addObject(engine::SpriteFrame::createWithTexture(second, kBannerFrameRect));
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, kBannerFrameDelay);
    banner->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// The record is looked up afresh on each use and may be null, so callers test it first.
WKPlayerInfo* player() { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

}  // namespace

WKChangeCityskinCell* WKChangeCityskinCell::create() { return engine::createAutoreleased<WKChangeCityskinCell>(); }

WKChangeCityskinCell* WKChangeCityskinCell::create(int skinId)
{
    WKChangeCityskinCell* cell = create();
    if (!cell) return nullptr;
    // The ids must be set before showSkin, which reads them to choose the pictures. The page is
    // not set here: the owner has to call setDelegateView, or a successful change will not refresh
    // it.
    cell->setSkinId(skinId);
    cell->setVipId(vipNeededFor(skinId));
    cell->showSkin();
    return cell;
}

int WKChangeCityskinCell::vipNeededFor(int skinId)
{
    // The range test guards the table index: id 4 gives VIP 5 and id 10 gives VIP 7, while -1 and
    // 11 give 0.
    return skinId >= 0 && skinId <= kLastSkinId ? kVipNeeded[skinId] : 0;
}

WKChangeCityskinCell::WKChangeCityskinCell() = default;
WKChangeCityskinCell::~WKChangeCityskinCell() = default;

const char* WKChangeCityskinCell::getClassName() const { return "WKChangeCityskinCell"; }

// --- Fields ---

WKChangeCityskinPage* WKChangeCityskinCell::getDelegateView() const { return delegateView_.get(); }
void WKChangeCityskinCell::setDelegateView(WKChangeCityskinPage* page) { delegateView_ = page; }
engine::Sprite* WKChangeCityskinCell::getSelectedImg() const { return selectedImg_; }
// The setters of the parts only replace the held reference. They neither add the new node to the
// cell nor remove the old one from it; init does its own addChild beside each call.
void WKChangeCityskinCell::setSelectedImg(engine::Sprite* sprite) { selectedImg_ = sprite; }
WKButton* WKChangeCityskinCell::getSkinButton() const { return skinButton_; }
void WKChangeCityskinCell::setSkinButton(WKButton* button) { skinButton_ = button; }
engine::Sprite* WKChangeCityskinCell::getFlagImage() const { return flagImage_; }
void WKChangeCityskinCell::setFlagImage(engine::Sprite* sprite) { flagImage_ = sprite; }
WKLabel* WKChangeCityskinCell::getFlagLabel() const { return flagLabel_; }
void WKChangeCityskinCell::setFlagLabel(WKLabel* label) { flagLabel_ = label; }
engine::Sprite* WKChangeCityskinCell::getVipPic() const { return vipPic_; }
void WKChangeCityskinCell::setVipPic(engine::Sprite* sprite) { vipPic_ = sprite; }
engine::Sprite* WKChangeCityskinCell::getnamePic() const { return namePic_; }
void WKChangeCityskinCell::setnamePic(engine::Sprite* sprite) { namePic_ = sprite; }
engine::Sprite* WKChangeCityskinCell::getVipBg() const { return vipBg_; }
void WKChangeCityskinCell::setVipBg(engine::Sprite* sprite) { vipBg_ = sprite; }

// --- Building ---

bool WKChangeCityskinCell::init()
{
    if (!WKView::init(kCellRect)) return false;
    setSwallowsTouches(false);
    const engine::Size size = getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);

    engine::Sprite* selected = pictureOrEmpty(kUnselectedPicture);
    selected->setAnchorPoint(engine::Point(0.5f, 0.5f));
    selected->setPosition(centre);
    addChild(selected);
    setSelectedImg(selected);

    engine::Sprite* badgeFrame = pictureOrEmpty(kBadgeFramePicture);
    badgeFrame->setAnchorPoint(engine::Point(0.5f, 0));
    // With a 150 x 150 cell this is (110, 115). The anchor is the middle of the lower edge, so the
    // frame stands on that point in the upper right and reaches past the cell's top if it is
    // taller than 35.
    badgeFrame->setPosition(engine::Point(size.width / 2 + 35, size.height - 35));
    addChild(badgeFrame);
    setVipBg(badgeFrame);
    // The VIP 1 badge is a starting picture; it stays on screen when showSkin finds no badge for
    // the cell's own level.
    engine::Sprite* badge = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("chongzhi_pic_vip1.png");
    if (!badge) badge = engine::Sprite::create();
    badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The badge is a child of the frame, so its position is in the frame's coordinates and it
    // moves and hides together with the frame.
    badge->setPosition(engine::Point(badgeFrame->getContentSize().width / 2, badgeFrame->getContentSize().height / 2));
    badgeFrame->addChild(badge);
    setVipPic(badge);

    WKButton* button = WKButton::create();
    if (!button) return false;
    button->setZoomOnTouchDown(true);
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setPosition(centre);
    addChild(button);
    setSkinButton(button);
    // This has to follow setSkinButton, since the method fetches the button through its getter and
    // returns without doing anything when there is none.
    showSkinButtonPictures(0);
    button->setPreferredSize(kButtonSize);
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKChangeCityskinCell::buttonAction),
        engine::kControlEventTouchUpInside);

    engine::Sprite* banner = pictureOrEmpty(kBannerPicture);
    // Anchored by its lower right corner at the cell's centre, the banner fills space up and to
    // the left of it. Order 2 draws it above the button.
    banner->setAnchorPoint(engine::Point(1, 0));
    banner->setPosition(centre);
    addChild(banner, 2);
    setFlagImage(banner);
    WKLabel* bannerText = WKLabel::create();
    if (!bannerText) return false;
    // The flag text is read once, while the cell is built; nothing in the cell refreshes it later.
    // Without a record or a flag the banner stays blank.
    WKPlayerInfo* record = player();
    engine::String* flag = record ? record->getFlag() : nullptr;
    bannerText->setString(flag ? flag->getString() : std::string());
    bannerText->setColor(engine::Color3B(0, 0, 0));
    const engine::Size bannerSize = banner->getContentSize();
    bannerText->setPosition(engine::Point(bannerSize.width / 2 - 4, bannerSize.height / 2 + 2));
    // As a child of the banner, the text disappears with it when setEnabledTapped hides the
    // banner.
    banner->addChild(bannerText);
    setFlagLabel(bannerText);
    waveBanner(banner);

    engine::Sprite* namePlate = pictureOrEmpty(kNamePlatePicture);
    namePlate->setPosition(engine::Point(-11, size.height / 2 + 4));
    addChild(namePlate, 2);
    // The plate stays hidden unless showSkin finds a skin that has one.
    namePlate->setVisible(false);
    setnamePic(namePlate);
    return true;
}

void WKChangeCityskinCell::showSkinButtonPictures(int skinId)
{
    WKButton* button = getSkinButton();
    if (!button) return;
    // Skin 3, for example, uses zhucheng_v3.png while the button is enabled and
    // zhucheng_v3_hei.png while it is disabled.
    const std::string normal = formatted("ui/ccbResources/zhuchengpifu/zhucheng_v%d.png", skinId);
    const std::string disabled = formatted("ui/ccbResources/zhuchengpifu/zhucheng_v%d_hei.png", skinId);
    // A missing picture keeps the background the state had.
    if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(normal))
        button->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
    if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(disabled))
        button->setBackgroundSpriteForState(picture, engine::kControlStateDisabled);
}

void WKChangeCityskinCell::showSkin()
{
    showSkinButtonPictures(getSkinId());
    if (getVipPic()) {
        // The badge follows the VIP level and not the skin id: skin 4 needs VIP 5 and so looks for
        // chongzhi_pic_vip5.png.
        const std::string frame = formatted("chongzhi_pic_vip%d.png", getVipId());
        // A badge not in the sheet leaves the one shown.
        if (engine::SpriteFrame* badge = WKResourceManager::sharedInstance()->getSpriteFrame(frame.c_str()))
            getVipPic()->setDisplayFrame(badge);
    }
    // Skins 1 and 5 are the two with a name plate and a special badge frame. The plate's name is
    // only stored here; its picture is loaded by setSelected, so the owner must call that once
    // before skin 1 shows its own plate in place of the one from init.
    if (getSkinId() == 1 || getSkinId() == 5) {
        if (getnamePic()) getnamePic()->setVisible(true);
        setNamePicStr(getSkinId() == 1 ? "huanpifu_pic_hefeng" : "huanpifu_pic_luoma");
        setVipBgStr("huanpifu_pic_vipkuang1");
    }
    if (!getVipBgStr().empty()) showPicture(getVipBg(), formatted("ui/ccbResources/zhuchengpifu/%s.png", getVipBgStr()));
}

// --- State ---

void WKChangeCityskinCell::setSelected(bool flag)
{
    showPicture(getSelectedImg(), flag ? kSelectedPicture : kUnselectedPicture);
    // An empty name means the skin has no plate. For skin 5 the selected plate is
    // huanpifu_pic_luoma2.png and the plain one huanpifu_pic_luoma.png.
    if (getNamePicStr().empty()) return;
    showPicture(getnamePic(), formatted(flag ? "ui/ccbResources/zhuchengpifu/%s2.png" : "ui/ccbResources/zhuchengpifu/%s.png",
                                        getNamePicStr()));
}

void WKChangeCityskinCell::setEnabledTapped(bool flag)
{
    // Disabling the button also brings up its "_hei" background, set as the disabled state's
    // picture. The in-use frame is not touched, so selected and enabled can be set in either
    // order.
    if (getSkinButton()) getSkinButton()->setEnabled(flag);
    if (getFlagImage()) getFlagImage()->setVisible(flag);
}

// --- Choosing ---

void WKChangeCityskinCell::buttonAction(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    WKPlayerInfo* record = player();
    // The click sound has already played by now, so a tap on the skin in use is heard but opens
    // nothing. Without a player record the comparison is skipped and the confirmation still
    // appears.
    if (record && record->getCityskin() == getSkinId()) return;
    WKAlertPanel* confirm = WKAlertPanel::create(
        kConfirmText, true, this, engine::selector<engine::ControlSelector>(&WKChangeCityskinCell::confirmAccepted),
        false);
    if (confirm) confirm->show();
}

void WKChangeCityskinCell::confirmAccepted(engine::Object*, unsigned) { sendChangekinCommand(); }

void WKChangeCityskinCell::sendChangekinCommand()
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The id travels as text, so skin 7 is sent as "7". Nothing is changed locally at this point;
    // the cell waits for the reply under kChangeSkinTag.
    parameters->setObject(engine::String::create(std::to_string(getSkinId())), "citySkin");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "mainCity", "changeCitySkin", parameters,
                                                                 kChangeSkinTag, true);
}

void WKChangeCityskinCell::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Errors are handled before the tag is looked at, so a failure under any tag is shown and
    // leaves the record, page and city as they were. An empty error string counts as success.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    // The null test must come first, because building a std::string from a null pointer is
    // undefined. The comparison is by content, not by address.
    if (!tag || std::string(tag) != kChangeSkinTag) return;
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(kChangedText,
                                                                               engine::Color3B(255, 255, 255));
    WKPlayerInfo* record = player();
    // "skin" counts only when it is an engine::String; a missing value or another type goes to the
    // log branch and the record keeps its old skin. The stored id is the server's, not the cell's
    // own.
    const bool hasSkin = data && dynamic_cast<engine::String*>(data->objectForKey("skin"));
    if (record && hasSkin) {
        record->setCityskin(integerForKey(data, "skin"));
    } else if (record) {
        // Without the server's word the skin in use is not known to have changed.
        engine::log("city skin: change reply without \"skin\" (asked for %d)", getSkinId());
    }
    // The refreshes come after the record is written, so code that reads the skin from it finds
    // the new one. They also run when the reply carried no skin. The page is held weakly and may
    // be gone by now, hence the test.
    if (WKChangeCityskinPage* page = getDelegateView()) page->updateInfo();
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateCity();
}
