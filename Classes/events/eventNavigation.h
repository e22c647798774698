// The sprite-frame pack of the weapon and generals event panels, and the tab panels they open.
#pragma once

constexpr const char* kEventTimePack = "ui/ccbResources/bingqihuodong/bingqihuodongPak.plist";

// Opens and shows the tab panel of the key; false when it does not open.
bool showEventTab(const char* key);
