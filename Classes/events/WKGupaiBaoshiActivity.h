// The gem card event: a try (free, or bought with gold) spins three card reels that stop on the
// faces the server chose; the try is then claimed and its reward shown.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class WKGupaiBaoshiRound;

class WKGupaiBaoshiActivity : public WKInfoPanel {
public:
    static constexpr int kBlinkTag = 1;
    static constexpr int kBuyConfirmId = 231;

    // Null when the info panel does not initialise.
    static WKGupaiBaoshiActivity* create(const std::string& layoutFile, engine::Dictionary* dictionary);
    WKGupaiBaoshiActivity();
    ~WKGupaiBaoshiActivity() override;
    const char* getClassName() const override { return "WKGupaiBaoshiActivity"; }

    virtual WKGupaiBaoshiRound* getRound1() const;
    virtual void setRound1(WKGupaiBaoshiRound* round);
    virtual WKGupaiBaoshiRound* getRound2() const;
    virtual void setRound2(WKGupaiBaoshiRound* round);
    virtual WKGupaiBaoshiRound* getRound3() const;
    virtual void setRound3(WKGupaiBaoshiRound* round);
    virtual float getDelayTime() const { return delayTime_; }
    virtual void setDelayTime(float seconds) { delayTime_ = seconds; }
    virtual bool getIsFirst() const { return isFirst_; }
    virtual void setIsFirst(bool first) { isFirst_ = first; }
    virtual void show();
    using WKInfoPanel::show;

    // "OK_btn" asks for a try; every control then runs what its layout configured.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override {}

    // Rolls the reels to the faces of `Info`; nothing (the button ready again) when the faces
    // are not three from 1 to 5.
    void running(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The roll has ended: the try is claimed, or bought and claimed, while one is left.
    void callBack(engine::Object* info);
    void goldCofirmCancelCall(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void runBuyBtnAction();
    void stopBuyBtnAction();

private:
    engine::Node* okButton();
    void setOkButtonReady(bool ready);

    engine::Ref<WKGupaiBaoshiRound> round1_;
    engine::Ref<WKGupaiBaoshiRound> round2_;
    engine::Ref<WKGupaiBaoshiRound> round3_;
    float delayTime_ = 5.0f;
    bool isFirst_ = true;
};
