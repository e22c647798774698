#include "engine/ui/EditBoxDelegate.h"

namespace engine {

EditBoxDelegate::~EditBoxDelegate() = default;

void EditBoxDelegate::editBoxEditingDidBegin(EditBox*) {}

void EditBoxDelegate::editBoxTextChanged(EditBox*, const std::string&) {}

void EditBoxDelegate::editBoxEditingDidEnd(EditBox*) {}

void EditBoxDelegate::editBoxReturn(EditBox*) {}

}  // namespace engine
