// Texts of the national tasks shared by the advice panel and the national-task page.
#pragma once

namespace engine {
class Dictionary;
class String;
}  // namespace engine

// "<reward>银币" when "reward" is 1 or more, else "<reward2>玉石" when that is 1 or more, else "";
// a missing value reads 0. A new autoreleased string.
engine::String* getRewardStr(engine::Dictionary* advice);

// The office title of "pos" (with "nation" for the kings): "魏王", "蜀王", "吴王", "公", "侯", "伯",
// and "4" for anything else or a null dictionary. A new autoreleased string.
engine::String* getZhiwei(engine::Dictionary* dictionary);
