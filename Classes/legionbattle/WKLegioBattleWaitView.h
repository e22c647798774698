// The waiting room of a team war: the site and both sides with their counts and levels, the
// start countdown, inspiration with its cooldown, the team buffs, recruiting, leaving, and for
// a leader of the resource and jade-mine wars the battle and retreat buttons.
#pragma once

#include "core/ClientProtocol.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Array;
class ControlButton;
class LabelTTF;
class LayerColor;
class Sprite;
}  // namespace engine

class WKBattleTimerLabel;
class WKDraughtView;
class WKLegioBattleView;

class WKLegioBattleWaitView : public engine::Layer, public ClientProtocol {
public:
    // The gold-spending confirmation of a gold inspiration.
    static constexpr int kGoldInspireConfirmId = 57;

    // An empty waiting room (no controls before `loadUI`), autoreleased; null on failure.
    static WKLegioBattleWaitView* create();

    WKLegioBattleWaitView();
    // Detaches the room from its pending requests first.
    ~WKLegioBattleWaitView() override;

    // A refusal shows its alert and changes nothing, except that a refused leave closes the
    // legion-battle view all the same.
    void requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error) override;

    virtual engine::LayerColor* getHudView() const;
    virtual void setHudView(engine::LayerColor* view);
    virtual engine::LabelTTF* getAttPercent() const;
    virtual void setAttPercent(engine::LabelTTF* label);
    virtual engine::LabelTTF* getDefPercent() const;
    virtual void setDefPercent(engine::LabelTTF* label);
    virtual engine::LabelTTF* getAttLv() const;
    virtual void setAttLv(engine::LabelTTF* label);
    virtual engine::LabelTTF* getDefLv() const;
    virtual void setDefLv(engine::LabelTTF* label);
    virtual engine::LabelTTF* getForces() const;
    virtual void setForces(engine::LabelTTF* label);
    virtual engine::ControlButton* getNormalInspire() const;
    virtual void setNormalInspire(engine::ControlButton* button);
    virtual engine::ControlButton* getGoldInspire() const;
    virtual void setGoldInspire(engine::ControlButton* button);
    virtual engine::ControlButton* getPopulation() const;
    virtual void setPopulation(engine::ControlButton* button);
    virtual WKBattleTimerLabel* getInspireCD() const;
    virtual void setInspireCD(WKBattleTimerLabel* label);
    virtual engine::Sprite* getInspireCDBg() const;
    virtual void setInspireCDBg(engine::Sprite* sprite);
    // The four buff buttons, buff 1 first.
    virtual engine::Array* getAbilitys() const;
    virtual void setAbilitys(engine::Array* buttons);
    // The recruit page, kept from one recruit to the next.
    virtual WKDraughtView* getDraughtView() const;
    virtual void setDraughtView(WKDraughtView* page);

    // The owning view, held weakly: it may go first.
    void setLegioView(WKLegioBattleView* view);
    WKLegioBattleView* getLegioView() const;

    // Builds every control for the view's mode from the stored team status; without one (or
    // without its resource state) nothing is built, with one log line.
    void loadUI(int mode);
    // Buffs, cooldown and counts redrawn from the stored team status; each does nothing
    // without one.
    void refreshAbility();
    void refreshInspire();
    void updateInfo();
    // True when one item of the stored "ability" list reads as `id`.
    bool isHaveAbility(int id) const;

    // Button actions; `fight` and `giveUp` ask first, then call `fight_cmd` / `giveUp_cmd`.
    void fight(engine::Object* sender = nullptr, unsigned events = 0);
    void leave(engine::Object* sender = nullptr, unsigned events = 0);
    void giveUp(engine::Object* sender = nullptr, unsigned events = 0);
    void fight_cmd(engine::Object* sender = nullptr, unsigned events = 0);
    void giveUp_cmd(engine::Object* sender = nullptr, unsigned events = 0);
    void normalInspirePress(engine::Object* sender = nullptr, unsigned events = 0);
    void goldInspirePress(engine::Object* sender = nullptr, unsigned events = 0);
    void populationPress(engine::Object* sender = nullptr, unsigned events = 0);
    void showTip(engine::Object* sender, unsigned events = 0);
    void closeDraughtView(engine::Object* sender = nullptr, unsigned events = 0);

private:
    void sendInspire(const char* type, const char* tag);
    void sendGoldInspire(engine::Object* sender = nullptr, unsigned events = 0);
    void inspireReply(bool gold, engine::Dictionary* reply);
    void sendQuit(const char* module, const char* command, const char* tag);
    void closeLegioView();

    int mode_ = 0;
    engine::WeakRef<WKLegioBattleView> legioView_;
    engine::Ref<engine::LayerColor> hudView_;
    engine::Ref<engine::LabelTTF> attPercent_;
    engine::Ref<engine::LabelTTF> defPercent_;
    engine::Ref<engine::LabelTTF> attLv_;
    engine::Ref<engine::LabelTTF> defLv_;
    engine::Ref<engine::LabelTTF> forces_;
    engine::Ref<engine::ControlButton> normalInspire_;
    engine::Ref<engine::ControlButton> goldInspire_;
    engine::Ref<engine::ControlButton> population_;
    engine::Ref<WKBattleTimerLabel> inspireCD_;
    engine::Ref<engine::Sprite> inspireCDBg_;
    engine::Ref<engine::Array> abilitys_;
    engine::Ref<WKDraughtView> draughtView_;
};
