// The layout loader of the nobility card.
#pragma once

#include "generals/WKGeneralInfoCell.h"

// Every integer property as for a general card ("scheme" sets the card's scheme).
class WKPaiweiCellLoader : public WKGeneralInfoCellLoader {
public:
    static WKPaiweiCellLoader* loader();

    // A new `WKPaiweiCell`.
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
