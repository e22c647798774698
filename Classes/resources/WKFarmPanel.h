// The farm list page of the resource tabs: the farms in a grid, with occupy, rush-harvest and
// abandon for the selected farm and the battle history of the player's own farms.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// The grid keeps the selected farm in the root data under "farmDict". A reply without error to
// an occupation, rush or abandon closes the tab panel holding the page.
class WKFarmPanel : public WKPanelPage {
public:
    // Null when the view does not initialise.
    static WKFarmPanel* create();
    WKFarmPanel();
    ~WKFarmPanel() override;
    const char* getClassName() const override;

    // The grid goes to the standard handling; the buttons "zhanling", "qiangshou" (asks first),
    // "fangqi" (asks first) and "xiangqing" by name; other controls do nothing.
    void controlAction(engine::Object* control) override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The last page-data reply (owned), or null.
    virtual engine::Dictionary* getWebDict() const;
    virtual void setWebDict(engine::Dictionary* reply);

    // The selected farm's commands; nothing without a selected farm.
    void qiangshouCallBack();
    void fangqiCallBack();
    // Opens the battle history when the selected farm is the player's own (by player id).
    void historyBtnAction();

    // True for a farm of the local power.
    static bool isFarmDataDict(engine::Dictionary* row);

private:
    engine::Dictionary* selectedFarm() const;
    void attack();
    void qiangshouConfirmed(engine::Object* sender, unsigned controlEvents);
    void fangqiConfirmed(engine::Object* sender, unsigned controlEvents);

    engine::Ref<engine::Dictionary> webDict_;
};
