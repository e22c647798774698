/*
 * Steps one frame animation per render call: the cache draws the current logic frame and returns
 * the next one, which is stored only while playing. A return to frame 0 counts as one play, and
 * the last play turns the status to finished, which update reports to the owner.
 */
#include "battle/CWAnimation2D.h"

#include "battle/CWTexture2DCache.h"

CWAnimation2D::CWAnimation2D(const std::string& name, int zOrder) : name_(name), zOrder_(zOrder) {}

CWAnimation2D::~CWAnimation2D() = default;

void CWAnimation2D::play()
{
    status_ = StatusPlaying;
}

void CWAnimation2D::setLoopNum(int count)
{
    loopNum_ = count;
}

bool CWAnimation2D::update() const
{
    return status_ != StatusFinished;
}

void CWAnimation2D::render(const engine::Size& size, engine::Node* layer, CWTexture2DCache* cache, float x, float y,
                           int tag)
{
    step(size, layer, cache, x, y, 0, tag);
}

void CWAnimation2D::render_reversal(const engine::Size& size, engine::Node* layer, CWTexture2DCache* cache, float x,
                                    float y, int tag)
{
    step(size, layer, cache, x, y, 180, tag);
}

void CWAnimation2D::step(const engine::Size& size, engine::Node* layer, CWTexture2DCache* cache, float x, float y,
                         float rotationY, int tag)
{
    if (!cache) return;
    // The given y runs down from the top edge, so it is turned round: with a height of 768, y 100
    // is drawn at 668.
    int next = cache->playAnimation(layer, name_, logicFrame_, x, size.height - y, 0, rotationY, zOrder_, tag);
    if (status_ != StatusPlaying) return;
    // With 3 logic frames and a loop count of 2, the sixth render finishes the player.
    logicFrame_ = next;
    // A loop count of 0 or less never reaches 0 on the way down, so it is left alone: such a
    // player repeats until its owner drops it.
    if (next == 0 && loopNum_ > 0 && --loopNum_ == 0) status_ = StatusFinished;
}

int CWAnimation2D::getLoginFrameCount(CWTexture2DCache* cache) const
{
    return cache ? cache->getAniLogicFrameNum(name_) : 0;
}
