// The silver-mine map.
#include "resources/WKMineScene.h"

#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "resources/WKMine.h"
#include "resources/WKMineHistoryPanel.h"
#include "resources/siteMapParts.h"
#include "resources/siteMarkerParts.h"
#include "resources/siteRequests.h"
#include "framework/WKLabel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

#include <set>

namespace {

const char kClickSound[] = "music/anniu.mp3";
const char kPlotFile[] = "datafiles/Slivermine.xml";
const char kHistoryLayout[] = "ui/yinkuangxinxi";

void playClick()
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
}

}  // namespace

WKMineScene* WKMineScene::create()
{
    // The design size is the full map, so marker positions from the plot file are used in map
    // units and scaled by the scene.
    return create(engine::Director::getInstance()->getWinSize(), engine::Size(sites::kMapWidth, sites::kMapHeight));
}

WKMineScene* WKMineScene::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    return sites::createSiteMap<WKMineScene>(windowSize, designSize);
}

WKMineScene::WKMineScene()
{
    // Taken in the constructor and given back in the destructor, so the pair stays balanced even
    // when init fails.
    sites::retainSitePack();
}

WKMineScene::~WKMineScene()
{
    // The scene is the target of its own list request, so a reply arriving after this point would
    // be delivered to a destroyed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    sites::releaseSitePack();
}

const char* WKMineScene::getClassName() const
{
    return "WKMineScene";
}

bool WKMineScene::init(const engine::Size& windowSize, const engine::Size& designSize)
{
    if (!WKBaseScene::init(windowSize, designSize)) return false;
    // Both dictionaries must exist before the marker loop, which writes to mineDict_ unchecked.
    // The empty webDict_ also gives the history button something to pass on before the first
    // reply.
    setWebDict(engine::Dictionary::create());
    setMineDict(engine::Dictionary::create());
    WKResourceManager* resources = WKResourceManager::sharedInstance();

    if (WKButton* farm = WKButton::create()) {
        farm->setPreferredSize(engine::Size(126, 136));
        farm->setBackgroundSpriteForState(resources->getCCScale9SpriteFromSpriteFrames("city_pic_qunongtian.png"),
                                          engine::kControlStateNormal);
        farm->setBackgroundSpriteForState(resources->getCCScale9SpriteFromSpriteFrames("city_pic_qunongtian.png"),
                                          engine::kControlStateHighlighted);
        farm->setPreferredSize(engine::Size(126, 136));
        farm->setPosition(engine::Point(850, 350));
        farm->setTag(1);
        // Stays hidden; nothing in this class shows it again, and its action only plays the click
        // sound.
        farm->setVisible(false);
        farm->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKMineScene::gotoFarmBtnAction),
            engine::kControlEventTouchUpInside);
        addScalableChild(farm, 2);
    }
    if (WKButton* history = sites::historyButton(
            1, this, engine::selector<engine::ControlSelector>(&WKMineScene::historyBtnAction)))
        addChild(history, 2);
    const sites::MapPaging paging = sites::addPaging(
        this, windowSize, designSize, engine::selector<engine::ControlSelector>(&WKMineScene::preBtnAction),
        engine::selector<engine::ControlSelector>(&WKMineScene::nextBtnAction));
    // The setters keep references to the paging controls, because updateBtnInfo changes them after
    // each list reply.
    setpreButton(paging.previous);
    setnextButton(paging.next);
    setPageLabel(paging.name);

    // Without plot records the map still opens, just with no markers, and later list entries then
    // find nothing to fill.
    if (engine::Array* records = sites::plotRecords(kPlotFile)) {
        for (engine::Object* object : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(object);
            WKMine* mine = record ? WKMine::create() : nullptr;
            if (!mine) continue;
            mine->setPosition(sites::markerCentre(record, mine->getContentSize()));
            addScalableChild(mine, 1);
            // The key is the plot's "mineid" as text, and replies are matched to it by their
            // "cityid": a record with mineid 3 is the marker filled by a list entry with cityid 3.
            // The dictionary holds one marker per id, so ids in the file have to be unique.
            mineDict_->setObject(mine, sites::textAt(record, "mineid"));
        }
    }
    // Asked for last, since the reply handler works on the paging controls and markers set up
    // above.
    reloadData();
    return true;
}

// --- Properties ---

engine::Dictionary* WKMineScene::getWebDict() const { return webDict_; }
void WKMineScene::setWebDict(engine::Dictionary* reply) { webDict_ = reply; }
engine::Dictionary* WKMineScene::getMineDict() const { return mineDict_; }
void WKMineScene::setMineDict(engine::Dictionary* markers) { mineDict_ = markers; }
WKButton* WKMineScene::getpreButton() const { return preButton_; }
void WKMineScene::setpreButton(WKButton* button) { preButton_ = button; }
WKButton* WKMineScene::getnextButton() const { return nextButton_; }
void WKMineScene::setnextButton(WKButton* button) { nextButton_ = button; }
WKLabel* WKMineScene::getPageLabel() const { return pageLabel_; }
void WKMineScene::setPageLabel(WKLabel* label) { pageLabel_ = label; }

WKMine* WKMineScene::getMineArea(const std::string& name) const
{
    // An unknown id gives a null object, which the cast passes on as null, so callers have to
    // check the result.
    return mineDict_ ? dynamic_cast<WKMine*>(mineDict_->objectForKey(name)) : nullptr;
}

// --- List ---

void WKMineScene::reloadData()
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(sites::decimal(currentIndex_), "scopeId");
    // The action name here is the one requestDidFinish compares the tag with; change both
    // together.
    sites::send(this, "area", "getYKResource", parameters);
}

void WKMineScene::updateBtnInfo()
{
    // In area 1 of 3 only the next button is enabled, in area 2 both, in area 3 only the previous
    // one. With a single area both are disabled.
    if (preButton_) preButton_->setEnabled(currentIndex_ > 1);
    if (nextButton_) nextButton_->setEnabled(currentIndex_ < scopeCount_);
    if (pageLabel_) pageLabel_->setString(sites::areaName(currentIndex_));
}

void WKMineScene::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error && *error) {
        sites::showAlert(error);
        return;
    }
    // Null means success. An empty but non-null error ends here without an alert, and so does a
    // reply with no data or another tag; the map then keeps what it shows.
    if (error || !data || std::string(tag ? tag : "") != "getYKResource") return;
    setWebDict(data);
    // The count has to be stored before updateBtnInfo, which compares the current area with it.
    setScopeCount(sites::intAt(data, "scopecount"));
    updateBtnInfo();
    // Collects the markers this reply fills, so that the sweep below can tell which ones it left
    // out.
    std::set<WKMine*> listed;
    if (engine::Array* plots = arrayForKey(data, "city")) {
        for (engine::Object* object : *plots) {
            auto* record = dynamic_cast<engine::Dictionary*>(object);
            WKMine* mine = record ? getMineArea(sites::textAt(record, "cityid")) : nullptr;
            if (!mine) continue;
            mine->updateInfo(record);
            listed.insert(mine);
            const int plot = sites::intAt(record, "cityid");
            // Badges belong to plots 1 to 6 of area 1 only: plot 6 there gets one, while plot 7
            // there or plot 3 in area 2 does not. Visibility is set either way, so a badge shown
            // for area 1 disappears when the same marker is filled for area 2.
            const bool badge = currentIndex_ == 1 && plot >= 1 && plot <= 6;
            if (engine::Sprite* crop = mine->getCropImg()) crop->setVisible(badge);
            if (badge && plot == 1) {
                sites::markRichCrop(mine->getCropLabel());
            }
        }
    }
    // A plot the new area's list leaves out holds nobody of the old area.
    if (shownIndex_ != currentIndex_) {
        for (const engine::DictElement& entry : *mineDict_) {
            auto* mine = dynamic_cast<WKMine*>(entry.getObject());
            if (mine && !listed.count(mine)) {
                // Runs only after an area change; a repeated list of the same area leaves markers
                // it does not mention as they are.
                mine->clearInfo();
                if (engine::Sprite* crop = mine->getCropImg()) crop->setVisible(false);
            }
        }
        // Moves on only once a list has been applied. If paging from 1 to 2 fails, this stays 1,
        // and the next good reply for area 2 still clears the leftovers of area 1.
        shownIndex_ = currentIndex_;
    }
}

// --- Buttons ---

void WKMineScene::preBtnAction(engine::Object*, unsigned)
{
    playClick();
    // Needed besides the disabled button, because the buttons are updated only when a reply
    // arrives. Two quick taps in area 2 go to 1 once, and the second tap stops here.
    if (currentIndex_ <= 1) return;
    --currentIndex_;
    reloadData();
}

void WKMineScene::nextBtnAction(engine::Object*, unsigned)
{
    playClick();
    // Uses the count from the last reply. It starts at 1, so this does nothing until the first
    // list has reported more areas.
    if (currentIndex_ >= scopeCount_) return;
    ++currentIndex_;
    reloadData();
}

void WKMineScene::gotoFarmBtnAction(engine::Object*, unsigned)
{
    playClick();
}

void WKMineScene::historyBtnAction(engine::Object*, unsigned)
{
    playClick();
    // Works on the stored reply itself, so it must run before the panel is created from that same
    // dictionary.
    sites::prepareMapHistoryRows(webDict_);
    if (WKMineHistoryPanel* history = WKMineHistoryPanel::create(kHistoryLayout, webDict_)) history->show();
}
