// The weaver information list: each row drawn from "fangzhi_danhang", or from
// "fangzhi_danhang_end" for an end row.
#pragma once

#include "widgets/WKListContainer.h"

class WKMakerInfoList : public WKListContainer {
public:
    // Null when the list cannot be made.
    static WKMakerInfoList* create();
    const char* getClassName() const override;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
};
