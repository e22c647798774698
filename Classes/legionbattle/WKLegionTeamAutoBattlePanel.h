// The automatic participation popup of the team lobby: switches the server's automatic entry
// into the army group's battles on (for gold) and off, keeps the elite-time choice and lists
// the automatic battles fought so far.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
class TableView;
}  // namespace engine

// Its data is the lobby's page dictionary itself: it reads "battlestate", "autocost" and
// "isauto" and writes "state" and "isauto" there.
class WKLegionTeamAutoBattlePanel : public WKInfoPanel,
                                    public engine::TableViewDataSource,
                                    public engine::TableViewDelegate {
public:
    // The confirmation id of the gold spent on switching on.
    static constexpr int kStartConfirmId = 206;

    // Null when the layout does not load.
    static WKLegionTeamAutoBattlePanel* create(const std::string& layout, engine::Dictionary* data);

    WKLegionTeamAutoBattlePanel();
    // Also resets the temporary "autoBattleInfo" to an empty list.
    ~WKLegionTeamAutoBattlePanel() override;
    const char* getClassName() const override;

    // "state" from the player's military orders: "1" without any, "2" while they cool down.
    void customDict() override;
    // On the panel layer, the close button moved 10 right and 10 down.
    virtual void show();
    using WKInfoPanel::show;
    // Off its parent without the panel's close handling.
    virtual void hide();

    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;

    virtual engine::TableView* getBattleTabel() const;
    virtual void setBattleTabel(engine::TableView* table);
    virtual engine::Array* getBattleInfo() const;
    virtual void setBattleInfo(engine::Array* rows);
    virtual bool getIsCheck() const { return isCheck_; }
    virtual void setIsCheck(bool checked) { isCheck_ = checked; }
    virtual int getLegionID() const { return legionID_; }
    virtual void setLegionID(int id) { legionID_ = id; }

    // "start" (after the gold confirmation when it is asked for) and "stop" (after a question).
    void controlAction(engine::Object* sender) override;
    void startAuto(engine::Object* sender = nullptr, unsigned events = 0);
    void stopAuto(engine::Object* sender = nullptr, unsigned events = 0);
    // The box's tick; sent at once only while automatic participation is on.
    void checkSelected(engine::Object* sender, unsigned events = 0);
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    engine::Dictionary* resultRow(unsigned int idx) const;

    engine::Ref<engine::TableView> battleTabel_;
    engine::Ref<engine::Array> battleInfo_;
    bool isCheck_ = false;
    int legionID_ = 0;
    // The elite-time setting the server holds as far as the panel knows: the data's at opening,
    // then what each accepted start or change carried. A refused change puts the box back to it.
    bool serverCheck_ = false;
    // What the last start and the last change sent, recorded by their replies when accepted.
    bool startSent_ = false;
    bool changeSent_ = false;
    engine::WeakRef<engine::Node> checkBox_;
};
