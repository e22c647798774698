// The city info strip of the old world map, as far as the tutorial marks it: its enter button.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class ControlButton;
}

class WKWorldCityInfoView : public engine::Node {
public:
    static WKWorldCityInfoView* create();
    WKWorldCityInfoView();
    ~WKWorldCityInfoView() override;
    const char* getClassName() const override;

    virtual engine::ControlButton* getEnterBtn() const;
    virtual void setEnterBtn(engine::ControlButton* button);
    // 0 the enter button; other indexes null.
    engine::ControlButton* getButtonByIndex(int index) const;

private:
    engine::Ref<engine::ControlButton> enterBtn_;
};
