// The farm map, as far as the tutorial finds its targets: the go-to-mine button and a free plot.
#pragma once

#include "core/app/WKBaseScene.h"

#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class ControlButton;
}

class WKFarmScene : public WKBaseScene {
public:
    static WKFarmScene* create();
    WKFarmScene();
    ~WKFarmScene() override;
    const char* getClassName() const override;

    virtual engine::ControlButton* getGotoMineBtn() const;
    virtual void setGotoMineBtn(engine::ControlButton* button);
    // A plot of the map and whether someone holds it ("isholded").
    void addFarmArea(engine::Node* plot, bool held);
    // A plot nobody holds, or null when all are held (the name is not used).
    engine::Node* getFarmArea(const char* name) const;

private:
    engine::Ref<engine::ControlButton> gotoMineBtn_;
    std::vector<std::pair<engine::Ref<engine::Node>, bool>> plots_;
};
