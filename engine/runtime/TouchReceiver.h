// What the window hands its touches to: the engine's touch dispatcher, or the game's own.
#pragma once

namespace engine {

class Event;
class TouchSet;

class TouchReceiver {
public:
    virtual ~TouchReceiver() = default;
    virtual void touchesBegan(TouchSet* touches, Event* event) = 0;
    virtual void touchesMoved(TouchSet* touches, Event* event) = 0;
    virtual void touchesEnded(TouchSet* touches, Event* event) = 0;
    virtual void touchesCancelled(TouchSet* touches, Event* event) = 0;
};

}  // namespace engine
