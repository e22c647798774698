// The newbie task panel.
#include "events/WKXinshouActivityPanel.h"

#include "events/WKXinshouActionCell.h"
#include "events/eventPanelHelpers.h"
#include "prompts/replyValues.h"
#include "widgets/WKCDTimerLabel.h"
#include "framework/WKLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <string>

namespace {

// Creates the task cards once from a fixed table of pictures and rewards, then lays the same cards
// out again from the info dictionary on every updateInfo. Opening the panel and refreshing it
// after a claim take the same path: in the second case a card calls setInfo and then updateInfo.
// Cards are never rebuilt in between; their state, position and visibility change. The countdown
// is restarted as part of each layout.
constexpr const char* kPictures = "ui/ccbResources/xinshouhuodong/";

struct Task {
    const char* namePicture;
    const char* reward;
};

// The row order is the task order: row j belongs to task id j + 1 and info key "n" plus that id,
// so row 0 is task 1 with "n1" and row 11 is task 12 with "n12". Moving a row changes the picture
// and reward shown for a task, not what is claimed. Raising kTaskCount without adding rows would
// leave null strings that init then reads.
const Task kTasks[WKXinshouActivityPanel::kTaskCount] = {
    {"xinshouhd_pic_dongzhuo.png", "奖励15金币"},    {"xinshouhd_pic_gongsunzan.png", "奖励20金币"},
    {"xinshouhd_pic_huatuo.png", "奖励30金币"},      {"xinshouhd_pic_zhanglu.png", "奖励40金币"},
    {"xinshouhd_pic_yuanshu.png", "奖励50金币"},     {"xinshouhd_pic_yanbaihu.png", "奖励60金币"},
    {"xinshouhd_pic_liubiao.png", "奖励80金币"},     {"xinshouhd_pic_liuzhang.png", "奖励100金币"},
    {"xinshouhd_pic_mateng.png", "奖励120金币"},     {"xinshouhd_pic_menghuo.png", "奖励150金币"},
    {"xinshouhd_pic_yuanshao.png", "奖励200金币"},   {"xinshouhd_pic_lvbu.png", "奖励250金币"},
};

}  // namespace

WKXinshouActivityPanel* WKXinshouActivityPanel::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKXinshouActivityPanel>(layoutFile, dictionary);
}

WKXinshouActivityPanel::WKXinshouActivityPanel() = default;
WKXinshouActivityPanel::~WKXinshouActivityPanel() = default;

const char* WKXinshouActivityPanel::getClassName() const
{
    return "WKXinshouActivityPanel";
}

bool WKXinshouActivityPanel::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    if (!WKInfoPanel::init(layoutFile, dictionary, nullptr)) return false;
    // The setter's counted reference keeps the array beyond this call, and updateInfo finds the
    // cards through it.
    setCellArray(engine::Array::create());
    for (int j = 0; j < kTaskCount; ++j) {
        WKXinshouActionCell* cell = WKXinshouActionCell::create();
        // A card that could not be made is left out, but the ids of the others still come from j,
        // so they keep their own tasks.
        if (!cell) continue;
        if (engine::Sprite* name = cell->getNameImg()) {
            const std::string file = std::string(kPictures) + kTasks[j].namePicture;
            if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file)) {
                // Replaces the picture that every card starts with; the rect is reset with it
                // because the pictures may differ in size.
                name->setTexture(texture);
                name->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
            }
        }
        if (WKLabel* reward = cell->getRewardLabel()) reward->setString(kTasks[j].reward);
        cell->setTaskId(j + 1);
        // Cards start hidden and without a place; updateInfo gives a position to those it shows.
        cell->setVisible(false);
        addChild(cell);
        cellArray_->addObject(cell);
    }
    if (engine::Sprite* done = engine::Sprite::create(std::string(kPictures) + "xinshouhd_pic_lingwan.png")) {
        done->setPosition(463, 319);
        done->setVisible(false);
        addChild(done);
        setFinishAllTaskImg(done);
    }
    // Comes last, since it needs the card array and the finish-all picture to exist.
    updateInfo();
    return true;
}

engine::Array* WKXinshouActivityPanel::getCellArray() const { return cellArray_; }
void WKXinshouActivityPanel::setCellArray(engine::Array* cells) { cellArray_ = cells; }
engine::Sprite* WKXinshouActivityPanel::getFinishAllTaskImg() const { return finishAllTaskImg_; }
void WKXinshouActivityPanel::setFinishAllTaskImg(engine::Sprite* sprite) { finishAllTaskImg_ = sprite; }
WKCDTimerLabel* WKXinshouActivityPanel::gettaskCDLabel() const { return taskCDLabel_; }
void WKXinshouActivityPanel::settaskCDLabel(WKCDTimerLabel* label) { taskCDLabel_ = label; }

void WKXinshouActivityPanel::updateInfo()
{
    engine::Dictionary* info = getInfo();
    int shown = 0;
    if (cellArray_) {
        for (engine::Object* object : *cellArray_) {
            auto* cell = dynamic_cast<WKXinshouActionCell*>(object);
            if (!cell) continue;
            // Hiding first clears the previous layout, so a card that has been claimed or falls
            // beyond the limit does not stay on screen.
            cell->setVisible(false);
            const std::string key = "n" + std::to_string(cell->getTaskId());
            cell->updateTakeState(replyInt(info, key.c_str()));
            // Every card gets its state, but only placed cards are counted, so claimed ones leave
            // no gap. With task 1 claimed, task 2 takes the first place.
            if (cell->getTakeState() != 2 && shown < kShownAtMost) {
                // Three columns 240 apart and two rows 100 apart: the first card lands at (180,
                // 158), and the fifth, with shown at 4, has column 1 and row 1 and lands at (420,
                // 58).
                cell->setPosition(180 + 240 * (shown % 3), 158 - 100 * (shown / 3));
                cell->setVisible(true);
                ++shown;
            }
        }
    }
    if (shown == 0 && finishAllTaskImg_) finishAllTaskImg_->setVisible(true);
    long long left = 0;
    // Without a usable "timediff" the countdown is started with 0.
    if (!eventWholeNumber(info, "timediff", &left)) left = 0;
    loadTaskCDLabel(static_cast<double>(left));
}

void WKXinshouActivityPanel::loadTaskCDLabel(double milliseconds)
{
    // The label is made once and reused by later refreshes, so they do not stack labels. If
    // creation fails the member stays null and the next call tries again.
    if (!taskCDLabel_) {
        WKCDTimerLabel* label = WKCDTimerLabel::create();
        if (!label) return;
        const engine::Color3B white(255, 255, 255);
        label->setLogoPicProperty(nullptr, 0, 0);
        label->setLabelProperty(24, "&", white, "00::00::00", white, white, -4, -9);
        label->setStopPicProperty(nullptr);
        label->setPreClear(nullptr);
        label->setClear(nullptr);
        // The timer serves as a display only, so its stop button must not react to taps.
        if (WKButton* stop = label->getStopButton()) stop->setEnabled(false);
        label->setPosition(610, 455);
        addChild(label);
        settaskCDLabel(label);
    }
    taskCDLabel_->startTimer(milliseconds, 0);
}

void WKXinshouActivityPanel::controlAction(engine::Object*) {}

void WKXinshouActivityPanel::requestDidFinish(const char*, engine::Dictionary*, const char* error)
{
    showEventError(error);
}

void WKXinshouActivityPanel::customDict() {}

void WKXinshouActivityPanel::show()
{
    // The qualified name calls WKPanel's version directly, bypassing any override between it and
    // this class.
    WKPanel::show(nullptr);
}
