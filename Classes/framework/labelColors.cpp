/*
 * Turns scheme, level, type and grade numbers into fixed colours; the lookups share no changing
 * state and can be called in any order.
 */
#include "framework/labelColors.h"

namespace {

struct SchemeColor {
    int scheme;
    engine::Color3B color;
};

// The scheme numbers have gaps (4 to 8 and 13, for instance), so rows are found by comparing
// numbers, not by index.
const SchemeColor kSchemeColors[] = {
    {1, {205, 205, 205}},  {2, {255, 255, 255}},  {3, {242, 206, 40}},   {9, {244, 204, 119}},
    {10, {253, 145, 85}},  {11, {233, 131, 131}}, {12, {234, 218, 172}}, {14, {128, 181, 96}},
    {15, {232, 119, 44}},  {16, {69, 182, 186}},  {19, {255, 0, 0}},     {20, {0, 0, 0}},
    {21, {69, 182, 186}},  {22, {232, 77, 172}},  {23, {221, 77, 91}},   {24, {241, 160, 15}},
    {25, {97, 211, 135}},  {26, {80, 169, 226}},  {34, {0, 225, 0}},     {35, {2, 225, 255}},
};

}  // namespace

// `color` must not be null when the scheme has a row, since the match is written through it
// unchecked.
bool labelSchemeColor(int scheme, engine::Color3B* color)
{
    for (const SchemeColor& entry : kSchemeColors) {
        if (entry.scheme == scheme) {
            *color = entry.color;
            return true;
        }
    }
    return false;
}

engine::Color3B baoshiColor(int level)
{
    // The limits must stay in rising order, as the first match wins: 9 fails the first test and
    // passes the second. Zero and negative levels take the first colour.
    if (level <= 8) return engine::Color3B(97, 211, 135);
    if (level <= 12) return engine::Color3B(241, 160, 15);
    if (level <= 16) return engine::Color3B(221, 77, 91);
    return engine::Color3B(232, 77, 172);
}

engine::Color3B itemTypeColor(int type)
{
    switch (type) {
    case 3:
    case 4: return engine::Color3B(232, 119, 44);
    case 5:
    case 7: return engine::Color3B(69, 182, 186);
    case 6:
    case 8: return engine::Color3B(186, 217, 117);
    // Types outside 3 to 8 share this colour.
    default: return engine::Color3B(128, 181, 96);
    }
}

engine::Color3B RenwuColor(int grade)
{
    switch (grade) {
    case 2: return engine::Color3B(80, 169, 226);
    case 3: return engine::Color3B(97, 211, 135);
    case 4: return engine::Color3B(233, 134, 47);
    case 5: return engine::Color3B(221, 77, 91);
    case 6: return engine::Color3B(232, 77, 172);
    default: return engine::Color3B(255, 255, 255);
    }
}
