// The team lobby of a war-map army group: a popup that shows the group, its open teams and the
// player's own team, runs the team's commands and opens the battle when its report arrives.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKButton;
class WKLegioBattleXmlInfo;

// Polls "multiBattle" / "getTeamInfo" with the group's id every 8 s from `show` on. Only a
// report that arrives in one of the lobby's own replies opens the battle view (mode 1).
class WKLegionTeamPanel : public WKInfoPanel {
public:
    static constexpr const char* kLayout = "ui/juntuankaifang";
    static constexpr const char* kAutoLayout = "ui/juntuankaifang_zidong";
    static constexpr float kPollSeconds = 8;
    // The longest army name the team announcement carries, in characters.
    static constexpr size_t kAnnouncedNameMax = 24;

    // The lobby of army group `armiesId`, not exclusive; null when its layout does not load.
    static WKLegionTeamPanel* create(int armiesId);

    WKLegionTeamPanel();
    ~WKLegionTeamPanel() override;
    // Loads the layout; its page hands replies and control actions to the lobby.
    bool init() override;
    const char* getClassName() const override;

    virtual int getLegionID() const { return legionID_; }
    virtual void setLegionID(int id) { legionID_ = id; }
    virtual int getComplete() const { return complete_; }
    virtual void setComplete(int complete) { complete_ = complete; }
    // The create-team or join-team button tapped last (owned).
    virtual WKButton* getCreateOrJoinTeamBtn() const;
    virtual void setCreateOrJoinTeamBtn(WKButton* button);

    // The war map's army dictionary is the page's data until the first reply; its "complete"
    // flag is kept.
    void setArmyInfo(engine::Dictionary* army);
    // Opens the lobby on the panel layer, forgets any earlier report and starts polling.
    void show();
    using WKInfoPanel::show;
    // The poll: the team's state again, or the battle once the lobby's own reply brought a report.
    void update(float elapsed = 0);
    // Stops the polling, then closes.
    void close() override;

    // "exit" (once a reply was prepared) closes, "auto" opens the automatic participation
    // panel, others run as the layout configures them.
    void controlAction(engine::Object* sender) override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Pays the order cooldown ("battle" / "cdRecoverConfirm").
    void clearTokenCD(engine::Object* sender = nullptr, unsigned events = 0);

    // The keys the layout binds, written into a "getTeamInfo" reply before the page shows it.
    void preparePageData(engine::Dictionary* reply);

private:
    void announceTeam();
    void askCooldownPrice(engine::Dictionary* reply);
    void openBattle();
    void reenableControls();

    int legionID_ = 0;
    int complete_ = 0;
    engine::Ref<WKButton> createOrJoinTeamBtn_;
    // The report one of the lobby's own replies carried (owned), compared with the stored one.
    engine::Ref<WKLegioBattleXmlInfo> ownReport_;
    bool battleOpened_ = false;
};
