// The outer building: its look from the sheet frames, its plates and its tap.
#include "city/WKOutBuilding.h"

#include "city/WKOutBuildingPanel.h"
#include "core/TarvoMainScene.h"
#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "core/textHelpers.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

// Stands in as the normal background until setLook finds the building's own frame.
const char kPlaceholderPicture[] = "ui/ccbResources/zhucheng/jianzhu_pic_zhubichang2.png";
const char kNamePlatePicture[] = "ui/ccbResources/zhucheng/jianzhu_name_zhucheng.png";
const char kLevelPlatePicture[] = "ui/ccbResources/zhucheng/jianzhu_pic_dengjikuang.png";
const char kTapSound[] = "music/anniu.mp3";
const char kPanelLayout[] = "ui/waicheng_jianzhu";
constexpr int kPlateZ = 2;
constexpr int kLevelTextZ = 3;
constexpr int kLevelFontSize = 18;
constexpr float kNamePlateScale = 0.8f;

// Where the plates go for one building type: the level plate at (w/2 + levelX, h - levelDown)
// and the name plate at (w/2 + nameX, h - nameDown).
struct PlateLayout {
    int buildId;
    float levelX;
    float levelDown;
    float nameX;
    float nameDown;
};

// Building 1 is handled on its own: its plates hang by their own heights.
const PlateLayout kPlateLayouts[] = {
    {2, 0, 140, -10, 110},
    {3, 0, 140, 0, 110},
    {13, 0, 140, 0, 110},
    {15, 0, 140, 0, 110},
    {12, -30, 170, 0, 140},
    {10, -15, 160, 0, 130},
    {7, -15, 160, 0, 130},
    {9, -15, 160, 0, 130},
    {11, -15, 140, 0, 110},
    {14, -15, 140, 0, 110},
    {8, -20, 140, -10, 110},
    {16, -15, 140, 0, 110},
};

std::string textOf(engine::Dictionary* record, const char* key)
{
    // A null record, a missing key and a value that is not a string all end as the empty text, so
    // callers need no checks of their own.
    auto* text = record ? dynamic_cast<engine::String*>(record->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

int integerOf(engine::Dictionary* record, const char* key)
{
    // The number is parsed from text, as in "12" to 12; a value stored as anything but a string
    // reads like a missing one.
    return engine::String::create(textOf(record, key))->intValue();
}

}  // namespace

WKOutBuilding* WKOutBuilding::create()
{
    return engine::createAutoreleased<WKOutBuilding>();
}

WKOutBuilding::WKOutBuilding() = default;
WKOutBuilding::~WKOutBuilding() = default;

const char* WKOutBuilding::getClassName() const
{
    return "WKOutBuilding";
}

engine::Dictionary* WKOutBuilding::getdbDict() const { return dbDict_; }
void WKOutBuilding::setdbDict(engine::Dictionary* record) { dbDict_ = record; }
engine::Dictionary* WKOutBuilding::getWebDict() const { return webDict_; }
void WKOutBuilding::setWebDict(engine::Dictionary* record) { webDict_ = record; }
engine::Sprite* WKOutBuilding::getNameImg() const { return nameImg_; }
void WKOutBuilding::setNameImg(engine::Sprite* plate) { nameImg_ = plate; }
engine::Sprite* WKOutBuilding::getLevelBg() const { return levelBg_; }
void WKOutBuilding::setLevelBg(engine::Sprite* plate) { levelBg_ = plate; }
engine::LabelTTF* WKOutBuilding::getLevelLabel() const { return levelLabel_; }
void WKOutBuilding::setLevelLabel(engine::LabelTTF* label) { levelLabel_ = label; }

bool WKOutBuilding::init()
{
    if (!WKButton::init()) return false;
    // The pressed look comes from the highlighted picture that setLook assigns, not from scaling.
    setZoomOnTouchDown(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPreferredSize(engine::Size(130, 80));
    if (engine::Scale9Sprite* placeholder = engine::Scale9Sprite::create(kPlaceholderPicture)) {
        setBackgroundSpriteForState(placeholder, engine::kControlStateNormal);
    }
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKOutBuilding::touchAction),
                                        engine::kControlEventTouchUpInside);
    // Empty records let textOf and touchAction work before any real record has been set.
    setdbDict(engine::Dictionary::create());
    setWebDict(engine::Dictionary::create());

    // Read after the preferred size is set, because both plates are placed from it. With a content
    // size of 130 x 80 the name plate's centre lands at (95, 20) and the level plate's at (95,
    // -10).
    const engine::Size size = getContentSize();
    if (engine::Sprite* name = engine::Sprite::create(kNamePlatePicture)) {
        name->setPosition(engine::Point(size.width / 2 + 30, size.height - 60));
        name->setAnchorPoint(engine::Point(0.5f, 0.5f));
        name->setScale(kNamePlateScale);
        addChild(name, kPlateZ);
        // Stays null when the picture fails to load, which is why updateInfo checks it before use;
        // the level plate and label follow the same rule.
        setNameImg(name);
    }
    if (engine::Sprite* plate = engine::Sprite::create(kLevelPlatePicture)) {
        plate->setPosition(engine::Point(size.width / 2 + 30, size.height - 90));
        plate->setAnchorPoint(engine::Point(0.5f, 0.5f));
        plate->setVisible(true);
        addChild(plate, kPlateZ);
        setLevelBg(plate);
        // The label is a child of the plate and as large as it, so the text stays centred and
        // moves along when updateInfo moves the plate.
        if (engine::LabelTTF* level = createLabel(plate->getContentSize(), kLevelFontSize, engine::TextAlignment::Center)) {
            level->setColor(engine::Color3B(255, 255, 255));
            level->setAnchorPoint(engine::Point(0, 0));
            level->setPosition(engine::Point(0, 0));
            plate->addChild(level, kLevelTextZ);
            setLevelLabel(level);
        }
    }
    return true;
}

void WKOutBuilding::setLook(engine::Dictionary* record)
{
    engine::Array* position = componentsOfString(textOf(record, "building_pos").c_str(), ",");
    // "320,150" puts the building at (320, 150); text with fewer than two parts leaves the
    // position as it is.
    if (position && position->count() >= 2) {
        // The casts are unchecked: they rely on componentsOfString filling its array with strings.
        const float x = static_cast<engine::String*>(position->objectAtIndex(0))->floatValue();
        const float y = static_cast<engine::String*>(position->objectAtIndex(1))->floatValue();
        setPosition(engine::Point(x, y));
    }

    WKResourceManager* resources = WKResourceManager::sharedInstance();
    const std::string picture = textOf(record, "building_pic");
    // A "building_pic" of "tower" leads to the frames "tower.png" and "tower_1.png".
    const std::string normal = picture + ".png";
    const std::string highlighted = picture + "_1.png";
    // The two states are set independently, so a missing frame leaves that state's earlier
    // background in place.
    if (engine::Scale9Sprite* look = resources->getCCScale9SpriteFromSpriteFrames(normal.c_str())) {
        setBackgroundSpriteForState(look, engine::kControlStateNormal);
    }
    if (engine::Scale9Sprite* look = resources->getCCScale9SpriteFromSpriteFrames(highlighted.c_str())) {
        setBackgroundSpriteForState(look, engine::kControlStateHighlighted);
    }
    // The size comes from the normal frame alone, so both states share it.
    setPreferredSize(resources->getSpriteFrameRect(normal.c_str()).size);
}

void WKOutBuilding::updateInfo(engine::Dictionary* record)
{
    // Two records are at work here: this one gives the level and the building type, while dbDict_
    // gives the pictures and the position and so must be set before the call. A null record leaves
    // touchAction without a panel to open.
    setWebDict(record);

    const std::string namePicture = textOf(dbDict_, "name_pic");
    engine::SpriteFrame* nameFrame = WKResourceManager::sharedInstance()->getSpriteFrame(namePicture.c_str());
    // A name that no loaded sheet holds leaves the plate as it is.
    if (nameFrame && nameImg_) nameImg_->initWithSpriteFrame(nameFrame);

    if (levelLabel_) levelLabel_->setString("Lv " + textOf(record, "buildlevel"));

    const engine::Size size = getContentSize();
    const float middle = size.width / 2;
    const int buildId = integerOf(record, "buildid");
    // In a 400 x 400 building, a level plate 30 high goes to (185, 190) and a name plate 40 high
    // to (200, 230).
    if (buildId == 1) {
        if (levelBg_) {
            levelBg_->setPosition(engine::Point(middle - 15, size.height - levelBg_->getContentSize().height - 180));
        }
        if (nameImg_) {
            nameImg_->setPosition(engine::Point(middle, size.height - nameImg_->getContentSize().height - 130));
        }
    } else {
        for (const PlateLayout& layout : kPlateLayouts) {
            // A type the table does not list, such as 4, leaves both plates where they were.
            if (layout.buildId != buildId) continue;
            // For type 12 in a 200 x 300 building, the level plate goes to (70, 130) and the name
            // plate below to (100, 160).
            if (levelBg_) levelBg_->setPosition(engine::Point(middle + layout.levelX, size.height - layout.levelDown));
            if (nameImg_) nameImg_->setPosition(engine::Point(middle + layout.nameX, size.height - layout.nameDown));
            break;
        }
    }

    setLook(dbDict_);
}

void WKOutBuilding::touchAction(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kTapSound);
    // The gate is recognised by the "id" in dbDict_, not by the "buildid" that updateInfo reads
    // from the other record.
    if (integerOf(dbDict_, "id") == kGateId) {
        // The main city replaces this scene; the scene, and with it this building, lives to the
        // end of the frame.
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showCity();
    } else if (webDict_) {
        // The panel takes a single dictionary, so the building's own record is nested in it. This
        // writes into the very object given to updateInfo, so other holders of it see the key too;
        // a repeated tap just replaces the entry.
        webDict_->setObject(dbDict_.get(), "dbDict");
        if (WKOutBuildingPanel* panel = WKOutBuildingPanel::create(kPanelLayout, webDict_)) panel->show();
    }
    // Reached on both branches, after the scene change or the panel, so the guide is told about
    // gate taps as well.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}
