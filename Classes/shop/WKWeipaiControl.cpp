// The merchant-commission board: offer, pick and hand-on.
#include "shop/WKWeipaiControl.h"

#include "core/keyPaths.h"
#include "framework/WKButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kButtonBackground = "ui/ccbResources/weipai/weipai_pic_shangrendi.png";
constexpr const char* kSelected = "ui/ccbResources/tongyong/weipai_pic_xuanzhongred.png";
constexpr int kMerchantCount = 8;
constexpr float kColumnWidth = 95;
constexpr float kRowHeight = 140;

const char* const kMerchantPictures[kMerchantCount] = {
    "ui/ccbResources/weipai/weipai_pic_putongmashang.png",
    "ui/ccbResources/weipai/weipai_pic_gaojimashang.png",
    "ui/ccbResources/weipai/weipai_pic_xiyumashang.png",
    "ui/ccbResources/weipai/weipai_pic_bole.png",
    "ui/ccbResources/weipai/weipai_pic_putongpifengshang.png",
    "ui/ccbResources/weipai/weipai_pic_gaojipifengshang.png",
    "ui/ccbResources/weipai/weipai_pic_silupifengshang.png",
    "ui/ccbResources/weipai/weipai_pic_jiyunchang.png",
};

// The place of an id on the board's eight, counted from merchant 5: any id, negative or at the
// int's ends, falls on one of them.
int placeOf(int id)
{
    // Id 1 gives place 4, 5 gives 0 and 8 gives 3. The sum is made in 64 bits so that the largest
    // int does not overflow, and as % keeps the sign, -4 gives -1, which becomes 7.
    const int64_t place = (static_cast<int64_t>(id) + 3) % 8;
    return static_cast<int>(place < 0 ? place + 8 : place);
}

// Merchants 1 to 4 stand in the upper row (1), 5 to 8 in the lower one (0).
int rowOf(int id)
{
    return placeOf(id) / 4;
}

int columnOf(int id)
{
    return placeOf(id) % 4;
}

bool isMerchantId(int id)
{
    return id >= 1 && id <= kMerchantCount;
}

int merchantIdOf(engine::Dictionary* merchant)
{
    return integerForKey(merchant, "merchantid");
}

}  // namespace

engine::Color3B WeipaiColor(int type)
{
    // Types four apart share a colour, so the merchants above and below each other on the board
    // match; 1, 5 and any unknown type are white.
    switch (type) {
    case 2:
    case 6:
        return engine::Color3B(80, 169, 226);
    case 3:
    case 7:
        return engine::Color3B(97, 211, 135);
    case 4:
    case 8:
        return engine::Color3B(233, 134, 47);
    default:
        return engine::Color3B(255, 255, 255);
    }
}

WKWeipaiControl* WKWeipaiControl::create()
{
    return engine::createAutoreleased<WKWeipaiControl>();
}

WKWeipaiControl::WKWeipaiControl() = default;

WKWeipaiControl::~WKWeipaiControl() = default;

const char* WKWeipaiControl::getClassName() const
{
    return "WKWeipaiControl";
}

engine::Node* WKWeipaiControl::hitTest(engine::Touch* touch, engine::Event* event)
{
    // The qualified call goes straight to Node's search and passes over any hit test of WKControl.
    return Node::hitTest(touch, event);
}

bool WKWeipaiControl::init()
{
    if (!WKControl::init()) return false;
    setContentSize(engine::Size(470, 300));
    // showOne and reloadData use this array without a null check, so it has to exist before the
    // first reply arrives.
    setPicArray(engine::Array::create());
    for (int id = 1; id <= kMerchantCount; ++id) {
        WKButton* button = WKButton::create();
        engine::Scale9Sprite* normal = engine::Scale9Sprite::create(kButtonBackground);
        engine::Scale9Sprite* selected = engine::Scale9Sprite::create(kSelected);
        // A missing button fails the whole board, while a missing background only leaves that
        // state without a picture.
        if (!button) return false;
        if (normal) button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
        if (selected) button->setBackgroundSpriteForState(selected, engine::kControlStateSelected);
        button->setPreferredSize(engine::Size(102, 102));
        button->setContentSize(engine::Size(102, 102));
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKWeipaiControl::buttonTapped), engine::kControlEventTouchDown);
        button->setScale(0.77f);
        button->setAnchorPoint(engine::Point(0, 0));
        // Id 1 is in column 0 of row 1, at (9, 135); id 6 is in column 1 of row 0, at (104, -5).
        button->setPosition(engine::Point(columnOf(id) * kColumnWidth + 9, rowOf(id) * kRowHeight - 5));
        // The merchant id serves as the tag, and that is how reloadData, buttonTapped and
        // unselectAll connect a button with its merchant.
        addChild(button, 1, id);
    }
    engine::Sprite* select = engine::Sprite::create(kSelected);
    if (select) {
        select->setAnchorPoint(engine::Point(0, 0));
        select->setScale(1);
        select->setVisible(false);
    }
    setSelectPic(select);
    return true;
}

engine::Dictionary* WKWeipaiControl::getShangrenDic() const { return shangrenDic_; }
void WKWeipaiControl::setShangrenDic(engine::Dictionary* reply) { shangrenDic_ = reply; }
engine::Array* WKWeipaiControl::getPicArray() const { return picArray_; }
void WKWeipaiControl::setPicArray(engine::Array* nodes) { picArray_ = nodes; }
engine::Sprite* WKWeipaiControl::getSelectPic() const { return selectPic_; }
void WKWeipaiControl::setSelectPic(engine::Sprite* picture) { selectPic_ = picture; }

engine::Node* WKWeipaiControl::getChildByIndex(int index)
{
    return getChildByTag(index);
}

// --- Offer ---

void WKWeipaiControl::showOne(engine::Dictionary* merchant)
{
    if (!merchant) return;
    const int id = merchantIdOf(merchant);
    const float x = columnOf(id) * kColumnWidth;
    const float y = rowOf(id) * kRowHeight;
    // An id outside 1 to 8 has no picture; its price is still shown where the table puts it.
    if (isMerchantId(id)) {
        if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(kMerchantPictures[id - 1])) {
            picture->setAnchorPoint(engine::Point(0, 0));
            // For id 2, x is 95 and y is 140, so the picture stands at (95.5, 130) and the price
            // below at (146, 115).
            picture->setPosition(engine::Point(x + 0.5f, y - 10));
            addChild(picture, 1);
            // Whatever is added for an offer is also noted in picArray_, because reloadData
            // removes exactly these nodes before showing the next offer. A node left out would
            // stay on the board.
            picArray_->addObject(picture);
        }
    }
    const std::string price = merchant->valueForKey("cost")->getString() + "银币";
    engine::LabelTTF* label =
        engine::LabelTTF::create(price, "Helvetica", 18, engine::Size(), engine::TextAlignment::Center);
    if (!label) return;
    label->setColor(WeipaiColor(id));
    label->setAnchorPoint(engine::Point(0.5f, 0));
    label->setPosition(engine::Point(x + 51, y - 25));
    addChild(label, 1);
    picArray_->addObject(label);
}

void WKWeipaiControl::reloadData(engine::Dictionary* reply)
{
    // A reply without "merchant" leaves the board, its selection and the stored offer untouched.
    if (!reply || !reply->objectForKey("merchant")) return;
    engine::Dictionary* copy = reply->copy();
    // Kept apart from the stored reply because handOn writes it into the record of whichever
    // merchant is picked.
    goldFlag_ = integerForKey(copy, "gold");
    setShangrenDic(copy);

    unselectAll();
    // Only nodes are put into the array by showOne, and the unchecked cast relies on that. The
    // nodes leave the board first and the array is emptied afterwards, so the loop does not run
    // over a changing list.
    for (engine::Object* node : *picArray_) static_cast<engine::Node*>(node)->removeFromParent();
    picArray_->removeAllObjects();

    engine::Dictionary* candidate = nullptr;
    engine::Dictionary* first = nullptr;
    engine::Array* merchants = arrayForKey(copy, "merchant");
    for (unsigned i = 0; merchants && i < merchants->count(); ++i) {
        auto* merchant = dynamic_cast<engine::Dictionary*>(merchants->objectAtIndex(i));
        if (!merchant) continue;
        showOne(merchant);
        if (!first) first = merchant;
        const int id = merchantIdOf(merchant);
        // The choice stays in the row the player last picked from. If several merchants stand in
        // that row, the last in the list wins; if none does, the first merchant of the offer is
        // taken.
        if (isMerchantId(id) && rowOf(id) == pickedRow_) candidate = merchant;
    }
    if (!candidate) candidate = first;
    if (!candidate) return;
    auto* button = dynamic_cast<WKButton*>(getChildByTag(merchantIdOf(candidate)));
    // The fallback may have an id outside 1 to 8, which has no button; then nothing is selected
    // and no event is sent.
    if (!button || !isMerchantId(button->getTag())) return;
    button->setSelected(true);
    // Sends the same event as a tap does, so listeners learn of the automatic choice too. The
    // button is selected beforehand, and they find the board in its final state.
    handOn(candidate);
}

// --- Picking ---

void WKWeipaiControl::buttonTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* button = dynamic_cast<WKButton*>(sender);
    const int tag = button ? button->getTag() : 0;
    engine::Array* merchants = arrayForKey(shangrenDic_, "merchant");
    for (unsigned i = 0; button && merchants && i < merchants->count(); ++i) {
        auto* merchant = dynamic_cast<engine::Dictionary*>(merchants->objectAtIndex(i));
        // A button whose merchant is not on offer matches no record, so a tap on it plays the
        // sound but keeps the earlier selection and value.
        if (!merchant || merchantIdOf(merchant) != tag) continue;
        unselectAll();
        button->setSelected(true);
        // reloadData compares this with rowOf, so it has to agree with that: 1 for tags 1 to 4, 0
        // for 5 to 8.
        pickedRow_ = tag > 4 ? kLowerRow : kUpperRow;
        handOn(merchant);
        break;
    }
    engine::log("btn.tag = %d", tag);
}

void WKWeipaiControl::handOn(engine::Dictionary* merchant)
{
    // Only merchants with a button (1 to 8) get here; the id goes on as a plain integer, in the
    // string value and in the record the buttons read their post values from.
    const std::string id = std::to_string(merchantIdOf(merchant));
    merchant->setObject(engine::String::create(id), "merchantid");
    setStringValue(engine::String::create(id));
    merchant->setObject(engine::String::create(std::to_string(goldFlag_)), "gold");
    setDictValue(merchant);
    // Comes last, because a listener may read the string value or the record as soon as the event
    // arrives.
    sendActionsForControlEvents(engine::kControlEventTouchDown);
}

void WKWeipaiControl::unselectAll()
{
    for (int id = 1; id <= kMerchantCount; ++id) {
        if (auto* button = dynamic_cast<WKButton*>(getChildByTag(id))) button->setSelected(false);
    }
}
