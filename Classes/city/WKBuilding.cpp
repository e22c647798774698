// A city building: look from the building file, plates and level from the server's record, and
// the tap that opens its panel (or the outer city, for the gate).
#include "city/WKBuilding.h"

#include "city/WKBuildingPanel.h"
#include "city/buildingPanels.h"
#include "core/TarvoMainScene.h"
#include "core/nodeFactories.h"
#include "core/textHelpers.h"
#include "tutorial/WKGuideManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <string>

namespace {

constexpr const char* kPictureFolder = "ui/ccbResources/zhucheng/";
// This picture and the name plate below only stand in until setLook and updateInfo bring the
// building's own.
constexpr const char* kPlaceholderBackground = "ui/ccbResources/zhucheng/jianzhu_pic_zhubichang2.png";
constexpr const char* kPlaceholderNamePlate = "ui/ccbResources/zhucheng/jianzhu_name_zhucheng.png";
constexpr const char* kLevelPlate = "ui/ccbResources/zhucheng/jianzhu_pic_dengjikuang.png";
constexpr const char* kClickSound = "music/anniu.mp3";
constexpr const char* kPanelLayout = "ui/zhucheng_jianzhu";

// Where the plates of a kind of building sit, measured from its top and from its centre line,
// and the scales a few kinds give them (0 leaves a scale alone).
struct PlateLayout {
    // Both ends of the id range are included; a row for a single building repeats its id.
    int firstId;
    int lastId;
    // Subtracted from the centre line, so a positive value moves both plates to the left.
    float dx;
    // Distances down from the top edge. The level distance is the larger in each row, so the level
    // plate sits below the name plate.
    float levelY;
    float nameY;
    float nameScaleX;
    float nameScaleY;
    float levelScale;
    float buildingScale;
};

// First matching row wins.
const PlateLayout kPlateLayouts[] = {
    {1, 1, 0, 225, 200, 0, 0, 0, 0},
    {13, 22, 50, 125, 100, 0, 0, 0, 0},
    {5, 5, 45, 160, 135, 1.5f, 0, 0, 0},
    {7, 7, 30, 125, 100, 0, 0, 0, 0},
    {4, 4, 80, 135, 110, 0, 0, 0, 0},
    {3, 3, 30, 125, 100, 0, 0, 0, 0},
    {2, 2, 50, 125, 100, 0, 0, 0, 0},
    {24, 24, 30, 125, 100, 0, 0, 0, 0},
    {8, 8, 30, 145, 120, 0, 0, 0, 0},
    {12, 12, 30, 145, 120, 0, 0, 0, 0},
    {10, 10, 30, 175, 150, 1.5f, 0, 0, 0},
    {6, 6, 30, 110, 85, 0, 0, 0, 0},
    {9, 9, 30, 145, 120, 0, 0, 0, 0},
    {30, 30, 30, 145, 120, 0, 0, 0, 0},
    {11, 11, 30, 145, 120, 0, 0, 0, 0},
    {26, 26, 30, 330, 280, 3, 2, 2, 0.5f},
    {29, 29, 30, 115, 90, 0, 0, 0, 0},
};

// Gives "" for a null record or a missing value, so callers can build names and labels without
// checks.
std::string textOf(engine::Dictionary* record, const char* key)
{
    engine::String* value = record ? record->valueForKey(key) : nullptr;
    return value ? value->getString() : std::string();
}

// Gives 0 for a null record or a missing value; 0 matches no row of the plate table and is not the
// gate's id.
int intOf(engine::Dictionary* record, const char* key)
{
    engine::String* value = record ? record->valueForKey(key) : nullptr;
    return value ? value->intValue() : 0;
}

// The large picture of the building panel for the player's city skin.
void openBuildingPanel(engine::Dictionary* record)
{
    if (WKBuildingPanel* panel = WKBuildingPanel::create(kPanelLayout, record)) panel->show();
}

}  // namespace

WKBuilding* WKBuilding::create()
{
    return engine::createAutoreleased<WKBuilding>();
}

WKBuilding::WKBuilding() = default;
WKBuilding::~WKBuilding() = default;

const char* WKBuilding::getClassName() const
{
    return "WKBuilding";
}

bool WKBuilding::init()
{
    if (!WKButton::init()) return false;
    setZoomOnTouchDown(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // A provisional size; setLook replaces it with the size of the building's picture.
    setPreferredSize(engine::Size(130, 80));
    if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(kPlaceholderBackground))
        setBackgroundSpriteForState(background, engine::kControlStateNormal);
    addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(&WKBuilding::touchAction),
                                        engine::kControlEventTouchUpInside);
    // Both records start as empty dictionaries, so a tap before the first update still has a
    // dictionary to write into.
    setdbDict(engine::Dictionary::create());
    setWebDict(engine::Dictionary::create());

    const engine::Size size = getContentSize();
    // If the picture does not load, the button simply has no name plate; later code tests nameImg_
    // before using it. The level plate is handled the same way.
    if (engine::Sprite* name = engine::Sprite::create(kPlaceholderNamePlate)) {
        name->setPosition(engine::Point(size.width / 2 + 100, size.height - 60));
        name->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(name, 2);
        setNameImg(name);
    }
    if (engine::Sprite* plate = engine::Sprite::create(kLevelPlate)) {
        plate->setPosition(engine::Point(size.width / 2 + 30, size.height / 2 + 6));
        plate->setAnchorPoint(engine::Point(0.5f, 0.5f));
        plate->setScale(1);
        addChild(plate, 2);
        setLevelBg(plate);
        plate->setVisible(true);
        // The label has the size of its plate and starts at the plate's corner, so centred text
        // lands in the middle of the plate.
        engine::LabelTTF* level = createLabel(plate->getContentSize(), 18, engine::TextAlignment::Center);
        level->setColor(engine::Color3B(255, 255, 255));
        level->setAnchorPoint(engine::Point(0, 0));
        level->setPosition(engine::Point(0, 0));
        // As a child of the plate, the text moves and scales with it, so layOutPlates need not
        // touch the label.
        plate->addChild(level, 3);
        setLevelLabel(level);
    }
    return true;
}

// --- Properties ---

engine::Dictionary* WKBuilding::getdbDict() const { return dbDict_; }
void WKBuilding::setdbDict(engine::Dictionary* record) { dbDict_ = record; }
engine::Dictionary* WKBuilding::getWebDict() const { return webDict_; }
void WKBuilding::setWebDict(engine::Dictionary* record) { webDict_ = record; }
engine::Sprite* WKBuilding::getNameImg() const { return nameImg_; }
void WKBuilding::setNameImg(engine::Sprite* sprite) { nameImg_ = sprite; }
engine::Sprite* WKBuilding::getLevelBg() const { return levelBg_; }
void WKBuilding::setLevelBg(engine::Sprite* sprite) { levelBg_ = sprite; }
engine::LabelTTF* WKBuilding::getLevelLabel() const { return levelLabel_; }
void WKBuilding::setLevelLabel(engine::LabelTTF* label) { levelLabel_ = label; }

// --- Look and update ---

void WKBuilding::setLook(engine::Dictionary* record)
{
    // The position is applied before the picture is looked up, so it takes effect even when the
    // picture is missing. "120,340" gives the point (120, 340); fewer than two parts leave the
    // position alone.
    engine::Array* parts = componentsOfString(textOf(record, "building_pos").c_str(), ",");
    if (parts && parts->count() >= 2) {
        auto* x = dynamic_cast<engine::String*>(parts->objectAtIndex(0));
        auto* y = dynamic_cast<engine::String*>(parts->objectAtIndex(1));
        setPosition(engine::Point(x ? x->floatValue() : 0, y ? y->floatValue() : 0));
    }
    // "building_pic" holds a name without extension, unlike "name_pic" in updateInfo, which has to
    // bring its own.
    const std::string picture = kPictureFolder + textOf(record, "building_pic") + ".png";
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(picture);
    // On a missing picture the button keeps its former size and backgrounds.
    if (!texture) {
        engine::log("city: building picture missing (%s)", picture.c_str());
        return;
    }
    // Taking exactly the picture's size keeps the nine-part sprite from being stretched.
    setPreferredSize(texture->getContentSize());
    if (engine::Scale9Sprite* normal = engine::Scale9Sprite::create(picture))
        setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    // The same picture serves the pressed state, so a press does not change the look. It needs a
    // second sprite, because a node can have only one parent.
    if (engine::Scale9Sprite* highlighted = engine::Scale9Sprite::create(picture))
        setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
}

void WKBuilding::updateInfo(engine::Dictionary* record)
{
    // A null record is tolerated: the label then reads "Lv " without a number and the building id
    // is 0. A tap on a building other than the gate then opens nothing, as touchAction tests
    // webDict_.
    setWebDict(record);
    // Read before setLook runs at the end, so the plates are placed from the size the button has
    // on entry. For the real picture's size to count, setLook must have run earlier.
    const engine::Size size = getContentSize();
    if (nameImg_) {
        const std::string plate = kPictureFolder + textOf(dbDict_, "name_pic");
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(plate))
            nameImg_->setTexture(texture);
    }
    if (levelLabel_) levelLabel_->setString("Lv " + textOf(record, "buildlevel"));
    layOutPlates(intOf(record, "buildid"), size.width, size.height);
    setLook(dbDict_);
}

// Works with the server's "buildid" for the table, but with the static record's "id" for the gate.
// Building 5 at 200 x 300 gets its level plate at (55, 140) and its name plate at (55, 165).
void WKBuilding::layOutPlates(int buildId, float width, float height)
{
    for (const PlateLayout& row : kPlateLayouts) {
        if (buildId < row.firstId || buildId > row.lastId) continue;
        if (levelBg_) levelBg_->setPosition(engine::Point(width / 2 - row.dx, height - row.levelY));
        if (nameImg_) nameImg_->setPosition(engine::Point(width / 2 - row.dx, height - row.nameY));
        if (nameImg_ && row.nameScaleX > 0) nameImg_->setScaleX(row.nameScaleX);
        if (nameImg_ && row.nameScaleY > 0) nameImg_->setScaleY(row.nameScaleY);
        if (levelBg_ && row.levelScale > 0) levelBg_->setScale(row.levelScale);
        // Scales the whole button with its plates. For building 26 the level plate's own scale of
        // 2 therefore shows as 2 x 0.5 = 1, and the name plate's width scale of 3 as 1.5.
        if (row.buildingScale > 0) setScale(row.buildingScale);
        return;
    }
    // Reached only when no row matched. The gate's name plate is stretched but not moved.
    if (nameImg_ && intOf(dbDict_, "id") == kGateBuildingId) {
        nameImg_->setScaleX(1.3f);
        nameImg_->setScaleY(0.8f);
    }
}

// --- Tap ---

void WKBuilding::touchAction(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kClickSound);
    // The gate is recognised by the static record alone, so it works without a server record.
    if (intOf(dbDict_, "id") == kGateBuildingId) {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showOutCity();
    } else if (webDict_) {
        // The panel gets a single dictionary, so the static record and the skin picture are put
        // into the server record itself. WKBuildingPanel reads "dbDict" back from there, and
        // whoever else holds this record sees both entries.
        webDict_->setObject(dbDict_, "dbDict");
        webDict_->setObject(engine::String::create(citySkinPicture(dbDict_)), "citySkin_pic");
        openBuildingPanel(webDict_);
    }
    // Reported after the panel or the outer city has been asked for. A sender that is not a node
    // is passed on as null.
    WKGuideManager::sharedInstance()->processNode(dynamic_cast<engine::Node*>(sender));
}
