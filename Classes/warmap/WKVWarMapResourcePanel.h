// The conquest war map's resource panel, as far as the tutorial marks it: its controls by name
// and its cooldown label.
#pragma once

#include "prompts/WKInfoPanel.h"

#include "engine/base/Ref.h"

class WKVWarMapResourcePanel : public WKInfoPanel {
public:
    WKVWarMapResourcePanel();
    ~WKVWarMapResourcePanel() override;
    const char* getClassName() const override;

    virtual engine::Node* getCdLabel() const;
    virtual void setCdLabel(engine::Node* label);

private:
    engine::Ref<engine::Node> cdLabel_;
};
