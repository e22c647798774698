// The conquest war-map scene: construction, pages, markers, page turning and the panels.
#include "warmap/WKVWarMapScene.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKStaticDataManager.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "framework/plainNames.h"
#include "legionbattle/WKLegionTeamPanel.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "tutorial/guideHelpers.h"
#include "warmap/WKGuideBuDuiXinXi.h"
#include "warmap/WKVWarMapArmyPanel.h"
#include "warmap/WKVWarMapArmyView.h"
#include "warmap/WKVWarMapResourcePanel.h"
#include "warmap/WKWarMapArmyPanel.h"
#include "warmap/WKWarMapArmySpecialPanel.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WkWarMapArmyInfo.h"
#include "warmap/warMapScenes.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKLabelCommonTimer.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Lays out one power's route as a row of pages side by side and lets the player turn them, tap
// armies and open their panels. Construction builds the hidden controls and the pages; `loadArmys`
// then hangs a marker for each army record on its page and decides which controls show. The page
// index and the page positions are shared state and have to change together. Markers, sorted
// records and the army dictionaries are matched by index, so a tap finds its data by position.
// Buttons, swipes and jumps to an army all turn pages through the same two handlers.
WKVWarMapScene* current = nullptr;  // not retained: the scene clears it when it dies

constexpr const char* kSpriteSheet = "ui/ccbResources/zhandouui/zhandouuiPak0.plist";
constexpr const char* kDefaultBackground = "battle/Vwar/bg/bg2.jpg";
constexpr const char* kPageSound = "music/kaibaoxiang.mp3";
constexpr const char* kOrdersCoolingDown = "军令还没有冷却，不能进行征战";
constexpr int kOrdersHelpTopic = 15;
constexpr int kPanelZ = 3;
// Below `kPanelZ`, so buttons and panels stay above the route pages even when pages are rebuilt
// after them.
constexpr int kPageZ = 2;
constexpr int kGlowZ = 100;
// `loadArmys` gives an army without a map position a legion button only when its id is above this:
// 10001 gets one, 10000 does not.
constexpr int kArmyGroupIds = 10000;
constexpr float kTurnTime = 0.25f;

// Taking a typed member pointer makes the compiler reject a handler with other parameters before
// it is turned into a general selector.
engine::ControlSelector action(void (WKVWarMapScene::*handler)(engine::Object*, unsigned))
{
    return engine::selector<engine::ControlSelector>(handler);
}

engine::Size windowSize()
{
    return engine::Director::getInstance()->getWinSize();
}

// Runs forever two relative moves of 0.25 s: `dx` then back.
void sway(engine::Node* node, float dx)
{
    // The two moves cancel out, so an arrow is back at its starting place every 0.5 s and does not
    // drift.
    node->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::MoveBy::create(kTurnTime, engine::Point(dx, 0)), engine::MoveBy::create(kTurnTime, engine::Point(-dx, 0)))));
}

// The page's width on screen, which is also the distance of one page turn: 960 at scale 0.5 gives
// 480. The cast is unchecked, so the page list may hold nothing but sprites.
float pageWidth(engine::Object* page)
{
    auto* sprite = static_cast<engine::Sprite*>(page);
    return sprite->getContentSize().width * getMinWinScaleSize();
}

}  // namespace

// --- Swipe layer ---

WKVWarMapSceneTouchLayer* WKVWarMapSceneTouchLayer::create()
{
    return engine::createAutoreleased<WKVWarMapSceneTouchLayer>();
}

const char* WKVWarMapSceneTouchLayer::getClassName() const
{
    return "WKVWarMapSceneTouchLayer";
}

WKVWarMapScene* WKVWarMapSceneTouchLayer::getScene() const { return scene_.get(); }
void WKVWarMapSceneTouchLayer::setScene(WKVWarMapScene* scene) { scene_ = scene; }

bool WKVWarMapSceneTouchLayer::ccTouchBegan(engine::Touch* touch, engine::Event*)
{
    // Stored in the layer's own coordinates, as the end point is, so the difference between them
    // is a true distance in this layer.
    if (touch) touchPos_ = convertTouchToNodeSpace(touch);
    return true;
}

void WKVWarMapSceneTouchLayer::ccTouchEnded(engine::Touch* touch, engine::Event*)
{
    WKVWarMapScene* scene = scene_.get();
    if (!touch || !scene) return;
    const float dx = convertTouchToNodeSpace(touch).x - touchPos_.x;
    engine::ControlButton* left = scene->getVPre();
    engine::ControlButton* right = scene->getVNext();
    // A visible arrow is the permission to turn, since the arrows are hidden at the first and last
    // page. Dragging right goes back and dragging left goes on; the arrow is passed as sender, so
    // a swipe acts like a press of that button, with animation and tutorial hook.
    if (dx >= WKVWarMapScene::kSwipeDistance && left && left->isVisible()) {
        scene->pre(left);
    } else if (dx <= -WKVWarMapScene::kSwipeDistance && right && right->isVisible()) {
        scene->next(right);
    }
}

// --- Creation ---

WKVWarMapScene* WKVWarMapScene::getCurInstance()
{
    return current;
}

WKVWarMapScene* WKVWarMapScene::create()
{
    WKVWarMapScene* scene = create(windowSize(), engine::Size(960, 640));
    // Set after construction has finished, so code run during `init` still gets the previous scene
    // from `getCurInstance`. The overload taking sizes does not register its scene.
    if (scene) current = scene;
    return scene;
}

WKVWarMapScene* WKVWarMapScene::create(const engine::Size& window, const engine::Size& design)
{
    return engine::createAutoreleased<WKVWarMapScene>(window, design);
}

WKVWarMapScene::WKVWarMapScene()
    : vLineBg_(engine::Array::create()), vMapList_(engine::Array::create())
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kSpriteSheet, nullptr);
    // Keeps the sheet's frames for as long as the scene lives; the destructor makes the matching
    // release.
    resources->retainSpriteFramesWithFile(kSpriteSheet);
}

WKVWarMapScene::~WKVWarMapScene()
{
    if (chooseBtn_) chooseBtn_->removeFromParent();
    // The timer is shared and outlives the scene, so the label has to be taken off its list here.
    if (tokenCDLabel_) WKLabelCommonTimer::sharedInstance()->removeLabel(tokenCDLabel_.get());
    // A newer scene may already have registered itself, and then it is left alone. Otherwise the
    // main scene's current war map takes over, or null if that is this dying scene or a scene of
    // another kind.
    if (current == this) {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        auto* shown = main ? dynamic_cast<WKVWarMapScene*>(main->getCurrentScene()) : nullptr;
        current = shown != this ? shown : nullptr;
    }
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kSpriteSheet);
}

const char* WKVWarMapScene::getClassName() const
{
    return "WKVWarMapScene";
}

bool WKVWarMapScene::init(const engine::Size& window, const engine::Size& design)
{
    // A scene whose base did not initialise has nothing to build on.
    if (!WKBaseScene::init(window, design)) return false;
    const float s = getMinWinScaleSize();
    const float W = window.width;
    const float H = window.height;
    // The horizontal scale, used just for the arrows' distance from the side edges; the controls
    // themselves use the uniform scale `s`.
    const float k = getScaleX();

    if (engine::ControlButton* choose = createButton("battle/Vwar/battle/btn_zhanchangxuanze.png", engine::Size())) {
        choose->setScale(s);
        choose->setAnchorPoint(engine::Point(0, 0));
        choose->setPosition(engine::Point(0, 0));
        choose->addTargetWithActionForControlEvents(this, action(&WKVWarMapScene::chooseBtnPress),
                                                    engine::kControlEventTouchUpInside);
        addChild(choose, kPanelZ);
        setChooseBtn(choose);
        WKGuideManager::sharedInstance()->hideGuideUI(25, "GUIDE_UI_CHOOSE", choose);
    }
    if (engine::ControlButton* box = createButton("battle/Vwar/battle/pic_tuitubaoxiang.png", engine::Size())) {
        box->setAnchorPoint(engine::Point(0.5f, 1));
        box->setScale(s);
        // Measured from the top right corner, so it keeps its place on any window: at 960 x 640
        // with `s` = 1 it is (851, 569), the middle of the box's top edge.
        box->setPosition(engine::Point(W - 109 * s, H - 71 * s));
        box->setVisible(false);
        box->addTargetWithActionForControlEvents(this, action(&WKVWarMapScene::rewardsButtonAction),
                                                 engine::kControlEventTouchUpInside);
        addChild(box, kPanelZ);
        setRewardsButton(box);
    }
    setArmyViews(engine::Array::create());
    setCampaignBtns(engine::Array::create());

    if (engine::Sprite* plate = engine::Sprite::create("battle/tuituxian/tuitu_pic_shilidi1.png")) {
        plate->setAnchorPoint(engine::Point(0.5f, 0));
        plate->setPosition(engine::Point(W / 2, 0));
        plate->setScale(s);
        // Stays hidden until `loadArmys` has chosen the name picture for the power.
        plate->setVisible(false);
        addChild(plate, kPanelZ);
        setVMapNameBg(plate);
        // Starts without a picture; `loadArmys` swaps in the power's name, and the position at the
        // plate's centre stays valid.
        if (engine::Sprite* name = engine::Sprite::create()) {
            const engine::Size size = plate->getContentSize();
            name->setPosition(engine::Point(size.width / 2, size.height / 2));
            plate->addChild(name);
            setVMapName(name);
        }
    }
    if (engine::ControlButton* left = createButton("battle/Vwar/battle/btn_zuo.png", engine::Size())) {
        left->setAnchorPoint(engine::Point(0, 0.5f));
        left->setPosition(engine::Point(10 * k, H / 2));
        left->setScale(s);
        left->addTargetWithActionForControlEvents(this, action(&WKVWarMapScene::pre), engine::kControlEventTouchUpInside);
        addChild(left, kPanelZ);
        // Both arrows start hidden because whether there is a page to turn to is worked out in
        // `loadArmys`.
        left->setVisible(false);
        sway(left, -3);
        setVPre(left);
    }
    if (engine::ControlButton* right = createButton("battle/Vwar/battle/btn_you.png", engine::Size())) {
        right->setAnchorPoint(engine::Point(1, 0.5f));
        right->setPosition(engine::Point(W - 10 * k, H / 2));
        right->setScale(s);
        right->addTargetWithActionForControlEvents(this, action(&WKVWarMapScene::next), engine::kControlEventTouchUpInside);
        addChild(right, kPanelZ);
        right->setVisible(false);
        sway(right, 3);
        setVNext(right);
    }
    // Created once and stored without being added to the scene: the member keeps it alive until
    // `showArmyPanel` adds it.
    if (WKVWarMapArmyPanel* panel = WKVWarMapArmyPanel::create("ui/Vbattle_buduixinxi", engine::Dictionary::create())) {
        // Makes the position refer to the anchor point; without it the centre anchor set next
        // would not centre the panel.
        panel->ignoreAnchorPointForPosition(false);
        panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        panel->setPosition(engine::Point(W / 2, H / 2));
        panel->setScale(s);
        setVArmyPanel(panel);
    }
    if (WKVWarMapResourcePanel* resources =
            WKVWarMapResourcePanel::create("ui/Vbattle_resurcesInfo", engine::Dictionary::create())) {
        resources->ignoreAnchorPointForPosition(false);
        resources->setAnchorPoint(engine::Point(0, 1));
        resources->setPosition(engine::Point(0, H));
        resources->setScale(s);
        addChild(resources, kPanelZ);
        resources->refreshResource();
        setVResourcePanel(resources);
    }
    loadBg();
    // Turns drags into page turns. If it cannot be created the scene still works with the arrow
    // buttons.
    if (WKVWarMapSceneTouchLayer* swipes = WKVWarMapSceneTouchLayer::create()) {
        swipes->setContentSize(getDesignSize());
        swipes->setAnchorPoint(engine::Point(0, 0));
        swipes->setPosition(engine::Point(0, 0));
        swipes->setScene(this);
        addScalableChild(swipes);
    }
    return true;
}

int WKVWarMapScene::powerId() const
{
    return currentWarMapPowerId();
}

// --- Pages ---

void WKVWarMapScene::loadBg()
{
    WKWarMapInfo* map = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
    if (!map) {
        setBackgroud(kDefaultBackground);
        return;
    }
    const int id = powerId();
    engine::Dictionary* description = WKStaticDataManager::sharedInstance()->getMapInfo(id);
    // Returns before anything is cleared, so a power without a description leaves the previous
    // pages and names in place.
    if (!description) return;
    vMapList_->removeAllObjects();
    // The scene holds the pages as children, so emptying the list alone would leave them on
    // screen. Their markers go with them, which is why a reload has to be followed by `loadArmys`.
    for (engine::Object* page : *vLineBg_) static_cast<engine::Node*>(page)->removeFromParent();
    vLineBg_->removeAllObjects();

    // A count of 0 or less still gives one page. With 3 the names are read from "line1", "line2"
    // and "line3".
    const int n = std::max(1, integerForKey(description, "num"));
    for (int j = 1; j <= n; ++j) {
        const std::string key = "line" + std::to_string(j);
        vMapList_->addObject(engine::String::create(description->valueForKey(key)->getString()));
    }
    const std::string background = description->valueForKey("bg")->getString();
    // Picture names from the data file make paths: only plain names are used.
    setBackgroud(isPlainName(background, "_-") ? "battle/Vwar/bg/" + background + ".jpg" : std::string(kDefaultBackground));
    if (engine::ScrollView* content = getScaledContentView()) {
        // Limits zooming in to the present zoom and turns off scrolling, so that pages move by
        // page turns and not by dragging the view.
        content->setMaxScale(content->getZoomScale());
        content->setDirection(engine::ScrollViewDirection::None);
    }

    const engine::Size window = windowSize();
    const float s = getMinWinScaleSize();
    for (int k = 0; k < n; ++k) {
        const std::string name = static_cast<engine::String*>(vMapList_->objectAtIndex(k))->getString();
        engine::Sprite* page = isPlainName(name, "_-") ? engine::Sprite::create("battle/Vwar/luxiantu/" + name + ".png") : nullptr;
        // A page whose picture is missing still takes its place, so the markers have a parent.
        if (!page) page = engine::Sprite::create();
        // Page k stands k page widths to the right of the window's centre: with pages 960 wide,
        // scale 1 and a window of 960, the centres are at 480, 1440 and 2400.
        page->setPosition(engine::Point(window.width / 2 + k * page->getContentSize().width * s, window.height / 2));
        page->setScale(s);
        addChild(page, kPageZ);
        vLineBg_->addObject(page);
    }
    // A reload keeps the page shown, or the last one when the power has fewer pages now.
    const int shown = std::min(vMapIndex_, n - 1);
    // The new pages were just laid out with page 0 in the centre, so the index starts there too
    // and the shift is counted from it. If page 2 was shown and two pages remain, `shown` is 1 and
    // the row moves one page left.
    vMapIndex_ = 0;
    if (shown > 0) {
        movePages(-shown, false);
        vMapIndex_ = shown;
    }
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(
        WKGuideManager::sharedInstance()->getLastEnterMapKey().c_str(), id);
}

// A positive count moves the row right, towards earlier pages; -1 with pages 960 wide takes 960
// from each x. The index is not touched here, so the caller has to change it along with the move.
void WKVWarMapScene::movePages(int pages, bool animated)
{
    for (engine::Object* object : *vLineBg_) {
        auto* page = static_cast<engine::Node*>(object);
        const engine::Point delta(pages * pageWidth(page), 0);
        if (animated) page->runAction(engine::MoveBy::create(kTurnTime, delta));
        else page->setPosition(page->getPosition() + delta);
    }
}

// Rebuilds the markers from the player's records and needs the pages of `loadBg`. It also decides
// the legion button, the power's name and the arrows, so it has to run again when records or pages
// change.
void WKVWarMapScene::loadArmys()
{
    for (engine::Object* marker : *armyViews_) static_cast<engine::Node*>(marker)->removeFromParent();
    armyViews_->removeAllObjects();
    const int id = powerId();
    WKWarMapInfo* map = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
    engine::Array* records = map ? map->getArmyInfos() : nullptr;
    // Sorted before the loop because the loop index becomes the marker's index. `showArmyPanel`
    // uses that same index in `armyInfos_`, so that array has to follow the same order.
    if (records) sortWarMapArmies(records, id);
    if (legionBtn_) legionBtn_->removeFromParent();

    WKStaticDataManager* data = WKStaticDataManager::sharedInstance();
    const engine::Size window = windowSize();
    const float s = getMinWinScaleSize();
    const int count = records ? static_cast<int>(records->count()) : 0;
    // With no pages there is no parent for a marker, and the clamp below would have an upper limit
    // of -1. With three pages, an army paged at 5 lands on page 2 and one at -1 on page 0.
    for (int j = 0; j < count && vLineBg_->count() > 0; ++j) {
        auto* record = dynamic_cast<WkWarMapArmyInfo*>(records->objectAtIndex(j));
        if (!record) continue;
        WKVWarMapArmyView* marker = WKVWarMapArmyView::create();
        if (!marker) continue;
        marker->setIndex(j);
        marker->setInfo(record);
        const int armyId = record->getArmyId();
        // An army paged beyond the power's last page stands on the last.
        const int page = std::clamp(data->getArmyIndex(id, armyId), 0, static_cast<int>(vLineBg_->count()) - 1);
        engine::String* bgText = data->getArmyBg(id, armyId);
        const std::string bg = bgText ? bgText->getString() : "";
        // Earlier records are drawn above later ones: of five, the first gets order 5 and the last
        // order 1.
        static_cast<engine::Node*>(vLineBg_->objectAtIndex(page))->addChild(marker, count - j);
        armyViews_->addObject(marker);
        marker->setTarget(this);
        // Has to come before `showGeneral` and `showFlag`, which place their sprites by the size
        // this picture gives the marker. A missing or unplain name leaves the marker without a
        // picture.
        if (!bg.empty() && isPlainName(bg, "_-")) marker->initWithFile("battle/Vwar/battle/" + bg + ".png");
        marker->setSwallowsTouches(true);
        const engine::Point position = data->getArmyXY(id, armyId);
        // Both coordinates at -1 mean the army has no place on the map; (-1, 40) still counts as a
        // position.
        if (position.x != -1 || position.y != -1) {
            marker->setPosition(position);
            marker->showGeneral();
            marker->showFlag(bg);
            continue;
        }
        // The marker is hidden but stays in `armyViews_`, so the markers after it keep their
        // positions in the list.
        marker->setVisible(false);
        if (armyId <= kArmyGroupIds) continue;
        // Keeps the army's dictionary for `legion`, which reads the army id from it when the
        // button is pressed. A shorter or missing list leaves the earlier one.
        if (armyInfos_ && static_cast<unsigned>(j) < armyInfos_->count())
            setLegionArmyInfo(dynamic_cast<engine::Dictionary*>(armyInfos_->objectAtIndex(j)));
        engine::ControlButton* button = createButton("battle/Vwar/battle/btn_juntuan.png", engine::Size());
        if (!button) continue;
        button->setAnchorPoint(engine::Point(1, 1));
        button->setPosition(engine::Point(window.width - 10 * s, window.height));
        button->setScale(s);
        button->addTargetWithActionForControlEvents(this, action(&WKVWarMapScene::legion), engine::kControlEventTouchUpInside);
        addChild(button, kPanelZ);
        const std::string name = record->getArmyName() ? record->getArmyName()->getString() : "";
        if (engine::LabelTTF* label = engine::LabelTTF::create(name, "", 20)) {
            const engine::Size size = button->getPreferredSize();
            label->setPosition(engine::Point(size.width / 2, size.height / 2));
            button->addChild(label);
        }
        setLegionBtn(button);
    }
    if (vMapName_) {
        // Just the frame is taken from this temporary sprite. If the power has no name picture,
        // the one shown before stays.
        if (engine::Sprite* name = engine::Sprite::create("battle/tuituxian/powerid" + std::to_string(id) + "lbl.png"))
            vMapName_->setDisplayFrame(name->displayFrame());
    }
    if (vMapNameBg_) vMapNameBg_->setVisible(true);
    const int pages = static_cast<int>(vLineBg_->count());
    // On page 1 of three both arrows show, on page 0 only the right one, and with a single page
    // neither.
    if (vNext_) vNext_->setVisible(pages > 1 && vMapIndex_ < pages - 1);
    if (vPre_) vPre_->setVisible(vMapIndex_ != 0);
}

void WKVWarMapScene::pre(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kPageSound);
    // On the first page nothing moves, but the sound and the tutorial hook still run.
    if (vMapIndex_ > 0) {
        movePages(1, true);
        --vMapIndex_;
        if (vMapIndex_ == 0 && vPre_) vPre_->setVisible(false);
        if (vNext_) vNext_->setVisible(true);
    }
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

void WKVWarMapScene::next(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kPageSound);
    const int pages = static_cast<int>(vLineBg_->count());
    if (vMapIndex_ < pages - 1) {
        // A null sender marks a jump made by code: the pages are then placed at once, since
        // `moveToArmyView` may make several turns in a row.
        movePages(-1, sender != nullptr);
        ++vMapIndex_;
        if (vMapIndex_ == pages - 1 && vNext_) vNext_->setVisible(false);
        if (vPre_) vPre_->setVisible(true);
    }
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

// --- Markers and panels ---

void WKVWarMapScene::showArmyPanel(int index)
{
    // Checks the marker list and then the dictionaries, as the two may differ in length. Without a
    // dictionary the method ends before touching the panel, so one already open stays open with
    // its old army.
    if (index < 0 || index >= static_cast<int>(armyViews_->count()) || !vArmyPanel_) return;
    auto* army = armyInfos_ && static_cast<unsigned>(index) < armyInfos_->count()
                     ? dynamic_cast<engine::Dictionary*>(armyInfos_->objectAtIndex(index))
                     : nullptr;
    if (!army) return;
    // The one panel is reused and may still be on the scene from an earlier tap; a node has to
    // leave its parent before it is added again.
    vArmyPanel_->removeFromParent();
    vArmyPanel_->setInfo(army);
    // Taken from the same dictionary as the shown data, so the fight command is sent for the army
    // the player sees.
    vArmyPanel_->setArmyID(integerForKey(army, "armyid"));
    addChild(vArmyPanel_, kPanelZ);
    WKGuideManager::sharedInstance()->backBottomMainUI();
}

WKVWarMapArmyView* WKVWarMapScene::getArmyView(int armyId) const
{
    // Searches the pages themselves, so markers that are hidden or on a page out of view are found
    // too; the first with the id wins.
    for (engine::Object* page : *vLineBg_) {
        for (engine::Node* child : static_cast<engine::Node*>(page)->getChildren()) {
            auto* marker = dynamic_cast<WKVWarMapArmyView*>(child);
            if (marker && marker->getArmyId() == armyId) return marker;
        }
    }
    return nullptr;
}

void WKVWarMapScene::moveToArmyView(WKVWarMapArmyView* marker)
{
    if (!marker) return;
    const int pages = static_cast<int>(vLineBg_->count());
    // The limit of `pages - 1` is what ends the loop below: `next` stops raising the index at the
    // last page, so a larger target would never be reached.
    const int page = std::min(WKStaticDataManager::sharedInstance()->getArmyIndex(powerId(), marker->getArmyId()), pages - 1);
    // Turns until the army's page shows, not one page only.
    while (vMapIndex_ < page) next(nullptr);
}

void WKVWarMapScene::closeArmyView(engine::Object*) {}
void WKVWarMapScene::scaleRight() {}

void WKVWarMapScene::canotBattleProcess(const std::string& error)
{
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // Looks for the text anywhere in the message, so words around it do not matter. This refusal
    // leads to the help topic and never to an alert.
    if (error.find(kOrdersCoolingDown) != std::string::npos) {
        // The topic runs only while it is not yet marked as set; after that the same refusal shows
        // nothing.
        if (!guide->isActionGuideSet(kOrdersHelpTopic)) guide->processActionGuide(kOrdersHelpTopic);
        return;
    }
    // Any other refusal is the server's word to the player.
    if (!error.empty())
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
}

void WKVWarMapScene::legion(engine::Object*, unsigned)
{
    // Uses the dictionary `loadArmys` stored when it made the button, so both belong to the same
    // army.
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(integerForKey(legionArmyInfo_, "armyid"));
    if (!lobby) return;
    lobby->setArmyInfo(legionArmyInfo_);
    lobby->show();
}

void WKVWarMapScene::strategyBtnPress(engine::Object*, unsigned)
{
    WKGuideBuDuiXinXi::showPanel();
}

void WKVWarMapScene::forceBtnPress(engine::Object*, unsigned)
{
    // The helper gets the button and the old state and returns the new one; dropping the result
    // would leave the flag out of step.
    isForceAttack_ = toggleWarMapForceAttack(forceAttackBtn_, isForceAttack_);
}

void WKVWarMapScene::moveBtnPress(engine::Object*, unsigned) {}

void WKVWarMapScene::loadLastChooseArmy()
{
    // Nothing is reopened when no army was chosen (-1), for powers 1 and 2, or while the tutorial
    // runs, which a panel opening by itself would disturb.
    if (lastChooseArmyIndex_ == -1 || powerId() < 3 || WKGuideManager::sharedInstance()->isGuideRun()) return;
    moveToArmyViewIndex(lastChooseArmyIndex_);
    showArmyPanel(lastChooseArmyIndex_);
}

// Marks one army with a speech bubble and a glow, then turns to its page. The previous bubble and
// glow are taken off first, so one army at most is marked.
void WKVWarMapScene::moveToArmyViewIndex(int index)
{
    // Keeps out the -1 of "none chosen" and an index left from a longer list.
    if (index < 0 || index >= static_cast<int>(armyViews_->count())) return;
    auto* marker = static_cast<WKVWarMapArmyView*>(armyViews_->objectAtIndex(index));
    WkWarMapArmyInfo* army = marker->getInfo();
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    if (armyTalk_) armyTalk_->removeFromParent();
    engine::Sprite* talk = engine::Sprite::createWithSpriteFrame(resources->getSpriteFrame("zhengzhan_pic_duihuakuang.png"));
    if (talk && getBgSprite()) {
        talk->setAnchorPoint(engine::Point(0.5f, 0));
        talk->setPosition(engine::Point(marker->getPositionX() + marker->getTextureRect().size.width / 2,
                                        marker->getPositionY() + 6));
        getBgSprite()->addChild(talk);
        std::string text = army && army->getArmyName() ? army->getArmyName()->getString() : "";
        // Follows the name even when there is no record, so the bubble then holds this separator
        // alone.
        text += "：\n";
        if (army && army->getIntro()) text += army->getIntro()->getString();
        if (engine::LabelTTF* label = engine::LabelTTF::create(text, "", 16, engine::Size(254, 70), engine::TextAlignment::Left)) {
            label->setAnchorPoint(engine::Point(0, 1));
            label->setPosition(engine::Point(12, 78));
            talk->addChild(label);
        }
        if (engine::Sprite* arrow =
                engine::Sprite::createWithSpriteFrame(resources->getSpriteFrame("zhengzhan_pic_duihuakuangjiantou.png"))) {
            arrow->setAnchorPoint(engine::Point(0.5f, 1));
            // The arrow's top edge sits on the middle of the bubble's bottom edge, so it hangs
            // below the bubble.
            arrow->setPosition(engine::Point(talk->getTextureRect().size.width / 2, 0));
            talk->addChild(arrow);
        }
        engine::ScrollView* content = getScaledContentView();
        // A zoom of 0 or a missing view counts as 1, which keeps the division below valid.
        // Dividing cancels the view's zoom: window scale 1 at zoom 2 gives the bubble a scale of
        // 0.5.
        const float zoom = content && content->getZoomScale() > 0 ? content->getZoomScale() : 1;
        talk->setScale(getMinWinScaleSize() / zoom);
    }
    setArmyTalk(talk);
    if (hightLightArmy_) hightLightArmy_->removeFromParent();
    const int type = army ? army->getType() : 0;
    // A beaten army of type 3 gives "warMapArmy3Gray.png", an unbeaten one "warMapArmy3.png";
    // without a record the type is 0.
    const std::string frame =
        "warMapArmy" + std::to_string(type) + (army && army->getComplete() == 1 ? "Gray" : "") + ".png";
    engine::Sprite* glow =
        createHighlightedSpriteFromFrame(resources->getSpriteFrame(frame.c_str()), 3, engine::Color3B(255, 235, 50));
    if (glow) {
        glow->setOpacity(100);
        glow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        const engine::Size size = marker->getContentSize();
        glow->setPosition(engine::Point(size.width / 2, size.height / 2));
        // As the marker's child the glow moves with the page when it turns, and the high order
        // puts it over the portrait and the flag.
        marker->addChild(glow, kGlowZ);
    }
    // Stored even when null, so the member does not keep the glow just removed.
    setHightLightArmy(glow);
    moveToArmyView(marker);
}

void WKVWarMapScene::resourceManagerDidFinishDownloadingWithSavedPath(int mapId, const char* path)
{
    // A null path counts as a failed download and takes the same fallback as an explicit failure.
    if (path) setBackgroud(path);
    else resourceManagerDownloadFailed(mapId);
}

void WKVWarMapScene::resourceManagerDownloadFailed(int mapId)
{
    setBackgroud(warMapBackgroundPath(mapId));
}

// --- Properties ---

engine::Array* WKVWarMapScene::getArmyInfos() const { return armyInfos_; }
// May be null, unlike the marker and page lists; the code that reads it tests it before indexing.
void WKVWarMapScene::setArmyInfos(engine::Array* infos) { armyInfos_ = infos; }
engine::Array* WKVWarMapScene::getArmyViews() const { return armyViews_; }
// Null becomes an empty array because `loadArmys` and `showArmyPanel` use the list without a test.
void WKVWarMapScene::setArmyViews(engine::Array* views) { armyViews_ = views ? views : engine::Array::create(); }
engine::Sprite* WKVWarMapScene::getArmyTalk() const { return armyTalk_; }
void WKVWarMapScene::setArmyTalk(engine::Sprite* talk) { armyTalk_ = talk; }
engine::ControlButton* WKVWarMapScene::getChooseBtn() const { return chooseBtn_; }
void WKVWarMapScene::setChooseBtn(engine::ControlButton* button) { chooseBtn_ = button; }
WKWarMapArmyPanel* WKVWarMapScene::getArmyPanel() const { return armyPanel_; }
void WKVWarMapScene::setArmyPanel(WKWarMapArmyPanel* panel) { armyPanel_ = panel; }
WKWarMapArmySpecialPanel* WKVWarMapScene::getSpecialArmyPanel() const { return specialArmyPanel_; }
void WKVWarMapScene::setSpecialArmyPanel(WKWarMapArmySpecialPanel* panel) { specialArmyPanel_ = panel; }
engine::ControlButton* WKVWarMapScene::getMoveBtn() const { return moveBtn_; }
void WKVWarMapScene::setMoveBtn(engine::ControlButton* button) { moveBtn_ = button; }
engine::ControlButton* WKVWarMapScene::getForceAttackBtn() const { return forceAttackBtn_; }
void WKVWarMapScene::setForceAttackBtn(engine::ControlButton* button) { forceAttackBtn_ = button; }
engine::Sprite* WKVWarMapScene::getHightLightArmy() const { return hightLightArmy_; }
void WKVWarMapScene::setHightLightArmy(engine::Sprite* glow) { hightLightArmy_ = glow; }
engine::Array* WKVWarMapScene::getCampaignBtns() const { return campaignBtns_; }
void WKVWarMapScene::setCampaignBtns(engine::Array* buttons) { campaignBtns_ = buttons ? buttons : engine::Array::create(); }
engine::ControlButton* WKVWarMapScene::getRewardsButton() const { return rewardsButton_; }
void WKVWarMapScene::setRewardsButton(engine::ControlButton* button) { rewardsButton_ = button; }
engine::Dictionary* WKVWarMapScene::getNewCampaignInfo() const { return newCampaignInfo_; }
void WKVWarMapScene::setNewCampaignInfo(engine::Dictionary* info) { newCampaignInfo_ = info; }
engine::Array* WKVWarMapScene::getVLineBg() const { return vLineBg_; }
// Replaces the list alone: the old pages stay on the scene and the page index is unchanged. Null
// becomes an empty list, since the page loops do not test for it.
void WKVWarMapScene::setVLineBg(engine::Array* pages) { vLineBg_ = pages ? pages : engine::Array::create(); }
engine::Array* WKVWarMapScene::getVMapList() const { return vMapList_; }
void WKVWarMapScene::setVMapList(engine::Array* names) { vMapList_ = names ? names : engine::Array::create(); }
engine::ControlButton* WKVWarMapScene::getVPre() const { return vPre_; }
void WKVWarMapScene::setVPre(engine::ControlButton* button) { vPre_ = button; }
engine::ControlButton* WKVWarMapScene::getVNext() const { return vNext_; }
void WKVWarMapScene::setVNext(engine::ControlButton* button) { vNext_ = button; }
engine::Sprite* WKVWarMapScene::getVMapName() const { return vMapName_; }
void WKVWarMapScene::setVMapName(engine::Sprite* name) { vMapName_ = name; }
engine::Sprite* WKVWarMapScene::getVMapNameBg() const { return vMapNameBg_; }
void WKVWarMapScene::setVMapNameBg(engine::Sprite* plate) { vMapNameBg_ = plate; }
WKVWarMapArmyPanel* WKVWarMapScene::getVArmyPanel() const { return vArmyPanel_; }
void WKVWarMapScene::setVArmyPanel(WKVWarMapArmyPanel* panel) { vArmyPanel_ = panel; }
WKVWarMapResourcePanel* WKVWarMapScene::getVResourcePanel() const { return vResourcePanel_; }
void WKVWarMapScene::setVResourcePanel(WKVWarMapResourcePanel* panel) { vResourcePanel_ = panel; }
engine::ControlButton* WKVWarMapScene::getLegionBtn() const { return legionBtn_; }
void WKVWarMapScene::setLegionBtn(engine::ControlButton* button) { legionBtn_ = button; }
engine::Dictionary* WKVWarMapScene::getLegionArmyInfo() const { return legionArmyInfo_; }
void WKVWarMapScene::setLegionArmyInfo(engine::Dictionary* info) { legionArmyInfo_ = info; }
