// The panel that ends a single-battle playback: outcome banner, names, rewards and losses, and
// the replay, back and fight-again buttons (with help buttons after an early defeat).
#pragma once

#include "core/ClientProtocol.h"

#include "engine/base/Ref.h"
#include "engine/scene/LayerColor.h"

#include <string>

class WKSingleBattleView;

class WKSingleBattleResultView : public engine::LayerColor, public ClientProtocol {
public:
    static constexpr int kBackTag = 20;

    // The screen of the battle `delegate` played; null when it does not initialise.
    static WKSingleBattleResultView* create(engine::Object* delegate);
    // The banner base name, sound and middle text of an outcome ("winside", "winp").
    struct Outcome {
        const char* banner;
        const char* sound;  // null for none
        const char* text;
    };
    static Outcome outcomeOf(int winside, double winp);
    // The figure between "获得了" and the first "威望" after it in a battle message; 0 for none.
    static int prestigeOf(const std::string& message);
    // The lines of a battle message worth repeating on the result plate.
    static std::string digestOf(const std::string& message);

    WKSingleBattleResultView();
    ~WKSingleBattleResultView() override;
    bool init(engine::Object* delegate);
    using engine::LayerColor::init;
    const char* getClassName() const override;

    // Not retained; null once the view has gone.
    engine::Object* getDelegate() const { return Delegate_.get(); }
    void setDelegate(engine::Object* delegate) { Delegate_ = delegate; }
    int getPressButtonIndex() const { return PressButtonIndex_; }
    void setPressButtonIndex(int index) { PressButtonIndex_ = index; }
    int getWinside() const { return winside_; }

    void replay(engine::Object* sender);
    void back(engine::Object* sender);
    void again(engine::Object* sender);
    void failHelp(engine::Object* sender);
    void backProcess();
    void loadFailHelpUI();
    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override;

private:
    // After an attack on a region city: the region map reloads and open challenge pages ask again.
    void refreshRegionFight();
    void tapped(engine::Object* sender, unsigned controlEvent);
    WKSingleBattleView* battleView() const;
    // Takes the battle view off the screen; it lives until the end of the frame.
    void dismissBattleView();
    void showNewBattleView(int merit, int armyId, engine::Object* backTarget, void (engine::Object::*handler)(engine::Object*));

    engine::WeakRef<engine::Object> Delegate_;
    int PressButtonIndex_ = -1;
    int winside_ = 0;
    engine::Node* separator_ = nullptr;  // children of this screen
    engine::Node* ownLoss_ = nullptr;
    engine::Node* enemyLoss_ = nullptr;
    engine::Node* againButton_ = nullptr;
};
