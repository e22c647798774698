// One formation of the stage campaign's formation panel as a 3 x 3 grid of general cells on a
// 70-point pitch over empty-slot pictures. Its data key names the entry of the page data it
// shows: "army_formation" (the enemy, whose cells can be tapped) or "my_formation" (the player).
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

class WKNewCampaignFormationControl : public WKControl, public WKControlConfig {
public:
    static constexpr int kCellMarkTag = 100;
    static constexpr int kCellButtonTag = 101;
    static constexpr int kFirstCellButtonTag = 1000;

    // Null when the control does not initialise.
    static WKNewCampaignFormationControl* create();

    WKNewCampaignFormationControl();
    ~WKNewCampaignFormationControl() override;
    const char* getClassName() const override;

    // 210 x 210 with the nine empty-slot pictures, which stay for the control's life.
    bool init() override;

    virtual engine::Array* getCellArray() const;
    virtual void setCellArray(engine::Array* cells);

    // Redraws the grid from the entry of `data` under the data key: a cell for each slot "p1" to
    // "p9" whose "name" is longer than one byte. Enemy cells ("isarmy" not 0) carry their slot
    // on their button. No entry gives an empty grid; the selection is cleared.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    // An enemy cell was tapped: its mark moves there, and the page's detail controls (tags 101
    // to 104) show that general.
    void buttonTapped(engine::Object* sender, unsigned controlEvents);

    // The index of the marked cell, -1 while none is.
    int getSelectedIndex() const { return selectedIndex_; }
    // The origin of slot `n` (1 to 9) in an enemy or own grid.
    static engine::Point slotOrigin(int n, bool enemy);

private:
    engine::Ref<engine::Array> cellArray_;
    int selectedIndex_ = -1;
};
