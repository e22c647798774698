// Remembers the last app version it was asked about and tells whether the running one is newer.
#pragma once

#include "engine/base/Object.h"

class WKVersionManager : public engine::Object {
public:
    // The one manager, made on first use; never null.
    static WKVersionManager* sharedInstance();
    // The manager stays for the whole run; this does nothing.
    static void killInstance();
    bool init();

    // True when the running app version is newer than the one stored under "version", or none is
    // stored; the running version is then stored. False otherwise, and nothing is stored.
    bool triggerNewVersionDesc();
    // Positive when `a` is the newer version, negative when `b` is, 0 when they are the same
    // (missing components count as 0); components compare as numbers, the first one first.
    int compareVersion(const char* a, const char* b);
    void runNewVersionScript();
};
