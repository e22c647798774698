// The old world map: building it from its data file, applying the area list, choosing and
// centring areas, the action modes, the cooldown box and the migration carriage.
#include "worldmap/WKWorldScene.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKInfoPanel.h"
#include "resources/WKSilverBattleView.h"
#include "resources/WKWorldFarm.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCDTimerLabel.h"
#include "worldmap/WKApplyToNewWorldPanel.h"
#include "worldmap/WKWorldCity.h"
#include "worldmap/WKWorldCityInfoView.h"
#include "worldmap/WKWorldCityPanel.h"
#include "worldmap/worldMapData.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFuncN.h"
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
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace {

// The constructor loads and holds each pack in this list and the destructor lets go of each by
// walking the same list, so a pack added here stays balanced without further changes.
const char* const kPacks[] = {"ui/ccbResources/zhandouui/zhandouuiPak0.plist", "ui/ccbResources/oldworld/jiushijie.plist",
                              "bg/jiushijie/jiushijiePak.plist"};
const char kAreaFile[] = "datafiles/WorldArea.xml";
const char kClickSound[] = "music/anniu.mp3";
const char kCarriage1[] = "bg/jiushijie/jiushijie_pic_qianximache1.png";
// The pictures run 1, 2, 3, 4, 3, 2. The way back stops at 2 because the next pass begins with 1
// again, so two passes in a row join without showing a frame twice. This makes six frames a pass.
const char* const kCarriageFrames[] = {kCarriage1, "bg/jiushijie/jiushijie_pic_qianximache2.png",
                                       "bg/jiushijie/jiushijie_pic_qianximache3.png",
                                       "bg/jiushijie/jiushijie_pic_qianximache4.png",
                                       "bg/jiushijie/jiushijie_pic_qianximache3.png",
                                       "bg/jiushijie/jiushijie_pic_qianximache2.png"};
// The data file measures a row's field5 downwards from this height, while the engine's y grows
// upwards; placeRow does the turning. The line lies 50 below the 780 design height.
constexpr int kTopLine = 730;
constexpr int kHandZ = 99;

WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

// Null means that the file is missing, that it does not parse, or that no array was found under
// RECORD. The first two are logged. loadData then goes on and builds the rest of the map without
// area or farm tiles.
engine::Array* areaRows()
{
    bool found = false;
    const std::string xml = engine::FileUtils::sharedFileUtils()->getStringFromFile(kAreaFile, &found);
    if (!found) {
        engine::log("old world: area file missing (%s)", kAreaFile);
        return nullptr;
    }
    XmlParser parser;
    if (!parser.parse(xml) || !parser.getDictionary()) {
        engine::log("old world: area file does not parse (%s)", kAreaFile);
        return nullptr;
    }
    return arrayForKey(parser.getDictionary(), "RECORD");
}

// A green button whose pictures and size the scene sets; null states keep the factory's.
WKButton* fixedButton(const engine::Size& size, const char* normal, const char* highlighted, const char* disabled)
{
    // Works for the buttons that carry their meaning in their pictures, hence no info for the
    // factory. The result starts hidden and unplaced, and it can be null, which the callers have
    // to test.
    WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
    if (!button) return nullptr;
    button->setPreferredSize(size);
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    auto picture = [resources](const char* name) -> engine::Scale9Sprite* {
        if (!name) return nullptr;
        // A name with a folder is a file of its own, a bare one a loaded frame.
        if (std::string(name).find('/') != std::string::npos) return engine::Scale9Sprite::create(name);
        return resources->getCCScale9SpriteFromSpriteFrames(name);
    };
    if (engine::Scale9Sprite* sprite = picture(normal)) button->setBackgroundSpriteForState(sprite, engine::kControlStateNormal);
    if (engine::Scale9Sprite* sprite = picture(highlighted))
        button->setBackgroundSpriteForState(sprite, engine::kControlStateHighlighted);
    if (engine::Scale9Sprite* sprite = picture(disabled))
        button->setBackgroundSpriteForState(sprite, engine::kControlStateDisabled);
    // Set a second time because the backgrounds have been exchanged since the first call; the
    // requested size is thus applied with the new pictures in place.
    button->setPreferredSize(size);
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setScale(getMinWinScaleSize());
    button->setVisible(false);
    return button;
}


}  // namespace

// --- Construction ---

WKWorldScene* WKWorldScene::create()
{
    auto* scene = new WKWorldScene();
    // The sizes have to be in place before loadData, which reads the window size and the scales to
    // position everything. A scene that fails here is released at once, since autorelease has not
    // been called for it yet.
    if (!scene->init(engine::Director::getInstance()->getWinSize(), engine::Size(kDesignWidth, kDesignHeight))) {
        scene->release();
        return nullptr;
    }
    scene->loadData();
    if (engine::ScrollView* view = scene->getScaledContentView()) {
        // The zoom in force after building is remembered as the full scale. btnAction goes back to
        // this value for modes 1 to 3, whatever zoom the player has chosen in between.
        const float zoom = view->getZoomScale();
        view->setZoomScale(zoom);
        scene->setFullScale(zoom);
    }
    scene->autorelease();
    return scene;
}

WKWorldScene* WKWorldScene::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    return engine::createAutoreleased<WKWorldScene>(windowSize, designSize);
}

WKWorldScene::WKWorldScene()
{
    // Done in the constructor because loadData takes pictures by bare frame name, such as
    // back.png, and those can be found only once their pack is loaded. The retain is matched by
    // the release in the destructor.
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const char* pack : kPacks) {
        resources->addSpriteFramesWithFile(pack, nullptr);
        resources->retainSpriteFramesWithFile(pack);
    }
}

WKWorldScene::~WKWorldScene()
{
    // The nodes and panels go before the packs their pictures come from.
    cityDict_.reset();
    farmDict_.reset();
    currentSelectedCity_.reset();
    cityInfoUp_.reset();
    cityInfoDown_.reset();
    worldCityView_.reset();
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const char* pack : kPacks) resources->releaseSpriteFramesWithFile(pack);
}

const char* WKWorldScene::getClassName() const
{
    return "WKWorldScene";
}

// The setters from here on only exchange the reference the scene holds. They neither add the new
// node to the map nor take the old one off it, so a caller who replaces a visible node must do
// both himself.
engine::Array* WKWorldScene::getCityArray() const { return cityArray_; }
void WKWorldScene::setCityArray(engine::Array* rows) { cityArray_ = rows; }
engine::Dictionary* WKWorldScene::getCityDict() const { return cityDict_; }
void WKWorldScene::setCityDict(engine::Dictionary* nodes) { cityDict_ = nodes; }
engine::Dictionary* WKWorldScene::getFarmDict() const { return farmDict_; }
void WKWorldScene::setFarmDict(engine::Dictionary* tiles) { farmDict_ = tiles; }
WKButton* WKWorldScene::getYinkuangzhanButton() const { return yinkuangzhanButton_; }
void WKWorldScene::setYinkuangzhanButton(WKButton* button) { yinkuangzhanButton_ = button; }
WKButton* WKWorldScene::getQuxinshijieButton() const { return quxinshijieButton_; }
void WKWorldScene::setQuxinshijieButton(WKButton* button) { quxinshijieButton_ = button; }
WKButton* WKWorldScene::getTouziButton() const { return touziButton_; }
void WKWorldScene::setTouziButton(WKButton* button) { touziButton_ = button; }
WKButton* WKWorldScene::getQianyiButton() const { return qianyiButton_; }
void WKWorldScene::setQianyiButton(WKButton* button) { qianyiButton_ = button; }
WKButton* WKWorldScene::getQuzhanButton() const { return quzhanButton_; }
void WKWorldScene::setQuzhanButton(WKButton* button) { quzhanButton_ = button; }
WKButton* WKWorldScene::getZhenchaButton() const { return zhenchaButton_; }
void WKWorldScene::setZhenchaButton(WKButton* button) { zhenchaButton_ = button; }
WKButton* WKWorldScene::getQutiankuangButton() const { return qutiankuangButton_; }
void WKWorldScene::setQutiankuangButton(WKButton* button) { qutiankuangButton_ = button; }
WKWorldCityInfoView* WKWorldScene::getWorldCityView() const { return worldCityView_; }
void WKWorldScene::setWorldCityView(WKWorldCityInfoView* strip) { worldCityView_ = strip; }
engine::ControlButton* WKWorldScene::getBgButton() const { return bgButton_; }
void WKWorldScene::setBgButton(engine::ControlButton* button) { bgButton_ = button; }
WKWorldCity* WKWorldScene::getCurrentSelectedCity() const { return currentSelectedCity_; }
void WKWorldScene::setCurrentSelectedCity(WKWorldCity* city) { currentSelectedCity_ = city; }
engine::Sprite* WKWorldScene::getTranferCDBg() const { return tranferCDBg_; }
void WKWorldScene::setTranferCDBg(engine::Sprite* box) { tranferCDBg_ = box; }
WKCDTimerLabel* WKWorldScene::getTranferCDLabel() const { return tranferCDLabel_; }
void WKWorldScene::setTranferCDLabel(WKCDTimerLabel* label) { tranferCDLabel_ = label; }
engine::Sprite* WKWorldScene::getTranferAnimateImg() const { return tranferAnimateImg_; }
void WKWorldScene::setTranferAnimateImg(engine::Sprite* carriage) { tranferAnimateImg_ = carriage; }
engine::ControlButton* WKWorldScene::getBackBtn() const { return backBtn_; }
void WKWorldScene::setBackBtn(engine::ControlButton* button) { backBtn_ = button; }
engine::Sprite* WKWorldScene::getCurrentHand() const { return currentHand_; }
void WKWorldScene::setCurrentHand(engine::Sprite* hand) { currentHand_ = hand; }
WKInfoPanel* WKWorldScene::getCityInfoUp() const { return cityInfoUp_; }
void WKWorldScene::setCityInfoUp(WKInfoPanel* panel) { cityInfoUp_ = panel; }
WKWorldCityPanel* WKWorldScene::getCityInfoDown() const { return cityInfoDown_; }
void WKWorldScene::setCityInfoDown(WKWorldCityPanel* panel) { cityInfoDown_ = panel; }

// Turns the row's left and top edges into the node's centre. With field4 100, field5 200 and a
// node of 80 by 60, top is 730 - 200 = 530 and the position is (140, 500). loadData calls this
// before it sets the pictures, so the size used is the one the node has straight after creation,
// and a later change of size does not move it.
void WKWorldScene::placeRow(engine::Node* node, engine::Dictionary* row)
{
    const engine::Size size = node->getContentSize();
    const int top = kTopLine - mapInt(row, "field5");
    node->setPosition(engine::Point(mapInt(row, "field4") + size.width / 2, top - size.height / 2));
}

void WKWorldScene::loadData()
{
    const engine::Size window = getContentSize();
    // Positions below use the separate x and y scales, so they follow the window's shape, while
    // nodes are scaled by the single factor m and keep their proportions.
    const float sx = getWinScaleX();
    const float sy = getWinScaleY();
    const float m = getMinWinScaleSize();

    // An empty picture over the whole design area, placed at the bottom of the map, so it catches
    // the taps that miss an area or a tile. Its tag 0 reaches btnAction as mode 0, which puts the
    // areas back out of modes 1 to 4.
    if (engine::ControlButton* background = createButton(engine::Scale9Sprite::create(), engine::Size(kDesignWidth, kDesignHeight))) {
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(engine::Point(0, 0));
        background->setTag(0);
        background->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKWorldScene::btnAction), engine::kControlEventTouchUpInside);
        addScalableChild(background, 0);
    }

    // A blank area that is never added to the map serves as the first selection, until selectCity
    // replaces it with a real one.
    setCurrentSelectedCity(WKWorldCity::create());
    // Both dictionaries must exist before the rows are read and before the first reply arrives:
    // the loop below and applyAreaList use them without a null test. They stay empty when the area
    // file fails, and the reply's entries then simply find no node.
    setCityDict(engine::Dictionary::create());
    setFarmDict(engine::Dictionary::create());

    if (engine::Array* rows = areaRows()) setCityArray(rows);
    if (cityArray_) {
        for (engine::Object* object : *cityArray_) {
            auto* row = dynamic_cast<engine::Dictionary*>(object);
            if (!row) continue;
            // field2 decides what a row becomes, and rows of another kind are passed over. field3
            // is the key under which the node is stored; the reply's areaid or resid must match it
            // as text, or the node gets no live state.
            const std::string kind = mapText(row, "field2");
            const std::string id = mapText(row, "field3");
            if (kind == "area") {
                WKWorldCity* city = WKWorldCity::create();
                if (!city) continue;
                placeRow(city, row);
                city->setName(mapText(row, "field9"));
                city->setNormalImage(mapText(row, "field8"));
                city->setDisenabledImage(mapText(row, "field10"));
                // An area starts disabled, because the file holds only its name, place and
                // pictures. Its state comes with the getArea reply, when applyAreaList hands it an
                // entry and calls updateInfo.
                city->setEnabledWithImage(false);
                cityDict_->setObject(city, id);
                addScalableChild(city, 2);
            } else if (kind == "farm" || kind == "newarea") {
                WKWorldFarm* farm = WKWorldFarm::create();
                if (!farm) continue;
                placeRow(farm, row);
                farm->setIcon(mapText(row, "field8"));
                farm->setName(mapText(row, "field9"));
                // Both kinds share the tile class and farmDict_, so the reply can update either by
                // its resid. Only a farm also gets a normal and a disabled picture and starts
                // disabled and hidden; a newarea tile is left as created, with its icon and name.
                if (kind == "farm") {
                    farm->setNormalImage(mapText(row, "field8"));
                    farm->setDisenabledImage(mapText(row, "field10"));
                    farm->setEnabledWithImage(false);
                    farm->setVisible(false);
                }
                farmDict_->setObject(farm, id);
                addScalableChild(farm, 2);
            }
        }
    }

    // The hand is only created here and has no parent yet, so the scene's reference alone keeps it
    // alive. chooseWorldCity puts it on the map over the chosen area.
    setCurrentHand(WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("pic_shouzhi.png"));

    if (WKInfoPanel* up = WKInfoPanel::create("ui/oldWorld_up", engine::Dictionary::create(), nullptr)) {
        // Hung by its top-left corner: a panel placed by its origin would lie above the screen.
        up->ignoreAnchorPointForPosition(false);
        up->setAnchorPoint(engine::Point(0, 1));
        up->setPosition(engine::Point(0, window.height));
        up->setScale(m);
        if (up->getCloseButton()) up->getCloseButton()->setVisible(false);
        addChild(up, 2);
        up->setVisible(false);
        setCityInfoUp(up);
    }
    if (WKWorldCityPanel* down = WKWorldCityPanel::create("ui/oldWorld_down", engine::Dictionary::create())) {
        down->setAnchorPoint(engine::Point(0, 0));
        down->setPosition(engine::Point(0, 0));
        down->setScale(m);
        if (down->getCloseButton()) down->getCloseButton()->setVisible(false);
        addChild(down, 2);
        down->setVisible(false);
        setCityInfoDown(down);
    }

    if (engine::ControlButton* backButton = createButton(
            WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames("back.png"), engine::Size(137, 72))) {
        backButton->setAnchorPoint(engine::Point(1, 1));
        backButton->setPosition(engine::Point(window.width, window.height));
        backButton->setScale(m);
        backButton->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKWorldScene::back), engine::kControlEventTouchUpInside);
        addChild(backButton, 2);
        setBackBtn(backButton);
    }

    if (WKWorldCityInfoView* strip = WKWorldCityInfoView::create()) {
        const engine::Size size = strip->getContentSize();
        // Leaves a gap of 10 scaled units at the right edge and centres the strip vertically,
        // reckoning from its lower left corner. In a window 1000 wide, at scale 1, a strip 200
        // wide gets x = 1000 - 210 = 790 and ends at 990.
        strip->setPosition(engine::Point(window.width - (size.width + 10) * sx, window.height / 2 - (size.height / 2) * sy));
        strip->setScale(m);
        strip->setVisible(false);
        addChild(strip, 2);
        setWorldCityView(strip);
    }

    buildFixedButtons();
    loadTranferCD();

    engine::Sprite* carriage = engine::Sprite::create(kCarriage1);
    // An empty sprite takes over when the picture cannot be loaded. tranferAnimation needs a node
    // to run its action on, and the reload after a migration hangs on the end of that action.
    if (!carriage) carriage = engine::Sprite::create();
    carriage->setPosition(engine::Point(window.width / 2, window.height / 2));
    carriage->setScale(m);
    carriage->setVisible(false);
    addChild(carriage, 2);
    setTranferAnimateImg(carriage);

    // Kept last, because the reply works on what was built above: the nodes in both dictionaries,
    // the cooldown box, the new-world button, the hand and the two panels.
    reloadData();
}

void WKWorldScene::buildFixedButtons()
{
    const engine::Size window = getContentSize();
    const float sx = getWinScaleX();
    const float sy = getWinScaleY();
    // Takes a null button quietly, as fixedButton may return one. The buttons are added with
    // addChild rather than addScalableChild, so they belong to the screen and not to the scrolling
    // map.
    auto add = [this](WKButton* button, engine::Point position, int z, engine::ControlSelector action) {
        if (!button) return;
        button->setPosition(position);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        addChild(button, z);
    };
    const engine::ControlSelector modes = engine::selector<engine::ControlSelector>(&WKWorldScene::btnAction);

    setYinkuangzhanButton(fixedButton(engine::Size(192, 107), "world_btn_yinkuangzhan.png", "world_btn_yinkuangzhan1.png",
                                      "world_btn_yinkuangzhan2.png"));
    add(yinkuangzhanButton_.get(), engine::Point(window.width / 2 - 110 * sx, window.height - 60 * sy), 3,
        engine::selector<engine::ControlSelector>(&WKWorldScene::mineButtonAction));
    const char kNewWorld[] = "ui/ccbResources/newworld/goto_newworld.png";
    setQuxinshijieButton(fixedButton(engine::Size(206, 76), kNewWorld, kNewWorld, kNewWorld));
    add(quxinshijieButton_.get(), engine::Point(100 * sx, window.height - 100 * sy), 3,
        engine::selector<engine::ControlSelector>(&WKWorldScene::quxinshijieBtnFc));
    setQutiankuangButton(fixedButton(engine::Size(166, 95), "world_btn_quxinshijie.png", "world_btn_quxinshijie1.png",
                                     "world_btn_quxinshijie2.png"));
    add(qutiankuangButton_.get(), engine::Point(90 * sx, 50 * sy), 2,
        engine::selector<engine::ControlSelector>(&WKWorldScene::qutiankuangBtnFc));

    // The tag is the action mode itself: the four buttons share btnAction, which reads the mode
    // back from the sender. Changing a number here changes what the areas are told and whether the
    // zoom is reset.
    struct ModeButton {
        const char* normal;
        const char* highlighted;
        float x;
        int tag;
    };
    const ModeButton kModes[] = {{"world_btn_touzi.png", "world_btn_dianjitouzi.png", 60, 1},
                                 {"world_btn_qianxi.png", "world_btn_dianjiqianxi.png", 145, 2},
                                 {"world_btn_quzhan.png", "world_btn_dianjiquzhan.png", 230, 3},
                                 {"world_btn_dianjizhencha.png", "world_btn_dianjizhencha.png", 315, 4}};
    WKButton* made[4] = {};
    for (int i = 0; i < 4; ++i) {
        made[i] = fixedButton(engine::Size(74, 86), kModes[i].normal, kModes[i].highlighted, nullptr);
        if (!made[i]) continue;
        made[i]->setTag(kModes[i].tag);
        add(made[i], engine::Point(kModes[i].x * sx, 50 * sy), 2, modes);
    }
    setTouziButton(made[0]);
    setQianyiButton(made[1]);
    setQuzhanButton(made[2]);
    setZhenchaButton(made[3]);

    WKPlayerInfo* player = record();
    // The player's own record is enough to show the button to someone already in the new world,
    // without waiting for the reply. showNewWorldButtonIf later repeats this test and adds the
    // case of a player who may still apply.
    if (player && player->getInnewarea() == 1) {
        if (quxinshijieButton_) quxinshijieButton_->setVisible(true);
        for (int i = 0; i < 4; ++i) {
            if (made[i]) made[i]->setPositionX(190 + 85 * i);
        }
    }
}

void WKWorldScene::loadTranferCD()
{
    // The label doubles as the mark that the box has been built, so a repeated call does not put a
    // second box on top of the first.
    if (tranferCDLabel_) return;
    const float m = getMinWinScaleSize();
    engine::Sprite* box = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("zhengzhan_pic_tokenCD.png");
    // The box is the parent of the countdown, so an empty sprite stands in when the frame is
    // missing.
    if (!box) box = engine::Sprite::create();
    box->setAnchorPoint(engine::Point(0, 0));
    box->setScale(m);
    box->setPosition(engine::Point(70 * getWinScaleX(), 180 * getWinScaleY()));
    box->setVisible(false);
    setTranferCDBg(box);
    addChild(box, 2);

    WKCDTimerLabel* countdown = WKCDTimerLabel::create();
    if (!countdown) return;
    countdown->setLogoPicProperty("ui/ccbResources/zhandouui/zhengzhan_btn_tokenCD.png", 0, 0);
    // The two texts are the running state, which says that migration is cooling down, and the
    // finished state, which says that migration is possible now.
    countdown->setLabelProperty(20, "迁移CD &", engine::Color3B(255, 255, 255), "当前可迁移", engine::Color3B(0, 255, 0),
                                engine::Color3B(255, 0, 0), -4, -9);
    countdown->setStopPicProperty(nullptr);
    countdown->setPreClear(nullptr);
    countdown->setClear(nullptr);
    // The stop button is disabled, so the player cannot end the countdown by tapping it.
    if (countdown->getStopButton()) countdown->getStopButton()->setEnabled(false);
    // Relative to the box, not to the window. Being its child, the countdown also appears and
    // disappears with the box, and applyAreaList therefore switches only the box.
    countdown->setPosition(engine::Point(-50, 17));
    box->addChild(countdown);
    setTranferCDLabel(countdown);
}

// --- Requests and replies ---

void WKWorldScene::reloadData()
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "getArea", nullptr, "getArea", true);
}

void WKWorldScene::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The pointer alone decides: an error text that is present but empty still counts as a failure
    // and ends the handling, only without an alert. The map then keeps the state of the last good
    // reply.
    if (error) {
        if (*error) showMapAlert(error);
        return;
    }
    // A null tag becomes an empty name, which matches neither branch, so such a reply is ignored.
    const std::string name = tag ? tag : "";
    if (name == "getArea") {
        applyAreaList(data);
    } else if (name == "miner") {
        // The battle goes on the main scene's top layer and not on this map, so without a main
        // scene or that layer the reply has no effect.
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        if (!main || !main->getTopLayer()) return;
        if (WKSilverBattleView* battle =
                WKSilverBattleView::create(engine::Director::getInstance()->getWinSize(), engine::Size(1000, 640)))
            main->getTopLayer()->addChild(battle);
    }
}

void WKWorldScene::showNewWorldButtonIf(engine::Dictionary* data)
{
    WKPlayerInfo* player = record();
    if (!player || !quxinshijieButton_) return;
    // Someone already in the new world sees the button at any level. Others need the new area to
    // be open and a level above 100, so level 100 is refused and 101 is enough. The button is only
    // ever shown here: a later reply that fails the test does not hide it again.
    if (player->getInnewarea() == 1 || (mapInt(data, "newareaopened") == 1 && player->getPlayerlevel() > 100))
        quxinshijieButton_->setVisible(true);
}

void WKWorldScene::applyAreaList(engine::Dictionary* data)
{
    WKPlayerInfo* player = record();
    const int cooldown = mapInt(data, "tranfercd");
    if (tranferCDLabel_) tranferCDLabel_->startTimer(cooldown, 0);
    // Worked out anew with each reply, so the box goes away once the cooldown is 0. With 600 left,
    // a player of level 29 does not see it and one of level 30 does. Without a player record it
    // stays hidden.
    if (tranferCDBg_) tranferCDBg_->setVisible(cooldown > 0 && player && player->getPlayerlevel() > 29);
    // Both values are kept because quxinshijieBtnFc needs them at a later tap, when the reply is
    // no longer at hand.
    setNewareaopened(mapInt(data, "newareaopened"));
    setApplystate(mapInt(data, "applystate"));
    showNewWorldButtonIf(data);

    const int ownArea = player ? player->getAreaid() : 0;
    if (engine::Array* areas = arrayForKey(data, "area")) {
        for (engine::Object* object : *areas) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            if (!entry) continue;
            // Entries are matched to nodes by the text of their id. An area the data file does not
            // know has no node and is skipped, and a node the reply leaves out keeps its former
            // state.
            auto* city = dynamic_cast<WKWorldCity*>(cityDict_->objectForKey(mapText(entry, "areaid")));
            if (!city) continue;
            // The entry has to be stored before updateInfo, and also before chooseWorldCity
            // further down, which reads it back through getInfoDict to fill the panels.
            city->setInfoDict(entry);
            city->updateInfo();
            const int areaId = mapInt(entry, "areaid");
            // A player still in area 1 (no nation yet) is shown the capital.
            if (areaId == ownArea || (ownArea == 1 && areaId == 2)) {
                offsetScene(city);
                chooseWorldCity(city);
            }
        }
    }
    if (engine::Array* sites = arrayForKey(data, "res")) {
        for (engine::Object* object : *sites) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            if (!entry) continue;
            // The same matching for tiles, with resid against field3. Since newarea rows are
            // stored in this dictionary too, they are updated here along with the farms.
            auto* farm = dynamic_cast<WKWorldFarm*>(farmDict_->objectForKey(mapText(entry, "resid")));
            if (!farm) continue;
            farm->setInfoDict(entry);
            farm->updateInfo();
        }
    }
    // The waiting view is taken down after the areas and tiles have been brought up to date, so
    // such a player does not get to see a half-filled map.
    if (ownArea == 1) {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->removeWaitFileView();
    }
}

// --- Choosing and centring ---

void WKWorldScene::offsetScene(WKWorldCity* city)
{
    engine::ScrollView* view = getScaledContentView();
    if (!city || !view) return;
    const float zoom = view->getZoomScale();
    const engine::Point at = city->getPosition();
    const engine::Size shown = getContentSize();
    // Finds the content offset for one axis and keeps the map's edge from being pulled into the
    // window. With zoom 1, a view of 800 and a design of 1150, a position of 300 gives 0 (the near
    // edge), 600 gives -(600 - 400) = -200 (centred), and 900 gives 800 - 1150 = -350 (the far
    // edge).
    auto axis = [zoom](float position, float viewSize, float designSize) {
        if (position * zoom < viewSize / 2) return 0.0f;
        if (viewSize / 2 > (designSize - position) * zoom) return viewSize - designSize * zoom;
        return -(position * zoom - viewSize / 2);
    };
    view->setContentOffset(engine::Point(axis(at.x, shown.width, kDesignWidth), axis(at.y, shown.height, kDesignHeight)),
                           true);
}

void WKWorldScene::chooseWorldCity(WKWorldCity* city)
{
    if (!city) return;
    // An area that has had no reply yet may have no entry. The hand still moves to it, but both
    // panels then keep what they showed before.
    engine::Dictionary* entry = city->getInfoDict();
    if (currentHand_) {
        // The local reference holds the sprite while it has no parent. The old actions are stopped
        // first, or a second bobbing loop would run on top of the earlier one each time an area is
        // chosen.
        engine::Ref<engine::Sprite> hand = currentHand_;
        hand->stopAllActions();
        if (hand->getParent()) hand->removeFromParent();
        hand->setAnchorPoint(engine::Point(0.5f, 0));
        hand->setPosition(engine::Point(city->getPositionX(), city->getPositionY() + 20));
        addScalableChild(hand.get(), kHandZ);
        // The two moves cancel each other, 20 up and 20 down in one second altogether, so the hand
        // ends each round where it began and does not drift however long it runs.
        hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Point(0, 20)), engine::MoveBy::create(0.5f, engine::Point(0, -20)), nullptr)));
    }
    if (cityInfoUp_ && entry) {
        cityInfoUp_->setInfo(entry);
        // The share is stored as a fraction and shown as a percentage: 0.256 becomes 25.6. It goes
        // under a key of its own so that the fraction stays intact and choosing the area again
        // does not multiply it twice.
        setMapText(entry, "possessionNew", formatMapText("%.1f", mapFraction(entry, "possession") * 100));
        if (cityInfoUp_->getContentView()) cityInfoUp_->getContentView()->reloadControls(entry);
        cityInfoUp_->setVisible(true);
    }
    if (cityInfoDown_ && entry) {
        cityInfoDown_->setInfo(entry);
        // From here the entry is rewritten to suit the lower panel's controls, on the very
        // dictionary getInfoDict returned. After this, level holds maxlevel, and code that reads
        // the entry later gets that number.
        setMapInt(entry, "level", mapInt(entry, "maxlevel"));
        // Built from getCityName() and not from the entry's name, which this line itself has
        // overwritten after a first call.
        setMapText(entry, "name", formatMapText("%s_b", city->getCityName().c_str()));
        // The type pictures follow the area type numbers; a trade centre has none.
        const char* type = nullptr;
        switch (mapInt(entry, "areatype")) {
        case 0: type = "pic_putong"; break;
        case 1: type = "pic_zhengzhi"; break;
        case 2: type = "pic_jingji"; break;
        case 4: type = "pic_junshi"; break;
        case 5: type = "pic_wenhua"; break;
        default: break;
        }
        if (type) setMapText(entry, "type", type);
        // Must follow the changes above, as the controls are filled from the entry as it stands at
        // this moment.
        if (cityInfoDown_->getContentView()) cityInfoDown_->getContentView()->reloadControls(entry);
        cityInfoDown_->setVisible(true);
    }
}

void WKWorldScene::selectCity(int areaId)
{
    auto* city = dynamic_cast<WKWorldCity*>(cityDict_ ? cityDict_->objectForKey(std::to_string(areaId)) : nullptr);
    // An unknown id leaves the earlier selection, the strip and the scroll position as they were.
    if (!city) return;
    // The old selection is cleared before the new one is stored, since afterwards nothing here
    // would still point to it. Choosing the same area again clears its tag and its selected
    // picture as well.
    if (currentSelectedCity_) {
        currentSelectedCity_->setActionTag(0);
        if (currentSelectedCity_->getSelectedImage()) currentSelectedCity_->getSelectedImage()->setVisible(false);
    }
    setCurrentSelectedCity(city);
    if (worldCityView_) {
        worldCityView_->setVisible(true);
        worldCityView_->updateInfo(city->getInfoDict());
    }
    offsetScene(city);
}

WKWorldCity* WKWorldScene::getCityByID(int areaId)
{
    auto* city = dynamic_cast<WKWorldCity*>(cityDict_ ? cityDict_->objectForKey(std::to_string(areaId)) : nullptr);
    // Scrolls without selecting: currentSelectedCity_, the strip, the hand and the panels are left
    // alone, unlike with selectCity and chooseWorldCity.
    if (city) offsetScene(city);
    return city;
}

WKButton* WKWorldScene::getButtonByIndex(int index)
{
    return index == 0 ? qutiankuangButton_.get() : nullptr;
}

// --- Controls ---

void WKWorldScene::btnAction(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node counts as mode 0, the same as a tap on the background.
    const int mode = node ? node->getTag() : 0;
    if (cityDict_) {
        for (const auto& entry : *cityDict_) {
            if (auto* city = dynamic_cast<WKWorldCity*>(entry.getObject())) city->setActionInfo(mode);
        }
    }
    // Modes 1 to 3 return the map to the zoom recorded in create(). Mode 4 and the background
    // leave the player's zoom as it is.
    if (mode >= 1 && mode <= 3) {
        if (engine::ScrollView* view = getScaledContentView()) view->setZoomScale(fullScale_);
    }
    WKGuideManager::sharedInstance()->processNode(node);
}

void WKWorldScene::mineButtonAction(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // Nothing opens yet at the tap. The battle view is created in requestDidFinish when a reply
    // tagged miner arrives without an error.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "miner", nullptr, "miner", true);
}

void WKWorldScene::quxinshijieBtnFc(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKPlayerInfo* player = record();
    // A player who already lives in the new world goes straight there. Anyone else gets the
    // application panel, and only if the last area list said the new area is open; before the
    // first reply newareaopened_ is 0 and the tap only makes its sound.
    if (main && player && player->getInnewarea() == 1) {
        main->showNewWorld();
        return;
    }
    if (newareaopened_ != 1) return;
    engine::Dictionary* data = engine::Dictionary::create();
    setMapInt(data, "applystate", applystate_);
    if (WKApplyToNewWorldPanel* panel = WKApplyToNewWorldPanel::create("ui/xindiquqianxi", data)) panel->show();
}

void WKWorldScene::qutiankuangBtnFc(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

void WKWorldScene::back(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // The switch lets this scene go at the end of the frame; the sender stays for the tutorial.
    engine::Ref<engine::Object> keep(sender);
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

// --- The carriage ---

void WKWorldScene::tranferAnimation(float delay)
{
    if (!tranferAnimateImg_) return;
    tranferAnimateImg_->setVisible(true);
    engine::Array* frames = engine::Array::create();
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    for (const char* file : kCarriageFrames) {
        // A picture that does not load is left out, which shortens the pass instead of stopping
        // it. The rectangle is the same for each frame, so a replacement picture has to fill 748
        // by 410.
        if (engine::Texture2D* texture = textures->addImage(file))
            frames->addObject(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 748, 410)));
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, delay);
    // The pass of six frames is played twice and then the callback runs. With a delay of 0.1 and
    // all the pictures loaded, that is 2 x 0.6 = 1.2 seconds until the reload.
    engine::Action* run = engine::Sequence::create(
        engine::Animate::create(animation), engine::Animate::create(animation),
        engine::CallFuncN::create(this, engine::selector<engine::CallFuncNSelector>(&WKWorldScene::tranferCallback)), nullptr);
    if (!run) return;
    // A run still under way is stopped first, so a second call starts the carriage afresh and only
    // one callback, and with it one reload, follows. The tag has to be on the new action for this
    // to work the next time.
    tranferAnimateImg_->stopActionByTag(kCarriageActionTag);
    run->setTag(kCarriageActionTag);
    tranferAnimateImg_->runAction(run);
}

void WKWorldScene::tranferCallback(engine::Node*)
{
    if (!tranferAnimateImg_) return;
    tranferAnimateImg_->stopActionByTag(kCarriageActionTag);
    tranferAnimateImg_->setVisible(false);
    // The fresh list brings the new cooldown and area states. Through applyAreaList it also
    // centres the map on the area the player's record names by then and moves the hand and panels
    // there.
    reloadData();
}
