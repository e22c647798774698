// The trade page: a data-driven page around the board of merchant cards that announces a
// trade's profit or its combo reward, and flashes the newest recent trade after a plain trade.
#pragma once

#include "framework/WKPanelPage.h"

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

class WKTongshangPage : public WKPanelPage {
public:
    static constexpr int kComboPictureTag = 5000;
    static constexpr int kComboTextTag = 5001;
    static constexpr int kRecentHighlightTag = 3000;
    static constexpr float kComboSeconds = 2.0f;

    // Null when the view cannot be made.
    static WKTongshangPage* create();

    const char* getClassName() const override;

    // Page data, "trade", "refreshTrader" and "buyTradeTimes" by their rules; any other tag only
    // enables the current control again.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // Hides the combo picture and empties and hides its text.
    void hideCombo(float dt = 0);
    // Fades the sprite in and out `times` times from transparent; it ends transparent.
    void blinkPic(engine::Sprite* sprite, int times);

    // Set by a trade without error until its combo or the next page data.
    bool getTradeFlag() const { return tradeFlag_; }

private:
    void handlePageData(engine::Dictionary* data, const char* error);
    void handleTrade(engine::Dictionary* data, const char* error);

    bool tradeFlag_ = false;
};
