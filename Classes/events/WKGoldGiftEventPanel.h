// The gold gift card event: six face-down cards are dealt to random places, the chosen one
// draws a gift from the server, all six turn over and the chosen gift is announced with its
// multiplier; a countdown shows how long the event runs.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
class ControlButton;
}  // namespace engine

// The phase of the card game.
enum class CardState {
    Stacked = 0,  // the next tap deals
    Dealt = 1,    // the next tap chooses a card and draws
    FaceUp = 2,   // the next tap clears the table and stacks a new hand
};

// The decimal strings of 0 to n - 1 in a random order drawn from the engine's random source;
// empty for n of 0 or less.
engine::Array* getRandomIndex(int n);

class WKGoldGiftEventPanel : public WKInfoPanel {
public:
    static constexpr int kCardCount = 6;
    static constexpr const char* kDrawTag = "drawGoldGift";

    // The panel of the layout with the opening reply as its info and its countdown running;
    // null when the layout does not load. The opener shows it, then stacks the cards.
    static WKGoldGiftEventPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    WKGoldGiftEventPanel();
    ~WKGoldGiftEventPanel() override;
    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    // "rule" opens the rules over the panel; other controls do nothing.
    void controlAction(engine::Object* control) override;
    // The draw reply turns the cards; an error, or a reply without six gifts, leaves the dealt
    // cards to be tapped again.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;

    // Seconds left of the event.
    virtual int64_t getRemainTimes() const { return remainTimes_; }
    virtual void setRemainTimes(int64_t seconds) { remainTimes_ = seconds; }
    virtual int getUnOpendGift() const { return unOpendGift_; }
    virtual void setUnOpendGift(int count) { unOpendGift_ = count; }
    virtual CardState getCardState() const { return cardState_; }
    virtual void setCardState(CardState state) { cardState_ = state; }
    // The cards of the hand in creation order (owned).
    virtual engine::Array* getCards() const;
    virtual void setCards(engine::Array* cards);
    virtual int getAniCount() const { return aniCount_; }
    virtual void setAniCount(int count) { aniCount_ = count; }
    virtual bool getCanPress() const { return canPress_; }
    virtual void setCanPress(bool canPress) { canPress_ = canPress; }

    // Stacks six new cards while an unopened gift is left; an empty table otherwise.
    void loadCards();
    // A card's tap: deal, choose or next hand by the state; ignored while taps are locked.
    void pressCard(engine::Object* sender, unsigned controlEvents);
    void moveCardOver();
    void flipCardOver();
    void flipCard(engine::ControlButton* card, float delay, engine::Dictionary* gift);
    void addCardAward(engine::Object* gift);
    void addCardEffect(engine::Object* gift);
    // Shows the time left ("remainTimes" in the info) without counting down.
    void updateRemainTimes();
    // The one-second tick: one second less, shown; stops once no time is left.
    void remainTimesTick(float dt);

    static std::string getAwardIcon(int type);
    static std::string getAwardPic(int type);
    static std::string getBaojiPic(int multiplier);
    // "%d天" then hours, minutes and seconds of two digits each, e.g. 2天05:03:09.
    static std::string remainText(int64_t seconds);

private:
    engine::ControlButton* cardAt(int index) const;

    int64_t remainTimes_ = 0;
    int unOpendGift_ = 0;
    CardState cardState_ = CardState::Stacked;
    engine::Ref<engine::Array> cards_;
    int aniCount_ = 0;
    bool canPress_ = true;
};
