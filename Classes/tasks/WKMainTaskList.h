// The main-line task list: the event block on top, the titled block of the first task below
// it, then a plain block per task.
#pragma once

#include "widgets/WKListContainer.h"

class WKMainTaskList : public WKListContainer {
public:
    // Null when the list cannot be made.
    static WKMainTaskList* create();
    const char* getClassName() const override;

    // "huodongfangkuai" for row 0, "zhuxianfangkuai_daibiaoti" for row 1, "zhuxianfangkuai" after;
    // a bare cell for a row that is not a dictionary.
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    // The table's width by 150, 110 and then 92.
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
};
