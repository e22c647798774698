// The new world map's area strip.
#include "worldmap/WKNewWorldCityInfoView.h"

#include "core/TarvoMainScene.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKLabel.h"
#include "worldmap/areaInfoStrip.h"
#include "worldmap/worldMapData.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"

namespace {
// Shows four facts about an area and a button that opens its region. init has buildAreaInfoStrip
// make the parts and keeps them through the setters; updateInfo then stores the area and fills the
// labels from the shared text helpers. jinruBtnAction reads the stored area at tap time, so the
// last area handed in is the one the button opens.
const char kPack[] = "bg/jiushijie/jiushijiePak.plist";
}  // namespace

WKNewWorldCityInfoView* WKNewWorldCityInfoView::create()
{
    auto* strip = new WKNewWorldCityInfoView();
    if (!strip->init()) {
        strip->release();
        return nullptr;
    }
    strip->autorelease();
    return strip;
}

// The sprite pack is loaded and retained here, before init builds the strip, and released in the
// destructor. The retain and the release have to stay paired.
WKNewWorldCityInfoView::WKNewWorldCityInfoView()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kPack, nullptr);
    resources->retainSpriteFramesWithFile(kPack);
}

WKNewWorldCityInfoView::~WKNewWorldCityInfoView()
{
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kPack);
}

bool WKNewWorldCityInfoView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 170, 320))) return false;
    // Touches on the strip are not held back from what lies under it.
    setSwallowsTouches(false);
    setCityDict(engine::Dictionary::create());
    // The order here is the order of parts.labels below: index 0 becomes leixingLabel_, 1
    // fanrongLabel_, 2 teselabel_ and 3 wujiaLabel_. Changing one without the other puts first
    // texts on the wrong labels.
    static const char* const kFirstTexts[4] = {"占有：0%", "繁荣：0", "特色：普通", "物价：0%"};
    AreaInfoStripParts parts = buildAreaInfoStrip(
        this, kFirstTexts, engine::selector<engine::ControlSelector>(&WKNewWorldCityInfoView::jinruBtnAction));
    setInfoBgImage(parts.background);
    setLeixingLabel(parts.labels[0]);
    setFanrongLabel(parts.labels[1]);
    setTeselabel(parts.labels[2]);
    setWujiaLabel(parts.labels[3]);
    setJinruButton(parts.enter);
    return true;
}

const char* WKNewWorldCityInfoView::getClassName() const
{
    return "WKNewWorldCityInfoView";
}

engine::Dictionary* WKNewWorldCityInfoView::getCityDict() const { return cityDict_; }
void WKNewWorldCityInfoView::setCityDict(engine::Dictionary* area) { cityDict_ = area; }
engine::Sprite* WKNewWorldCityInfoView::getInfoBgImage() const { return infoBgImage_; }
void WKNewWorldCityInfoView::setInfoBgImage(engine::Sprite* sprite) { infoBgImage_ = sprite; }
WKButton* WKNewWorldCityInfoView::getJinruButton() const { return jinruButton_; }
void WKNewWorldCityInfoView::setJinruButton(WKButton* button) { jinruButton_ = button; }
WKLabel* WKNewWorldCityInfoView::getFanrongLabel() const { return fanrongLabel_; }
void WKNewWorldCityInfoView::setFanrongLabel(WKLabel* label) { fanrongLabel_ = label; }
WKLabel* WKNewWorldCityInfoView::getLeixingLabel() const { return leixingLabel_; }
void WKNewWorldCityInfoView::setLeixingLabel(WKLabel* label) { leixingLabel_ = label; }
WKLabel* WKNewWorldCityInfoView::getTeselabel() const { return teselabel_; }
void WKNewWorldCityInfoView::setTeselabel(WKLabel* label) { teselabel_ = label; }
WKLabel* WKNewWorldCityInfoView::getWujiaLabel() const { return wujiaLabel_; }
void WKNewWorldCityInfoView::setWujiaLabel(WKLabel* label) { wujiaLabel_ = label; }

void WKNewWorldCityInfoView::updateInfo(engine::Dictionary* area)
{
    // Stored before the null test, so a null area disarms the button while the labels keep their
    // last texts.
    setCityDict(area);
    if (!area) return;
    if (fanrongLabel_) fanrongLabel_->setString(prosperityText(area));
    if (leixingLabel_) leixingLabel_->setString(newAreaKindText(area));
    if (teselabel_) teselabel_->setString(specialityText(area));
    if (wujiaLabel_) wujiaLabel_->setString(priceText(area));
}

void WKNewWorldCityInfoView::jinruBtnAction(engine::Object* sender, unsigned)
{
    if (!cityDict_) return;
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showRegion(mapInt(cityDict_.get(), "areaid"), 1, 0, 0);
    // The guide is told after the region call, and also when there is no main scene, but not when
    // no area is set.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

const char* WKNewWorldCityInfoView::getAreaType(int type) const
{
    return areaTypeName(type);
}

// Index 0 is the enter button; any other index gives null, which callers have to expect.
WKButton* WKNewWorldCityInfoView::getButtonByIndex(int index) const
{
    return index == 0 ? jinruButton_.get() : nullptr;
}
