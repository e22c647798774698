// What keeps a screen fuzz target's inputs balanced: each input frees as many allocations as it
// makes. An input that ends with more makes libFuzzer run it again with a full leak scan of the
// heap, which costs far more than the input; a real leak still shows, since nothing here turns the
// scan off. So what the game's headless stand-ins record for tests is forgotten after each input,
// and what the game keeps for good once made is made once for the run.
#pragma once

#include "core/WKResourceManager.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKActivityIndicator.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fuzzing {

// The music and effects played, the platform bridge's calls and pushed notifications (bounded
// records, but until one is full every input that adds to it ends with more than it freed), and
// the resource downloads sent, which no transport of the fuzz runs answers.
inline void forgetRecords()
{
    engine::AudioEngine::end();                  // the next use starts afresh
    WKThirdPartyUtilityManager::killInstance();  // so does the bridge, with an empty call log
    if (engine::Array* downloads = WKResourceManager::sharedInstance()->getRequests()) downloads->removeAllObjects();
}

// The busy indicator idle, its count at zero and nothing scheduled: the step a request's show
// schedules would otherwise be freed by the next input, not by the one that made it.
inline void idleBusyIndicator()
{
    WKActivityIndicator* busy = WKActivityIndicator::sharedIndicator();
    busy->setIndicatorRetainCount(0);
    busy->hide();
}

// Every sprite pack a screen holds now, held once more for the whole run: the screens still load,
// hold and let go of their packs for every input, but the last hold never goes, so the holds'
// table keeps its entry and the pack is not read again (nor its texture decoded) for each input.
inline void holdSpritePacksInUse()
{
    static std::set<std::string> held;
    static engine::Ref<engine::Dictionary> table;  // the holds' table that `held` is of
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    engine::Dictionary* holds = resources->getSpriteFramesReference();
    if (!holds) return;
    if (holds != table.get()) {
        table = holds;
        held.clear();
    }
    std::vector<std::string> fresh;  // not while iterating: a hold changes the table
    for (const engine::DictElement& entry : *holds) {
        if (!held.count(entry.getStrKey())) fresh.push_back(entry.getStrKey());
    }
    for (const std::string& pack : fresh) {
        held.insert(pack);
        resources->retainSpriteFramesWithFile(pack.c_str());
    }
}

// Sprite packs that the screens count their holds on, loaded and held once for the whole run: the
// screens still load, hold and let go of them for every input, but the last hold never goes, so a
// pack is not read again (nor its texture decoded again) for each screen an input builds. Each
// entry is the plist and its texture (null: the plist's own ".png").
inline void holdSpritePacks(std::initializer_list<std::pair<const char*, const char*>> packs)
{
    static std::set<std::string> held;
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    for (const auto& pack : packs) {
        if (!held.insert(pack.first).second) continue;
        resources->addSpriteFramesWithFile(pack.first, pack.second);
        resources->retainSpriteFramesWithFile(pack.first);
    }
}

}  // namespace fuzzing
