// The jade-quarry marker.
#include "resources/WKBowlder.h"

#include "core/WKResourceManager.h"
#include "resources/WKBowlderInfoPanel.h"
#include "resources/siteMarkerParts.h"
#include "resources/siteRequests.h"
#include "framework/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

// The path loads the button's own picture, while the bare frame name below is what goes into the
// record as "skinPic" for the panel.
const char kQuarryPicture[] = "ui/ccbResources/yushikuang/yukuang_pic_yushi1.png";
const char kQuarryFrame[] = "yukuang_pic_yushi1.png";

}  // namespace

WKBowlder* WKBowlder::create()
{
    auto* quarry = new WKBowlder();
    if (!quarry->init()) {
        quarry->release();
        return nullptr;
    }
    quarry->autorelease();
    return quarry;
}

WKBowlder::WKBowlder() = default;
WKBowlder::~WKBowlder() = default;

const char* WKBowlder::getClassName() const
{
    return "WKBowlder";
}

bool WKBowlder::init()
{
    // The base marker has to be set up first, since the content size read below places the holder
    // parts: a size of 137 x 95 puts them at (68.5, 45.5).
    if (!initMarker(engine::Scale9Sprite::create(kQuarryPicture), engine::Size(137, 95))) return false;
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKBowlder::touchAction),
                                        engine::kControlEventTouchUpInside);
    // Starting with an empty record rather than null means that touchAction finds a dictionary to
    // write to before the first updateInfo.
    setInfoDict(engine::Dictionary::create());
    setSkinPic(engine::String::create(kQuarryFrame));
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    addHolderParts("魔都", 18, 14, engine::Point(w / 2, h / 2 - 2));
    engine::Sprite* nation = sites::pictureSprite(sites::kNationPictures[0]);
    // Anchored at its right edge and placed at x 3, the picture extends to the left of the name
    // and overlaps it by 3 units. As a child of the label it moves and hides with it.
    nation->setAnchorPoint(engine::Point(1, 0.5f));
    nation->setScale(0.85f);
    nation->setVisible(false);
    if (WKLabel* name = getNameLabel()) {
        nation->setPosition(engine::Point(3, name->getContentSize().height / 2 - 3));
        name->addChild(nation, 2);
    }
    setNationPic(nation);
    return true;
}

// --- Properties ---

WKLabel* WKBowlder::getnationLabel() const { return nationLabel_; }
void WKBowlder::setnationLabel(WKLabel* label) { nationLabel_ = label; }
WKLabel* WKBowlder::getnationLabel1() const { return nationLabel1_; }
void WKBowlder::setnationLabel1(WKLabel* label) { nationLabel1_ = label; }
engine::Sprite* WKBowlder::getNationPic() const { return nationPic_; }
void WKBowlder::setNationPic(engine::Sprite* sprite) { nationPic_ = sprite; }
engine::String* WKBowlder::getSkinPic() const { return skinPic_; }
void WKBowlder::setSkinPic(engine::String* picture) { skinPic_ = picture; }

// --- Display ---

void WKBowlder::updateInfo(engine::Dictionary* record)
{
    const int remaining = sites::intAt(record, "remaintime");
    // The reply gives a time span, which grows stale. It is stored as an end time in the record
    // itself, from which the panel later works out what is left. With nothing remaining, the key
    // is neither added nor removed.
    if (record && remaining > 0)
        record->setObject(sites::decimal(sites::endFromRemaining(remaining)), "endremaintime");
    setInfoDict(record);
    sites::showNationPicture(nationPic_, sites::intAt(record, "nation"));
    resetHolder(record, "flag");
    // Player id 0 means that nobody holds the plot. The reset above has to come before this
    // return, so that a plot that has lost its holder does not go through with the old display.
    if (sites::intAt(record, "playerid") == 0) return;
    showHolder(sites::intAt(record, "self") == 1, sites::intAt(record, "state") == 2);
}

sites::HolderDisplay WKBowlder::holderDisplay() const
{
    // Adds the nation picture to the parts listed by the base marker, so that code working on the
    // holder display can reach it too.
    sites::HolderDisplay display = WKSiteMarker::holderDisplay();
    display.nation = getNationPic();
    return display;
}

void WKBowlder::clearInfo()
{
    // The old dictionary is replaced, not emptied, because the panel or the caller may still hold
    // it. skinPic_ is kept for the next tap.
    setInfoDict(engine::Dictionary::create());
    hideHolder();
}

// --- Tap and reply ---

void WKBowlder::touchAction(engine::Object*, unsigned)
{
    engine::Dictionary* record = getInfoDict();
    if (!record) return;
    engine::AudioEngine::sharedEngine()->playEffect(sites::kMarkerSound);
    // The picture is chosen just before the panel gets this same dictionary. A plot with scope id
    // 3, say, shows the standard quarry frame, while scope id 0 takes the plot's own skinPic_. If
    // that is null, the record's "skinPic" stays as it was.
    if (sites::intAt(record, "scopeid") != 0) record->setObject(engine::String::create(kQuarryFrame), "skinPic");
    else if (skinPic_) record->setObject(skinPic_.get(), "skinPic");
    if (WKBowlderInfoPanel* panel = WKBowlderInfoPanel::create("ui/diqu_yushikuang", record)) panel->show();
}
