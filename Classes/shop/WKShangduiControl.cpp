// The trade board: cards by presence, combos and recent trades.
#include "shop/WKShangduiControl.h"

#include "core/XmlParser.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKPanelPage.h"
#include "framework/WKDetailPanel.h"
#include "shop/WKShangduiItem.h"
#include "shop/tradeValues.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Control.h"

#include <string>

namespace {

// Keeps twelve merchant cards in step with the page data. init creates them under tags 101 to 112,
// and later code finds them by those tags. reloadData gives the cards their records, flips those
// showing the wrong side, then fills the combos and recent trades, whose nodes belong to the
// parent. requestDidFinish renews only records and traded marks and flips nothing. A tapped card's
// record becomes the board's value through buttonTapped, and a finished action in the detail panel
// closes that panel and loads the page again.
constexpr const char* kUnknownCondition = "达成条件未知";
constexpr const char* kMerchantFile = "datafiles/tongshang.xml";
// Looked up on a card, so it does not clash with merchant 2's card, which has tag 102 on the
// board.
constexpr int kTradedMarkTag = 102;

// Only ids 1 to kMerchantCount have a card; any other, however large, has none.
WKShangduiItem* cardOf(engine::Node* board, int id)
{
    // Checked before the tag is added up, so a huge id cannot overflow the sum. Id 12 leads to tag
    // 112, id 13 to no card.
    if (id < 1 || id > WKShangduiItem::kMerchantCount) return nullptr;
    return dynamic_cast<WKShangduiItem*>(board->getChildByTag(WKShangduiControl::kCardTagBase + id));
}

int merchantIdOf(engine::Dictionary* record)
{
    return integerForKey(record, "textilemerchantid");
}

// Covers firstTag up to firstTag + count - 1, so 800 with 4 means 800 to 803. Nodes without a
// configuration are skipped, and a null parent ends the loop at once.
void reloadControlsOf(engine::Node* parent, int firstTag, int count, engine::Dictionary* data)
{
    for (int tag = firstTag; parent && tag < firstTag + count; ++tag) {
        if (WKControlConfig* config = configOf(parent->getChildByTag(tag))) config->reloadData(data);
    }
}

// A missing entry and one that is not a string count as empty too.
bool isEmptyAt(engine::Dictionary* data, const std::string& key)
{
    auto* text = dynamic_cast<engine::String*>(data->objectForKey(key));
    return !text || text->getString().empty();
}

}  // namespace

WKShangduiControl* WKShangduiControl::create()
{
    return engine::createAutoreleased<WKShangduiControl>(engine::Rect());
}

WKShangduiControl::WKShangduiControl()
{
    // Until the first reload ends, getChildByIndex stores the requested index instead of
    // answering.
    setWaitingForData(true);
}

WKShangduiControl::~WKShangduiControl() = default;

const char* WKShangduiControl::getClassName() const
{
    return "WKShangduiControl";
}

bool WKShangduiControl::init(const engine::Rect& rect)
{
    if (!WKControl::init()) return false;
    setContentSize(rect.size);
    setPosition(rect.origin);
    // reloadData empties and refills this array, so it has to exist before the first reload.
    setCanFlipItems(engine::Array::create());
    for (int id = 1; id <= WKShangduiItem::kMerchantCount; ++id) {
        WKShangduiItem* card = WKShangduiItem::create(id);
        if (!card) return false;
        card->setOwner(this);
        card->setAnchorPoint(engine::Point(0, 0));
        // Columns are 105 apart: card 6 ends the upper row at x 525, card 7 starts the lower one
        // at x 0.
        card->setPosition(id <= 6 ? engine::Point((id - 1) * 105.0f, 88) : engine::Point((id - 7) * 105.0f, -10));
        addChild(card, 0, kCardTagBase + id);
    }
    return true;
}

WKDetailPanel* WKShangduiControl::getInfoPanel() const { return infoPanel_; }
void WKShangduiControl::setInfoPanel(WKDetailPanel* panel) { infoPanel_ = panel; }
engine::Array* WKShangduiControl::getCanFlipItems() const { return canFlipItems_; }
void WKShangduiControl::setCanFlipItems(engine::Array* cards) { canFlipItems_ = cards; }

// --- Page data ---

void WKShangduiControl::reloadData(engine::Dictionary* data)
{
    // Without a key or a list under it, cards, combos and recent trades stay as they are, and only
    // the waiting state ends.
    engine::Array* records = getKey().empty() ? nullptr : arrayForKey(data, getKey());
    if (records) {
        // One slot more than there are merchants, so an id is its own index; slot 0 stays unused.
        bool present[WKShangduiItem::kMerchantCount + 1] = {};
        for (engine::Object* entry : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(entry);
            if (!record || !record->objectForKey("textilemerchantid")) continue;
            const int id = merchantIdOf(record);
            WKShangduiItem* card = cardOf(this, id);
            if (!card) continue;
            // The record goes on to the server with its id as a plain integer.
            record->setObject(engine::String::create(std::to_string(id)), "textilemerchantid");
            card->setDictValue(record);
            // A merchant not traded with any more loses the mark.
            if (engine::Sprite* mark = card->getAlreadyTongshang()) mark->setVisible(integerForKey(record, "state") != 0);
            present[id] = true;
        }
        // Emptied only when a list has arrived, so it then holds the flips of this reload alone.
        canFlipItems_->removeAllObjects();
        for (int id = 1; id <= WKShangduiItem::kMerchantCount; ++id) {
            WKShangduiItem* card = cardOf(this, id);
            // A card is left alone when its side already fits: front for a merchant in the list,
            // back for one that is not. A merchant who has just appeared still shows the back, so
            // that card flips.
            if (!card || card->isFrontShown() == present[id]) continue;
            card->flip();
            canFlipItems_->addObject(card);
        }
        engine::Array* combos = arrayForKey(data, "tradecombodto");
        // The first two combos have places on the page, tags 800 to 803 and 900 to 903; further
        // ones are ignored.
        if (combos && combos->count() > 0) fillCombo(combos->objectAtIndex(0), kFirstComboTag);
        if (combos && combos->count() > 1) fillCombo(combos->objectAtIndex(1), kSecondComboTag);
        fillRecent(data);
    }
    setWaitingForData(false);
}

void WKShangduiControl::fillCombo(engine::Object* entry, int firstTag)
{
    auto* combo = dynamic_cast<engine::Dictionary*>(entry);
    if (!combo) return;
    std::vector<std::string> pieces;
    auto* info = dynamic_cast<engine::String*>(combo->objectForKey("info"));
    if (info) split(info->getString(), ",", pieces);
    // "info" is a comma list spread over numbered keys: "a,b" gives "info0" as "a" and "info1" as
    // "b".
    for (size_t i = 0; i < pieces.size(); ++i) {
        combo->setObject(engine::String::create(pieces[i]), "info" + std::to_string(i));
    }
    // Runs after the split, so only gaps are filled: with "a,b" just "info2" gets the unknown
    // text.
    for (const char* key : {"info0", "info1", "info2"}) {
        if (isEmptyAt(combo, key)) combo->setObject(engine::String::create(kUnknownCondition), key);
    }
    reloadControlsOf(getParent(), firstTag, kComboControls, combo);
}

void WKShangduiControl::fillRecent(engine::Dictionary* data)
{
    engine::Node* parent = getParent();
    if (!parent) return;
    // The five places are cleared first; otherwise a shorter list would leave older trades
    // standing in the rest.
    for (int i = 0; i < kRecentShown; ++i) {
        if (engine::Node* picture = parent->getChildByTag(kRecentPictureTag + i)) picture->setVisible(false);
        if (auto* name = dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(kRecentNameTag + i))) name->setString("");
    }
    engine::Array* recent = arrayForKey(data, "recent");
    for (unsigned i = 0; recent && i < recent->count() && i < static_cast<unsigned>(kRecentShown); ++i) {
        auto* trade = dynamic_cast<engine::Dictionary*>(recent->objectAtIndex(i));
        if (!trade) continue;
        const int index = static_cast<int>(i);
        auto* pictureName = dynamic_cast<engine::String*>(trade->objectForKey("pic"));
        auto* picture = dynamic_cast<engine::Sprite*>(parent->getChildByTag(kRecentPictureTag + index));
        // The name becomes part of a file path, so it is checked first. A refused name leaves the
        // picture hidden, while the trade's name below is still set.
        if (pictureName && picture && acceptedPictureName(pictureName->getString(), "trade board")) {
            const std::string path = "ui/ccbResources/tongshang/" + pictureName->getString() + ".jpg";
            // The picture becomes visible only once its texture has loaded.
            if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(path)) {
                picture->setTexture(texture);
                picture->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
                picture->setScale(0.7f);
                picture->setVisible(true);
            }
        }
        if (auto* name = dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(kRecentNameTag + index))) {
            name->setString(trade->valueForKey("name")->getString());
        }
    }
}

// --- Replies, taps and the tutorial ---

void WKShangduiControl::requestDidFinish(const char*, engine::Dictionary* data, const char*)
{
    // Tag and error are not looked at: a reply without the merchant list falls back to the data
    // file.
    engine::Array* records = data ? arrayForKey(data, "textilemerchant") : nullptr;
    // Noted before the fallback replaces the list, because records from the file must not show a
    // traded mark.
    const bool fromReply = records != nullptr;
    if (!records) records = arrayForKey(dictFromXml(kMerchantFile), "textilemerchant");
    for (int id = 1; id <= WKShangduiItem::kMerchantCount; ++id) {
        // Hiding the marks first clears them for merchants the new list leaves out.
        WKShangduiItem* card = cardOf(this, id);
        if (engine::Node* mark = card ? card->getChildByTag(kTradedMarkTag) : nullptr) mark->setVisible(false);
    }
    for (unsigned i = 0; records && i < records->count(); ++i) {
        auto* record = dynamic_cast<engine::Dictionary*>(records->objectAtIndex(i));
        if (!record || !record->objectForKey("textilemerchantid")) continue;
        WKShangduiItem* card = cardOf(this, merchantIdOf(record));
        if (!card) continue;
        // The card is asked before it takes the new record, and the answer is written into that
        // record, so the permission carries over.
        if (card->isAllowed()) record->setObject(engine::String::create("1"), "allow");
        card->setDictValue(record);
        if (engine::Node* mark = card->getChildByTag(kTradedMarkTag)) {
            mark->setVisible(fromReply && integerForKey(record, "state") != 0);
        }
    }
}

engine::Node* WKShangduiControl::getChildByIndex(int index)
{
    if (getWaitingForData()) {
        // The index is kept for when the data arrives, as no card has been flipped to fit it yet.
        setPendingChildIndex(index);
        return nullptr;
    }
    // From here on the index plays no part: the answer is the first flipped card, or null if none
    // flipped.
    if (!canFlipItems_ || canFlipItems_->count() == 0) return nullptr;
    auto* card = dynamic_cast<WKShangduiItem*>(canFlipItems_->objectAtIndex(0));
    return card ? card->getFront() : nullptr;
}

void WKShangduiControl::buttonTapped(engine::Object* sender)
{
    auto* card = dynamic_cast<WKShangduiItem*>(sender);
    if (!card) return;
    // The value must be in place before the event goes out, so that listeners read the tapped
    // merchant's record.
    setDictValue(card->getDictValue());
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}

void WKShangduiControl::detailDidFinishSomeAction(engine::Dictionary*)
{
    if (infoPanel_) infoPanel_->close();
    // The reload takes place only when the board sits directly on a WKPanelPage.
    if (auto* page = dynamic_cast<WKPanelPage*>(getParent())) page->loadPageData();
}
