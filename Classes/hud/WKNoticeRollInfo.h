// An invisible node that repeats one server notice on the HUD's chat ticker three times,
// "time" milliseconds apart.
#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class WKNoticeRollInfo : public engine::Node {
public:
    // An autoreleased node with no notice; null when the node does not initialise.
    static WKNoticeRollInfo* create();
    // The same: the notice is taken by `appendNoticeInfo`, not here.
    static WKNoticeRollInfo* create(engine::Dictionary* notice);
    const char* getClassName() const override { return "WKNoticeRollInfo"; }

    virtual engine::Dictionary* getNoticeDict() const { return noticeDict_.get(); }
    virtual void setNoticeDict(engine::Dictionary* notice) { noticeDict_ = notice; }

    // Keeps the notice and hands its text on 0.1 s from now, then twice more "time" / 1000 s
    // apart; the node then removes itself. Null does nothing.
    void appendNoticeInfo(engine::Dictionary* notice);
    // One repetition: the "content" for the main scene's chat-line entry as a kind-2 line
    // staying 10 s; nothing without a main scene.
    virtual void appendNoticeToUI(float dt = 0);

private:
    // The scheduled step: one repetition, and after the third the node leaves its parent.
    void repeatNotice(float dt);

    int repetitions_ = 0;
    engine::Ref<engine::Dictionary> noticeDict_;
};
