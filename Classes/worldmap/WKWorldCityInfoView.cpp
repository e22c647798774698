// The old world map's area strip.
#include "worldmap/WKWorldCityInfoView.h"

#include "core/TarvoMainScene.h"
#include "core/WKResourceManager.h"
#include "core/numbers.h"
#include "framework/WKButton.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKLabel.h"
#include "worldmap/areaInfoStrip.h"
#include "worldmap/worldMapData.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"

namespace {
// Builds the strip for one area of the old world map and keeps it up to date. The constructor
// takes the sprite pack and init builds the background, four labels and enter button in one call,
// keeping each part through its setter. updateInfo then stores an area's dictionary and rewrites
// the labels from it. The enter button reads that stored dictionary when tapped, so it acts on the
// area last given to updateInfo.
const char kPack[] = "bg/jiushijie/jiushijiePak.plist";
}  // namespace

WKWorldCityInfoView* WKWorldCityInfoView::create()
{
    auto* strip = new WKWorldCityInfoView();
    if (!strip->init()) {
        strip->release();
        return nullptr;
    }
    strip->autorelease();
    return strip;
}

WKWorldCityInfoView::WKWorldCityInfoView()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    // The pack is loaded and held before init runs, because init builds its pictures afterwards.
    // The destructor gives up the hold, also when create drops a strip whose init failed.
    resources->addSpriteFramesWithFile(kPack, nullptr);
    resources->retainSpriteFramesWithFile(kPack);
}

WKWorldCityInfoView::~WKWorldCityInfoView()
{
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kPack);
}

bool WKWorldCityInfoView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 170, 320))) return false;
    setSwallowsTouches(false);
    // With an empty dictionary in place, the null check in jinruBtnAction passes even before the
    // first updateInfo.
    setCityDict(engine::Dictionary::create());
    // The order is fixed: these texts become labels[0] to labels[3], which are stored below as
    // prosperity, possession, speciality and price.
    static const char* const kFirstTexts[4] = {"繁荣：0", "占有：0%", "特色：普通", "物价：0%"};
    AreaInfoStripParts parts = buildAreaInfoStrip(
        this, kFirstTexts, engine::selector<engine::ControlSelector>(&WKWorldCityInfoView::jinruBtnAction));
    setInfoBgImage(parts.background);
    setFanrongLabel(parts.labels[0]);
    setZhanyouLabel(parts.labels[1]);
    setTeselabel(parts.labels[2]);
    setWujiaLabel(parts.labels[3]);
    setJinruButton(parts.enter);
    return true;
}

const char* WKWorldCityInfoView::getClassName() const
{
    return "WKWorldCityInfoView";
}

engine::Dictionary* WKWorldCityInfoView::getCityDict() const { return cityDict_; }
void WKWorldCityInfoView::setCityDict(engine::Dictionary* area) { cityDict_ = area; }
engine::Sprite* WKWorldCityInfoView::getInfoBgImage() const { return infoBgImage_; }
void WKWorldCityInfoView::setInfoBgImage(engine::Sprite* sprite) { infoBgImage_ = sprite; }
WKButton* WKWorldCityInfoView::getJinruButton() const { return jinruButton_; }
void WKWorldCityInfoView::setJinruButton(WKButton* button) { jinruButton_ = button; }
WKLabel* WKWorldCityInfoView::getFanrongLabel() const { return fanrongLabel_; }
void WKWorldCityInfoView::setFanrongLabel(WKLabel* label) { fanrongLabel_ = label; }
WKLabel* WKWorldCityInfoView::getZhanyouLabel() const { return zhanyouLabel_; }
void WKWorldCityInfoView::setZhanyouLabel(WKLabel* label) { zhanyouLabel_ = label; }
WKLabel* WKWorldCityInfoView::getTeselabel() const { return teselabel_; }
void WKWorldCityInfoView::setTeselabel(WKLabel* label) { teselabel_ = label; }
WKLabel* WKWorldCityInfoView::getWujiaLabel() const { return wujiaLabel_; }
void WKWorldCityInfoView::setWujiaLabel(WKLabel* label) { wujiaLabel_ = label; }

void WKWorldCityInfoView::updateInfo(engine::Dictionary* area)
{
    // A null area is stored too. The labels then keep their last texts, and the enter button plays
    // its sound and stops.
    setCityDict(area);
    if (!area) return;
    if (fanrongLabel_) fanrongLabel_->setString(prosperityText(area));
    // The share becomes a whole number first, and "%%" prints one percent sign: a result of 35
    // reads "占有:35%".
    if (zhanyouLabel_)
        zhanyouLabel_->setString(formatMapText("占有:%d%%", sharePercent(mapFraction(area, "possession"))));
    if (teselabel_) teselabel_->setString(specialityText(area));
    if (wujiaLabel_) wujiaLabel_->setString(priceText(area));
}

void WKWorldCityInfoView::jinruBtnAction(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    // Without an area the tap ends here, so the tutorial is not told of it either.
    if (!cityDict_) return;
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showRegion(mapInt(cityDict_.get(), "areaid"), 0, 0, 0);
    // The tutorial is told even when there is no main scene to open the region map.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

const char* WKWorldCityInfoView::getAreaType(int type) const
{
    return areaTypeName(type);
}

WKButton* WKWorldCityInfoView::getButtonByIndex(int index) const
{
    return index == 0 ? jinruButton_.get() : nullptr;
}
