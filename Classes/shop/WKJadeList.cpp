/*
 * Shows a fixed set of jade kinds and looks up auction offers for the one tapped. The constructor
 * loads the sprite frames, init turns the table into the list's items, and a tap sends the chosen
 * kind's "mid" to the server. The reply is written into the selected item's own dictionary, and a
 * value-changed event then tells listeners to read it there. The selected item is thus what links
 * the tap, the reply and the listeners.
 */
#include "shop/WKJadeList.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstring>
#include <string>

namespace {

// Each member is copied in init to the item key of the same name; cellTapped later reads "mid"
// back as the kind to ask for.
struct JadeKind {
    const char* mid;
    const char* img;
    const char* name;
    const char* intro;
};

// The order here is the order of the items in the list.
const JadeKind kJadeKinds[] = {
    {"6", "yushi_pic_puyu6.png", "和田璞玉",
     "   又名昆仑玉，原产西域莎车国、于阗国，是有名的软玉石品种。玉坚重，声悦耳，质细腻，晶莹端美。是难得之珍品，收藏潜力巨大。"},
    {"5", "yushi_pic_puyu5.png", "缅甸璞玉",
     "   又称翡翠玉 ，主要产于缅北猛拱一带，曾在我国的清末民初风行一时。好的翡翠颜色既鲜亮又平和，有很高的 "
     "保值和收藏价值，故而称为“玉中之王”。"},
    {"4", "yushi_pic_puyu4.png", "祁连璞玉",
     "   产于祁连山中，位于甘肃酒泉附近，也称酒泉玉。其色彩典雅、造型独特、质地细腻、意境无穷，是玉中佳品，被称为中国"
     "五大玉种之一，自古就有“祁连美玉甲天下”之说。"},
    {"3", "yushi_pic_puyu3.png", "关东璞玉",
     "   又称岫玉，产自关东地区，为中国历史上的四大名玉之一。质地坚实而温润，细腻而圆融，是一种珍贵的璞玉。"},
};

constexpr const char* kCellLayout = "yushi_puyu";
constexpr float kCellHeight = 105;
constexpr float kCellWidth = 115;
constexpr const char* kSelectionFrame = "ui/ccbResources/waicheng/yushi/yushi_pic_youwupinkuangxuanzhong.png";

}  // namespace

WKJadeList* WKJadeList::create()
{
    return engine::createAutoreleased<WKJadeList>();
}

WKJadeList::WKJadeList()
{
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile(kFramePack, nullptr);
    // This hold on the frames is paired with the release in the destructor; the two must stay
    // balanced.
    WKResourceManager::sharedInstance()->retainSpriteFramesWithFile(kFramePack);
}

WKJadeList::~WKJadeList()
{
    // The list is the target of its own requests, so a reply still under way must not be delivered
    // once it is destroyed.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(this);
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kFramePack);
}

const char* WKJadeList::getClassName() const { return "WKJadeList"; }

bool WKJadeList::init()
{
    if (!WKHorizontalListContainer::init()) return false;
    setCellCCB(kCellLayout);
    setCellHeight(kCellHeight);
    setCellWidth(kCellWidth);
    setSelectedFrame(kSelectionFrame);
    engine::Array* items = engine::Array::create();
    for (const JadeKind& kind : kJadeKinds) {
        engine::Dictionary* item = engine::Dictionary::create();
        item->setObject(engine::String::create(kind.img), "img");
        item->setObject(engine::String::create(kind.mid), "mid");
        item->setObject(engine::String::create(kind.name), "name");
        item->setObject(engine::String::create(kind.intro), "intro");
        items->addObject(item);
    }
    setItems(items);
    return true;
}

void WKJadeList::cellTapped(engine::Object* sender)
{
    // The base class takes the tap first, so that getDictValue below gives the item now selected.
    WKHorizontalListContainer::cellTapped(sender);
    engine::Dictionary* item = getDictValue();
    auto* mid = item ? dynamic_cast<engine::String*>(item->objectForKey("mid")) : nullptr;
    if (!mid) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(mid, "mid");
    // The numbers are passed as text, like the "mid" beside them.
    params->setObject(engine::String::create("10000"), "count");
    params->setObject(engine::String::create("0"), "page");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "gamblingStone", "getAuctionInfo", params,
                                                                 kOffersTag, true);
}

void WKJadeList::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A reply with another tag, an error or no data changes nothing and raises no event, so the
    // item keeps its earlier result.
    if (!tag || std::strcmp(tag, kOffersTag) != 0 || (error && error[0] != '\0') || !data) return;
    engine::Dictionary* item = getDictValue();
    if (!item) return;
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without a player record or name this is empty, so no named seller is taken for the player.
    const std::string own = player && player->getPlayername() ? player->getPlayername()->getString() : std::string();

    engine::Dictionary* first = nullptr;
    int count = 0;
    if (engine::Array* offers = arrayForKey(data, "playerrawmaterialdto")) {
        for (engine::Object* object : *offers) {
            auto* offer = dynamic_cast<engine::Dictionary*>(object);
            if (!offer) continue;
            auto* seller = dynamic_cast<engine::String*>(offer->objectForKey("sellername"));
            // The player's own offers are neither counted nor shown. An offer with no seller name
            // counts as someone else's.
            if (seller && seller->getString() == own) continue;
            ++count;
            // The first one in the server's order is kept: with sellers own, A and B the item gets
            // A's offer and a count of 2.
            if (!first) first = offer;
        }
    }
    // Without another seller's offer the kind shows none: an earlier offer may be sold already.
    if (first) {
        item->setObject(first, "playerrawmaterialdto");
    } else {
        item->removeObjectForKey("playerrawmaterialdto");
    }
    // Written even when it is "0", so a count from an earlier reply does not remain.
    item->setObject(engine::String::createWithFormat("%d", count), "rowscount");
    // Sent after the item is complete, because listeners may read the offer and the count as soon
    // as it arrives.
    sendActionsForControlEvents(engine::kControlEventValueChanged);
}
