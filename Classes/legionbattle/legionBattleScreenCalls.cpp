#include "legionbattle/legionBattleScreenCalls.h"

LegionBattleArmyNumbers& legionBattleArmyNumbers()
{
    static LegionBattleArmyNumbers table("legion battle", "war-map number");
    return table;
}
