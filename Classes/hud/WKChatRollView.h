// The HUD's one-line ticker strip: chat lines and notices one after another, a line wider than
// the strip scrolling left until its end shows, then staying for its delay.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "framework/WKLabel.h"

#include <string>

namespace engine {
class Dictionary;
}

class WKChatRollView : public WKView {
public:
    // The 670 x 35 strip, hidden and empty; null when it does not initialise.
    static WKChatRollView* create();
    bool init() override;
    const char* getClassName() const override { return "WKChatRollView"; }

    // The background; the text and the tap button are its children. Never null after `init`.
    virtual engine::Sprite* getBgImg() const { return bgImg_.get(); }
    virtual void setBgImg(engine::Sprite* image) { bgImg_ = image; }
    virtual WKLabel* getChatLabel() const { return chatLabel_.get(); }
    virtual void setChatLabel(WKLabel* label) { chatLabel_ = label; }
    // The queued `WKChatRollLogInfo` records.
    virtual engine::Array* getLogArray() const { return logArray_.get(); }
    virtual void setLogArray(engine::Array* records) { logArray_ = records; }
    virtual int getCurrentIndex() const { return currentIndex_; }
    virtual void setCurrentIndex(int index) { currentIndex_ = index; }

    // Queues a line and (re)starts the line at `CurrentIndex`.
    void appendChatLog(const std::string& text, int type, float delay);
    // An "active" notice becomes a `WKNoticeRollInfo` child that repeats it; others nothing.
    void appendNotice(engine::Dictionary* notice);
    // Shows the record at `CurrentIndex`; nothing past the end.
    void rollLabel();
    // End of a line: the next one, or the queue emptied with the last line left on show.
    void endBackCall();
    // True shows the strip at once; false fades it out over 1.5 s.
    void animteVisible(bool visible);
    void fadeOutCall();
    // The tap: hides the strip (the line's actions go on).
    void bgButtonFc(engine::Object* sender, unsigned controlEvents);

private:
    engine::Ref<engine::Sprite> bgImg_;
    engine::Ref<WKLabel> chatLabel_;
    engine::Ref<engine::Array> logArray_;
    int currentIndex_ = 0;
};
