// The national tasks' reward text.
#include "tasks/nationalTaskTexts.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

engine::String* getRewardStr(engine::Dictionary* advice)
{
    if (!advice) return engine::String::create("");
    const int silver = advice->valueForKey("reward")->intValue();
    if (silver >= 1) return engine::String::createWithFormat("%d银币", silver);
    const int jade = advice->valueForKey("reward2")->intValue();
    if (jade >= 1) return engine::String::createWithFormat("%d玉石", jade);
    return engine::String::create("");
}
