// One square unit of the activity-centre strip: the type's name, icon and prompt, and the tap
// that opens its event, enters a legion battle, or claims a reward and reloads the strip.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKButton.h"

#include "engine/base/Ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class WKActivityView;
class WKLabel;

class WKActivityUnit : public WKButton, public ClientProtocol {
public:
    static constexpr const char* kFrame = "ui/ccbResources/dangqianhuodong/hdzx_pic_kuang.png";
    // The tag of the sun's circling.
    static constexpr int kFireActionTag = 10;

    // A unit of type 0 (it shows type 1's pictures); null when it does not initialise.
    static WKActivityUnit* create();
    static WKActivityUnit* create(int type);

    WKActivityUnit();
    ~WKActivityUnit() override;
    const char* getClassName() const override;
    bool init() override;

    // The strip that made the unit; not retained (the strip holds its units), null once gone.
    virtual WKActivityView* getDelegateView() const;
    virtual void setDelegateView(WKActivityView* view);
    virtual int getActivityType() const { return activityType_; }
    virtual void setActivityType(int type) { activityType_ = type; }
    virtual engine::Sprite* getIconPic() const;
    virtual void setIconPic(engine::Sprite* picture);
    virtual engine::Sprite* getNamePic() const;
    virtual void setNamePic(engine::Sprite* picture);
    // Made and kept, not shown.
    virtual WKLabel* getRemindLabel() const;
    virtual void setRemindLabel(WKLabel* label);
    // Empty unless a screen sets one.
    virtual engine::Node* getParticleSun() const;
    virtual void setParticleSun(engine::Node* sun);
    // Opens the event panel or settles the claim; an error text in a one-button alert (the
    // strip and the flags stay). The tag may be null.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;

    // The prompt, name and icon of the type; a type without them keeps what the unit shows.
    void updateInfo();
    // Closes the open tab and info panels, then acts by type.
    void touchAction(engine::Object* sender, unsigned controlEvents);
    // Circles the sun (when set) forever, 0.75 s a turn, radius 35.
    void runFireAction();
    // Claims the prestige ranking reward.
    void prestigeRewardCall();

private:
    void prestigeRewardAccepted(engine::Object* sender, unsigned controlEvents);
    void openGeneralsEvent(engine::Dictionary* reply);
    void showPrestigeQuestion(engine::Dictionary* reply);
    void showNationTaskReward(engine::Dictionary* reply);
    void reloadStrip();

    engine::WeakRef<WKActivityView> delegateView_;
    int activityType_ = 0;
    engine::Ref<engine::Sprite> iconPic_;
    engine::Ref<engine::Sprite> namePic_;
    engine::Ref<WKLabel> remindLabel_;
    engine::Ref<engine::Node> particleSun_;
};
