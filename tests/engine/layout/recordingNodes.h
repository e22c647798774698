// Test nodes and loaders that record what the layout reader does to them.
#pragma once

#include "engine/base/Bool.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace layouttest {

// "i:123", "d:123.44", "b:true", "s:text".
inline std::string valueText(engine::Object* value)
{
    // The casts are tried in turn and the first match wins. A null value fails all of them, since
    // dynamic_cast of null gives null, and ends as "?" like an unlisted type.
    if (auto* i = dynamic_cast<engine::Integer*>(value)) return "i:" + std::to_string(i->getValue());
    if (auto* d = dynamic_cast<engine::Double*>(value)) {
        char text[32];
        // %g keeps six significant digits, so 1234567 prints as "d:1.23457e+06"; expected texts
        // must use that form. Its longest results fit easily in 32 bytes.
        std::snprintf(text, sizeof text, "d:%g", d->getValue());
        return text;
    }
    if (auto* b = dynamic_cast<engine::Bool*>(value)) return b->getValue() ? "b:true" : "b:false";
    if (auto* s = dynamic_cast<engine::String*>(value)) return "s:" + s->getString();
    return "?";
}

// A layer that acts like a game view: it resolves every selector whose name does not start with
// "unknown", takes its member variables and custom values, and records it all.
class RecordingLayer : public engine::Layer,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::NodeLoaderListener {
public:
    // The layer comes back autoreleased, so a caller that wants to keep it must hold its own
    // reference.
    static RecordingLayer* create() { return engine::createAutoreleased<RecordingLayer>(); }

    engine::MenuSelector onResolveCCBCCMenuItemSelector(engine::Object* target, const char* name) override
    {
        // Noted before the name is judged, so asked also lists names that go unresolved. The
        // prefix tells the three kinds of lookup apart in one shared list.
        asked.push_back(std::string("menu ") + name);
        return known(target, name) ? engine::selector<engine::MenuSelector>(&RecordingLayer::onMenu) : nullptr;
    }
    engine::CallFuncNSelector onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override
    {
        asked.push_back(std::string("callfunc ") + name);
        // Null is the answer for an unresolved name; otherwise the selector points at a handler of
        // this class.
        return known(target, name) ? engine::selector<engine::CallFuncNSelector>(&RecordingLayer::onCallback) : nullptr;
    }
    engine::ControlSelector onResolveCCBCCControlSelector(engine::Object* target, const char* name) override
    {
        asked.push_back(std::string("control ") + name);
        return known(target, name) ? engine::selector<engine::ControlSelector>(&RecordingLayer::onControl) : nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override
    {
        // Assignments meant for another target are declined and leave no trace in members or
        // memberNodes.
        if (target != this) return false;
        members.push_back(std::string(name) + "=" + node->getClassName());
        // A plain pointer that holds no reference: use it only while the node is known to be
        // alive.
        memberNodes.push_back(node);
        return true;
    }
    // Unlike the member variables, the target is not checked here. Names starting with "unknown"
    // are declined unrecorded; others are stored as text such as "Speed=i:3".
    bool onAssignCCBCustomProperty(engine::Object*, const char* name, engine::Object* value) override
    {
        if (std::strncmp(name, "unknown", 7) == 0) return false;
        custom.push_back(std::string(name) + "=" + valueText(value));
        return true;
    }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader*) override
    {
        // The count is taken at the moment of the call, so it shows whether the children were
        // added before or after the node was reported as loaded.
        loaded.push_back(node->getChildrenCount());
    }

    // Control events and menu taps share the events list. A tap is stored as 0, so a control event
    // of value 0 would look the same.
    void onControl(engine::Object*, unsigned event) { events.push_back(event); }
    void onMenu(engine::Object*) { events.push_back(0); }
    // Does nothing; it exists so that a resolved call-function selector has a method to point at.
    void onCallback(engine::Node*) {}

    std::vector<std::string> asked;
    std::vector<std::string> members;
    std::vector<engine::Node*> memberNodes;
    std::vector<std::string> custom;
    std::vector<unsigned> loaded;  // the node's child count when it was told
    std::vector<unsigned> events;

private:
    // Both conditions count: a good name asked for on another target is unresolved too. strncmp
    // compares seven characters, so "unknownTap" is refused and "unknow" is not.
    bool known(engine::Object* target, const char* name) const
    {
        return target == this && std::strncmp(name, "unknown", 7) != 0;
    }
};

// Replaces just the node creation, so the rest of LayerLoader's behaviour applies to a
// RecordingLayer.
class RecordingLayerLoader : public engine::LayerLoader {
public:
    static RecordingLayerLoader* loader()
    {
        auto* made = new RecordingLayerLoader();
        // Gives the new loader to the autorelease pool, so the caller receives a pointer it does
        // not own.
        made->autorelease();
        return made;
    }
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return RecordingLayer::create(); }
};

// A node that notes, whenever a child is added, what that child had been given by then.
class OrderNode : public engine::Node, public engine::MemberVariableAssigner {
public:
    // Autoreleased like RecordingLayer::create.
    static OrderNode* create() { return engine::createAutoreleased<OrderNode>(); }

    using engine::Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override
    {
        // A child of another class gives null here and is noted with an empty name.
        auto* ordered = dynamic_cast<OrderNode*>(child);
        // The note is written before the base class adds the child, so it freezes what the child
        // had at that point. A child named "A" with tag 7 and no children yet gives "add tag=7
        // name=s:A children=0"; a name assigned later would show as empty.
        notes.push_back("add tag=" + std::to_string(tag) + " name=" + (ordered ? ordered->name : "") +
                        " children=" + std::to_string(child->getChildrenCount()));
        engine::Node::addChild(child, zOrder, tag);
    }
    bool onAssignCCBCustomProperty(engine::Object*, const char* property, engine::Object* value) override
    {
        // name keeps the type prefix from valueText, so a string "A" is stored as "s:A".
        if (std::strcmp(property, "Name") == 0) name = valueText(value);
        custom.push_back(std::string(property) + "=" + valueText(value));
        return true;
    }

    std::string name;
    std::vector<std::string> custom;
    std::vector<std::string> notes;
};

// Supplies an OrderNode for each node it is asked to create; both arguments, the parent included,
// go unused.
class OrderNodeLoader : public engine::NodeLoader {
public:
    static OrderNodeLoader* loader()
    {
        auto* made = new OrderNodeLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return OrderNode::create(); }
};

}  // namespace layouttest
