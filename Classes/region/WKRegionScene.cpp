// The region map: building its grid and plates, the city-list and area replies, paging and the
// area actions.
#include "region/WKRegionScene.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/XmlParser.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "core/numbers.h"
#include "framework/WKButton.h"
#include "prompts/WKAlertPanel.h"
#include "region/WKRegionCity.h"
#include "region/WKRegionTouziPanel.h"
#include "region/regionRequests.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCDTimerLabel.h"
#include "framework/WKLabel.h"
#include "widgets/WKValueLabelAtlas.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char kClickSound[] = "music/anniu.mp3";
// The packs are held for as long as the scene lives: the constructor retains each one and the
// destructor releases each one, so both loops have to walk this same list.
const char* const kPacks[] = {"ui/ccbResources/zhandouui/zhandouuiPak0.plist", "bg/xinshijie/icon/iconPak.plist"};
const char kAttackTaskFrame[] = "newWorld_pic_gongji.png";
const char kDefenceTaskFrame[] = "newWorld_pic_fangyu.png";
// All three paging buttons share `gotoPageAction`, which tells them apart by these tags. Other
// controls of the scene carry the tags 1 and 3 too, but they report to other handlers, so the
// values do not clash.
constexpr int kPreviousTag = 1;
constexpr int kNextTag = 2;
constexpr int kJumpTag = 3;

// Looked up afresh on each use instead of being kept; callers test the result for null.
WKPlayerInfo* record()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

// Falls back to an empty sprite, because `loadData` reads the content size and sets the position
// of the result without a null test.
engine::Sprite* picture(const char* file)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

// A button of `size` with its three state pictures (files).
WKButton* stateButton(bool green, const engine::Size& size, const char* normal, const char* highlighted,
                      const char* disabled)
{
    WKButton* button = green ? WKButton::createGreenButtonWithInfo(nullptr) : WKButton::create();
    if (!button) return nullptr;
    // The two arrays run in parallel: entry i of the files belongs to entry i of the states. A
    // state whose picture cannot be made keeps the background the button was created with.
    const char* files[] = {normal, highlighted, disabled};
    const engine::ControlState states[] = {engine::kControlStateNormal, engine::kControlStateHighlighted,
                                           engine::kControlStateDisabled};
    for (int i = 0; i < 3; ++i) {
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(files[i]))
            button->setBackgroundSpriteForState(sprite, states[i]);
    }
    button->setPreferredSize(size);
    return button;
}

// The anchor is the middle of the text, so x and y name its centre and a line stays centred when
// `fillPlate` gives it a longer or shorter text.
WKLabel* plateLabel(const char* text, float x, float y)
{
    WKLabel* label = WKLabel::create(text, "Helvetica", 20);
    if (!label) return nullptr;
    label->setColor(engine::Color3B(255, 255, 255));
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(engine::Point(x, y));
    return label;
}

// The records of the slot file in file order, or null when the file is missing or does not parse.
// `loadData` takes null as no records, so the scene still opens, with an empty grid.
engine::Array* slotRecords()
{
    bool found = false;
    const std::string xml = engine::FileUtils::sharedFileUtils()->getStringFromFile(WKRegionScene::kSlotFile, &found);
    // The flag decides, not the text: a file that exists but is empty goes on to the parser.
    if (!found) {
        engine::log("region: slot file missing (%s)", WKRegionScene::kSlotFile);
        return nullptr;
    }
    XmlParser parser;
    if (!parser.parse(xml)) {
        engine::log("region: slot file does not parse (%s)", WKRegionScene::kSlotFile);
        return nullptr;
    }
    return arrayForKey(parser.getDictionary(), "RECORD");
}

}  // namespace

WKRegionScene* WKRegionScene::create()
{
    return create(engine::Director::getInstance()->getWinSize(), engine::Size(kDesignWidth, kDesignHeight));
}

WKRegionScene* WKRegionScene::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    // Built in two steps: a failed `init` gives back the only reference and returns null, while a
    // good one goes on to `loadData`, which can then add its children to a scene that is ready for
    // them. The caller gets an autoreleased scene.
    auto* scene = new WKRegionScene();
    if (!scene->init(windowSize, designSize)) {
        scene->release();
        return nullptr;
    }
    scene->loadData();
    scene->autorelease();
    return scene;
}

WKRegionScene::WKRegionScene()
{
    // Runs before `loadData`, which takes the task picture from sprite frames by name, so the
    // packs have to be loaded by then.
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const char* pack : kPacks) {
        resources->addSpriteFramesWithFile(pack, nullptr);
        resources->retainSpriteFramesWithFile(pack);
    }
}

WKRegionScene::~WKRegionScene()
{
    // The slots leave with the scene; none may keep a reply on its way.
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    // One release for each retain of the constructor, so the count of a pack used elsewhere too
    // stays balanced.
    for (const char* pack : kPacks) resources->releaseSpriteFramesWithFile(pack);
}

const char* WKRegionScene::getClassName() const
{
    return "WKRegionScene";
}

// --- Properties ---

engine::Dictionary* WKRegionScene::getCityDict() const { return cityDict_; }
// The slots by city id text. `loadData` fills it once; `showCities` finds slots by id in it and
// `setUseTokenInfo` walks all of them.
void WKRegionScene::setCityDict(engine::Dictionary* cities) { cityDict_ = cities; }
WKButton* WKRegionScene::getPreButton() const { return preButton_; }
void WKRegionScene::setPreButton(WKButton* button) { preButton_ = button; }
WKButton* WKRegionScene::getNextButton() const { return nextButton_; }
void WKRegionScene::setNextButton(WKButton* button) { nextButton_ = button; }
WKButton* WKRegionScene::getGotoButton() const { return gotoButton_; }
void WKRegionScene::setGotoButton(WKButton* button) { gotoButton_ = button; }
engine::EditBox* WKRegionScene::getScopeField() const { return scopeField_; }
void WKRegionScene::setScopeField(engine::EditBox* field) { scopeField_ = field; }
WKLabel* WKRegionScene::getNameLabel() const { return nameLabel_; }
void WKRegionScene::setNameLabel(WKLabel* label) { nameLabel_ = label; }
WKButton* WKRegionScene::getTouziButton() const { return touziButton_; }
void WKRegionScene::setTouziButton(WKButton* button) { touziButton_ = button; }
WKButton* WKRegionScene::getQianyiButton() const { return qianyiButton_; }
void WKRegionScene::setQianyiButton(WKButton* button) { qianyiButton_ = button; }
WKButton* WKRegionScene::getQuzhanButton() const { return quzhanButton_; }
void WKRegionScene::setQuzhanButton(WKButton* button) { quzhanButton_ = button; }
WKLabel* WKRegionScene::getFanrongLabel() const { return fanrongLabel_; }
void WKRegionScene::setFanrongLabel(WKLabel* label) { fanrongLabel_ = label; }
WKLabel* WKRegionScene::getZhanyouLabel() const { return zhanyouLabel_; }
void WKRegionScene::setZhanyouLabel(WKLabel* label) { zhanyouLabel_ = label; }
WKLabel* WKRegionScene::getTeselabel() const { return teselabel_; }
void WKRegionScene::setTeselabel(WKLabel* label) { teselabel_ = label; }
WKLabel* WKRegionScene::getWujiaLabel() const { return wujiaLabel_; }
void WKRegionScene::setWujiaLabel(WKLabel* label) { wujiaLabel_ = label; }
engine::Sprite* WKRegionScene::getNationTaskPic() const { return nationTaskPic_; }
void WKRegionScene::setNationTaskPic(engine::Sprite* sprite) { nationTaskPic_ = sprite; }
WKLabel* WKRegionScene::getNationTaskLabel() const { return nationTaskLabel_; }
void WKRegionScene::setNationTaskLabel(WKLabel* label) { nationTaskLabel_ = label; }
WKValueLabelAtlas* WKRegionScene::getIndexLabel() const { return indexLabel_; }
void WKRegionScene::setIndexLabel(WKValueLabelAtlas* label) { indexLabel_ = label; }
WKCDTimerLabel* WKRegionScene::getTranferCDLabel() const { return tranferCDLabel_; }
void WKRegionScene::setTranferCDLabel(WKCDTimerLabel* label) { tranferCDLabel_ = label; }
WKButton* WKRegionScene::getGotoWorldButton() const { return gotoWorldButton_; }
void WKRegionScene::setGotoWorldButton(WKButton* button) { gotoWorldButton_ = button; }

// --- Names ---

std::string WKRegionScene::getAreaType(int type)
{
    // The numbering of the old world's areas; a number outside 1 to 5 reads as an ordinary area.
    switch (type) {
    case 1: return "政治中心";
    case 2: return "经济中心";
    case 3: return "贸易中心";
    case 4: return "军事中心";
    case 5: return "文化中心";
    default: return "普通";
    }
}

std::string WKRegionScene::getNation(int nation)
{
    // Only 2 and 3 are told apart; 1 and every other number give the name of Wei.
    switch (nation) {
    case 2: return "蜀国";
    case 3: return "吴国";
    default: return "魏国";
    }
}

std::string WKRegionScene::getNewAreaType(int type)
{
    // The new world numbers its types differently: 2 is the attack type here but the economic
    // centre in `getAreaType`, so the two lookups cannot stand in for each other. `fillPlate`
    // picks one by world.
    switch (type) {
    case 2: return "攻击型";
    case 3: return "防御型";
    case 4: return "交通型";
    case 10: return "都城";
    default: return "中立";
    }
}

// --- Building ---

engine::Point WKRegionScene::slotPosition(int index, const engine::Size& window, float scale)
{
    // The grid's origin, cut to whole units; the steps of 90 are scaled with the map. For a window
    // of 960 by 640 at scale 1 the origin is (260, 230), and index 7, in row 1 and column 4,
    // stands at (620, 320).
    const float x0 = std::trunc(window.width / 2 - 220 * scale);
    const float y0 = std::trunc(window.height / 2 - 90 * scale);
    int row = 0;
    int column = 0;
    // Sixteen slots form rows of 3, 5, 5 and 3. The short rows use columns 1 to 3, which centres
    // them under and over the full ones: indexes 0, 1 and 2 give columns 1, 2 and 3.
    if (index < 3) {
        column = (index + 1) % 5;
    } else if (index < 13) {
        // The two full rows: index 9 gives row 1 + 6 / 5 = 2 and column 11 % 5 = 1.
        row = 1 + (index - 3) / 5;
        column = (index + 2) % 5;
    } else {
        // Indexes 13 to 15 take columns 1 to 3. Two more would still find free cells, 16 at column
        // 4 and 17 at column 0; from 18 on a slot would land on one already taken.
        row = 3;
        column = (index + 3) % 5;
    }
    return engine::Point(x0 + 90 * column * scale, y0 + 90 * row * scale);
}

void WKRegionScene::loadData()
{
    // Has to exist before the slots are stored at the end of this method; `showCities` and
    // `setUseTokenInfo` give up without it.
    setCityDict(engine::Dictionary::create());
    // The area to fall back to when a migration fails; `sendQianyiCommand` takes it anew before
    // each move.
    if (WKPlayerInfo* player = record()) areatempId_ = player->getAreaid();

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float W = window.width;
    const float H = window.height;
    const float s = getMinWinScaleSize();
    const float sx = getWinScaleX();
    const float sy = getWinScaleY();
    const auto action = [](void (WKRegionScene::*handler)(engine::Object*, unsigned)) {
        return engine::selector<engine::ControlSelector>(handler);
    };

    engine::Sprite* background = picture("ui/ccbResources/newworld/newworld_diqu_di.png");
    // The scaled size of the background is the frame for the rest: the paging buttons, the close
    // button and the name plate are placed from its edges, not from those of the window.
    const engine::Size bg = background->getContentSize();
    background->setPosition(engine::Point(W / 2, H / 2));
    background->setScale(s);
    addChild(background, 1);

    // 45 scaled units above the background's lower edge. With H 640, a background 500 high and s 1
    // that is 320 - 250 + 45 = 115.
    const float pageY = H / 2 - bg.height * s / 2 + 45 * s;
    if (WKButton* previous = stateButton(false, engine::Size(141, 57), "ui/ccbResources/newworld/newworld_diqu_shang.png",
                                         "ui/ccbResources/newworld/newworld_diqu_shang.png",
                                         "ui/ccbResources/newworld/newworld_diqu_shang1.png")) {
        // Anchored at its left side, so the 30 units are the gap between the button and the
        // background's left edge, whatever the button's width. The next button mirrors this from
        // the right.
        previous->setAnchorPoint(engine::Point(0, 0.5f));
        previous->setPosition(engine::Point(W / 2 - bg.width * s / 2 + 30 * s, pageY));
        previous->setTag(kPreviousTag);
        previous->addTargetWithActionForControlEvents(this, action(&WKRegionScene::gotoPageAction),
                                                      engine::kControlEventTouchUpInside);
        previous->setScale(s);
        addChild(previous, 3);
        setPreButton(previous);
    }
    if (WKButton* next = stateButton(true, engine::Size(141, 57), "ui/ccbResources/newworld/newworld_diqu_xia.png",
                                     "ui/ccbResources/newworld/newworld_diqu_xia.png",
                                     "ui/ccbResources/newworld/newworld_diqu_xia1.png")) {
        next->setAnchorPoint(engine::Point(1, 0.5f));
        next->setPosition(engine::Point(W / 2 + bg.width * s / 2 - 30 * s, pageY));
        next->setTag(kNextTag);
        next->addTargetWithActionForControlEvents(this, action(&WKRegionScene::gotoPageAction),
                                                  engine::kControlEventTouchUpInside);
        next->setScale(s);
        addChild(next, 3);
        setNextButton(next);
    }
    // The jump control is built and kept current but not attached.
    if (WKButton* jump = stateButton(true, engine::Size(112, 39), "del/qita/r1image112.png", "del/qita/r1image110.png",
                                     "del/qita/r1image1002.png")) {
        jump->setTitleForState("跳转该区域", engine::kControlStateNormal);
        jump->setPosition(engine::Point(W / 2 + 100 * sx, H / 2 - 250 * sy));
        jump->setTag(kJumpTag);
        jump->addTargetWithActionForControlEvents(this, action(&WKRegionScene::gotoPageAction),
                                                  engine::kControlEventTouchUpInside);
        jump->setScale(s);
        setGotoButton(jump);
    }
    engine::Scale9Sprite* fieldBack =
        engine::Scale9Sprite::create("del/qita/p1image110.png", engine::Rect(0, 0, 60, 40), engine::Rect(0, 0, 60, 40));
    // The edit box is always given a background, an empty one when the picture cannot be made.
    if (!fieldBack) fieldBack = engine::Scale9Sprite::create();
    if (engine::EditBox* field = engine::EditBox::create(engine::Size(60, 30), fieldBack)) {
        field->setPosition(engine::Point(W / 2, H / 2 - 200 * sy));
        field->setTag(1);
        field->setReturnType(engine::KeyboardReturnType::Go);
        field->setInputFlag(engine::EditBoxInputFlag::InitialCapsAllCharacters);
        field->setFontColor(engine::Color3B(0, 0, 0));
        field->setScale(s);
        // Kept but not added to the scene, like the jump button: `updateInfo` writes the page
        // number into it and `gotoPageAction` reads the wanted page from it.
        setScopeField(field);
    }
    if (WKButton* close = stateButton(false, engine::Size(50, 50), "ui/ccbResources/youjian/youjian_btn_guanbi.png",
                                      "ui/ccbResources/youjian/youjian_btn_guanbi.png",
                                      "ui/ccbResources/youjian/youjian_btn_guanbi.png")) {
        // Top right corner on top right corner: the button sits flush in the background's corner
        // at any scale.
        close->setAnchorPoint(engine::Point(1, 1));
        close->setPosition(engine::Point(W / 2 + bg.width * s / 2, H / 2 + bg.height * s / 2));
        close->setTag(1);
        close->addTargetWithActionForControlEvents(this, action(&WKRegionScene::gotoWorldButtonAction),
                                                   engine::kControlEventTouchUpInside);
        close->setScale(s);
        addChild(close, 3);
    }
    engine::Sprite* plate = picture("ui/ccbResources/newworld/newworld_diqu_guyu.png");
    const engine::Size plateSize = plate->getContentSize();
    // Half the plate's height plus 20 puts its lower edge 20 scaled units above the background's.
    // With H 640, a background 500 high, a plate 60 high and s 1 the centre is at 320 - 250 + 50 =
    // 120 and the lower edge at 90.
    plate->setPosition(engine::Point(W / 2, H / 2 - bg.height * s / 2 + (plateSize.height / 2 + 20) * s));
    plate->setScale(s);
    addChild(plate, 3);
    if (WKLabel* name = WKLabel::create("", "Helvetica", 20)) {
        // A child of the plate is placed in the plate's own units and takes its scale, so s does
        // not appear here or for the page number below.
        name->setPosition(engine::Point(plateSize.width / 2, plateSize.height / 2));
        plate->addChild(name);
        setNameLabel(name);
    }
    if (WKValueLabelAtlas* index = WKValueLabelAtlas::create()) {
        index->setPosition(engine::Point(plateSize.width / 2 + 10, plateSize.height / 2));
        // Multiplies the scale the label was created with instead of replacing it.
        index->setScale(index->getScale() * 0.7f);
        plate->addChild(index);
        setIndexLabel(index);
    }

    // The area buttons and the information plate: built and kept current, not attached.
    struct AreaButton {
        const char* normal;
        const char* disabled;
        float x;
        void (WKRegionScene::*handler)(engine::Object*, unsigned);
        void (WKRegionScene::*store)(WKButton*);
    };
    // One row for each area button: its pictures, its x, its handler and the setter that stores
    // it. A new button needs a row here, a field with its setter, and a case in `getButtonByIndex`
    // if it is to be found by number.
    const AreaButton areaButtons[] = {
        {"ui/ccbResources/diqu/diqu_btn_touzi.png", "ui/ccbResources/diqu/diqu_btn_touzi2.png", 60,
         &WKRegionScene::touziAction, &WKRegionScene::setTouziButton},
        {"ui/ccbResources/diqu/diqu_btn_qianxi.png", "ui/ccbResources/diqu/diqu_btn_qianxi2.png", 160,
         &WKRegionScene::qianyiAction, &WKRegionScene::setQianyiButton},
        {"ui/ccbResources/diqu/diqu_btn_quzhan.png", "ui/ccbResources/diqu/diqu_btn_quzhan2.png", 260,
         &WKRegionScene::quzhanAction, &WKRegionScene::setQuzhanButton},
    };
    for (const AreaButton& spec : areaButtons) {
        WKButton* button = stateButton(true, engine::Size(95, 92), spec.normal, spec.normal, spec.disabled);
        if (!button) continue;
        button->setPosition(engine::Point(spec.x * sx, 50 * sy));
        button->setTag(3);
        button->addTargetWithActionForControlEvents(this, action(spec.handler), engine::kControlEventTouchUpInside);
        button->setScale(s);
        // Starts disabled because the area's rights are not known yet; `fillPlate` sets the
        // enabled state from the area's flags and leaves the visibility alone.
        button->setEnabled(false);
        button->setVisible(false);
        (this->*spec.store)(button);
    }
    engine::Sprite* info = picture("ui/ccbResources/diqu/diqu_btn_diquxinxi.png");
    const engine::Size infoSize = info->getContentSize();
    info->setAnchorPoint(engine::Point(1, 0.5f));
    info->setPosition(engine::Point(W - 10 * sx, H / 2));
    info->setScale(s);
    const float infoX = infoSize.width / 2;
    const float infoH = infoSize.height;
    if (WKLabel* label = plateLabel("", infoX, infoH - 80)) { info->addChild(label, 3); setFanrongLabel(label); }
    if (WKLabel* label = plateLabel("%", infoX, infoH - 118)) { info->addChild(label, 3); setZhanyouLabel(label); }
    if (WKLabel* label = plateLabel("", infoX, infoH - 156)) { info->addChild(label, 3); setTeselabel(label); }
    if (WKLabel* label = plateLabel("", infoX, infoH - 194)) { info->addChild(label, 3); setWujiaLabel(label); }
    engine::Sprite* task = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(kAttackTaskFrame);
    if (!task) task = engine::Sprite::create();
    task->setPosition(engine::Point(50, infoH - 194));
    // Hidden together with its text until `fillPlate` meets an area with a nation task.
    task->setVisible(false);
    info->addChild(task, 3);
    setNationTaskPic(task);
    if (WKLabel* label = WKLabel::create("", "Helvetica", 20)) {
        label->setPosition(engine::Point(100, infoH - 194));
        label->setVisible(false);
        info->addChild(label, 3);
        setNationTaskLabel(label);
    }
    // Unattached, the plate lives through the scene's hold on it, and its labels with it.
    infoPlate_ = info;

    engine::Array* records = slotRecords();
    const int count = records ? static_cast<int>(records->count()) : 0;
    // The order of the records decides the place and "field2" decides the key. A slot that cannot
    // be made leaves its own cell empty; the later ones do not move up, as i still advances.
    for (int i = 0; i < count; ++i) {
        auto* entry = dynamic_cast<engine::Dictionary*>(records->objectAtIndex(i));
        WKRegionCity* city = WKRegionCity::create();
        if (!city) continue;
        city->setPosition(slotPosition(i, window, s));
        // All slots wait hidden; `showCities` shows those whose id the reply names.
        city->setVisible(false);
        city->setScale(s);
        addChild(city, 2);
        // The key is compared as text with the "cityid" of a reply, so the slot file has to write
        // an id exactly as the server does.
        cityDict_->setObject(city, region::textAt(entry, "field2"));
    }
}

// --- Token mode ---

void WKRegionScene::setUseTokenInfo(int tokenType, int tokenId)
{
    // Kept on the scene and passed to every slot, hidden ones included, so a slot that a later
    // page brings up already carries the token.
    tokenType_ = tokenType;
    tokenId_ = tokenId;
    if (!cityDict_) return;
    for (const engine::DictElement& entry : *cityDict_) {
        if (auto* city = dynamic_cast<WKRegionCity*>(entry.getObject())) {
            city->setTokeType(tokenType);
            city->settokenId(tokenId);
        }
    }
}

// --- Requests ---

void WKRegionScene::getRegionInfo(int areaId)
{
    // Opens an area. Its reply sets the area id, the page and the page count that all later
    // requests build on, so this one comes before any paging.
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(region::decimal(areaId), "areaId");
    region::send(this, "world", "lookAreaCity", parameters);
}

void WKRegionScene::getRegionInfo(int areaId, int scopeId)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(region::decimal(areaId), "areaId");
    parameters->setObject(region::decimal(scopeId), "scopeId");
    // Raised once for each request and lowered once for each reply, failed ones too; only the
    // reply that brings it to 0 is shown. After two quick taps it stands at 2: the first reply
    // lowers it to 1 and is dropped, the second reaches 0 and fills the grid.
    ++pagingInFlight_;
    region::send(this, "area", "getAllCity", parameters);
}

void WKRegionScene::reloadData()
{
    // Asks again for the page now chosen. It counts as a paging request, so it takes its turn with
    // those still on their way.
    getRegionInfo(areaId_, scopeId_);
}

void WKRegionScene::getWorldInfo()
{
    // Asks for the list of areas, from which the reply handler picks the shown one. The reply's
    // tag, not `worldType_`, then tells which world's fields to read.
    region::send(this, "world", worldType_ != 0 ? "getNewArea" : "getArea", nullptr);
}

// --- Replies ---

void WKRegionScene::showAreaName(engine::Dictionary* holder)
{
    if (!holder) return;
    std::string name = region::textAt(holder, "areaname");
    // Only the new world's names go through the table of local names.
    if (worldType_ == 1) {
        // The table answers an empty text for a name it does not list: that name stays as sent.
        engine::String* local = WKPlayerDataManager::sharedInstance()->getLocalName(name.c_str());
        if (local && !local->getString().empty()) {
            name = local->getString();
            // Written back into the reply, so whoever reads the same dictionary later finds the
            // local name.
            holder->setObject(engine::String::create(name), "areaname");
        }
    }
    // The text holds no page number: that is a label of its own on the same plate, at the same
    // height, written by `updateInfo`.
    if (nameLabel_) nameLabel_->setString(name + "    区");
}

void WKRegionScene::showCities(engine::Dictionary* reply)
{
    if (!cityDict_) return;
    // All slots are hidden first, or cities of the previous page would stay up where the new one
    // has none. A reply without cities leaves the grid empty.
    for (const engine::DictElement& entry : *cityDict_) {
        if (auto* city = dynamic_cast<WKRegionCity*>(entry.getObject())) city->setVisible(false);
    }
    engine::Array* cities = arrayForKey(reply, "city");
    const unsigned count = cities ? cities->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* entry = dynamic_cast<engine::Dictionary*>(cities->objectAtIndex(i));
        if (!entry) continue;
        // A city whose id has no slot is skipped; the others are still shown.
        auto* city = dynamic_cast<WKRegionCity*>(cityDict_->objectForKey(region::textAt(entry, "cityid")));
        if (!city) continue;
        city->setVisible(true);
        // `updateInfo` takes no data itself, so the slot has to hold the new dictionary before it
        // is called.
        city->setInfoDict(entry);
        city->updateInfo();
    }
}

void WKRegionScene::fillPlate(engine::Dictionary* area, bool newWorld)
{
    // The flags arrive as text: exactly "1" enables a button, any other text disables it.
    const auto flag = [area](const char* key) { return region::textAt(area, key) == "1"; };
    if (touziButton_) touziButton_->setEnabled(flag("investable"));
    if (qianyiButton_) qianyiButton_->setEnabled(flag("transferable"));
    if (quzhanButton_) quzhanButton_->setEnabled(flag("battleable"));
    if (fanrongLabel_) fanrongLabel_->setString("繁荣:" + region::textAt(area, "prosperity"));
    char text[128];
    if (!newWorld) {
        const double possession = std::atof(region::textAt(area, "possession").c_str());
        // The share arrives as a fraction and is cut, not rounded, to whole percent. The tiny
        // addition makes up for binary fractions: 0.29 * 100 comes out just below 29 and would be
        // cut to 28, while 0.299 still shows 29.
        std::snprintf(text, sizeof text, "占有:%d%%", truncateToInt(possession * 100 + 1e-9));
        if (zhanyouLabel_) zhanyouLabel_->setString(text);
        if (teselabel_) teselabel_->setString("特色:" + getAreaType(region::intAt(area, "areatype")));
        if (wujiaLabel_) wujiaLabel_->setString("物价:" + region::textAt(area, "areaprice") + "%");
        return;
    }
    // The new world names the owning nation where the old one shows a share, and it has no price
    // line.
    if (zhanyouLabel_) zhanyouLabel_->setString("占有国:" + getNation(region::intAt(area, "nation")));
    if (teselabel_) teselabel_->setString("特色:" + getNewAreaType(region::intAt(area, "areatype")));
    const int task = region::intAt(area, "nationtasktype");
    // An area without a task ends here, before the task picture and text are made visible.
    if (task < 1) return;
    if (nationTaskLabel_) nationTaskLabel_->setVisible(true);
    if (nationTaskPic_) nationTaskPic_->setVisible(true);
    const char* frame = task == 1 ? kAttackTaskFrame : task == 2 ? kDefenceTaskFrame : nullptr;
    if (!frame) return;
    if (nationTaskPic_) {
        if (engine::SpriteFrame* cached = WKResourceManager::sharedInstance()->getSpriteFrame(frame)) {
            // Initialising a sprite again from a frame resets its anchor, which would shift the
            // picture; the old anchor is put back afterwards.
            const engine::Point anchor = nationTaskPic_->getAnchorPoint();
            nationTaskPic_->initWithSpriteFrame(cached);
            nationTaskPic_->setAnchorPoint(anchor);
        }
    }
    if (nationTaskLabel_) nationTaskLabel_->setString(task == 1 ? "攻击令" : "防御令");
}

void WKRegionScene::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A null tag becomes an empty name that matches no branch below, while an error that came with
    // it is still handled.
    const std::string name = tag ? tag : "";
    const bool paging = name == "getAllCity";
    // Lowered before the error test: a failed page would otherwise stay counted, and every later
    // page would be taken for an outdated one and dropped.
    if (paging && pagingInFlight_ > 0) --pagingInFlight_;
    // A non-null error means failure even when its text is empty; the empty one just brings up no
    // alert.
    if (error) {
        if (*error) region::showAlert(error);
        // Any failure while a migration waits, whatever its text or tag, leaves the player
        // where the server still has them.
        restoreAreaId();
        return;
    }

    if (name == "lookAreaCity") {
        engine::Dictionary* area = dictForKey(data, "area");
        // The page count and page number have to be in place before `updateInfo`, which sets the
        // paging buttons from them.
        scopeCount_ = region::intAt(area, "scopecount");
        int areaId = 0;
        // Every later request is sent for `areaId_`, so it is replaced only by a text that reads
        // fully as a number.
        if (region::readPlainInteger(region::textAt(area, "areaid"), &areaId)) areaId_ = areaId;
        else engine::log("region: area id \"%s\" is not a plain integer; kept %d", region::textAt(area, "areaid").c_str(), areaId_);
        // A scope element holding only its id arrives lifted into the reply itself.
        if (engine::Dictionary* scope = dictForKey(data, "scope")) scopeId_ = region::intAt(scope, "scopeid");
        else if (data && data->objectForKey("scopeid")) scopeId_ = region::intAt(data, "scopeid");
        showAreaName(area);
        // From here on `gotoPageAction` acts on taps, now that the area, the page and the page
        // count have been read.
        shown_ = true;
        updateInfo();
        // Asked for only now because its reply is searched for `areaId_`, which this reply has
        // just set.
        getWorldInfo();
        showCities(data);
    } else if (paging) {
        // An earlier page asked for while a later one is on its way is not shown.
        if (pagingInFlight_ > 0) return;
        // The page number is not read from this reply: `gotoPageAction` moved `scopeId_` before
        // the request went out.
        scopeCount_ = region::intAt(data, "scopecount");
        showAreaName(data);
        updateInfo();
        showCities(data);
    } else if (name == "getArea" || name == "getNewArea") {
        if (!region::textAt(data, "tranfercd").empty()) loadTranferCD(region::intAt(data, "tranfercd"));
        // The two worlds keep their areas under different keys.
        engine::Array* areas = arrayForKey(data, name == "getArea" ? "area" : "newarea");
        const unsigned count = areas ? areas->count() : 0;
        for (unsigned i = 0; i < count; ++i) {
            auto* area = dynamic_cast<engine::Dictionary*>(areas->objectAtIndex(i));
            // The list covers many areas; only the one on show fills the plate, and the search
            // stops there.
            if (area && region::intAt(area, "areaid") == areaId_) {
                fillPlate(area, name == "getNewArea");
                break;
            }
        }
    } else if (name == "getInvestInfo") {
        // The area id is added to the reply before the investment panel takes it as its data.
        if (data) data->setObject(region::decimal(areaId_), "areaid");
        if (WKRegionTouziPanel* panel = WKRegionTouziPanel::create("ui/touzitankuang", data)) panel->show();
    } else if (name == "transferArea") {
        // A nation in the reply completes the move. Without one a nation has to be chosen first:
        // `migrating_` stays set across that second request, so its failure still puts the old
        // area back.
        if (!region::textAt(data, "nation").empty()) {
            migrating_ = false;
            if (WKPlayerInfo* player = record()) player->setAreaid(areaId_);
            if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showWorld();
        } else {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(region::decimal(areaId_), "areaId");
            region::send(this, "world", "chooseNation", parameters);
        }
    } else if (name == "chooseNation") {
        // The second step of a move begun by "transferArea". Clearing the flag first keeps a later
        // failure of some other request from undoing the finished move.
        migrating_ = false;
        if (WKPlayerInfo* player = record()) player->setAreaid(areaId_);
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showWorld();
    } else if (name == "joinWar") {
        region::showAlert("成功发起地区战！");
    }
}

// --- Paging and actions ---

void WKRegionScene::gotoPageAction(engine::Object* sender, unsigned)
{
    // The sound answers every tap, also one that the checks below turn away.
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // Before the first city list the area is not known yet: nothing to page through.
    if (!shown_) return;
    switch (node->getTag()) {
    case kPreviousTag:
        // Held at 1: on the first page the same page is asked for again instead of page 0.
        scopeId_ = std::max(scopeId_ - 1, 1);
        break;
    case kNextTag:
        // Held at the last page: with 4 pages, page 4 stays 4.
        scopeId_ = std::min(scopeId_ + 1, scopeCount_);
        break;
    case kJumpTag: {
        // Text that is no number reads as 0 and is turned away below. On page 2 of 5 the entries
        // "2", "6" and "abc" send nothing; "4" moves to page 4.
        const int wanted = scopeField_ ? std::atoi(scopeField_->getText().c_str()) : 0;
        if (wanted == scopeId_ || wanted > scopeCount_ || wanted < 1) return;
        scopeId_ = wanted;
        break;
    }
    default:
        return;
    }
    // `scopeId_` has moved before the reply is in, so quick taps add up: three from page 1 of 5
    // ask for 2, 3 and 4, and the counter in `getRegionInfo` lets only the last reply through.
    getRegionInfo(areaId_, scopeId_);
}

void WKRegionScene::updateInfo()
{
    // On page 1 of 4 only "next" is enabled, on page 4 only "previous", with a single page
    // neither.
    if (preButton_) preButton_->setEnabled(scopeId_ > 1);
    if (nextButton_) nextButton_->setEnabled(scopeId_ < scopeCount_);
    // Room for any 32-bit number: the longest, -2147483648, takes 11 characters and the closing
    // zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", scopeId_);
    if (scopeField_) scopeField_->setText(text);
    if (indexLabel_) indexLabel_->setString(text);
}

void WKRegionScene::qianyiAction(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // Sends nothing yet: the request goes out from `sendQianyiCommand`, which the alert is given
    // as its action.
    WKAlertPanel* confirm = WKAlertPanel::create(
        "您确定要迁移到该地区吗？", true, this,
        engine::selector<engine::ControlSelector>(&WKRegionScene::sendQianyiCommand), false);
    if (confirm) confirm->show();
    if (auto* node = dynamic_cast<engine::Node*>(sender)) WKGuideManager::sharedInstance()->processNode(node);
}

void WKRegionScene::sendQianyiCommand(engine::Object*, unsigned)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(region::decimal(areaId_), "areaId");
    region::send(this, "world", "transferArea", parameters);
    if (WKPlayerInfo* player = record()) {
        // The record moves to the new area without waiting for the reply, and the old id is kept.
        // Going from area 3 to 7 leaves `areatempId_` at 3 and the record at 7; a failure writes 3
        // back. Without a record nothing is marked as waiting.
        areatempId_ = player->getAreaid();
        player->setAreaid(areaId_);
        migrating_ = true;
    }
}

void WKRegionScene::restoreAreaId()
{
    // Called for every failed reply, so the flag has to guard it: a failed page request with no
    // move waiting must not touch the player's area. Clearing the flag makes the way back a single
    // one.
    if (!migrating_) return;
    migrating_ = false;
    if (WKPlayerInfo* player = record()) player->setAreaid(areatempId_);
}

void WKRegionScene::touziAction(engine::Object* sender, unsigned)
{
    // Looking at an investment needs no confirmation: the request goes out at once and its reply
    // opens the panel.
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(region::decimal(areaId_), "areaId");
    region::send(this, "world", "getInvestInfo", parameters);
    if (auto* node = dynamic_cast<engine::Node*>(sender)) WKGuideManager::sharedInstance()->processNode(node);
}

void WKRegionScene::quzhanAction(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // Asks first, as the migration does; `sendQuzhanCommand` sends the request.
    WKAlertPanel* confirm = WKAlertPanel::create(
        "您确定要发起地区战吗？", true, this,
        engine::selector<engine::ControlSelector>(&WKRegionScene::sendQuzhanCommand), false);
    if (confirm) confirm->show();
    if (auto* node = dynamic_cast<engine::Node*>(sender)) WKGuideManager::sharedInstance()->processNode(node);
}

void WKRegionScene::sendQuzhanCommand(engine::Object*, unsigned)
{
    // Unlike the migration this changes nothing on the player's record, so a failure has nothing
    // to undo.
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(region::decimal(areaId_), "areaId");
    region::send(this, "areaWar", "joinWar", parameters);
}

void WKRegionScene::loadTranferCD(int) {}

void WKRegionScene::gotoWorldButtonAction(engine::Object*, unsigned)
{
    // Leaving the parent may drop the last reference to the scene; this one keeps it alive until
    // `removeFromParent` has returned.
    engine::Ref<WKRegionScene> keep(this);
    removeFromParent();
}

WKButton* WKRegionScene::getButtonByIndex(int index) const
{
    // Counted from 1 in the order of the button table in `loadData`. The result is null for any
    // other index, and also when the button could not be made.
    switch (index) {
    case 1: return touziButton_;
    case 2: return qianyiButton_;
    case 3: return quzhanButton_;
    default: return nullptr;
    }
}
