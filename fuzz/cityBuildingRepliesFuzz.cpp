// Feeds bytes, converted as a reply, to the city's building panel (the academy's record) under its
// upgrade and clearing replies, which index and count reply values.
#include "screens/buildingPanel.h"
#include "screens/convertedReply.h"

#include "city/WKBuildingPanel.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);
    fuzzing::buildingPanelReplies<WKBuildingPanel>("zhucheng_jianzhu", "records.xml", "academy", input);
    return 0;
}
