// The popup before each fight of the stage campaign: the enemy army's formation beside the
// player's, the enemy generals' details, the way to rearrange the own formation, and the battle,
// played back and paid with the stage reward after a victory. Opened by the stage map with the
// player's formation reply, to which the map adds the campaign state as "startwar".
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKNewCampaignFormationPanel : public WKInfoPanel {
public:
    static constexpr int kOwnFormationTag = 999;
    static constexpr int kReturnTag = 200;
    static constexpr int kBattleTag = 300;
    static constexpr int kFormationTag = 400;

    // The panel of the layout and info, not exclusive; null when it does not initialise.
    static WKNewCampaignFormationPanel* create(const std::string& layout, engine::Dictionary* info);

    WKNewCampaignFormationPanel();
    ~WKNewCampaignFormationPanel() override;
    const char* getClassName() const override;
    using WKInfoPanel::init;
    bool init(const std::string& layout, engine::Dictionary* info);

    // The last "attackNew" reply.
    virtual engine::Dictionary* getBattleDict() const;
    virtual void setBattleDict(engine::Dictionary* battle);

    // "army_formation" from the first army of status 1 of "startwar" (a lone army counts as a
    // list of one), then "my_formation".
    void customDict() override;
    // Adds "my_formation" to a dictionary holding "general" (a lone general counts as a list of
    // one) and "formation": the slot dictionaries of the generals the formation names.
    static void dealMyFormation(engine::Dictionary* dictionary);

    // Shown on the panel layer, its return, battle and change-formation buttons wired.
    void show();
    using WKInfoPanel::show;
    void returnTapped(engine::Object* sender, unsigned controlEvents);
    void battleTapped(engine::Object* sender, unsigned controlEvents);
    void formationTapped(engine::Object* sender, unsigned controlEvents);
    // The formation page closed: the player's formation is read again.
    void formationReturn();
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // The battle view has finished: after a victory the stage reward floats up and the panel
    // closes; after a defeat the panel shows again.
    void battleReturn(engine::Object* sender = nullptr);

private:
    engine::Ref<engine::Dictionary> battleDict_;
};
