// The jade pages: raw-jade cutting with its expert views, jade refining with its cooldown
// clearing, and the three jade payment options with their derived costs.
#pragma once

#include "framework/WKPanelPage.h"
#include "widgets/WKRadioOptionControl.h"
#include "framework/WKSubView.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
}

class WKDushiPage : public WKPanelPage {
public:
    static WKDushiPage* create();
    const char* getClassName() const override;
    // The standard action; while the page's option 1234 is ticked a command that posts
    // "yushi_gold" asks for the gold (its layout's gold confirmation, else
    // "您确定要花费%d金币，玉石消耗减半吗？" with the options' "yushi_gold").
    void controlAction(engine::Object* sender) override;
    // "yushi_num" counts the raw stones; without any the cut button of the first sub-view is off.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};

class WKDushiView : public WKSubView {
public:
    static constexpr int kTopLabelTag = 101;
    static constexpr int kBottomLabelTag = 102;

    static WKDushiView* create();
    const char* getClassName() const override;
    void reloadControls(engine::Dictionary* data) override;
    // The output labels' colour of an expert grade (1..4); false for another grade.
    static bool gradeColour(int grade, engine::Color3B& colour);
};

class WKJinglianPage : public WKPanelPage {
public:
    static constexpr int kRefineTag = 123;
    static constexpr int kSecretsTag = 300;
    static constexpr const char* kRefineReply = "refinetest";
    static constexpr const char* kClearTag = "clearRefinerGroupCD";

    static WKJinglianPage* create();
    const char* getClassName() const override;
    // As the cutting page's.
    void controlAction(engine::Object* sender) override;

    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    virtual engine::Dictionary* getCdDict() const;
    virtual void setCdDict(engine::Dictionary* data);
    virtual engine::Dictionary* getMijiDict() const;
    virtual void setMijiDict(engine::Dictionary* data);

    void jinglianTapped(engine::Object* sender, unsigned controlEvents);
    // Sends the clearing for the group in cooldown; nothing without one (or without a plain
    // group id, which shows a message instead).
    void acceptJinglian(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void mijiTapped(engine::Object* sender, unsigned controlEvents);

private:
    int startBowlder_ = 0;
    engine::Ref<engine::Dictionary> cdDict_;
    engine::Ref<engine::Dictionary> mijiDict_;
};

class WKYushiOptionControl : public WKRadioOptionControl {
public:
    static constexpr int kFirstOptionTag = 1001;
    static constexpr int kPageGoldOptionTag = 1234;

    static WKYushiOptionControl* create();
    const char* getClassName() const override;
    // Exactly three amounts, last option first; fewer keep the previous options.
    void setItems(engine::Array* items) override;
    void checkBoxValueChanged(engine::Object* sender) override;
    // The cost dictionary of an amount, halved for the jade when `halfJade`.
    static engine::Dictionary* costs(int amount, bool halfJade);
    // The chosen option, 0..2.
    int selectedIndex() const override { return selected_; }

private:
    void optionChanged(engine::Object* sender, unsigned controlEvents);

    int selected_ = 0;
};
