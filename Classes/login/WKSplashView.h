// The first screen over the login screens: a dimmed background and a blinking start button that
// asks the platform SDK to log the player in. It lies over the start screen until the platform
// login has finished.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class WKButton;

class WKSplashView : public WKView {
public:
    static WKSplashView* create();
    WKSplashView();
    const char* getClassName() const override;
    bool init() override;

    virtual int getDuration() const { return duration_; }
    virtual void setDuration(int seconds) { duration_ = seconds; }
    virtual WKButton* getBeginBtn() const;
    virtual void setBeginBtn(WKButton* button);
    // Pictures that pan from right to left; `init` leaves it empty, so nothing pans.
    virtual engine::Array* getBgImgArray() const;
    virtual void setBgImgArray(engine::Array* pictures);
    virtual int getMoveByLength() const { return moveByLength_; }
    virtual void setMoveByLength(int length) { moveByLength_ = length; }

    // Leaves when the player is logged in to the platform, otherwise stops the pan; asks for
    // the platform login either way.
    void beginBtnAction(engine::Object* sender, unsigned controlEvent = 0);
    void initBgImgPointX();
    void moveBgImg();
    void moveBgImgFinished(engine::Node* sender);

private:
    int duration_;
    engine::Ref<WKButton> beginBtn_;
    engine::Ref<engine::Array> bgImgArray_;
    int moveByLength_ = 0;
};
