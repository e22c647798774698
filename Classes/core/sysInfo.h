// The display switches the player keeps on the device: building names of the city and the
// outer city, city names and the route map of the new world, stored under "sysInfo_LocalSave".
#pragma once

namespace engine {
class Array;
}

enum sysInfoID : int {
    kSysInfoCityBuildingNames = 1,
    kSysInfoOutCityBuildingNames = 2,
    kSysInfoNewWorldCityNames = 3,
    kSysInfoNewWorldRoutes = 4,
};

// The four switches, ids 1 to 4, each a dictionary of "name", "id" and "state" (the given state
// in decimal); autoreleased.
engine::Array* initSysInfoForLocal(int state);
// The switches as stored, read afresh; all on when nothing is stored (not written back).
engine::Array* getSysInfoFromLocal();
// Whether the switch is on; false for an id the stored list lacks.
bool getSysInfoFromLocalWithId(sysInfoID id);
// Writes each entry as "name,id,state," then ";" (a null list writes nothing).
void saveSysInfoToLocal(engine::Array* list);
