// The old world map's area information strip: the chosen area's prosperity, possession,
// speciality and price, and the button that opens its region map.
#pragma once

#include "framework/WKView.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKButton;
class WKLabel;

class WKWorldCityInfoView : public WKView {
public:
    static WKWorldCityInfoView* create();

    WKWorldCityInfoView();
    ~WKWorldCityInfoView() override;
    bool init() override;
    const char* getClassName() const override;

    virtual engine::Dictionary* getCityDict() const;
    virtual void setCityDict(engine::Dictionary* area);
    virtual engine::Sprite* getInfoBgImage() const;
    virtual void setInfoBgImage(engine::Sprite* sprite);
    virtual WKButton* getJinruButton() const;
    virtual void setJinruButton(WKButton* button);
    virtual WKLabel* getFanrongLabel() const;
    virtual void setFanrongLabel(WKLabel* label);
    virtual WKLabel* getZhanyouLabel() const;
    virtual void setZhanyouLabel(WKLabel* label);
    virtual WKLabel* getTeselabel() const;
    virtual void setTeselabel(WKLabel* label);
    virtual WKLabel* getWujiaLabel() const;
    virtual void setWujiaLabel(WKLabel* label);

    // Keeps the area and refills the labels; null changes nothing.
    void updateInfo(engine::Dictionary* area);
    // The region map of the area, in the old world.
    void jinruBtnAction(engine::Object* sender, unsigned controlEvents = 0);
    const char* getAreaType(int type) const;
    // 0 the enter button; null otherwise.
    WKButton* getButtonByIndex(int index) const;

private:
    engine::Ref<engine::Dictionary> cityDict_;
    engine::Ref<engine::Sprite> infoBgImage_;
    engine::Ref<WKButton> jinruButton_;
    engine::Ref<WKLabel> fanrongLabel_;
    engine::Ref<WKLabel> zhanyouLabel_;
    engine::Ref<WKLabel> teselabel_;
    engine::Ref<WKLabel> wujiaLabel_;
};
