// The legion members page ("ui/juntuanchengyuan"): each member row told whether it is the
// player's own and whether the player leads the legion; the legion mail button writes to all.
#pragma once

#include "framework/WKPanelPage.h"

namespace engine {
class Dictionary;
}

class WKLegionMemberPage : public WKPanelPage {
public:
    // The post of a legion's leader.
    static constexpr int kLeaderPost = 8;

    static WKLegionMemberPage* create();
    const char* getClassName() const override;

    // "is_self", "upneedrank" and "is_leader" written into every member record, then rebound.
    void reloadControls(engine::Dictionary* data) override;
    // "juntuanyoujian_btn" opens the write-mail panel to every member; then the standard action.
    void controlAction(engine::Object* sender) override;
};
