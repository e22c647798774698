// What a layout's member-variable target implements to be told about named nodes and custom values.
#pragma once

namespace engine {

class Node;
class Object;

// The reader offers each assignment to the target (the document root or the owner) when it
// implements this interface, then to the reader's global assigner. True means "taken".
class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    // A node whose record names a member variable; the name may be "".
    virtual bool onAssignCCBMemberVariable(Object* target, const char* memberVariableName, Node* node);
    // A custom value collected for the node `target`: an `Integer`, `Double`, `Bool` or `String`.
    virtual bool onAssignCCBCustomProperty(Object* target, const char* memberVariableName, Object* value);
};

}  // namespace engine
