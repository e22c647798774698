// The built-in list of emoji that typed chat text loses.
#pragma once

// 711 entries joined by ",", each the emoji's UTF-8 bytes, " => " and its name.
extern const char kEmojiList[];
