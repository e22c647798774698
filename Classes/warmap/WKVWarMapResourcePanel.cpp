#include "warmap/WKVWarMapResourcePanel.h"

WKVWarMapResourcePanel::WKVWarMapResourcePanel() = default;

WKVWarMapResourcePanel::~WKVWarMapResourcePanel() = default;

const char* WKVWarMapResourcePanel::getClassName() const
{
    return "WKVWarMapResourcePanel";
}

engine::Node* WKVWarMapResourcePanel::getCdLabel() const
{
    return cdLabel_;
}

void WKVWarMapResourcePanel::setCdLabel(engine::Node* label)
{
    cdLabel_ = label;
}
