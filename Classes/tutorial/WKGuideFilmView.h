// The intro film shown to a new player; for now only its shared state, which the touch
// dispatch, the map scenes and the HUD ask.
#pragma once

class WKGuideFilmView {
public:
    static constexpr int kStateNotShown = 0;
    static constexpr int kStatePlaying = 1;
    static constexpr int kStateFinished = 2;

    // 0 not shown, 1 created and playing, 2 finished; 0 when the program starts.
    static int getState();
    static void setState(int state);
};
