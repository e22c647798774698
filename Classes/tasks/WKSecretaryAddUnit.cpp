// The secretary's task slot: its states, its records and the set-up flow of each chore.
#include "tasks/WKSecretaryAddUnit.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/nodeFactories.h"
#include "framework/WKButton.h"
#include "prompts/WKAlertPanel.h"
#include "tasks/WKSecretaryAddJianzhuPanel.h"
#include "tasks/WKSecretaryAddLiangshiPanel.h"
#include "tasks/WKSecretaryAddPage.h"
#include "tasks/WKSecretaryAddTufeiPanel.h"
#include "tasks/WKSecretaryAddWeipaiPanel.h"
#include "tasks/WKSecretaryAddXishuxingPanel.h"
#include "tasks/WKSecretaryAddZhenshouPanel.h"
#include "widgets/WKCDTimerLabel.h"
#include "framework/WKLabel.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"

#include <cstring>
#include <string>

namespace {

// Runs one chore slot, from the open button through running to finished and back. A press on the
// button starts the set-up or sends removeTask, depending on stateId_, and the replies reach
// requestDidFinish, which tells them apart by tag and opens a panel or has the page ask for fresh
// data. The press itself does not change stateId_: that follows from the server's records, applied
// in updateWithDict. The slot reaches its page only through the weak delegateView_, so without a
// delegate the refreshes do nothing.
constexpr const char* kOpenPicture = "xiaomishu/xms_btn_open.png";
constexpr const char* kClosePicture = "xiaomishu/xms_btn_close.png";
constexpr const char* kFinishPicture = "xiaomishu/xms_btn_finish.png";

struct Chore {
    int id;
    const char* picture;
};

// The ids are the same as in WKSecretaryAddPage::kTaskIds; a new chore needs an entry in both and
// a case in loadWebInfo. The first entry also serves init as a placeholder picture.
const Chore kChores[] = {
    {1, "xiaomishu/xms_zdzs.png"},   {2, "xiaomishu/xms_zdzyb.png"},  {4, "xiaomishu/xms_zdtfwj.png"},
    {6, "xiaomishu/xms_zdsjjz.png"}, {12, "xiaomishu/xms_zdwp.png"},  {13, "xiaomishu/xms_zdmrrw.png"},
    {14, "xiaomishu/xms_zdxsx.png"}, {16, "xiaomishu/xms_zdmmls.png"},
};

// A null tag matches nothing, so strcmp never sees it.
bool tagged(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

// A null record and a missing key both read as empty text, so callers need no check of their own.
std::string textOf(engine::Dictionary* record, const char* key)
{
    engine::String* value = record ? record->valueForKey(key) : nullptr;
    return value ? value->getString() : std::string();
}

// The target gets the reply in requestDidFinish under the same tag, so a new tag needs a branch
// there.
void send(ClientProtocol* target, const char* module, const char* command, engine::Dictionary* posts,
          const char* tag)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(target, module, command, posts, tag, true);
}

}  // namespace

// The order matters: initInfo picks the picture by the type id and resets the countdown, so both
// must be in place before it runs.
WKSecretaryAddUnit* WKSecretaryAddUnit::create(int id)
{
    WKSecretaryAddUnit* slot = engine::createAutoreleased<WKSecretaryAddUnit>();
    if (!slot) return nullptr;
    slot->setTypeId(id);
    slot->loadCDLabel();
    slot->initInfo();
    return slot;
}

WKSecretaryAddUnit::WKSecretaryAddUnit() = default;

WKSecretaryAddUnit::~WKSecretaryAddUnit() = default;

const char* WKSecretaryAddUnit::getClassName() const
{
    return "WKSecretaryAddUnit";
}

const char* WKSecretaryAddUnit::pictureOf(int taskId)
{
    for (const Chore& chore : kChores) {
        if (chore.id == taskId) return chore.picture;
    }
    return "";
}

WKView* WKSecretaryAddUnit::getDelegateView() const
{
    return delegateView_.get();
}

void WKSecretaryAddUnit::setDelegateView(WKView* view)
{
    delegateView_ = view;
}

engine::Sprite* WKSecretaryAddUnit::getNameImg() const
{
    return nameImg_;
}

void WKSecretaryAddUnit::setNameImg(engine::Sprite* picture)
{
    nameImg_ = picture;
}

WKLabel* WKSecretaryAddUnit::getInfoLabel() const
{
    return infoLabel_;
}

void WKSecretaryAddUnit::setInfoLabel(WKLabel* label)
{
    infoLabel_ = label;
}

WKCDTimerLabel* WKSecretaryAddUnit::getInfoCDLabel() const
{
    return infoCDLabel_;
}

void WKSecretaryAddUnit::setInfoCDLabel(WKCDTimerLabel* label)
{
    infoCDLabel_ = label;
}

engine::ControlButton* WKSecretaryAddUnit::getQuerenButton() const
{
    return querenButton_;
}

void WKSecretaryAddUnit::setQuerenButton(engine::ControlButton* button)
{
    querenButton_ = button;
}

// Each child that cannot be made is left out and its member stays null, which is why the other
// methods test the members before use. The picture is only a placeholder until initInfo loads the
// one of the slot's type. With the width of 440 the picture sits at x 240 and the status line
// starts at x 130.
bool WKSecretaryAddUnit::init()
{
    if (!WKView::init(engine::Rect(0, 0, 440, 120))) return false;
    const engine::Size size = getContentSize();
    if (engine::Sprite* picture = engine::Sprite::create(kChores[0].picture)) {
        picture->setPosition(engine::Point(size.width / 2 + 20, 75));
        addChild(picture);
        setNameImg(picture);
    }
    if (WKLabel* label = WKLabel::create()) {
        label->setDimensions(engine::Size(300, 70));
        label->setHorizontalAlignment(engine::TextAlignment::Left);
        label->setVerticalAlignment(engine::VerticalTextAlignment::Center);
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setPosition(engine::Point(size.width / 2 - 90, 35));
        label->setFontSize(20);
        label->setString("小秘书任务");
        addChild(label);
        setInfoLabel(label);
    }
    if (engine::ControlButton* button = createButton(kOpenPicture, engine::Size(62, 57))) {
        button->setZoomOnTouchDown(true);
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPosition(engine::Point(80, 70));
        button->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKSecretaryAddUnit::querenBtnAction),
            engine::kControlEventTouchUpInside);
        addChild(button, 1);
        setQuerenButton(button);
    }
    return true;
}

// Kept apart from init; a second call returns at once, so the slot never gets two countdowns.
void WKSecretaryAddUnit::loadCDLabel()
{
    if (infoCDLabel_) return;
    WKCDTimerLabel* countdown = WKCDTimerLabel::create();
    if (!countdown) return;
    const engine::Color3B green(0, 255, 0);
    countdown->setLabelProperty(22, "&", green, "", green, engine::Color3B(255, 0, 0), -4, -9);
    countdown->setStopPicProperty(nullptr);
    countdown->setPreClear(nullptr);
    countdown->setClear(nullptr);
    // The slot is the object on which updateWithDict's stop callback is called.
    countdown->setStopTarget(this);
    // The countdown's own stop button is disabled, which leaves the slot's button as the control
    // for the chore.
    if (WKButton* stop = countdown->getStopButton()) stop->setEnabled(false);
    countdown->setAnchorPoint(engine::Point(0.5f, 0.5f));
    countdown->setPosition(engine::Point(240, 32));
    addChild(countdown);
    setInfoCDLabel(countdown);
}

void WKSecretaryAddUnit::initInfo()
{
    stateId_ = 0;
    updateBtn();
    if (infoCDLabel_) {
        // The callback is taken away before the timer is set to 0, so that a reset cannot end in
        // stopTimerCallBack and a page refresh.
        infoCDLabel_->setStopTimerAction(nullptr);
        infoCDLabel_->startTimer(0, 1);
    }
    if (nameImg_) {
        if (engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(pictureOf(typeId_))) {
            nameImg_->setTexture(texture);
            // The rectangle is set along with the texture, because the new picture need not have
            // the size of the placeholder.
            nameImg_->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
        }
    }
    if (infoLabel_) infoLabel_->setString("");
}

// A state other than 0, 1 or 2 leaves the button as it is, and so does a background that cannot be
// made.
void WKSecretaryAddUnit::updateBtn()
{
    const char* picture = nullptr;
    switch (stateId_) {
    case 0: picture = kOpenPicture; break;
    case 1: picture = kClosePicture; break;
    case 2: picture = kFinishPicture; break;
    default: return;
    }
    if (!querenButton_) return;
    if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(picture)) {
        querenButton_->setBackgroundSpriteForState(background, engine::kControlStateNormal);
    }
}

// Applies the countdown and the count first, then the state. A "tstate" other than "active" and
// "unactive" leaves the state, the button and the status line as they were, though the countdown
// and the count are already new. A null record changes nothing.
void WKSecretaryAddUnit::updateWithDict(engine::Dictionary* task)
{
    if (!task) return;
    engine::String* cd = task->valueForKey("cd");
    const double cdMilliseconds = cd ? cd->doubleValue() : 0;
    if (infoCDLabel_) {
        // The callback is cleared first and set again only for a positive time. Otherwise a record
        // with cd 0 could end its timer at once, refresh the page, get cd 0 again and so keep
        // asking without a pause.
        infoCDLabel_->setStopTimerAction(nullptr);
        if (cd && cd->intValue() > 0) {
            infoCDLabel_->setStopTimerAction(engine::selector<WKTimerCallback>(&WKSecretaryAddUnit::stopTimerCallBack));
        }
        infoCDLabel_->startTimer(cd ? cd->intValue() : 0, 1);
    }
    taskNum_ = task->valueForKey("num")->intValue();
    std::string name = textOf(task, "tname");
    // Task 2 also updates the player's own record, so that it agrees with what the slot shows. A
    // count of -1 and a time that is not positive are not passed on, and the player's old values
    // stay.
    if (task->valueForKey("tid")->intValue() == 2) {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        if (player && taskNum_ != -1) player->setRightNum(taskNum_);
        if (player && cdMilliseconds > 0) player->setRightCD(cdMilliseconds);
    }
    // Only the first match in the name is replaced, for display: "自动委派" would be shown as "自动寻宝".
    // The length comes from the string because each character takes several bytes.
    const std::string consigned = "委派";
    const size_t at = name.find(consigned);
    if (at != std::string::npos) name.replace(at, consigned.size(), "寻宝");
    const std::string state = textOf(task, "tstate");
    if (state == "active") {
        stateId_ = 1;
        updateBtn();
        std::string status;
        // A cd that is present and 0 means that the time is up while the task still counts as
        // active, so the slot shows the name and looks again later. A missing cd does not count as
        // 0 here. Otherwise a num of 3 gives "剩余3次", and a num below 1 gives the plain "进行中".
        if (cd && !cd->getString().empty() && cd->intValue() == 0) {
            status = "正在" + name + "...";
            delaySend();
        } else if (taskNum_ >= 1) {
            status = "剩余" + std::to_string(taskNum_) + "次";
        } else {
            status = "进行中";
        }
        if (infoLabel_) infoLabel_->setString(status);
    } else if (state == "unactive") {
        stateId_ = 2;
        updateBtn();
        if (infoLabel_) infoLabel_->setString(textOf(task, "msg"));
    }
}

// A running and a finished chore are both taken back with the same removeTask command. The button
// keeps its picture until fresh data arrives.
void WKSecretaryAddUnit::querenBtnAction(engine::Object*, unsigned)
{
    if (stateId_ == 0) {
        loadWebInfo();
    } else if (stateId_ == 1 || stateId_ == 2) {
        engine::Dictionary* posts = engine::Dictionary::create();
        posts->setObject(engine::String::createWithFormat("%d", typeId_), "tid");
        send(this, "secretary", "removeTask", posts, "removeTask");
    }
}

// There are three ways to set a chore up. Tasks 2 and 13 need no choices and are added at once; 1,
// 12 and 16 open their panel directly; 4, 6 and 14 first fetch the data their panel shows, and
// requestDidFinish opens it with the reply.
void WKSecretaryAddUnit::loadWebInfo()
{
    switch (typeId_) {
    case 2:
    case 13: {
        engine::Dictionary* posts = engine::Dictionary::create();
        posts->setObject(engine::String::createWithFormat("%d", typeId_), "tid");
        // Nothing was chosen, so the text fields go out empty and param1 to param6 as "0"; the
        // keys are still all present.
        for (const char* key : {"name", "color", "buyPrice"}) posts->setObject(engine::String::create(""), key);
        for (int i = 1; i <= 6; ++i) {
            posts->setObject(engine::String::create("0"), "param" + std::to_string(i));
        }
        send(this, "secretary", "addTask", posts, "addTask");
        break;
    }
    case 1: openPanel<WKSecretaryAddZhenshouPanel>("ui/xiaomishu_zidongzhengshou", nullptr); break;
    case 12: openPanel<WKSecretaryAddWeipaiPanel>("ui/xiaomisuh_zidongweipai", engine::Dictionary::create()); break;
    case 16:
        openPanel<WKSecretaryAddLiangshiPanel>("ui/xiaomishu_zidongmaimailiang", engine::Dictionary::create());
        break;
    // Tasks 4 and 14 send the same command, so only the different tags tell requestDidFinish which
    // panel to open.
    case 4: send(this, "general", "getTrainGeneralInfo", nullptr, "getTrainGeneralInfo_wujiang"); break;
    case 6: send(this, "mainCity", "getBuilding", nullptr, "getBuilding"); break;
    case 14: send(this, "general", "getTrainGeneralInfo", nullptr, "getTrainGeneralInfo_xishuxing"); break;
    default: break;
    }
}

// The panel gets the page as its delegate, not this slot, and gets it before it is shown.
template <typename Panel>
void WKSecretaryAddUnit::openPanel(const char* layout, engine::Dictionary* data)
{
    Panel* panel = Panel::create(layout, data);
    if (!panel) return;
    panel->setDelegateView(delegateView_.get());
    panel->show();
}

// An error is handled before the tag is looked at: the player sees the message, and no panel opens
// and no refresh is sent. Empty error text counts as success.
void WKSecretaryAddUnit::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (tagged(tag, "removeTask")) {
        refreshPage();
        taskNum_ = -1;
    } else if (tagged(tag, "addTask")) {
        refreshPage();
    } else if (tagged(tag, "getTrainGeneralInfo_wujiang")) {
        openPanel<WKSecretaryAddTufeiPanel>("ui/xiaomishu_zidongtufei", data);
    } else if (tagged(tag, "getTrainGeneralInfo_xishuxing")) {
        openPanel<WKSecretaryAddXishuxingPanel>("ui/xiaomishu_xishuxing", data);
    } else if (tagged(tag, "getBuilding")) {
        openPanel<WKSecretaryAddJianzhuPanel>("ui/xiaomishu_zidongjianzhu", data);
    }
}

// The cast gives null both when the page is gone and when the delegate is another kind of view;
// either way nothing is sent.
void WKSecretaryAddUnit::refreshPage()
{
    if (auto* page = dynamic_cast<WKSecretaryAddPage*>(delegateView_.get())) page->updateInfo();
}

// If the next record still has cd 0, updateWithDict calls this again, so the slot asks about every
// five seconds until the server moves on. Stopping the earlier action keeps several records in a
// row from piling up refreshes.
void WKSecretaryAddUnit::delaySend()
{
    stopActionByTag(kDelayActionTag);
    engine::Action* later = engine::Sequence::create(
        engine::DelayTime::create(kRefreshDelay),
        engine::CallFunc::create(this, engine::selector<engine::CallFuncSelector>(&WKSecretaryAddUnit::delayBackCall)),
        nullptr);
    // Without the tag the stopActionByTag call above would not find this action the next time.
    later->setTag(kDelayActionTag);
    runAction(later);
}

void WKSecretaryAddUnit::delayBackCall()
{
    refreshPage();
}

// Reached when a countdown started with a positive cd ends; the slot does not guess the new state
// but lets the page fetch it.
void WKSecretaryAddUnit::stopTimerCallBack(engine::Object*, engine::Object*)
{
    engine::log("taskNum:%d", taskNum_);
    refreshPage();
}
