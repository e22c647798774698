// A trade card: faces, flip and the tap's flash.
#include "shop/WKShangduiItem.h"

#include "framework/WKButton.h"
#include "shop/WKShangduiControl.h"
#include "shop/shangduiMerchants.h"
#include "tutorial/WKGuideManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kBackPicture = "ui/ccbResources/tongshang/tongshang_pic_beimiankuang.png";
constexpr const char* kGlowPicture = "ui/ccbResources/tongshang/tongshang_pic_guang.png";
constexpr const char* kFramePicture = "ui/ccbResources/tongshang/tongshang_pic_shangrenkuang.png";
constexpr const char* kPlatePicture = "ui/ccbResources/wujiangmokuai/wujiang_pic_wujiangmingdi.png";
constexpr const char* kTradedPicture = "ui/ccbResources/tongshang/tongshang_pic_yitongshang.png";
constexpr const char* kFirstPicture = "ui/ccbResources/tongshang/loulan.jpg";
// This must stay half of kTurn. At 0.25 s of a 0.5 s turn both faces have turned 90 degrees and
// stand edge-on, so swapping their visibility at that moment goes unseen. Two of these delays fill
// one turn.
constexpr float kHalfTurn = 0.25f;
constexpr float kTurn = 0.5f;

engine::Sprite* centredSprite(const char* file, const engine::Point& at)
{
    // A picture that cannot be created gives null, and init then leaves that part out instead of
    // failing the card.
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    sprite->setPosition(at);
    return sprite;
}

engine::FiniteTimeAction* turn()
{
    // The angle runs from 0 to -180 degrees with the radius unchanged, and a new turn starts from
    // 0 again whichever face was up. One action instance cannot run on two nodes, so both faces
    // get an action of their own from here.
    return engine::OrbitCamera::create(kTurn, 1, 0, 0, -180, 0, 0);
}

}  // namespace

WKShangduiItem* WKShangduiItem::create(int id)
{
    if (!shangduiMerchant(id)) return nullptr;
    return engine::createAutoreleased<WKShangduiItem>(id);
}

WKShangduiItem::WKShangduiItem() = default;

WKShangduiItem::~WKShangduiItem() = default;

const char* WKShangduiItem::getClassName() const
{
    return "WKShangduiItem";
}

bool WKShangduiItem::init(int id)
{
    if (!WKControl::init()) return false;
    // Set before loadShangduiPic is called below, since that method finds the merchant by this id.
    merchantId_ = id;
    const engine::Size size(100, 100);
    const engine::Point centre(50, 50);
    setContentSize(size);

    engine::Sprite* back = centredSprite(kBackPicture, centre);
    if (back) {
        // The card starts at angle 0 with its back mirrored, which is also how mirror(true) leaves
        // the back when it is about to turn away. After a turn to the back it is unmirrored at
        // -180 degrees instead, and the two look the same.
        back->setFlipX(true);
        addChild(back);
    }
    setBack(back);

    WKButton* front = WKButton::create();
    // Only the front is indispensable here. The back, glow, frame, picture, plate, label and mark
    // may each be missing, so code that uses them later checks for null.
    if (!front) return false;
    front->setPreferredSize(size);
    front->setContentSize(size);
    front->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKShangduiItem::buttonTapped), engine::kControlEventTouchUpInside);
    front->setAnchorPoint(engine::Point(0.5f, 0.5f));
    front->setPosition(centre);
    // Hidden to agree with frontShown_, which starts false; flip() picks its direction from that
    // flag, not from the visibility.
    front->setVisible(false);
    addChild(front);
    setFront(front);

    engine::Sprite* glow = centredSprite(kGlowPicture, centre);
    if (glow) {
        front->addChild(glow);
        // Stays transparent between taps: blinkPic fades it in and ends with a fade-out, so the
        // sprite never has to be hidden or removed.
        glow->setOpacity(0);
    }
    setGuang(glow);
    if (engine::Sprite* frame = centredSprite(kFramePicture, centre)) front->addChild(frame);
    front->setScale(0.7f);

    // Has to run before the name plate is built, because it also sets merchantName_, which the
    // label reads below.
    loadShangduiPic(front, true);

    engine::Scale9Sprite* plate = engine::Scale9Sprite::create(kPlatePicture);
    if (plate) {
        plate->setAnchorPoint(engine::Point(0.5f, 0.5f));
        plate->setPosition(engine::Point(centre.x, centre.y - 40));
        plate->setPreferredSize(engine::Size(94, plate->getContentSize().height));
        front->addChild(plate);
        engine::LabelTTF* label = engine::LabelTTF::create("", "Helvetica-Bold", 16, engine::Size(),
                                                           engine::TextAlignment::Center);
        if (label) {
            label->setAnchorPoint(engine::Point(0, 0.5f));
            const engine::Size plateSize = plate->getContentSize();
            // On a plate 94 wide, x is 47 - 44 = 3. The anchor on the left edge lets names of
            // different lengths start at the same place.
            label->setPosition(engine::Point(plateSize.width / 2 - 44, plateSize.height / 2 + 2));
            if (merchantName_) label->setString(merchantName_->getString());
            plate->addChild(label);
            // Remembered because flipFunc4 moves the label; flip() returns to this x on the way to
            // the front, so repeated flips do not push the name further along.
            labelBaseX_ = label->getPosition().x;
            setLabel(label);
            if (engine::Sprite* mark = engine::Sprite::create(kTradedPicture)) {
                mark->setAnchorPoint(engine::Point(0, 0));
                mark->setPosition(engine::Point(0, 70));
                mark->setVisible(false);
                // As a child of the label, the mark moves and scales with it, and its position is
                // counted from the label's own origin.
                label->addChild(mark);
                setAlreadyTongshang(mark);
            }
        }
    }
    return true;
}

engine::String* WKShangduiItem::getMerchantName() const { return merchantName_; }
void WKShangduiItem::setMerchantName(engine::String* name)
{
    // The name is kept here and in the configuration base, and both are written together so that
    // they agree. Null clears this one and makes the other an empty string.
    merchantName_ = name;
    WKControlConfig::setName(name ? name->getString() : std::string());
}
engine::Sprite* WKShangduiItem::getShangren() const { return shangren_; }
void WKShangduiItem::setShangren(engine::Sprite* picture) { shangren_ = picture; }
engine::LabelTTF* WKShangduiItem::getLabel() const { return label_; }
void WKShangduiItem::setLabel(engine::LabelTTF* label) { label_ = label; }
engine::Sprite* WKShangduiItem::getBack() const { return back_; }
void WKShangduiItem::setBack(engine::Sprite* back) { back_ = back; }
WKButton* WKShangduiItem::getFront() const { return front_; }
void WKShangduiItem::setFront(WKButton* front) { front_ = front; }
engine::Sprite* WKShangduiItem::getGuang() const { return guang_; }
void WKShangduiItem::setGuang(engine::Sprite* glow) { guang_ = glow; }
engine::Sprite* WKShangduiItem::getAlreadyTongshang() const { return alreadyTongshang_; }
void WKShangduiItem::setAlreadyTongshang(engine::Sprite* mark) { alreadyTongshang_ = mark; }

WKShangduiControl* WKShangduiItem::getOwner() const { return owner_.get(); }
void WKShangduiItem::setOwner(WKShangduiControl* owner) { owner_ = owner; }

void WKShangduiItem::reloadData(engine::Dictionary*) {}

void WKShangduiItem::loadShangduiPic(engine::Node* parent, bool shown)
{
    const ShangduiMerchant* merchant = shangduiMerchant(merchantId_);
    // With no merchant or no parent, the picture and name already held stay as they are.
    if (!merchant || !parent) return;
    engine::Sprite* picture = engine::Sprite::create(shangduiPicturePath(*merchant, !shown));
    // If the merchant's own picture cannot be created, kFirstPicture stands in. If that fails too,
    // the card has its name but a null picture.
    if (!picture) picture = engine::Sprite::create(kFirstPicture);
    if (picture) {
        picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
        picture->setPosition(engine::Point(50, 50));
        picture->setScale(1);
        picture->setVisible(shown);
        parent->addChild(picture);
    }
    setShangren(picture);
    setMerchantName(engine::String::create(merchant->name));
}

// --- Flip ---

void WKShangduiItem::flip()
{
    // Both faces make the same turn at once. The outgoing one starts with the mirroring step and
    // is hidden at half time by flipFunc1; the incoming one is hidden at once and shown at half
    // time by flipFunc2.
    engine::Node* outgoing = nullptr;
    engine::Node* incoming = nullptr;
    engine::CallFuncNSelector firstStep = nullptr;
    if (!frontShown_) {
        // Takes back the shift made by flipFunc4: with a base x of 3, the label returns from 27 to
        // 3 and the mark goes from 40 to -7.
        if (label_) label_->setPosition(engine::Point(labelBaseX_, label_->getPosition().y));
        if (alreadyTongshang_) {
            alreadyTongshang_->setPosition(engine::Point(labelBaseX_ - 10, alreadyTongshang_->getPosition().y));
        }
        outgoing = back_;
        incoming = front_;
        firstStep = engine::selector<engine::CallFuncNSelector>(&WKShangduiItem::flipFunc3);
    } else {
        outgoing = front_;
        incoming = back_;
        firstStep = engine::selector<engine::CallFuncNSelector>(&WKShangduiItem::flipFunc4);
    }
    // The flag names the face being turned up from the start of the turn, so isFrontShown() can be
    // true while the back is still visible.
    frontShown_ = !frontShown_;
    if (outgoing) {
        outgoing->runAction(engine::Spawn::create(
            engine::Sequence::create(engine::CallFuncN::create(this, firstStep), engine::DelayTime::create(kHalfTurn),
                                     engine::CallFuncN::create(
                                         this, engine::selector<engine::CallFuncNSelector>(&WKShangduiItem::flipFunc1)),
                                     engine::DelayTime::create(kHalfTurn), nullptr),
            turn(), nullptr));
    }
    if (incoming) {
        incoming->setVisible(false);
        incoming->runAction(engine::Spawn::create(
            engine::Sequence::create(engine::DelayTime::create(kHalfTurn),
                                     engine::CallFuncN::create(
                                         this, engine::selector<engine::CallFuncNSelector>(&WKShangduiItem::flipFunc2)),
                                     engine::DelayTime::create(kHalfTurn), nullptr),
            turn(), nullptr));
    }
}

void WKShangduiItem::flipFunc1(engine::Node* node)
{
    if (node) node->setVisible(false);
}

void WKShangduiItem::flipFunc2(engine::Node* node)
{
    if (node) node->setVisible(true);
}

void WKShangduiItem::mirror(bool mirrored)
{
    // A face that ends its turn at -180 degrees is seen from behind, with left and right
    // exchanged. Mirroring the picture and name beforehand cancels that on the front; going to the
    // back, the mirroring is taken off again.
    if (shangren_) shangren_->setFlipX(mirrored);
    if (label_) label_->setScaleX(mirrored ? -1.0f : 1.0f);
    if (back_) back_->setFlipX(mirrored);
    if (alreadyTongshang_) alreadyTongshang_->setFlipX(mirrored);
}

void WKShangduiItem::flipFunc3(engine::Node*)
{
    mirror(true);
}

void WKShangduiItem::flipFunc4(engine::Node*)
{
    mirror(false);
    if (!label_) return;
    // Read before the label moves, because both new positions count from it: from 3, the label
    // goes to 27 and the mark to 40.
    const float before = label_->getPosition().x;
    label_->setPosition(engine::Point(before + 24, label_->getPosition().y));
    if (alreadyTongshang_) alreadyTongshang_->setPosition(engine::Point(before + 37, alreadyTongshang_->getPosition().y));
}

// --- Tap ---

void WKShangduiItem::buttonTapped(engine::Object*, unsigned)
{
    engine::log("Shangren btn : id = %d", merchantId_);
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // Starts the flash and returns; the board is told by blinkAfter about 0.35 s later, after the
    // guide has processed the front. Without a glow there is no wait, and the board hears of the
    // tap before the guide does.
    blinkPic(guang_, 1);
    WKGuideManager::sharedInstance()->processNode(front_);
}

void WKShangduiItem::blinkPic(engine::Sprite* sprite, int times)
{
    // The report to the board hangs on the end of the flash, so without a sprite it has to be made
    // here or the tap would be lost.
    if (!sprite) {
        blinkAfter();
        return;
    }
    sprite->setOpacity(0);
    // One round lasts 0.15 + 0.1 + 0.1 = 0.35 s, and blinkAfter runs once after the last round. A
    // count of 0 or less becomes 1; cast to unsigned, a negative count would turn into a huge
    // number of rounds.
    sprite->runAction(engine::Sequence::create(
        engine::Repeat::create(engine::Sequence::create(engine::FadeIn::create(0.15f), engine::DelayTime::create(0.1f),
                                                        engine::FadeOut::create(0.1f), nullptr),
                               static_cast<unsigned>(times > 0 ? times : 1)),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKShangduiItem::blinkAfter)),
        nullptr));
}

void WKShangduiItem::blinkAfter()
{
    // The board is looked up only now, since it may have gone while the glow was flashing; the tap
    // then ends here.
    if (WKShangduiControl* owner = owner_.get()) owner->buttonTapped(this);
}
