// Formation buttons: picture by name and level, and the selection sprite.
#include "generals/WKFormationListCell.h"

#include "core/keyPaths.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"

namespace {

// Shows one formation as a button whose picture is chosen by the formation's name and level, with
// an extra sprite for the selection. setItem takes the entry, finds the picture prefix in the
// table by name, adds the tier from levelTier and sets the result as background. Selection is
// separate: setItem does not touch it, so a cell given another entry keeps its mark until
// setCellSelected is called.
constexpr const char* kPictureFolder = "ui/ccbResources/wujiangmokuai/";
constexpr const char* kSelectedPicture = "ui/ccbResources/wujiangmokuai/buzhen_pic_xuanzhongzhenfa.png";

struct FormationKind {
    const char* name;
    const char* picturePrefix;
    const char* effectText;
};

const FormationKind kFormationKinds[] = {
    {"七星阵", "buzhen_pic_qixing", "使用可提高部队反击率。"},
    {"偃月阵", "buzhen_pic_yanyue", "使用可提高部队暴击率。"},
    {"八卦阵", "buzhen_pic_bagua", "使用可提高部队策略攻击力。"},
    {"锋矢阵", "buzhen_pic_fengshi", "使用可提高部队战法攻击力。"},
    {"锥形阵", "buzhen_pic_zhuixing", "使用可提高部队闪避值。"},
    {"长蛇阵", "buzhen_pic_changshe", "使用可提高部队普通攻击力。"},
    {"雁行阵", "buzhen_pic_yanxing", "使用可增加部队防御力。"},
    {"鱼鳞阵", "buzhen_pic_yulin", "使用可提高部队格挡几率。"},
};

// The name must match a row byte for byte. The result points into the constant table, so it stays
// valid and nobody frees it.
const FormationKind* kindOf(const std::string& name)
{
    for (const FormationKind& kind : kFormationKinds)
        if (name == kind.name) return &kind;
    return nullptr;
}

}  // namespace

WKFormationListCell* WKFormationListCell::create()
{
    return engine::createAutoreleased<WKFormationListCell>();
}

int WKFormationListCell::levelTier(int level)
{
    // Level 1 and anything below give 2, levels 2 to 4 give 3, levels 5 to 9 give 4, and from 10
    // on it is 5.
    if (level <= 1) return 2;
    if (level <= 4) return 3;
    if (level <= 9) return 4;
    return 5;
}

const char* WKFormationListCell::picturePrefixOf(const std::string& name)
{
    const FormationKind* kind = kindOf(name);
    // An unknown name gives empty text, not null, because setItem builds a std::string from the
    // result.
    return kind ? kind->picturePrefix : "";
}

const char* WKFormationListCell::effectTextOf(const std::string& name)
{
    const FormationKind* kind = kindOf(name);
    return kind ? kind->effectText : "";
}

WKFormationListCell::WKFormationListCell() = default;
WKFormationListCell::~WKFormationListCell() = default;

const char* WKFormationListCell::getClassName() const { return "WKFormationListCell"; }

engine::Sprite* WKFormationListCell::getSelectedBackground() const { return selectedBackground_; }
void WKFormationListCell::setSelectedBackground(engine::Sprite* sprite) { selectedBackground_ = sprite; }
engine::Dictionary* WKFormationListCell::getItem() const { return item_; }

void WKFormationListCell::setItem(engine::Dictionary* entry)
{
    // Stored before the null test, so a null entry also clears the old one and then hides the
    // cell.
    item_ = entry;
    if (!entry) {
        setVisible(false);
        return;
    }
    const int tier = levelTier(integerForKey(entry, "formationlevel"));
    // A missing name, or one that is not a string, becomes empty text and so an empty prefix.
    engine::String* name = dynamic_cast<engine::String*>(entry->objectForKey("formationname"));
    const std::string prefix = picturePrefixOf(name ? name->getString() : std::string());
    // "八卦阵" at level 6 has tier 4 and ends in "buzhen_pic_bagua4.png"; a name outside the table
    // leaves just "4.png" after the folder.
    const std::string path = std::string(kPictureFolder) + prefix + std::to_string(tier) + ".png";
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(path);
    // A picture that cannot be loaded is logged and the background stays as it was; the cell is
    // shown all the same.
    if (!background) {
        engine::log("formation list: no button picture (%s)", path.c_str());
    } else {
        setBackgroundSpriteForState(background, engine::kControlStateNormal);
    }
    setVisible(true);
    // Fetched only after the background was set, because the sprite on show may have changed with
    // it.
    if (engine::Scale9Sprite* shown = getBackgroundSprite()) shown->setZOrder(kBackgroundZ);
}

void WKFormationListCell::setCellSelected(bool selected)
{
    // Recorded first, so the state is right even when the picture cannot be loaded.
    cellSelected_ = selected;
    // The sprite is made on the first call, even one with false, and then only shown or hidden.
    // After a failed load the field stays null, so the next call tries again.
    if (!selectedBackground_) {
        engine::Sprite* sprite = engine::Sprite::create(kSelectedPicture);
        if (!sprite) {
            engine::log("formation list: no selection picture (%s)", kSelectedPicture);
            return;
        }
        sprite->setPosition(engine::Point(kSelectedBackgroundX, kSelectedBackgroundY));
        addChild(sprite);
        selectedBackground_ = sprite;
    }
    selectedBackground_->setVisible(selected);
}
