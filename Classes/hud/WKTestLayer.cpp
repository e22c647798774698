// The route point editor: markers placed by touch and their plist fragments.
#include "hud/WKTestLayer.h"

#include "core/WKStaticDataManager.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

// Places named markers on a route picture by touch and prints them as plist text matched to a
// power's armies. setMapID builds the screen and loads the army table, choose stores a marker name
// in bg_, and each finished touch adds a point to pts_ and its sprite to ss_. These two arrays run
// in parallel, so one and clear shorten both. save pairs the points, in the order they were
// placed, with the sorted armies. setMapID has to come before save, which uses its power, index
// and offset.
const char* const WKTestLayer::kMarkerNames[8] = {"putong_1_1",   "putong_2_1",   "jingying_1_1", "jingying_2_1",
                                                  "jingying_3_1", "jingying_4_1", "boss_1_1",     "boss_2_1"};

namespace {

// Power 3 gives "datafiles/powerid3.plist".
std::string tablePath(int powerId)
{
    return "datafiles/powerid" + std::to_string(powerId) + ".plist";
}

engine::ControlButton* textButton(const char* title, float fontSize)
{
    engine::ControlButton* button = engine::ControlButton::create();
    if (!button) return nullptr;
    button->setTitleForState(title, engine::kControlStateNormal);
    button->setTitleTTFSizeForState(fontSize, engine::kControlStateNormal);
    return button;
}

void showAlert(const char* text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

}  // namespace

WKTestLayer* WKTestLayer::create()
{
    auto* layer = new WKTestLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool WKTestLayer::init()
{
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Director::getInstance()->getWinSize());
    // Both arrays are made here because the touch handlers, one, clear and save use them without
    // null checks.
    setPts(engine::Array::create());
    setSs(engine::Array::create());
    setTouchEnabled(true);
    return true;
}

void WKTestLayer::setMapID(int powerId, int index, int preCount)
{
    preCount_ = preCount;
    powerID_ = powerId;
    // Index 0 is treated as 1, so power 3 with index 0 loads "luxian3_1.png".
    index_ = index == 0 ? 1 : index;
    const engine::Size size = getContentSize();

    // Added first, so that the route picture and the buttons draw on top of it.
    if (engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height))
        addChild(black);
    char picture[96];
    std::snprintf(picture, sizeof picture, "battle/Vwar/luxiantu/luxian%d_%d.png", powerID_, index_);
    if (engine::Sprite* route = engine::Sprite::create(picture)) {
        route->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(route);
    }

    struct Action {
        const char* title;
        void (WKTestLayer::*handler)(engine::Object*, unsigned);
    };
    const Action actions[3] = {{"清除所有点", &WKTestLayer::clear}, {"清楚当前点", &WKTestLayer::one},
                               {"生成plist", &WKTestLayer::save}};
    // Right edge of the next button, moving leftwards: in a 1000 wide layer a 120 wide first
    // button puts the second one's right edge at 860.
    float right = size.width;
    for (const Action& action : actions) {
        engine::ControlButton* button = textButton(action.title, 20);
        if (!button) continue;
        button->setAnchorPoint(engine::Point(1, 0));
        button->setPosition(engine::Point(right, 0));
        button->addTargetWithActionForControlEvents(this, engine::selector<engine::ControlSelector>(action.handler),
                                                    engine::kControlEventTouchUpInside);
        addChild(button);
        right -= button->getContentSize().width + 20;
    }

    setDict(engine::Dictionary::createWithContentsOfFile(tablePath(powerID_)));

    engine::LabelTTF* left = engine::LabelTTF::create("", "Helvetica", 15, engine::Size(100, 30),
                                                      engine::TextAlignment::Center);
    left->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(left);
    setLeftCount(left);
    // Needs dict_ and leftCount_ set beforehand: without the label it returns at once, and without
    // the table it counts no armies.
    refreshLeft();

    for (int i = 0; i < 8; ++i) {
        engine::ControlButton* marker = textButton(kMarkerNames[i], 15);
        if (!marker) continue;
        marker->setAnchorPoint(engine::Point(0, 1));
        marker->setPosition(engine::Point(100.0f * i, size.height));
        // The tag is the index into kMarkerNames that choose reads back.
        marker->setTag(i);
        marker->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKTestLayer::choose), engine::kControlEventTouchUpInside);
        addChild(marker);
    }
}

// Shows armies minus placed markers: 12 armies and 5 markers give 7. Both counts are cast to int,
// so a surplus of markers shows as a negative number instead of wrapping round.
void WKTestLayer::refreshLeft()
{
    if (!leftCount_) return;
    const int armies = dict_ ? static_cast<int>(dict_->count()) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "还剩%d", armies - static_cast<int>(ss_->count()));
    leftCount_->setString(text);
}

void WKTestLayer::choose(engine::Object* sender, unsigned)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The bounds match the eight entries of kMarkerNames; another tag would read outside the
    // array.
    if (!node || node->getTag() < 0 || node->getTag() > 7) return;
    setBg(engine::String::create(kMarkerNames[node->getTag()]));
}

bool WKTestLayer::markerChosen() const
{
    return bg_ && bg_->length() > 0;
}

// Call only after markerChosen has returned true, since bg_ is dereferenced here.
engine::Sprite* WKTestLayer::markerSprite() const
{
    engine::Sprite* sprite = engine::Sprite::create("battle/Vwar/battle/" + std::string(bg_->getCString()) + ".png");
    // A marker whose picture is missing still marks the point, as an empty sprite.
    return sprite ? sprite : engine::Sprite::create();
}

// Returning false declines the touch, so no move or end follows for it.
bool WKTestLayer::ccTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (!markerChosen()) {
        showAlert("没有选择纹理");
        return false;
    }
    // The preview sprite outlives its touch; it is taken off here by the next touch, or by one.
    if (cursor_) cursor_->removeFromParent();
    engine::Sprite* cursor = markerSprite();
    cursor->setPosition(convertTouchToNodeSpace(touch));
    addChild(cursor);
    setCursor(cursor);
    return true;
}

void WKTestLayer::ccTouchMoved(engine::Touch* touch, engine::Event*)
{
    if (cursor_) cursor_->setPosition(convertTouchToNodeSpace(touch));
}

void WKTestLayer::ccTouchEnded(engine::Touch* touch, engine::Event*)
{
    if (!markerChosen()) {
        showAlert("没有选择纹理");
        return;
    }
    const engine::Point at = convertTouchToNodeSpace(touch);
    engine::Dictionary* point = engine::Dictionary::create();
    // The cast drops the fraction, so a touch at x 153.8 is stored as "153" while the marker
    // sprite keeps the exact position.
    point->setObject(engine::String::create(std::to_string(static_cast<int>(at.x))), "x");
    point->setObject(engine::String::create(std::to_string(static_cast<int>(at.y))), "y");
    point->setObject(engine::String::create(bg_->getCString()), "bg");
    pts_->addObject(point);
    engine::Sprite* marker = markerSprite();
    marker->setPosition(at);
    addChild(marker);
    ss_->addObject(marker);
    refreshLeft();
}

// The preview goes even when no point has been placed. After that the last point and its marker
// are removed together, which keeps pts_ and ss_ the same length.
void WKTestLayer::one(engine::Object*, unsigned)
{
    if (markerChosen()) setBg(engine::String::create(""));
    if (cursor_) {
        cursor_->removeFromParent();
        setCursor(nullptr);
    }
    if (pts_->count() == 0 || ss_->count() == 0) return;
    pts_->removeObject(pts_->lastObject());
    auto* marker = static_cast<engine::Node*>(ss_->lastObject());
    marker->removeFromParent();
    ss_->removeObject(marker);
    refreshLeft();
}

void WKTestLayer::clear(engine::Object*, unsigned)
{
    pts_->removeAllObjects();
    // The sprites are detached while ss_ still lists them; once it is emptied, nothing here could
    // find them among the children.
    for (engine::Object* object : *ss_) static_cast<engine::Node*>(object)->removeFromParent();
    ss_->removeAllObjects();
    refreshLeft();
}

// Prints to standard output and writes no file. The table is loaded again, so the "id" entries
// added below go into this copy and not through dict_.
void WKTestLayer::save(engine::Object*, unsigned)
{
    engine::Dictionary* table = engine::Dictionary::createWithContentsOfFile(tablePath(powerID_));
    struct Entry {
        int order;
        engine::Ref<engine::Dictionary> army;
    };
    std::vector<Entry> entries;
    // A missing table leaves the list empty, and any placed point then ends in the alert.
    if (table) {
        engine::Array* keys = table->allKeys();
        for (engine::Object* keyObject : *keys) {
            auto* key = static_cast<engine::String*>(keyObject);
            auto* army = dynamic_cast<engine::Dictionary*>(table->objectForKey(key->getCString()));
            if (!army) continue;
            // The key is stored inside the army because the sorted list holds only the
            // dictionaries; the printing loop reads it back as "id".
            army->setObject(engine::String::create(key->getCString()), "id");
            entries.push_back({WKStaticDataManager::sharedInstance()->getArmyOrder(powerID_, key->intValue()), army});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });

    const size_t points = pts_->count();
    if (index_ == 0 && entries.size() != points) {
        showAlert("记录点的数量有问题");
        return;
    }
    // From index 2 on, the first preCount_ armies are passed over: with preCount_ 4 and 3 points,
    // the armies at positions 4, 5 and 6 are used and at least 7 must exist. A negative count is
    // raised to 0, as it would otherwise become a huge size_t.
    const size_t first = index_ > 1 ? static_cast<size_t>(std::max(preCount_, 0)) : 0;
    // More points than armies left in the table: nothing is printed rather than a table that
    // names armies it does not have.
    if (first + points > entries.size()) {
        // The comparison keeps the unsigned subtraction from wrapping when first lies beyond the
        // last army.
        engine::log("route editor: more points than armies (%zu points, %zu armies after %zu)", points,
                    entries.size() > first ? entries.size() - first : 0, first);
        showAlert("记录点的数量有问题");
        return;
    }
    for (size_t i = 0; i < points; ++i) {
        // Point i belongs to army first + i, so points must be placed in the armies' sorted order.
        engine::Dictionary* army = entries[first + i].army.get();
        auto* point = static_cast<engine::Dictionary*>(pts_->objectAtIndex(static_cast<unsigned>(i)));
        std::cout << "<key>" << army->valueForKey("id")->getCString() << "</key>\n"
                  << "<dict>\n"
                  << "<key>order</key>\n"
                  << "<string>" << army->valueForKey("order")->getCString() << "</string>\n"
                  << "<key>bg</key>\n"
                  << "<string>" << point->valueForKey("bg")->getCString() << "</string>\n"
                  << "<key>x</key>\n"
                  << "<string>" << point->valueForKey("x")->getCString() << "</string>\n"
                  << "<key>y</key>\n"
                  << "<string>" << point->valueForKey("y")->getCString() << "</string>\n";
        if (index_ > 0) std::cout << "<key>index</key>\n<string>" << index_ << "</string>\n";
        std::cout << "</dict>\n";
    }
    // The newlines above do not force output, so the flush makes the fragment appear at once.
    std::cout.flush();
}
