// The silver-mine list page of the resource tabs: the mines of one scope in a grid, paged by
// scope, with occupy, rush-harvest and abandon for the selected mine and the battle history.
#pragma once

#include "framework/WKPanelPage.h"

namespace engine {
class Dictionary;
}

// The grid keeps the selected mine in the root data under "mineDict". A reply without error to
// an occupation, rush or abandon closes the tab panel holding the page.
class WKMinePanel : public WKPanelPage {
public:
    // Null when the view does not initialise.
    static WKMinePanel* create();
    const char* getClassName() const override;

    // The grid goes to the standard handling; the buttons "up", "down", "zhanling", "qiangshou"
    // (asks first), "fangqi" (asks first) and "xiangqing" by name; other controls do nothing.
    void controlAction(engine::Object* control) override;
    // Asks for scope `ScopeIndex` when it lies in 1 … `ScopeCount`, else with the former values.
    void loadPageData() override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    virtual int getScopeCount() const { return scopeCount_; }
    virtual void setScopeCount(int count) { scopeCount_ = count; }
    virtual int getScopeIndex() const { return scopeIndex_; }
    virtual void setScopeIndex(int index) { scopeIndex_ = index; }

    // "up" shows above scope 1, "down" below the last scope.
    void updateUpDown();
    // The selected mine's commands; nothing without a selected mine.
    void zhanling();
    void qiangshou();
    void fangqi();
    // Opens the battle history of the page data's "attack" rows.
    void history();

    // True for a mine of the local power.
    static bool isMineDataDict(engine::Dictionary* row);

private:
    engine::Dictionary* selectedMine() const;
    void qiangshouConfirmed(engine::Object* sender, unsigned controlEvents);
    void fangqiConfirmed(engine::Object* sender, unsigned controlEvents);

    int scopeCount_ = 1;
    int scopeIndex_ = 1;
};
