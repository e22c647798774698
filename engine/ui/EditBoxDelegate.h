// What an edit box tells its delegate while the player types into it.
#pragma once

#include <string>

namespace engine {

class EditBox;

// Order: editing began, text changed (once per change), editing ended, then return.
// Every answer does nothing by default.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate();
    virtual void editBoxEditingDidBegin(EditBox* box);
    virtual void editBoxTextChanged(EditBox* box, const std::string& text);
    virtual void editBoxEditingDidEnd(EditBox* box);
    virtual void editBoxReturn(EditBox* box);
};

}  // namespace engine
