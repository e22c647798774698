// The general card that lists of generals show as row content: a sub-view whose selection
// marker the list shows and hides.
#pragma once

#include "framework/WKSubView.h"
#include "framework/WKSubViewLoader.h"

class WKGeneralInfoCell : public WKSubView {
public:
    static WKGeneralInfoCell* create();
    const char* getClassName() const override;

    // The card kind the layout gives ("scheme"); 0 at construction.
    virtual int getScheme() const { return scheme_; }
    virtual void setScheme(int scheme) { scheme_ = scheme; }

    // The card's selection marker.
    virtual void showSelect();
    virtual void hideSelect();
    bool isSelectShown() const { return selectShown_; }

private:
    int scheme_ = 0;
    bool selectShown_ = false;
};

// Reads general cards like any sub-view, and the base of the loaders of the derived cards.
class WKGeneralInfoCellLoader : public WKSubViewLoader {
public:
    static WKGeneralInfoCellLoader* loader();
    engine::Node* createCCNode(engine::Node* parent, engine::LayoutReader* reader) override;
    // "scheme" sets a card's scheme; every other integer as for any sub-view.
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName, int number,
                                 engine::LayoutReader* reader) override;
};
