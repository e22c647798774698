// One row of the government affairs list: two items, each with a button that opens the tab page
// of its chore or performs the chore (collections, the build queues, a running campaign).
#pragma once

#include "framework/WKSubView.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKButton;

// The button tagged 99 acts on the row's first item, the one tagged 100 on its second.
// Collections go out through the button's own action, so their replies reach the page; the
// campaign lookup is the row's own request.
class WKZhengWuCell : public WKSubView {
public:
    static constexpr int kFirstButtonTag = 99;
    static constexpr int kSecondButtonTag = 100;

    // Null when the view does not initialise.
    static WKZhengWuCell* create();

    WKZhengWuCell();
    ~WKZhengWuCell() override;
    const char* getClassName() const override;

    // The "getCampaignNewInfo" reply, kept for the campaign list that follows it.
    virtual engine::Dictionary* getNewCampaignInfo() const;
    virtual void setNewCampaignInfo(engine::Dictionary* info);

    // The usual rebind, then both buttons' taps bound to `btnTapped` (once, however often).
    void reloadControls(engine::Dictionary* data) override;
    // Errors as for any view; "getCampaignNewInfo" asks for the campaign list, whose reply
    // closes the top panel and opens the running campaign's map.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The item's target of the tapped button: a tab key, or one of "jianzhucd",
    // "juntuannongchang:<id>", "guojiauishikuang", "lingqufenglu", "newcampaign", "nothing".
    void btnTapped(engine::Object* sender, unsigned controlEvents = 0);

private:
    void openCampaign(engine::Dictionary* list);

    engine::Ref<engine::Dictionary> newCampaignInfo_;
};
