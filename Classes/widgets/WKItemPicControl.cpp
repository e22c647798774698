// The item picture: which file a value names, the picture button, its scale, the gem marker.
#include "widgets/WKItemPicControl.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/plainNames.h"
#include "widgets/pictureButtons.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kGemMarker = "ui/ccbResources/tongyong/baoshi_pic_biaoshi1.png";
constexpr const char* kNoGemMarker = "ui/ccbResources/tongyong/baoshi_pic_biaoshi0.png";
// The gem marker shows from this player level on.
constexpr int kGemMarkerAboveLevel = 8;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

WKItemPicControl* WKItemPicControl::create()
{
    return engine::createAutoreleased<WKItemPicControl>();
}

WKItemPicControl::WKItemPicControl() = default;
WKItemPicControl::~WKItemPicControl() = default;

const char* WKItemPicControl::getClassName() const
{
    return "WKItemPicControl";
}

bool WKItemPicControl::init()
{
    return init(engine::Rect());
}

// The content size has to be right before a picture loads, since the picture, background and
// marker are placed from it at that moment and are not moved here afterwards.
bool WKItemPicControl::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    frameSize_ = rect.size;
    return true;
}

WKButton* WKItemPicControl::getButton() const { return button_; }
void WKItemPicControl::setButton(WKButton* button) { button_ = button; }
engine::Sprite* WKItemPicControl::getBackgrould() const { return backgrould_; }
void WKItemPicControl::setBackgrould(engine::Sprite* background) { backgrould_ = background; }

void WKItemPicControl::buttonTapped(engine::Object*, unsigned) {}

// With touch disabled the control reports no hit at all, instead of asking the node's own test.
engine::Node* WKItemPicControl::hitTest(engine::Touch* touch, engine::Event* event)
{
    return touchEnabled_ ? engine::Node::hitTest(touch, event) : nullptr;
}

// Replaces the background. If the file gives no sprite, the old one is gone all the same and
// backgrould_ stays null.
void WKItemPicControl::showBackground(const std::string& pictureFile)
{
    if (backgrould_) backgrould_->removeFromParent();
    backgrould_ = nullptr;
    engine::Sprite* background = engine::Sprite::create(pictureFile);
    if (!background) return;
    backgrould_ = background;
    // The background shows only together with a picture: loadButton turns it on and clearPicture
    // turns it off, so one set before the picture waits hidden.
    background->setVisible(button_ != nullptr);
    background->setAnchorPoint(engine::Point(0.5f, 0.5f));
    background->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));
    addChild(background, 0);
}

// --- Reloading ---

std::string WKItemPicControl::valueAt(engine::Dictionary* data, const std::string& path) const
{
    engine::String* value = valueForKeyPath(data, path);
    // A missing value and an empty one both come back as an empty string, so callers have one case
    // to test.
    if (!value || value->length() == 0) return std::string();
    return isGeneral_ ? WKPlayerInfo::chgInitializeGeneralPic(value->getCString())->getString() : value->getString();
}

// A single key takes precedence; otherwise exactly two keys are read as picture and title. The
// base reload runs last in either case.
void WKItemPicControl::reloadData(engine::Dictionary* data)
{
    if (!getKey().empty()) {
        const std::string value = valueAt(data, getKey());
        if (!value.empty()) {
            // The single-key form passes no title, so the button's title is left alone.
            loadButton(data, value, std::string());
        } else if (button_) {
            clearPicture();
        }
    } else if (getKeys() && getKeys()->count() == 2) {
        auto* firstKey = dynamic_cast<engine::String*>(getKeys()->objectAtIndex(0));
        auto* secondKey = dynamic_cast<engine::String*>(getKeys()->objectAtIndex(1));
        const std::string first = firstKey ? valueAt(data, firstKey->getString()) : std::string();
        if (!first.empty()) {
            // The title is read directly, not through valueAt, so the change of name for generals
            // does not touch it. An empty title clears the picture, while an empty first value
            // leaves what is shown.
            engine::String* second = secondKey ? valueForKeyPath(data, secondKey->getString()) : nullptr;
            if (second && second->length() > 0) {
                loadButton(data, first, second->getString());
            } else {
                clearPicture();
            }
        }
    }
    WKControlConfig::reloadData(data);
}

// The button and the marker are removed, but the background is only hidden, so that the next
// picture can show it again.
void WKItemPicControl::clearPicture()
{
    if (button_) button_->removeFromParent();
    button_ = nullptr;
    if (engine::Node* marker = getChildByTag(kGemMarkerTag)) marker->removeFromParent();
    if (backgrould_) backgrould_->setVisible(false);
}

// A pattern in picPath_ wins over path_, and path_ over the built-in folder. With path_ "items/",
// "sword" gives "items/sword.png" and "sword.jpg" gives "items/sword.jpg"; with neither set,
// "sword" gives "zhuangbei/sword.jpg".
std::string WKItemPicControl::pictureFile(const std::string& name) const
{
    if (!picPath_.empty()) {
        // Filled in on a copy, so picPath_ remains the pattern for the next name.
        std::string pattern = picPath_;
        return replaceNextFormat(pattern, name);
    }
    if (!path_.empty()) {
        return contains(name, ".png") || contains(name, ".jpg") ? path_ + name : path_ + name + ".png";
    }
    return "zhuangbei/" + name + ".jpg";
}

void WKItemPicControl::loadButton(engine::Dictionary* data, const std::string& name, const std::string& title)
{
    // Clearing comes first, so a refused name or a picture that does not load leaves the control
    // empty instead of showing the previous item.
    clearPicture();
    // The name comes from the data and becomes part of a file path, so it is checked before
    // pictureFile uses it.
    if (!isPlainName(name)) {
        engine::log("item picture: not a plain picture name (%s)", name.c_str());
        return;
    }
    const std::string file = pictureFile(name);
    WKButton* button = pictureButton(file);
    if (!button) return;  // the picture did not load (logged by the texture cache)

    const engine::Size size = button->getContentSize();
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKItemPicControl::buttonTapped),
        engine::kControlEventTouchUpInside);
    addChild(button, kPictureZ);
    button_ = button;
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setPosition(engine::Point(getContentSize().width / 2, getContentSize().height / 2));

    if (!scaleValue_.empty()) {
        // A city skin ignores the number in scaleValue_, though that text must be set for either
        // scaling to happen. A skin 1024 wide gets 512 / 1024 / 1.8, about 0.28; one of width 0
        // keeps its scale, which avoids dividing by zero.
        const bool citySkin = data && data->valueForKey("citySkin_pic")->length() > 0;
        if (!citySkin) {
            button->setScale(static_cast<float>(engine::textDoubleValue(scaleValue_.c_str())));
        } else if (size.width > 0) {
            // A city-skin picture is scaled to the width of a 512-wide skin shown at 1 / 1.8.
            button->setScale(512 / size.width / 1.8f);
        }
    }
    if (showBaoshi_) addGemMarker(data);
    if (!title.empty()) button->setTitleForState(title, engine::kControlStateNormal);
    if (backgrould_) backgrould_->setVisible(true);
}

// Called after the button is in place, and adds at most one marker, since clearPicture has removed
// the last one.
void WKItemPicControl::addGemMarker(engine::Dictionary* data)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Level 8 still shows no marker; level 9 is the first that does.
    if (!data || !player || player->getPlayerlevel() <= kGemMarkerAboveLevel) return;
    // An element qualifies with an id, type 1 and chip 0, or by having a storeid whatever its
    // type. Type 2 without a storeid gets no marker.
    const bool equipment = data->valueForKey("id")->length() > 0 && data->valueForKey("type")->intValue() == 1 &&
                           data->valueForKey("chip")->intValue() == 0;
    if (!equipment && data->valueForKey("storeid")->length() == 0) return;
    // Only the presence of the entry counts, not its content; it chooses between the two marker
    // pictures.
    const bool gem = valueForKeyPath(data, "baoshidto.property.baoshi") != nullptr;
    engine::Sprite* marker = engine::Sprite::create(gem ? kGemMarker : kNoGemMarker);
    if (!marker) return;
    marker->setScale(0.6f);
    // Anchored by its top right corner, one unit inside the control: at a size of 100 by 100 that
    // corner lies at (99, 99).
    marker->setAnchorPoint(engine::Point(1, 1));
    marker->setPosition(engine::Point(getContentSize().width - 1, getContentSize().height - 1));
    // One z above the picture so that it is not covered; the tag is how clearPicture finds it
    // again.
    addChild(marker, kPictureZ + 1, kGemMarkerTag);
}
