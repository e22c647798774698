// One row of a table view: a node the table places, hands out again for reuse, and numbers.
#pragma once

#include "engine/scene/Node.h"

#include <climits>

namespace engine {

// A cell is a child of its table's container while it shows a row. A cell that never had its
// content size set takes the size of the row it shows, so the hit test finds what lies on it.
class TableViewCell : public Node {
public:
    static constexpr unsigned int kInvalidIndex = UINT_MAX;

    static TableViewCell* create();
    TableViewCell();
    ~TableViewCell() override;
    const char* getClassName() const override;

    // The row shown, or `kInvalidIndex` while queued for reuse.
    unsigned int getIdx() const { return idx_; }
    void setIdx(unsigned int idx) { idx_ = idx; }
    // Called by the table when it queues the cell for reuse: forgets the row.
    virtual void reset();

    // From then on the cell keeps this size whatever row it shows.
    void setContentSize(const Size& size) override;

private:
    friend class TableView;
    // The row's size, unless the cell has a size of its own.
    void takeRowSize(const Size& size);

    unsigned int idx_ = kInvalidIndex;
    bool hasOwnSize_ = false;
};

}  // namespace engine
