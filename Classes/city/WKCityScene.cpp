// The main city: backdrop and parallax, the buildings of the building file, the city state
// reply with everything it sets off, scrolling to a building and the rush-level check.
#include "city/WKCityScene.h"

#include "campaign/WKCampaignBattleResult.h"
#include "campaign/WKCampaignBattleView.h"
#include "city/WKBuilding.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "core/serverSettings.h"
#include "core/sysInfo.h"
#include "core/urlParameters.h"
#include "events/WKActivityView.h"
#include "framework/WKButton.h"
#include "hud/WKMainUIView.h"
#include "legionbattle/WKBattleManager.h"
#include "login/WKDengluJiangliPanel.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/webAddresses.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKInfoPanel.h"
#include "tutorial/WKGuideManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <utility>

namespace {

constexpr const char* kBuildingFile = "datafiles/zhuchengjianzhu.xml";
// These tags are matched again in the reply handlers: the first two in requestDidFinish, the
// rush-level one in requestDidFinishWithString. A request sent under another tag would have its
// reply ignored.
constexpr const char* kCityTag = "mainCity";
constexpr const char* kDailyRewardTag = "getPerDayReward";
constexpr const char* kRushLevelTag = "check_level_activity";
constexpr const char* kRushLevelScript = "activity_0704_jw.php";
// The setting that holds the activity web site's base address (ending in "/").
constexpr const char* kActivitySiteKey = "activity_site_url";
constexpr const char* kNoticeLayout = "ui/liguozhao";
constexpr const char* kNoticeSheet = "ui/ccbResources/liguozhao/liguozhaoPak.plist";
// The destructor gives back one reference on each of these sheets.
constexpr const char* kSkinSheets[] = {
    "ui/ccbResources/zhucheng/hefeng/hefengPak0.plist",
    "ui/ccbResources/zhucheng/hefeng/hefengPak1.plist",
    "ui/ccbResources/zhucheng/luoma/luomaPak0.plist",
    "ui/ccbResources/zhucheng/luoma/luomaPak1.plist",
};
// The outer-city button stands at the city's lower right, by the road out of it.
constexpr const char* kOutcityButtonPicture = "ui/ccbResources/zhucheng/jianzhu_btn_waicheng.png";
constexpr float kOutcityButtonX = 1150;
constexpr float kOutcityButtonY = 130;
constexpr const char* kClickSound = "music/anniu.mp3";
constexpr int kMainHallId = 1;
// Compared for equality with the record's year, so the check is made in that one year and in no
// later one.
constexpr int kRushLevelYear = 184;
// Both level limits are exclusive: the daily reward starts at level 18 and the notice at level 25.
constexpr int kDailyRewardAboveLevel = 17;
constexpr int kNoticeAboveLevel = 24;
// The help topic offered when the player's building 24 reaches level 82.
constexpr int kHelpTopic = 7;
// Distance from the city's top edge down to the upper edge of the cloud and mountain strips alike.
constexpr float kCloudTop = 140;
// One lap covers two city widths, so a cloud moves one width in 120 seconds.
constexpr float kCloudLapSeconds = 240;

std::string textOf(engine::Dictionary* data, const char* key)
{
    // Null data, a missing key and an empty text all come back as "", which lets callers test for
    // a value with empty().
    engine::String* value = data ? data->valueForKey(key) : nullptr;
    return value ? value->getString() : std::string();
}

int intOf(engine::Dictionary* data, const char* key)
{
    // A missing value gives 0 and cannot be told from a real 0. Where that difference matters,
    // applyEventFlags looks at the text first.
    engine::String* value = data ? data->valueForKey(key) : nullptr;
    return value ? value->intValue() : 0;
}

WKPlayerInfo* player()
{
    // May be null, so callers that can run without a record check the result.
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

// The tutorial's hook for a building the city shows (both hooks do nothing for now).
void tellTutorialOfBuilding(int id, WKBuilding* building)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // The id ranges do not overlap, so the order of the tests has no effect. Ids 13 to 18 share
    // one hook, and an id without a branch, such as 7, passes through silently.
    if (id == 1) guide->hideGuideUI(3, "GUIDE_UI_ZHUCHENG", building);
    else if (id >= 13 && id <= 18) guide->hideTriggerUI(4, "TRIGGER_UI_MINJU", building);
    else if (id == 12) guide->hideTriggerUI(3, "TRIGGER_UI_YINKU", building);
    else if (id == 2) guide->hideGuideUI(4, "GUIDE_UI_BINGYING", building);
    else if (id == 4) guide->hideGuideUI(6, "GUIDE_UI_SHICHANG", building);
    else if (id == 6) guide->hideGuideUI(22, "GUIDE_UI_SHANGDIANBAOWU_SHANGDIAN", building);
    else if (id == 5) guide->hideGuideUI(23, "GUIDE_UI_KEJI_JUNJICHU", building);
    else if (id == 11) guide->hideGuideUI(5, "GUIDE_UI_LIANGCANG", building);
    else if (id == 3) guide->hideGuideUI(20, "GUIDE_UI_XIAOCHANG", building);
}

// The content offset on one axis that brings a point as near the middle of the window as the
// city's edges allow.
float offsetTowards(float position, float zoom, float window, float design)
{
    // Offsets run from 0 at the near edge down to the window minus the zoomed city at the far
    // edge. With zoom 1, a window of 960 and a city of 2000, position 300 gives 0, position 1000
    // gives -520, and position 1800 would pass the far edge and is held at -1040.
    if (position * zoom - window / 2 <= 0) return 0;
    if (position * zoom + window / 2 >= design * zoom) return window - design * zoom;
    return -(position * zoom - window / 2);
}

// A JSON answer's text value; "" for a value that is missing or not a JSON string.
std::string jsonText(engine::Dictionary* answer, const char* key)
{
    // dynamic_cast turns a null pointer into null, so the single test below covers a missing
    // answer, a missing key and a value of another type.
    auto* text = dynamic_cast<engine::String*>(answer ? answer->objectForKey(key) : nullptr);
    return text ? text->getString() : std::string();
}

}  // namespace

// --- Making ---

WKCityScene* WKCityScene::create()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    WKCityScene* scene =
        engine::createAutoreleased<WKCityScene>(window, engine::Size(kDesignWidth, kDesignHeight));
    if (!scene) return nullptr;
    // Must run before the scene is handed out: it fills the building dictionary, which
    // getBuildingByID and showBuildings search, and sends the first city request.
    scene->loadData();
    // The city opens zoomed out as far as the scroll view permits.
    if (engine::ScrollView* view = scene->getScaledContentView()) view->setZoomScale(view->getMinScale());
    return scene;
}

WKCityScene::WKCityScene() = default;

WKCityScene::~WKCityScene()
{
    // The chest layer hangs on the main scene's top layer and not under this scene, so destroying
    // the scene would not take it off the screen. After a normal onExit the reference is already
    // empty and this does nothing.
    if (campaignResult_) campaignResult_->removeFromParent();
    campaignResult_.reset();
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const char* sheet : kSkinSheets) resources->releaseSpriteFramesWithFile(sheet);
}

void WKCityScene::onExit()
{
    // Leaving the city takes its chest layer along; the reference is cleared so that the
    // destructor does not remove it a second time.
    if (campaignResult_) campaignResult_->removeFromParent();
    campaignResult_.reset();
    WKBaseScene::onExit();
}

const char* WKCityScene::getClassName() const
{
    return "WKCityScene";
}

// --- Properties ---

engine::Dictionary* WKCityScene::getBuildingsDict() const { return buildingsDict_; }
void WKCityScene::setBuildingsDict(engine::Dictionary* buildings) { buildingsDict_ = buildings; }
WKButton* WKCityScene::getGotoOutcityBtn() const { return gotoOutcityBtn_; }
void WKCityScene::setGotoOutcityBtn(WKButton* button) { gotoOutcityBtn_ = button; }
WKButton* WKCityScene::getGotoBowlderBtn() const { return gotoBowlderBtn_; }
void WKCityScene::setGotoBowlderBtn(WKButton* button) { gotoBowlderBtn_ = button; }
WKActivityView* WKCityScene::getActivityView() const { return activityView_; }
void WKCityScene::setActivityView(WKActivityView* view) { activityView_ = view; }
engine::Node* WKCityScene::getCampaignResult() const { return campaignResult_; }
void WKCityScene::setCampaignResult(engine::Node* layer) { campaignResult_ = layer; }
engine::Sprite* WKCityScene::getYun1() const { return yun1_; }
void WKCityScene::setYun1(engine::Sprite* sprite) { yun1_ = sprite; }
engine::Sprite* WKCityScene::getYun2() const { return yun2_; }
void WKCityScene::setYun2(engine::Sprite* sprite) { yun2_ = sprite; }
engine::Sprite* WKCityScene::getShan1() const { return shan1_; }
void WKCityScene::setShan1(engine::Sprite* sprite) { shan1_ = sprite; }
engine::Sprite* WKCityScene::getShan2() const { return shan2_; }
void WKCityScene::setShan2(engine::Sprite* sprite) { shan2_ = sprite; }
engine::Sprite* WKCityScene::getShan3() const { return shan3_; }
void WKCityScene::setShan3(engine::Sprite* sprite) { shan3_ = sprite; }

// --- Backdrop ---

namespace {

engine::Sprite* backdropSprite(engine::Node* parent, const char* picture, engine::Point anchor, engine::Point position)
{
    // A missing picture is logged and gives null, which the setters store as it is; the code that
    // moves clouds and mountains checks for it. The sprites are added without an order of their
    // own, so the order of the calls decides which lies in front.
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) {
        engine::log("city: backdrop picture missing (%s)", picture);
        return nullptr;
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace

void WKCityScene::setScroll()
{
    engine::ScrollView* view = getScaledContentView();
    if (view) {
        view->setDelegate(this);
        // Records the starting offset, so that scrollViewDidScroll measures its first step from
        // here unless the offset is 0.
        setOldOffsetX(view->getContentOffset().x);
    }
    engine::Sprite* background = getBgSprite();
    if (!background) {
        engine::log("city: no background to build the backdrop on");
        return;
    }
    const float w = getDesignSize().width;
    const float h = getDesignSize().height;
    // Built from back to front: the full backdrop, the clouds, the mountains and last the land,
    // which covers the lower parts of the others. Changing the order of these calls changes what
    // hides what.
    backdropSprite(background, "bg/city_bg.png", engine::Point(0, 1), engine::Point(0, h));
    setYun1(backdropSprite(background, "bg/city_yun.png", engine::Point(0, 1), engine::Point(0, h - kCloudTop)));
    setYun2(backdropSprite(background, "bg/city_yun.png", engine::Point(0, 1), engine::Point(-w, h - kCloudTop)));
    // The first cloud starts halfway along its lap: the two keep a city's width apart.
    if (yun1_) {
        // After 120 seconds this cloud has gone from 0 to w and yun1Over puts it back at -w. The
        // second cloud, which started at -w, is then at 0, so one of the two keeps following the
        // other.
        yun1_->runAction(engine::Sequence::create(
            engine::MoveBy::create(kCloudLapSeconds / 2, engine::Point(w, 0)),
            engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKCityScene::yun1Over)), nullptr));
    }
    driftCloud(yun2_, &WKCityScene::yun2Over);
    // Three strips stand side by side: one from 0, one from w, and one whose right edge is at 0
    // because of its anchor. When scrolling shifts them, a neighbour fills the gap at either side.
    setShan1(backdropSprite(background, "bg/city_shan.png", engine::Point(0, 1), engine::Point(0, h - kCloudTop)));
    setShan2(backdropSprite(background, "bg/city_shan.png", engine::Point(0, 1), engine::Point(w, h - kCloudTop)));
    setShan3(backdropSprite(background, "bg/city_shan.png", engine::Point(1, 1), engine::Point(0, h - kCloudTop)));
    backdropSprite(background, "bg/city_land.png", engine::Point(0, 0), engine::Point(0, 0));
}

void WKCityScene::driftCloud(engine::Sprite* cloud, void (WKCityScene::*over)())
{
    // The cloud has to stand at -w when this is called, so that a lap of two widths ends at w. The
    // sequence runs once; the callback at its end starts the next lap, and the null pointer closes
    // the argument list.
    if (!cloud) return;
    const float w = getDesignSize().width;
    cloud->runAction(engine::Sequence::create(
        engine::MoveBy::create(kCloudLapSeconds, engine::Point(2 * w, 0)),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(over)), nullptr));
}

void WKCityScene::yun1Over()
{
    // The jump back to -w keeps the height. Calling driftCloud with this same method as the
    // callback makes the drift endless.
    if (!yun1_) return;
    yun1_->setPosition(engine::Point(-getDesignSize().width, yun1_->getPosition().y));
    driftCloud(yun1_, &WKCityScene::yun1Over);
}

void WKCityScene::yun2Over()
{
    // The callback receives no argument that names its sprite, so the second cloud needs a method
    // of its own.
    if (!yun2_) return;
    yun2_->setPosition(engine::Point(-getDesignSize().width, yun2_->getPosition().y));
    driftCloud(yun2_, &WKCityScene::yun2Over);
}

void WKCityScene::scrollViewDidScroll(engine::ScrollView* view)
{
    if (!view) return;
    const float x = view->getContentOffset().x;
    // An offset of exactly 0 stands for "none yet": the first event only records where it is.
    if (oldOffsetX_ != 0) {
        // The mountains shift by a third of the scrolled distance: from -300 to -360 the step is
        // -20. They are children of the background, so this comes on top of the background's own
        // movement.
        const float step = (x - oldOffsetX_) / 3;
        for (engine::Sprite* strip : {shan1_.get(), shan2_.get(), shan3_.get()}) {
            if (strip) strip->setPosition(engine::Point(strip->getPosition().x + step, strip->getPosition().y));
        }
    }
    setOldOffsetX(x);
}

// Zooming leaves the mountain strips where they are; only scrolling shifts them.
void WKCityScene::scrollViewDidZoom(engine::ScrollView*) {}

// --- Buildings ---

void WKCityScene::loadData()
{
    // Created before the file is read, so the dictionary exists, if empty, even when the file is
    // missing or unreadable. showBuildings uses it without a null check.
    setBuildingsDict(engine::Dictionary::create());
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    bool found = false;
    const std::string text = files->getStringFromFile(files->fullPathForFilename(kBuildingFile), &found);
    engine::Array* records = nullptr;
    if (!found) {
        engine::log("city: building file missing (%s)", kBuildingFile);
    } else {
        XmlParser parser;
        // A failed parse leaves the records null and the count 0; the button and the request below
        // still follow.
        if (parser.parse(text)) records = arrayForKey(parser.getDictionary(), "zhuchengjianzhu");
    }
    const unsigned count = records ? records->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* record = dynamic_cast<engine::Dictionary*>(records->objectAtIndex(i));
        WKBuilding* building = record ? WKBuilding::create() : nullptr;
        if (!building) continue;
        building->setLook(record);
        building->setdbDict(record);
        // Buildings start hidden, and showBuildings reveals those the city reply lists.
        building->setVisible(false);
        // The key is the id exactly as written in the file. Lookups use the reply's "buildid" text
        // or a number turned into text, so an id written as "07" would not be found as "7".
        buildingsDict_->setObject(building, textOf(record, "id"));
        addScalableChild(building, 2);
    }
    addOutcityButton();
    // Sent last, so that the reply meets a finished set of buildings and the outer-city button.
    reloadData();
}

void WKCityScene::addOutcityButton()
{
    WKButton* button = WKButton::create();
    if (!button) return;
    // The texture is loaded first to learn whether the picture exists and how large the button has
    // to be.
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(kOutcityButtonPicture);
    if (texture) {
        button->setPreferredSize(texture->getContentSize());
        // Each state gets a sprite of its own, since a node can have only one parent.
        if (engine::Scale9Sprite* normal = engine::Scale9Sprite::create(kOutcityButtonPicture))
            button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
        if (engine::Scale9Sprite* highlighted = engine::Scale9Sprite::create(kOutcityButtonPicture))
            button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    } else {
        // The button is still added without its picture, so gotoOutcityBtn_ is set either way.
        engine::log("city: outer-city button picture missing (%s)", kOutcityButtonPicture);
    }
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setPosition(engine::Point(kOutcityButtonX, kOutcityButtonY));
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKCityScene::gotoOutcityBtnAction),
        engine::kControlEventTouchUpInside);
    // Hidden, as the buildings are, until the first city reply says where the player lives.
    button->setVisible(false);
    addScalableChild(button, 2);
    setGotoOutcityBtn(button);
}

void WKCityScene::gotoOutcityBtnAction(engine::Object* sender, unsigned)
{
    // The click sound and the tutorial step follow even without a main scene. The tutorial
    // receives the sender, or null if that is not a node.
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showMine();
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

void WKCityScene::reloadData()
{
    // The reply comes back to requestDidFinish under the city tag and leads to applyCityState, so
    // calling this again refreshes the whole city.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", kCityTag, nullptr, kCityTag, true);
}

WKBuilding* WKCityScene::getBuildingByID(int id)
{
    // More than a lookup: a building that is found is also scrolled towards the middle of the
    // window. An unknown id gives null and does not scroll.
    auto* building =
        buildingsDict_ ? dynamic_cast<WKBuilding*>(buildingsDict_->objectForKey(std::to_string(id))) : nullptr;
    engine::ScrollView* view = getScaledContentView();
    engine::Sprite* background = getBgSprite();
    // Without a view or a background the building is still returned, just not scrolled to.
    if (!building || !view || !background) return building;
    const float zoom = view->getZoomScale();
    const engine::Point at = building->getPosition();
    const engine::Size window = getContentSize();
    const engine::Size design = background->getContentSize();
    const engine::Point offset(offsetTowards(at.x, zoom, window.width, design.width),
                               offsetTowards(at.y, zoom, window.height, design.height));
    view->setContentOffset(offset, true);
    view->relocateContainer(false);
    return building;
}

WKButton* WKCityScene::getButtonByIndex(int index)
{
    // Index 0 is the only one known. The view jumps to the right end of the city without
    // animation, so the button is already in its final place when the caller receives it.
    if (index != 0) return nullptr;
    if (engine::ScrollView* view = getScaledContentView())
        view->setContentOffset(engine::Point(view->minContainerOffset().x, 0), false);
    return gotoBowlderBtn_;
}

void WKCityScene::setSomeBtnsEnabel(bool) {}

// --- City state ---

void WKCityScene::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // An error text ends the reply here. Unlike in the city-defence panel, an empty error counts
    // as none, and the reply is handled as a success.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == kDailyRewardTag) {
        if (WKDengluJiangliPanel* panel = WKDengluJiangliPanel::create(WKDengluJiangliPanel::kLayout, data))
            panel->show();
    } else if (name == kCityTag) {
        applyCityState(data);
    }
}

void WKCityScene::applyCityState(engine::Dictionary* data)
{
    engine::Array* built = arrayForKey(data, "maincitydto");
    // Stored before any check, so a reply without a building list also replaces the stored list,
    // with null.
    WKPlayerDataManager::sharedInstance()->setBuildings(built);
    WKPlayerInfo* record = player();
    // Without the list nothing further in the reply is applied, and the city stays as it was.
    if (!built) return;
    if (!record) {
        engine::log("city: no player record for the city state");
        return;
    }
    showBuildings(built);

    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    // Only a 1 is acted on; any other value leaves an earlier mark in the record. The bubble needs
    // the main interface, the record's mark does not.
    if (intOf(data, "officerup") == 1) {
        if (hud) hud->setBubbleInfo(1);
        record->setOfficerup(1);
    }
    engine::String* displayc = data ? data->valueForKey("displayc") : nullptr;
    // Set with every reply, so a missing value switches the button off.
    record->setShowAddConstructButton(displayc && displayc->boolValue());
    if (engine::Array* queues = arrayForKey(data, "constructordto")) {
        // The queues are stored first, then the countdown is set, and only then are the labels of
        // the main scene refreshed. A reply without queues leaves all three alone.
        record->setConstructArray(queues);
        record->setConstructCD();
        if (main) main->updateUICDlabels();
    }
    record->setRightCD(static_cast<double>(intOf(data, "rightcd")));
    record->setRightNum(intOf(data, "rightnum"));
    if (main) main->removeWaitFileView();
    applyEventFlags(data);

    // The answer returns to requestDidFinish under the reward tag, which opens the reward panel.
    if (record->getPerdayreward() == 1 && record->getPlayerlevel() > kDailyRewardAboveLevel) {
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "mainCity", kDailyRewardTag, nullptr,
                                                                     kDailyRewardTag, true);
    }
    if (activityView_) activityView_->loadInfo();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    // One campaign view, chest layer and notice at a time: each reply's replaces the last one's.
    if (top && record->getCampaignstate() == 2 && record->getCampaignid() != 0) {
        // Campaign state 2 opens the battle view here, while state 1 leads to the map in
        // loadTeamPanel. The old view goes only after the new one exists, so a failed creation
        // keeps it.
        if (WKCampaignBattleView* campaign = WKCampaignBattleView::create(record->getCampaignid())) {
            if (engine::Node* old = campaignView_.get()) old->removeFromParent();
            top->addChild(campaign);
            campaignView_ = campaign;
        }
    }
    if (top && record->getBxnum() > 0) {
        if (WKCampaignBattleResult* chests = WKCampaignBattleResult::create(nullptr)) {
            // The old layer must leave its parent before setCampaignResult replaces the reference,
            // or it would stay on the top layer with nothing here left to remove it.
            if (campaignResult_) campaignResult_->removeFromParent();
            chests->setScale(getPanelWinScaleSize());
            top->addChild(chests);
            setCampaignResult(chests);
        }
    }
    if (record->getPlayerlevel() > kNoticeAboveLevel) {
        if (auto* notice = dynamic_cast<engine::Dictionary*>(data->objectForKey("noticeking")))
            openNoticeOfTheKing(notice);
    }
    loadTeamPanel();
    loadRushLevelActivity();
    // Called for its scrolling alone; the result is not used. Each complete city reply thus brings
    // the main hall towards the middle.
    getBuildingByID(kMainHallId);
}

void WKCityScene::showBuildings(engine::Array* built)
{
    // All buildings are hidden first, so one that the new reply no longer lists disappears.
    engine::Array* keys = buildingsDict_->allKeys();
    for (unsigned i = 0; keys && i < keys->count(); ++i) {
        auto* key = dynamic_cast<engine::String*>(keys->objectAtIndex(i));
        if (auto* building = dynamic_cast<WKBuilding*>(key ? buildingsDict_->objectForKey(key->getString()) : nullptr))
            building->setVisible(false);
    }
    if (auto* gate = dynamic_cast<WKBuilding*>(buildingsDict_->objectForKey(std::to_string(WKBuilding::kGateBuildingId)))) {
        // The gate is shown by the player's area and filled from its own file record, so it does
        // not depend on the reply's list.
        if (player() && player()->getInnewarea() == 1) {
            gate->setVisible(true);
            gate->updateInfo(gate->getdbDict());
        }
        if (gate->getLevelBg()) gate->getLevelBg()->setVisible(false);
    }
    // The exact opposite of the gate's condition: a player in the new area sees the gate, all
    // others, and a missing record, get the button.
    if (gotoOutcityBtn_) gotoOutcityBtn_->setVisible(!(player() && player()->getInnewarea() == 1));
    // Read once per reply, so a changed setting shows on the buildings with the next city reply.
    // It governs the names and the level plates alike.
    const bool showNames = getSysInfoFromLocalWithId(kSysInfoCityBuildingNames);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    for (unsigned i = 0; i < built->count(); ++i) {
        auto* element = dynamic_cast<engine::Dictionary*>(built->objectAtIndex(i));
        if (!element) continue;
        const std::string id = textOf(element, "buildid");
        if (auto* building = dynamic_cast<WKBuilding*>(buildingsDict_->objectForKey(id))) {
            building->setVisible(true);
            building->updateInfo(element);
            tellTutorialOfBuilding(intOf(element, "buildid"), building);
            if (building->getNameImg()) building->getNameImg()->setVisible(showNames);
            if (building->getLevelBg()) building->getLevelBg()->setVisible(showNames);
        }
        // Both values are compared as text, so only level 82 itself matches, not 83. The test
        // stands outside the lookup above and works even if the building file has no such
        // building. A topic already set is not offered again.
        if (id == "24" && textOf(element, "buildlevel") == "82" && !guide->isActionGuideSet(kHelpTopic)) {
            guide->processActionGuide(kHelpTopic);
            guide->noActionGuide();
        }
    }
}

void WKCityScene::applyEventFlags(engine::Dictionary* data)
{
    WKPlayerInfo* record = player();
    // The record and the data must not be null; applyCityState has checked the record before
    // calling. A missing "is51" or "hasarchevent" resets its flag to 0.
    record->setBingQi(intOf(data, "is51"));
    const std::string generals = textOf(data, "isgeneralevent");
    // Here a missing value keeps what the record already holds, whereas a sent "0" is stored.
    if (!generals.empty()) record->setWuJiang(intOf(data, "isgeneralevent"));
    record->setKaoGu(intOf(data, "hasarchevent"));
    auto* updates = dynamic_cast<engine::Dictionary*>(data->objectForKey("playerupdateinfo"));
    // Without the nested dictionary the text is empty and the stored time stays as it is.
    const std::string worldGoods = textOf(updates, "worldgoodseventtime");
    if (!worldGoods.empty()) record->setWorldGoodsEvent(intOf(updates, "worldgoodseventtime"));
}

void WKCityScene::openNoticeOfTheKing(engine::Dictionary* notice)
{
    // The new panel is made before the old one is touched, so a failed creation leaves the old
    // notice open.
    WKInfoPanel* panel = WKInfoPanel::create(kNoticeLayout, notice, kNoticeSheet);
    if (!panel) return;
    WKInfoPanel* old = noticeOfTheKing_.get();
    // A notice the player has already closed has no parent any more and must not be closed twice.
    if (old && old->getParent()) old->close();
    noticeOfTheKing_ = panel;
    panel->show(nullptr);
    if (WKButton* close = panel->getCloseButton()) {
        // Moves the button 40 to the left and 15 down from the place its layout gave it.
        const engine::Point at = close->getPosition();
        close->setPosition(engine::Point(at.x - 40, at.y - 15));
    }
}

void WKCityScene::loadTeamPanel()
{
    WKPlayerInfo* record = player();
    if (!record) return;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // State 1 together with a campaign id counts as running; an army id alone is enough to open
    // the map as well.
    const bool campaignRuns = record->getCampaignstate() == 1 && record->getCampaignid() != 0;
    if (record->getArmiesid() != 0 || campaignRuns) {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showMap(0);
    }
    WKBattleManager* battles = WKBattleManager::sharedInstance();
    // The three tests are independent, so a player with several teams goes through each matching
    // call in this order.
    if (store->hasResWarTeam()) battles->enterResWar();
    if (store->hasAreaWarTeam()) battles->enterAreaWar();
    if (store->hasBowlderResWarTeam()) battles->enterBowlderResWar();
}

// --- Rush-level activity ---

void WKCityScene::loadRushLevelActivity()
{
    WKPlayerInfo* record = player();
    if (!record || record->getYear() != kRushLevelYear) return;
    // The login site's address is the fallback when no activity site is set.
    const std::string site = engine::UserDefault::sharedUserDefault()->getStringForKey(kActivitySiteKey, kLoginSiteURL);
    // The address is a setting: only a plain web address without a query of its own is used.
    if (!isWebURL(site) || site.find_first_of("?#") != std::string::npos) {
        engine::log("city: activity site is not a web address, no rush-level check (%s)", site.c_str());
        return;
    }
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    engine::String* login = bridge->getPlayerLoginID();
    const std::string loginId = login ? login->getString() : std::string();
    const std::string server = std::to_string(bridge->getServerID());
    const std::string level = std::to_string(record->getPlayerlevel());
    // The digest covers the word "check", the login id, the channel, the server, the level and the
    // salt, joined without separators. For login "u7", server 5 and level 30 the text is
    // "checku7", the channel, "530" and the salt. The same strings go into the parameters below,
    // except for the salt, which is not sent; another order or number format would give a
    // different digest.
    const std::string sign =
        bridge->getMD5(("check" + loginId + kChannelTag + server + level + kActivitySignSalt).c_str());
    const std::pair<const char*, std::string> parameters[] = {
        {"type", "check"}, {"userid", loginId}, {"mixflag", kChannelTag},
        {"gsid", server},  {"curlv", level},    {"sign", sign},
    };
    std::string url = site + kRushLevelScript + "?";
    for (const auto& [name, value] : parameters) {
        // The address ends in "?" only before the first parameter, so the result reads
        // "?type=check&userid=" and so on, without a stray "&".
        if (url.back() != '?') url += '&';
        url += percentEncode(name) + "=" + percentEncode(value);
    }
    // This reply is plain text and not a game command's data, so it arrives in
    // requestDidFinishWithString.
    WKWebServiceClient::sharedInstance()->sendRequest(url, this, false, kRushLevelTag);
}

void WKCityScene::requestDidFinishWithString(const char* tag, const std::string& text, const char*)
{
    // The null test comes before the string is built from the tag, which a null pointer would not
    // allow. The error argument is not looked at; a failed request counts only through its empty
    // text.
    if (text.empty() || !tag || std::string(tag) != kRushLevelTag) return;
    engine::Dictionary* answer = engine::JsonConverter::sharedConverter()->dictionaryFrom(text);
    auto* result = dynamic_cast<engine::String*>(answer ? answer->objectForKey("result") : nullptr);
    if (!result) return;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // Result 1 brings the state of the three rewards, result 2 switches the activity off, and any
    // other number changes nothing.
    const int outcome = result->intValue();
    if (outcome == 1) {
        engine::Dictionary* golds = engine::Dictionary::create();
        bool allTaken = true;
        for (const char* key : {"gold100", "gold500", "gold1000"}) {
            // A missing reward is stored as "" and counts as not taken. With "2", "2" and "0" the
            // activity stays on; only three times "2" switches it off.
            const std::string value = jsonText(answer, key);
            golds->setObject(engine::String::create(value), key);
            if (value != "2") allTaken = false;
        }
        // Without the temporary store the reward states are dropped, but the activity can still be
        // switched off below.
        if (engine::Dictionary* temp = store->getTempInfo()) temp->setObject(golds, "rush_level_activity");
        if (allTaken) store->setchongji(false);
    } else if (outcome == 2) {
        store->setchongji(false);
    }
}
