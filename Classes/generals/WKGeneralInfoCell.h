// The general card that lists of generals show as row content: a sub-view whose selection
// marker the list shows and hides.
#pragma once

#include "framework/WKSubView.h"
#include "framework/WKSubViewLoader.h"

class WKGeneralInfoCell : public WKSubView {
public:
    static WKGeneralInfoCell* create();
    const char* getClassName() const override;

    // The card's selection marker.
    virtual void showSelect();
    virtual void hideSelect();
    bool isSelectShown() const { return selectShown_; }

private:
    bool selectShown_ = false;
};

// Reads general cards like any sub-view.
class WKGeneralInfoCellLoader : public WKSubViewLoader {
public:
    static WKGeneralInfoCellLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
