// The formation board: nine positions in three columns, which of them the formation opens, the
// general on each, the picked general's position, and placements sent to the server.
#pragma once

#include "core/ClientProtocol.h"
#include "engine/base/Ref.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Dictionary;
class Object;
class String;
}  // namespace engine

class WKFormationControlCell;
class WKGroupItemList;

// Positions 1 to 9 are the cells' tags, numbered by columns from the right: the right-hand
// column holds 1, 2, 3 from top to bottom. A placement only sends the request; the board
// changes when its page reloads after the reply.
class WKFormationControl : public WKControl, public WKControlConfig, public ClientProtocol {
public:
    static constexpr int kPositions = 9;
    static constexpr int kCellGap = 10;
    static constexpr int kMargin = 5;
    // The general strip beside the board under the same parent.
    static constexpr int kGeneralListTag = 99;
    static constexpr const char* kSaveTag = "save formation";

    // Autoreleased; null when the control does not initialise.
    static WKFormationControl* create();

    WKFormationControl();
    ~WKFormationControl() override;
    // The engine control's initialisation, then nine closed, empty cells.
    bool init() override;
    const char* getClassName() const override;

    // The id of the general the player has picked; survives formation reloads.
    virtual engine::String* getSelectedGeneral() const;
    virtual void setSelectedGeneral(engine::String* generalId);
    virtual engine::String* getFormationID() const;
    virtual void setFormationID(engine::String* formationId);
    // Kept for the page; the board neither sets nor reads it.
    virtual engine::Dictionary* getGeneralPics() const;
    virtual void setGeneralPics(engine::Dictionary* pictures);

    // Data holding "generalid" picks that general (and animates the open positions when
    // "allowformation" is 1); other data is read as formation data ("formation" and "genpics"),
    // and without a "formation" dictionary nothing changes.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    // An error goes to a one-button alert; otherwise the page loads its data again.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The cell of that position; while the data is awaited the lookup is kept for the first
    // formation reload to answer, and null comes back.
    engine::Node* getChildByIndex(int index) override;

    // Every open cell gets the placement mark `highlight` and loses the picked mark; the cell
    // of `position` (when 0 or more, open and occupied) then shows the picked mark.
    void highlightAllAvailableCells(bool highlight, int position);
    // Touch down of every cell: a placement on a marked cell, otherwise a pick.
    void cellDidTap(engine::Object* sender, unsigned controlEvents);

    WKFormationControlCell* cellAt(int position) const;

private:
    void reloadFormation(engine::Dictionary* data);
    void reloadSelection(engine::Dictionary* data);
    void place(WKFormationControlCell* cell);
    void pick(WKFormationControlCell* cell);
    // The first open cell whose general is the picked one, or null.
    WKFormationControlCell* cellOfSelectedGeneral() const;
    WKGroupItemList* generalList() const;

    engine::Ref<engine::String> selectedGeneral_;
    engine::Ref<engine::String> formationID_;
    engine::Ref<engine::Dictionary> generalPics_;
};
