// What the shared one-second ticker asks of a countdown it drives. The countdown must also be
// an engine object: the ticker holds it by weak reference.
#pragma once

class WKCommonTimerObserver {
public:
    virtual ~WKCommonTimerObserver() = default;

    // Counts one second down and redraws; may leave the ticker from inside.
    virtual void update() = 0;
};
