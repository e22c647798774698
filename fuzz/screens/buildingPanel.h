// A building panel of the city (inner or outer) opened on a building record of the fixtures, the
// player's buildings and building queues in place, then given the input under each reply tag of
// the panel's upgrade and clearing.
#pragma once

#include "screens/convertedReply.h"
#include "screens/screenRun.h"
#include "support/ReplyBuilder.h"

#include "core/WKPlayerDataManager.h"
#include "core/keyPaths.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"

#include <cstdint>
#include <map>
#include <string>

namespace fuzzing {

// A fixture of tests/fixtures/city/buildpanel, read and converted once for the run and copied
// afresh for each input (the panels may change what they are given).
inline engine::Dictionary* buildPanelFixture(const std::string& file)
{
    // Never destroyed, so the conversions stay reachable to the leak check at exit.
    static auto* const converted = new std::map<std::string, const ConvertedReply*>();
    auto known = converted->find(file);
    if (known == converted->end()) {
        const std::string text = support::readFile(support::Harness::fixtureRoot() + "city/buildpanel/" + file);
        known = converted->emplace(file, new ConvertedReply(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
                    .first;
    }
    return known->second->fresh();
}

template <typename Panel>
void buildingPanelReplies(const char* layout, const char* records, const char* recordName, const ConvertedReply& input)
{
    ScreenRun run;
    engine::Ref<engine::Dictionary> reply(input.fresh());  // held across frames
    if (!run.installLayout("city/buildpanel", layout)) return;
    WKPlayerDataManager::sharedInstance()->setBuildings(arrayForKey(buildPanelFixture("buildings.xml"), "maincitydto"));
    run.player()->setConstructArray(arrayForKey(buildPanelFixture("queues.xml"), "constructdto"));
    engine::Dictionary* recordsRead = buildPanelFixture(records);
    auto* record = recordsRead ? dynamic_cast<engine::Dictionary*>(recordsRead->objectForKey(recordName)) : nullptr;
    if (!record) return;
    engine::Ref<Panel> panel(Panel::create(std::string("ui/") + layout, record));
    if (!panel) return;
    panel->show();
    run.settle();
    for (const char* tag : {"upgradeLevel", "preFastC", "fastC"}) {
        panel->requestDidFinish(tag, reply, nullptr);
        run.settle(1);
    }
}

}  // namespace fuzzing
