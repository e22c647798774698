// The general card that lists show as row content and other cards build on: it enriches its row
// (a general's table attributes, an item's name, quality and price, a trade technology's name)
// before binding it, and shows a selection frame and buttons when its list selects it.
#pragma once

#include "framework/WKSubView.h"
#include "framework/WKSubViewLoader.h"
#include "widgets/WKSelectableCard.h"

class WKGeneralInfoCell : public WKSubView, public WKSelectableCard {
public:
    // Tags of the children the card's layout gives it.
    static constexpr int kSelectionTag = 100;
    static constexpr int kOfflineButtonTag = 101;
    static constexpr int kOnlineButtonTag = 102;
    static constexpr int kRowButtonTag = 103;
    static constexpr int kQualityLabelTag = 118;

    static WKGeneralInfoCell* create();
    const char* getClassName() const override;

    // 0 general card, 1 trade-technology card, 2 first button always shown when selected; any
    // other value gets only the item handling. 0 at construction.
    virtual int getScheme() const { return scheme_; }
    virtual void setScheme(int scheme) { scheme_ = scheme; }

    // Hides the frame and the three buttons, and drops a showing still on its way.
    void hideSelect() override;
    // At once once the selection was shown since the last reload, else 0.01 s later.
    void showSelect() override;
    // True from a selection until the deselection: the showing itself may still be on its way.
    bool isSelectShown() const { return selectShown_ || showPending_; }

    // Enriches `row` in place, binds it, reloads button 103 with it, and clears the shown flag.
    void reloadControls(engine::Dictionary* row) override;

protected:
    // For derived cards that show their selection their own way.
    void setSelectShown(bool shown) { selectShown_ = shown; }

private:
    void delayShow(float dt);
    void enrichGeneral(engine::Dictionary* row);
    void enrichItem(engine::Dictionary* row);
    void enrichTradeTechnology(engine::Dictionary* row);

    int scheme_ = 0;
    bool selectShown_ = false;
    bool showPending_ = false;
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
