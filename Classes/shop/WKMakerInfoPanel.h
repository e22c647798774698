// The weaver information panel: it loads the player's weavers ("make"), shows each as one or two
// skill rows and an end row where a skill slot is free, and announces what a refresh of the
// weavers' attributes changed.
#pragma once

#include "framework/WKDetailPanel.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class WKMakerInfoPanel : public WKDetailPanel {
public:
    // Null when the layout does not load. The opener then sets the same dictionary as the
    // panel's information and shows it.
    static WKMakerInfoPanel* create(const std::string& layoutFile, engine::Dictionary* data);

    const char* getClassName() const override;

    // On the panel layer, then the panel data is asked for ("make", tag "page data").
    virtual void show();
    using WKDetailPanel::show;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The rows of the weavers of a "make" reply, in weaver order; each weaver gets "nextlv".
    static engine::Array* buildRows(engine::Dictionary* data);

private:
    void requestPanelData();
    void enableContent();
};
