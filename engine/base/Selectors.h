// Member-operation references: how timers, actions, controls and replies name their callbacks.
#pragma once

namespace engine {

class Object;
class Node;
class HttpResponse;

using ScheduleSelector = void (Object::*)(float dt);
using CallFuncSelector = void (Object::*)();
using CallFuncNSelector = void (Object::*)(Node* node);
using CallFuncNDSelector = void (Object::*)(Node* node, void* data);
using CallFuncOSelector = void (Object::*)(Object* object);
using MenuSelector = void (Object::*)(Object* sender);
using ControlSelector = void (Object::*)(Object* sender, unsigned controlEvent);
using HttpResponseSelector = void (Object::*)(Node* sender, HttpResponse* response);

// Turns a member function of a subclass into the selector type, e.g.
// `selector<ScheduleSelector>(&WKTimer::tick)`.
template <class Selector, class Member>
Selector selector(Member member)
{
    return static_cast<Selector>(member);
}

}  // namespace engine
