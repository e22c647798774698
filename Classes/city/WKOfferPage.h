// The promotion page of the policy tab group: the current and next office, the rank ladder and
// a general whose details can be opened; promotion itself is a button of the page's layout.
#pragma once

#include "framework/WKPanelPage.h"

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

// Children the layout gives the page: 121 a value label with the shown general's picture name,
// 122 a value label with the general's name, 123 the button that opens the general's details.
class WKOfferPage : public WKPanelPage {
public:
    static constexpr int kGeneralPictureTag = 121;
    static constexpr int kGeneralNameTag = 122;
    static constexpr int kDetailsButtonTag = 123;

    static WKOfferPage* create();

    const char* getClassName() const override;

    // Adds "current_officerdto" (the first of "officerdto") and "next_officerdto" (the second)
    // to the page data, keeps the current office's name in the player record and refreshes the
    // overlay's figures, then the standard reload; button 123 ends up with one tap action.
    // A reply without offices reloads unchanged.
    void reloadControls(engine::Dictionary* data) override;
    // One details popup ("ui/wujiangtanchukuang") per entry of the generals table named as the
    // shown general; nothing while no name is shown.
    void xiangTapped(engine::Object* sender, unsigned controlEvents);
};
