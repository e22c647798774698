#include "login/WKRegistCreatRoleView.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "login/loginScreenParts.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"

#include <cstring>
#include <string>

namespace {
constexpr const char* kBannedWordText = "该用户名包含禁语,请重新输入";
constexpr const char* kFirstGeneral = "10006";
}  // namespace

int getStringLength(const std::string& text)
{
    int weight = 0;
    for (unsigned char byte : text) weight += byte < 0x80 ? 2 : 1;
    return weight;
}

WKRegistCreatRoleView* WKRegistCreatRoleView::create()
{
    return engine::createAutoreleased<WKRegistCreatRoleView>();
}

const char* WKRegistCreatRoleView::getClassName() const
{
    return "WKRegistCreatRoleView";
}

bool WKRegistCreatRoleView::init()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!WKView::init(engine::Rect(0, 0, win.width, win.height))) return false;
    setSurNameArray(engine::Array::create());
    setMaleNameArray(engine::Array::create());
    setFemaleNameArray(engine::Array::create());
    loadNameInfo();

    const float maxScale = getMaxWinScaleSize();
    addPicture(this, "login/startFilm_pic_bg1.jpg", engine::Point(win.width / 2, win.height / 2), maxScale);
    engine::Node* frame = addPicture(this, "login/login_quyu.png",
                                     engine::Point(win.width / 2, win.height / 2 - 135 * getWinScaleY()), maxScale);
    if (!frame) frame = this;
    engine::Size fs = frame->getContentSize();
    addPicture(frame, "login/login_creatRoleInfo.png", engine::Point(fs.width / 2, fs.height / 2 + 100), 1);

    const RoleNameForm form = addRoleNameForm(
        frame, "login/login_btn_denglu.png", this,
        engine::selector<engine::ControlSelector>(&WKRegistCreatRoleView::OKButtonAction));
    setNameField(form.field);
    setOKButton(form.ok);
    if (WKButton* dice = createFormButton("login/login_btn_shaizi.png", engine::Size(72, 76), this,
                                          engine::selector<engine::ControlSelector>(&WKRegistCreatRoleView::randNameBtnAction))) {
        dice->setAnchorPoint(engine::Point(0.5f, 0.5f));
        dice->setPosition(engine::Point(fs.width - 100, fs.height / 2 + 32));
        frame->addChild(dice, 2);
    }
    addRoleNameHint(frame, "Helvetica-Bold");
    randNameBtnAction(nullptr);
    return true;
}

engine::Array* WKRegistCreatRoleView::getSurNameArray() const { return surNames_.get(); }
void WKRegistCreatRoleView::setSurNameArray(engine::Array* names) { surNames_ = names; }
engine::Array* WKRegistCreatRoleView::getMaleNameArray() const { return maleNames_.get(); }
void WKRegistCreatRoleView::setMaleNameArray(engine::Array* names) { maleNames_ = names; }
engine::Array* WKRegistCreatRoleView::getFemaleNameArray() const { return femaleNames_.get(); }
void WKRegistCreatRoleView::setFemaleNameArray(engine::Array* names) { femaleNames_ = names; }
WKView* WKRegistCreatRoleView::getTargetView() const { return targetView_.get(); }
void WKRegistCreatRoleView::setTargetView(WKView* view) { targetView_ = view; }
engine::EditBox* WKRegistCreatRoleView::getNameField() const { return nameField_.get(); }
void WKRegistCreatRoleView::setNameField(engine::EditBox* field) { nameField_ = field; }
WKButton* WKRegistCreatRoleView::getOKButton() const { return okButton_.get(); }
void WKRegistCreatRoleView::setOKButton(WKButton* button) { okButton_ = button; }

void WKRegistCreatRoleView::loadNameInfo()
{
    loadRandomNames(getSurNameArray(), getMaleNameArray(), getFemaleNameArray());
}

void WKRegistCreatRoleView::randNameBtnAction(engine::Object*, unsigned)
{
    std::string name = randomName(getSurNameArray(), getMaleNameArray(), getFemaleNameArray());
    if (getNameField()) getNameField()->setText(name);
}

void WKRegistCreatRoleView::OKButtonAction(engine::Object*, unsigned)
{
    sendRoleName(this, getNameField(), getOKButton(), "createRole", "setPlayerName");
}

void WKRegistCreatRoleView::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        roleNameFailed(getOKButton(), error);
        if (std::strstr(error, kBannedWordText)) randNameBtnAction(nullptr);
        return;
    }
    if (!tag) return;
    WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
    if (std::strcmp(tag, "setPlayerName") == 0) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::create(kFirstGeneral), "generalId");
        client->sendGameCommandRequest(this, "createRole", "chooseGeneral", parameters, "chooseGeneral", true);
    } else if (std::strcmp(tag, "chooseGeneral") == 0) {
        if (engine::Dictionary* message = dictForKey(data, "message")) {
            engine::String* picture = valueForKeyPath(message, "pgpic");
            WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setGeneralpic(
                engine::String::create(picture ? picture->getCString() : ""));
        }
        requestPlayerRecord(getTargetView());
    }
}
