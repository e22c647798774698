// Feeds bytes, converted as a reply, to the outer city's building panel (the farm's record) under
// its upgrade and clearing replies, which index and count reply values.
#include "screens/buildingPanel.h"
#include "screens/convertedReply.h"

#include "city/WKOutBuildingPanel.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::buildingPanelReplies<WKOutBuildingPanel>("waicheng_jianzhu", "outer-records.xml", "farm", input);
    return 0;
}
