// The player of one frame animation: it draws one step per render through the battle's cache
// and counts its plays until it is finished.
#pragma once

#include "engine/math/Geometry.h"

#include <string>

namespace engine {
class Node;
}

class CWTexture2DCache;

class CWAnimation2D {
public:
    enum Status { StatusCreated = 0, StatusPlaying = 1, StatusFinished = 3 };

    CWAnimation2D(const std::string& name, int zOrder);
    ~CWAnimation2D();

    void play();
    // Plays before it finishes; 0 or less repeats until the owner drops the player.
    void setLoopNum(int count);
    int getStatus() const { return status_; }
    // False once finished: the owner then drops the player.
    bool update() const;

    // Draws the current step at (x, y) of an area of `size`, y counted downwards from its top
    // edge; while playing, advances one step and counts a play at each wrap.
    void render(const engine::Size& size, engine::Node* layer, CWTexture2DCache* cache, float x, float y, int tag);
    // The same, mirrored left to right.
    void render_reversal(const engine::Size& size, engine::Node* layer, CWTexture2DCache* cache, float x, float y,
                         int tag);

    // The logic-frame count of its animation; 0 when the cache has not loaded it.
    int getLoginFrameCount(CWTexture2DCache* cache) const;

    const std::string& getName() const { return name_; }
    int getLogicFrame() const { return logicFrame_; }
    int getLoopNum() const { return loopNum_; }

private:
    void step(const engine::Size& size, engine::Node* layer, CWTexture2DCache* cache, float x, float y,
              float rotationY, int tag);

    std::string name_;
    int logicFrame_ = 0;
    int status_ = StatusCreated;
    int loopNum_ = 1;
    int zOrder_ = 0;
};
