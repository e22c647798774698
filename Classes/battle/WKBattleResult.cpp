// The layout-built result popup: reading the figures, the outcome, counting up and the rewards.
#include "battle/WKBattleResult.h"

#include "battle/battlePictureNames.h"
#include "battle/battleReportLists.h"
#include "core/WKStaticDataManager.h"
#include "core/itemColors.h"
#include "framework/WKButton.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/describe.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kLayout = "ui/zhandoujieguo";
constexpr float kGrowInterval = 0.01f;

// Gives null alike for a null dictionary, a missing key and a value that is no string, so one
// check at the caller covers all three.
engine::String* textAt(engine::Dictionary* dictionary, const char* key)
{
    return dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
}

// Marks a key with the text "1"; without a dictionary there is nothing to mark.
void setFlag(engine::Dictionary* dictionary, const char* key)
{
    if (dictionary) dictionary->setObject(engine::String::create("1"), key);
}

engine::Texture2D* loadPicture(const std::string& file)
{
    return engine::TextureCache::sharedTextureCache()->addImage(file);
}

// Used both to start and to stop the counting, so the two calls are sure to name the same
// selector.
engine::ScheduleSelector growSelector()
{
    return engine::selector<engine::ScheduleSelector>(&WKBattleResult::numGrow);
}

}  // namespace

// --- Building ---

WKBattleResult* WKBattleResult::showBattleResult(engine::Dictionary* dictionary)
{
    engine::log("=======================");
    engine::log("%s", engine::describe(dictionary).c_str());
    engine::String* side = textAt(dictionary, "winside");
    const int winside = side ? side->intValue() : -1;
    // Set before the panel is created, because the layout is built with this dictionary. A winside
    // of 1 sets "win" and 0 sets "equ"; anything else, a missing side included, sets "lose".
    setFlag(dictionary, winside == 1 ? "win" : winside == 0 ? "equ" : "lose");

    WKBattleResult* panel = create(kLayout, dictionary);
    if (!panel) return nullptr;
    if (WKButton* close = panel->getCloseButton()) close->setVisible(false);

    // From here on each figure is set only when the reply holds it as a string. A missing one
    // keeps the member's starting value, and for the two losses -1 is the value that numGrow takes
    // as nothing to count.
    if (engine::String* text = textAt(dictionary, "selflost")) panel->setSelfNum(text->intValue());
    if (engine::String* text = textAt(dictionary, "enemylost")) panel->setEnemyNum(text->intValue());
    if (side) panel->setWinSide(winside);
    if (engine::String* text = textAt(dictionary, "winnp")) panel->setWinNp(text->floatValue());
    if (engine::String* text = textAt(dictionary, "hasItem")) panel->setHasItem(text->boolValue());
    if (engine::String* text = textAt(dictionary, "itemColor")) panel->setItemQuality(text->intValue());
    if (engine::String* text = textAt(dictionary, "itemName")) panel->setItemName(text);
    if (engine::String* text = textAt(dictionary, "heroPic")) panel->setHeroPic(text);

    // The counting reads its current figure back from the label, so both labels must start as the
    // number 0 and not with the layout's own text.
    for (const char* name : {"self", "enemy"})
        if (auto* label = dynamic_cast<engine::LabelTTF*>(panel->getChildByName(name, -1))) label->setString("0");
    // Clears any timers on the panel first, so that numGrow is the one that runs.
    panel->unscheduleAllSelectors();
    panel->schedule(growSelector(), kGrowInterval);

    // Both calls read the members set above, so they have to stay after the setters.
    panel->addWinType();
    panel->addAwardIcon();
    return panel;
}

WKBattleResult* WKBattleResult::create(const std::string& layout, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKBattleResult>(layout, dictionary);
}

WKBattleResult::WKBattleResult() = default;
WKBattleResult::~WKBattleResult() = default;

const char* WKBattleResult::getClassName() const
{
    return "WKBattleResult";
}

bool WKBattleResult::init(const std::string& layout, engine::Dictionary* dictionary)
{
    if (!WKInfoPanel::init(layout, dictionary, nullptr)) return false;
    setIsMutex(false);
    return true;
}

engine::String* WKBattleResult::getItemName() const { return ItemName_; }
void WKBattleResult::setItemName(engine::String* name) { ItemName_ = name; }
engine::String* WKBattleResult::getHeroPic() const { return HeroPic_; }
void WKBattleResult::setHeroPic(engine::String* name) { HeroPic_ = name; }

// --- Outcome and rewards ---

void WKBattleResult::addWinType()
{
    // The outcome goes into the panel's own info, which may be null. A draw is marked without a
    // sound, and -1 stands for no known outcome: no mark and no sound.
    engine::Dictionary* data = getInfo();
    if (WinSide_ == 0) {
        setFlag(data, "equ");
    } else if (WinSide_ == 1) {
        engine::AudioEngine::sharedEngine()->playEffect("music/shengli.mp3");
        setFlag(data, "win");
    } else if (WinSide_ != -1) {
        engine::AudioEngine::sharedEngine()->playEffect("music/shibai.mp3");
        setFlag(data, "lose");
    }
}

void WKBattleResult::addAwardIcon()
{
    if (ItemName_) {
        const std::string& fullName = ItemName_->getString();
        // Cuts the name at its first space, so "Sword x2" becomes "Sword". A name without a space
        // stays whole, because npos as the length takes everything.
        std::string name = fullName.substr(0, fullName.find(' '));
        const std::string piece = "碎片";
        // Takes the word for a fragment out of the name, so a fragment is looked up under the name
        // of the whole item: "剑碎片" gives "剑".
        if (size_t at = name.find(piece); at != std::string::npos) name.erase(at, piece.size());
        engine::String* pic = WKStaticDataManager::sharedInstance()->getItemPic(name.c_str());
        // An item for which the static data has no picture gets the general picture instead.
        std::string file = pic ? "zhuangbei/" + pic->getString() + ".jpg" : "300.png";
        engine::Node* item = getChildByName("item", -1);
        auto* sprite = item ? dynamic_cast<engine::Sprite*>(item->getChildByTag(kItemPictureTag)) : nullptr;
        // The picture is loaded only when the layout has a sprite to show it.
        if (engine::Texture2D* texture = sprite ? loadPicture(file) : nullptr) {
            sprite->setTexture(texture);
            // The new picture may differ in size from the old one, and the sprite would otherwise
            // keep showing the old rectangle.
            sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
        }
        // A quality of -1 means none was given, and the name keeps the layout's colour.
        if (ItemQuality_ != -1)
            if (engine::Node* label = getChildByName("itemName", -1)) label->setColor(itemColor(ItemQuality_));
    }
    if (HeroPic_) {
        // The name comes from the server: only a plain base name may become a path.
        if (!isPlainPictureName(HeroPic_->getString())) {
            engine::log("battle result: the hero picture is no plain picture name (%s)", HeroPic_->getCString());
            return;
        }
        // The portrait is loaded only when the layout has a holder for it; a missing holder or
        // picture leaves the popup without a portrait.
        engine::Node* holder = getChildByName("heroPicDi", -1);
        engine::Texture2D* texture = holder ? loadPicture("wujiang/" + HeroPic_->getString() + ".png") : nullptr;
        if (!texture) return;
        engine::Sprite* portrait = engine::Sprite::createWithTexture(texture);
        // Puts the portrait's lower left corner on the holder's origin, as no position is set.
        portrait->setAnchorPoint(engine::Point(0, 0));
        holder->addChild(portrait);
    }
}

// --- Counting up ---

void WKBattleResult::numGrow(float)
{
    // The two results are worked out in separate statements so that both labels move in the same
    // tick. Joined in one && the enemy's figure would wait until the player's own was done.
    bool selfDone = SelfNum_ == -1 || numGrowAnim(getChildByName("self", -1), SelfNum_);
    bool enemyDone = EnemyNum_ == -1 || numGrowAnim(getChildByName("enemy", -1), EnemyNum_);
    // Nothing is left to count: the figures stand.
    if (selfDone && enemyDone) unschedule(growSelector());
}

// Moves one label a step nearer to its target and tells whether it has arrived. A missing node or
// one that is no text label counts as done, or the timer would never stop.
bool WKBattleResult::numGrowAnim(engine::Node* node, int target)
{
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    if (!label) return true;
    // The label's text is the only record of the progress, so nothing else may write to it while
    // the counting runs.
    const int current = engine::textIntValue(label->getString().c_str());
    const int next = countUpStep(current, target);
    // The longest 32-bit number, -2147483648, takes 11 characters and the closing zero, so 16
    // bytes are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", next);
    label->setString(text);
    return next == target;
}

// Left empty, so a control that calls it sets off nothing in this popup.
void WKBattleResult::controlAction(engine::Object*) {}
