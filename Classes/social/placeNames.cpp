/*
 * Swaps two fixed names for asterisks, one per character, in its own copy.
 */
#include "social/placeNames.h"

#include "core/textHelpers.h"

std::string maskPlaceNames(std::string text)
{
    replaceAll(text, "钓鱼岛", "***");
    replaceAll(text, "尖阁列岛", "****");
    return text;
}
