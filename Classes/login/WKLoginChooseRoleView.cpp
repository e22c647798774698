/*
 * Shows the roles of an account as a scrolling option list and sends the chosen one to the server.
 * The login view creates the screen, sets the target view and calls loadData(), which sorts the
 * roles and fills two parallel arrays, titles for the option group and ids for the request. The OK
 * button turns the group's selection, counted from the top, into an index of the id array. Its
 * "chooseRole" reply either makes the button usable again or asks for the player record through
 * the target view.
 */
#include "login/WKLoginChooseRoleView.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "widgets/WKRadioOptionControl.h"
#include "login/loginScreenParts.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include <cstring>

namespace {

// A missing key yields an empty string instead of a null dereference, so a role without a level is
// still listed, with nothing after "LV:".
std::string textOf(engine::Dictionary* record, const char* key)
{
    engine::String* value = valueForKeyPath(record, key);
    return value ? value->getCString() : std::string();
}

// Levels are compared as integers: 9 sorts below 10, which a comparison of the title texts would
// reverse.
int levelOf(engine::Object* record)
{
    return integerForKey(dynamic_cast<engine::Dictionary*>(record), "playerlevel");
}

}  // namespace

WKLoginChooseRoleView::~WKLoginChooseRoleView() = default;

WKLoginChooseRoleView* WKLoginChooseRoleView::create()
{
    return engine::createAutoreleased<WKLoginChooseRoleView>();
}

const char* WKLoginChooseRoleView::getClassName() const
{
    return "WKLoginChooseRoleView";
}

bool WKLoginChooseRoleView::init()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!WKView::init(engine::Rect(0, 0, win.width, win.height))) return false;
    // loadData() appends to both arrays without creating them, so they have to exist from here on.
    setPlayerIdArray(engine::Array::create());
    roleTitles_ = engine::Array::create();

    const float maxScale = getMaxWinScaleSize();
    addPicture(this, "login/startFilm_pic_bg1.jpg", engine::Point(win.width / 2, win.height / 2), maxScale);
    addPicture(this, "login/login_logo2.png", engine::Point(win.width - 20 * getWinScaleX(), 20 * getWinScaleY()),
               getMinWinScaleSize(), engine::Point(1, 0));
    engine::Node* frame =
        addPicture(this, "login/login_quyu.png", engine::Point(win.width / 2, win.height / 2), maxScale);
    if (!frame) frame = this;

    // The option group lives inside the list, so without a list there is no group either.
    // getSelectedIndex() then answers 0, and OK sends the last id, the role of the highest level.
    if (engine::ScrollView* list = engine::ScrollView::create(engine::Size(kListWidth, kListHeight))) {
        list->setDirection(engine::ScrollViewDirection::Vertical);
        list->setAnchorPoint(engine::Point(0, 0));
        list->setPosition(engine::Point(150, 170));
        frame->addChild(list);
        setRoleScrollView(list);
        if (WKRadioOptionControl* radio = WKRadioOptionControl::create()) {
            radio->setAnchorPoint(engine::Point(0, 0));
            radio->setPosition(engine::Point(0, 0));
            list->addChild(radio);
            setRoleRadio(radio);
        }
    }
    if (WKButton* ok = createFormButton("login/login_btn_denglu.png", engine::Size(141, 57), this,
                                        engine::selector<engine::ControlSelector>(&WKLoginChooseRoleView::OKButtonAction))) {
        ok->setAnchorPoint(engine::Point(0.5f, 0.5f));
        ok->setPosition(engine::Point(frame->getContentSize().width / 2, 100));
        frame->addChild(ok, 2);
        setOKButton(ok);
    }
    return true;
}

engine::Array* WKLoginChooseRoleView::getPlayerIdArray() const { return playerIds_.get(); }
void WKLoginChooseRoleView::setPlayerIdArray(engine::Array* ids) { playerIds_ = ids; }
engine::String* WKLoginChooseRoleView::getRoleCode() const { return roleCode_.get(); }
void WKLoginChooseRoleView::setRoleCode(engine::String* code) { roleCode_ = code; }
engine::ScrollView* WKLoginChooseRoleView::getRoleScrollView() const { return roleScrollView_.get(); }
void WKLoginChooseRoleView::setRoleScrollView(engine::ScrollView* view) { roleScrollView_ = view; }
WKView* WKLoginChooseRoleView::getTargetView() const { return targetView_.get(); }
void WKLoginChooseRoleView::setTargetView(WKView* view) { targetView_ = view; }
WKButton* WKLoginChooseRoleView::getOKButton() const { return okButton_.get(); }
void WKLoginChooseRoleView::setOKButton(WKButton* button) { okButton_ = button; }
WKRadioOptionControl* WKLoginChooseRoleView::getRoleRadio() const { return roleRadio_.get(); }
void WKLoginChooseRoleView::setRoleRadio(WKRadioOptionControl* radio) { roleRadio_ = radio; }
engine::Array* WKLoginChooseRoleView::getRoleTitles() const { return roleTitles_.get(); }

int WKLoginChooseRoleView::getSelectedIndex() const
{
    return roleRadio_ ? roleRadio_->selectedIndex() : 0;
}

void WKLoginChooseRoleView::setSelectedIndex(int index)
{
    if (roleRadio_) roleRadio_->setSelectedIndex(index);
}

// Call it after init() and once per view: titles and ids are appended, and nothing here empties
// the arrays first.
void WKLoginChooseRoleView::loadData(engine::Dictionary* reply)
{
    setRoleCode(engine::String::create(textOf(reply, "code")));
    engine::Array* records = arrayForKey(reply, "player");
    std::vector<engine::Object*> roles;
    if (records) roles.assign(records->begin(), records->end());
    // Exchange sort: each position takes the lowest level left, records of equal level keep
    // the order the exchanges leave them in.
    for (size_t i = 0; i < roles.size(); ++i) {
        // Levels 30, 10, 20 become 10, 30, 20 after the first position and 10, 20, 30 after the
        // second. The strict comparison never exchanges equal levels directly, though another
        // exchange can still move one past the other.
        for (size_t k = i; k < roles.size(); ++k) {
            if (levelOf(roles[k]) < levelOf(roles[i])) std::swap(roles[i], roles[k]);
        }
    }
    // Each role adds one title and one id in the same pass. Entry n of both arrays must stay the
    // same role, because OKButtonAction() finds the id by the position of the title.
    for (engine::Object* object : roles) {
        auto* role = dynamic_cast<engine::Dictionary*>(object);
        roleTitles_->addObject(engine::String::create(textOf(role, "playername") + " LV:" + textOf(role, "playerlevel")));
        getPlayerIdArray()->addObject(engine::String::create(textOf(role, "playerid")));
    }
    // The group selects the top option, the highest level.
    if (WKRadioOptionControl* radio = getRoleRadio()) radio->setItems(roleTitles_);
    if (engine::ScrollView* list = getRoleScrollView()) {
        // Five roles need 40 * 5 = 200 points in a window of 150, so the offset is 150 - 200 =
        // -50, which brings the top of the content into view. Three roles need 120 and get no
        // offset.
        float height = kRowHeight * static_cast<float>(roles.size());
        list->setContentSize(engine::Size(kListWidth, height));
        if (height > kListHeight) list->setContentOffset(engine::Point(0, kListHeight - height), false);
    }
}

void WKLoginChooseRoleView::OKButtonAction(engine::Object*, unsigned)
{
    playButtonSound();
    WKButton* ok = getOKButton();
    // Disabled before sending, so a second press cannot send the choice twice while the reply is
    // outstanding.
    if (ok) ok->setEnabled(false);
    int count = static_cast<int>(getPlayerIdArray()->count());
    // The group counts from the top and the ids run from the lowest level up, so the index is
    // mirrored: with 3 roles, selection 0 gives 3 - 0 - 1 = 2, the highest level, and selection 2
    // gives 0.
    int chosen = count - getSelectedIndex() - 1;
    if (chosen < 0 || chosen >= count) {
        // No role to send (an empty list would pick index -1): the button stays usable.
        engine::log("login: no role to choose (%d of %d)", getSelectedIndex(), count);
        if (ok) ok->setEnabled(true);
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(getRoleCode() ? getRoleCode()->getCString() : ""), "code");
    parameters->setObject(getPlayerIdArray()->objectAtIndex(static_cast<unsigned>(chosen)), "playerId");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "server", "chooseRole", parameters,
                                                                 "chooseRole", true);
}

void WKLoginChooseRoleView::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    // After an error the player can press OK again; after success the button stays disabled while
    // the player record is fetched.
    if (error) {
        if (getOKButton()) getOKButton()->setEnabled(true);
        showPlainAlert(error);
        return;
    }
    if (tag && std::strcmp(tag, "chooseRole") == 0) requestPlayerRecord(getTargetView());
}
