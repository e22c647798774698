// The new-campaign chooser: slots from the campaign list, the cost question and the start.
#include "warmap/WKWarMapNewChooseView.h"

#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKSubView.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kSlotLayout = "ui/newbattlexuanze";
// Both cost texts go through withCount, so each of them has to keep its "%d".
constexpr const char* kCostText = "花费%d军令进行新战役";
constexpr const char* kCostQuestion = "您是否确认花费%d军令进行新战役？";
constexpr float kStartDelay = 0.1f;
// Beyond this many campaigns no empty slot follows them.
constexpr int kMostWithEmptySlot = 59;

// Cuts the format at its first "%d" and puts the decimal count in its place; with 5, kCostText
// becomes "花费5军令进行新战役". The result of find is used unchecked, so the format must contain "%d", and
// a second one would stay in the text as it is.
std::string withCount(const char* format, int count)
{
    const std::string text = format;
    const size_t at = text.find("%d");
    return text.substr(0, at) + std::to_string(count) + text.substr(at + 2);
}

// Reads a fresh node tree for one slot. The reader lives only for this call, and loadResource puts
// the returned root into a Ref of its own at once.
engine::Node* readSlot()
{
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    reader->release();  // the Ref holds the only count
    return reader->readNodeGraphFromFile(kSlotLayout);
}

// The campaign's slot dictionary with its place in the series of maps: ids 1 to 3 are the
// numbers 1 to 3 of map 1, 4 to 6 of map 2, and so on.
void numberCampaign(engine::Dictionary* campaign)
{
    // Id 5 gives 5 / 3 + 1 = 2 and 5 % 3 = 2: map 2, number 2.
    const int id = integerForKey(campaign, "id");
    int newId = id / 3 + 1;
    int number = id % 3;
    // A multiple of 3 is the last campaign of its map, but the division has already moved on to
    // the next one. Id 6 gives map 3, number 0 at first, and is set back to map 2, number 3.
    if (number == 0) {
        newId -= 1;
        number = 3;
    }
    // The values are written as strings into the reply's own dictionary. That same dictionary is
    // later the tapped slot and the one showNewWarMap gets, so the numbering travels with it.
    campaign->setObject(engine::String::create(std::to_string(newId)), "newid");
    campaign->setObject(engine::String::create(std::to_string(number)), "number");
    campaign->setObject(engine::String::create("1"), "isOpened");
}

}  // namespace

WKWarMapNewChooseView* WKWarMapNewChooseView::create(engine::Dictionary* reply)
{
    WKWarMapNewChooseView* view = engine::createAutoreleased<WKWarMapNewChooseView>(reply);
    if (!view) return nullptr;
    view->setScale(getMaxWinScaleSize());
    // From here on the view's position means its centre, not its bottom-left corner, so the caller
    // has to place it at a centre point.
    view->ignoreAnchorPointForPosition(false);
    view->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return view;
}

// Three slots give 3 x 310 - 90 = 840. Zero is handled apart because the formula would give -90.
int WKWarMapNewChooseView::calculate(int slots)
{
    return slots == 0 ? 0 : slots * static_cast<int>(kSlotWidth) - 90;
}

WKWarMapNewChooseView::WKWarMapNewChooseView() = default;
WKWarMapNewChooseView::~WKWarMapNewChooseView() = default;

const char* WKWarMapNewChooseView::getClassName() const
{
    return "WKWarMapNewChooseView";
}

bool WKWarMapNewChooseView::init(engine::Dictionary* reply)
{
    // The reply is stored before the base init runs, so anything started from there already finds
    // it.
    setMapDict(reply);
    // 840, the width of three slots. It stays in force when the reply has no "campaignnew" list,
    // as loadResource then leaves it alone.
    listWidth_ = calculate(3);
    if (!WKView::init(engine::Rect(0, 0, 960, 640))) return false;
    setColor(engine::Color3B(20, 20, 20));
    setFillAlpha(200);
    return true;
}

engine::Dictionary* WKWarMapNewChooseView::getMapDict() const { return mapDict_; }
void WKWarMapNewChooseView::setMapDict(engine::Dictionary* reply) { mapDict_ = reply; }
engine::ScrollView* WKWarMapNewChooseView::getScrollView() const { return scrollView_; }
void WKWarMapNewChooseView::setScrollView(engine::ScrollView* view) { scrollView_ = view; }
engine::Dictionary* WKWarMapNewChooseView::getSelectWarDict() const { return selectWarDict_; }
void WKWarMapNewChooseView::setSelectWarDict(engine::Dictionary* slot) { selectWarDict_ = slot; }
engine::ScrollView* WKWarMapNewChooseView::getSlotStrip() const { return strip_; }

// --- Building ---

void WKWarMapNewChooseView::loadResource()
{
    const engine::Size size = getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    if (engine::Sprite* title = engine::Sprite::create("battle/newbattle/newbattle_xuanzezhanyi.png")) {
        title->setAnchorPoint(engine::Point(0.5f, 0.5f));
        title->setPosition(engine::Point(size.width / 2, size.height * 4 / 5));
        addChild(title);
    }
    // The same "tokennew" fills the question in campaignTapped, so the label and the question name
    // the same cost.
    const int cost = integerForKey(mapDict_, "tokennew");
    if (engine::LabelTTF* label = engine::LabelTTF::create(withCount(kCostText, cost), "Helvetica", 24)) {
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(engine::Point(size.width * 4 / 5, size.height * 3 / 4));
        label->setHorizontalAlignment(engine::TextAlignment::Center);
        label->setVerticalAlignment(engine::VerticalTextAlignment::Center);
        label->setColor(engine::Color3B(242, 206, 40));
        addChild(label);
    }
    // The exit button is as large as the whole view. It is added before the frame, so the frame
    // and its slots are drawn over it, and a tap that reaches it closes the chooser.
    if (WKButton* exit = WKButton::create()) {
        exit->setPreferredSize(size);
        exit->setAnchorPoint(engine::Point(0.5f, 0.5f));
        exit->setPosition(centre);
        exit->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKWarMapNewChooseView::exitTapped),
            engine::kControlEventTouchUpInside);
        addChild(exit);
    }
    engine::Sprite* frame = engine::Sprite::create("battle/newbattle/newbattle_bg.png");
    // Without its picture the frame becomes an empty sprite, so that the strip still has a parent;
    // the strip's visible size is then that of the empty sprite.
    if (!frame) frame = engine::Sprite::create();
    if (!frame) return;
    frame->setPosition(centre);
    addChild(frame);
    strip_ = engine::ScrollView::create(frame->getContentSize());
    if (!strip_) return;
    strip_->setDirection(engine::ScrollViewDirection::Horizontal);
    strip_->setBounceable(true);
    strip_->setAnchorPoint(engine::Point(0, 0));
    strip_->setPosition(engine::Point(0, 0));
    frame->addChild(strip_);

    engine::Array* campaigns = arrayForKey(mapDict_, "campaignnew");
    const int count = campaigns ? static_cast<int>(campaigns->count()) : 0;
    int slots = count;
    // The strip is padded with empty slots: 1 campaign gives 3 slots, 2 give 3, 59 give 60. With
    // 60 or more, or with none, the number of slots is the number of campaigns.
    if (count >= 1 && count <= kMostWithEmptySlot) slots = count == 1 ? 3 : count + 1;
    // A list that is present but empty makes the width 0; a missing list keeps the 840 from init.
    if (campaigns) listWidth_ = calculate(slots);
    for (int i = 0; i < slots; ++i) {
        // The Ref holds the root for this pass of the loop; afterwards the strip keeps it as its
        // child.
        engine::Ref<engine::Node> root = readSlot();
        engine::Dictionary* slot = nullptr;
        // The test of i comes first because padded slots lie beyond the end of the list. An entry
        // that is not a dictionary is shown as an empty slot.
        auto* campaign = i < count ? dynamic_cast<engine::Dictionary*>(campaigns->objectAtIndex(i)) : nullptr;
        if (campaign) {
            numberCampaign(campaign);
            slot = campaign;
        } else {
            slot = engine::Dictionary::create();
            slot->setObject(engine::String::create("0"), "isOpened");
        }
        // The layout's root has to be a WKSubView; with another root the place stays blank, though
        // its arrow is still drawn.
        if (auto* view = dynamic_cast<WKSubView*>(root.get())) {
            view->reloadData(slot);
            view->setPosition(engine::Point(kSlotWidth * i + 40, 37));
            strip_->addChild(view);
            if (auto* button = dynamic_cast<WKButton*>(view->getChildByTag(kSlotButtonTag))) {
                // The button carries the slot's dictionary; campaignTapped reads it back from the
                // sender to learn which campaign was meant.
                button->setDictValue(slot);
                button->addTargetWithActionForControlEvents(
                    this, engine::selector<engine::ControlSelector>(&WKWarMapNewChooseView::campaignTapped),
                    engine::kControlEventTouchUpInside);
            }
        }
        // Arrows stand between neighbours, so the last slot has none. Slot 0 starts at x 40, its
        // arrow at 244 and slot 1 at 350.
        if (i < slots - 1) {
            if (engine::Sprite* arrow = engine::Sprite::create("battle/newbattle/newbattle_pic_jiantou1.png")) {
                arrow->setAnchorPoint(engine::Point(0, 0.5f));
                arrow->setPosition(engine::Point(kSlotWidth * i + 244, 130));
                strip_->addChild(arrow);
            }
        }
    }
    const engine::Size view = strip_->getViewSize();
    strip_->setContentSize(engine::Size(listWidth_ + 70, view.height));
    // The offset shows the right end of the strip: three slots make a content of 840 + 70 = 910,
    // and a visible width of 800 would give 800 - 910 = -110. The vertical offset is left as it
    // was.
    strip_->setContentOffset(engine::Point(view.width - (listWidth_ + 70), strip_->getContentOffset().y), false);
}

// --- Actions ---

void WKWarMapNewChooseView::close()
{
    // Kept until the pool drains: the tap or timer that closes the chooser is still running.
    retain();
    removeFromParent();
    autorelease();
}

void WKWarMapNewChooseView::exitTapped(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    close();
}

void WKWarMapNewChooseView::campaignTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    WKControlConfig* button = configOf(sender);
    engine::Dictionary* slot = button ? button->getDictValue() : nullptr;
    if (!slot) return;
    // The choice is kept in the view because neither alertCall nor startCampaign is told which
    // slot was tapped.
    setSelectWarDict(slot);
    const std::string question = withCount(kCostQuestion, integerForKey(mapDict_, "tokennew"));
    if (WKAlertPanel* alert = WKAlertPanel::create(
            question, true, this, engine::selector<engine::ControlSelector>(&WKWarMapNewChooseView::alertCall), false))
        alert->show();
}

void WKWarMapNewChooseView::alertCall(engine::Object*, unsigned)
{
    // The chooser stays in place during the delay; startCampaign opens the map and then closes it.
    scheduleOnce(engine::selector<engine::ScheduleSelector>(&WKWarMapNewChooseView::startCampaign), kStartDelay);
}

void WKWarMapNewChooseView::startCampaign(float)
{
    // The slot set by the last campaignTapped is passed on; without a tap before it this would be
    // null. With no main scene the chooser just closes.
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showNewWarMap(selectWarDict_);
    close();
}
