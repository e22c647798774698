// The general card: row enrichment for generals, items and trade technologies, the selection
// frame and buttons, and its loader.
#include "generals/WKGeneralInfoCell.h"

#include "core/WKPlayerDataManager.h"
#include "framework/WKButton.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Below this remaining time (milliseconds) an item row counts as on sale now.
constexpr int kLineTimeLimit = 7199999;
constexpr float kShowDelay = 0.01f;

// A missing row and a missing key both read as empty text. The result is a copy, so it stays
// usable after put replaces the entry at the same key.
std::string textOf(engine::Dictionary* row, const char* key)
{
    engine::String* text = row ? row->valueForKey(key) : nullptr;
    return text ? text->getString() : std::string();
}

// Reads leading decimal digits, so "12a" gives 12; empty or non-numeric text gives 0, which is how
// a missing field reads in the tests below.
int integerOf(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// Replaces what the row holds at the key. The row must not be null; reloadControls tests it before
// any enrichment runs.
void put(engine::Dictionary* row, const char* key, const std::string& value)
{
    row->setObject(engine::String::create(value), key);
}

// Both numbers are passed each time; a pattern with a single %d leaves the second unused, hence
// the 0 its callers give.
std::string format(const char* pattern, int first, int second)
{
    engine::String* made = engine::String::createWithFormat(pattern, first, second);
    return made ? made->getString() : std::string();
}

// The small icon picture of a specialty; the shield for any other.
const char* specialtyIcon(const std::string& specialty)
{
    struct Icon {
        const char* specialty;
        const char* picture;
    };
    static const Icon kIcons[] = {{"头盔", "wujiang_pic_xiaotoukui"},
                                  {"战车", "wujiang_pic_xiaoche"},
                                  {"战鼓", "wujiang_pic_xiaogu"},
                                  {"兵书", "wujiang_pic_xiaoshu"}};
    for (const Icon& icon : kIcons)
        if (specialty == icon.specialty) return icon.picture;
    return "wujiang_pic_xiaodun";
}

// A layout without this tag is simply left alone.
void setChildVisible(engine::Node* card, int tag, bool visible)
{
    if (engine::Node* child = card->getChildByTag(tag)) child->setVisible(visible);
}

}  // namespace

WKGeneralInfoCell* WKGeneralInfoCell::create()
{
    return engine::createAutoreleased<WKGeneralInfoCell>();
}

const char* WKGeneralInfoCell::getClassName() const
{
    return "WKGeneralInfoCell";
}

// --- Row enrichment ---

void WKGeneralInfoCell::enrichGeneral(engine::Dictionary* row)
{
    engine::Dictionary* table = WKPlayerDataManager::sharedInstance()->getGeneralInfo();
    if (!table) return;
    // The id goes through a number first, so "7" and "007" both look up "general7"; a missing id
    // looks up "general0".
    const std::string key = "general" + std::to_string(integerOf(textOf(row, "id")));
    auto* general = dynamic_cast<engine::Dictionary*>(table->objectForKey(key));
    if (!general) return;
    // An attribute the table lacks is stored as empty text, replacing anything the row held there.
    for (const char* copied : {"bingzhong", "bingzhongid", "bingzhongjieshao", "chushibingli"})
        put(row, copied, textOf(general, copied));
    // The table has no introduction text: the card always shows this placeholder.
    put(row, "renwujieshao", "asdasds");
    put(row, "tong", textOf(general, "tong"));
    // Renamed on the way: the table's "wujiangid" becomes the row's "generalid".
    put(row, "generalid", textOf(general, "wujiangid"));
    for (const char* copied : {"wujiangming", "yong", "youxianzhuangbei", "zhanfa", "zhanfaid", "zhanfajieshao",
                               "zhanfapaixu", "zhaomujiage", "zhi", "yanse"})
        put(row, copied, textOf(general, copied));
    // The row gets the picture name, not the specialty text. The text is read from the table, so
    // enriching the same row again gives the same picture.
    put(row, "tedian", specialtyIcon(textOf(general, "tedian")));
    setRootDict(row);
}

// Reads the item's raw fields and writes its results under other keys, so reloading the same row
// does not format a text twice.
void WKGeneralInfoCell::enrichItem(engine::Dictionary* row)
{
    const std::string name = textOf(row, "name");
    const int num = integerOf(textOf(row, "num"));
    const int gems = integerOf(textOf(row, "baoshinum"));
    std::string shown;
    // The order of the cases matters: a chip wins over gems, and gems over a large count. In the
    // gem case the name is dropped and "num" is the star level: num 3 with baoshinum 5 shows
    // "3星宝石X5".
    if (integerOf(textOf(row, "chip")) == 1) {
        shown = name + format("碎片X%d", num, 0);
    } else if (gems > 0) {
        shown = format("%d星宝石X%d", num, gems);
    } else if (num > 10000) {
        // Counts above 10000 show in whole ten-thousands with the remainder dropped: 25999 gives
        // "2万" before the name, while exactly 10000 is still written in full.
        shown = format("%d万", num / 10000, 0) + name;
    } else {
        shown = format("%d", num, 0) + name;
    }
    put(row, "new_name", shown);

    struct Quality {
        int quality;
        const char* text;
        engine::Color3B colour;
    };
    static const Quality kQualities[] = {{6, "非常稀有", engine::Color3B(232, 77, 172)},
                                         {5, "稀有", engine::Color3B(221, 77, 91)},
                                         {4, "优质", engine::Color3B(80, 169, 226)}};
    const int quality = integerOf(textOf(row, "quality"));
    // Text and colour for a quality that is not in the table above, a missing one included.
    const char* qualityText = "普通";
    engine::Color3B colour(255, 255, 255);
    for (const Quality& known : kQualities) {
        if (known.quality == quality) {
            qualityText = known.text;
            colour = known.colour;
        }
    }
    put(row, "new_quality", qualityText);
    // White is set for ordinary items too, so a card bound to a new row does not keep the colour
    // of the previous one.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(kQualityLabelTag))) label->setColor(colour);

    // "kind:currency:amount"; fewer parts give no price.
    std::vector<std::string> parts;
    const std::string price = textOf(row, "price");
    size_t start = 0;
    for (size_t colon = price.find(':'); colon != std::string::npos; colon = price.find(':', start)) {
        parts.push_back(price.substr(start, colon - start));
        start = colon + 1;
    }
    // The last part has no colon behind it, so it is added after the loop; an empty price
    // therefore gives one empty part.
    parts.push_back(price.substr(start));
    // With three parts, "1:copper:250000" gives isgold "0" and "25万银币". With fewer, both keys keep
    // what the row already had.
    if (parts.size() >= 3) {
        const int amount = integerOf(parts[2]);
        // Any currency other than "copper" is shown as gold, with the amount undivided.
        if (parts[1] != "copper") {
            put(row, "isgold", "1");
            put(row, "new_price", format("%d金币", amount, 0));
        } else {
            put(row, "isgold", "0");
            put(row, "new_price", format("%d万银币", amount / 10000, 0));
        }
    }
    // The limit itself still counts: 7199999 gives "1" and 7200000 gives "0". A missing time reads
    // as 0 and so gives "1".
    put(row, "line", integerOf(textOf(row, "time")) <= kLineTimeLimit ? "1" : "0");
}

void WKGeneralInfoCell::enrichTradeTechnology(engine::Dictionary* row)
{
    // Binding a row takes the frame off this kind of card, whatever the layout or an earlier
    // selection left showing.
    setChildVisible(this, kSelectionTag, false);
    const std::string tech = textOf(row, "tech");
    // The first character is the kind and the second the level: "23" gives picture "2" and the
    // name "海外贸易 Lv.3". Taking a substring at position 0 is valid for an empty text as well.
    const std::string kind = tech.substr(0, 1);
    put(row, "tech_pic", kind);
    // Order matters: the kind digit 1 to 5 picks the name at that place, counted from one.
    static const char* const kNames[] = {"哄抬卖价", "海外贸易", "垄断经营", "成功", "暴击"};
    std::string name;
    const int index = kind.empty() ? 0 : kind[0] - '0';
    // A missing level character shows as nothing rather than as a terminator.
    if (index >= 1 && index <= 5) name = std::string(kNames[index - 1]) + " Lv." + (tech.size() > 1 ? tech.substr(1, 1) : "");
    put(row, "tech_name", name);
}

// Enrichment comes before the base reload because that call binds the keys added here.
void WKGeneralInfoCell::reloadControls(engine::Dictionary* row)
{
    if (row) {
        if (scheme_ == 0) enrichGeneral(row);
        // The presence of "itemquality" alone makes a row an item, under any scheme; enrichItem
        // then takes the quality itself from "quality".
        if (row->objectForKey("itemquality")) enrichItem(row);
        if (scheme_ == 1) enrichTradeTechnology(row);
    }
    WKView::reloadControls(row);
    if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kRowButtonTag))) button->reloadData(row);
    // The next showSelect waits again. A showing already scheduled is not dropped here, as
    // showPending_ stays set.
    selectShown_ = false;
}

// --- Selection ---

void WKGeneralInfoCell::hideSelect()
{
    if (auto* frame = dynamic_cast<engine::Sprite*>(getChildByTag(kSelectionTag))) frame->setVisible(false);
    for (int tag : {kOfflineButtonTag, kOnlineButtonTag, kRowButtonTag}) {
        if (auto* button = dynamic_cast<WKButton*>(getChildByTag(tag))) button->setVisible(false);
    }
    // A showing still on its way would mark a card that is no longer selected.
    if (showPending_) unschedule(engine::selector<engine::ScheduleSelector>(&WKGeneralInfoCell::delayShow));
    showPending_ = false;
    selectShown_ = false;
}

// Shown already: the visibility is applied again at once, so a changed "online" is picked up. On
// its way: the call is ignored, which keeps a single showing scheduled. Otherwise one is
// scheduled.
void WKGeneralInfoCell::showSelect()
{
    if (selectShown_) {
        delayShow(0);
        return;
    }
    if (showPending_) return;
    showPending_ = true;
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKGeneralInfoCell::delayShow), kShowDelay);
}

void WKGeneralInfoCell::delayShow(float)
{
    // Cleared first, so a later hideSelect does not try to unschedule a showing that has already
    // run.
    showPending_ = false;
    if (auto* frame = dynamic_cast<engine::Sprite*>(getChildByTag(kSelectionTag))) frame->setVisible(true);
    auto* offline = dynamic_cast<WKButton*>(getChildByTag(kOfflineButtonTag));
    auto* online = dynamic_cast<WKButton*>(getChildByTag(kOnlineButtonTag));
    if (engine::Dictionary* row = getDictValue()) {
        // A missing "online" reads as 0 and brings up the offline button. Only one of the two is
        // shown here; hideSelect hides both.
        const bool isOnline = integerOf(textOf(row, "online")) != 0;
        if (isOnline && online) online->setVisible(true);
        if (!isOnline && offline) offline->setVisible(true);
    }
    // Needs no row, and comes on top of the choice above: with scheme 2 an online row shows both
    // buttons.
    if (scheme_ == 2 && offline) offline->setVisible(true);
    if (auto* button = dynamic_cast<WKButton*>(getChildByTag(kRowButtonTag))) button->setVisible(true);
    selectShown_ = true;
}

// --- Loader ---

WKGeneralInfoCellLoader* WKGeneralInfoCellLoader::loader()
{
    auto* made = new WKGeneralInfoCellLoader();
    made->autorelease();
    return made;
}

engine::Node* WKGeneralInfoCellLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKGeneralInfoCell::create();
}

void WKGeneralInfoCellLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName, int number,
                                                      engine::LayoutReader* reader)
{
    auto* card = dynamic_cast<WKGeneralInfoCell*>(node);
    // The name is tested for null before strcmp reads it. "scheme" ends here; other names, and
    // nodes that are not general cards, go on to the sub-view loader.
    if (card && propertyName && std::strcmp(propertyName, "scheme") == 0) {
        card->setScheme(number);
        return;
    }
    WKSubViewLoader::onHandlePropTypeInteger(node, parent, propertyName, number, reader);
}
