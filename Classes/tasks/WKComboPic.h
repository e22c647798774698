// One entry of the day's combo (its task type's icon, over a cycling frame once done), or the
// type icon of a task.
#pragma once

#include "tasks/WKScoreListPic.h"

// The configured key "combo" shows entry `Index` ("<type>:<done>"); "type" and "task.type" show
// that type. Anything unreadable shows the base alone.
class WKComboPic : public WKScoreListPic {
public:
    static constexpr float kFrameInterval = 0.3f;

    static WKComboPic* create();

    WKComboPic();
    ~WKComboPic() override;
    const char* getClassName() const override;

    bool init(const engine::Rect& rect) override;
    using WKScoreListPic::init;
    virtual engine::Sprite* getWanchengPic() const;
    virtual void setWanchengPic(engine::Sprite* frame);
    int getFrameCounter() const { return frameCounter_; }

    void buttonTapped(engine::Object* sender, unsigned controlEvents) override;
    using WKScoreListPic::reloadData;
    void reloadData(engine::Dictionary* data) override;
    // The next done-frame picture; unscheduled once the done frame is gone.
    void animationLoop(float dt);

private:
    void addTypeIcon(engine::Node* base, int type);

    int frameCounter_ = 0;
    engine::Ref<engine::Sprite> wanchengPic_;
    bool looping_ = false;
};
