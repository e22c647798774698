// The label colour tables: the fixed colours of label schemes, and the gem, equipment-type and
// quality-grade colours that value labels tint their values with.
#pragma once

#include "engine/math/Color.h"

// The fixed colour of a label scheme; false (and `color` untouched) for a number without one,
// such as 0 or the value label's data schemes.
bool labelSchemeColor(int scheme, engine::Color3B* color);

// The colour of a gem level: green up to 8, orange to 12, red to 16, purple above.
engine::Color3B baoshiColor(int level);
// The colour of an equipment type.
engine::Color3B itemTypeColor(int type);
// The colour of a quality grade; white for grade 1 and any grade outside 2 to 6.
engine::Color3B RenwuColor(int grade);
