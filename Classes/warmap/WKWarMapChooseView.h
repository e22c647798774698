// The stage chooser of the war maps, as the tutorial finds a stage's button in it: a scroll
// view whose container holds one button per stage, tagged by the stage's power id.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class ScrollView;
}

class WKWarMapChooseView : public engine::Layer {
public:
    static WKWarMapChooseView* create();
    WKWarMapChooseView();
    ~WKWarMapChooseView() override;
    bool init() override;
    const char* getClassName() const override;

    // The scaled content view.
    virtual engine::ScrollView* getContentView() const;

private:
    engine::Ref<engine::ScrollView> contentView_;
};
