// General tiles: their layout, the selection marker and the touches a tile takes.
#include "generals/WKGroupItem.h"

#include "core/WKPlayerInfo.h"
#include "framework/plainNames.h"
#include "generals/WKGroupItemList.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace {

// Builds a portrait tile from one general's row and turns touches on it into a selection. The
// creating call stores row, place, selector and target first, then lays out the children from the
// row. Fixed pictures come from a set that the tiles of one strip share, or by name for a tile
// made alone. A touch that begins moves the marker and has the owning list publish the row; when
// the touch ends, the button sounds and the selector runs on the target.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kPlatePicture = "ui/ccbResources/wujiangmokuai/xunlian_pic_mingpai.png";
constexpr const char* kFormationPlatePicture = "ui/ccbResources/wujiangmokuai/xunlian_pic_mingpai2.png";
constexpr const char* kFramePicture = "ui/ccbResources/tongyong/touming_btn.png";
constexpr const char* kMarkerPicture = "ui/ccbResources/tongyong/weipai_pic_xuanzhongshangren.png";
constexpr const char* kTrainingPicture = "ui/ccbResources/kongjian/wujiang_pic_xun.png";
// Puts the plate above the portrait frame, which is added later without a z order.
constexpr int kPlateZ = 2;
constexpr float kFrameSide = 102;

// The text at `key`; empty when missing. Valid while the entry stays.
const std::string& textOf(engine::Dictionary* info, const char* key)
{
    // Static, so the reference returned for a missing key stays valid after the call.
    static const std::string none;
    engine::String* text = info ? info->valueForKey(key) : nullptr;
    return text ? text->getString() : none;
}

// A picture that may be missing from the assets: an empty sprite keeps the tile's layout.
engine::Sprite* pictureOrEmpty(const std::string& path)
{
    if (engine::Sprite* sprite = engine::Sprite::create(path)) return sprite;
    engine::log("general tile: picture missing (%s)", path.c_str());
    return engine::Sprite::create();
}

// One of the fixed pictures: from the strip's set when an earlier tile found it, else by name
// (the set keeps what was found).
engine::Sprite* sharedPicture(const char* path, engine::Ref<engine::Texture2D>* known)
{
    // Two kinds of empty meet here: a null `known` means no set at all, while a null entry inside
    // it means that no tile has found this picture yet.
    if (known && *known) {
        if (engine::Sprite* sprite = engine::Sprite::createWithTexture(known->get())) return sprite;
    }
    engine::Sprite* sprite = pictureOrEmpty(path);
    if (known && sprite->getTexture()) *known = sprite->getTexture();
    return sprite;
}

// The portrait frame, with or without the strip's set; null only when even an empty one fails.
engine::Scale9Sprite* framePicture(WKGroupItemPictures* pictures)
{
    if (pictures && pictures->frame) {
        if (engine::Scale9Sprite* frame = engine::Scale9Sprite::createWithSpriteFrame(pictures->frame)) return frame;
    }
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kFramePicture);
    if (!frame) {
        engine::log("general tile: picture missing (%s)", kFramePicture);
        return engine::Scale9Sprite::create();
    }
    if (engine::Texture2D* texture = pictures ? frame->getTexture() : nullptr) {
        // The frame is remembered as a sprite frame covering the whole texture, the form in which
        // the branch above takes it.
        pictures->frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(engine::Point(), texture->getContentSize()));
    }
    return frame;
}

}  // namespace

// Defined here, where the includes give the full picture types that the header only
// forward-declares.
WKGroupItemPictures::WKGroupItemPictures() = default;
WKGroupItemPictures::~WKGroupItemPictures() = default;

WKGroupItem* WKGroupItem::_groupItem(engine::Dictionary* info, int index, engine::Object* target,
                                     engine::CallFuncSelector selector)
{
    // Without a set, each fixed picture is looked up by name.
    return _groupItem(info, index, target, selector, nullptr);
}

WKGroupItem* WKGroupItem::_groupItem(engine::Dictionary* info, int index, engine::Object* target,
                                     engine::CallFuncSelector selector, WKGroupItemPictures* pictures)
{
    auto* item = new WKGroupItem();
    if (!item->init()) {
        // Gives back the reference that new made; nothing else holds the tile yet.
        item->release();
        return nullptr;
    }
    item->autorelease();
    // Has to come before layOut, which reads the row for the plate, name, portrait and training
    // mark.
    item->setItemInfo(info);
    item->setIndex(index);
    item->setSelector(selector);
    item->setTarget(target);
    item->setSwallowsTouches(true);
    item->layOut(pictures);
    return item;
}

WKGroupItem::WKGroupItem() = default;
WKGroupItem::~WKGroupItem() = default;

const char* WKGroupItem::getClassName() const
{
    return "WKGroupItem";
}

engine::Object* WKGroupItem::getTarget() const { return target_.get(); }
void WKGroupItem::setTarget(engine::Object* target) { target_ = target; }
engine::Dictionary* WKGroupItem::getItemInfo() const { return itemInfo_; }
void WKGroupItem::setItemInfo(engine::Dictionary* info) { itemInfo_ = info; }
engine::Sprite* WKGroupItem::getSelectPic() const { return selectPic_; }
void WKGroupItem::setSelectPic(engine::Sprite* marker) { selectPic_ = marker; }

// The creating call has already laid the tile out. Nothing is removed first, so calling this on
// such a tile adds a second set of children.
void WKGroupItem::initUI()
{
    layOut(nullptr);
}

void WKGroupItem::layOut(WKGroupItemPictures* pictures)
{
    setContentSize(engine::Size(kWidth, kHeight));

    const bool inFormation = textOf(itemInfo_, "in_formation") == "1";
    engine::Sprite* plate =
        inFormation ? sharedPicture(kFormationPlatePicture, pictures ? &pictures->formationPlate : nullptr)
                    : sharedPicture(kPlatePicture, pictures ? &pictures->plate : nullptr);
    plate->setAnchorPoint(engine::Point(0, 0.5f));
    // Anchored at the middle of its left edge and placed at 55, half of the tile's height of 110.
    // The formation plate starts 3 units further left.
    plate->setPosition(inFormation ? engine::Point(-3, 55) : engine::Point(0, 55));
    addChild(plate, kPlateZ);
    const engine::Size plateSize = plate->getContentSize();

    // A copy rather than a reference, because the entry may be replaced just below.
    std::string name = textOf(itemInfo_, "generalname");
    if (engine::String* shown = WKPlayerInfo::chgInitializeGeneralName(name.c_str())) {
        name = shown->getString();
        // Written back so that later readers of the row, such as the list when it merges the
        // detail reply, see the same name as the tile.
        if (itemInfo_) itemInfo_->setObject(shown, "generalname");
    }
    // One character a line: the name reads top to bottom.
    if (engine::LabelTTF* label =
            engine::LabelTTF::create(name, "Helvetica-Bold", 20, engine::Size(28, 120),
                                     engine::TextAlignment::Center, engine::VerticalTextAlignment::Center)) {
        label->setColor(engine::Color3B(255, 255, 255));
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(engine::Point(plateSize.width / 2 + 1, plateSize.height / 2));
        plate->addChild(label);
    }

    engine::Scale9Sprite* frame = framePicture(pictures);
    // Without a frame there is no portrait and no marker either; selectPic_ then stays null, which
    // selectItem allows for.
    if (!frame) return;
    frame->setContentSize(engine::Size(kFrameSide, kFrameSide));
    frame->setAnchorPoint(engine::Point(0, 0.5f));
    // Starts where the plate ends, so the plate's width decides the place of the portrait.
    frame->setPosition(engine::Point(plateSize.width, 52));
    addChild(frame);
    const engine::Size frameSize = frame->getContentSize();

    std::string pic = textOf(itemInfo_, "pic");
    if (engine::String* shown = WKPlayerInfo::chgInitializeGeneralPic(pic.c_str())) {
        pic = shown->getString();
        if (itemInfo_) itemInfo_->setObject(shown, "pic");
    }
    // The name comes from the reply: only a plain name is looked up; any other leaves the
    // portrait empty.
    engine::Sprite* portrait = nullptr;
    if (isPlainName(pic)) {
        portrait = pictureOrEmpty("wujiang/" + pic + ".png");
    } else {
        engine::log("general tile: not a plain picture name (%s)", pic.c_str());
        portrait = engine::Sprite::create();
    }
    portrait->setAnchorPoint(engine::Point(0.5f, 0.5f));
    portrait->setPosition(engine::Point(frameSize.width / 2, frameSize.height / 2 + 2));
    // Portrait, marker and training mark are children of the frame, so their positions count from
    // its corner and they move with it.
    frame->addChild(portrait);

    engine::Sprite* marker = sharedPicture(kMarkerPicture, pictures ? &pictures->marker : nullptr);
    marker->setAnchorPoint(engine::Point(0.5f, 0.5f));
    marker->setPosition(engine::Point(frameSize.width / 2, frameSize.height / 2));
    marker->setVisible(false);
    frame->addChild(marker);
    selectPic_ = marker;

    if (textOf(itemInfo_, "trainflag") == "1") {
        engine::Sprite* training = sharedPicture(kTrainingPicture, pictures ? &pictures->training : nullptr);
        // The anchor sits at four fifths of the mark's width on the frame's top right corner, so
        // the last fifth hangs over the right edge.
        training->setAnchorPoint(engine::Point(0.8f, 1));
        training->setPosition(engine::Point(frameSize.width, frameSize.height));
        frame->addChild(training);
    }
}

// Changes the marker only. Which tile counts as selected is kept by the list, so callers update
// both.
void WKGroupItem::selectItem(bool flag)
{
    if (selectPic_) selectPic_->setVisible(flag);
}

bool WKGroupItem::ccTouchBegan(engine::Touch*, engine::Event*)
{
    // The selection's listeners may rebuild the strip, which lets go of this tile.
    engine::Ref<WKGroupItem> keep(this);
    if (auto* list = dynamic_cast<WKGroupItemList*>(target_.get())) {
        // The old marker goes off before the new one comes on. When the touched tile is already
        // the selected one, the reverse order would leave it unmarked.
        if (WKGroupItem* selected = list->getSelectItem()) selected->selectItem(false);
        selectItem(true);
        list->setSelectItem(this);
        list->setMarkIndex(index_);
        // Must follow setSelectItem, since it publishes the row of the list's selected tile. The
        // mark index set above lets a rebuilt strip select the same place again.
        list->generalInfo();
    }
    WKGuideManager::sharedInstance()->processNode(this);
    return true;
}

// A drag only logs: the window location is no position inside the strip, so the tile stays
// where the strip put it.
void WKGroupItem::ccTouchMoved(engine::Touch*, engine::Event*)
{
    engine::log("------------------move");
}

void WKGroupItem::ccTouchEnded(engine::Touch*, engine::Event*)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // The target is held weakly and reads as null once the list is gone; the touch then only plays
    // the sound.
    engine::Object* target = target_.get();
    if (target && selector_) (target->*selector_)();
}
