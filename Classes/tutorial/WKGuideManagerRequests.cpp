/*
 * Sends the tutorial's web requests and drives what follows from each reply. Every request leaves
 * through `sendGuideRequest` under a text tag, and `requestDidFinish` picks the next step by that
 * tag alone, so a tag's spelling is part of the control flow. The longest path is the catch-up
 * chain: buildings, then technologies, then two generals, with a temp flag that reads "0" while it
 * runs and "1" once `finishAnalysis` is reached. A second path, with tags starting "in_", reads
 * two levels and ends in `enterGame`. Replies are kept in `buildingInfo_`, `techInfo_` and
 * `generalInfo_`, which the analyze methods read to decide what to send.
 */
#include "tutorial/guideManagerParts.h"

#include "core/numbers.h"

using namespace guideManagerParts;

// --- The tutorial's requests --------------------------------------------------------------------

void WKGuideManager::sendGuideRequest(const char* module, const char* command, engine::Dictionary* parameters,
                                      const std::string& tag, bool busy)
{
    // Counts the request before it leaves, so a reply that comes back at once already finds its
    // entry. Equal tags share one counter: two open "fastC" requests make it 2, and each reply
    // takes one off.
    ++pendingTags_[tag];
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, module, command, parameters, tag.c_str(), busy);
}

bool WKGuideManager::isRequestPending(const std::string& tag) const
{
    // Looks the tag up with `find`, since indexing would add an entry for a tag that was merely
    // asked about.
    auto it = pendingTags_.find(tag);
    return it != pendingTags_.end() && it->second > 0;
}

void WKGuideManager::fightArmy(int armyId)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text(decimal(armyId)), "armyId");
    sendGuideRequest("battle", "battleArmy", parameters, "battleArmy", false);
}

// `args` is a flat list of pairs, technology id then number of upgrades. For 3, 2, 5, 1 it sends
// techId 3 under "upgradeTech,3,2" and techId 5 under "upgradeTech,5,1". Just one upgrade per id
// leaves here; the count travels in the tag, and `requestDidFinish` sends the rest one by one. A
// pair with a value of zero or less is skipped, and so is a last id without a count.
void WKGuideManager::upgradeTech(engine::Array* args)
{
    if (!args) return;
    int pending = 0;
    for (unsigned i = 0; i < args->count(); ++i) {
        const int value = toInt(textOf(args->objectAtIndex(i)));
        if (i % 2 == 0) {
            pending = value;
            continue;
        }
        if (pending > 0 && value > 0) {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(text(decimal(pending)), "techId");
            sendGuideRequest("tech", "upgradeTech", parameters, "upgradeTech," + decimal(pending) + "," + decimal(value),
                             false);
        }
        pending = 0;
    }
}

void WKGuideManager::transferArea()
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text("2"), "areaId");
    sendGuideRequest("world", "transferArea", parameters, "transferArea", true);
}

// Starts the catch-up chain. The flag is lowered before the request is sent, so that a
// `finishAnalysis` run from the reply is the later write and is not undone.
void WKGuideManager::getBuildingInfo()
{
    setTemp(kAnalysisOverKey, "0");
    sendGuideRequest("", "mainCity", nullptr, "mainCity", false);
}

void WKGuideManager::sendUpdateBuilding(int id)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text(decimal(id)), "player_BuildingId");
    sendGuideRequest("mainCity", "upgradeLevel", parameters, "upgradeLevel", false);
}

void WKGuideManager::getTechInfo()
{
    sendGuideRequest("tech", "getTech", nullptr, "getTech", false);
}

void WKGuideManager::getGeneralInfo()
{
    sendGuideRequest("general", "getOnlineSimpleGeneralInfo", nullptr, "getOnlineSimpleGeneralInfo", false);
}

// First half of an exchange in two steps: the reply to this tag makes `requestDidFinish` send
// "cdRecoverConfirm".
void WKGuideManager::trainCDRecover()
{
    sendGuideRequest("general", "cdRecover", nullptr, "in_trainCDRecover", true);
}

// Does nothing until both temp values are filled in. The reply to "in_upgradeMyEquip_1" triggers a
// second upgrade under "in_upgradeMyEquip_2", and no branch answers that tag, so one call makes at
// most two upgrades.
void WKGuideManager::updateChiXiaJian()
{
    const std::string storeId = tempText("guide_chixiajian_storeid");
    const std::string magic = tempText("guide_chixiajian_magic");
    if (storeId.empty() || magic.empty()) return;
    if (!isPlainInteger(storeId)) {
        engine::log("guide: store id refused");
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text(magic), "magic");
    parameters->setObject(text(storeId), "storeId");
    parameters->setObject(text("0"), "gold");
    sendGuideRequest("equip", "upgradeMyEquip", parameters, "in_upgradeMyEquip_1", false);
}

// Asks for the equipment list first, because the store id needed for binding is taken from the
// reply, where an unbound item is looked for.
void WKGuideManager::BindChiXiaJian()
{
    sendGuideRequest("equip", "getUpgradeInfo", nullptr, "in_bind_getChiXiaJianStoreId", false);
}

// Raises the flag and returns at once; no request is sent or counted here. While the flag is up
// and `curGuideNodes_` is empty, a failed request whose tag lacks "in_" can make
// `requestDidFinish` drop the step through `clearGuide`.
void WKGuideManager::waitAllTechUpdateOver()
{
    isGuideRun_ = true;
}

// Flattens the rows into `buildingInfo_` under keys made from the building kind. A row with
// buildid 6, id 4021 and buildlevel 18 becomes "6_id" = "4021" and "6_level" = "18". A later row
// of the same kind overwrites the earlier one, which is how an upgrade reply refreshes the level.
void WKGuideManager::recordBuildingInfo(engine::Array* rows)
{
    if (!rows) return;
    if (!buildingInfo_) buildingInfo_ = engine::Dictionary::create();
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (!row) continue;
        const int kind = entryInt(row, "buildid");
        // These kinds must match the list in `analyzeBuildingInfo`: a kind checked there but not
        // stored here would look absent and end the chain.
        if (kind != 1 && kind != 6 && kind != 5) continue;
        buildingInfo_->setObject(text(decimal(entryInt(row, "id"))), decimal(kind) + "_id");
        buildingInfo_->setObject(text(decimal(entryInt(row, "buildlevel"))), decimal(kind) + "_level");
    }
}

// Raises one building at a time, in the order 1, 6, 5, until each has reached level 20. With
// levels 20, 19 and 12 it sends the upgrade for kind 6 and returns; the "upgradeLevel" reply
// stores the new level and calls it again. True means that all three are done. False means either
// that a request is under way or that the chain has ended, so a caller must not go on to the
// technologies.
bool WKGuideManager::analyzeBuildingInfo()
{
    for (int kind : {1, 6, 5}) {
        const std::string key = decimal(kind);
        if (!buildingInfo_ || !buildingInfo_->objectForKey(key + "_id")) {
            // Nothing to raise: the chain stops here.
            finishAnalysis();
            return false;
        }
        const int level = toInt(textOf(buildingInfo_->objectForKey(key + "_level")));
        if (level <= 19) {
            sendUpdateBuilding(toInt(textOf(buildingInfo_->objectForKey(key + "_id"))));
            return false;
        }
    }
    return true;
}

// Lists the technologies still below level 16. One with no stored level counts as below, so before
// any reply is stored all five ids are returned.
std::vector<int> WKGuideManager::getUpdateTechID() const
{
    std::vector<int> ids;
    for (int id : {1, 3, 4, 5, 6}) {
        engine::Object* level = techInfo_ ? techInfo_->objectForKey(decimal(id)) : nullptr;
        if (!level || toInt(textOf(level)) <= 15) ids.push_back(id);
    }
    return ids;
}

// Sends a single upgrade for each technology that is behind, all at once. The tag has two parts
// here, as in "upgradeTech,3", so its reply starts no further upgrade, unlike the three-part tags
// of the other `upgradeTech`. Once something was sent the chain is declared over without waiting
// for the replies, and the false result keeps the generals from being queried.
bool WKGuideManager::analyzeTechInfo()
{
    const std::vector<int> ids = getUpdateTechID();
    for (int id : ids) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(text(decimal(id)), "techId");
        sendGuideRequest("tech", "upgradeTech", parameters, "upgradeTech," + decimal(id), false);
    }
    if (!ids.empty()) finishAnalysis();
    return ids.empty();
}

// Lists the generals whose stored "online" value is 0. Unlike the technologies, a general with no
// entry is left out, so an empty list can also mean that neither was in the reply.
std::vector<int> WKGuideManager::getFireGeneralID() const
{
    std::vector<int> ids;
    for (int id : {10, 56}) {
        auto* online = generalInfo_ ? dynamic_cast<engine::String*>(generalInfo_->objectForKey(decimal(id))) : nullptr;
        if (online && online->intValue() == 0) ids.push_back(id);
    }
    return ids;
}

// Does not end the chain itself when it sends something: the "fireGeneralNew" replies do that,
// each carrying the general's id in its tag.
bool WKGuideManager::analyzeGeneralInfo()
{
    const std::vector<int> ids = getFireGeneralID();
    for (int id : ids) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(text(decimal(id)), "generalId");
        sendGuideRequest("general", "fireGeneralNew", parameters, "fireGeneralNew," + decimal(id), false);
    }
    return ids.empty();
}

// Several branches can reach this in one run of the chain; repeating it just writes the same "1"
// again.
void WKGuideManager::finishAnalysis()
{
    setTemp(kAnalysisOverKey, "1");
}

namespace {

// The first row of the reply's array `key` for which `match` holds.
template <typename Match>
engine::Dictionary* firstRow(engine::Dictionary* reply, const char* key, Match match)
{
    // A missing array gives null, the same answer as no match, and entries that are not
    // dictionaries are passed over. The row returned still belongs to the reply, so callers copy
    // the values they need out of it.
    engine::Array* rows = entryArray(reply, key);
    if (!rows) return nullptr;
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (row && match(row)) return row;
    }
    return nullptr;
}

}  // namespace

// Handles both outcomes of a request: failures are dealt with first and return, then the reply is
// dispatched on the tag. Tags that carry values, such as "upgradeTech,3,2" or "fireGeneralNew,56",
// are matched with `contains`, the others by equality. A tag with no branch is just counted off.
void WKGuideManager::requestDidFinish(const char* tagText, engine::Dictionary* reply, const char* error)
{
    const std::string tag = tagText ? tagText : "";
    // Holds a reference to the manager until the call returns, because branches below start
    // battles, scene switches and new guide steps.
    engine::Ref<WKGuideManager> self(this);
    // The count drops before any branch runs, so `isRequestPending` below tells of the requests
    // other than this one. A counter at zero is erased, and a tag that was never counted changes
    // nothing.
    auto pending = pendingTags_.find(tag);
    if (pending != pendingTags_.end() && --pending->second <= 0) pendingTags_.erase(pending);

    // An empty error text counts as success, just like null.
    if (error && *error) {
        const std::string failure = error;
        // This failure text says that an upgrade is still cooling down. Instead of giving up, the
        // first queue id stored by the "mainCity" reply is sent with "fastC", and that reply runs
        // the building analysis again. With no id stored for either position the chain ends.
        if (contains(failure, "升级CD中")) {
            for (int position : {0, 1}) {
                engine::Object* cid = buildingInfo_ ? buildingInfo_->objectForKey("cid_" + decimal(position)) : nullptr;
                if (!cid) continue;
                engine::Dictionary* parameters = engine::Dictionary::create();
                parameters->setObject(text(decimal(toInt(textOf(cid)))), "cId");
                sendGuideRequest("mainCity", "fastC", parameters, "fastC", false);
                return;
            }
            finishAnalysis();
            return;
        }
        engine::log("guide: request %s failed: %s", tag.c_str(), failure.c_str());
        // Tags containing "in_" stop here, so a failure on the way into the game neither touches
        // the catch-up flag nor clears the running guide step.
        if (handleOwnFailure(tag)) return;
        // A link of the catch-up chain broke: the film must not wait for it.
        if (tag == "mainCity" || tag == "upgradeLevel" || tag == "fastC" || tag == "getTech" ||
            tag == "getOnlineSimpleGeneralInfo" || contains(tag, "fireGeneralNew")) {
            finishAnalysis();
        }
        // A step that waits on no node waits on this request: it would never end.
        if (isGuideRun_ && curGuideNodes_->count() == 0) {
            engine::log("guide: the step waiting on %s is abandoned", tag.c_str());
            clearGuide();
        }
        return;
    }

    if (tag == "battleArmy") {
        if (reply && reply->objectForKey("battlereport")) runGuideAction(guideScreens::kWarMapAfterBattle);
    } else if (contains(tag, "upgradeTech")) {
        // Splits the tag at its commas: "upgradeTech,3,2" gives three parts, so id 3 has 2
        // upgrades counting the one just answered. One is left, and it is sent as
        // "upgradeTech,3,1"; that reply leaves 0 and the series stops.
        std::vector<std::string> parts;
        size_t start = 0;
        while (true) {
            const size_t comma = tag.find(',', start);
            parts.push_back(tag.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (parts.size() >= 3) {
            const int id = toInt(parts[1]);
            // The subtraction is done in 64 bits and clamped afterwards, so even the smallest int
            // cannot overflow.
            const int left = clampToInt(int64_t(toInt(parts[2])) - 1);
            if (left > 0) {
                engine::Dictionary* parameters = engine::Dictionary::create();
                parameters->setObject(text(decimal(id)), "techId");
                sendGuideRequest("tech", "upgradeTech", parameters, "upgradeTech," + decimal(id) + "," + decimal(left),
                                 false);
            }
        }
    } else if (tag == "transferArea") {
        // A filled "nation" in the reply is taken as the sign that the move happened. The local
        // record is then set to area 2, the same area the request named, before the map of that
        // area opens.
        if (!entry(reply, "nation").empty()) {
            if (WKPlayerInfo* record = player()) {
                record->setAreaid(2);
                record->setArealevel(20);
            }
            createWarMap(2);
        }
    } else if (tag == "mainCity") {
        if (!buildingInfo_) buildingInfo_ = engine::Dictionary::create();
        recordBuildingInfo(entryArray(reply, "maincitydto"));
        // Queue ids are stored by position, as "cid_0", "cid_1" and so on; the cooldown branch
        // above reads the first two.
        if (engine::Array* queues = entryArray(reply, "constructordto")) {
            for (unsigned i = 0; i < queues->count(); ++i) {
                auto* row = dynamic_cast<engine::Dictionary*>(queues->objectAtIndex(i));
                if (row) buildingInfo_->setObject(text(decimal(entryInt(row, "cid"))), "cid_" + decimal(static_cast<int>(i)));
            }
        }
        if (analyzeBuildingInfo()) getTechInfo();
    } else if (tag == "upgradeLevel") {
        engine::Object* value = reply ? reply->objectForKey("maincitydto") : nullptr;
        engine::Array* rows = dynamic_cast<engine::Array*>(value);
        // The reply may hold one building as a plain dictionary instead of an array. It is wrapped
        // in an array so that `recordBuildingInfo` handles both forms.
        if (!rows && dynamic_cast<engine::Dictionary*>(value)) {
            rows = engine::Array::create();
            rows->addObject(value);
        }
        if (rows) {
            recordBuildingInfo(rows);
            if (rows->count() > 0 && analyzeBuildingInfo()) getTechInfo();
        } else {
            finishAnalysis();
        }
    } else if (tag == "fastC") {
        // The stored levels have not changed since the cooldown failure, so the first building at
        // 19 or below gets its upgrade request once more.
        analyzeBuildingInfo();
    } else if (tag == "getTech") {
        if (!techInfo_) techInfo_ = engine::Dictionary::create();
        if (engine::Array* rows = entryArray(reply, "technology")) {
            for (engine::Object* object : *rows) {
                auto* row = dynamic_cast<engine::Dictionary*>(object);
                const int id = entryInt(row, "techid");
                // The same five ids that `getUpdateTechID` checks; other technologies are not
                // stored.
                if (id == 1 || id == 3 || id == 4 || id == 5 || id == 6)
                    techInfo_->setObject(text(decimal(entryInt(row, "upgradelevel"))), decimal(id));
            }
        }
        if (analyzeTechInfo()) getGeneralInfo();
    } else if (tag == "getOnlineSimpleGeneralInfo") {
        if (!generalInfo_) generalInfo_ = engine::Dictionary::create();
        if (engine::Array* rows = entryArray(reply, "general")) {
            for (engine::Object* object : *rows) {
                auto* row = dynamic_cast<engine::Dictionary*>(object);
                const int id = entryInt(row, "id");
                if (id == 10 || id == 56) generalInfo_->setObject(text(decimal(entryInt(row, "online"))), decimal(id));
            }
        }
        // Neither general has to be dismissed, so the chain ends and the way into the game starts
        // from here.
        if (analyzeGeneralInfo()) {
            finishAnalysis();
            processInGame();
            trainCDRecover();
        }
    } else if (contains(tag, "fireGeneralNew")) {
        // Takes the general's id from the tag, as "56" from "fireGeneralNew,56". It is compared as
        // text and then serves as the key in `generalInfo_`.
        const size_t comma = tag.find(',');
        const std::string id = comma == std::string::npos ? std::string() : tag.substr(comma + 1);
        engine::Dictionary* row = firstRow(reply, "general", [&](engine::Dictionary* r) { return entry(r, "id") == id; });
        if (row) {
            if (!generalInfo_) generalInfo_ = engine::Dictionary::create();
            generalInfo_->setObject(text(decimal(entryInt(row, "online"))), id);
        }
        // Two replies may be due. If general 10 comes back with "online" 1 while 56 is still
        // stored as 0 and pending, neither branch runs and the reply for 56 decides. Counting off
        // this request at the top is what makes the pending test right for the last reply.
        if (getFireGeneralID().empty()) {
            finishAnalysis();
            processInGame();
            trainCDRecover();
        } else if (!isRequestPending("fireGeneralNew,10") && !isRequestPending("fireGeneralNew,56")) {
            // Nothing is resent for a general still away: the chain ends here.
            finishAnalysis();
        }
    } else if (tag == "in_getJiaZhouLevel") {
        engine::Dictionary* row =
            firstRow(reply, "technology", [](engine::Dictionary* r) { return entryInt(r, "techid") == 1; });
        // Without a matching row the temp value stays at the "-1" that `processInGame` wrote, so
        // step 23 counts as not done.
        if (row) setTemp("guide_jiazhou_level", entry(row, "techlevel"));
        // The retry counter starts afresh with each new equipment query; the retries themselves
        // must not reset it, or they would never run out.
        chiXiaJianRetries_ = 0;
        sendGuideRequest("equip", "getUpgradeInfo", nullptr, "in_getChiXiaJianLevel", false);
    } else if (tag == "in_getChiXiaJianLevel") {
        engine::Dictionary* row =
            firstRow(reply, "equip", [](engine::Dictionary* r) { return entry(r, "equipname") == kChiXiaJian; });
        if (row) setTemp("guide_chixiajian_level", entry(row, "reallevel"));
        // The game is entered whether or not the item was found, since this is the last query on
        // the way in.
        enterGame();
    } else if (tag == "in_upgradeMyEquip_1") {
        const std::string storeId = tempText("guide_chixiajian_storeid");
        std::string magic = tempText("guide_chixiajian_magic");
        // The reply's "magic" takes the place of the stored one for the second upgrade. If it is
        // present but empty, no second request is sent.
        if (reply && reply->objectForKey("magic")) magic = entry(reply, "magic");
        if (!storeId.empty() && !magic.empty() && isPlainInteger(storeId)) {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(text(magic), "magic");
            parameters->setObject(text(storeId), "storeId");
            parameters->setObject(text("0"), "gold");
            sendGuideRequest("equip", "upgradeMyEquip", parameters, "in_upgradeMyEquip_2", false);
        }
    } else if (tag == "in_trainCDRecover") {
        sendGuideRequest("general", "cdRecoverConfirm", nullptr, "in_cdRecoverConfirm", true);
    } else if (tag == "in_bind_getChiXiaJianStoreId") {
        engine::Dictionary* row = firstRow(reply, "equip", [](engine::Dictionary* r) {
            // Only an item that is not bound yet qualifies. With none, the store id stays 0 and no
            // bind request follows.
            return entry(r, "equipname") == kChiXiaJian && entryInt(r, "bindstatus") == 0;
        });
        const int storeId = row ? entryInt(row, "storeid") : 0;
        if (storeId != 0) {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(text(decimal(storeId)), "storeId");
            sendGuideRequest("equip", "bind", parameters, "in_bind_bindChiXiaJian", false);
        }
    }
}

// Returns true for any tag containing "in_", which tells the caller that the failure is dealt
// with. Two of these queries stand before `enterGame`, so their failure must still lead there; for
// the others nothing more is done.
bool WKGuideManager::handleOwnFailure(const std::string& tag)
{
    if (!contains(tag, "in_")) return false;
    if (tag == "in_getChiXiaJianLevel") {
        // Counts this failure before comparing, so the limit covers the first query too. With a
        // limit of 3, the first and second failures schedule a retry and the third enters the
        // game.
        if (++chiXiaJianRetries_ < kChiXiaJianAttempts) {
            engine::Director::getInstance()->getScheduler()->scheduleSelector(
                engine::selector<engine::ScheduleSelector>(&WKGuideManager::retryChiXiaJianLevel), this,
                kChiXiaJianRetryDelay, 0, 0, false);
        } else {
            engine::log("guide: equipment query failed %d times, entering the game", chiXiaJianRetries_);
            chiXiaJianRetries_ = 0;
            setTemp("guide_chixiajian_level", "-1");
            enterGame();
        }
    } else if (tag == "in_getJiaZhouLevel") {
        // The equipment query is skipped as well, so both levels keep the "-1" set by
        // `processInGame`.
        enterGame();
    }
    return true;
}

// Sends the query again under the same tag, so its reply or failure takes the same route as the
// first one, with the retry count kept.
void WKGuideManager::retryChiXiaJianLevel(float)
{
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::selector<engine::ScheduleSelector>(&WKGuideManager::retryChiXiaJianLevel), this);
    sendGuideRequest("equip", "getUpgradeInfo", nullptr, "in_getChiXiaJianLevel", false);
}

// Second entrance for failures, for callers that do not come through `requestDidFinish`. It does
// the same counting off, so a failure should arrive by one of the two routes, not both. True means
// that the tutorial has claimed the error.
bool WKGuideManager::processInGameGuideException(const char* tagText, const char*)
{
    const std::string tag = tagText ? tagText : "";
    // Only the tutorial's own requests: another screen's tag is never claimed.
    if (!contains(tag, "in_") || !isRequestPending(tag)) return false;
    // The pending test above proved that the entry exists, so indexing does not create one.
    if (--pendingTags_[tag] <= 0) pendingTags_.erase(tag);
    engine::Ref<WKGuideManager> self(this);
    return handleOwnFailure(tag);
}

// --- Progress and entering the game -------------------------------------------------------------

std::string WKGuideManager::getGuideStepKey() const
{
    // The key joins player id and server id, so progress is kept apart for each character: player
    // 512 on server 7 gives "guide_512_7". Without a player record the id part is 0.
    WKPlayerInfo* record = player();
    return "guide_" + decimal(record ? record->getPlayerid() : 0) + "_" +
           decimal(guideServerID());
}

void WKGuideManager::saveGuideStep(int step)
{
    // Overwrites whatever was saved, so storing a lower step moves the progress back.
    setTemp(getGuideStepKey().c_str(), decimal(step));
}

// Steps 22 and 23 are judged by the levels fetched on the way into the game, 7 and 16 being
// enough. Any other step counts as done once the saved step is equal or higher: with 12 saved, 12
// and 9 are done and 13 is not.
bool WKGuideManager::isSaveGuideStep(int step) const
{
    if (step == 22) return toInt(tempText("guide_chixiajian_level")) >= 7;
    if (step == 23) return toInt(tempText("guide_jiazhou_level")) >= 16;
    return toInt(tempText(getGuideStepKey().c_str())) >= step;
}

std::string WKGuideManager::getLastEnterMapKey() const
{
    WKPlayerInfo* record = player();
    return "lastEnterMap_" + decimal(record ? record->getPlayerid() : 0) + "_" +
           decimal(guideServerID());
}

void WKGuideManager::setCurrentRunScript(const char* name)
{
    setTemp("guide_current_script", name ? name : "");
}

bool WKGuideManager::isGuideCurrentScript(const char* name) const
{
    // A null name matches when no script is set, because `setCurrentRunScript` stores null as an
    // empty text.
    return tempText("guide_current_script") == (name ? name : "");
}

void WKGuideManager::setTempInfo(const char* key, const char* value)
{
    if (key) setTemp(key, value ? value : "");
}

// Both ends, 20 and 30, are included. Without a player record the level is 0 and the answer is
// false.
bool WKGuideManager::isInNewGuide() const
{
    WKPlayerInfo* record = player();
    const int level = record ? record->getPlayerlevel() : 0;
    return level >= 20 && level <= 30;
}

bool WKGuideManager::isPlaySingleBattle() const
{
    // The scripted battle is fought against this army of the first war map.
    constexpr int kScriptedBattleArmy = 1230;
    engine::Dictionary* temp = tempInfo();
    auto* army = temp ? dynamic_cast<engine::Dictionary*>(temp->objectForKey("armyInfo")) : nullptr;
    auto* id = army ? dynamic_cast<engine::String*>(army->objectForKey("armyid")) : nullptr;
    // Either sign is enough: the army held in the temp data, or the guide function now running.
    if (id && id->intValue() == kScriptedBattleArmy) return true;
    engine::String* current = getCurFunc();
    return current && current->getString() == "playSingleBattle";
}

void WKGuideManager::newGuideOver()
{
    showNewVersionNotes();
}

// Decides how steps 22 and 23 will be judged, then enters the game. Levels 20 to 30 query the
// server, and `enterGame` follows from the replies or from their failure.
void WKGuideManager::processInGame()
{
    if (isInNewGuide()) {
        setTemp("guide_chixiajian_level", "-1");
        setTemp("guide_jiazhou_level", "-1");
        sendGuideRequest("tech", "getTech", nullptr, "in_getJiaZhouLevel", false);
        return;
    }
    WKPlayerInfo* record = player();
    // Levels 20 to 30 have already returned, so "100" goes to players from 31 up and makes both
    // steps count as done. Players below 20 get "-1", which leaves both undone.
    const char* value = record && record->getPlayerlevel() > 19 ? "100" : "-1";
    setTemp("guide_chixiajian_level", value);
    setTemp("guide_jiazhou_level", value);
    enterGame();
}

void WKGuideManager::enterGame()
{
    TarvoMainScene* main = mainScene();
    if (!main) return;
    WKPlayerInfo* record = player();
    // A player who has a nation starts in the city. Otherwise the map number saved under this
    // player's own key is opened.
    if (record && record->getNation() > 0) {
        main->showCity();
        showAntiAddiction();
        return;
    }
    main->showMap(engine::UserDefault::sharedUserDefault()->getIntegerForKey(getLastEnterMapKey().c_str()));
}
