// The grid cell: its parts by scheme, the fill of each scheme and the tap.
#include "widgets/WKListCell.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/itemColors.h"
#include "framework/WKButton.h"
#include "framework/plainNames.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabel.h"
#include "widgets/pictureButtons.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <string>

namespace {

constexpr const char* kTapSound = "music/anniu.mp3";
constexpr const char* kNameStrip = "ui/ccbResources/kongjian/wupin_pic_xiaoheidi.png";
constexpr const char* kNameFrame = "ui/ccbResources/diquwanjia/diqu_pic_mingzikuang.png";
constexpr const char* kNameFrameSelected = "ui/ccbResources/diquwanjia/diqu_pic_mingzikuangH.png";
constexpr const char* kStatusIcon = "ui/ccbResources/kongjian/wunpin_pic_dengdailingqu.png";
constexpr const char* kSelectedPicture = "ui/ccbResources/wupin/wupin_pic_xuanzhong.png";
constexpr const char* kEquipFrame = "ui/ccbResources/wujiangmokuai/wujiang_btn_huanzhuangbei.png";
constexpr const char* kEquipFrameSelected = "ui/ccbResources/wujiangmokuai/wujiang_btn_huanzhuangbei2.png";
constexpr const char* kEquippedMark = "ui/ccbResources/wujiangmokuai/wujiang_pic_zhuangbeibiaoshi.png";
constexpr const char* kSecretaryFrame = "ui/ccbResources/xiaomishu/xiaomishu_pic_kuang.png";
constexpr const char* kSecretaryFrameSelected = "ui/ccbResources/xiaomishu/xiaomishu_btn_anniu2.png";
constexpr const char* kSeparator = "ui/ccbResources/wupin/qianghua_pic_xian.png";

// Schemes listed here get the name frame in `init` and no status icon, so `icon_` stays null for
// them; the rest get the icon and a selected picture instead.
bool usesNameFrame(int scheme)
{
    return scheme == 0 || scheme == 4 || scheme == 7 || scheme == 8 || scheme == 9 || scheme == 10 || scheme == 12;
}

// A null item reads as empty text. The value itself is not tested, so this relies on `valueForKey`
// returning an object for any key.
std::string textOf(engine::Dictionary* item, const char* key)
{
    return item ? item->valueForKey(key)->getString() : std::string();
}

int integerOf(engine::Dictionary* item, const char* key)
{
    return item ? item->valueForKey(key)->intValue() : 0;
}

// The length tests in `setItem` and `fillPicture` see the name as `WKPlayerInfo` returns it, not
// the raw text of the item.
std::string generalName(engine::Dictionary* item, const char* key)
{
    return WKPlayerInfo::chgInitializeGeneralName(textOf(item, key).c_str())->getString();
}

// White stands in while there is no player info to ask.
engine::Color3B generalColor(engine::Dictionary* item)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    return player ? player->getGeneralNameColor(integerOf(item, "generalid")) : engine::Color3B(255, 255, 255);
}

}  // namespace

WKListCell* WKListCell::create(const engine::Size& size, int scheme, bool small)
{
    auto* cell = new WKListCell();
    if (!cell->init(size, scheme, small)) {
        // Deleted directly because the cell has not reached the autorelease pool yet; only a cell
        // that was built completely is handed to it.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

WKListCell::WKListCell() = default;
WKListCell::~WKListCell() = default;

const char* WKListCell::getClassName() const
{
    return "WKListCell";
}

WKButton* WKListCell::getCellButton() const { return cellButton_; }
// Swaps the pointer only: the old button stays a child of the cell, and the new one gets neither a
// parent nor the `btnClick` action here.
void WKListCell::setCellButton(WKButton* button) { cellButton_ = button; }
engine::LabelTTF* WKListCell::getCellLabel() const { return cellLabel_; }
void WKListCell::setCellLabel(engine::LabelTTF* label) { cellLabel_ = label; }
engine::Sprite* WKListCell::getIcon2() const { return icon2_; }
void WKListCell::setIcon2(engine::Sprite* icon) { icon2_ = icon; }
engine::Object* WKListCell::getCellTarget() const { return cellTarget_.get(); }
void WKListCell::setCellTarget(engine::Object* target) { cellTarget_ = target; }
WKLabel* WKListCell::getTitleLabel() const { return titleLabel_; }
void WKListCell::setTitleLabel(WKLabel* label) { titleLabel_ = label; }
WKLabel* WKListCell::getDetailLabel() const { return detailLabel_; }
void WKListCell::setDetailLabel(WKLabel* label) { detailLabel_ = label; }
engine::Sprite* WKListCell::getIcon() const { return icon_; }
void WKListCell::setIcon(engine::Sprite* icon) { icon_ = icon; }
engine::Sprite* WKListCell::getCellbg() const { return cellbg_; }
void WKListCell::setCellbg(engine::Sprite* background) { cellbg_ = background; }

void WKListCell::setCellAction(engine::Object* target, engine::ControlSelector action)
{
    // Target and action belong together: `btnClick` calls the action on this target, so changing
    // the target alone through `setCellTarget` requires an object of the class the action belongs
    // to.
    cellTarget_ = target;
    cellAction_ = action;
}

// --- Building ---

bool WKListCell::init(const engine::Size& size, int scheme, bool small)
{
    const float w = size.width;
    const float h = size.height;
    if (!WKView::init(engine::Rect(0, 0, w, h))) return false;
    // The scheme decides twice: here which parts exist, and in `setItem` which branch fills them.
    // The two have to agree when a scheme is added.
    scheme_ = scheme;

    WKButton* button = WKButton::create();
    if (!button) return false;
    button->setPreferredSize(size);
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    // Bound to touch down, so the tap is reported as the finger lands, not when it lifts.
    button->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKListCell::btnClick),
                                                engine::kControlEventTouchDown);
    addChild(button);
    cellButton_ = button;

    WKValueLabel* label = WKValueLabel::create(" ", "Helvetica", small ? 16 : 22);
    // Only a missing button or label fails the cell; the pictures below are optional, which is why
    // later code tests `icon_` and `icon2_`.
    if (!label) return false;
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(engine::Point(w / 2, h / 2));
    addChild(label, kLabelZ);
    cellLabel_ = label;
    // Kept for `fillPicture`, which places the label again from this size.
    cellSize_ = size;

    if (scheme == 2) {
        if (engine::Sprite* strip = engine::Sprite::create(kNameStrip)) {
            // Invisible until `fillPicture` finds a name long enough to need a strip behind it.
            strip->setOpacity(0);
            strip->setAnchorPoint(engine::Point(0.5f, 1));
            strip->setPosition(engine::Point(w / 2, h - 10));
            addChild(strip);
            icon2_ = strip;
        }
    }
    if (usesNameFrame(scheme)) {
        setButtonBackgrounds(kNameFrame, kNameFrameSelected, 0, 0);
    } else {
        if (engine::Sprite* icon = engine::Sprite::create(kStatusIcon)) {
            // Starts hidden; within `setItem` only scheme 1 makes it visible.
            icon->setOpacity(0);
            icon->setContentSize(engine::Size(32, 32));
            icon->setAnchorPoint(engine::Point(1, 0.5f));
            // The anchor is the middle of the right edge, so this places that edge outside the
            // cell: for a width of 200 it lies at 215 in a small cell and at 268 otherwise.
            icon->setPosition(engine::Point(w + (small ? 15 : 68), h / 2 - 2));
            addChild(icon);
            icon_ = icon;
        }
        // Only the selected state is set here. Schemes 1, 3, 5 and 6 replace it and add a normal
        // background when `setItem` runs.
        if (engine::Scale9Sprite* selected = engine::Scale9Sprite::create(kSelectedPicture)) {
            button->setBackgroundSpriteForState(selected, engine::kControlStateSelected);
        }
    }
    return true;
}

// The normal and selected backgrounds; a size of 0 takes the whole picture as its centre.
void WKListCell::setButtonBackgrounds(const char* normal, const char* selected, float width, float height)
{
    const engine::Rect rect(0, 0, width, height);
    if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(normal, rect, rect)) {
        cellButton_->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
    }
    // The two pictures load independently; if one fails, that state keeps the background it had.
    if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(selected, rect, rect)) {
        cellButton_->setBackgroundSpriteForState(picture, engine::kControlStateSelected);
    }
}

// --- Filling ---

void WKListCell::setName(const std::string& text)
{
    // The label can be null after `setCellLabel`, so the text is dropped in that case.
    if (cellLabel_) cellLabel_->setString(text);
}

void WKListCell::setItem(engine::Dictionary* item, bool)
{
    // Scheme 2 also reads `index_`, which must therefore be set before the item. A scheme without
    // a case, such as 11, leaves the cell as `init` built it.
    switch (scheme_) {
    case 0:
    case 9:
    case 10:
    case 12:
        setName(textOf(item, "name"));
        break;
    case 1: {
        const std::string name = generalName(item, "generalname");
        // The size counts bytes, not characters, so a single Chinese character in UTF-8 (three
        // bytes) passes. A shorter name leaves the label's text as it was, at first the space from
        // `init`.
        if (name.size() >= 2) setName(name);
        if (cellLabel_) {
            cellLabel_->setFontSize(26);
            cellLabel_->setColor(generalColor(item));
        }
        setButtonBackgrounds(kEquipFrame, kEquipFrameSelected, 266, 80);
        if (!icon_) break;
        if (integerOf(item, "inequip") == 1) {
            icon_->setContentSize(engine::Size(54, 58));
            if (engine::Texture2D* mark = engine::TextureCache::sharedTextureCache()->addImage(kEquippedMark)) {
                icon_->setTexture(mark);
            }
            icon_->setOpacity(255);
            // The scale stretches the 54 x 58 box to about 91 x 80. With the right-middle anchor
            // at (86, 72) it spans roughly x -5 to 86 and y 32 to 112.
            icon_->setScaleX(1.68f);
            icon_->setScaleY(1.38f);
            icon_->setPosition(engine::Point(86, 72));
        } else {
            // Hidden by opacity and not removed, so filling the cell again with an equipped item
            // can bring the mark back.
            icon_->setOpacity(0);
        }
        break;
    }
    case 2:
        fillPicture(item);
        break;
    case 3: {
        const std::string name = textOf(item, "name");
        if (name.size() >= 2) setName(name);
        setButtonBackgrounds(kEquipFrame, kEquipFrameSelected, 266, 80);
        break;
    }
    case 4: {
        const std::string name = textOf(item, "name");
        // A name under two bytes leaves the colour and font size alone as well as the text.
        if (name.size() >= 2) {
            setName(name);
            if (cellLabel_) {
                cellLabel_->setFontSize(22);
                // The colour index is the position less two: 5 asks for colour 3, 2 for colour 0.
                cellLabel_->setColor(itemColor(integerOf(item, "postion") - 2));
            }
        }
        break;
    }
    case 5: {
        // A level of 12 gives the name followed by " LV 12". There is no length test, so an empty
        // name still shows the level.
        setName(generalName(item, "generalname") + " LV " + std::to_string(integerOf(item, "generallevel")));
        if (cellLabel_) cellLabel_->setColor(generalColor(item));
        setButtonBackgrounds(kSecretaryFrame, kSecretaryFrameSelected, 178, 51);
        break;
    }
    case 6:
        // Same form as scheme 5, but the label keeps its colour, since a building has no general
        // to take one from.
        setName(textOf(item, "buildname") + " LV " + std::to_string(integerOf(item, "buildlevel")));
        setButtonBackgrounds(kSecretaryFrame, kSecretaryFrameSelected, 178, 51);
        break;
    case 7:
        setName(textOf(item, "playername"));
        break;
    case 8:
        setName(textOf(item, "equipname"));
        break;
    default:
        break;
    }
}

void WKListCell::fillPicture(engine::Dictionary* item)
{
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    const std::string pic = textOf(item, "pic");
    // The name becomes part of a file path, so anything but a plain name is logged and gets no
    // picture; the rest of the cell is still filled. A name of "1203" gives "zhuangbei/1203.jpg".
    if (!isPlainName(pic)) {
        engine::log("grid cell: not a plain picture name (%s)", pic.c_str());
    } else {
        const std::string file = "zhuangbei/" + pic + ".jpg";
        if (WKButton* picture = pictureButton(file)) {
            picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
            picture->setPosition(engine::Point(w / 2, h / 2));
            // The negative z puts the picture behind the cell button and the texts.
            addChild(picture, -1, kPictureTag);
        }
    }
    // True for indexes 1, 4 and 7 but not for 0, 2 or 3, so one cell in every three carries the
    // separator.
    if (index_ % 3 == 1) {
        if (engine::Sprite* separator = engine::Sprite::create(kSeparator)) {
            separator->setOpacity(100);
            separator->setAnchorPoint(engine::Point(0.5f, 0.5f));
            separator->setPosition(engine::Point(w - 48, h / 2 - 50));
            addChild(separator, 0, kSeparatorTag);
        }
    }
    const std::string name = generalName(item, "generalname");
    if (icon2_) {
        if (name.size() < 2) {
            icon2_->setOpacity(0);
        } else {
            // If the texture does not load, the strip keeps the one it was created with.
            if (engine::Texture2D* strip = engine::TextureCache::sharedTextureCache()->addImage(kNameStrip)) {
                icon2_->setTexture(strip);
            }
            // 200 of 255 leaves the strip slightly transparent, so the picture behind it shows
            // through.
            icon2_->setOpacity(200);
        }
    }
    // Set even when short or empty, unlike in schemes 1, 3 and 4, so a cell filled again with a
    // nameless item loses the earlier name.
    setName(name);
    if (cellLabel_) {
        // Moves the label from the centre, where `init` put it, to the top over the strip: in a
        // cell 120 high the label's top is at 112 and the strip's at 110.
        cellLabel_->setAnchorPoint(engine::Point(0.5f, 1));
        cellLabel_->setPosition(engine::Point(cellSize_.width / 2, cellSize_.height - 8));
    }
}

// --- Taps ---

void WKListCell::setCellSelected(bool selected)
{
    if (cellButton_) cellButton_->setSelected(selected);
}

void WKListCell::btnClick(engine::Object*, unsigned)
{
    // The sound comes before the target test, so a cell without an action still clicks.
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    engine::Object* target = cellTarget_.get();
    // The second argument carries the cell's index in the place of the control events: a tap on
    // the cell with index 4 arrives as 4, with the cell itself as sender.
    if (target && cellAction_) (target->*cellAction_)(this, static_cast<unsigned>(index_));
}
