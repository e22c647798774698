// The table of the war-map numbers the legion battle asks for.
#include "legionbattle/legionBattleScreenCalls.h"

LegionBattleArmyNumbers& legionBattleArmyNumbers()
{
    static LegionBattleArmyNumbers table("legion battle", "war-map number");
    return table;
}
