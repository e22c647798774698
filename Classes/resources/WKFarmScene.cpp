// The farm map.
#include "resources/WKFarmScene.h"

#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "resources/WKFarm.h"
#include "resources/WKFarmHistoryPanel.h"
#include "resources/siteMapParts.h"
#include "resources/siteMarkerParts.h"
#include "resources/siteRequests.h"
#include "tutorial/WKGuideManager.h"
#include "framework/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace {

// Builds the farm markers from a plot file and fills them from the server's list of farms. The two
// sources meet in farmDict_: init files each marker under the plot's "farmid", and the reply looks
// it up by "resourceid". The list is requested at the end of init, when the markers are in place.
// webDict_ keeps the last reply for the history panel, and getFarmArea draws a free farm from the
// records the markers hold. The tutorial is resumed after the markers have been filled.
const char kClickSound[] = "music/anniu.mp3";
const char kPlotFile[] = "datafiles/Farm.xml";
const char kHistoryLayout[] = "ui/nongtianxinxi";
// A farm stands this much lower than a mine marker of the same corner.
constexpr float kFarmDrop = 30;

}  // namespace

WKFarmScene* WKFarmScene::create()
{
    return create(engine::Director::getInstance()->getWinSize(), engine::Size(sites::kMapWidth, sites::kMapHeight));
}

WKFarmScene* WKFarmScene::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    return sites::createSiteMap<WKFarmScene>(windowSize, designSize);
}

WKFarmScene::WKFarmScene()
{
    // Paired with the release in the destructor, so a scene whose init fails still gives back its
    // one hold on the pack.
    sites::retainSitePack();
}

WKFarmScene::~WKFarmScene()
{
    // Requests are sent with this scene as their target; cancelling them here keeps a late reply
    // from reaching a destroyed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    sites::releaseSitePack();
}

const char* WKFarmScene::getClassName() const
{
    return "WKFarmScene";
}

bool WKFarmScene::init(const engine::Size& windowSize, const engine::Size& designSize)
{
    if (!WKBaseScene::init(windowSize, designSize)) return false;
    // Both dictionaries must exist before the loop below files markers. Until the first reply the
    // history button works on this empty one instead of null.
    setWebDict(engine::Dictionary::create());
    setFarmDict(engine::Dictionary::create());
    WKResourceManager* resources = WKResourceManager::sharedInstance();

    if (WKButton* history = sites::historyButton(
            kHistoryButtonTag, this, engine::selector<engine::ControlSelector>(&WKFarmScene::historyBtnAction)))
        addChild(history, 2);

    // Without plot records the scene still initialises and asks for the list; it just has no
    // markers to fill.
    if (engine::Array* records = sites::plotRecords(kPlotFile)) {
        for (engine::Object* object : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(object);
            // An entry that is no dictionary, or a marker that cannot be created, is skipped alone
            // and the rest of the plots still appear.
            WKFarm* farm = record ? WKFarm::create() : nullptr;
            if (!farm) continue;
            engine::Point centre = sites::markerCentre(record, farm->getContentSize());
            // The centre depends on the marker's own size, so the marker is created first. A
            // centre at y 200 ends up at 170.
            centre.y -= kFarmDrop;
            farm->setPosition(centre);
            const std::string picture = sites::textAt(record, "farmpic");
            if (engine::Scale9Sprite* background = resources->getCCScale9SpriteFromSpriteFrames(picture.c_str()))
                farm->setBackgroundSpriteForState(background, engine::kControlStateNormal);
            // The picture name is recorded even when no background sprite was found for it.
            farm->setBgImgPic(engine::String::create(picture));
            addScalableChild(farm, 1);
            // The key is text and is compared as text with the reply's "resourceid", so both
            // sources must write an id the same way: "7" would not find "07".
            farmDict_->setObject(farm, sites::textAt(record, "farmid"));
        }
    }
    reloadData();
    return true;
}

// --- Properties ---

engine::Dictionary* WKFarmScene::getWebDict() const { return webDict_; }
void WKFarmScene::setWebDict(engine::Dictionary* reply) { webDict_ = reply; }
engine::Dictionary* WKFarmScene::getFarmDict() const { return farmDict_; }
void WKFarmScene::setFarmDict(engine::Dictionary* markers) { farmDict_ = markers; }
WKButton* WKFarmScene::getGotoMineBtn() const { return gotoMineBtn_; }
void WKFarmScene::setGotoMineBtn(WKButton* button) { gotoMineBtn_ = button; }

// --- List ---

void WKFarmScene::reloadData()
{
    sites::send(this, "area", "getAllResource", nullptr);
}

void WKFarmScene::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error && *error) {
        sites::showAlert(error);
        return;
    }
    // An error that is an empty text raises no alert above but still ends the handling here. A
    // null tag is read as empty text, since a std::string cannot be built from null.
    if (error || !data || std::string(tag ? tag : "") != "getAllResource") return;
    // Stored before the array is looked for, so a reply without "resource" still replaces the list
    // the history uses.
    setWebDict(data);
    engine::Array* plots = arrayForKey(data, "resource");
    if (!plots) return;
    for (engine::Object* object : *plots) {
        auto* record = dynamic_cast<engine::Dictionary*>(object);
        // Farms in the reply that have no marker on this map give null here and are passed over.
        auto* farm = record ? dynamic_cast<WKFarm*>(farmDict_->objectForKey(sites::textAt(record, "resourceid"))) : nullptr;
        if (!farm) continue;
        farm->updateInfo(record);
        // The farm map shows the crop badges of its first six plots and never hides one.
        const int plot = sites::intAt(record, "resourceid");
        // Plot 6 still shows its badge; plot 7 has had its information updated and goes no
        // further.
        if (plot < 1 || plot > 6) continue;
        if (engine::Sprite* crop = farm->getCropImg()) crop->setVisible(true);
        if (plot == 1) {
            sites::markRichCrop(farm->getCropLabel());
        }
    }
    // The tutorial's farm marking waits for the records it looks through.
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // The early returns above leave the tutorial waiting until a reply brings the "resource"
    // array.
    if (guide->isGuideRun() && guide->isCurRunFunc("markFarmArea")) guide->runCurGuide();
}

// Gathers the markers whose record says "isholded" 0 and then draws one of them. Markers without a
// record are left out, so the result is null while none has been filled.
WKFarm* WKFarmScene::getFarmArea(const char*) const
{
    std::vector<WKFarm*> free;
    for (const engine::DictElement& entry : *farmDict_) {
        auto* farm = dynamic_cast<WKFarm*>(entry.getObject());
        if (farm && farm->getInfoDict() && sites::intAt(farm->getInfoDict(), "isholded") == 0) free.push_back(farm);
    }
    if (free.empty()) return nullptr;
    // Masking off the top bit keeps the engine's 32-bit number non-negative as an int.
    int draw = randomSource_ ? randomSource_() : static_cast<int>(engine::Random::nextU32() & 0x7fffffff);
    // Folds negative draws from a custom source into range: -1 becomes 0 and -8 becomes 7. Adding
    // 1 before negating avoids the overflow that plain negation has at the smallest int.
    if (draw < 0) draw = -(draw + 1);
    // Seven drawn among three candidates gives index 1. The empty check above keeps the divisor
    // from being zero.
    return free[static_cast<size_t>(draw) % free.size()];
}

// --- Buttons ---

void WKFarmScene::historyBtnAction(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // Changes the stored list before the panel is created from it, so the order matters.
    sites::prepareMapHistoryRows(webDict_.get());
    if (WKFarmHistoryPanel* panel = WKFarmHistoryPanel::create(kHistoryLayout, webDict_.get())) panel->show();
}

void WKFarmScene::gotoMineBtnAction(engine::Object* sender, unsigned)
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showMine();
    // The tutorial hears of the tap even when there is no main scene to switch. A sender that is
    // not a node is passed on as null.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}
