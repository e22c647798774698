// Feeds bytes, converted as a reply, to the city's screens that index or count reply values: the
// city state "mainCity", the building and outer-building panels' upgrade and clearing replies,
// the technology page with its list, the promotion page with its ladder and the sacrifice page.
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "city/WKBuildingPanel.h"
#include "city/WKCityScene.h"
#include "city/WKOutBuildingPanel.h"
#include "core/WKPlayerDataManager.h"
#include "core/keyPaths.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

void cityState(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    engine::Ref<engine::Dictionary> reply(input.fresh());  // held across frames
    fuzzing::ScreenRun::addSearchPath("city/city");
    run.installLayout("city/city", "liguozhao");
    run.main()->showCity();
    auto* city = dynamic_cast<WKCityScene*>(run.main()->getCurrentScene());
    if (!city) return;
    engine::Ref<WKCityScene> keep(city);
    city->requestDidFinish("mainCity", reply, nullptr);
    run.settle();
    city->requestDidFinish("mainCity", reply, nullptr);  // a second reply replaces the first's views
    city->requestDidFinish("getPerDayReward", reply, nullptr);
    run.settle();
}

// A fixture of tests/fixtures/city/buildpanel, read and converted once for the run and copied
// afresh for each input (the panels may change what they are given).
engine::Dictionary* panelFixture(const std::string& file)
{
    // Never destroyed, so the conversions stay reachable to the leak check at exit.
    static auto* const converted = new std::map<std::string, const fuzzing::ConvertedReply*>();
    auto known = converted->find(file);
    if (known == converted->end()) {
        const std::string text = support::readFile(support::Harness::fixtureRoot() + "city/buildpanel/" + file);
        known = converted->emplace(file, new fuzzing::ConvertedReply(reinterpret_cast<const uint8_t*>(text.data()),
                                                                    text.size())).first;
    }
    return known->second->fresh();
}

// A building's record from a records file of tests/fixtures/city/buildpanel.
engine::Dictionary* buildingRecord(const char* file, const char* name)
{
    engine::Dictionary* records = panelFixture(file);
    return records ? dynamic_cast<engine::Dictionary*>(records->objectForKey(name)) : nullptr;
}

template <typename Panel>
void panelReplies(const char* layout, const char* records, const char* recordName, const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    engine::Ref<engine::Dictionary> reply(input.fresh());  // held across frames
    if (!run.installLayout("city/buildpanel", layout)) return;
    WKPlayerDataManager::sharedInstance()->setBuildings(arrayForKey(panelFixture("buildings.xml"), "maincitydto"));
    run.player()->setConstructArray(arrayForKey(panelFixture("queues.xml"), "constructdto"));
    engine::Dictionary* record = buildingRecord(records, recordName);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each screen
    cityState(input);
    panelReplies<WKBuildingPanel>("zhucheng_jianzhu", "records.xml", "academy", input);
    panelReplies<WKOutBuildingPanel>("waicheng_jianzhu", "outer-records.xml", "farm", input);
    fuzzing::replayPage(input, "city/tech", "kejimokuai", {"kejimokuai_tanchu1", "kejimokuai_tanchu2"});
    fuzzing::replayPage(input, "city/ranks", "shengguan", {"wujiangtanchukuang"});
    fuzzing::replayPage(input, "city/skins", "jisi");
    return 0;
}
