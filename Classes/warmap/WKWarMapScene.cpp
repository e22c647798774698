// The older war-map scene: construction, the map and its markers, selection and the camera,
// the stage walk and the refused battles.
#include "warmap/WKWarMapScene.h"

#include "battle/WKSingleBattleView.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKStaticDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "core/textHelpers.h"
#include "framework/WKInfoPanelPage.h"
#include "hud/WKMainUIView.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "tutorial/guideHelpers.h"
#include "warmap/WKGuideBuDuiXinXi.h"
#include "warmap/WKWarMapArmyPanel.h"
#include "warmap/WKWarMapArmySpecialPanel.h"
#include "warmap/WKWarMapArmyView.h"
#include "warmap/WKWarMapChooseView.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WkWarMapArmyInfo.h"
#include "warmap/warMapScenes.h"
#include "warmap/warMapSideShows.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKLabelCommonTimer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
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

WKWarMapScene* current = nullptr;  // not retained: the scene clears it when it dies

constexpr const char* kSpriteSheet = "ui/ccbResources/zhandouui/zhandouuiPak0.plist";
constexpr const char* kButtonSound = "music/anniu.mp3";
// canotBattleProcess searches a refusal for this text, so it has to match the server's wording
// character for character.
constexpr const char* kOrdersCoolingDown = "军令还没有冷却";
constexpr int kButtonZ = 2;
constexpr int kPanelZ = 3;
constexpr int kGlowZ = 100;

// Going through this signature lets the compiler reject a handler with other parameters before it
// is converted to a selector.
engine::ControlSelector action(void (WKWarMapScene::*handler)(engine::Object*, unsigned))
{
    return engine::selector<engine::ControlSelector>(handler);
}

engine::Size windowSize()
{
    return engine::Director::getInstance()->getWinSize();
}

WKWebServiceClient* client()
{
    return WKWebServiceClient::sharedInstance();
}

engine::SpriteFrame* frameNamed(const std::string& name)
{
    return WKResourceManager::sharedInstance()->getSpriteFrame(name.c_str());
}

// A button on a nine-slice sprite of a frame (an empty one when the frame is missing).
engine::ControlButton* frameButton(const char* frame, const engine::Size& size)
{
    // A missing frame still gives a working button without a picture. Null comes back when no
    // background or button could be made, which is why the callers test the result.
    engine::SpriteFrame* picture = frameNamed(frame);
    engine::Scale9Sprite* background =
        picture ? engine::Scale9Sprite::createWithSpriteFrame(picture) : engine::Scale9Sprite::create();
    return background ? createButton(background, size) : nullptr;
}

// One axis of the camera: the marker in the middle, the picture's edges kept at the screen's.
float cameraAxis(float p, float zoom, float view, float picture)
{
    // The result is the content offset for this axis. With view 1000, picture 2000 and zoom 1, a
    // marker at 300 gives 0, one at 1800 gives 1000 - 2000 = -1000, and one at 900 gives -(900 -
    // 500) = -400. The limits make sense while the zoomed picture is at least as large as the
    // view.
    if (p * zoom - view / 2 <= 0) return 0;
    if (p * zoom + view / 2 >= picture * zoom) return view - picture * zoom;
    return -(p * zoom - view / 2);
}

}  // namespace

// --- Creation ---

WKWarMapScene* WKWarMapScene::getCurInstance()
{
    return current;
}

// This overload makes the new scene the one getCurInstance returns; the overload with two sizes
// leaves `current` untouched.
WKWarMapScene* WKWarMapScene::create()
{
    WKWarMapScene* scene = create(windowSize(), engine::Size(1000, 600));
    if (scene) current = scene;
    return scene;
}

WKWarMapScene* WKWarMapScene::create(const engine::Size& window, const engine::Size& design)
{
    return engine::createAutoreleased<WKWarMapScene>(window, design);
}

WKWarMapScene::WKWarMapScene()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    // The sheet is loaded and retained in the constructor, before init looks up its frames. The
    // release at the end of the destructor balances this retain, so the two have to stay paired.
    resources->addSpriteFramesWithFile(kSpriteSheet, nullptr);
    resources->retainSpriteFramesWithFile(kSpriteSheet);
}

WKWarMapScene::~WKWarMapScene()
{
    // The choose button calls back into this scene, so it must not stay in a node tree after the
    // scene is gone. The panels are taken out of whatever parent they have now.
    if (chooseBtn_) chooseBtn_->removeFromParent();
    if (armyPanel_) armyPanel_->removeFromParent();
    if (specialArmyPanel_) specialArmyPanel_->removeFromParent();
    // The timer is shared and outlives the scene, so the label has to be taken off it here.
    if (tokenCDLabel_) WKLabelCommonTimer::sharedInstance()->removeLabel(tokenCDLabel_.get());
    // A newer scene may have taken over `current` before this one dies, and then it must not be
    // touched. Otherwise `current` passes to the scene on show if that is another war map, and
    // becomes null if it is this one or something else.
    if (current == this) {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        auto* shown = main ? dynamic_cast<WKWarMapScene*>(main->getCurrentScene()) : nullptr;
        current = shown != this ? shown : nullptr;
    }
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kSpriteSheet);
}

const char* WKWarMapScene::getClassName() const
{
    return "WKWarMapScene";
}

bool WKWarMapScene::init(const engine::Size& window, const engine::Size& design)
{
    if (!WKBaseScene::init(window, design)) return false;
    const float s = getMinWinScaleSize();
    const float W = window.width;
    const float H = window.height;
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // Both arrays exist before anything walks them: loadArmys and findCurNotCompleteArmyView loop
    // over the markers without a null test.
    setArmyViews(engine::Array::create());
    setCampaignBtns(engine::Array::create());

    // A button without a picture, as large as the design area, lies in the scalable content. A tap
    // on it drops the current selection through closeArmyView. scaleRight enlarges it later, for
    // which it is kept as `btn_`.
    if (engine::ControlButton* map = createButton(engine::Scale9Sprite::create(), design)) {
        map->setAnchorPoint(engine::Point(0, 0));
        map->setPosition(engine::Point(0, 0));
        map->addTargetWithActionForControlEvents(this, action(&WKWarMapScene::closeArmyView), engine::kControlEventTouchUpInside);
        addScalableChild(map);
        setBtn(map);
    }
    if (engine::ControlButton* choose = frameButton("zhengzhan_btn_xuanzezhanchang.png", engine::Size(172, 70))) {
        choose->setScale(s);
        // Offsets from the window's edges and middle are multiplied by the button's own scale, so
        // the gaps grow and shrink together with the buttons.
        choose->setPosition(engine::Point(W / 2 - 180 * s, H - 8 * s));
        choose->addTargetWithActionForControlEvents(this, action(&WKWarMapScene::chooseBtnPress), engine::kControlEventTouchUpInside);
        addChild(choose, kButtonZ);
        setChooseBtn(choose);
        guide->hideGuideUI(25, "GUIDE_UI_CHOOSE", choose);
    }
    if (engine::ControlButton* force = frameButton("zhengzhan_btn_kaiqianggong.png", engine::Size(110, 112))) {
        force->setScale(s);
        force->setPosition(engine::Point(15 * s, 230 * s));
        force->addTargetWithActionForControlEvents(this, action(&WKWarMapScene::forceBtnPress), engine::kControlEventTouchUpInside);
        setForceAttackBtn(force);
    }
    if (engine::ControlButton* strategy = createButton("general/gonglueanniu.png", engine::Size(170, 64))) {
        strategy->setScale(s);
        strategy->setPosition(engine::Point(W / 2, H - 8 * s));
        strategy->addTargetWithActionForControlEvents(this, action(&WKWarMapScene::strategyBtnPress),
                                                      engine::kControlEventTouchUpInside);
        addChild(strategy, kButtonZ);
        // Hidden until loadArmys finds the state of the tutorial in which it is wanted.
        strategy->setVisible(false);
        setStrategyBtn(strategy);
    }
    loadTokenCD();
    // One panel serves the whole scene: showArmyPanel fills it and makes it visible, closeArmyView
    // hides it. It hangs by the middle of its right edge and lies one level above the buttons.
    if (WKWarMapArmyPanel* panel = WKWarMapArmyPanel::create("ui/buduixinxi", nullptr)) {
        panel->ignoreAnchorPointForPosition(false);
        panel->setAnchorPoint(engine::Point(1, 0.5f));
        panel->setPosition(engine::Point(W - 10 * getWinScaleX(), H / 2 - 50 * getWinScaleY()));
        panel->setVisible(false);
        panel->setScale(s);
        addChild(panel, kPanelZ);
        setArmyPanel(panel);
    }
    if (engine::ControlButton* box = createButton("ccbResources/kongjian/yindao_baoxiang.png", engine::Size(151, 158))) {
        box->setAnchorPoint(engine::Point(0.5f, 0.5f));
        box->setScale(s);
        box->setPosition(engine::Point(W / 2, H / 2));
        // The box starts hidden; the reply to "enter" is handed to refeshRewardsButton, and a
        // "getRewards" reply is shown with this button.
        box->setVisible(false);
        box->addTargetWithActionForControlEvents(this, action(&WKWarMapScene::rewardsButtonAction),
                                                 engine::kControlEventTouchUpInside);
        addChild(box, kButtonZ);
        setRewardsButton(box);
    }
    if (engine::ControlButton* march = frameButton("zhengzhan_btn_jinjun.png", engine::Size(218, 112))) {
        march->setScale(s);
        march->setPosition(engine::Point(10 * s, 110 * s));
        march->addTargetWithActionForControlEvents(this, action(&WKWarMapScene::moveBtnPress), engine::kControlEventTouchUpInside);
        addChild(march, kButtonZ);
        setMoveBtn(march);
        guide->hideGuideUI(16, "GUIDE_UI_JINJUN", march);
    }
    return true;
}

int WKWarMapScene::powerId() const
{
    return currentWarMapPowerId();
}

// --- Loading a map ---

void WKWarMapScene::loadUnits(int id, bool showBusy)
{
    // Id 0 names no power, so the plain "battle" command is sent, without parameters and with true
    // in place of showBusy. Both requests carry the tag "enter", so requestDidFinish treats their
    // replies alike.
    if (id == 0) {
        client()->sendGameCommandRequest(this, "", "battle", nullptr, "enter", true);
        return;
    }
    client()->sendGameCommandRequest(this, "battle", "getPowerInfo", warMapPowerParameter(id), "enter", showBusy);
}

void WKWarMapScene::loadMapData(engine::Dictionary* reply)
{
    // The map record is stored first, because loadBg and loadArmys take the map from the player
    // data manager and not from the reply.
    WKPlayerDataManager::sharedInstance()->setWarMapInfo(WKWarMapInfo::create(reply));
    engine::Array* armies = engine::Array::create();
    // A lone army arrives as a dictionary: a list of one, as in the record.
    if (engine::Array* listed = arrayForKey(reply, "army")) {
        // Entries that are not dictionaries are dropped, so the list holds dictionaries alone when
        // it is sorted.
        for (engine::Object* element : *listed)
            if (dynamic_cast<engine::Dictionary*>(element)) armies->addObject(element);
    }
    // Sorted by the same function and power as the records in loadArmys. showArmyPanel uses one
    // index for the markers and for this list, so both have to follow the same order.
    sortWarMapArmies(armies, powerId());
    setArmyInfos(armies);
}

void WKWarMapScene::loadBg()
{
    // Without a map record the old background and the stored map id stay as they are.
    if (!WKPlayerDataManager::sharedInstance()->getWarMapInfo()) return;
    const int id = powerId();
    // The background is set before getBgSprite is asked, so the anchor and the content size below
    // belong to the new picture.
    setBackgroud(warMapBackgroundPath(id));
    // The picture is the map the camera pans over: its bottom-left corner at the content's
    // origin, the content as large as the picture.
    if (engine::Sprite* picture = getBgSprite()) {
        picture->setAnchorPoint(engine::Point(0, 0));
        picture->setPosition(engine::Point(0, 0));
        if (engine::ScrollView* content = getScaledContentView()) content->setContentSize(picture->getContentSize());
    }
    // The id is stored under the guide manager's key, so it is still known after the game is
    // restarted.
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(
        WKGuideManager::sharedInstance()->getLastEnterMapKey().c_str(), id);
}

std::string WKWarMapScene::armyFrameName(WKWarMapArmyView* marker)
{
    // A finished army of type 2 gives "warMapArmy2Gray.png", an unfinished one "warMapArmy2.png";
    // no marker or no record gives type 0. The marker and its glow both take their picture from
    // this name, so their outlines match.
    WkWarMapArmyInfo* army = marker ? marker->getInfo() : nullptr;
    const int type = army ? army->getType() : 0;
    return "warMapArmy" + std::to_string(type) + (army && army->getComplete() == 1 ? "Gray" : "") + ".png";
}

void WKWarMapScene::loadArmys()
{
    // Old markers leave their parent before the array lets go of them; without this a second
    // "enter" would leave them standing beside the new ones.
    for (engine::Object* marker : *armyViews_) static_cast<engine::Node*>(marker)->removeFromParent();
    armyViews_->removeAllObjects();
    const int id = powerId();
    WKWarMapInfo* map = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
    engine::Array* records = map ? map->getArmyInfos() : nullptr;
    // This sorts the map record's own array in place, so later readers of that array see the
    // sorted order as well.
    sortWarMapArmies(records, id);
    WKStaticDataManager* data = WKStaticDataManager::sharedInstance();
    engine::Sprite* background = getBgSprite();
    const float height = background ? background->getContentSize().height : 0;
    bool strategy = false;
    const int count = records ? static_cast<int>(records->count()) : 0;
    for (int i = 0; i < count; ++i) {
        auto* record = dynamic_cast<WkWarMapArmyInfo*>(records->objectAtIndex(i));
        WKWarMapArmyView* marker = record ? WKWarMapArmyView::create() : nullptr;
        if (!marker) continue;
        // The index is the record's place in the sorted list; moveBtnPress reads it back to select
        // this army.
        marker->setIndex(i);
        marker->setInfo(record);
        marker->setTarget(this);
        // As children of the picture the markers have their positions in picture coordinates and
        // move and zoom with the map.
        if (background) background->addChild(marker);
        armyViews_->addObject(marker);
        if (engine::SpriteFrame* frame = frameNamed(armyFrameName(marker))) marker->setDisplayFrame(frame);
        marker->setAnchorPoint(engine::Point(0, 1));
        engine::Point p = data->getArmyXY(id, record->getArmyId());
        // The pair (-1, -1) means that the army has no place on this map. Its marker is hidden but
        // stays in the list, so the indices of the others do not shift. A single -1 does not hide
        // it.
        marker->setVisible(p.x != -1 || p.y != -1);
        // The shift follows the test above, since (-1, -1) would have become (9, 19) for type 6
        // and no longer be recognised.
        if (record->getType() == 6) p = p + engine::Point(10, 20);
        else if (record->getType() == 5) p = p + engine::Point(15, 15);
        // The table counts y down from the top of the picture, while nodes count up from the
        // bottom. Type 6 at (100, 200) on a picture 1000 high is shifted to (110, 220) and placed
        // at (110, 780), with the marker's top-left corner on that point.
        marker->setPosition(engine::Point(p.x, height - p.y));
        marker->showFlag();
        // On power 2 the marker of army 1230 is the one that may show. The line comes after the
        // visibility set above and only ever hides, so 1230 without a place stays hidden too.
        if (id == 2 && record->getArmyId() != 1230) marker->setVisible(false);
        // The strategy button needs the beginner's guide, power 3 and a finished army 1319
        // together. The flag starts as false on each load, so the button disappears again once one
        // of them no longer holds.
        if (WKGuideManager::sharedInstance()->isInNewGuide() && id == 3 && record->getArmyId() == 1319 &&
            record->getComplete() == 1)
            strategy = true;
    }
    if (strategyBtn_) strategyBtn_->setVisible(strategy);
    if (chooseBtn_) {
        // The plate under the choose button is built once and found again by its tag on later
        // loads. Its label also has tag 1, which does not clash because it is looked up among the
        // plate's children.
        auto* plate = dynamic_cast<engine::Sprite*>(chooseBtn_->getChildByTag(1));
        if (!plate) {
            plate = engine::Sprite::createWithSpriteFrame(frameNamed("zhuui_pic_yearSeasondi.png"));
            if (!plate) plate = engine::Sprite::create();
            plate->setTag(1);
            plate->setPosition(engine::Point(45, 0));
            chooseBtn_->addChild(plate, kButtonZ);
        }
        auto* label = dynamic_cast<engine::LabelTTF*>(plate->getChildByTag(1));
        if (!label && (label = createLabel(engine::Size(112, 22), 18, engine::TextAlignment::Left))) {
            label->setTag(1);
            label->setPosition(engine::Point(25, 38));
            plate->addChild(label);
        }
        engine::String* name = map ? map->getCurPower()->getPowerName() : nullptr;
        // Without a name the label is emptied, so the name of the previous map does not stay on
        // show.
        if (label) label->setString(name ? name->getString() : "");
    }
    loadTokenCD();
}

// --- Selection ---

WKWarMapArmyView* WKWarMapScene::findCurNotCompleteArmyView() const
{
    // The unfinished army with the lowest order wins, type 5 left aside: orders 4, 2, 2 give the
    // first of the two with 2. If there is none, the last marker of type 5 is returned, and null
    // when there is no such marker either.
    const int id = powerId();
    WKStaticDataManager* data = WKStaticDataManager::sharedInstance();
    WKWarMapArmyView* best = nullptr;
    int bestOrder = 0;
    WKWarMapArmyView* lastTypeFive = nullptr;
    for (engine::Object* object : *armyViews_) {
        // The unchecked cast relies on the array holding markers and nothing else, so nothing but
        // a WKWarMapArmyView may be added to it.
        auto* marker = static_cast<WKWarMapArmyView*>(object);
        WkWarMapArmyInfo* army = marker->getInfo();
        if (!army) continue;
        // Type 5 is sorted out before the test for completion, so a finished one can still be the
        // fallback.
        if (army->getType() == 5) {
            lastTypeFive = marker;
            continue;
        }
        if (army->getComplete() != 0) continue;
        const int order = data->getArmyOrder(id, army->getArmyId());
        // The first of equal orders in marker order: a stable pick.
        if (!best || order < bestOrder) {
            best = marker;
            bestOrder = order;
        }
    }
    return best ? best : lastTypeFive;
}

void WKWarMapScene::moveToArmyView(WKWarMapArmyView* marker)
{
    // Null is accepted because the "enter" reply passes the result of findCurNotCompleteArmyView
    // straight on.
    if (!marker) return;
    // The table is asked only whether the army has a place at all. The camera aims at the marker's
    // own position, which already has the type's shift and the flipped y.
    const engine::Point point = WKStaticDataManager::sharedInstance()->getArmyXY(powerId(), marker->getArmyId());
    if (point.x == -1 && point.y == -1) return;
    engine::ScrollView* content = getScaledContentView();
    engine::Sprite* background = getBgSprite();
    if (!content || !background) return;
    const float zoom = content->getZoomScale();
    const engine::Size view = getContentSize();
    const engine::Size picture = background->getContentSize();
    const engine::Point p = marker->getPosition();
    content->setContentOffset(engine::Point(cameraAxis(p.x, zoom, view.width, picture.width),
                                            cameraAxis(p.y, zoom, view.height, picture.height)),
                              true);
    content->relocateContainer(false);
}

void WKWarMapScene::moveToArmyViewIndex(int index)
{
    // The index may come from lastChooseArmyIndex_, chosen on a map with more armies than this
    // one, so the range is tested here and again in showArmyPanel.
    if (index < 0 || index >= static_cast<int>(armyViews_->count())) return;
    auto* marker = static_cast<WKWarMapArmyView*>(armyViews_->objectAtIndex(index));
    WkWarMapArmyInfo* army = marker->getInfo();
    // The text is the name, a full-width colon, a line break and the introduction. A missing name
    // or introduction is left out, while the colon and the break stay.
    std::string text = army && army->getArmyName() ? army->getArmyName()->getString() : "";
    text += "：\n";
    if (army && army->getIntro()) text += army->getIntro()->getString();

    // The old bubble goes first, so at most one of them is on the map.
    if (armyTalk_) armyTalk_->removeFromParent();
    engine::SpriteFrame* bubbleFrame = frameNamed("zhengzhan_pic_duihuakuang.png");
    engine::Sprite* talk = bubbleFrame ? engine::Sprite::createWithSpriteFrame(bubbleFrame) : engine::Sprite::create();
    if (talk) {
        talk->setAnchorPoint(engine::Point(0.5f, 0));
        // The marker is anchored at its top-left corner, so half its width leads to its middle and
        // its y is its upper edge. The bubble stands on its bottom middle, 6 units above that
        // edge.
        talk->setPosition(engine::Point(marker->getPositionX() + marker->getTextureRect().size.width / 2,
                                        marker->getPositionY() + 6));
        if (getBgSprite()) getBgSprite()->addChild(talk);
        if (engine::LabelTTF* label = createLabel(engine::Size(254, 70), 16, engine::TextAlignment::Left)) {
            label->setString(text);
            label->setAnchorPoint(engine::Point(0, 1));
            label->setPosition(engine::Point(12, 78));
            talk->addChild(label);
        }
        if (engine::SpriteFrame* pointer = frameNamed("zhengzhan_pic_duihuakuangjiantou.png")) {
            engine::Sprite* arrow = engine::Sprite::createWithSpriteFrame(pointer);
            // The pointer hangs by its top middle from the bubble's lower edge, down towards the
            // marker.
            arrow->setAnchorPoint(engine::Point(0.5f, 1));
            arrow->setPosition(engine::Point(talk->getTextureRect().size.width / 2, 0));
            talk->addChild(arrow);
        }
        engine::ScrollView* content = getScaledContentView();
        // A missing content view or a zoom of 0 counts as 1, which keeps the division below from
        // dividing by zero.
        const float zoom = content && content->getZoomScale() > 0 ? content->getZoomScale() : 1;
        // The bubble lies in the zoomed content, so the zoom is divided out again to keep the text
        // at one size on screen. At window scale 1 and zoom 2 the bubble gets 0.5, which the
        // content doubles back to 1.
        talk->setScale(getMinWinScaleSize() / zoom);
    }
    // Stored even when no bubble could be made, so that the member does not go on naming the
    // removed one.
    setArmyTalk(talk);

    if (hightLightArmy_) hightLightArmy_->removeFromParent();
    // The glow is made from the marker's current frame and added to the marker as a child at its
    // centre, so it follows the marker.
    engine::Sprite* glow = createHighlightedSpriteFromFrame(frameNamed(armyFrameName(marker)), 3, engine::Color3B(255, 235, 50));
    if (glow) {
        glow->setOpacity(100);
        glow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        const engine::Size size = marker->getContentSize();
        glow->setPosition(engine::Point(size.width / 2, size.height / 2));
        marker->addChild(glow, kGlowZ);
    }
    setHightLightArmy(glow);
    moveToArmyView(marker);
}

void WKWarMapScene::showArmyPanel(int index)
{
    if (index < 0 || index >= static_cast<int>(armyViews_->count())) return;
    // The dictionaries are a separate list from the markers, so the index is tested against their
    // count as well. Without a dictionary the panels keep their contents, but the index is still
    // remembered.
    auto* army = armyInfos_ && static_cast<unsigned>(index) < armyInfos_->count()
                     ? dynamic_cast<engine::Dictionary*>(armyInfos_->objectAtIndex(index))
                     : nullptr;
    if (armyPanel_ && army) {
        armyPanel_->setInfo(army);
        armyPanel_->setArmyID(integerForKey(army, "armyid"));
        armyPanel_->setJunGong(integerForKey(army, "jyungong"));
        armyPanel_->setVisible(true);
    }
    setLastChooseArmyIndex(index);
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->closeUIMilitaryView();
    if (specialArmyPanel_ && army) {
        if (engine::Dictionary* info = specialArmyPanel_->getInfo()) {
            // The special panel keeps its own dictionary; just the "qgcost" of the chosen army is
            // written into it, as a string, and the page is then reloaded from it.
            info->setObject(engine::String::create(std::to_string(integerForKey(army, "qgcost"))), "qgcost");
            if (WKView* page = specialArmyPanel_->getContentView()) page->reloadControls(info);
        }
    }
}

void WKWarMapScene::closeArmyView(engine::Object*, unsigned)
{
    // The nodes are detached or hidden, but lastChooseArmyIndex_ is kept. So loadLastChooseArmy
    // can bring the same selection back after the next "enter".
    if (armyTalk_) armyTalk_->removeFromParent();
    if (armyPanel_) armyPanel_->setVisible(false);
    if (hightLightArmy_) hightLightArmy_->removeFromParent();
}

void WKWarMapScene::loadLastChooseArmy()
{
    // An index of -1 means that no army has been chosen yet. On powers 1 and 2, and while a guide
    // runs, the old selection is not restored.
    if (lastChooseArmyIndex_ == -1 || powerId() < 3 || WKGuideManager::sharedInstance()->isGuideRun()) return;
    moveToArmyViewIndex(lastChooseArmyIndex_);
    showArmyPanel(lastChooseArmyIndex_);
}

void WKWarMapScene::moveBtnPress(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    WKWarMapArmyView* marker = findCurNotCompleteArmyView();
    // Army 900003 is not marched to; it counts as no army found, which opens the way to the
    // fallbacks below.
    if (marker && marker->getArmyId() == 900003) marker = nullptr;
    const int count = static_cast<int>(armyViews_->count());
    // With nothing left to fight, power 1 takes its last marker and power 4 the one before the
    // last: of 12 markers, index 11 and index 10. The counts are tested so that the index cannot
    // fall below 0. On other powers nothing is selected.
    if (!marker && WKPlayerDataManager::sharedInstance()->getWarMapInfo()) {
        if (powerId() == 1 && count >= 1) marker = static_cast<WKWarMapArmyView*>(armyViews_->objectAtIndex(count - 1));
        else if (powerId() == 4 && count >= 2) marker = static_cast<WKWarMapArmyView*>(armyViews_->objectAtIndex(count - 2));
    }
    if (marker) {
        const int index = marker->getIndex();
        moveToArmyViewIndex(index);
        showArmyPanel(index);
    }
    // The guide is told of the tap even when no army was selected; a sender that is not a button
    // is passed on as null.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::ControlButton*>(sender));
}

// --- Stage walk ---

void WKWarMapScene::chooseBtnPress(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    // The tap starts the walk anew. The chooser opens from here only if the walk has nothing left
    // to wait for; otherwise the "powerList" replies carry it on.
    stageWalk_.begin();
    queueMaps();
    stageWalk_.holdBusySign();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (WKMainUIView* hud = main ? main->getMainUIView() : nullptr) hud->closeBtnView();
}

void WKWarMapScene::queueMaps()
{
    // While next() returns false the walk is not finished and this call ends here. The following
    // "powerList" reply goes through loadPowerListData, which reads it and calls queueMaps again.
    // Once next() returns true the chooser is built.
    if (!stageWalk_.next(this)) return;
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKWarMapChooseView* chooser = WKWarMapChooseView::create(windowSize(), engine::Size(2048, 768));
    // The chooser is filled before it is added to the top layer, so it does not appear empty.
    if (chooser) chooser->loadResource();
    if (chooser && main && main->getTopLayer()) main->getTopLayer()->addChild(chooser);
    WKGuideManager::sharedInstance()->processNode(chooseBtn_);
}

void WKWarMapScene::loadPowerListData(engine::Dictionary* reply)
{
    stageWalk_.readPowerList(reply);
    queueMaps();
}

// --- Refusals and other buttons ---

void WKWarMapScene::canotBattleProcess(std::string errorText)
{
    // A refusal for cooling orders does not end in a plain message. "cdRecover" is sent, its reply
    // leads to a question, accepting that calls clearTokenCD, and the reply to "cdRecoverConfirm"
    // lets the army panel attack again. Other refusals start a guide if their text triggers one,
    // and are shown as an alert if not.
    if (errorText.find(kOrdersCoolingDown) != std::string::npos) {
        client()->sendGameCommandRequest(this, "battle", "cdRecover", nullptr, "cdRecover", true);
    } else if (WKSingleBattleView::isTriggerActionGuide(errorText)) {
        WKSingleBattleView::triggerActionGuide(errorText);
    } else if (WKAlertPanel* alert = WKAlertPanel::create(errorText, false)) {
        alert->show();
    }
}

// Used as the accept action of the question that askWarMapRecover puts after a "cdRecover" reply.
void WKWarMapScene::clearTokenCD(engine::Object*, unsigned)
{
    client()->sendGameCommandRequest(this, "battle", "cdRecoverConfirm", nullptr, "cdRecoverConfirm", true);
}

void WKWarMapScene::forceBtnPress(engine::Object*, unsigned)
{
    // The helper gets the present state and returns the next one, which has to be stored or the
    // following tap would start from the old state.
    isForceAttack_ = toggleWarMapForceAttack(forceAttackBtn_, isForceAttack_);
}

void WKWarMapScene::strategyBtnPress(engine::Object*, unsigned)
{
    WKGuideBuDuiXinXi::showPanel();
}

// Passed to showWarMapReplyError as its action; it leaves the map for the city.
void WKWarMapScene::canotEnter(engine::Object*, unsigned)
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
}

void WKWarMapScene::scaleRight()
{
    engine::ScrollView* content = getScaledContentView();
    if (!content) return;
    // The factor is applied to the zoom already in force, so the calls add up: with a factor of
    // 1.25, zoom 1 becomes 1.25 and a second call makes it 1.5625.
    const float zoom = content->getZoomScale() * getSceneWinScaleSize(1);
    // Equal limits pin the zoom to this one value, so the player cannot change it by pinching.
    content->setMinScale(zoom);
    content->setMaxScale(zoom);
    content->setZoomScale(zoom);
    content->setBounceable(false);
    // The map button is given the zoomed size of the design area, for example 1250 x 750 for 1000
    // x 600 at zoom 1.25.
    if (btn_) btn_->setPreferredSize(engine::Size(getDesignSize().width * zoom, getDesignSize().height * zoom));
    // A 1 in either coordinate marks the offset as not set: (1, -200) is ignored just as (1, 1)
    // is, and the content stays where it was.
    if (cameraOffset_.x != 1 && cameraOffset_.y != 1) content->setContentOffset(cameraOffset_, false);
}

// A null path counts as a failed download, and the map's regular background path is used instead.
void WKWarMapScene::resourceManagerDidFinishDownloadingWithSavedPath(int mapId, const char* path)
{
    if (path) setBackgroud(path);
    else resourceManagerDownloadFailed(mapId);
}

void WKWarMapScene::resourceManagerDownloadFailed(int mapId)
{
    setBackgroud(warMapBackgroundPath(mapId));
}

void WKWarMapScene::loadTokenCD() {}
void WKWarMapScene::refreshTokenCD() {}

void WKWarMapScene::cdCallback(engine::Object* sender, engine::Object* data)
{
    // The arguments serve only as a condition: when both are present the cooldown is ended.
    if (!sender || !data) return;
    stopTimerCallBack(nullptr, nullptr);
}

void WKWarMapScene::stopTimerCallBack(engine::Object*, engine::Object*)
{
    // Without both the label and its background nothing happens, and the player's cooldown values
    // stay as they are too. Otherwise the values are cleared together with the display, so the two
    // agree.
    if (!tokenCDLabel_ || !tokenCDBg_) return;
    if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) {
        player->setTechcdflag(0);
        player->setTokencd(0);
    }
    tokenCDLabel_->setVisible(false);
    tokenCDBg_->setVisible(false);
}

// --- Replies ---

void WKWarMapScene::requestDidFinish(const char* tagText, engine::Dictionary* reply, const char* errorText)
{
    // A null tag becomes an empty string, which matches none of the tags below.
    const std::string tag = tagText ? tagText : "";
    // A failed request ends in this branch, so the reply is not read when there is an error text.
    if (errorText) {
        const std::string error = errorText;
        // The walk showed the busy sign once more than its requests did; only that is hidden.
        if (tag == "powerList") stageWalk_.failed();
        if (showWarMapReplyError(tag, error, this, action(&WKWarMapScene::canotEnter))) {
            // The campaign list is asked for without new-campaign data. The old dictionary is
            // cleared first, or the coming "getCampaignList" reply would be opened with data from
            // an earlier request.
            setNewCampaignInfo(nullptr);
            sendWarMapCampaignListRequest(this);
        }
        return;
    }
    if (tag == "enter") {
        // The order matters. The map record has to be stored before the background is chosen, the
        // background has to exist before loadArmys hangs markers on it and uses its height, and
        // the camera needs the markers.
        loadMapData(reply);
        loadBg();
        loadArmys();
        moveToArmyView(findCurNotCompleteArmyView());
        loadGuide();
        // Comes after the first camera move, so an army chosen earlier wins over the next
        // unfinished one.
        loadLastChooseArmy();
        loadCampaignBtns();
        loadCapture();
        loadFailHelpPanel();
        refeshRewardsButton(reply);
        loadLegioPanel();
        loadCampaignPanel();
    } else if (tag == "powerList") {
        loadPowerListData(reply);
    } else if (tag == "cdRecover") {
        askWarMapRecover(reply, this, action(&WKWarMapScene::clearTokenCD));
    } else if (tag == "cdRecoverConfirm") {
        // The orders are ready again, so the panel repeats the attack that was refused.
        if (armyPanel_) armyPanel_->attackProcess();
    } else if (tag == "getRewards") {
        showWarMapRewards(rewardsButton_, reply);
    } else if (tag == "getCampaignNewInfo") {
        // The campaign view needs two replies. This first one is kept in the scene until the list
        // requested here arrives, and both are then opened together.
        setNewCampaignInfo(reply);
        sendWarMapCampaignListRequest(this);
    } else if (tag == "getCampaignList") {
        openWarMapCampaignList(newCampaignInfo_, reply, chooseBtn_);
    }
}

// --- Properties ---

engine::Array* WKWarMapScene::getArmyInfos() const { return armyInfos_; }
// Null may be stored here; showArmyPanel tests the list before using it.
void WKWarMapScene::setArmyInfos(engine::Array* infos) { armyInfos_ = infos; }
engine::Array* WKWarMapScene::getArmyViews() const { return armyViews_; }
// Null is replaced by an empty array, because the loops over the markers and the index tests use
// it without a null check.
void WKWarMapScene::setArmyViews(engine::Array* views) { armyViews_ = views ? views : engine::Array::create(); }
WKWarMapArmyPanel* WKWarMapScene::getArmyPanel() const { return armyPanel_; }
void WKWarMapScene::setArmyPanel(WKWarMapArmyPanel* panel) { armyPanel_ = panel; }
WKWarMapArmySpecialPanel* WKWarMapScene::getSpecialArmyPanel() const { return specialArmyPanel_; }
void WKWarMapScene::setSpecialArmyPanel(WKWarMapArmySpecialPanel* panel) { specialArmyPanel_ = panel; }
engine::ControlButton* WKWarMapScene::getForceAttackBtn() const { return forceAttackBtn_; }
void WKWarMapScene::setForceAttackBtn(engine::ControlButton* button) { forceAttackBtn_ = button; }
engine::ControlButton* WKWarMapScene::getMoveBtn() const { return moveBtn_; }
void WKWarMapScene::setMoveBtn(engine::ControlButton* button) { moveBtn_ = button; }
engine::Sprite* WKWarMapScene::getArmyTalk() const { return armyTalk_; }
void WKWarMapScene::setArmyTalk(engine::Sprite* talk) { armyTalk_ = talk; }
engine::ControlButton* WKWarMapScene::getChooseBtn() const { return chooseBtn_; }
void WKWarMapScene::setChooseBtn(engine::ControlButton* button) { chooseBtn_ = button; }
engine::ControlButton* WKWarMapScene::getBtn() const { return btn_; }
void WKWarMapScene::setBtn(engine::ControlButton* button) { btn_ = button; }
engine::Sprite* WKWarMapScene::getHightLightArmy() const { return hightLightArmy_; }
void WKWarMapScene::setHightLightArmy(engine::Sprite* glow) { hightLightArmy_ = glow; }
WKCDTimerLabel* WKWarMapScene::getTokenCDLabel() const { return tokenCDLabel_; }
void WKWarMapScene::setTokenCDLabel(WKCDTimerLabel* label) { tokenCDLabel_ = label; }
engine::Sprite* WKWarMapScene::getTokenCDBg() const { return tokenCDBg_; }
void WKWarMapScene::setTokenCDBg(engine::Sprite* background) { tokenCDBg_ = background; }
engine::Array* WKWarMapScene::getCampaignBtns() const { return campaignBtns_; }
// As with the markers, null becomes an empty array, so getCampaignBtns gives its callers a list
// even when there are no buttons.
void WKWarMapScene::setCampaignBtns(engine::Array* buttons) { campaignBtns_ = buttons ? buttons : engine::Array::create(); }
engine::ControlButton* WKWarMapScene::getRewardsButton() const { return rewardsButton_; }
void WKWarMapScene::setRewardsButton(engine::ControlButton* button) { rewardsButton_ = button; }
engine::ControlButton* WKWarMapScene::getStrategyBtn() const { return strategyBtn_; }
void WKWarMapScene::setStrategyBtn(engine::ControlButton* button) { strategyBtn_ = button; }
engine::Dictionary* WKWarMapScene::getNewCampaignInfo() const { return newCampaignInfo_; }
void WKWarMapScene::setNewCampaignInfo(engine::Dictionary* info) { newCampaignInfo_ = info; }
