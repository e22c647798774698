// The cloth picture: drawing, the strip and the cloth pick.
#include "shop/WKMakePicControl.h"

#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKObjectPickButton.h"
#include "framework/WKObjectPicker.h"
#include "framework/WKInfoPanelPage.h"
#include "shop/tradeValues.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace {

// Draws a cloth's picture from a path pattern and lets the player pick another cloth. reloadData
// reads the value at the control's key, checks it, fills the pattern and keeps a single sprite
// child up to date, so the pattern has to be set before data arrives. makePickButton lays a picker
// button over the control, and its action, buttonTapped, hands the picked cloth's dictionary to
// controls of the parent found by tag. The picked id then goes into the weave button's parameters
// under "makeId".
constexpr const char* kMarkPicture = "ui/ccbResources/fangzhi/fangzhi_tech_mark.png";
constexpr const char* kMarkText = "点击换布";

// Reads the length of a UTF-8 character from its lead byte: 0x41 gives 1, 0xe7 gives 3. A
// continuation byte (0x80 to 0xbf) is no lead and counts as 1.
size_t characterLength(unsigned char lead)
{
    if (lead >= 0xf0 && lead < 0xf8) return 4;
    // 0xf0 to 0xf7 have already returned, so a byte of 0xf0 or more here is 0xf8 or above, which
    // leads no character and counts as one byte.
    if (lead >= 0xe0) return lead < 0xf0 ? 3 : 1;
    if (lead >= 0xc0) return 2;
    return 1;
}

}  // namespace

// The lead byte only promises a length, so the bytes after it are checked before the cut. "点击"
// starts with e7 82 b9: length 3, two good continuation bytes, result "点".
std::string firstCharacter(const std::string& text)
{
    if (text.empty()) return std::string();
    size_t length = characterLength(static_cast<unsigned char>(text[0]));
    // A text that ends inside its first character must stop here, or the loop below would index
    // past its end.
    if (length > text.size()) return text.substr(0, 1);
    for (size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) return text.substr(0, 1);
    }
    return text.substr(0, length);
}

WKMakePicControl* WKMakePicControl::create()
{
    return engine::createAutoreleased<WKMakePicControl>(engine::Rect());
}

WKMakePicControl::WKMakePicControl() = default;

WKMakePicControl::~WKMakePicControl() = default;

const char* WKMakePicControl::getClassName() const
{
    return "WKMakePicControl";
}

// The rectangle is ignored; size and position stay as WKControl::init leaves them.
bool WKMakePicControl::init(const engine::Rect&)
{
    return WKControl::init();
}

engine::Dictionary* WKMakePicControl::getPostValue() const { return postValue_; }
void WKMakePicControl::setPostValue(engine::Dictionary* value) { postValue_ = value; }
WKObjectPickButton* WKMakePicControl::getPickBtn() const { return pickBtn_; }
void WKMakePicControl::setPickBtn(WKObjectPickButton* button) { pickBtn_ = button; }
engine::String* WKMakePicControl::getPicPath() const { return picPath_; }
void WKMakePicControl::setPicPath(engine::String* path) { picPath_ = path; }
engine::Scale9Sprite* WKMakePicControl::getMarkPic() const { return markPic_; }
void WKMakePicControl::setMarkPic(engine::Scale9Sprite* strip) { markPic_ = strip; }
engine::LabelTTF* WKMakePicControl::getMarkLabel() const { return markLabel_; }
void WKMakePicControl::setMarkLabel(engine::LabelTTF* label) { markLabel_ = label; }

void WKMakePicControl::makePickButton(const std::string& ccb)
{
    // A second call changes nothing, not even the picker layout.
    if (pickBtn_) return;
    WKObjectPickButton* button = WKObjectPickButton::create();
    if (!button) return;
    // The size is copied once, so the control needs its final content size before this call; a
    // later resize does not reach the button.
    button->setContentSize(getContentSize());
    button->setPreferredSize(getContentSize());
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(engine::Point(0, 0));
    button->setTarget(this);
    button->setTargetAction(engine::selector<engine::ControlSelector>(&WKMakePicControl::buttonTapped));
    button->setPickerCcb(engine::String::create(ccb));
    addChild(button, 0, kPickButtonTag);
    setPickBtn(button);
}

// --- Drawing ---

void WKMakePicControl::reloadData(engine::Dictionary* data)
{
    engine::String* found = getKey().empty() ? nullptr : valueForKeyPath(data, getKey());
    // Without a value or a pattern the present picture stays as it is, unlike a refused value,
    // which removes it.
    if (!found || found->getString().empty() || !picPath_) return;
    // With scheme 1 a value of "305" fills the path as "3", with scheme 0 as "305".
    std::string value = scheme_ == 1 ? firstCharacter(found->getString()) : found->getString();
    // The value becomes part of a file path: a plain name or nothing. Either way the previous
    // cloth's picture goes, so it never stands beside another cloth's details.
    if (value.size() > kMaxValueLength || !acceptedPictureName(value, "cloth picture")) {
        removeChildByTag(kPictureTag);
        return;
    }
    // A local copy keeps the stored pattern whole for the next reload, whatever the replacement
    // does to its argument.
    std::string pattern = picPath_->getString();
    const std::string path = replaceNextFormat(pattern, value);

    // The sprite of an earlier reload is reused, so there is never a second one under this tag.
    auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
    if (picture) {
        engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(path);
        if (!texture) {
            removeChildByTag(kPictureTag);
            return;
        }
        picture->setTexture(texture);
        // Cloth textures may differ in size, so the visible rectangle is set to the whole of the
        // new one.
        picture->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
    } else if ((picture = engine::Sprite::create(path))) {
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setPosition(engine::Point(0, 0));
        addChild(picture, 0, kPictureTag);
    } else {
        // No sprite could be made, so the strip is not added either.
        return;
    }
    if (haveMark_ && scheme_ == 0) showMark();
}

// Builds the strip and its label on first use; later calls only set the text again. The label is a
// child of the strip, so the strip has to exist first.
void WKMakePicControl::showMark()
{
    const engine::Size size = getContentSize();
    if (!markPic_) {
        engine::Scale9Sprite* strip = engine::Scale9Sprite::create(kMarkPicture);
        if (!strip) return;
        strip->setPreferredSize(engine::Size(size.width, 14));
        strip->setAnchorPoint(engine::Point(0.5f, 0));
        strip->setPosition(engine::Point(size.width / 2, 0));
        strip->setOpacity(200);
        // Order 1 puts the strip above the picture and the picker button, both added at order 0.
        addChild(strip, 1);
        setMarkPic(strip);
    }
    if (!markLabel_) {
        engine::LabelTTF* label = engine::LabelTTF::create("", "Helvetica-Bold", 14, engine::Size(),
                                                           engine::TextAlignment::Center);
        if (!label) return;
        label->setColor(engine::Color3B(244, 204, 119));
        label->setAnchorPoint(engine::Point(0.5f, 0));
        label->setPosition(engine::Point(size.width / 2, -1));
        markPic_->addChild(label, 0);
        setMarkLabel(label);
    }
    markLabel_->setString(kMarkText);
}

// --- Picking a cloth ---

void WKMakePicControl::buttonTapped(engine::Object* sender, unsigned)
{
    // Each lookup yields null when the one before it did, so the single test further down covers
    // the whole chain.
    auto* button = dynamic_cast<WKObjectPickButton*>(sender);
    WKObjectPicker* picker = button ? button->getPicker() : nullptr;
    engine::Node* page = picker ? picker->getContentView() : nullptr;
    // Tag 99 has two uses: the button inside this control and, here, the list inside the picker's
    // page.
    WKControlConfig* list = configOf(page ? page->getChildByTag(kPickButtonTag) : nullptr);
    engine::Dictionary* root = button ? button->getRootDict() : nullptr;
    const std::string chosen = list ? plainIdText(list->getStringValue()) : std::string();
    // Only a positive id counts as a pick; "0" or an empty choice leaves the page and the weave
    // parameters alone.
    if (!list || chosen.empty() || engine::textIntValue(chosen.c_str()) <= 0 || !root) return;

    engine::Node* parent = getParent();
    engine::Array* cloths = arrayForKey(root, "make");
    for (unsigned i = 0; parent && cloths && i < cloths->count(); ++i) {
        auto* cloth = dynamic_cast<engine::Dictionary*>(cloths->objectAtIndex(i));
        if (!cloth || plainIdOf(cloth, "id") != chosen) continue;
        // Tags 4001 to 4007 on the parent; a missing node or one without a configuration is passed
        // over.
        for (int tag = kFirstClothTag; tag <= kLastClothTag; ++tag) {
            if (WKControlConfig* control = configOf(parent->getChildByTag(tag))) control->reloadData(cloth);
        }
    }
    WKControlConfig* weave = configOf(parent ? parent->getChildByTag(kWeaveButtonTag) : nullptr);
    if (!weave) return;
    // Existing parameters are reused so their other entries survive; only "makeId" is replaced.
    engine::Dictionary* parameters = weave->getDictValue() ? weave->getDictValue() : engine::Dictionary::create();
    parameters->setObject(engine::String::create(chosen), "makeId");
    weave->setDictValue(parameters);
}
