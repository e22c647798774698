// The raw-jade trade page: the strip of kinds chooses the kind whose offers the page loads and
// whose first offer by another player the buy control buys ("itemid").
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class WKJadeTradePage : public WKPanelPage {
public:
    static constexpr const char* kBuyTag = "buy";

    // Null when the page does not initialise.
    static WKJadeTradePage* create();
    WKJadeTradePage();
    ~WKJadeTradePage() override;
    const char* getClassName() const override;

    // "controlAction" of this page only.
    engine::ControlSelector onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) override;
    // The view's action, then a choice on the strip: its offer's id as "itemid" (none without
    // an offer) and its kind as the chosen one.
    void controlAction(engine::Object* control) override;
    // With a kind chosen, "count" 20, "mid" and "page" 0 join the page's parameters.
    void loadPageData() override;
    // "buy" clears the choice; page data keeps the offers and prices "price1" and "price10";
    // then the page's usual handling.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    virtual engine::Array* getJades() const;
    virtual void setJades(engine::Array* jades);

    int getChosenKind() const { return chosenKind_; }

private:
    int chosenKind_ = 0;
    engine::Ref<engine::Array> jades_;
};
