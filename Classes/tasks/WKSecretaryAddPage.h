// The secretary's page: its level, the military orders it hands out, the upgrade and the log,
// and one task slot for each chore the server offers; with the log panel and the plain
// secretary page that a layout may use as its root.
#pragma once

#include "framework/WKPanelPage.h"
#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKSecretaryAddUnit;

class WKSecretaryAddPage : public WKPanelPage {
public:
    // The task ids that have a slot, in the order the slots are made.
    static constexpr int kTaskIds[] = {1, 2, 4, 6, 12, 13, 14, 16};

    // The page with its eight hidden slots; its first refresh is sent.
    static WKSecretaryAddPage* create();

    WKSecretaryAddPage();
    ~WKSecretaryAddPage() override;
    bool init() override;
    const char* getClassName() const override;

    virtual int getSecretaryLV() const { return secretaryLV_; }
    virtual void setSecretaryLV(int level) { secretaryLV_ = level; }
    virtual int getUpdateSecretaryId() const { return updateSecretaryId_; }
    virtual void setUpdateSecretaryId(int id) { updateSecretaryId_ = id; }
    // The slots by task id written as decimal text.
    virtual engine::Dictionary* getAddUnitDict() const;
    virtual void setAddUnitDict(engine::Dictionary* slots);

    // "lingqu_btn" claims orders, "shengji_btn" asks the upgrade's price, "xiangqing_btn" the
    // log; then the standard action.
    void controlAction(engine::Object* sender) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void reloadControls(engine::Dictionary* data) override;

    // Asks the server for the secretary's whole state.
    void updateInfo();
    // The upgrade confirmed: sends it with the id of the last upgrade information.
    void shengjiCall(engine::Object* sender, unsigned controlEvents);

    // The slot of a task id, or null.
    WKSecretaryAddUnit* slotOf(int taskId) const;

private:
    void secretaryArrived(engine::Dictionary* reply);
    void upgradeInfoArrived(engine::Dictionary* reply);
    void logArrived(engine::Dictionary* reply);

    int secretaryLV_ = 0;
    int updateSecretaryId_ = 0;
    bool upgradeIdKnown_ = false;  // the last upgrade information named the next level's id
    engine::Ref<engine::Dictionary> addUnitDict_;
};

// The secretary's log in a popup; it answers no control of its layout.
class WKSecretaryLogPanel : public WKInfoPanel {
public:
    static WKSecretaryLogPanel* create(const std::string& layout, engine::Dictionary* data);
    const char* getClassName() const override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
    void controlAction(engine::Object* sender) override;
    void customDict() override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};

// A plain data-driven page for secretary layouts.
class WKSecretaryListPage : public WKPanelPage {
public:
    static WKSecretaryListPage* create();
    const char* getClassName() const override;
    void reloadControls(engine::Dictionary* data) override;
};

// Whether an upgrade of the secretary at `secretaryLevel` is offered to a player of
// `playerLevel`: level 1 from player level 30, 2 from 40, 3 from 50 and 4 from 60.
bool secretaryUpgradeOffered(int secretaryLevel, int playerLevel);
