// A handler of single touches: claims a touch at its start and then gets its later phases.
#pragma once

namespace engine {

class Event;
class Touch;

// The base answers false and does nothing; every call accepts a null touch and event.
// A delegate that dies is forgotten by every touch dispatcher on its own.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate();
    // True claims the touch.
    virtual bool ccTouchBegan(Touch* touch, Event* event);
    virtual void ccTouchMoved(Touch* touch, Event* event);
    virtual void ccTouchEnded(Touch* touch, Event* event);
    virtual void ccTouchCancelled(Touch* touch, Event* event);
};

}  // namespace engine
