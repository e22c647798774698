// The old world map scene, as far as the tutorial finds its targets: the cities by area id, the
// tutorial button, the city info strip, the back button and the city panel.
#pragma once

#include "core/app/WKBaseScene.h"

#include "engine/base/Ref.h"

#include <map>

namespace engine {
class ControlButton;
}

class WKWorldCityInfoView;
class WKWorldCityPanel;

class WKWorldScene : public WKBaseScene {
public:
    static WKWorldScene* create();
    WKWorldScene();
    ~WKWorldScene() override;
    bool init() override;
    const char* getClassName() const override;

    // A city of the map, placed in the scene's content.
    void addCity(int areaId, engine::Node* city);
    // The city of that area after scrolling the map to it; null when there is none.
    engine::Node* getCityByID(int areaId);
    // 0 the tutorial button (its tap only advances the tutorial); other indexes null.
    engine::ControlButton* getButtonByIndex(int index) const;

    virtual WKWorldCityInfoView* getWorldCityView() const;
    virtual void setWorldCityView(WKWorldCityInfoView* view);
    virtual engine::ControlButton* getBackBtn() const;
    virtual void setBackBtn(engine::ControlButton* button);
    virtual WKWorldCityPanel* getCityInfoDown() const;
    virtual void setCityInfoDown(WKWorldCityPanel* panel);

private:
    void guideButtonTapped(engine::Object* sender, unsigned controlEvents);

    std::map<int, engine::Ref<engine::Node>> cities_;
    engine::Ref<engine::ControlButton> guideBtn_;
    engine::Ref<engine::ControlButton> backBtn_;
    engine::Ref<WKWorldCityInfoView> worldCityView_;
    engine::Ref<WKWorldCityPanel> cityInfoDown_;
};
