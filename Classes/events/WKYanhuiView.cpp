// The banquet view's derived keys, its seats and the wine list of the player's own seat.
#include "events/WKYanhuiView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {

// Prepares banquet data for display by writing extra keys into the received dictionaries, then
// lets the base class bind them and places the seats. The player's role is found by comparing
// names: no host, somebody else as host, or the player as host. The seats are sub-views of their
// own, each bound to its member's dictionary, so anything a seat shows has to be written there
// first. Every reload replaces the seats of the last one.
constexpr const char* kSeatLayout = "ui/yanhui_weizhi";
constexpr const char* kOrdinaryBanquet = "普通宴会";

engine::String* text(const char* value)
{
    return engine::String::create(value);
}

// Empty when there is no player or no name. dealDict compares it only with a non-empty host name,
// so an unknown player is never taken for the host there.
std::string playerName()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    engine::String* name = player ? player->getPlayername() : nullptr;
    return name ? name->getString() : std::string();
}

// Only the dictionary is checked for null; the code relies on valueForKey returning a string
// object for a missing key as well.
std::string stringAt(engine::Dictionary* dictionary, const char* key)
{
    return dictionary ? dictionary->valueForKey(key)->getString() : std::string();
}

}  // namespace

WKYanhuiView* WKYanhuiView::create()
{
    return engine::createAutoreleased<WKYanhuiView>();
}

WKYanhuiView::WKYanhuiView() = default;
WKYanhuiView::~WKYanhuiView() = default;

const char* WKYanhuiView::getClassName() const
{
    return "WKYanhuiView";
}

engine::Array* WKYanhuiView::getWeizhiArray() const { return weizhiArray_; }
void WKYanhuiView::setWeizhiArray(engine::Array* seats) { weizhiArray_ = seats; }

void WKYanhuiView::reloadControls(engine::Dictionary* dictionary)
{
    // The order matters: the base class binds the keys that dealDict derives, so they must be
    // written before it runs.
    dealDict(dictionary);
    WKSubView::reloadControls(dictionary);
    dealMembers(dictionary);
}

void WKYanhuiView::dealDict(engine::Dictionary* dictionary)
{
    if (!dictionary) return;
    engine::String* hostName = valueForKeyPath(dictionary, "creator.name");
    const std::string host = hostName ? hostName->getString() : std::string();
    engine::Array* teams = arrayForKey(dictionary, "team");
    // Runs a callback on each team row; a missing list and entries that are not dictionaries are
    // passed over.
    auto eachTeam = [teams](auto&& visit) {
        if (!teams) return;
        for (engine::Object* object : *teams) {
            if (auto* row = dynamic_cast<engine::Dictionary*>(object)) visit(row);
        }
    };

    // No host means the player is in no banquet, so both flags go to "0" on every row. The
    // banquet's own keys are left as they came.
    if (host.empty()) {
        eachTeam([](engine::Dictionary* row) {
            row->setObject(text("0"), "myteam");
            row->setObject(text("0"), "haveteam");
        });
        return;
    }
    if (host != playerName()) {
        // The player is a guest: "dinner_type" becomes "0", and "myteam" marks the row of the
        // banquet the player sits in, found by its creator's name.
        dictionary->setObject(text("0"), "dinner_type");
        eachTeam([&host](engine::Dictionary* row) {
            row->setObject(text(stringAt(row, "creator") == host ? "1" : "0"), "myteam");
            row->setObject(text("1"), "haveteam");
        });
        return;
    }
    eachTeam([&host, dictionary](engine::Dictionary* row) {
        row->setObject(text("1"), "haveteam");
        const bool own = stringAt(row, "creator") == host;
        row->setObject(text(own ? "1" : "0"), "myteam");
        // Other rows get just the two flags; the type and the gold price are taken from the host's
        // own row.
        if (!own) return;
        // An ordinary banquet yields "dinner_type" 1 with the price from "golddinnercost1"; any
        // other type yields 2 with "golddinnercost2".
        const bool ordinary = stringAt(row, "type") == kOrdinaryBanquet;
        dictionary->setObject(text(ordinary ? "1" : "2"), "dinner_type");
        dictionary->setObject(engine::String::create(stringAt(dictionary, ordinary ? "golddinnercost1" : "golddinnercost2")),
                              "dinner_gold");
    });
    const std::string members = stringAt(dictionary, "membernum");
    // Gold is allowed while members are short: 3 of at least 5 gives "1", 5 of 5 gives "0". A
    // missing count also gives "0", so absent data does not pass for an empty table.
    const bool allowGold =
        !members.empty() && integerForKey(dictionary, "membernum") < integerForKey(dictionary, "minmembernum");
    dictionary->setObject(text(allowGold ? "1" : "0"), "allowgold");
}

void WKYanhuiView::dealMembers(engine::Dictionary* dictionary)
{
    // Seats from the previous reload are children of this view and would remain under the new ones
    // if they were not removed. The cast relies on addSeat being the one that fills the array.
    if (weizhiArray_) {
        for (engine::Object* seat : *weizhiArray_) static_cast<engine::Node*>(seat)->removeFromParent();
        setWeizhiArray(nullptr);
    }
    engine::Dictionary* host = dictForKey(dictionary, "creator");
    if (!host) return;
    // Has to exist before the first addSeat, which appends to it without a check.
    setWeizhiArray(engine::Array::create());
    addSeat(dictionary, host, kHostMarkerTag);

    engine::Array* guests = arrayForKey(dictionary, "guest");
    if (!guests) return;
    int index = 0;
    for (engine::Object* object : *guests) {
        if (auto* guest = dynamic_cast<engine::Dictionary*>(object)) addSeat(dictionary, guest, kFirstGuestMarkerTag + index);
        // Counts skipped entries too, so guest j keeps marker 1000 + j: if entry 1 is unusable,
        // entry 2 still sits at 1002.
        ++index;
    }
}

void WKYanhuiView::addSeat(engine::Dictionary* banquet, engine::Dictionary* member, int markerTag)
{
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    reader->release();  // the Ref holds the only count
    auto* seat = dynamic_cast<WKSubView*>(reader->readNodeGraphFromFile(kSeatLayout));
    if (!seat) return;
    if (auto* marker = dynamic_cast<engine::Sprite*>(getChildByTag(markerTag))) {
        const engine::Size size = marker->getContentSize();
        // Moves back by half the marker's size, from its centre to its lower left corner: a marker
        // of 80 x 60 at (200, 150) puts the seat at (160, 120). Without a marker the seat is still
        // added, at its default position.
        seat->setPosition(engine::Point(marker->getPosition().x - size.width / 2, marker->getPosition().y - size.height / 2));
    }
    const bool isMe = stringAt(member, "name") == playerName();
    // "isme" and the wine list must be in the member's dictionary before reloadControls binds the
    // seat to it.
    member->setObject(text(isMe ? "1" : "0"), "isme");
    if (isMe) setWineInfo(banquet, member);
    seat->reloadControls(member);
    addChild(seat, 2, -1);
    weizhiArray_->addObject(seat);
}

void WKYanhuiView::setWineInfo(engine::Dictionary* banquet, engine::Dictionary* member)
{
    auto* wines = banquet ? dynamic_cast<engine::Array*>(banquet->objectForKey("wine")) : nullptr;
    if (!wines || !member) return;
    const std::string chosen = stringAt(banquet, "playerwineid");
    for (engine::Object* object : *wines) {
        auto* wine = dynamic_cast<engine::Dictionary*>(object);
        if (!wine) continue;
        // The chosen id is repeated on every wine, so each row can be compared with it from its
        // own data.
        wine->setObject(engine::String::create(chosen), "playerwineid");
        std::string name = stringAt(wine, "name");
        stripHTMLTags(name);
        // Compared after the tags are stripped, so a marked-up "默认" is renamed as well. The result
        // goes under "newname", and "name" keeps the received text.
        if (name == "默认") name = "二锅头";
        wine->setObject(engine::String::create(name), "newname");
    }
    member->setObject(wines, "newwine");
}

WKYanhuiViewLoader* WKYanhuiViewLoader::loader()
{
    auto* made = new WKYanhuiViewLoader();
    made->autorelease();
    return made;
}

engine::Node* WKYanhuiViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKYanhuiView::create();
}
