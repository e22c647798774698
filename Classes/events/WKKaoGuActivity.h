// The archaeology team event: the open teams, the player's own team, the treasure map fragment
// and the player's actions on them; the state is polled every ten seconds.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
class Sprite;
}  // namespace engine

class WKKaoGuActivity : public WKInfoPanel {
public:
    static constexpr int kBuyConfirmId = 190;
    static constexpr float kPollSeconds = 10.0f;

    // Null when the info panel does not initialise.
    static WKKaoGuActivity* create(const std::string& layoutFile, engine::Dictionary* dictionary);
    WKKaoGuActivity();
    ~WKKaoGuActivity() override;
    const char* getClassName() const override { return "WKKaoGuActivity"; }

    virtual void show();
    using WKInfoPanel::show;
    virtual int getBuyCost() const { return buyCost_; }
    virtual void setBuyCost(int gold) { buyCost_ = gold; }
    virtual engine::Sprite* getFragmentPic() const;
    virtual void setFragmentPic(engine::Sprite* sprite);

    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Prepares a reply for the layout and shows it.
    void updatePanel(WKKaoGuActivity* panel, engine::Dictionary* dictionary);
    void updateTeamPanel(WKKaoGuActivity* panel, engine::Dictionary* dictionary);
    void initialize(WKKaoGuActivity* panel, engine::Dictionary* dictionary);
    void parseTeamsInfo(engine::Dictionary* dictionary);
    void parseSelfTeamInfo(engine::Dictionary* dictionary);
    void setPic(engine::Dictionary* team);
    void updateFragmentSprite(engine::Dictionary* dictionary);
    void switchTreasureFromIntToStr(engine::Dictionary* dictionary, const char* qualityKey, const char* typeKey,
                                    const char* stateKey);
    bool isCreater(engine::Dictionary* selfteam) const;
    bool isPrepared(engine::Dictionary* selfteam) const;

    void startUpdateInfo();
    void stopUpdateInfo();
    void updateInfo(float dt = 0);
    void buyEventNum(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sellArchTreasure(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    void send(const char* command, const char* tag, engine::Dictionary* parameters = nullptr);

    int buyCost_ = 0;
    engine::Ref<engine::Sprite> fragmentPic_;
};
