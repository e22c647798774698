// Feeds bytes, converted as a reply, to the city state "mainCity" of the city scene, twice (the
// second reply replaces the first's views), then as the daily reward's answer. (The city's
// building panels and its technology, promotion and sacrifice pages have targets of their own:
// cityBuildingReplies, cityOuterBuildingReplies, cityTechReplies, cityRankReplies and
// citySkinReplies.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "city/WKCityScene.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::ScreenRun run;
    engine::Ref<engine::Dictionary> reply(input.fresh());  // held across frames
    fuzzing::ScreenRun::addSearchPath("city/city");
    run.installLayout("city/city", "liguozhao");
    run.main()->showCity();
    auto* city = dynamic_cast<WKCityScene*>(run.main()->getCurrentScene());
    if (!city) return 0;
    engine::Ref<WKCityScene> keep(city);
    city->requestDidFinish("mainCity", reply, nullptr);
    run.settle();
    city->requestDidFinish("mainCity", reply, nullptr);  // a second reply replaces the first's views
    city->requestDidFinish("getPerDayReward", reply, nullptr);
    run.settle();
    return 0;
}
