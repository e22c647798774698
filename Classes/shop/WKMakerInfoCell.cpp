// A weaver information row's skill text.
#include "shop/WKMakerInfoCell.h"

#include "core/keyPaths.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// Turns a row's skill number into display text and writes it into the row itself, before the base
// class hands that row to the controls.
WKMakerInfoCell* WKMakerInfoCell::create()
{
    return engine::createAutoreleased<WKMakerInfoCell>(engine::Rect());
}

const char* WKMakerInfoCell::getClassName() const
{
    return "WKMakerInfoCell";
}

std::string WKMakerInfoCell::genSkillString(int skill)
{
    static const char* const texts[] = {"级别+1(满)", "暴击+3", "成功+3", "暴击+5",     "成功+5",
                                        "暴击+8",     "暴击+10(满)", "成功+8", "成功+10(满)"};
    // Skill numbers start at 1 and the table at 0: 4 reads texts[3], "暴击+5", while 0 and 10 give
    // "".
    return skill >= 1 && skill <= 9 ? texts[skill - 1] : "";
}

void WKMakerInfoCell::genZhiniangDict(engine::Dictionary* row)
{
    if (!row) return;
    row->setObject(engine::String::create(genSkillString(integerForKey(row, "skill"))), "skill_str");
}

void WKMakerInfoCell::reloadControls(engine::Dictionary* data)
{
    genZhiniangDict(data);
    WKSubView::reloadControls(data);
}
