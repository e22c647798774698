// The popup of one player city on the region map ("ui/diqu_chengchixinxi"): the owner's details,
// the single attack with its paid cooldown recovery, the automatic attack ("扫讨") with its
// slider, progress and stop, the mail to the owner, the attack log and the own city's flag and
// message.
#pragma once

#include "framework/WKInfoPanel.h"
#include "widgets/WKControlSlider.h"

#include "engine/base/Ref.h"

#include <string>

class WKRegionCityAttSlider : public WKControlSlider {
public:
    static WKRegionCityAttSlider* create();
    const char* getClassName() const override;
    // The region pictures, range 0 to 1000, the thumb at the start; false when they do not load.
    bool init() override;
    // Page data never moves this slider.
    void reloadData(engine::Dictionary* data) override;
    using WKControlSlider::reloadData;
};

class WKRegionCityPanel : public WKInfoPanel {
public:
    // Null when the layout cannot be read. "saotao_log" "1" asks for the running attack's progress.
    static WKRegionCityPanel* create(const char* layout, engine::Dictionary* data);

    WKRegionCityPanel();
    ~WKRegionCityPanel() override;
    const char* getClassName() const override;

    // Handles the named controls of the layout; any other control goes to the base handling.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // "skinPic" from "nation".
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
    virtual WKRegionCityAttSlider* getAttSlider() const;
    virtual void setAttSlider(WKRegionCityAttSlider* slider);

    void gongji();
    void saotaoAtt();
    void saotaoXiangqing();
    void clearTokenCD(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void changeSliderValue(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void endAutoAttack(engine::Object* sender = nullptr, unsigned controlEvents = 0);

    // The attack count the slider offers: its value cut to a whole number, kept within 1 and
    // the player's orders; 0 when the player has none.
    int chosenTimes() const;

private:
    // "cityId", "scopeId", "areaId" of "cityDict"; null (logged) when one is not a plain integer.
    engine::Dictionary* targetParameters() const;
    void sendAutoAttack(int times);
    void closeKept();

    engine::Ref<WKRegionCityAttSlider> attSlider_;
    // The request a paid recovery sends again: "attack" or "auto" with its times.
    std::string failedRequest_;
    int failedTimes_ = 0;
    std::string refusalText_;
};
