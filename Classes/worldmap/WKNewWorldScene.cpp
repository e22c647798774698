// The new world map: its controls and grid, the area list and the other replies, selection,
// the token modes, the cooldown strip and the carriage.
#include "worldmap/WKNewWorldScene.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "core/sysInfo.h"
#include "core/textHelpers.h"
#include "core/numbers.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCDTimerLabel.h"
#include "framework/WKLabel.h"
#include "worldmap/WKFloatCloudsView.h"
#include "worldmap/WKNewWorldArea.h"
#include "worldmap/WKNewWorldCity.h"
#include "worldmap/WKNewWorldCityInfoView.h"
#include "worldmap/WKNewWorldCityPanel.h"
#include "worldmap/WKNewWorldNationTaskPanel.h"
#include "worldmap/WKNewWorldPiZhunPanel.h"
#include "worldmap/WKNewWorldTokenPanelA.h"
#include "worldmap/WKNewWorldTreasurePanel.h"
#include "worldmap/WKTransferCDPanel.h"
#include "worldmap/WKWorldLeagueView.h"
#include "worldmap/worldMapData.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFuncN.h"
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

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs the new world map: it builds an area picture and a city node for each usable row of a data
// file, then fills them from server replies. Both are kept in dictionaries under the row's id,
// which is how a reply or a selection finds its pair. The constructor loads the sprite packs,
// create makes the dictionaries, and loadData builds the controls and nodes before it sends the
// first requests. A selection fills the panels and centres the map, while the mode buttons and
// tokens pass a mode number to the city nodes. The carriage animation ends by requesting the area
// list again.
const char* const kPacks[] = {"ui/ccbResources/zhandouui/zhandouuiPak0.plist", "bg/jiushijie/jiushijiePak.plist",
                              "bg/xinshijie/area/area0Pak.plist",           "bg/xinshijie/area/area1Pak.plist",
                              "bg/xinshijie/icon/iconPak.plist",            "bg/xinshijie/name/namePak.plist",
                              "ui/ccbResources/oldworld/jiushijie.plist"};
const char kAreaFile[] = "datafiles/newWorldArea.xml";
const char kClickSound[] = "music/anniu.mp3";
const char kChestSound[] = "music/kaibaoxiang.mp3";
const char kCarriage1[] = "bg/jiushijie/jiushijie_pic_qianximache1.png";
// The pictures run 1, 2, 3, 4, 3, 2, out and back. The closing 1 is left out because a repeat
// starts with it, and the picture would otherwise stand for two frames.
const char* const kCarriageFrames[] = {kCarriage1, "bg/jiushijie/jiushijie_pic_qianximache2.png",
                                       "bg/jiushijie/jiushijie_pic_qianximache3.png",
                                       "bg/jiushijie/jiushijie_pic_qianximache4.png",
                                       "bg/jiushijie/jiushijie_pic_qianximache3.png",
                                       "bg/jiushijie/jiushijie_pic_qianximache2.png"};
const engine::Color3B kWhite(255, 255, 255);

// Looked up afresh on each call and possibly null; the callers here test it before reading.
WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

engine::Array* areaRows()
{
    // Null when the file is missing, does not parse or has no "RECORD" list. buildRows then adds
    // no nodes, and the entries of later area lists find nothing to update.
    bool found = false;
    const std::string xml = engine::FileUtils::sharedFileUtils()->getStringFromFile(kAreaFile, &found);
    if (!found) {
        engine::log("new world: area file missing (%s)", kAreaFile);
        return nullptr;
    }
    XmlParser parser;
    if (!parser.parse(xml) || !parser.getDictionary()) {
        engine::log("new world: area file does not parse (%s)", kAreaFile);
        return nullptr;
    }
    return arrayForKey(parser.getDictionary(), "RECORD");
}

// "x,y" as two integers; what is not there reads 0.
engine::Point areaPoint(const std::string& text)
{
    std::vector<std::string> parts;
    split(text, ",", parts);
    // Both numbers need both parts: "300,420" gives (300, 420), but "300" alone gives (0, 0),
    // since the x is read only when a second part exists. Values beyond the int range are clamped
    // before they become floats.
    const int x = parts.size() >= 2 ? clampToInt(std::strtoll(parts[0].c_str(), nullptr, 10)) : 0;
    const int y = parts.size() >= 2 ? clampToInt(std::strtoll(parts[1].c_str(), nullptr, 10)) : 0;
    return engine::Point(static_cast<float>(x), static_cast<float>(y));
}

// A green button of one picture file for its normal and highlighted states.
WKButton* pictureButton(const char* file, const engine::Size& size)
{
    WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
    if (!button) return nullptr;
    button->setPreferredSize(size);
    // Each state gets a sprite of its own made from the same file. A picture that cannot be made
    // leaves that state as the green button had it.
    for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
        if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(file)) button->setBackgroundSpriteForState(picture, state);
    }
    button->setPreferredSize(size);
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return button;
}

WKButton* frameButton(const char* normal, const char* highlighted, const engine::Size& size, int tag)
{
    WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
    if (!button) return nullptr;
    // These pictures are frames out of the sprite packs, not single files, so the packs loaded by
    // the constructor must be in place before this runs.
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    if (engine::Scale9Sprite* picture = resources->getCCScale9SpriteFromSpriteFrames(normal))
        button->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
    if (engine::Scale9Sprite* picture = resources->getCCScale9SpriteFromSpriteFrames(highlighted))
        button->setBackgroundSpriteForState(picture, engine::kControlStateHighlighted);
    button->setPreferredSize(size);
    // btnAction reads this tag back as the mode number.
    button->setTag(tag);
    return button;
}

engine::Sprite* fileSprite(const char* file)
{
    // A missing picture gives an empty sprite in place of null, so loadData can position the
    // result and add children to it without a test.
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}


}  // namespace

engine::Point WKNewWorldScene::cityGridPosition(int i)
{
    // The top row has four cells and starts one column further right than the others: indexes 0 to
    // 3 stand at x 321 to 609, with y 150 + 65 * 5 = 475. The division is on integers, which keeps
    // y the same along a row.
    if (i < 4) return engine::Point(static_cast<float>(321 + 96 * (i % 6)), static_cast<float>(150 + 65 * ((34 - i) / 6)));
    // From index 4 on there are six cells to a row. Index 4 gives column 0 and 29 / 6 = 4, so
    // (225, 410); index 9 ends that row at (705, 410), and index 10 starts the next at (225, 345).
    // Index 33 is the last cell of the bottom row, at (705, 150).
    return engine::Point(static_cast<float>(225 + 96 * ((i + 2) % 6)), static_cast<float>(150 + 65 * ((33 - i) / 6)));
}

// --- Construction ---

WKNewWorldScene* WKNewWorldScene::create()
{
    auto* scene = new WKNewWorldScene();
    if (!scene->init(engine::Director::getInstance()->getWinSize(), engine::Size(kDesignWidth, kDesignHeight))) {
        scene->release();
        return nullptr;
    }
    // Both dictionaries must exist before loadData, because buildRows puts its nodes into them
    // without a test.
    scene->setAreaDict(engine::Dictionary::create());
    scene->setCityDict(engine::Dictionary::create());
    scene->loadData();
    if (engine::ScrollView* view = scene->getScaledContentView()) {
        // The zoom found here is kept as the full scale, which the migrate, scout and token modes
        // go back to. The map itself opens closer to 0.65 of it: with a fit of 1.0 and a window
        // factor of 1.0 the opening zoom is 0.65.
        const double fit = view->getZoomScale();
        view->setZoomScale(static_cast<float>(fit * getSceneWinScaleSize(0.8f) * 0.65));
        scene->setFullScale(static_cast<float>(fit));
    }
    scene->autorelease();
    return scene;
}

WKNewWorldScene* WKNewWorldScene::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    // Unlike the other create, this one does not itself make the dictionaries, call loadData or
    // set the zoom.
    return engine::createAutoreleased<WKNewWorldScene>(windowSize, designSize);
}

WKNewWorldScene::WKNewWorldScene()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    // Each pack is loaded and then retained once. The destructor releases each of them once over
    // the same table, so a pack added there is covered at both ends.
    for (const char* pack : kPacks) {
        resources->addSpriteFramesWithFile(pack, nullptr);
        resources->retainSpriteFramesWithFile(pack);
    }
}

WKNewWorldScene::~WKNewWorldScene()
{
    // The nodes and panels go before the packs their pictures come from.
    areaDict_.reset();
    cityDict_.reset();
    currentSelectedCity_.reset();
    currentSelectedArea_.reset();
    worldCityPanel_.reset();
    worldCityView_.reset();
    worldLeagueView_.reset();
    cloudsView_.reset();
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    // Balances the retains of the constructor. This also holds for a scene whose init failed,
    // since the packs were retained before init ran.
    for (const char* pack : kPacks) resources->releaseSpriteFramesWithFile(pack);
}

const char* WKNewWorldScene::getClassName() const
{
    return "WKNewWorldScene";
}

engine::Sprite* WKNewWorldScene::getBigname() const { return bigname_; }
void WKNewWorldScene::setBigname(engine::Sprite* sprite) { bigname_ = sprite; }
engine::Sprite* WKNewWorldScene::getShangdi() const { return shangdi_; }
void WKNewWorldScene::setShangdi(engine::Sprite* sprite) { shangdi_ = sprite; }
engine::Dictionary* WKNewWorldScene::getAreaDict() const { return areaDict_; }
void WKNewWorldScene::setAreaDict(engine::Dictionary* areas) { areaDict_ = areas; }
engine::Dictionary* WKNewWorldScene::getCityDict() const { return cityDict_; }
void WKNewWorldScene::setCityDict(engine::Dictionary* cities) { cityDict_ = cities; }
WKWorldLeagueView* WKNewWorldScene::getWorldLeagueView() const { return worldLeagueView_; }
void WKNewWorldScene::setWorldLeagueView(WKWorldLeagueView* banner) { worldLeagueView_ = banner; }
WKNewWorldCityInfoView* WKNewWorldScene::getWorldCityView() const { return worldCityView_; }
void WKNewWorldScene::setWorldCityView(WKNewWorldCityInfoView* strip) { worldCityView_ = strip; }
WKNewWorldCityPanel* WKNewWorldScene::getWorldCityPanel() const { return worldCityPanel_; }
void WKNewWorldScene::setWorldCityPanel(WKNewWorldCityPanel* panel) { worldCityPanel_ = panel; }
engine::ControlButton* WKNewWorldScene::getBackBtn() const { return backBtn_; }
void WKNewWorldScene::setBackBtn(engine::ControlButton* button) { backBtn_ = button; }
WKButton* WKNewWorldScene::getBaoxiangButton() const { return baoxiangButton_; }
void WKNewWorldScene::setBaoxiangButton(WKButton* button) { baoxiangButton_ = button; }
WKButton* WKNewWorldScene::getQujiushijieButton() const { return qujiushijieButton_; }
void WKNewWorldScene::setQujiushijieButton(WKButton* button) { qujiushijieButton_ = button; }
WKButton* WKNewWorldScene::getQianyiButton() const { return qianyiButton_; }
void WKNewWorldScene::setQianyiButton(WKButton* button) { qianyiButton_ = button; }
WKButton* WKNewWorldScene::getQingbaoButton() const { return qingbaoButton_; }
void WKNewWorldScene::setQingbaoButton(WKButton* button) { qingbaoButton_ = button; }
WKButton* WKNewWorldScene::getShengqingButton() const { return shengqingButton_; }
void WKNewWorldScene::setShengqingButton(WKButton* button) { shengqingButton_ = button; }
WKLabel* WKNewWorldScene::getMiaoshuLabel1() const { return miaoshuLabel1_; }
void WKNewWorldScene::setMiaoshuLabel1(WKLabel* label) { miaoshuLabel1_ = label; }
WKLabel* WKNewWorldScene::getMiaoshuLabel2() const { return miaoshuLabel2_; }
void WKNewWorldScene::setMiaoshuLabel2(WKLabel* label) { miaoshuLabel2_ = label; }
WKLabel* WKNewWorldScene::getMiaoshuLabel3() const { return miaoshuLabel3_; }
void WKNewWorldScene::setMiaoshuLabel3(WKLabel* label) { miaoshuLabel3_ = label; }
engine::ControlButton* WKNewWorldScene::getBgButton() const { return bgButton_; }
void WKNewWorldScene::setBgButton(engine::ControlButton* button) { bgButton_ = button; }
WKNewWorldCity* WKNewWorldScene::getCurrentSelectedCity() const { return currentSelectedCity_; }
// Swaps the reference and nothing more. selectCity hides the old node's mark and clears its action
// tag before it calls this.
void WKNewWorldScene::setCurrentSelectedCity(WKNewWorldCity* city) { currentSelectedCity_ = city; }
WKNewWorldArea* WKNewWorldScene::getCurrentSelectedArea() const { return currentSelectedArea_; }
// Does not touch the animation either: the old area must be told to stop blinking before it is
// replaced here, or nothing is left that points to it as the selection.
void WKNewWorldScene::setCurrentSelectedArea(WKNewWorldArea* area) { currentSelectedArea_ = area; }
engine::Sprite* WKNewWorldScene::getWeakerBg() const { return weakerBg_; }
void WKNewWorldScene::setWeakerBg(engine::Sprite* badge) { weakerBg_ = badge; }
WKLabel* WKNewWorldScene::getWeakerBonusLabel() const { return weakerBonusLabel_; }
void WKNewWorldScene::setWeakerBonusLabel(WKLabel* label) { weakerBonusLabel_ = label; }
engine::Sprite* WKNewWorldScene::getTranferCDBg() const { return tranferCDBg_; }
void WKNewWorldScene::setTranferCDBg(engine::Sprite* strip) { tranferCDBg_ = strip; }
WKCDTimerLabel* WKNewWorldScene::getTranferCDLabel() const { return tranferCDLabel_; }
void WKNewWorldScene::setTranferCDLabel(WKCDTimerLabel* label) { tranferCDLabel_ = label; }
engine::Sprite* WKNewWorldScene::getTranferAnimateImg() const { return tranferAnimateImg_; }
void WKNewWorldScene::setTranferAnimateImg(engine::Sprite* carriage) { tranferAnimateImg_ = carriage; }
engine::Sprite* WKNewWorldScene::getWorldRoadMap() const { return worldRoadMap_; }
void WKNewWorldScene::setWorldRoadMap(engine::Sprite* picture) { worldRoadMap_ = picture; }
WKFloatCloudsView* WKNewWorldScene::getCloudsView() const { return cloudsView_; }

void WKNewWorldScene::loadData()
{
    // Two kinds of placing follow. Children added with addChild stay fixed to the window and take
    // their scale from m, with sx and sy stretching their design positions; children added with
    // addScalableChild belong to the map and are placed in design coordinates.
    const engine::Size window = getContentSize();
    const float sx = getWinScaleX();
    const float sy = getWinScaleY();
    const float m = getMinWinScaleSize();

    // An empty picture makes a button that cannot be seen but covers the whole design area. Its
    // tag 0 means that a tap beside the cities reaches btnAction as mode 0, which ends a running
    // mode. It lies over the areas at 1 and under the city nodes at 3.
    if (engine::ControlButton* background = createButton(engine::Scale9Sprite::create(), engine::Size(kDesignWidth, kDesignHeight))) {
        background->setTag(0);
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(engine::Point(0, 0));
        background->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKNewWorldScene::btnAction), engine::kControlEventTouchUpInside);
        addScalableChild(background, 2);
        setBgButton(background);
    }
    if (engine::ControlButton* backButton = createButton("ui/ccbResources/newworld/btn_back.png", engine::Size(137, 72))) {
        backButton->setAnchorPoint(engine::Point(1, 1));
        backButton->setPosition(engine::Point(window.width, window.height));
        backButton->setScale(m);
        backButton->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKNewWorldScene::back), engine::kControlEventTouchUpInside);
        addChild(backButton, 2);
        setBackBtn(backButton);
    }
    // The chest, its status text, the league banner and the city count become children of this
    // bar. Their positions are therefore in the bar's own coordinates, and its scale applies to
    // them as well.
    engine::Sprite* bar = fileSprite("ui/ccbResources/newworld/newworld_pic_updi.png");
    bar->setAnchorPoint(engine::Point(0, 1));
    bar->setPosition(engine::Point(0, window.height));
    bar->setScale(m);
    addChild(bar, 2);
    setShangdi(bar);

    if (WKButton* chest = WKButton::createGreenButtonWithInfo(nullptr)) {
        chest->setPreferredSize(engine::Size(52, 43));
        const char kChest[] = "ui/ccbResources/newworld/newWorld_btn_guojiabaoxiang.png";
        for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
            if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(kChest)) chest->setBackgroundSpriteForState(picture, state);
        }
        // The disabled state has a picture of its own. updateInfo looks at the same state to
        // choose the words beside the chest.
        if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create("ui/ccbResources/newworld/newWorld_btn_guojiabaoxiang2.png"))
            chest->setBackgroundSpriteForState(picture, engine::kControlStateDisabled);
        chest->setPreferredSize(engine::Size(52, 43));
        chest->setAnchorPoint(engine::Point(0.5f, 0.5f));
        chest->setPosition(engine::Point(295, 35));
        chest->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKNewWorldScene::baoxiangBtnFc), engine::kControlEventTouchUpInside);
        bar->addChild(chest, 3);
        setBaoxiangButton(chest);
    }
    if (WKLabel* status = WKLabel::create("可以领取", "Helvetica", 21)) {
        status->setColor(kWhite);
        status->setAnchorPoint(engine::Point(0, 0.5f));
        status->setPosition(engine::Point(320, 35));
        bar->addChild(status);
        setMiaoshuLabel3(status);
    }
    if (WKButton* oldWorld = pictureButton("ui/ccbResources/newworld/goto_oldworld.png", engine::Size(206, 76))) {
        oldWorld->setPosition(engine::Point(100 * sx, window.height - 100 * sy));
        oldWorld->setScale(m);
        oldWorld->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKNewWorldScene::qujiushijieBtnFc), engine::kControlEventTouchUpInside);
        addChild(oldWorld, 3);
        setQujiushijieButton(oldWorld);
    }
    engine::Sprite* carriage = fileSprite(kCarriage1);
    carriage->setPosition(engine::Point(window.width / 2, window.height / 2));
    carriage->setScale(m);
    // Hidden until tranferAnimation shows it; tranferCallback hides it again.
    carriage->setVisible(false);
    addChild(carriage, 2);
    setTranferAnimateImg(carriage);

    struct SideButton {
        const char* file;
        float y;
        engine::ControlSelector action;
    };
    const SideButton kSide[] = {
        {"ui/ccbResources/newworld/newWorld_pic_shenqinganniu.png", 300,
         engine::selector<engine::ControlSelector>(&WKNewWorldScene::shenqingBtnFc)},
        {"ui/ccbResources/newworld/newWorld_btn_gerenling.png", 230,
         engine::selector<engine::ControlSelector>(&WKNewWorldScene::gerenlingBtnFc)},
        {"ui/ccbResources/newworld/newWorld_btn_gongjianzhan.png", 160,
         engine::selector<engine::ControlSelector>(&WKNewWorldScene::gongjianzhanBtnFc)},
    };
    for (const SideButton& side : kSide) {
        WKButton* button = pictureButton(side.file, engine::Size(142, 54));
        if (!button) continue;
        button->setPosition(engine::Point(window.width - 80 * sx, side.y * sy));
        button->setScale(m);
        button->addTargetWithActionForControlEvents(this, side.action, engine::kControlEventTouchUpInside);
        addChild(button, 3);
        // The y value doubles as the mark of the first table row, whose button is the one kept in
        // a field. Changing that 300 in the table means changing it here too. The comparison is
        // exact because both sides are the same whole number.
        if (side.y == 300) setShengqingButton(button);
    }
    engine::Sprite* barPicture = fileSprite("ui/ccbResources/newworld/newworld_pic_wei.png");
    barPicture->setAnchorPoint(engine::Point(0, 0));
    barPicture->setPosition(engine::Point(580, 20));
    barPicture->setScale(0.6f);
    bar->addChild(barPicture, 3);

    engine::Sprite* badge = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("shijie_pic_jiachengdi.png");
    // An empty sprite replaces a missing frame, as the lines below use the badge without a test.
    if (!badge) badge = engine::Sprite::create();
    badge->setAnchorPoint(engine::Point(0, 1));
    badge->setPosition(engine::Point(340 * sx, 570 * sy));
    badge->setScale(m);
    // Stays hidden until an area list brings a bonus above 0.
    badge->setVisible(false);
    addChild(badge, 3);
    setWeakerBg(badge);
    if (WKLabel* bonus = WKLabel::create("弱国攻防加成%", "Helvetica-Bold", 20)) {
        bonus->setColor(engine::Color3B(255, 100, 100));
        bonus->setAnchorPoint(engine::Point(0, 0.5f));
        bonus->setPosition(engine::Point(3, 19));
        badge->addChild(bonus, 1);
        setWeakerBonusLabel(bonus);
    }

    loadTranferCD();

    // A node that is not on the map stands in as the selected city until selectCity replaces it.
    setCurrentSelectedCity(WKNewWorldCity::create());
    // Has to come before the requests at the end of loadData: an area list updates the nodes that
    // exist and creates none.
    buildRows();

    if (WKWorldLeagueView* banner = WKWorldLeagueView::create()) {
        banner->setPosition(engine::Point(400, 0));
        bar->addChild(banner, 2);
        setWorldLeagueView(banner);
    }
    if (WKNewWorldCityPanel* panel = WKNewWorldCityPanel::create("ui/newworld_down", nullptr)) {
        panel->setAnchorPoint(engine::Point(0, 0));
        panel->setPosition(engine::Point(5 * sx, 5 * sy));
        panel->setScale(m);
        // Built once and kept hidden; selectCity shows it and binds it to the chosen area's data,
        // so no new panel is made for a selection.
        panel->setVisible(false);
        addChild(panel, 2);
        setWorldCityPanel(panel);
    }

    // The strip shows the selected area beside the map; a selection fills it.
    if (WKNewWorldCityInfoView* strip = WKNewWorldCityInfoView::create()) {
        const engine::Size size = strip->getContentSize();
        strip->setPosition(engine::Point(window.width - (size.width + 10) * sx, window.height / 2 - size.height / 2 * sy));
        strip->setScale(m);
        strip->setVisible(false);
        addChild(strip, 3);
        setWorldCityView(strip);
    }
    // The migrate and scout modes (tags 2 and 5) go through the map's own tap handler.
    const struct {
        const char* normal;
        const char* highlighted;
        engine::Size size;
        int tag;
        float x;
        void (WKNewWorldScene::*keep)(WKButton*);
    } kModeButtons[] = {
        {"world_btn_qianxi.png", "world_btn_dianjiqianxi.png", engine::Size(74, 86), 2, 190, &WKNewWorldScene::setQianyiButton},
        {"newWorld_btn_qingbao.png", "newWorld_btn_qingbao1.png", engine::Size(70, 84), 5, 274, &WKNewWorldScene::setQingbaoButton},
    };
    // The last table column is the setter that stores the button, which lets one loop fill two
    // different fields. A button that cannot be made is skipped and its field stays as it was.
    for (const auto& mode : kModeButtons) {
        WKButton* button = frameButton(mode.normal, mode.highlighted, mode.size, mode.tag);
        if (!button) continue;
        button->setPosition(engine::Point(mode.x * sx, 50 * sy));
        button->setScale(m);
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKNewWorldScene::btnAction), engine::kControlEventTouchUpInside);
        addChild(button, 3);
        (this->*mode.keep)(button);
    }
    // The route picture lies over the areas and under the city nodes; the display setting
    // decides on every area list whether it shows.
    engine::Sprite* routes = fileSprite("bg/xinshijie/icon/newWorld_pic_chengshiluxian.png");
    routes->setPosition(engine::Point(400, 320));
    routes->setVisible(false);
    addScalableChild(routes, 2);
    setWorldRoadMap(routes);
    // The clouds drift over everything on the map; they take no touch.
    cloudsView_ = WKFloatCloudsView::create(engine::Size(kDesignWidth, kDesignHeight));
    // The map works without the clouds, so a failed create just leaves them out.
    if (cloudsView_) {
        cloudsView_->setPosition(engine::Point(0, 0));
        addScalableChild(cloudsView_.get(), 4);
    }

    send("getNewArea", "getNewArea");
    // The command is the same as the one the chest button sends, but the tag ends in "1". By that
    // tag the reply adds the city count to the top bar, where the chest's own tag opens the
    // treasure panel.
    send("getNewAreaTreasureInfo", "getNewAreaTreasureInfo1");
    updateInfo();
}

void WKNewWorldScene::buildRows()
{
    engine::Array* rows = areaRows();
    if (!rows) return;
    int index = 0;
    for (engine::Object* object : *rows) {
        // The index counts skipped rows as well, so a city's cell depends on its row's place in
        // the file. A bad row leaves a gap in the grid and does not shift the cities after it.
        const int i = index++;
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (!row) continue;
        const std::string id = mapText(row, "id");
        const std::string prefix = mapText(row, "area_pic");
        const engine::Point point = areaPoint(mapText(row, "area_point"));
        // The data holds the start of the picture name: "0.png" is appended for the first picture,
        // and the bare prefix is handed to the area as its background name.
        if (WKNewWorldArea* area = WKNewWorldArea::create(prefix + "0.png")) {
            area->setBgImg(engine::String::create(prefix));
            // The file's point is moved by a fixed offset, so a row with "500,300" puts its area
            // at (300, 200).
            area->setPosition(engine::Point(point.x - 200, point.y - 100));
            // The ids must be unique. A second row with the same id would take the first one's
            // place in the dictionary, and the first node would stay on the map without receiving
            // updates.
            areaDict_->setObject(area, id);
            // Under the nodes, where a selected area blinks.
            addScalableChild(area, 1);
        }
        // The city is made even when the area picture failed. applyAreaList needs both under one
        // id and passes over such a half pair.
        WKNewWorldCity* city = WKNewWorldCity::create();
        if (!city) continue;
        city->setPosition(cityGridPosition(i));
        WKNewWorldCity::showFrame(city->getNamePic(), mapText(row, "name_pic"));
        addScalableChild(city, 3);
        cityDict_->setObject(city, id);
    }
}

void WKNewWorldScene::loadTranferCD()
{
    // The label doubles as the mark that the strip has been built, so a second call adds nothing.
    if (tranferCDLabel_) return;
    const float m = getMinWinScaleSize();
    engine::Sprite* strip = fileSprite("bg/newworld/newworld_pic_cddi.png");
    strip->setAnchorPoint(engine::Point(0, 0));
    strip->setScale(m);
    strip->setPosition(engine::Point(10 * getWinScaleX(), 460 * getWinScaleY()));
    // applyAreaList shows the strip while a cooldown is running.
    strip->setVisible(false);
    addChild(strip, 2);
    setTranferCDBg(strip);
    if (WKCDTimerLabel* countdown = WKCDTimerLabel::create()) {
        countdown->setLabelProperty(20, "迁移CD &", kWhite, "当前可迁移", engine::Color3B(0, 255, 0), engine::Color3B(255, 0, 0),
                                    80, -9);
        countdown->setStopPicProperty(nullptr);
        countdown->setPreClear(nullptr);
        countdown->setClear(nullptr);
        // The countdown's own stop button is switched off. Taps are meant for the button laid over
        // the strip below, which opens the transfer panel.
        if (countdown->getStopButton()) countdown->getStopButton()->setEnabled(false);
        countdown->setPosition(engine::Point(-50, 17));
        strip->addChild(countdown);
        setTranferCDLabel(countdown);
    }
    if (WKButton* tap = WKButton::create()) {
        // The tap area takes the strip picture's own size and is centred in it. At order 1 it lies
        // above the countdown, which is added at the default order.
        const engine::Size size = strip->getContentSize();
        tap->setPreferredSize(size);
        tap->setAnchorPoint(engine::Point(0.5f, 0.5f));
        tap->setPosition(engine::Point(size.width / 2, size.height / 2));
        tap->setScale(m);
        tap->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKNewWorldScene::transferCDBtnFc), engine::kControlEventTouchUpInside);
        strip->addChild(tap, 1);
    }
}

// --- Requests and replies ---

void WKNewWorldScene::send(const char* command, const char* tag)
{
    // The scene is passed as the receiver, so the answer comes back to requestDidFinish under the
    // given tag. These commands carry no parameters.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", command, nullptr, tag, true);
}

void WKNewWorldScene::reloadData()
{
    // The reply runs through applyAreaList, which refreshes the existing nodes in place and also
    // moves the map back to the player's own area.
    send("getNewArea", "getNewArea");
}

void WKNewWorldScene::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Any error text ends the handling, so the map keeps what it showed before. An empty text
    // means failure without a message.
    if (error) {
        if (*error) showMapAlert(error);
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "getNewArea") {
        applyAreaList(data);
    } else if (name == "getNewAreaToken") {
        if (WKNewWorldTokenPanelA* panel = WKNewWorldTokenPanelA::create("ui/gerenling", data)) panel->show();
    } else if (name == "getNewAreaTreasureInfo1") {
        // A new label is added for such a reply, not an old one rewritten; loadData sends this tag
        // once while the scene is built.
        if (WKLabel* count = WKLabel::create(formatMapText("城市数: %d", mapInt(data, "nationcitycount")), "Helvetica", 21)) {
            count->setAnchorPoint(engine::Point(0, 0));
            count->setPosition(engine::Point(640, 20));
            count->setColor(kWhite);
            if (shangdi_) shangdi_->addChild(count);
        }
    } else if (name == "getNewAreaTreasureInfo") {
        // Runs before create because the treasure panel is built from the same dictionary. The
        // task branch below keeps the same order for its keys.
        addNationOfficerTitle(data);
        if (WKNewWorldTreasurePanel* panel = WKNewWorldTreasurePanel::create("ui/guojiabaoxiang", data)) panel->show();
        updateInfo();
    } else if (name == "getNationTaskInfo") {
        addNationTaskKeys(data);
        if (WKNewWorldNationTaskPanel* panel = WKNewWorldNationTaskPanel::create("ui/gongjianzhan", data)) panel->show();
    }
}

void WKNewWorldScene::applyAreaList(engine::Dictionary* data)
{
    const int bonus = mapInt(data, "weakerbonus");
    if (weakerBg_) {
        // The doubled percent sign prints as one, so a bonus of 15 reads "弱国攻防加成15%". At 0 or
        // below the text is left alone, since the badge is hidden anyway.
        if (bonus > 0 && weakerBonusLabel_) weakerBonusLabel_->setString(formatMapText("弱国攻防加成%d%%", bonus));
        weakerBg_->setVisible(bonus > 0);
    }
    const int cooldown = mapInt(data, "tranfercd");
    // The timer is also started with 0, which replaces a countdown left from an earlier list,
    // while the strip is shown only above 0.
    if (tranferCDLabel_) tranferCDLabel_->startTimer(cooldown, 0);
    if (tranferCDBg_) tranferCDBg_->setVisible(cooldown > 0);
    // The setting is read once and applied to the name picture of each city updated below, so a
    // change made elsewhere shows with the next area list.
    const bool namesShown = getSysInfoFromLocalWithId(kSysInfoNewWorldCityNames);
    if (worldRoadMap_) worldRoadMap_->setVisible(getSysInfoFromLocalWithId(kSysInfoNewWorldRoutes));

    WKPlayerInfo* player = record();
    engine::Array* areas = arrayForKey(data, "newarea");
    // The bonus, the cooldown and the route picture are already up to date here, so a reply
    // without areas still refreshes those.
    if (!areas) return;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    for (engine::Object* object : *areas) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        const std::string id = mapText(entry, "areaid");
        if (id.empty()) continue;
        // The local name, if there is one that is not empty, is written into the entry before the
        // area and the city receive it. The panels that selectCity fills from the city's data then
        // show the same name.
        engine::String* local = store->getLocalName(mapText(entry, "areaname").c_str());
        if (local && !local->getString().empty()) entry->setObject(local, "areaname");
        auto* area = dynamic_cast<WKNewWorldArea*>(areaDict_->objectForKey(id));
        auto* city = dynamic_cast<WKNewWorldCity*>(cityDict_->objectForKey(id));
        // An entry is used only when both its area and its city were built from the data file; ids
        // unknown to the file are passed over.
        if (!area || !city) continue;
        area->setInfoDict(entry);
        area->updateInfo();
        city->setInfoDict(entry);
        city->updateInfo();
        if (city->getNamePic()) city->getNamePic()->setVisible(namesShown);
        // The list brings the player's own area into the middle of the window. Without a player
        // record the map stays where it is.
        if (player && player->getAreaid() == mapInt(entry, "areaid")) offsetScene(city);
    }
}

// --- Selection and modes ---

void WKNewWorldScene::selectCity(int areaId)
{
    // The nodes are stored under the id as text, so area 12 is looked up as "12".
    const std::string id = std::to_string(areaId);
    auto* area = dynamic_cast<WKNewWorldArea*>(areaDict_ ? areaDict_->objectForKey(id) : nullptr);
    // An unknown id returns before anything has changed, and the earlier selection stays complete.
    if (!area) return;
    // The old blink is stopped before the new one starts. When the same area is selected again the
    // two are one node, and the reverse order would stop the blink just begun.
    if (currentSelectedArea_) currentSelectedArea_->stopSelectAnimation();
    area->selectAnimation();
    setCurrentSelectedArea(area);
    auto* city = dynamic_cast<WKNewWorldCity*>(cityDict_->objectForKey(id));
    if (!city) return;
    if (currentSelectedCity_) {
        // The mark is taken off the old node while the field still points to it; after
        // setCurrentSelectedCity it could no longer be reached from here.
        if (currentSelectedCity_->getSelectedPic()) currentSelectedCity_->getSelectedPic()->setVisible(false);
        currentSelectedCity_->setActionTag(0);
    }
    setCurrentSelectedCity(city);
    engine::Dictionary* entry = city->getInfoDict();
    // A city that no area list has filled yet is selected and blinks, but there is nothing to show
    // in the panels, and the map does not move.
    if (!entry) return;
    if (worldLeagueView_) {
        worldLeagueView_->setVisible(true);
        worldLeagueView_->updateInfo();
    }
    if (worldCityPanel_) {
        worldCityPanel_->setVisible(true);
        worldCityPanel_->setInfo(entry);
        // setInfo gives the panel its data for later commands; the controls have to be bound again
        // to show it.
        if (worldCityPanel_->getContentView()) worldCityPanel_->getContentView()->reloadControls(entry);
        if (engine::Sprite* picture =
                engine::Sprite::create(formatMapText("bg/newworld/cityName/newworld_cityName_%d.png", mapInt(entry, "areaid")))) {
            // The tag finds the name picture of the previous selection, which is removed so that
            // the pictures do not pile up on the panel. For area 7 the new one comes from
            // newworld_cityName_7.png.
            if (engine::Node* old = worldCityPanel_->getChildByTag(kBignameTag)) old->removeFromParent();
            picture->setAnchorPoint(engine::Point(0.5f, 1));
            picture->setScale(0.6f);
            picture->setPosition(engine::Point(56, 70));
            setBigname(picture);
            worldCityPanel_->addChild(picture, 2, kBignameTag);
        }
    }
    if (worldCityView_) {
        worldCityView_->setVisible(true);
        worldCityView_->updateInfo(entry);
    }
    const std::string coordinate = mapText(entry, "coordinate");
    // Each node receives the selected city's coordinate and works out for itself how it stands to
    // it. Clearing the action tags in the same pass ends a mode that was waiting for a tap on a
    // city.
    for (const auto& item : *cityDict_) {
        auto* node = dynamic_cast<WKNewWorldCity*>(item.getObject());
        if (!node) continue;
        node->isSelectSideCity(coordinate.c_str());
        node->setActionTag(0);
    }
    offsetScene(city);
}

void WKNewWorldScene::offsetScene(WKNewWorldCity* city)
{
    engine::ScrollView* view = getScaledContentView();
    if (!city || !view) return;
    const float zoom = view->getZoomScale();
    const engine::Point at = city->getPosition();
    const engine::Size shown = getContentSize();
    // Finds the offset that centres the city on one axis without running past the map's edge. With
    // a view of 800, a map of 960 and zoom 1, position 500 gives 400 - 500 = -100. Position 200 is
    // nearer than 400 to the start and gives 0; position 700 is nearer than 400 to the end and
    // gives 800 - 960 = -160.
    auto axis = [zoom](float position, float viewSize, float designSize) {
        // The comparison uses the zoomed position, so the limits move with the zoom: at 0.5,
        // position 700 counts as 350 and is still held at the start of a view of 800.
        if (position * zoom < viewSize / 2) return 0.0f;
        if (viewSize / 2 > (designSize - position) * zoom) return viewSize - designSize * zoom;
        return viewSize / 2 - position * zoom;
    };
    view->setContentOffset(engine::Point(axis(at.x, shown.width, kDesignWidth), axis(at.y, shown.height, kDesignHeight)),
                           true);
}

void WKNewWorldScene::btnAction(engine::Object* sender, unsigned)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The background and the two mode buttons share this handler and differ by tag: 0 ends a mode,
    // 2 is migrate and 5 is scout. A sender that is not a node counts as 0.
    const int mode = node ? node->getTag() : 0;
    for (const auto& item : *cityDict_) {
        if (auto* city = dynamic_cast<WKNewWorldCity*>(item.getObject())) city->setActionInfo(mode);
    }
    // The blinking stops but the area stays recorded as selected, so a later selectCity can still
    // stop it without harm and replace it.
    if (currentSelectedArea_) currentSelectedArea_->stopSelectAnimation();
    if (mode == 2 || mode == 5) {
        // Choosing a target city needs a wide view, so these two modes return to the zoom kept by
        // create. Mode 0 leaves the zoom as the player has it.
        if (engine::ScrollView* view = getScaledContentView()) view->setZoomScale(fullScale_);
    }
    WKGuideManager::sharedInstance()->processNode(node);
}

void WKNewWorldScene::clearActionModes()
{
    // Sets the nodes back as a tap on the background does, but leaves the blinking area alone and
    // does not report to the guide.
    for (const auto& item : *cityDict_) {
        if (auto* city = dynamic_cast<WKNewWorldCity*>(item.getObject())) city->setActionInfo(0);
    }
}

void WKNewWorldScene::useTokenAction(int tokenKind, int tokenId)
{
    WKPlayerInfo* player = record();
    // The count has to be cleared before the loop. It is read after the nodes have been put into
    // mode 7, and a number left from an earlier token would bring up the wrong message.
    if (player) player->tokenTargetCount = 0;
    for (const auto& item : *cityDict_) {
        auto* city = dynamic_cast<WKNewWorldCity*>(item.getObject());
        if (!city) continue;
        city->setActionInfo(7);
        // The kind and the id are stored on every city node, since it is not known yet which one
        // the player will tap.
        city->setTokenType(tokenKind);
        city->setTokenId(tokenId);
    }
    // Any count other than 0 asks the player to choose a city. With a count of 0, or without a
    // player record, the message says that there is no target nearby; the nodes stay in mode 7 in
    // both cases.
    if (player && player->tokenTargetCount != 0) showMapAlert("可选择底色为红色的城市进入，对其中的敌国玩家使用。");
    else showMapAlert("您所在的城市周围没有可使用个人令的玩家。");
    if (engine::ScrollView* view = getScaledContentView()) view->setZoomScale(fullScale_);
}

void WKNewWorldScene::useNationTokenAction(int nationTokenKind)
{
    for (const auto& item : *cityDict_) {
        auto* city = dynamic_cast<WKNewWorldCity*>(item.getObject());
        if (!city) continue;
        // Mode 8 is the nation token's counterpart of mode 7. No message is shown here, because
        // the task panel has already told the player what to choose before it calls this.
        city->setActionInfo(8);
        city->setNationTokenType(nationTokenKind);
    }
    if (engine::ScrollView* view = getScaledContentView()) view->setZoomScale(fullScale_);
}

void WKNewWorldScene::updateInfo()
{
    // Changes the words in one direction: a disabled chest reads "不可以领取", and in any other state
    // the label keeps its present text, which loadData set to "可以领取".
    if (baoxiangButton_ && miaoshuLabel3_ && baoxiangButton_->getState() == engine::kControlStateDisabled)
        miaoshuLabel3_->setString("不可以领取");
}

// --- Buttons ---

void WKNewWorldScene::back(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // Leaving for the city view may release this scene together with its button. The reference
    // keeps the sender alive for the guide call after it, and no member of the scene is touched in
    // between.
    engine::Ref<engine::Object> keep(sender);
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}

void WKNewWorldScene::qujiushijieBtnFc(engine::Object*, unsigned)
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showWorld();
}

void WKNewWorldScene::baoxiangBtnFc(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kChestSound);
    // The panel opens when the reply arrives under this tag, so a failed request shows its message
    // and no panel.
    send("getNewAreaTreasureInfo", "getNewAreaTreasureInfo");
}

void WKNewWorldScene::shenqingBtnFc(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // Opened without data, unlike the panels that wait for a reply here: this one sends its own
    // list request when it is shown.
    if (WKNewWorldPiZhunPanel* panel = WKNewWorldPiZhunPanel::create("ui/xinshijiepizhun", nullptr)) panel->show();
}

void WKNewWorldScene::gerenlingBtnFc(engine::Object*, unsigned)
{
    // Nothing opens yet; the reply's data goes straight into the token panel that requestDidFinish
    // creates.
    send("getNewAreaToken", "getNewAreaToken");
}

void WKNewWorldScene::gongjianzhanBtnFc(engine::Object*, unsigned)
{
    send("getNationTaskInfo", "getNationTaskInfo");
}

void WKNewWorldScene::transferCDBtnFc(engine::Object*, unsigned)
{
    // The panel is opened directly on a tap, with no request from the map and no data passed in.
    if (WKTransferCDPanel* panel = WKTransferCDPanel::create("ui/xinshijiemache", nullptr)) panel->show();
}

// --- The carriage ---

void WKNewWorldScene::tranferAnimation(float frameDelay)
{
    if (!tranferAnimateImg_) return;
    tranferAnimateImg_->setVisible(true);
    engine::Array* frames = engine::Array::create();
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    // A picture that cannot be loaded is left out, which shortens the run. With six frames and a
    // delay of 0.1 one pass lasts 0.6 seconds, and the two passes in the sequence 1.2.
    for (const char* file : kCarriageFrames) {
        if (engine::Texture2D* texture = textures->addImage(file))
            frames->addObject(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 748, 410)));
    }
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, frameDelay);
    // The callback is the last step, so the map is reloaded only after both passes have played.
    // The closing nullptr marks the end of the argument list and must stay last.
    engine::Action* run = engine::Sequence::create(
        engine::Animate::create(animation), engine::Animate::create(animation),
        engine::CallFuncN::create(this, engine::selector<engine::CallFuncNSelector>(&WKNewWorldScene::tranferCallback)),
        nullptr);
    if (!run) return;
    // A run still in progress is stopped before the new one starts. Otherwise two would play on
    // one sprite, and the callback of the first would hide the carriage in the middle of the
    // second.
    tranferAnimateImg_->stopActionByTag(kCarriageActionTag);
    run->setTag(kCarriageActionTag);
    tranferAnimateImg_->runAction(run);
}

void WKNewWorldScene::tranferCallback(engine::Node*)
{
    if (!tranferAnimateImg_) return;
    tranferAnimateImg_->stopActionByTag(kCarriageActionTag);
    tranferAnimateImg_->setVisible(false);
    // Fetches the areas again, so that the map, the cooldown strip and the centred city follow the
    // player's present state.
    reloadData();
    // Acts as a tap on the background: btnAction receives the button with tag 0, takes the cities
    // out of their mode and stops the selected area's blinking.
    if (bgButton_) bgButton_->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}
