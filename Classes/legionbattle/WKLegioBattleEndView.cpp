// The end view: outcome, gains row and its three buttons.
#include "legionbattle/WKLegioBattleEndView.h"

#include "battle/battleScreenCalls.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"
#include "core/itemColors.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "legionbattle/WKLegioBattleResultView.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>
#include <string>

namespace {

// Upper edge of the gain pictures, in the layer's own 960 × 640 space.
constexpr float kGainTop = 400;
// Step from the left edge of one gain to that of the next.
constexpr float kGainWidth = 150;

// The report whose battle was just fought (not a replay of an older one from a list): its
// player values go into the player record when the battle is left.
engine::WeakRef<WKLegioBattleXmlInfo>& foughtReport()
{
    // One reference shared by all end views, so it outlasts the view that set it: a replay opens a
    // new battle and end view, and `back` there can still tell that the report is the fought one.
    // Being weak, it does not keep the report alive.
    static engine::WeakRef<WKLegioBattleXmlInfo> report;
    return report;
}

// A missing text reads as an empty one, so callers need no null check.
std::string textOf(engine::String* text)
{
    return text ? text->getString() : std::string();
}

engine::Sprite* frameSprite(const char* frame)
{
    return WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames(frame);
}

// The label under a gain's picture, inside it.
void addCaption(engine::Node* picture, const std::string& text, const engine::Color3B& colour)
{
    engine::LabelTTF* label = createLabel(engine::Size(180, 30), 20, engine::TextAlignment::Center);
    label->setString(text);
    label->setColor(colour);
    // The label's top centre sits on the picture's lower edge: the text hangs below the image, yet
    // moves with it as its child.
    label->setAnchorPoint(engine::Point(0.5f, 1));
    label->setPosition(engine::Point(picture->getContentSize().width / 2, 0));
    picture->addChild(label);
}

// The format must take exactly one `%lld`. A longer result is cut to 63 bytes; the gain captions
// stay well below that, with 12 bytes of UTF-8 text and at most 19 digits.
std::string formatted(const char* format, long long value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

WKLegioBattleEndView* WKLegioBattleEndView::create(engine::Object* delegate)
{
    return engine::createAutoreleased<WKLegioBattleEndView>(delegate);
}

WKLegioBattleEndView::WKLegioBattleEndView() = default;
WKLegioBattleEndView::~WKLegioBattleEndView() = default;

const char* WKLegioBattleEndView::getClassName() const
{
    return "WKLegioBattleEndView";
}

bool WKLegioBattleEndView::init(engine::Object* delegate)
{
    delegate_ = delegate;
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    // A layer ignores its anchor when placed unless told otherwise; without this call the centre
    // anchor would not put the panel in the middle of the window.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setContentSize(engine::Size(kWidth, kHeight));
    setScale(getPanelWinScaleSize());

    WKLegioBattleXmlInfo* report = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    auto* view = dynamic_cast<WKLegioBattleView*>(delegate);
    if (report && view) {
        const LegioBattleType mode = view->getLegioType();
        // The three war modes mark the report as fought by themselves; in any other mode the
        // `battleType` entry must say so. If neither holds, the reference keeps what an earlier
        // end view stored.
        const bool war = mode == LegioBattleTypeResWar || mode == LegioBattleTypeAreaWar ||
                         mode == LegioBattleTypeBowlderResWar;
        auto* type = dynamic_cast<engine::String*>(
            WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey("battleType"));
        if (war || (type && type->getString() == "legionBattle")) foughtReport() = report;
    }

    if (engine::Sprite* backdrop = frameSprite("zhandou_pic_tanchudi.png")) {
        backdrop->setPosition(engine::Point(480, 320));
        backdrop->setScale(2);
        addChild(backdrop);
    }
    if (engine::Sprite* title = engine::Sprite::create("battle/singlebattle/zhandou_pic_zhandoujieguodi.png")) {
        title->setAnchorPoint(engine::Point(0.5f, 1));
        title->setPosition(engine::Point(480, 572));
        addChild(title);
    }

    const std::string attacker = report ? textOf(report->getAttName()) : std::string();
    const std::string defender = report ? textOf(report->getDefName()) : std::string();
    // Only this exact text counts as a defender's win. Any other description, or no report at all,
    // shows the victory picture and names the attacker as winner.
    const bool defendersWon = report && textOf(report->getDescribe()) == "守方胜利";
    if (engine::Sprite* outcome = frameSprite(defendersWon ? "zhandou_pic_zhanbai.png" : "zhandou_pic_shengli.png")) {
        outcome->setAnchorPoint(engine::Point(0.5f, 1));
        outcome->setPosition(engine::Point(480, 580));
        addChild(outcome);
    }
    engine::LabelTTF* winner = createLabel(engine::Size(300, 28), 25, engine::TextAlignment::Center);
    // The winner's name comes first, so the two names change places with the outcome.
    winner->setString(defendersWon ? defender + "战胜了" + attacker : attacker + "战胜了" + defender);
    winner->setColor(engine::Color3B(255, 255, 255));
    winner->setAnchorPoint(engine::Point(0.5f, 1));
    winner->setPosition(engine::Point(480, 480));
    addChild(winner);

    addGains();

    // The anchors make the row symmetrical around 480: the left button ends at 360, the middle one
    // spans 409.5 to 550.5 and the right one starts at 600, which leaves 49.5 on either side of
    // the middle.
    addButton("zhandou_btn_chongxian.png", engine::Size(188, 73), engine::Point(1, 1), 360,
              engine::selector<engine::ControlSelector>(&WKLegioBattleEndView::replay));
    addButton("jtz_btn_zhanji.png", engine::Size(141, 73), engine::Point(0.5f, 1), 480,
              engine::selector<engine::ControlSelector>(&WKLegioBattleEndView::result));
    addButton("zhandou_btn_fanhui.png", engine::Size(188, 73), engine::Point(0, 1), 600,
              engine::selector<engine::ControlSelector>(&WKLegioBattleEndView::back));
    return true;
}

// Works out the gains by comparing the player record with the values the report brought, so it has
// to run before `back` writes those values into the record; afterwards the differences would be 0.
void WKLegioBattleEndView::addGains()
{
    WKLegioBattleXmlInfo* report = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    WKPlayerBattleInfo* after = report ? report->getPlayerBattleInfo() : nullptr;
    const int meritBefore = player ? player->getJyungong() : 0;
    const int prestigeBefore = player ? player->getPrestige() : 0;
    // Without a snapshot the value after the battle equals the one before, so the gain is 0 and is
    // not shown.
    const int meritAfter = after ? after->getJyungong() : meritBefore;
    const int prestigeAfter = after ? after->getPrestige() : prestigeBefore;
    // Differences of server numbers in 64 bits: no overflow, then shown only when above zero.
    const long long meritGain = static_cast<long long>(meritAfter) - meritBefore;
    const long long prestigeGain = static_cast<long long>(prestigeAfter) - prestigeBefore;
    const std::string item = report ? textOf(report->getGainItemName()) : std::string();

    const int gains = (item.empty() ? 0 : 1) + (meritGain > 0 ? 1 : 0) + (prestigeGain > 0 ? 1 : 0);
    // A single gain starts at 442.5, which centres a picture 75 wide on 480. Otherwise the row
    // starts at 480 − 187.5 = 292.5 and goes on at 442.5 and 592.5, so three such pictures are
    // centred as well.
    float x = gains == 1 ? 442.5f : 480 - 75 * 2.5f;

    if (!item.empty()) {
        // The picture is looked up by the bare name: a text such as "剑碎片*5" is cut at the star to
        // "剑碎片", then loses the fragment word and becomes "剑". A name without a star is taken
        // whole, as `find` then gives `npos`.
        std::string base = item.substr(0, item.find('*'));
        const size_t piece = base.find("碎片");
        if (piece != std::string::npos) base.erase(piece, std::string("碎片").size());
        engine::String* found = WKStaticDataManager::sharedInstance()->getItemPic(base.c_str());
        // An item without a known picture falls back to a general one, so its caption still has
        // something to hang from.
        const std::string file = found && !found->getString().empty() ? "zhuangbei/" + found->getString() + ".jpg" : "300.png";
        if (engine::Sprite* picture = engine::Sprite::create(file)) {
            picture->setAnchorPoint(engine::Point(0, 1));
            picture->setPosition(engine::Point(x, kGainTop));
            addChild(picture);
            // The caption keeps the full text, count and fragment word included; the report's
            // colour is turned into a quality first, and that gives the label colour.
            addCaption(picture, item, itemColor(ccc3ToItemQuality(report->getGainItemColor())));
            // Moved on only when a picture was really added, so a failed load leaves no hole
            // before the next gain.
            x += kGainWidth;
        }
    }
    const struct {
        long long gain;
        const char* frame;
        const char* format;
    } numbers[] = {{meritGain, "zhandou_pic_jungong.png", "获得%lld军功"}, {prestigeGain, "zhandou_pic_weiwang.png", "获得%lld威望"}};
    for (const auto& number : numbers) {
        // A loss or an unchanged value takes no place in the row, just as it was left out of the
        // count above.
        if (number.gain <= 0) continue;
        engine::Sprite* icon = frameSprite(number.frame);
        if (!icon) continue;
        icon->setAnchorPoint(engine::Point(0, 1));
        icon->setPosition(engine::Point(x, kGainTop));
        addChild(icon);
        addCaption(icon, formatted(number.format, number.gain), engine::Color3B(255, 255, 255));
        x += kGainWidth;
    }
}

void WKLegioBattleEndView::addButton(const char* frame, engine::Size size, engine::Point anchor, float x,
                                     engine::ControlSelector action)
{
    engine::Scale9Sprite* background = WKResourceManager::sharedInstance()->getCCScale9SpriteFromSpriteFrames(frame);
    // Without the frame a plain button is made instead, so the action can still be reached.
    engine::ControlButton* button = background ? engine::ControlButton::create(background) : engine::ControlButton::create();
    if (!button) return;
    button->setPreferredSize(size);
    button->setAnchorPoint(anchor);
    button->setPosition(engine::Point(x, 170));
    button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    addChild(button);
}

// --- Buttons ----------------------------------------------------------------------------------

WKLegioBattleView* WKLegioBattleEndView::leaveBattle()
{
    // The delegate is weak and may be gone or be another kind of object; the callers then stop
    // before they change anything.
    auto* view = dynamic_cast<WKLegioBattleView*>(delegate_.get());
    if (!view) return nullptr;
    // Kept to the end of the frame: this end view, its child, is still handling the tap.
    view->retain();
    view->autorelease();
    // Off its parent, its packs let go of.
    view->close();
    return view;
}

void WKLegioBattleEndView::replay(engine::Object*, unsigned)
{
    // The old battle is closed before the new one is made, so from here on a missing main scene or
    // top layer ends in no battle on screen.
    if (!leaveBattle()) return;
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    if (!top) return;
    if (WKLegioBattleView* again = WKLegioBattleView::create(engine::Director::getInstance()->getWinSize(),
                                                             engine::Size(1024, 768), LegioBattleTypeReplay)) {
        top->addChild(again);
    }
}

void WKLegioBattleEndView::back(engine::Object*, unsigned)
{
    // Nothing below runs without a battle view: the record, the `battleType` entry and the stored
    // report all stay as they are.
    if (!leaveBattle()) return;
    // Reloads the conquest war map's units when it is shown.
    callBattleScreen(battleScreens::kWarMapReload);

    WKPlayerDataManager* data = WKPlayerDataManager::sharedInstance();
    WKLegioBattleXmlInfo* report = data->getLegioBattleXmlInfo();
    WKPlayerBattleInfo* snapshot = report ? report->getPlayerBattleInfo() : nullptr;
    engine::Dictionary* carried = report ? report->getPlayerBattleValues() : nullptr;
    WKPlayerInfo* player = data->getPlayerInfo();
    // Two null pointers cannot match here, since `snapshot` is only set when there is a report.
    // The comparison keeps an older report, watched from a list, from overwriting the player's
    // present values.
    if (snapshot && carried && player && report == foughtReport().get()) {
        // Only the values the report carried: the others in the snapshot are the record's own
        // of the moment the report was parsed, and the record may have moved on since (orders
        // spent or bought during the replay).
        const struct {
            // Each row ties the key in the report's values to the getter and setter of the same
            // value; a new value needs only a row here.
            const char* key;
            int (WKPlayerBattleInfo::*get)() const;
            void (WKPlayerInfo::*set)(int);
        } values[] = {
            {"prestige", &WKPlayerBattleInfo::getPrestige, &WKPlayerInfo::setPrestige},
            {"forces", &WKPlayerBattleInfo::getForces, &WKPlayerInfo::setForces},
            {"jyungong", &WKPlayerBattleInfo::getJyungong, &WKPlayerInfo::setJyungong},
            {"tokencd", &WKPlayerBattleInfo::getTokencd, &WKPlayerInfo::setTokencd},
            {"token", &WKPlayerBattleInfo::getToken, &WKPlayerInfo::setToken},
            {"tokencdflag", &WKPlayerBattleInfo::getTokencdflag, &WKPlayerInfo::setTokencdflag},
        };
        for (const auto& value : values) {
            // The carried text only shows that the report had this value; the number itself comes
            // from the snapshot.
            if (dynamic_cast<engine::String*>(carried->objectForKey(value.key))) {
                (player->*value.set)((snapshot->*value.get)());
            }
        }
        // Runs after the whole table is copied, so the main screen shows the new values together.
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateMainUIInfo();
    }
    // Cleared so that the values cannot be written a second time, even if something else keeps the
    // report alive.
    foughtReport() = nullptr;
    // Left in place, this entry could make the next end view take a replayed report for a fought
    // one.
    data->getTempInfo()->removeObjectForKey("battleType");
    // Comes last because `report` and `snapshot` are plain pointers that must not be used once the
    // stored report is let go.
    data->setLegioBattleXmlInfo(nullptr);
}

void WKLegioBattleEndView::result(engine::Object*, unsigned)
{
    auto* view = dynamic_cast<engine::Node*>(delegate_.get());
    if (!view) return;
    // The table becomes a child of the battle view, not of this layer, so it does not take on the
    // panel's scale and goes away together with the battle.
    if (WKLegioBattleResultView* table = WKLegioBattleResultView::create()) view->addChild(table, 3);
}
