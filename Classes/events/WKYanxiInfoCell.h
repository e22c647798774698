// A row of the banquet party list: the frame of the host's nation, and the banquet kind marked
// when its button (tag 100) is tapped (98 ordinary, 99 gold).
#pragma once

#include "generals/WKGeneralInfoCell.h"

namespace engine {
class Dictionary;
}

class WKYanxiInfoCell : public WKGeneralInfoCell {
public:
    static constexpr int kButtonTag = 100;
    static constexpr int kOrdinaryMarkTag = 98;
    static constexpr int kGoldMarkTag = 99;

    // Null when the row does not initialise.
    static WKYanxiInfoCell* create();

    const char* getClassName() const override;

    // "kuang" from the nation, the button wired once, then the plain sub-view rebind (no
    // general filling).
    void reloadControls(engine::Dictionary* row) override;

    void addTapped(engine::Object* button, unsigned controlEvents = 0);
};

class WKYanxiInfoCellLoader : public WKGeneralInfoCellLoader {
public:
    static WKYanxiInfoCellLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
