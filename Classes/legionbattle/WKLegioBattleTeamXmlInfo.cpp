/*
 * Sorts each legion-battle reply into either a finished battle's report, passed to the player
 * data, or waiting-room state kept in this record. `init` and `updateInfo` both offer the reply to
 * `storeReport` first and read teams only when it declines. `init` fills the lists with all
 * members it finds, while `updateInfo` goes through `updateTeam`, which filters new members and
 * then applies operations. The resource state is read before the teams because its team type
 * decides whether the defenders are rebuilt.
 */
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"

#include "core/WKPlayerDataManager.h"
#include "core/mapValues.h"
#include "legionbattle/WKLegioBattleResstatedtoInfo.h"
#include "legionbattle/WKLegioBattleWaitTeamInfo.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

namespace {

// Values of "op" in a "memberop" element; `updateTeam` ignores other values.
constexpr int kRemoveMember = 3;
constexpr int kSetLevels = 2;

// A lone element arrives as a dictionary, a repeated one as a list; anything else is none.
template <typename Visit>
void forEachElement(engine::Object* content, Visit visit)
{
    // A null content fails both casts, so callers can pass a missing key's result straight in.
    if (auto* one = dynamic_cast<engine::Dictionary*>(content)) {
        visit(one);
    } else if (auto* list = dynamic_cast<engine::Array*>(content)) {
        for (engine::Object* item : *list) {
            if (auto* element = dynamic_cast<engine::Dictionary*>(item)) visit(element);
        }
    }
}

WKLegioBattleWaitTeamInfo* findMember(engine::Array* team, int playerId)
{
    if (!team) return nullptr;
    for (engine::Object* item : *team) {
        // Unchecked cast: a list given to `setAttackTeam` or `setDefendTeam` must hold only this
        // type.
        auto* member = static_cast<WKLegioBattleWaitTeamInfo*>(item);
        if (member->getPlayerid() == playerId) return member;
    }
    return nullptr;
}

}  // namespace

WKLegioBattleTeamXmlInfo* WKLegioBattleTeamXmlInfo::create(engine::Dictionary* reply)
{
    return engine::createAutoreleased<WKLegioBattleTeamXmlInfo>(reply);
}

WKLegioBattleTeamXmlInfo::WKLegioBattleTeamXmlInfo()
    : attackTeam_(engine::Array::create()), defendTeam_(engine::Array::create())
{
}

WKLegioBattleTeamXmlInfo::~WKLegioBattleTeamXmlInfo() = default;

bool WKLegioBattleTeamXmlInfo::storeReport(engine::Dictionary* reply)
{
    // Tests only that the key is present, not its type. A "resstatedto" of another type therefore
    // never replaces the stored report.
    if (reply->objectForKey("resstatedto")) return false;
    // A reply that carries neither a state nor a battle stores an empty report in place of the
    // current one, so no earlier war's battle outlives it; an empty report has nothing to play.
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(WKLegioBattleXmlInfo::create(reply));
    return true;
}

bool WKLegioBattleTeamXmlInfo::init(engine::Dictionary* reply)
{
    // The null test must come first, as `storeReport` uses the reply unchecked. Returning true
    // keeps the empty record instead of making creation fail.
    if (!reply || storeReport(reply)) return true;
    auto* state = dynamic_cast<engine::Dictionary*>(reply->objectForKey("resstatedto"));
    if (!state) return true;
    setResstatedto(WKLegioBattleResstatedtoInfo::create(state));
    // Members of several team elements end up in one list: two elements with two and three members
    // give five entries. `Makemode` is not looked at here, unlike in `updateTeam`.
    forEachElement(reply->objectForKey("attteam"), [this](engine::Dictionary* team) {
        forEachElement(team->objectForKey("member"),
                       [this](engine::Dictionary* m) { attackTeam_->addObject(WKLegioBattleWaitTeamInfo::create(m)); });
    });
    forEachElement(reply->objectForKey("defteam"), [this](engine::Dictionary* team) {
        forEachElement(team->objectForKey("member"),
                       [this](engine::Dictionary* m) { defendTeam_->addObject(WKLegioBattleWaitTeamInfo::create(m)); });
    });
    setIsLeader(mapInt(reply, "isjtz"));
    return true;
}

void WKLegioBattleTeamXmlInfo::updateInfo(engine::Dictionary* reply)
{
    if (!reply || storeReport(reply)) return;
    // When this value is no dictionary, the earlier state stays and still decides the rebuild
    // below.
    if (auto* state = dynamic_cast<engine::Dictionary*>(reply->objectForKey("resstatedto"))) {
        setResstatedto(WKLegioBattleResstatedtoInfo::create(state));
    }
    if (auto* team = dynamic_cast<engine::Dictionary*>(reply->objectForKey("attteam"))) {
        updateTeam(team, attackTeam_, false);
    }
    if (auto* team = dynamic_cast<engine::Dictionary*>(reply->objectForKey("defteam"))) {
        // Type 0 stands in while no state is known, so the defenders are then added to and not
        // rebuilt.
        const int type = resstatedto_ ? resstatedto_->getTeamtype() : 0;
        updateTeam(team, defendTeam_, type == 1 || type == 2);
    }
}

void WKLegioBattleTeamXmlInfo::updateTeam(engine::Dictionary* team, engine::Array* members, bool rebuild)
{
    if (!members) return;
    if (engine::Object* added = team->objectForKey("member")) {
        // Cleared only when the reply brings members, so a reply with operations alone keeps the
        // list. With five members listed and two accepted new ones, a rebuild leaves two; without
        // it there are seven.
        if (rebuild) members->removeAllObjects();
        forEachElement(added, [members](engine::Dictionary* m) {
            WKLegioBattleWaitTeamInfo* member = WKLegioBattleWaitTeamInfo::create(m);
            if (member->getMakemode() == 0) members->addObject(member);
        });
    }
    // Runs after the additions, so an operation can act on a member that came in the same reply.
    forEachElement(team->objectForKey("memberop"), [members](engine::Dictionary* op) {
        WKLegioBattleWaitTeamInfo* member = findMember(members, mapInt(op, "playerid"));
        // An operation for a player who is not listed is skipped.
        if (!member) return;
        switch (mapInt(op, "op")) {
        case kRemoveMember:
            // The search loop has ended by now, so the list is not changed while being walked. The
            // member may be freed here and must not be used afterwards.
            members->removeObject(member);
            break;
        case kSetLevels:
            member->setAttlv(mapInt(op, "attlv"));
            member->setDeflv(mapInt(op, "deflv"));
            break;
        default:
            break;
        }
    });
}

WKLegioBattleWaitTeamInfo* WKLegioBattleTeamXmlInfo::findAttackTeamInfo(int playerId) const
{
    return findMember(attackTeam_, playerId);
}

WKLegioBattleWaitTeamInfo* WKLegioBattleTeamXmlInfo::findDefendTeamInfo(int playerId) const
{
    return findMember(defendTeam_, playerId);
}

WKLegioBattleResstatedtoInfo* WKLegioBattleTeamXmlInfo::getResstatedto() const
{
    return resstatedto_;
}

void WKLegioBattleTeamXmlInfo::setResstatedto(WKLegioBattleResstatedtoInfo* info)
{
    resstatedto_ = info;
}

engine::Array* WKLegioBattleTeamXmlInfo::getAttackTeam() const
{
    return attackTeam_;
}

void WKLegioBattleTeamXmlInfo::setAttackTeam(engine::Array* team)
{
    attackTeam_ = team;
}

engine::Array* WKLegioBattleTeamXmlInfo::getDefendTeam() const
{
    return defendTeam_;
}

void WKLegioBattleTeamXmlInfo::setDefendTeam(engine::Array* team)
{
    defendTeam_ = team;
}
