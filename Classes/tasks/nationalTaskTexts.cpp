// The national tasks' reward text.
#include "tasks/nationalTaskTexts.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

engine::String* getRewardStr(engine::Dictionary* advice)
{
    if (!advice) return engine::String::create("");
    const int silver = advice->valueForKey("reward")->intValue();
    // Silver wins over jade: "reward" 500 with "reward2" 20 gives "500银币". A zero or negative
    // amount falls through to the next kind.
    if (silver >= 1) return engine::String::createWithFormat("%d银币", silver);
    const int jade = advice->valueForKey("reward2")->intValue();
    if (jade >= 1) return engine::String::createWithFormat("%d玉石", jade);
    return engine::String::create("");
}

engine::String* getZhiwei(engine::Dictionary* dictionary)
{
    static const char* const kKings[] = {"魏王", "蜀王", "吴王"};
    static const char* const kNobles[] = {"公", "侯", "伯"};
    const char* title = "4";
    if (dictionary) {
        const int pos = dictionary->valueForKey("pos")->intValue();
        const int nation = dictionary->valueForKey("nation")->intValue();
        // The nation matters for position 0 alone: nation 2 gives "蜀王", nation 5 keeps "4". The
        // two position ranges exclude each other, so at most one of these lines sets the title.
        if (pos == 0 && nation >= 1 && nation <= 3) title = kKings[nation - 1];
        if (pos >= 1 && pos <= 3) title = kNobles[pos - 1];
    }
    return engine::String::create(title);
}
