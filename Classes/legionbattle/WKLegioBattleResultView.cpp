// The result table: its frame, rows and close button.
#include "legionbattle/WKLegioBattleResultView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKResourceManager.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "legionbattle/WKLegioBattlePlayerInfo.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TableView.h"

#include <cstdio>
#include <string>

namespace {

// Looks the rows up anew on each call, so the row count and the row contents both follow the
// report the manager holds at that moment. Null when there is no report, which callers must check.
engine::Array* playerRows()
{
    WKLegioBattleXmlInfo* report = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    return report ? report->getPlayerInfos() : nullptr;
}

// Makes one white, centred column label, 40 high like the row, and adds it to the row. The anchor
// is the lower left corner, so x is the column's left edge.
engine::LabelTTF* rowLabel(engine::Node* row, float width, float x)
{
    engine::LabelTTF* label = createLabel(engine::Size(width, 40), 20, engine::TextAlignment::Center);
    label->setFontName("Helvetica-Bold");
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(engine::Point(x, 0));
    label->setColor(engine::Color3B(255, 255, 255));
    row->addChild(label);
    return label;
}

// The award type picks both the wording and the number: type 2 with an amount of 30 gives "30威望".
// Types other than 1 and 2 fall to the win-streak bonus, which reads the second award number
// instead.
std::string awardText(const WKLegioBattlePlayerInfo* player)
{
    // Ample room: the longest text is a number of up to 11 characters plus four Chinese characters
    // of 3 bytes each in UTF-8, 24 bytes with the terminator. A longer wording would be cut off by
    // snprintf, not overflow.
    char text[64];
    switch (player->getAwardType()) {
    case 1:
        std::snprintf(text, sizeof text, "%d军团贡献", player->getAwardNum());
        break;
    case 2:
        std::snprintf(text, sizeof text, "%d威望", player->getAwardNum());
        break;
    default:
        std::snprintf(text, sizeof text, "连胜+%d", player->getAwardNum2());
        break;
    }
    return text;
}

}  // namespace

// --- Row --------------------------------------------------------------------------------------

WKLegioBattleResultViewTabelCell* WKLegioBattleResultViewTabelCell::create()
{
    return engine::createAutoreleased<WKLegioBattleResultViewTabelCell>();
}

WKLegioBattleResultViewTabelCell::WKLegioBattleResultViewTabelCell() = default;
WKLegioBattleResultViewTabelCell::~WKLegioBattleResultViewTabelCell() = default;

bool WKLegioBattleResultViewTabelCell::init()
{
    if (!TableViewCell::init()) return false;
    // Must agree with cellSizeForTable(), which tells the table how far apart to place the rows.
    setContentSize(engine::Size(520, 40));
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    // The columns run 0 to 80, 90 to 238, 252 to 322 and 334 to 500, inside the row's width of
    // 520; widening one means moving those to its right.
    setNational(rowLabel(this, 80, 0));
    setName(rowLabel(this, 148, 90));
    setWinStreak(rowLabel(this, 70, 252));
    setAwardNum(rowLabel(this, 166, 334));
    // The dividing line is optional: without its frame the row still works.
    if (engine::Sprite* line = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("zhandou_pic_juntuanzhaxian.png")) {
        line->setAnchorPoint(engine::Point(0, 0));
        line->setPosition(engine::Point(0, 0));
        addChild(line);
    }
    return true;
}

engine::LabelTTF* WKLegioBattleResultViewTabelCell::getNational() const { return national_.get(); }
void WKLegioBattleResultViewTabelCell::setNational(engine::LabelTTF* label) { national_ = label; }
engine::LabelTTF* WKLegioBattleResultViewTabelCell::getName() const { return name_.get(); }
void WKLegioBattleResultViewTabelCell::setName(engine::LabelTTF* label) { name_ = label; }
engine::LabelTTF* WKLegioBattleResultViewTabelCell::getWinStreak() const { return winStreak_.get(); }
void WKLegioBattleResultViewTabelCell::setWinStreak(engine::LabelTTF* label) { winStreak_ = label; }
engine::LabelTTF* WKLegioBattleResultViewTabelCell::getAwardNum() const { return awardNum_.get(); }
void WKLegioBattleResultViewTabelCell::setAwardNum(engine::LabelTTF* label) { awardNum_ = label; }

// --- Panel ------------------------------------------------------------------------------------

WKLegioBattleResultView* WKLegioBattleResultView::create()
{
    return engine::createAutoreleased<WKLegioBattleResultView>();
}

WKLegioBattleResultView::WKLegioBattleResultView()
{
    // The packs are loaded in the constructor because init() and the rows it causes to be built
    // look up their pictures by frame name.
    for (const char* pack : WKLegioBattleView::kPacks) WKResourceManager::sharedInstance()->addSpriteFramesWithFile(pack, nullptr);
}

// The packs stay: removing them here would take them from the battle view and the end view,
// which are still shown under the table.
WKLegioBattleResultView::~WKLegioBattleResultView() = default;

const char* WKLegioBattleResultView::getClassName() const
{
    return "WKLegioBattleResultView";
}

// Builds the panel in its own kWidth by kHeight space, then relies on the scale to fit it to the
// window. The report should already be with the player data manager, since the table is filled
// here.
bool WKLegioBattleResultView::init()
{
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    // The anchor has to count for the position, so that the panel's centre, not its corner, lands
    // on the middle of the window.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setContentSize(engine::Size(kWidth, kHeight));
    setScale(getPanelWinScaleSize());

    // Fallback for a missing frame picture: the table then hangs from the panel's centre.
    engine::Point tagAt(kWidth / 2, kHeight / 2);
    if (engine::Sprite* frame = engine::Sprite::create("battle/legiobattle/jtz_pic_zhanjidikuang.png")) {
        frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
        frame->setPosition(engine::Point(kWidth / 2, kHeight / 2));
        addChild(frame);
        const engine::Size picture = frame->getContentSize();
        if (engine::Sprite* title =
                WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("zhandou_pic_juntuanzhanbiaoqian.png")) {
            title->setAnchorPoint(engine::Point(0.5f, 1));
            title->setPosition(engine::Point(picture.width / 2, picture.height - 50));
            frame->addChild(title);
        }
        // The tag's position values are taken over into the panel's space as they are.
        tagAt = engine::Point(picture.width / 2, picture.height - 50);
    }

    // 160 high shows four rows of 40 at a time; further rows are reached by scrolling.
    engine::TableView* table = engine::TableView::create(this, engine::Size(520, 160));
    table->setDirection(engine::ScrollViewDirection::Vertical);
    table->setDelegate(static_cast<engine::TableViewDelegate*>(this));
    table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    table->ignoreAnchorPointForPosition(false);
    table->setAnchorPoint(engine::Point(0.5f, 1));
    // With the anchor at the top middle, this sets the table's upper edge 70 below the tag. For a
    // frame picture 400 high the tag is at 350, the table's top at 280 and its bottom at 120.
    table->setPosition(engine::Point(tagAt.x, tagAt.y - 70));
    addChild(table);
    // Comes after the delegate, direction and fill order are set, so the rows are laid out with
    // them. The callbacks use the table passed to them and do not need table_, which is assigned
    // afterwards.
    table->reloadData();
    table_ = table;

    if (engine::Scale9Sprite* shadow = engine::Scale9Sprite::create("general/shadow.png")) {
        shadow->setCapInsets(engine::Rect(1, 1, 1, 1));
        shadow->setOpacity(200);
        shadow->setAnchorPoint(engine::Point(0.5f, 0.5f));
        shadow->setPosition(engine::Point(kWidth / 2, kHeight / 2));
        // The shadow is scaled along with the panel, so it is made four windows wide and high: at
        // a panel scale of 0.5 it still spans two windows each way. Below a scale of 0.25 it would
        // no longer cover the window.
        shadow->setPreferredSize(engine::Size(window.width * 4, window.height * 4));
        // The low z-order draws the shadow behind the frame and the table, although it is added
        // after them.
        addChild(shadow, -100);
    }

    WKButton* close = WKButton::create();
    if (close) {
        close->setPreferredSize(engine::Size(50, 50));
        if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create("ui/ccbResources/tongyong/zhengshou_btn_guanbi.png")) {
            close->setBackgroundSpriteForState(picture, engine::kControlStateNormal);
        }
        close->setAnchorPoint(engine::Point(1, 1));
        // This is the button's upper right corner; it covers x 557 to 607 and y 321 to 371 in
        // panel space.
        close->setPosition(engine::Point(607, 371));
        close->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKLegioBattleResultView::closeView),
            engine::kControlEventTouchUpInside);
        // Order 10 keeps the button above the frame and the table.
        addChild(close, 10);
    }
    return true;
}

// Removal drops the parent's hold on the panel and may destroy it, so nothing should touch members
// after this call. The two parameters are there to match the control selector's signature.
void WKLegioBattleResultView::closeView(engine::Object*, unsigned)
{
    removeFromParent();
}

engine::Size WKLegioBattleResultView::cellSizeForTable(engine::TableView*)
{
    return engine::Size(520, 40);
}

// No report counts as an empty table.
unsigned int WKLegioBattleResultView::numberOfCellsInTableView(engine::TableView*)
{
    engine::Array* rows = playerRows();
    return rows ? rows->count() : 0;
}

// Fills a recycled row if the table has one to spare, otherwise a new one. A reused row still
// carries another player's texts, so each label must be set on every path that shows a player.
engine::TableViewCell* WKLegioBattleResultView::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    auto* row = dynamic_cast<WKLegioBattleResultViewTabelCell*>(table ? table->dequeueCell() : nullptr);
    if (!row) row = WKLegioBattleResultViewTabelCell::create();
    if (!row) return nullptr;
    engine::Array* rows = playerRows();
    // The index is checked against the current list, because the list is fetched again here and
    // may differ from the one that was counted.
    auto* player = rows && idx < rows->count() ? dynamic_cast<WKLegioBattlePlayerInfo*>(rows->objectAtIndex(idx)) : nullptr;
    if (!player) return row;

    // A nation other than the three shows no name: a reused row must not keep the one before.
    struct Nation {
        const char* text;
        engine::Color3B colour;
    };
    static const Nation kNations[] = {{"魏", {216, 216, 216}}, {"蜀", {227, 114, 114}}, {"吴", {85, 104, 220}}};
    const int nation = player->getNational();
    // Nations count from 1 and the array from 0, so nation 2 reads entry 1, "蜀". The range check
    // must stay ahead of the lookup, as the number is stored unchecked.
    if (nation >= 1 && nation <= 3) {
        row->getNational()->setString(kNations[nation - 1].text);
        row->getNational()->setColor(kNations[nation - 1].colour);
    } else {
        row->getNational()->setString("");
        row->getNational()->setColor(engine::Color3B(255, 255, 255));
    }
    // A name can be null if its setter was given null; it is shown as empty.
    row->getName()->setString(player->getName() ? player->getName()->getString() : "");
    row->getWinStreak()->setString(std::to_string(player->getWinStreak()));
    row->getAwardNum()->setString(awardText(player));
    return row;
}

// The table's callbacks for scrolling, zooming and touching need no reaction here: the rows are
// for reading only.
void WKLegioBattleResultView::scrollViewDidScroll(engine::ScrollView*) {}
void WKLegioBattleResultView::scrollViewDidZoom(engine::ScrollView*) {}
void WKLegioBattleResultView::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}
