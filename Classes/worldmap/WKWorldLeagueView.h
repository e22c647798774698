// The alliance banner on the new world map's top bar: the three nations apart, or two allied.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}

class WKLabel;

// Holds "bg/jiushijie/jiushijiePak.plist" for its life.
class WKWorldLeagueView : public WKView {
public:
    static WKWorldLeagueView* create();

    WKWorldLeagueView();
    ~WKWorldLeagueView() override;
    bool init() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getGuanxiImageView1() const;
    virtual void setGuanxiImageView1(engine::Sprite* sprite);
    virtual engine::Sprite* getGuanxiImageView2() const;
    virtual void setGuanxiImageView2(engine::Sprite* sprite);
    virtual engine::Sprite* getShangmianImageView() const;
    virtual void setShangmianImageView(engine::Sprite* sprite);
    virtual engine::Sprite* getZuobianImageView1() const;
    virtual void setZuobianImageView1(engine::Sprite* sprite);
    virtual engine::Sprite* getZuobianImageView2() const;
    virtual void setZuobianImageView2(engine::Sprite* sprite);
    virtual engine::Sprite* getYoubianImageView() const;
    virtual void setYoubianImageView(engine::Sprite* sprite);
    virtual WKLabel* getMiaoshuLabel() const;
    virtual void setMiaoshuLabel(WKLabel* label);

    // The picture and caption of the player's alliance value; an unknown value changes nothing.
    void updateInfo();

private:
    engine::Ref<engine::Sprite> guanxiImageView1_;
    engine::Ref<engine::Sprite> guanxiImageView2_;
    engine::Ref<engine::Sprite> shangmianImageView_;
    engine::Ref<engine::Sprite> zuobianImageView1_;
    engine::Ref<engine::Sprite> zuobianImageView2_;
    engine::Ref<engine::Sprite> youbianImageView_;
    engine::Ref<WKLabel> miaoshuLabel_;
};
