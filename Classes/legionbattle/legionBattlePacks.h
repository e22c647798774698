// The sprite-frame packs the legion-battle screens draw from.
#pragma once

namespace legionBattlePacks {

constexpr const char* kAll[] = {"battle/singlebattle/singlebattlePak.plist", "battleAll/battleAllPak.plist",
                                "battle/legiobattle/legiobattlePak.plist"};

}  // namespace legionBattlePacks
