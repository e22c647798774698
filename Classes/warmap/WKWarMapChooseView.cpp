// The stage chooser: line arithmetic over the nation's stage list and the chain of columns.
#include "warmap/WKWarMapChooseView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kFolder = "battle/tuituxian/";
const engine::Size kStageSize(167, 149);
constexpr float kZoomFactor = 1.4f;

// Gives 0 for a line that is no dictionary and for a key that is absent or holds no string. As 0
// is a hidden stage, a line without a "sub" simply shows one button fewer.
int stageIdOf(engine::Object* line, const char* key)
{
    auto* dictionary = dynamic_cast<engine::Dictionary*>(line);
    auto* text = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
    return text ? text->intValue() : 0;
}

// Id 0 names the pictures shared by locked stages, such as "battle/tuituxian/powerid0bg.png".
std::string stagePicture(int stageId, const char* suffix)
{
    return std::string(kFolder) + "powerid" + std::to_string(stageId) + suffix;
}

// Any nation but 2 and 3 reads the first list, including the 0 that `calculate` passes when there
// is no player.
const char* stageListFile(int nation)
{
    if (nation == 2) return "datafiles/stageinfo1.plist";
    if (nation == 3) return "datafiles/stageinfo2.plist";
    return "datafiles/stageinfo.plist";
}

// Hidden stages get no button, but their lines still count in `getStageLine` and still take up a
// column.
bool isHiddenStage(int stageId)
{
    return stageId == 0 || stageId == 26 || stageId == 27 || stageId == 28;
}

// A picture child, or nothing when the picture does not load.
engine::Sprite* addPicture(engine::Node* parent, const std::string& file, const engine::Point& anchor,
                           const engine::Point& position)
{
    engine::Sprite* picture = parent ? engine::Sprite::create(file) : nullptr;
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    parent->addChild(picture);
    return picture;
}

// A stage button on its picture; a picture that does not load leaves an invisible background.
engine::ControlButton* stageButton(const std::string& picture)
{
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(picture);
    if (!background) background = engine::Scale9Sprite::create();
    return background ? createButton(background, kStageSize) : nullptr;
}

engine::LabelTTF* blackLabel(engine::Size size, const char* font, float fontSize, const std::string& text)
{
    // The 13 is just a starting size; `setFontSize` below replaces it.
    engine::LabelTTF* label = createLabel(size, 13, engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->setFontName(font);
    label->setFontSize(fontSize);
    label->setString(text);
    label->setColor(engine::Color3B(0, 0, 0));
    return label;
}

}  // namespace

WKWarMapChooseView* WKWarMapChooseView::create(const engine::Size& windowSize, const engine::Size& designSize)
{
    return engine::createAutoreleased<WKWarMapChooseView>(windowSize, designSize);
}

WKWarMapChooseView::WKWarMapChooseView() = default;
WKWarMapChooseView::~WKWarMapChooseView() = default;

const char* WKWarMapChooseView::getClassName() const
{
    return "WKWarMapChooseView";
}

bool WKWarMapChooseView::init(const engine::Size& windowSize, const engine::Size& designSize)
{
    // Has to come before the base `init`, because the design width is made from the line count: 6
    // lines give 6 * 295 + 100 = 1870.
    calculate();
    const engine::Size design(stageLineCount_ * kColumnWidth + 100, designSize.height);
    if (!WKAutoScaleView::init(windowSize, design)) return false;
    setColor(engine::Color3B(20, 20, 20));
    setFillAlpha(200);
    return true;
}

engine::Array* WKWarMapChooseView::getStageList() const { return stageList_; }
void WKWarMapChooseView::setStageList(engine::Array* lines) { stageList_ = lines; }

// --- Lines ---

void WKWarMapChooseView::calculate()
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    WKPlayerInfo* player = store->getPlayerInfo();
    engine::Array* lines = engine::Array::createWithContentsOfFile(stageListFile(player ? player->getNation() : 0));
    // A list that does not load becomes an empty one, so `stageList_` is not null when
    // `loadResource` asks for its count.
    setStageList(lines ? lines : engine::Array::create());
    stageLineCount_ = countStageLine(stageList_);
    openColumnLimit_ = 0;
    const int limit = store->getMapStageLimit();
    const int highest = getStageLine(store->getMaxStageID(), stageList_);
    openColumnLimit_ = (highest == limit - 1 || highest >= limit) ? kEveryColumn : stageLineCount_ - 2;
}

int WKWarMapChooseView::getStageLine(int stageId, engine::Array* list) const
{
    int count = 0;
    if (!list) return count;
    for (engine::Object* line : *list) {
        ++count;
        if (stageIdOf(line, "main") == stageId || stageIdOf(line, "sub") == stageId) return count;
    }
    return count;
}

int WKWarMapChooseView::countStageLine(engine::Array* list) const
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    const int highestStage = store->getMaxStageID();
    const int limit = store->getMapStageLimit();
    int count = 0;
    if (list) {
        // The line each stage first appears on, as `getStageLine` finds it, worked out in one pass
        // instead of a search of the list for both stages of every line.
        const int lineCount = static_cast<int>(list->count());
        // `emplace` leaves an existing entry alone, so a stage listed twice keeps its first line,
        // just as the search in `getStageLine` would find it.
        std::unordered_map<int, int> firstLine;
        int number = 0;
        for (engine::Object* line : *list) {
            ++number;
            firstLine.emplace(stageIdOf(line, "main"), number);
            firstLine.emplace(stageIdOf(line, "sub"), number);
        }
        const auto lineOf = [&](int stageId) {
            auto found = firstLine.find(stageId);
            return found == firstLine.end() ? lineCount : found->second;
        };
        for (engine::Object* line : *list) {
            ++count;
            const int main = stageIdOf(line, "main");
            const int sub = stageIdOf(line, "sub");
            // The count already includes this line when the loop stops. It stops at the line of
            // the highest stage or at the limit, whichever comes first.
            if (main == highestStage || sub == highestStage || lineOf(main) == limit || lineOf(sub) == limit) break;
        }
    }
    const int highest = getStageLine(highestStage, list);
    // Padding for the chooser, which draws one column fewer than the count. With the limit at 10,
    // a highest line of 9 gives 9 + 1 = 10, so nine columns; a highest line of 4 gives 4 + 2 = 6,
    // so five columns, the fifth being the locked one ahead of the player.
    if (limit - 1 == highest) count += 1;
    if (highest < limit - 1) count += 2;
    return count;
}

// The ids of the tests do not overlap, so their order does not matter. The empty result tells
// `addStage` to leave the prestige picture out.
std::string WKWarMapChooseView::getPrestigePic(int stageId)
{
    const char* name = nullptr;
    if (stageId == 18 || stageId == 19 || stageId == 20) name = "prestige_10w.png";
    if (stageId == 14) name = "prestige_20w.png";
    if (stageId == 15) name = "prestige_40w.png";
    if (stageId == 21 || stageId == 22) name = "prestige_50w.png";
    return name ? std::string(kFolder) + name : std::string();
}

// --- Building ---

void WKWarMapChooseView::loadResource()
{
    const engine::Size size = getContentSize();
    const engine::Size design = getDesignSize();
    // The background, band and title are plain children rather than scalable ones, so they are
    // sized and placed by hand with these window scales.
    const float s = getMinWinScaleSize();
    if (engine::Sprite* bg = addPicture(this, std::string(kFolder) + "tuitu_pic_bg.png", engine::Point(0.5f, 0.5f),
                                        engine::Point(size.width / 2, size.height / 2)))
        bg->setScale(2 * s);
    if (engine::Sprite* band = addPicture(this, std::string(kFolder) + "tuitu_pic_zhong.jpg", engine::Point(0.5f, 0.5f),
                                          engine::Point(size.width / 2, size.height / 2 - 10 * s))) {
        band->setScaleX(getWinScaleX() * 1.2f);
        band->setScaleY(getWinScaleY() * 1.13f);
    }
    if (engine::Sprite* title = addPicture(this, std::string(kFolder) + "stagechoice.png", engine::Point(0.5f, 1),
                                           engine::Point(size.width / 2, size.height - 25 * s)))
        title->setScale(s);

    // Lies under every stage: a tap outside the stages closes the chooser.
    engine::Scale9Sprite* empty = engine::Scale9Sprite::create();
    engine::ControlButton* close = empty ? createButton(empty, design) : nullptr;
    if (close) {
        // With its top left corner at the top of the design area and the design size as its own,
        // the button covers the whole area. That is why it goes in ahead of the stage buttons.
        close->setAnchorPoint(engine::Point(0, 1));
        close->setPosition(engine::Point(0, design.height));
        close->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKWarMapChooseView::closeView),
            engine::kControlEventTouchUpInside);
        addScalableChild(close);
    }
    engine::ScrollView* content = getScaledContentView();
    // Without a content view the chooser still has its background and close button, but no stages.
    if (!content) return;
    // Multiplies the zoom already set, so a second run would enlarge the content again.
    content->setZoomScale(content->getZoomScale() * kZoomFactor);
    const float zoom = content->getZoomScale();
    // Divided by the zoom so that the gaps keep their size on screen: at zoom 2 the 10 becomes 5
    // design units, which show as 10 again.
    const float up = 10 / zoom;
    const float down = 5 / zoom;
    const engine::Point lowest = content->minContainerOffset();
    // Half of the lowest offset puts the content in the middle. The vertical half stays for good;
    // the horizontal one is replaced at the end when the current power has an open button.
    content->setContentOffset(engine::Point(lowest.x / 2, lowest.y / 2), false);
    content->setDirection(engine::ScrollViewDirection::Horizontal);

    // The casts drop the fraction to keep the baseline on a whole number: a height of 641 gives
    // 290.5, then 290.
    const float baseY = static_cast<float>(static_cast<int>(design.height / 2 - 30));
    std::vector<int> shownPerColumn;
    int centreX = 0;
    // The last line counted is not drawn. With a count of 6, columns 0 to 4 appear.
    for (int column = 0; column < stageLineCount_ - 1; ++column) {
        // A list shorter than the lines counted ends the chain.
        if (static_cast<unsigned>(column) >= stageList_->count()) break;
        engine::Object* line = stageList_->objectAtIndex(column);
        const float x = column * kColumnWidth;
        int shown = 0;
        for (const char* key : {"main", "sub"}) {
            const int stageId = stageIdOf(line, key);
            if (isHiddenStage(stageId)) continue;
            ++shown;
            addStage(stageId, column, x, baseY, up, down, &centreX);
        }
        // Column 0 has no arrow leading to it, so entry k describes column k + 1.
        if (column != 0) shownPerColumn.push_back(shown);
    }
    for (size_t k = 0; k < shownPerColumn.size(); ++k) {
        // Places the arrows in the gap before column k + 1. For k = 1 they start at 295 + 195 =
        // 490, between the right edge of column 1's buttons at 462 and the start of column 2 at
        // 590.
        const float x = k * kColumnWidth;
        if (engine::Sprite* arrow = engine::Sprite::create(std::string(kFolder) + "tuitu_pic_jiantou1.png")) {
            arrow->setAnchorPoint(engine::Point(0, 0));
            arrow->setPosition(engine::Point(x + 195, baseY - 101));
            addScalableChild(arrow);
        }
        // The second arrow leads to the upper button, so it needs a column that shows both of its
        // stages.
        if (shownPerColumn[k] != 2) continue;
        if (engine::Sprite* arrow = engine::Sprite::create(std::string(kFolder) + "tuitu_pic_jiantou2.png")) {
            arrow->setAnchorPoint(engine::Point(0, 0));
            arrow->setPosition(engine::Point(x + 195, baseY - 20));
            addScalableChild(arrow);
        }
    }
    // Zero means that no open button belongs to the current power; a real centre is at least 83,
    // that of column 0.
    if (centreX != 0) {
        const engine::Point offset = content->getContentOffset();
        // Moves the zoomed centre to the middle of the view. For column 2 the centre is 590 + 83 =
        // 673; at zoom 1.4 and width 960 the offset is -942.2 + 480 = -462.2.
        content->setContentOffset(engine::Point(-centreX * zoom + size.width / 2, offset.y), false);
    }
}

void WKWarMapChooseView::addStage(int stageId, int column, float x, float baseY, float up, float down, int* centreX)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    engine::Dictionary* powers = store->getPowerLists();
    // The power list is keyed by the stage id written as text, hence the conversion.
    auto* entry = powers ? dynamic_cast<engine::Dictionary*>(powers->objectForKey(std::to_string(stageId))) : nullptr;
    bool open = column < openColumnLimit_;
    // The entry's own "attackable" outranks the column rule in both directions: it can open a
    // stage beyond the limit or lock one before it.
    if (entry && entry->objectForKey("attackable")) open = entry->valueForKey("attackable")->intValue() != 0;
    // Both tests are needed, as `isNationMainStage` answers true for any id outside 18 to 20, side
    // stages included.
    const bool nationMain = WKWarMapInfo::isMainStage(stageId) && WKWarMapInfo::isNationMainStage(stageId);

    engine::ControlButton* button = stageButton(stagePicture(open ? stageId : 0, "bg.png"));
    if (!button) return;
    if (nationMain) {
        // A main stage hangs below the baseline and the others stand above it, so the two buttons
        // of a column share one x without overlapping.
        button->setAnchorPoint(engine::Point(0, 1));
        button->setPosition(engine::Point(x, baseY - down));
    } else {
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(x, baseY + up));
    }

    // A locked stage ends here, without tag or action, and so never sets `centreX`.
    if (!open) {
        button->setEnabled(false);
        addPicture(button, stagePicture(0, "lbl.png"), engine::Point(0.5f, 1), engine::Point(83, 156));
        const std::string prestige = getPrestigePic(stageId);
        if (!prestige.empty()) addPicture(button, prestige, engine::Point(0.5f, 1), engine::Point(83, 70));
        addScalableChild(button);
        return;
    }

    button->setZoomOnTouchDown(false);
    // `goStage` gets no stage id of its own and reads it back from this tag.
    button->setTag(stageId);
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKWarMapChooseView::goStage),
        engine::kControlEventTouchUpInside);
    const std::string plateFile = std::string(kFolder) + (nationMain ? "tuitu_pic_shilidi1.png" : "tuitu_pic_shilidi2.png");
    engine::Sprite* plate = addPicture(button, plateFile, engine::Point(0.5f, 1), engine::Point(83, 160));
    if (plate) {
        plate->setScale(0.8f);
        addPicture(plate, stagePicture(stageId, "lbl.png"), engine::Point(0.5f, 1), engine::Point(80, 50));
    }
    // A stage can be open by its column alone. Without an entry it shows its picture and name
    // plate, but no level range, icon or progress.
    if (entry) {
        const std::string levels =
            entry->valueForKey("level")->getString() + "~" + entry->valueForKey("nextlevel")->getString() + "级";
        // The label hangs on the plate, so it is not made when the plate's picture is missing.
        if (engine::LabelTTF* level = plate ? blackLabel(engine::Size(100, 20), "HelveticaBold", 20, levels) : nullptr) {
            level->setAnchorPoint(engine::Point(0.5f, 0));
            level->setPosition(engine::Point(80, -18));
            plate->addChild(level);
        }
        if (engine::Sprite* icon = addPicture(button, stagePicture(stageId, "icon.png"), engine::Point(0.5f, 1),
                                              engine::Point(83, 105)))
            icon->setScale(0.55f);
        const std::string ratio = entry->valueForKey("ratio")->getString();
        // The ratio is compared as text: "100" reads as conquered, while "45" gives "已达成45%".
        const std::string progress = ratio == "100" ? "已征服" : "已达成" + ratio + "%";
        if (engine::LabelTTF* label = blackLabel(engine::Size(134, 38), "Helvetica-Bold", 17, progress)) {
            label->setAnchorPoint(engine::Point(0.5f, 0.5f));
            label->setPosition(engine::Point(kStageSize.width / 2, kStageSize.height / 2 - 40));
            button->addChild(label);
        }
    }
    addScalableChild(button);
    WKWarMapInfo* map = store->getWarMapInfo();
    // The button's anchor is at its left edge, so half its width of 167, rounded down to 83, leads
    // to the centre.
    if (map && map->getCurPower()->getPowerId() == stageId) *centreX = static_cast<int>(button->getPositionX() + 83);
}

// --- Actions ---

void WKWarMapChooseView::goStage(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    // Without a conquest scene there is no map to load the stage into.
    if (map && button) {
        map->setLastChooseArmyIndex(-1);
        map->closeArmyView(nullptr);
        map->setVMapIndex(0);
        map->loadUnits(button->getTag(), true);
        // Runs while the button is still in the tree; `closeView` below takes the chooser away
        // with it.
        WKGuideManager::sharedInstance()->processNode(button);
    }
    closeView(nullptr);
}

// Neither argument is used, which lets `goStage` call it with null.
void WKWarMapChooseView::closeView(engine::Object*, unsigned)
{
    // Kept until the pool drains: the tap that closes the chooser is still being handled.
    retain();
    removeFromParent();
    // Balances the `retain` above. The two belong together: without the `retain`, this would give
    // up a reference the method does not own.
    autorelease();
}
