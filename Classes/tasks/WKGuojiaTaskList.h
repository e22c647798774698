// The national-task list: the running task's block (when one runs), the titled first advice,
// then a plain row per advice.
#pragma once

#include "widgets/WKListContainer.h"

class WKGuojiaTaskList : public WKListContainer {
public:
    static WKGuojiaTaskList* create();
    const char* getClassName() const override;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    // 208 for the running task, 136 for the first advice, 88 for the others and for every row
    // before any data.
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
};
