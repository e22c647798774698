// The merchant-commission page: a data-driven page that words the hunt's result.
#pragma once

#include "framework/WKPanelPage.h"

namespace engine {
class Dictionary;
}  // namespace engine

class WKWeipaiPage : public WKPanelPage {
public:
    // Null when the view cannot be made.
    static WKWeipaiPage* create();

    const char* getClassName() const override;

    // A "trade" reply without error reads "寻宝" for its first "交易" and reloads the controls;
    // every other reply takes the page's usual way. The current control is enabled after both.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
