/*
 * Keeps a table of gold-spending kinds by id and answers whether each still needs a confirmation.
 * requestData asks for the table, and requestDidFinish passes the answer to loadData, which
 * rebuilds it and copies some player flags. requestStateChange queues a change and sends it; the
 * table changes only when the answer arrives without an error. Answers are matched to changes by
 * order alone, so the queue must lose exactly one entry for each answered change.
 */
#include "prompts/WKGoldConfirmManager.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "prompts/WKGoldConfirmInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"

#include <cstring>

namespace {
WKGoldConfirmManager* gManager = nullptr;

const char kExtraInfoTag[] = "getExtraInfo";
const char kChangeTag[] = "goldConfirmShowChange";

// The non-empty text under `key`, or null.
engine::String* flagText(engine::Dictionary* player, const char* key)
{
    engine::String* text = player->valueForKey(key);
    return text->getString().empty() ? nullptr : text;
}

// Copies only flags that hold text, so a reply that leaves one out does not reset the player's
// value. A newmail of "0" does clear the mail mark, while an empty one leaves it as it was.
void copyPlayerFlags(engine::Dictionary* player)
{
    WKPlayerInfo* info = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!info) return;
    if (engine::String* text = flagText(player, "resstate")) info->setResState(text);
    if (engine::String* text = flagText(player, "areabattle")) info->setAreaBattle(text);
    if (engine::String* text = flagText(player, "xinshou")) info->setXinshou(text->intValue());
    if (engine::String* text = flagText(player, "newmail")) info->setHasNewMail(text->intValue() != 0);
    if (engine::String* text = flagText(player, "nationtaskreward")) info->setNationtaskreward(text->intValue());
    if (engine::String* text = flagText(player, "nationbowlderresbattleinfo")) {
        info->setNationbowlderresbattleinfo(text->intValue());
    }
}
}  // namespace

WKGoldConfirmManager* WKGoldConfirmManager::sharedInstance()
{
    if (!gManager) {
        gManager = new WKGoldConfirmManager();
        engine::registerSingleton(&WKGoldConfirmManager::killInstance);
    }
    return gManager;
}

void WKGoldConfirmManager::killInstance()
{
    WKGoldConfirmManager* manager = gManager;
    gManager = nullptr;
    // The manager lives as long as the game; killing it happens only with every other shared
    // instance, the game-command client among them, so no reply can reach it afterwards.
    if (manager) manager->release();
}

WKGoldConfirmManager::WKGoldConfirmManager() = default;
WKGoldConfirmManager::~WKGoldConfirmManager() = default;

engine::Dictionary* WKGoldConfirmManager::getGcInfos() const
{
    return gcInfos_;
}

void WKGoldConfirmManager::setGcInfos(engine::Dictionary* infos)
{
    gcInfos_ = infos;
}

void WKGoldConfirmManager::loadData(engine::Dictionary* reply)
{
    // The old table is dropped before the reply is read. Kinds that the new reply does not list
    // are therefore unknown afterwards and ask for confirmation again.
    setGcInfos(engine::Dictionary::create());
    if (engine::Array* entries = arrayForKey(reply, "goldconfirmshow.gc")) {
        for (engine::Object* object : *entries) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            if (!entry) continue;
            // Anything but a plain 0 or 1 is not a switch the player set, so it must not be
            // read as "switched off": the kind stays out of the table and keeps asking.
            const std::string& state = entry->valueForKey("state")->getString();
            if (state != "0" && state != "1") {
                engine::log("gold confirm: entry with an unexpected state left out (id %s, state \"%s\")",
                            entry->valueForKey("id")->getCString(), state.c_str());
                continue;
            }
            // Stored under the integer id, the same key type that getGoldConfirmInfoByID looks up.
            gcInfos_->setObject(WKGoldConfirmInfo::create(entry), entry->valueForKey("id")->intValue());
        }
    }
    if (auto* player = dynamic_cast<engine::Dictionary*>(reply ? reply->objectForKey("player") : nullptr)) {
        copyPlayerFlags(player);
    }
}

WKGoldConfirmInfo* WKGoldConfirmManager::getGoldConfirmInfoByID(int id) const
{
    if (!gcInfos_) return nullptr;
    return dynamic_cast<WKGoldConfirmInfo*>(gcInfos_->objectForKey(id));
}

// The stored state is the reverse of the question: true means switched off. An unknown id, or a
// table not loaded yet, answers true, so gold is not spent unasked for lack of data.
bool WKGoldConfirmManager::needsConfirm(int id) const
{
    WKGoldConfirmInfo* info = getGoldConfirmInfoByID(id);
    return !info || !info->getState();
}

void WKGoldConfirmManager::setNeedsConfirm(int id, bool needs)
{
    // Changes only entries already in the table. For an unknown id nothing is stored, and
    // needsConfirm goes on answering true.
    if (WKGoldConfirmInfo* info = getGoldConfirmInfoByID(id)) info->setState(!needs);
}

void WKGoldConfirmManager::requestData()
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", kExtraInfoTag, nullptr, kExtraInfoTag,
                                                                 true);
}

// A state of true switches the confirmation off. For id 3 and true it sends goldConfirmState "1"
// and goldConfirmId "3" and queues the pair (3, true).
void WKGoldConfirmManager::requestStateChange(int id, bool state)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(state ? "1" : "0"), "goldConfirmState");
    parameters->setObject(engine::String::createWithFormat("%d", id), "goldConfirmId");
    // Queued before sending, so that an answer delivered during the call would already find its
    // change.
    pendingChanges_.emplace_back(id, state);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", kChangeTag, parameters, kChangeTag,
                                                                 true);
}

void WKGoldConfirmManager::requestDidFinish(const char* tag, engine::Dictionary* result, const char* error)
{
    if (!tag) {
        // A failed transfer comes without its tag. The oldest change sent is taken as the one
        // that failed, so that the next answer is matched with its own change.
        if (!error) return;
        if (pendingChanges_.empty()) {
            engine::log("gold confirm: request failed (%s)", error);
            return;
        }
        const int id = pendingChanges_.front().first;
        pendingChanges_.pop_front();
        engine::log("gold confirm: switch change failed (id %d: %s)", id, error);
        return;
    }
    if (std::strcmp(tag, kExtraInfoTag) == 0) {
        if (error) {
            engine::log("gold confirm: extra info failed (%s)", error);
            return;
        }
        loadData(result);
    } else if (std::strcmp(tag, kChangeTag) == 0) {
        if (pendingChanges_.empty()) return;
        std::pair<int, bool> change = pendingChanges_.front();
        // Removed before the error is looked at, because a refused change has been answered too.
        // Left in the queue, it would be taken for the change that the next answer belongs to.
        pendingChanges_.pop_front();
        if (error) {
            engine::log("gold confirm: switch change refused (id %d: %s)", change.first, error);
            return;
        }
        // The queued state is negated because setNeedsConfirm takes the opposite sense and negates
        // it again: (3, true) becomes setNeedsConfirm(3, false), which stores state true.
        setNeedsConfirm(change.first, !change.second);
    }
}
