// The shared builder of frame-animation actions from lists of pictures or packed sprite frames.
#pragma once

#include "engine/base/Object.h"

namespace engine {
class Action;
class Array;
}  // namespace engine

class WKAnimationManager : public engine::Object {
public:
    // The one builder, made on first use; never null.
    static WKAnimationManager* sharedInstance();
    static void killInstance();

    // An action that spreads the frames of `fileNames` (picture files, loaded through the texture
    // cache, each used whole) evenly over `duration` seconds, played `repeat` times, or forever
    // for -1. Names whose pictures do not load are skipped; with no frames left the action still
    // lasts the duration and changes nothing. Autoreleased; null only for a negative count other
    // than -1.
    engine::Action* createAni(engine::Array* fileNames, float duration, int repeat);
    // The same with the names of sprite frames of sheets already loaded.
    engine::Action* createAniFromPak(engine::Array* frameNames, float duration, int repeat);
    // The same with sprite frames already looked up (elements that are no frames are skipped),
    // for a caller that makes many animations of the same frames.
    engine::Action* actionOfFrames(engine::Array* frames, float duration, int repeat);
};
