// The content of one weaver information row: its skill's text under "skill_str".
#pragma once

#include "framework/WKSubView.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKMakerInfoCell : public WKSubView {
public:
    // Null when the view cannot be made.
    static WKMakerInfoCell* create();
    const char* getClassName() const override;

    // "skill_str" first, then the controls as in every view.
    void reloadControls(engine::Dictionary* data) override;

    // Writes "skill_str" for the row's "skill" (empty for an end row or an unknown skill).
    void genZhiniangDict(engine::Dictionary* row);
    // The text of a skill number; "" for any other.
    static std::string genSkillString(int skill);
};
