// The build-queue column: its rows on the shared countdown ticker and the queue purchase.
#include "hud/WKCDLabelsView.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "hud/buildQueues.h"
#include "hud/hudActions.h"
#include "widgets/WKCDTimerLabel.h"

#include "engine/base/Selectors.h"
#include "engine/base/String.h"

#include <string>
#include <vector>

namespace {
// Row k lies at height - 50 - 40k + 5. In the 410 high column that is 365 for the first row, 325
// for the second and 45 for the slot after eight rows.
constexpr float kFirstRowFromTop = 50;
constexpr float kRowHeight = 40;
constexpr float kRowLift = 5;

// Asks the manager anew on each call instead of keeping the pointer. The result can be null, which
// updateInfo allows for.
WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

// Gives an empty text for a null row.
std::string cidText(engine::Dictionary* row)
{
    return row ? row->valueForKey("cid")->getCString() : "";
}
}  // namespace

WKCDLabelsView* WKCDLabelsView::create()
{
    auto* view = new WKCDLabelsView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Builds the containers and the buy button but no rows; those appear with the first updateInfo. A
// missing button fails the whole init, which is why updateInfo can use addConstructButton_ without
// a test.
bool WKCDLabelsView::init()
{
    if (!WKView::init(engine::Rect(0, 0, 172, 410))) return false;
    // A see-through strip: touches between its own buttons reach what lies below.
    setSwallowsTouches(false);
    setColor(engine::Color3B(255, 0, 0));
    // With a fill alpha of zero the red set above does not show.
    setFillAlpha(0);
    setCDInfoArray(engine::Array::create());
    setCDLablesDict(engine::Dictionary::create());
    setCDTimerLabelArr(engine::Array::create());

    WKButton* buy = WKButton::create();
    if (!buy) return false;
    // Anchored at the middle of its left edge, so the y that updateInfo sets is the button's
    // centre line.
    buy->setAnchorPoint(engine::Point(0, 0.5f));
    buy->setTitleForState("增加建筑队列", engine::kControlStateNormal);
    buy->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKCDLabelsView::addConstructAction),
        engine::kControlEventTouchUpInside);
    addChild(buy);
    setAddConstructButton(buy);
    return true;
}

// Matches the rows to the record by cid: existing labels are kept and restarted, new ones built,
// departed ones removed, then everything left is stacked from the top. Repeated calls do not
// duplicate rows.
void WKCDLabelsView::updateInfo()
{
    WKPlayerInfo* record = player();
    engine::Array* rows = record ? record->getConstructArray() : nullptr;
    // No record gives an empty list, so the cleanup below removes all rows and the buy button is
    // hidden at the end.
    setCDInfoArray(rows ? rows : engine::Array::create());
    fullCDNum_ = 0;

    std::vector<std::string> present;
    for (unsigned i = 0; i < cdInfoArray_->count() && i < kMaxRows; ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(cdInfoArray_->objectAtIndex(i));
        // The index still advances past a skipped entry, so getConstructCD(i) below keeps reading
        // the matching position.
        if (!row) continue;
        const std::string cid = cidText(row);
        present.push_back(cid);
        auto* label = dynamic_cast<WKCDTimerLabel*>(cdLablesDict_->objectForKey(cid));
        if (!label) {
            label = WKCDTimerLabel::create();
            if (!label) continue;
            label->setLogoPicProperty("general/miaojianzhucd_button.png", 0, 0);
            label->setLabelProperty(16, "冷却：&", engine::Color3B(255, 255, 255), "建造等待中",
                                    engine::Color3B(0, 255, 0), engine::Color3B(255, 0, 0), 0, 0);
            label->setStopPicProperty(nullptr);
            label->setPreClear(engine::String::create("mainCity!preFastC"));
            label->setClear(engine::String::create("mainCity!fastC"));
            label->setAlertMsg(engine::String::create("您确定花费&金币清除队列冷却时间吗？"));
            label->setStopTarget(this);
            label->setStopAction(engine::selector<WKTimerCallback>(&WKCDLabelsView::cdCallback));
            addChild(label);
            // The same labels are held twice: the menus' fade walks this array, while getAllCDNum
            // and the layout use the dictionary. Adding to or removing from one alone would make
            // them disagree.
            cdTimerLabelArr_->addObject(label);
            cdLablesDict_->setObject(label, cid);
        }
        engine::Dictionary* posts = engine::Dictionary::create();
        // Sent as "cId", although the record spells its key "cid".
        posts->setObject(engine::String::create(cid), "cId");
        label->setOtherPosts(posts);
        // Runs for old and new labels alike, so a changed cooldown in the record replaces the one
        // being shown.
        label->startTimer(static_cast<double>(record->getConstructCD(static_cast<int>(i))), integerForKey(row, "cdflag"));
        // The sum starts at zero on each update; a queue adds to it with a ctime of at least 1 and
        // a cdflag of 1.
        if (integerForKey(row, "ctime") >= 1 && integerForKey(row, "cdflag") == 1) ++fullCDNum_;
    }

    // A queue that left the record takes its row along.
    engine::Array* known = cdLablesDict_->allKeys();
    for (engine::Object* key : *known) {
        const std::string cid = static_cast<engine::String*>(key)->getCString();
        bool kept = false;
        for (const std::string& p : present) kept = kept || p == cid;
        if (kept) continue;
        auto* label = dynamic_cast<WKCDTimerLabel*>(cdLablesDict_->objectForKey(cid));
        if (label) {
            // Unlike the popup's rows, the label is itself the child of the column, so it is
            // stopped and then detached directly.
            label->stopTimer();
            label->removeFromParent();
            cdTimerLabelArr_->removeObject(label);
        }
        cdLablesDict_->removeObjectForKey(cid);
    }

    const float height = getContentSize().height;
    int k = 0;
    // The keys are read again after the cleanup, so a removed row leaves no gap. The stacking
    // follows the order allKeys gives, not the order of the record. Only y is changed.
    for (engine::Object* key : *cdLablesDict_->allKeys()) {
        auto* label = static_cast<engine::Node*>(cdLablesDict_->objectForKey(static_cast<engine::String*>(key)->getCString()));
        label->setPosition(engine::Point(label->getPosition().x, height - kFirstRowFromTop - kRowHeight * k + kRowLift));
        ++k;
    }
    // k now equals the number of rows, so the button takes the next free slot: with three rows,
    // 365 - 120 = 245.
    addConstructButton_->setPosition(engine::Point(addConstructButton_->getPosition().x,
                                                   height - kFirstRowFromTop - kRowHeight * k + kRowLift));
    addConstructButton_->setVisible(record && record->getShowAddConstructButton());
}

// Each cid counts once and at most kMaxRows rows are built, so a ninth queue in the record is not
// included.
int WKCDLabelsView::getAllCDNum() const
{
    return static_cast<int>(cdLablesDict_->count());
}

// Starts the two-step purchase: "preAddC" here, confirmation in requestDidFinish, then "addC" from
// addCDCallBack.
void WKCDLabelsView::addConstructAction(engine::Object*, unsigned)
{
    playHudClick();
    startRequest("preAddC", "mainCity", "preAddC", nullptr);
}

void WKCDLabelsView::addCDCallBack(engine::Object*, unsigned)
{
    startRequest("addC", "mainCity", "addC", nullptr);
}

// Stop action of the row labels. It asks the main scene for the refresh and changes no row itself.
void WKCDLabelsView::cdCallback(engine::Object* sender, engine::Object* reply)
{
    if (!sender || !reply) return;
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    main->updateCity();
    main->updateOutCity();
}

// With an error the data is not read. A null tag is turned into an empty text so that it can be
// compared, and then matches nothing.
void WKCDLabelsView::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        showQueueError(error);
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "preAddC") {
        showQueuePurchaseConfirmation(data, this, engine::selector<engine::ControlSelector>(&WKCDLabelsView::addCDCallBack));
    } else if (name == "addC" && takeBoughtQueues(data)) {
        // The column does not call updateInfo itself here; it leaves the update to the main scene,
        // and without one the rows stay as they are.
        if (TarvoMainScene* mainScene = TarvoMainScene::currentMainScene()) mainScene->updateUICDlabels();
    }
}
