// The tax page: its layout configures the page data and the collect button; the page turns a
// collection refused for its cooldown into an offer to skip the cooldown for gold.
#pragma once

#include "framework/WKPanelPage.h"

// A tap during the cooldown runs "impose" (refused) → "preFastRecover" → the gold offer →
// accepted: "fastRecover" → "impose" → floating messages → the page loads again.
class WKZhengShouPage : public WKPanelPage {
public:
    // Null when the view does not initialise.
    static WKZhengShouPage* create();

    WKZhengShouPage();
    ~WKZhengShouPage() override;
    const char* getClassName() const override;

    // An error naming the collection cooldown starts the gold offer instead of an alert (unless
    // it answers the price request itself); the offer, the paid skip and the collection are
    // handled here, the rest as for any page.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The accepted gold offer: pays for skipping the cooldown ("fastRecover").
    void cleanCD();

private:
    void cleanCDForEvents(engine::Object* sender, unsigned controlEvents);

    // True while the collection sent after a paid skip is on its way: a cooldown refusal of it
    // is shown, never offered again without a new tap.
    bool collectionRepeated_ = false;
};
