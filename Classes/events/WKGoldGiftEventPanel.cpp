// The gold gift card event panel.
#include "events/WKGoldGiftEventPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/nodeFactories.h"
#include "core/numbers.h"
#include "core/textHelpers.h"
#include "events/eventPanelHelpers.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "prompts/replyValues.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Random.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <cmath>
#include <cstdio>

namespace {

// Two rows of three, 142 points apart across and 140 down. The index is a place number drawn by
// getRandomIndex, not a card number, and the array size follows kCardCount.
const engine::Point kPlaces[WKGoldGiftEventPanel::kCardCount] = {
    {443, 286}, {585, 286}, {727, 286}, {443, 146}, {585, 146}, {727, 146},
};

struct GiftKind {
    int type;
    const char* picture;
    const char* icon;
};

// Searched by the type value, not by position, since the numbers have gaps. The first row doubles
// as the fallback in giftKind, so it has to stay first. Types 1 and 10 share their pictures.
const GiftKind kGiftKinds[] = {
    {0, "bafanggongbao/g2image2.png", "tongyong_pic_piaoyinbi.png"},
    {1, "bafanggongbao/g2image6.png", "tongyong_pic_piaobaoshi.png"},
    {2, "bafanggongbao/g2image4.png", "tongyong_pic_piaojungong.png"},
    {3, "bafanggongbao/g2image8.png", "tongyong_pic_piaoweiwang.png"},
    {4, "bafanggongbao/g2image7.png", "tongyong_pic_piaojunling.png"},
    {8, "bafanggongbao/g2image3.png", "tongyong_pic_piaojinbi.png"},
    {10, "bafanggongbao/g2image6.png", "tongyong_pic_piaobaoshi.png"},
    {12, "bafanggongbao/g2image5.png", "tongyong_pic_piaotufeiling.png"},
};

const GiftKind& giftKind(int type)
{
    // A type without a row, such as 5, gets the row of type 0, so callers receive a usable picture
    // and icon for whatever number the server sends.
    for (const GiftKind& kind : kGiftKinds) {
        if (kind.type == type) return kind;
    }
    return kGiftKinds[0];
}

// The event's end can lie far off, never before now: the milliseconds are held to what the
// countdown can show.
int64_t secondsFromMilliseconds(double milliseconds)
{
    constexpr double kMostSeconds = 1.0e12;
    // NaN and the infinities are sorted out here because converting them to an integer is
    // undefined. Zero and negative times count as an event that has ended.
    if (!std::isfinite(milliseconds) || milliseconds <= 0) return 0;
    const double seconds = milliseconds / 1000;
    // The cap is applied before the cast, so the value fits int64_t. Fractions are dropped: 1999
    // milliseconds give 1 second.
    return seconds >= kMostSeconds ? static_cast<int64_t>(kMostSeconds) : static_cast<int64_t>(seconds);
}

// Pads below ten and appends the separator: 5 with ":" gives "05:", 42 with "" gives "42". It
// expects values of 0 or more, which remainText ensures.
std::string twoDigits(int64_t value, const char* after)
{
    char text[32];
    std::snprintf(text, sizeof text, value < 10 ? "0%lld%s" : "%lld%s", static_cast<long long>(value), after);
    return text;
}

}  // namespace

// Draws without putting back, so each number from 0 to n - 1 comes out once. For n = 3 the pool
// "0","1","2" might give "1", leaving "0","2" for the next draw.
engine::Array* getRandomIndex(int n)
{
    engine::Array* result = engine::Array::create();
    if (n <= 0) return result;
    engine::Array* pool = engine::Array::create();
    for (int i = 0; i < n; ++i) pool->addObject(engine::String::create(std::to_string(i)));
    while (static_cast<int>(result->count()) < n) {
        // The pool holds n minus the entries already drawn, and the loop ends at n entries, so the
        // count is at least 1 here and the modulo never divides by zero.
        const unsigned at = engine::Random::nextU32() % pool->count();
        auto* entry = static_cast<engine::String*>(pool->objectAtIndex(at));
        result->addObject(engine::String::create(std::to_string(entry->intValue())));
        pool->removeObjectAtIndex(at);
    }
    return result;
}

WKGoldGiftEventPanel* WKGoldGiftEventPanel::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKGoldGiftEventPanel>(layoutFile, dictionary);
}

WKGoldGiftEventPanel::WKGoldGiftEventPanel() = default;

WKGoldGiftEventPanel::~WKGoldGiftEventPanel()
{
    // The tick calls back into this panel, so it must not outlive it.
    unscheduleAllSelectors();
}

const char* WKGoldGiftEventPanel::getClassName() const
{
    return "WKGoldGiftEventPanel";
}

engine::Array* WKGoldGiftEventPanel::getCards() const { return cards_; }
void WKGoldGiftEventPanel::setCards(engine::Array* cards) { cards_ = cards; }

// Starts the countdown and takes the first values from the opening reply. It does not lay out
// cards: loadCards depends on the unopened count read here, so it has to run after init.
bool WKGoldGiftEventPanel::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    if (!WKInfoPanel::init(layoutFile, dictionary, nullptr)) return false;
    setIsMutex(false);
    // Scheduled even when the reply brings no time. In that case remainTimes_ is still 0 and the
    // first tick unschedules itself.
    schedule(engine::selector<engine::ScheduleSelector>(&WKGoldGiftEventPanel::remainTimesTick), 1.0f);
    if (engine::Dictionary* info = dictForKey(dictionary, "goldgiftinfo")) {
        if (auto* left = dynamic_cast<engine::String*>(info->objectForKey("timerremain"))) {
            // "timerremain" arrives in milliseconds and is kept as whole seconds: 90061000 becomes
            // 90061, shown as 1天01:01:01.
            setRemainTimes(secondsFromMilliseconds(left->doubleValue()));
            updateRemainTimes();
        }
        // Read only when the key is present, so a reply without it keeps the count already held
        // instead of overwriting it.
        if (info->objectForKey("unopenedgift")) setUnOpendGift(replyInt(info, "unopenedgift"));
    }
    return true;
}

// --- Countdown ---

std::string WKGoldGiftEventPanel::remainText(int64_t seconds)
{
    // A negative time is shown as zero. Otherwise each unit is taken from what the larger one
    // leaves: 190989 seconds are 2 days with 18189 over, then 5 hours with 189 over, then 3
    // minutes and 9 seconds, giving 2天05:03:09. Days are neither padded nor limited.
    const int64_t t = seconds < 0 ? 0 : seconds;
    const int64_t days = t / 86400;
    const int64_t hours = (t % 86400) / 3600;
    const int64_t minutes = (t % 86400 % 3600) / 60;
    return std::to_string(days) + "天" + twoDigits(hours, ":") + twoDigits(minutes, ":") + twoDigits(t % 60, "");
}

void WKGoldGiftEventPanel::updateRemainTimes()
{
    // The time lives in the same dictionary as the server's values, so a panel without info gets
    // an empty one first.
    engine::Dictionary* info = getInfo();
    if (!info) {
        setInfo(engine::Dictionary::create());
        info = getInfo();
    }
    info->setObject(engine::String::create(remainText(remainTimes_)), "remainTimes");
    // The text goes into the dictionary before setInfo is called, so whatever setInfo passes on
    // already carries the new time.
    setInfo(info);
}

void WKGoldGiftEventPanel::remainTimesTick(float)
{
    // Tested before counting down, so the value stops at 0. From 1 the tick goes to 0 and shows
    // 0天00:00:00, and the tick after that unschedules. A time set later is not counted down unless
    // the tick is scheduled again.
    if (remainTimes_ <= 0) {
        unschedule(engine::selector<engine::ScheduleSelector>(&WKGoldGiftEventPanel::remainTimesTick));
        return;
    }
    --remainTimes_;
    updateRemainTimes();
}

// --- Cards ---

engine::ControlButton* WKGoldGiftEventPanel::cardAt(int index) const
{
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. Callers get null for a missing hand, a bad index or an entry that is not a button.
    if (!cards_ || index < 0 || static_cast<unsigned>(index) >= cards_->count()) return nullptr;
    return dynamic_cast<engine::ControlButton*>(cards_->objectAtIndex(static_cast<unsigned>(index)));
}

// Builds a face-down stack. It replaces the array but does not take old cards off the panel, so a
// caller with cards on the table removes them first, as pressCard does.
void WKGoldGiftEventPanel::loadCards()
{
    // Set before the count is checked, so with no gift left cards_ is an empty array, not the
    // previous hand.
    setCards(engine::Array::create());
    if (unOpendGift_ < 1) return;
    for (int i = 0; i < kCardCount; ++i) {
        engine::ControlButton* card = createButton("bafanggongbao/card_back.png", engine::Size(86, 98));
        if (!card) continue;
        card->setAnchorPoint(engine::Point(0.5f, 0.5f));
        card->setScale(1.4f);
        // The tag is the creation index, and pressCard derives the choice it sends to the server
        // from it.
        card->setTag(i);
        card->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKGoldGiftEventPanel::pressCard),
            engine::kControlEventTouchUpInside);
        // Each card sits 5 points left of and 5 above the one before, so the stack shows its
        // depth: card 0 at (662, 264), card 5 at (637, 289).
        card->setPosition(662 - 5 * i, 264 + 5 * i);
        addChild(card, 2);
        cards_->addObject(card);
        const engine::Size size = card->getContentSize();
        if (engine::LabelTTF* label = createLabel(engine::Size(size.width, 30), 16, engine::TextAlignment::Center)) {
            label->setAnchorPoint(engine::Point(0.5f, 0.5f));
            label->setPosition(size.width / 2, size.height / 2);
            label->setString("");
            // Tag 1 is how addCardAward finds this label to hide it. The card's later children use
            // 2 for the picture, 3 for the text, 4 and 5 for the marks and 6 for the badge, so new
            // children need other tags.
            card->addChild(label, 0, 1);
        }
    }
}

// Drives the game through Stacked, Dealt and FaceUp. Each branch locks taps before it starts work.
// Dealing is unlocked by moveCardOver, a draw by its reply or by flipCardOver, and clearing the
// table by the branch itself.
void WKGoldGiftEventPanel::pressCard(engine::Object* sender, unsigned)
{
    if (!canPress_) return;
    auto* tapped = dynamic_cast<engine::ControlButton*>(sender);
    switch (cardState_) {
    case CardState::Stacked: {
        // Leaving before the lock matters: with no cards no moveCardOver would come, and taps
        // would stay locked.
        if (!cards_ || cards_->count() == 0) return;
        setCanPress(false);
        // The places are distinct, so no two cards land on the same spot. Which card was tapped
        // makes no difference in this phase.
        engine::Array* places = getRandomIndex(kCardCount);
        for (unsigned k = 0; k < cards_->count() && k < places->count(); ++k) {
            auto* card = dynamic_cast<engine::Node*>(cards_->objectAtIndex(k));
            const int place = static_cast<engine::String*>(places->objectAtIndex(k))->intValue();
            if (!card) continue;
            // Each moving card reports to moveCardOver at the end of its own sequence. The state
            // changes after the last report, not here.
            card->runAction(engine::Sequence::create(
                engine::MoveTo::create(0.5f, kPlaces[place]),
                engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(
                                                   &WKGoldGiftEventPanel::moveCardOver)),
                nullptr));
        }
        break;
    }
    case CardState::Dealt: {
        if (!tapped) return;
        setCanPress(false);
        engine::Dictionary* posts = engine::Dictionary::create();
        // The server counts cards from 1, so tags 0 to 5 are sent as "1" to "6".
        posts->setObject(engine::String::create(std::to_string(tapped->getTag() + 1)), "choosenResult");
        // Taps stay locked while the request runs. The state remains Dealt, so after an error the
        // same cards can be chosen from again.
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "goldGift", kDrawTag, posts, kDrawTag, true);
        break;
    }
    case CardState::FaceUp: {
        setCanPress(false);
        if (cards_) {
            // The old cards are taken off before loadCards, which replaces the array that leads to
            // them. Afterwards they could no longer be reached through cards_ and would stay on
            // the panel.
            for (engine::Object* object : *cards_) {
                if (auto* card = dynamic_cast<engine::Node*>(object)) card->removeFromParent();
            }
        }
        // Uses the unopened count from the last draw reply. With none left the table stays empty.
        loadCards();
        setCanPress(true);
        setCardState(CardState::Stacked);
        break;
    }
    }
}

void WKGoldGiftEventPanel::moveCardOver()
{
    // Counts the cards that have arrived. With six cards the first five calls raise aniCount_ from
    // 0 to 5, and the sixth finds 5 + 1 equal to the count and opens the next phase. The counter
    // is reset because flipCardOver uses it too.
    if (cards_ && aniCount_ + 1 == static_cast<int>(cards_->count())) {
        setAniCount(0);
        setCanPress(true);
        setCardState(CardState::Dealt);
    } else {
        ++aniCount_;
    }
}

void WKGoldGiftEventPanel::flipCardOver()
{
    // Same counting as for the deal, sharing aniCount_. The tap lock keeps the two phases from
    // overlapping, so their counts do not mix.
    if (cards_ && aniCount_ + 1 == static_cast<int>(cards_->count())) {
        setAniCount(0);
        setCanPress(true);
        setCardState(CardState::FaceUp);
    } else {
        ++aniCount_;
    }
}

// Checks the whole reply before touching a card. A rejected draw reply unlocks taps and leaves the
// state at Dealt, while an accepted one keeps them locked until the last flipCardOver.
void WKGoldGiftEventPanel::requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error)
{
    // Errors are handled before the tag is looked at, so an error unlocks the table whichever
    // request it belongs to.
    if (showEventError(error)) {
        setCanPress(true);
        return;
    }
    if (!eventTagIs(tag, kDrawTag)) return;
    if (!dictionary) {
        setCanPress(true);
        return;
    }
    if (engine::Dictionary* info = dictForKey(dictionary, "goldgiftinfo")) {
        // Updated while the cards are still turning, so the count is ready when the next tap
        // stacks a new hand.
        if (info->objectForKey("unopenedgift")) setUnOpendGift(replyInt(info, "unopenedgift"));
        setInfo(dictionary);
        // The reply has just replaced the info that held the "remainTimes" text, so the text is
        // written again from the running countdown.
        updateRemainTimes();
    }
    // The "type" of the reply itself is the multiplier. The "type" inside a gift is something
    // else: the kind of award, looked up in kGiftKinds.
    const int multiplier = replyInt(dictionary, "type");
    auto* gifts = dynamic_cast<engine::Array*>(dictionary->objectForKey("giftlist"));
    // Each card turns to its own gift: a reply without six of them leaves the dealt cards to be
    // tapped again instead of locking the table.
    bool complete = gifts && gifts->count() >= static_cast<unsigned>(kCardCount) && cards_ &&
                    cards_->count() == static_cast<unsigned>(kCardCount);
    // Tests the six entries as dictionaries up front, which is what makes the static casts in the
    // loops below valid.
    for (int i = 0; complete && i < kCardCount; ++i) {
        if (!dynamic_cast<engine::Dictionary*>(gifts->objectAtIndex(static_cast<unsigned>(i)))) complete = false;
    }
    if (!complete) {
        setCanPress(true);
        return;
    }
    // The first gift marked "choosed" wins. If none is marked this stays -1, and all six cards
    // turn with the delay and without effect or announcement.
    int chosen = -1;
    for (int i = 0; i < kCardCount && chosen < 0; ++i) {
        auto* gift = static_cast<engine::Dictionary*>(gifts->objectAtIndex(static_cast<unsigned>(i)));
        if (replyInt(gift, "choosed") == 1) chosen = i;
    }
    for (int i = 0; i < kCardCount; ++i) {
        auto* gift = static_cast<engine::Dictionary*>(gifts->objectAtIndex(static_cast<unsigned>(i)));
        // The callbacks receive nothing but the gift, so the card index and the multiplier travel
        // inside it for addCardAward and addCardEffect to read.
        gift->setObject(engine::String::create(std::to_string(i)), "index");
        gift->setObject(engine::String::create(std::to_string(multiplier)), "baoji");
        // Gift i belongs to card i in creation order, wherever the card was dealt. A delay of 0
        // also marks the chosen card, since flipCard selects the effect by it.
        flipCard(cardAt(i), i == chosen ? 0.0f : 0.3f, gift);
    }
}

void WKGoldGiftEventPanel::flipCard(engine::ControlButton* card, float delay, engine::Dictionary* gift)
{
    if (!card) return;
    // A half turn of 1 second, with the award put on after 0.5 seconds, when the card is edge-on
    // and the change of face cannot be seen.
    auto turn = [&]() {
        return engine::Spawn::create(
            engine::OrbitCamera::create(1, 1, 0, 0, 180, 0, 0),
            engine::Sequence::create(engine::DelayTime::create(0.5f),
                                     engine::CallFuncO::create(this, engine::selector<engine::CallFuncOSelector>(
                                                                         &WKGoldGiftEventPanel::addCardAward),
                                                               gift),
                                     nullptr),
            nullptr);
    };
    engine::CallFunc* over =
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKGoldGiftEventPanel::flipCardOver));
    // The chosen card takes 1 second to turn and 0.5 for the effect, 1.5 in all. The others wait
    // 0.3 and turn for 1, ending at 1.3. The chosen card therefore finishes last, and the table
    // unlocks after its effect has begun.
    if (delay == 0) {
        card->runAction(engine::Sequence::create(
            turn(),
            engine::CallFuncO::create(
                this, engine::selector<engine::CallFuncOSelector>(&WKGoldGiftEventPanel::addCardEffect), gift),
            engine::DelayTime::create(0.5f), over, nullptr));
    } else {
        card->runAction(engine::Sequence::create(engine::DelayTime::create(delay), turn(), over, nullptr));
    }
}

void WKGoldGiftEventPanel::addCardAward(engine::Object* object)
{
    auto* gift = dynamic_cast<engine::Dictionary*>(object);
    // The card is found again through the index stored in the gift, so a gift without a matching
    // card in the hand changes nothing.
    engine::ControlButton* card = gift ? cardAt(replyInt(gift, "index")) : nullptr;
    if (!card) return;
    if (engine::Scale9Sprite* front = engine::Scale9Sprite::create("bafanggongbao/card_front.png")) {
        card->setBackgroundSpriteForState(front, engine::kControlStateNormal);
    }
    if (engine::Node* blank = card->getChildByTag(1)) blank->setVisible(false);
    const engine::Size size = card->getContentSize();
    if (engine::Sprite* picture = engine::Sprite::create(getAwardPic(replyInt(gift, "type")))) {
        picture->setRotationY(180);  // reads right once the card has turned half way
        picture->setScale(0.9f);
        picture->setAnchorPoint(engine::Point(0.5f, 1));
        picture->setPosition(size.width / 2, size.height);
        card->addChild(picture, 0, 2);
    }
    if (engine::LabelTTF* text = createLabel(engine::Size(size.width, 30), 12, engine::TextAlignment::Center)) {
        // Turned round for the same reason as the picture: the card ends up rotated by 180
        // degrees, which would otherwise mirror the text.
        text->setRotationY(180);
        text->setAnchorPoint(engine::Point(0.5f, 0));
        text->setPosition(size.width / 2, 5);
        text->setString(replyText(gift, "info"));
        card->addChild(text, 0, 3);
    }
}

// Runs for the chosen card alone, after its turn: two marks, then for a multiplier of 2 or more a
// blinking badge and the floating message.
void WKGoldGiftEventPanel::addCardEffect(engine::Object* object)
{
    auto* gift = dynamic_cast<engine::Dictionary*>(object);
    engine::ControlButton* card = gift ? cardAt(replyInt(gift, "index")) : nullptr;
    if (!card) return;
    const float height = card->getContentSize().height;
    for (const auto& [file, tag] : {std::pair<const char*, int>{"bafanggongbao/g2image55.png", 4},
                                    std::pair<const char*, int>{"bafanggongbao/g2image54.png", 5}}) {
        engine::Sprite* mark = engine::Sprite::create(file);
        if (!mark) continue;
        mark->setRotationY(180);
        mark->setAnchorPoint(engine::Point(0.5f, 1));
        mark->setPosition(65, height + 12);
        card->addChild(mark, 2, tag);
        // The mark with tag 5 fades away within half a second, while the one with tag 4 stays on
        // the card.
        if (tag == 5) mark->runAction(engine::FadeOut::create(0.5f));
    }
    const int multiplier = replyInt(gift, "baoji");
    // With a multiplier of 0 or 1 there is neither badge nor message, and the card's own text is
    // the only announcement.
    if (multiplier < 2) return;
    if (engine::Sprite* badge = engine::Sprite::create(getBaojiPic(multiplier))) {
        badge->setAnchorPoint(engine::Point(0, 1));
        badge->setPosition(-22, height + 24);
        card->addChild(badge, 0, 6);
        badge->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f), nullptr)));
    }
    std::string info = replyText(gift, "info");
    long long value = 0;
    // Only a whole amount is multiplied in the text; anything else leaves the text as it came.
    if (eventWholeNumber(gift, "value", &value)) {
        const std::string from = replyText(gift, "value");
        const int64_t product = saturatingMultiply(value, multiplier);
        // The amount is swapped inside the finished text: with "value" 50 and a multiplier of 4,
        // the "50" in the info becomes "200". An empty search text is skipped, as it names nothing
        // to replace.
        if (!from.empty()) info = replace_all(info, from, std::to_string(product));
    }
    char text[512];
    // snprintf cuts a longer text at the buffer's size and still ends it with a null.
    std::snprintf(text, sizeof text, "%d倍暴击，您获得了%s", multiplier, info.c_str());
    engine::Array* messages = engine::Array::create();
    const std::string icon = getAwardIcon(replyInt(gift, "type"));
    messages->addObject(WKFloatingMessageInfo::create(icon.c_str(), text));
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showFloatingMessages(messages);
}

// --- Pictures ---

std::string WKGoldGiftEventPanel::getAwardIcon(int type)
{
    return giftKind(type).icon;
}

std::string WKGoldGiftEventPanel::getAwardPic(int type)
{
    return giftKind(type).picture;
}

std::string WKGoldGiftEventPanel::getBaojiPic(int multiplier)
{
    // Multipliers without a picture of their own, 3 for example, get the one for 2.
    switch (multiplier) {
    case 4: return "bafanggongbao/4beibaoji.png";
    case 10: return "bafanggongbao/10beibaoji.png";
    default: return "bafanggongbao/2beibaoji.png";
    }
}

// --- Controls ---

void WKGoldGiftEventPanel::controlAction(engine::Object* control)
{
    if (eventControlName(control) != "rule") return;
    // The rules panel receives this panel's own info dictionary, so it starts from the same
    // values, "remainTimes" included.
    if (WKInfoPanel* rules = WKInfoPanel::create("ui/bafanggongbao_tankuang", getInfo(), nullptr)) rules->show(nullptr);
}
