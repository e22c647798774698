// The build-queue popup: its rows in two columns and the queue purchase.
#include "hud/WKCDLabelsPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "hud/buildQueues.h"
#include "hud/hudActions.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCDTimerLabel.h"

#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <vector>

namespace {
// Rows past the eighth are ignored by both updateInfo and getChildByName. The buy button's test in
// updateInfo (at most seven queues) belongs to the same limit, so the two numbers have to change
// together.
constexpr unsigned kMaxRows = 8;
constexpr const char* kRowBackground = "cdLabels/jianzhuduilie_pic_jiange.png";
constexpr const char* kBuyPicture = "cdLabels/jianzhuduilie_pic_zengjia.png";
}  // namespace

// Works in two phases: a failed init gives the new object back with release, a good one is filled
// and handed over autoreleased. The order inside matters, because updateInfo dereferences the
// arrays, the dictionary and the counter without checking them.
WKCDLabelsPanel* WKCDLabelsPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = new WKCDLabelsPanel();
    if (!panel->WKInfoPanel::init(layout, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->setCDInfoArray(engine::Array::create());
    panel->setCDLablesDict(engine::Dictionary::create());
    panel->setCDTimerbgArr(engine::Array::create());
    const engine::Size size = panel->getContentSize();

    // The zero shown here is overwritten by updateInfo before create returns.
    WKLabel* counter = WKLabel::create("已开启：0", "Helvetica-Bold", 25);
    counter->setColor(engine::Color3B(242, 206, 40));
    counter->setPosition(engine::Point(size.width - 230, size.height - 48));
    panel->addChild(counter);
    panel->setCDLabelsNumLabel(counter);

    // The panel also works without this button: updateInfo tests it before use, and
    // getChildByName("add") then returns null.
    WKButton* buy = WKButton::createGreenButtonWithInfo(nullptr);
    if (buy) {
        buy->setZoomOnTouchDown(true);
        buy->setPreferredSize(engine::Size(45, 47));
        buy->setAnchorPoint(engine::Point(0, 0));
        // Each state gets a sprite of its own from the same picture. If the picture can't be made,
        // that state keeps whatever background the button came with.
        for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted})
            if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(kBuyPicture))
                buy->setBackgroundSpriteForState(picture, state);
        buy->setPosition(engine::Point(size.width - 165, size.height - 74));
        buy->addTargetWithActionForControlEvents(
            panel, engine::selector<engine::ControlSelector>(&WKCDLabelsPanel::addConstructAction),
            engine::kControlEventTouchUpInside);
        panel->addChild(buy);
        panel->setAddConstructButton(buy);
    }
    // Has to come last, since it writes to the counter and sets the visibility of the buy button
    // stored above.
    panel->updateInfo();
    panel->autorelease();
    return panel;
}

void WKCDLabelsPanel::show()
{
    WKPanel::show(nullptr);
}

// Brings the rows in line with the record and can be called again at any time. Labels are keyed by
// cid, so a queue that is still there keeps its label and only has its timer restarted. With rows
// 1, 2, 3 and a record holding 1 and 3, row 2 is dropped and row 3 moves up into the second place.
void WKCDLabelsPanel::updateInfo()
{
    WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    engine::Array* rows = record ? record->getConstructArray() : nullptr;
    // Without a player record the list is empty, so nothing enters `present` and the second loop
    // clears all rows.
    setCDInfoArray(rows ? rows : engine::Array::create());
    fullCDNum_ = 0;

    std::vector<std::string> present;
    for (unsigned i = 0; i < cdInfoArray_->count() && i < kMaxRows; ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(cdInfoArray_->objectAtIndex(i));
        // A skipped entry still uses up its index, which keeps `i` in step with the record for
        // getConstructCD below.
        if (!row) continue;
        const std::string cid = row->valueForKey("cid")->getCString();
        present.push_back(cid);
        auto* label = dynamic_cast<WKCDTimerLabel*>(cdLablesDict_->objectForKey(cid));
        if (!label) {
            label = WKCDTimerLabel::create();
            if (!label) continue;
            label->setLabelProperty(20, "  冷却: &", engine::Color3B(255, 255, 255), "  建造等待中",
                                    engine::Color3B(0, 255, 0), engine::Color3B(255, 0, 0), 0, 0);
            label->setStopPicProperty("cdLabels/jianzhuduilie_pic_miao.png");
            label->setPreClear(engine::String::create("mainCity!preFastC"));
            label->setClear(engine::String::create("mainCity!fastC"));
            label->setAlertMsg(engine::String::create("您确定花费&金币清除队列冷却时间吗？"));
            label->setStopTarget(this);
            label->setStopAction(engine::selector<WKTimerCallback>(&WKCDLabelsPanel::cdCallback));
            engine::Sprite* background = engine::Sprite::create(kRowBackground);
            // Without its picture the row still stands, on an empty background.
            if (!background) background = engine::Sprite::create();
            background->setAnchorPoint(engine::Point(0, 0));
            addChild(background);
            // The label sits inside its background, so moving or removing the background takes the
            // label along. That is why the layout and the cleanup below handle backgrounds only.
            label->setPosition(engine::Point(0, 10));
            background->addChild(label);
            // The array decides the place on screen and the dictionary finds the label by cid. A
            // row has to enter and leave both together.
            cdTimerbgArr_->addObject(background);
            cdLablesDict_->setObject(label, cid);
        }
        engine::Dictionary* posts = engine::Dictionary::create();
        // The request parameter is spelled "cId", while the record's key is "cid".
        posts->setObject(engine::String::create(cid), "cId");
        label->setOtherPosts(posts);
        // The cooldown is looked up by position in the record, not by cid. `record` can't be null
        // here, because without it the list is empty and the loop body never runs.
        label->startTimer(static_cast<double>(record->getConstructCD(static_cast<int>(i))), integerForKey(row, "cdflag"));
        // Counts a queue when it has time left and its flag is 1: ctime 30 with cdflag 1 counts,
        // ctime 30 with cdflag 0 does not.
        if (integerForKey(row, "ctime") >= 1 && integerForKey(row, "cdflag") == 1) ++fullCDNum_;
    }

    // Entries are removed from the dictionary inside this loop, so it walks the list from allKeys
    // and not the dictionary itself.
    for (engine::Object* keyObject : *cdLablesDict_->allKeys()) {
        const std::string cid = static_cast<engine::String*>(keyObject)->getCString();
        bool kept = false;
        for (const std::string& p : present) kept = kept || p == cid;
        if (kept) continue;
        if (auto* label = dynamic_cast<WKCDTimerLabel*>(cdLablesDict_->objectForKey(cid))) {
            // The countdown is stopped before the row is taken off the panel and out of the
            // containers.
            label->stopTimer();
            if (engine::Node* background = label->getParent()) {
                background->removeFromParent();
                cdTimerbgArr_->removeObject(background);
            }
        }
        cdLablesDict_->removeObjectForKey(cid);
    }

    const float height = getContentSize().height;
    for (unsigned j = 0; j < cdTimerbgArr_->count(); ++j) {
        auto* background = static_cast<engine::Node*>(cdTimerbgArr_->objectAtIndex(j));
        // Fills left to right, then down. Row 0 stands at (79, height - 130), row 1 at (326,
        // height - 130), row 2 at (79, height - 197). The integer division j / 2 gives the line.
        background->setPosition(engine::Point(79.0f + 247.0f * (j % 2), height - 130 - 67.0f * (j / 2)));
    }
    char counter[32];
    // Counts the rows built, not the entries of the record, so it does not go past eight.
    std::snprintf(counter, sizeof counter, "已开启:%u", cdTimerbgArr_->count());
    cdLabelsNumLabel_->setString(counter);
    // Hidden without a record, when the record forbids buying, or from the eighth queue on.
    if (addConstructButton_)
        addConstructButton_->setVisible(record && record->getShowAddConstructButton() && cdInfoArray_->count() <= 7);
}

// For "cd" the first queue with a nonzero ctime decides alone. With ctimes 0, 40 and 90 the second
// row's button is returned; if that row has cid 0 or no label, the third is not tried and the info
// panel answers instead.
engine::Node* WKCDLabelsPanel::getChildByName(const std::string& name, int index)
{
    if (name == "add") return addConstructButton_.get();
    if (name == "cd" && cdInfoArray_) {
        for (unsigned i = 0; i < cdInfoArray_->count() && i < kMaxRows; ++i) {
            auto* row = dynamic_cast<engine::Dictionary*>(cdInfoArray_->objectAtIndex(i));
            if (!row || integerForKey(row, "ctime") == 0) continue;
            const std::string cid = row->valueForKey("cid")->getCString();
            auto* label = dynamic_cast<WKCDTimerLabel*>(cdLablesDict_->objectForKey(cid));
            if (integerForKey(row, "cid") != 0 && label) return label->getStopButton();
            break;
        }
    }
    return WKInfoPanel::getChildByName(name, index);
}

// First half of the purchase. The reply to "preAddC" reaches requestDidFinish, which asks for
// confirmation; accepting calls addCDCallBack, and the reply to its "addC" brings the new queue.
void WKCDLabelsPanel::addConstructAction(engine::Object*, unsigned)
{
    playHudClick();
    startRequest("preAddC", "mainCity", "preAddC", nullptr);
}

void WKCDLabelsPanel::addCDCallBack(engine::Object*, unsigned)
{
    startRequest("addC", "mainCity", "addC", nullptr);
}

// The timer labels get this as their stop action in updateInfo. A null sender or reply, or no main
// scene, means no refresh.
void WKCDLabelsPanel::cdCallback(engine::Object* sender, engine::Object* reply)
{
    if (!sender || !reply) return;
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    main->updateCity();
    main->updateOutCity();
}

// An error ends the handling before the tag or data is looked at. A null tag becomes an empty
// name, which matches neither reply.
void WKCDLabelsPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        showQueueError(error);
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "preAddC") {
        showQueuePurchaseConfirmation(data, this,
                                      engine::selector<engine::ControlSelector>(&WKCDLabelsPanel::addCDCallBack));
        // A running tutorial is moved on with the buy button as its node, after the confirmation
        // has been requested.
        if (WKGuideManager::sharedInstance()->isGuideRun())
            WKGuideManager::sharedInstance()->processNode(addConstructButton_.get());
    } else if (name == "addC" && takeBoughtQueues(data)) {
        // Reached once takeBoughtQueues has accepted the reply. The popup rebuilds its own rows
        // first, then the scene is told to update its queue labels.
        updateInfo();
        if (TarvoMainScene* mainScene = TarvoMainScene::currentMainScene()) mainScene->updateUICDlabels();
    }
}
