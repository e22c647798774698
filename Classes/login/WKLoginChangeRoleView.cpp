/*
 * Builds a full-screen form for a new role name and sends that name to the server with the code
 * the login view handed over. The login view creates the screen, sets the target view and the
 * code, and adds it as its child. The OK button then sends a "modifyName" request, whose reply
 * comes back to requestDidFinish(). An error goes to the shared failure helper with the button,
 * while success asks for the player record through the target view, so target and code have to be
 * set before the button is pressed.
 */
#include "login/WKLoginChangeRoleView.h"

#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "login/WKRegistCreatRoleView.h"
#include "login/loginScreenParts.h"
#include "framework/WKLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"

#include <cstring>
#include <string>

WKLoginChangeRoleView* WKLoginChangeRoleView::create()
{
    return engine::createAutoreleased<WKLoginChangeRoleView>();
}

const char* WKLoginChangeRoleView::getClassName() const
{
    return "WKLoginChangeRoleView";
}

bool WKLoginChangeRoleView::init()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!WKView::init(engine::Rect(0, 0, win.width, win.height))) return false;
    // The three arrays must exist before loadNameInfo(), which passes them on to
    // loadRandomNames(); randNameBtnAction() later draws its names from the same arrays.
    setSurNameArray(engine::Array::create());
    setMaleNameArray(engine::Array::create());
    setFemaleNameArray(engine::Array::create());
    loadNameInfo();

    const float maxScale = getMaxWinScaleSize();
    const float minScale = getMinWinScaleSize();
    const float scaleX = getWinScaleX();
    const float scaleY = getWinScaleY();
    addPicture(this, "login/startFilm_pic_bg1.jpg", engine::Point(win.width / 2, win.height / 2), maxScale);
    // The anchor (0, 1) pins the logo's top left corner, so the margin grows with the window: at a
    // horizontal scale of 2 the logo starts 40 points from the left edge.
    addPicture(this, "login/login_logo1.png", engine::Point(20 * scaleX, win.height - 20 * scaleY), minScale,
               engine::Point(0, 1));
    addPicture(this, "login/login_logo2.png", engine::Point(win.width - 20 * scaleX, 20 * scaleY), minScale,
               engine::Point(1, 0));
    engine::Node* frame = addPicture(this, "login/login_quyu.png",
                                     engine::Point(win.width / 2, win.height / 2 - 135 * scaleY), maxScale);
    // Without the picture this view becomes the parent, so the label and the form are still added,
    // measured against this view's size.
    if (!frame) frame = this;
    engine::Size fs = frame->getContentSize();

    if (WKLabel* explanation = WKLabel::create(kExplanation, "Helvetica", 23, engine::Size(300, 60),
                                               engine::TextAlignment::Center)) {
        explanation->setPosition(engine::Point(fs.width / 2, fs.height / 2 + 100));
        frame->addChild(explanation, 2);
    }
    const RoleNameForm form = addRoleNameForm(
        frame, "login/login_pic_queding.png", this,
        engine::selector<engine::ControlSelector>(&WKLoginChangeRoleView::OKButtonAction));
    setNameField(form.field);
    setOKButton(form.ok);
    addRoleNameHint(frame, "Helvetica");
    return true;
}

engine::Array* WKLoginChangeRoleView::getSurNameArray() const { return surNames_.get(); }
void WKLoginChangeRoleView::setSurNameArray(engine::Array* names) { surNames_ = names; }
engine::Array* WKLoginChangeRoleView::getMaleNameArray() const { return maleNames_.get(); }
void WKLoginChangeRoleView::setMaleNameArray(engine::Array* names) { maleNames_ = names; }
engine::Array* WKLoginChangeRoleView::getFemaleNameArray() const { return femaleNames_.get(); }
void WKLoginChangeRoleView::setFemaleNameArray(engine::Array* names) { femaleNames_ = names; }
WKView* WKLoginChangeRoleView::getTargetView() const { return targetView_.get(); }
void WKLoginChangeRoleView::setTargetView(WKView* view) { targetView_ = view; }
engine::String* WKLoginChangeRoleView::getModiCode() const { return modiCode_.get(); }
void WKLoginChangeRoleView::setModiCode(engine::String* code) { modiCode_ = code; }
engine::EditBox* WKLoginChangeRoleView::getNameField() const { return nameField_.get(); }
void WKLoginChangeRoleView::setNameField(engine::EditBox* field) { nameField_ = field; }
WKButton* WKLoginChangeRoleView::getOKButton() const { return okButton_.get(); }
void WKLoginChangeRoleView::setOKButton(WKButton* button) { okButton_ = button; }

void WKLoginChangeRoleView::loadNameInfo()
{
    loadRandomNames(getSurNameArray(), getMaleNameArray(), getFemaleNameArray());
}

void WKLoginChangeRoleView::randNameBtnAction(engine::Object*, unsigned)
{
    std::string name = randomName(getSurNameArray(), getMaleNameArray(), getFemaleNameArray());
    if (getNameField()) getNameField()->setText(name);
}

void WKLoginChangeRoleView::OKButtonAction(engine::Object*, unsigned)
{
    // requestDidFinish() recognises the reply by the same name, "modifyName". A code that was
    // never set goes out as an empty string instead of being read through a null pointer.
    sendRoleName(this, getNameField(), getOKButton(), "server", "modifyName",
                 {{"code", getModiCode() ? getModiCode()->getCString() : ""}});
}

void WKLoginChangeRoleView::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    if (error) {
        roleNameFailed(getOKButton(), error);
        return;
    }
    // The null test comes first because strcmp() on a null tag is undefined. Nothing is read from
    // the reply itself; only its success counts.
    if (tag && std::strcmp(tag, "modifyName") == 0) requestPlayerRecord(getTargetView());
}
