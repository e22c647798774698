// The legion list ("ui/juntuanliebiao"): every legion's badge, the selected legion's detail, the
// player's own state, the badge upgrade for gold, and which legion pages the tab panel offers
// (the members, technology and approval pages only while the player is a member).
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

class WKLegionListPage : public WKPanelPage {
public:
    // The invisible tap area over the own badge that starts its upgrade.
    static constexpr int kUpgradeButtonTag = 99;

    static WKLegionListPage* create();
    WKLegionListPage();
    ~WKLegionListPage() override;
    const char* getClassName() const override;

    // The own legion's information from the last "getLegionInfo1" reply.
    virtual engine::Dictionary* getLegioninfodto() const;
    virtual void setLegioninfodto(engine::Dictionary* info);

    // Every reply of the page, without the page base's handling: errors go to an alert.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Flags, tab pages and badge decorations written, then the controls rebound.
    void reloadControls(engine::Dictionary* data) override;
    // Asks for the own legion's information before the upgrade question.
    void upTapped(engine::Object* button, unsigned controlEvents);

    // "legionid" above 0 and "legionkey" not 1.
    static bool isMember(engine::Dictionary* data);

private:
    void adjustTabs(bool member);
    void sendLegionInfo(const char* tag);

    engine::Ref<engine::Dictionary> legioninfodto_;
};
