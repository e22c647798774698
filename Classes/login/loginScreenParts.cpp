/*
 * Gives the login and role screens their shared building blocks, from reading line files and
 * placing pictures to sending the chosen role name. The naming step runs through several of them:
 * `addRoleNameForm` makes the input and button, `sendRoleName` has `takeRoleName` check the text
 * and lock the button, then sends the command and shows the loading screen. `roleNameFailed`
 * undoes that lock and takes the loading screen away. The functions keep no state of their own;
 * what they share is reached through the singletons and the current main scene.
 */
#include "login/loginScreenParts.h"

#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/screenScale.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKPanel.h"
#include "login/WKRegistCreatRoleView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKLabel.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"

namespace {
constexpr const char* kButtonSound = "music/anniu.mp3";
}

std::vector<std::string> splitFileLines(const std::string& text, bool stripReturns)
{
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        // "a\nb\n" is cut into "a", "b" and "": after the last "\n" the start equals the text's
        // length, where `substr` still gives an empty string, and the search then finds no further
        // end.
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (stripReturns && !line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void appendFileLines(engine::Array* into, const std::string& file, bool stripReturns)
{
    if (!into) return;
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::string text = files->getStringFromFile(files->fullPathForFilename(file));
    for (const std::string& line : splitFileLines(text, stripReturns)) into->addObject(engine::String::create(line));
}

std::string randomEntry(engine::Array* strings)
{
    // Draw even from an empty list, so every draw takes its number from the sequence.
    uint32_t number = engine::Random::nextU32();
    if (!strings || strings->count() == 0) return std::string();
    // A draw of 7 from five entries picks index 2. An entry that is not a string object gives ""
    // as well.
    auto* entry = dynamic_cast<engine::String*>(strings->objectAtIndex(number % strings->count()));
    return entry ? entry->getCString() : std::string();
}

engine::Sprite* addPicture(engine::Node* parent, const char* file, const engine::Point& position, float scale,
                           const engine::Point& anchor, int z)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    // Without a parent the sprite is returned as created: anchor, position and scale are not
    // applied.
    if (!sprite || !parent) return sprite;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    return sprite;
}

engine::Sprite* addPictureOrEmpty(engine::Node* parent, const char* file, const engine::Point& position,
                                  float scale, const engine::Point& anchor, int z)
{
    if (engine::Sprite* sprite = addPicture(parent, file, position, scale, anchor, z)) return sprite;
    // Takes the same anchor, position, scale and z as the picture would have had, so children can
    // be added to it without a check for the picture. Unlike `addPicture`, it is placed even when
    // there is no parent.
    engine::Sprite* empty = engine::Sprite::create();
    if (!empty) return nullptr;
    empty->setAnchorPoint(anchor);
    empty->setPosition(position);
    empty->setScale(scale);
    if (parent) parent->addChild(empty, z);
    return empty;
}

void lineUpPictures(engine::Array* pictures)
{
    if (!pictures) return;
    engine::Node* previous = nullptr;
    for (engine::Object* object : *pictures) {
        auto* picture = static_cast<engine::Node*>(object);
        // Uses the position just given to the picture before, so the array's order is the order on
        // screen. Pictures 1000 wide at scale 0.5 land at x 0, 500 and 1000. Only x changes. The
        // entries are cast without a check and must all be nodes.
        float x = previous ? previous->getPosition().x + previous->getContentSize().width * previous->getScale() : 0;
        picture->setPositionX(x);
        previous = picture;
    }
}

void panPictures(engine::Array* pictures, int length, float seconds, engine::Object* target,
                 void (engine::Object::*finished)(engine::Node* sender))
{
    if (!pictures) return;
    bool first = true;
    for (engine::Object* object : *pictures) {
        auto* picture = static_cast<engine::Node*>(object);
        // Ends a move still running from an earlier pan; two moves at once would add up and carry
        // the picture too far.
        picture->stopAllActions();
        engine::FiniteTimeAction* move = engine::MoveBy::create(seconds, engine::Point(-static_cast<float>(length), 0));
        // Only the first picture carries the callback, so `finished` runs once per pan and not
        // once per picture. An empty array never calls it, and a pan that is stopped early does
        // not either.
        if (first && target && finished) {
            move = engine::Sequence::createWithTwoActions(move, engine::CallFuncN::create(target, finished));
        }
        picture->runAction(move);
        first = false;
    }
}

WKButton* createFormButton(const char* picture, const engine::Size& size, engine::Object* target,
                           void (engine::Object::*action)(engine::Object* sender, unsigned controlEvent))
{
    WKButton* button = WKButton::create();
    if (!button) return nullptr;
    // Each state gets a sprite of its own made from the same picture. One that does not load is
    // left out, and the button is still made.
    engine::Scale9Sprite* normal = picture ? engine::Scale9Sprite::create(picture) : nullptr;
    if (normal) button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    engine::Scale9Sprite* highlighted = picture ? engine::Scale9Sprite::create(picture) : nullptr;
    if (highlighted) button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    button->setPreferredSize(size);
    button->setZoomOnTouchDown(true);
    if (target && action) button->addTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
    return button;
}

void playButtonSound()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
}

engine::EditBox* createNameField(const char* picture, const engine::Size& size, const char* placeholder)
{
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(picture);
    // The edit box is given an empty nine-slice background when the picture does not load, so the
    // field can still be made and typed into.
    if (!background) background = engine::Scale9Sprite::create();
    engine::EditBox* field = engine::EditBox::create(size, background);
    if (!field) return nullptr;
    field->setPlaceHolder(placeholder);
    field->setTag(1);
    field->setReturnType(engine::KeyboardReturnType::Go);
    field->setFontColor(engine::Color3B(255, 255, 255));
    field->setZoomScale(getMaxWinScaleSize());
    field->setInputFlag(engine::EditBoxInputFlag::InitialCapsAllCharacters);
    return field;
}

RoleNameForm addRoleNameForm(engine::Node* frame, const char* okPicture, engine::Object* target,
                             void (engine::Object::*action)(engine::Object* sender, unsigned controlEvent))
{
    RoleNameForm form;
    // `frame` is read at once and must not be null. On a frame of 500 by 400 the input is centred
    // at (250, 230) and the button at (250, 100). The button's height is fixed from the foot, so a
    // lower frame brings the two closer together.
    const engine::Size fs = frame->getContentSize();
    form.field = createNameField("login/login_creatRoleEdit.png", engine::Size(348, 60), "输入角色名");
    if (form.field) {
        form.field->setAnchorPoint(engine::Point(0.5f, 0.5f));
        form.field->setPosition(engine::Point(fs.width / 2, fs.height / 2 + 30));
        frame->addChild(form.field);
    }
    form.ok = createFormButton(okPicture, engine::Size(141, 57), target, action);
    if (form.ok) {
        form.ok->setAnchorPoint(engine::Point(0.5f, 0.5f));
        form.ok->setPosition(engine::Point(fs.width / 2, 100));
        frame->addChild(form.ok, 2);
    }
    return form;
}

void addRoleNameHint(engine::Node* frame, const char* font)
{
    static const char* const kHintText = "可输入最多6个英文字符或是4个汉字";
    if (WKLabel* hint = WKLabel::create(kHintText, font, 23)) {
        hint->setPosition(engine::Point(frame->getContentSize().width / 2, 40));
        frame->addChild(hint, 2);
    }
}

void loadRandomNames(engine::Array* surnames, engine::Array* maleNames, engine::Array* femaleNames)
{
    appendFileLines(surnames, "datafiles/randname/surname.txt", true);
    appendFileLines(maleNames, "datafiles/randname/malename.txt", true);
    appendFileLines(femaleNames, "datafiles/randname/femalename.txt", true);
}

std::string randomName(engine::Array* surnames, engine::Array* maleNames, engine::Array* femaleNames)
{
    // Each draw that matters for the order has its own statement: family name, then the choice of
    // list, then the given name. Inside one expression the order would not be fixed, and the same
    // random sequence could give other names. An empty list still uses up its draw.
    std::string surname = randomEntry(surnames);
    bool female = engine::Random::nextU32() % 2 == 1;
    return surname + randomEntry(female ? femaleNames : maleNames);
}

bool isControlNamed(engine::Object* sender, const char* name)
{
    // A null sender, or one without the binding part, fails the cast and gives false.
    auto* config = dynamic_cast<WKControlConfig*>(sender);
    return config && config->getName() == name;
}

void placePanelOn(WKPanel* panel, engine::Node* parent, float dx, float dy)
{
    if (!panel || !parent) return;
    if (auto* layer = dynamic_cast<WKPanelLayer*>(parent)) layer->addPanel(panel);
    const engine::Size area = parent->getContentSize();
    const engine::Size own = panel->getContentSize();
    // On a parent of 960 by 640, a 400 by 300 popup with (dx, dy) = (0, 20) goes to (280, 190).
    // The content size is used without the popup's current scale, so an opening zoom does not
    // change the place.
    panel->setPosition(engine::Point((area.width - own.width) / 2 + dx, (area.height - own.height) / 2 + dy));
    parent->addChild(panel, 1);
}

void showPlainAlert(const std::string& text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

bool sendRoleName(ClientProtocol* requester, engine::EditBox* field, WKButton* ok, const char* module,
                  const char* command, const std::vector<std::pair<const char*, std::string>>& extra)
{
    playButtonSound();
    std::string name;
    // From here on `ok` is disabled and stays so after a successful return, which keeps a second
    // tap from sending the name again; `roleNameFailed` enables it.
    if (!takeRoleName(field, ok, &name)) return false;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(name), "playerName");
    for (const auto& [key, value] : extra) parameters->setObject(engine::String::create(value), key);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(requester, module, command, parameters, command,
                                                                 true);
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    // The login name can be null, and the bridge then gets "" in its place.
    engine::String* loginName = bridge->getPlayerLoginName();
    bridge->createRole(std::to_string(bridge->getServerID()).c_str(), loginName ? loginName->getCString() : "");
    showLoadingScreen();
    return true;
}

void roleNameFailed(WKButton* ok, const char* error)
{
    // Reverses what `sendRoleName` left behind, the disabled button and the loading screen, so the
    // player can try another name. `error` becomes a `std::string` and must not be null.
    if (ok) ok->setEnabled(true);
    showPlainAlert(error);
    removeLoadingScreen();
}

void requestPlayerRecord(ClientProtocol* loginView)
{
    if (!loginView) return;
    // The command name is given a second time as the tag of the request, as in `sendRoleName`;
    // this command takes no parameters.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(loginView, "server", "getPlayerInfoByUserId",
                                                                 nullptr, "getPlayerInfoByUserId", true);
}

void showLoadingScreen()
{
    // The main scene is looked up on every call and not kept, so a scene that has been replaced is
    // not touched.
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showWaitFilmView();
}

void removeLoadingScreen()
{
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->removeWaitFileView();
}

bool takeRoleName(engine::EditBox* field, WKButton* ok, std::string* name)
{
    static const char* const kNoNameText = "请输入角色名。";
    static const char* const kNameTooLongText = "角色名不能超过4个中文字或6个英文字母。";
    // The button is disabled before the check and enabled again only on refusal; on success the
    // caller is left with it disabled.
    if (ok) ok->setEnabled(false);
    *name = field ? field->getText() : std::string();
    // A name whose weight equals the limit is accepted. `name` must not be null, and it holds the
    // typed text after a refusal too, which is how the alert tells an empty name from one that is
    // too long.
    if (name->empty() || getStringLength(*name) > kMaxRoleNameWeight) {
        if (ok) ok->setEnabled(true);
        showPlainAlert(name->empty() ? kNoNameText : kNameTooLongText);
        return false;
    }
    return true;
}
