// The world-goods event: up to twelve of the player's goods pieces as cards, sold one at a time
// or exchanged four at a time when they form a combo (four of one type, or four of one colour),
// and the time left in the event counting down each second.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
class Dictionary;
}

class WKWorldGoodsActivityCell;

class WKWorldGoodsActivityPanel : public WKInfoPanel {
public:
    static constexpr int kMaxCards = 12;
    // The combos the server pays for.
    static constexpr int kComboOneType = 1;
    static constexpr int kComboOneColour = 2;

    // The panel of the layout showing the opening reply, its countdown running and its cards
    // laid out; null when the layout does not load.
    static WKWorldGoodsActivityPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    WKWorldGoodsActivityPanel();
    ~WKWorldGoodsActivityPanel() override;
    const char* getClassName() const override;

    // "exchangeBtn" and "sell" ask first; other controls do nothing.
    void controlAction(engine::Object* control) override;
    // Replaces the view's reply handling: errors in an alert, the cards rebuilt from the info
    // and sale replies, rewards announced.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;
    // The cards are built in code: nothing to prepare.
    void customDict() override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;

    virtual engine::Array* getCellsArray() const;
    virtual void setCellsArray(engine::Array* cells);
    virtual WKWorldGoodsActivityCell* getCell1() const;
    virtual void setCell1(WKWorldGoodsActivityCell* cell);
    virtual WKWorldGoodsActivityCell* getCell2() const;
    virtual void setCell2(WKWorldGoodsActivityCell* cell);
    virtual WKWorldGoodsActivityCell* getCell3() const;
    virtual void setCell3(WKWorldGoodsActivityCell* cell);
    virtual WKWorldGoodsActivityCell* getCell4() const;
    virtual void setCell4(WKWorldGoodsActivityCell* cell);

    // The reward alert, then one card per piece on the layout's places "kuang1" to "kuang12"
    // (a place the layout lacks gets no card); no cards when "worldgoodsnum" does not match.
    static void initializeCards(WKWorldGoodsActivityPanel* panel, engine::Dictionary* dictionary);
    // The cards and the cards kept as chosen are let go, then built again.
    void resetCards(engine::Dictionary* dictionary);
    // "copper" of 1 or more is announced.
    void showReward(engine::Dictionary* dictionary);

    void sureToSell(engine::Object* button = nullptr, unsigned controlEvents = 0);
    void sureToExchange(engine::Object* button = nullptr, unsigned controlEvents = 0);
    void sellGoods(engine::Object* button);
    void closeRewardTip(engine::Object* sender);

    // A card tapped: chosen, or no longer chosen.
    void cellBtnAction(engine::Object* sender, unsigned controlEvents = 0);
    void updateSelectedData(engine::Array* selection);

    void translateTime(int64_t milliseconds);
    // One second less, shown; the countdown rests at zero once the event is over.
    void updateTime(float dt = 0);
    void startUpdateTime();
    void stopUpdateTime();

    int getComboId() const { return comboId_; }
    int getRemainDays() const { return remainDays_; }
    int getRemainHours() const { return remainHours_; }
    int getRemainMinutes() const { return remainMinutes_; }
    int getRemainSeconds() const { return remainSeconds_; }

private:
    // Writes a key into the panel's own dictionary (not yet shown).
    void setFlag(const char* key, const char* value);
    // Shows the panel's dictionary again.
    void reloadInfo();
    // The info command, whose reply brings the new set of pieces.
    void requestInfo();

    engine::Ref<engine::Array> cellsArray_;
    engine::Ref<WKWorldGoodsActivityCell> cell1_;
    engine::Ref<WKWorldGoodsActivityCell> cell2_;
    engine::Ref<WKWorldGoodsActivityCell> cell3_;
    engine::Ref<WKWorldGoodsActivityCell> cell4_;
    int remainDays_ = 0;
    int remainHours_ = 0;
    int remainMinutes_ = 0;
    int remainSeconds_ = 0;
    int comboId_ = 0;
};
