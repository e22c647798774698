// The player's per-kind switches that decide whether spending gold asks first, as the server
// keeps them: filled from the extra-info reply after login and changed one kind at a time.
#pragma once

#include "core/ClientProtocol.h"

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <deque>
#include <utility>

namespace engine {
class Dictionary;
}

class WKGoldConfirmInfo;

class WKGoldConfirmManager : public engine::Object, public ClientProtocol {
public:
    // The one manager, made on first use with no table.
    static WKGoldConfirmManager* sharedInstance();
    static void killInstance();

    WKGoldConfirmManager();
    ~WKGoldConfirmManager() override;

    // Confirmation id -> `WKGoldConfirmInfo` (owned); null until the first load.
    virtual engine::Dictionary* getGcInfos() const;
    virtual void setGcInfos(engine::Dictionary* infos);

    // Rebuilds the table from an extra-info reply ("goldconfirmshow.gc") and copies the player
    // flags of its "player" dictionary to the player record. Entries whose "state" is neither
    // "0" nor "1" are left out (one log line each).
    void loadData(engine::Dictionary* reply);
    // The entry of that id, or null (also before the first load).
    WKGoldConfirmInfo* getGoldConfirmInfoByID(int id) const;
    // Whether spending of that kind asks first. Only an entry the player switched off answers
    // false: before the first load and for an id without an entry the answer is true.
    bool needsConfirm(int id) const;
    // Sets the entry's State to the opposite of `needs`; an id without an entry is left alone.
    void setNeedsConfirm(int id, bool needs);

    // Sends server!getExtraInfo (tag "getExtraInfo", busy indicator on); its reply is loaded.
    void requestData();
    // Asks the server to store the switch of one kind (server!goldConfirmShowChange with
    // "goldConfirmState" = `state` as "1"/"0", then "goldConfirmId"); the entry changes only
    // once the server has accepted.
    void requestStateChange(int id, bool state);

    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override;

private:
    engine::Ref<engine::Dictionary> gcInfos_;
    std::deque<std::pair<int, bool>> pendingChanges_;  // sent and not yet answered, in order
};
