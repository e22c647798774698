// The personal-token slot: kinds, pictures, commands and the hand-over of enemy-side tokens.
#include "worldmap/WKNewWorldTokenButton.h"

#include "core/TarvoMainScene.h"
#include "core/WKResourceManager.h"
#include "core/keyPaths.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKNewWorldTokenPanelA.h"
#include "worldmap/worldMapData.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"

#include <string>

namespace {

// Personal-token slot button, whose look and command follow the kind of token it is bound to.
// Binding runs through reloadData, which picks the entry, stores its kind and then lets
// updateImage rebuild pictures, questions, command and post keys from the layout's remembered
// settings. A tap then takes one of two paths in sendActionsForControlEvents: kinds that need a
// target go to the world map, the others to the normal button dispatch. The sprite pack named here
// is retained in the constructor and released in the destructor, so the two calls must stay
// paired.
const char kPack[] = "bg/xinshijie/token/tokenPak.plist";
constexpr int kSilentScheme = 57;

// Must agree with the rows of kKinds that have no command. A kind left without a command there and
// missing here would go through the normal dispatch with an empty submodule.
bool isEnemySide(int kind)
{
    return kind == 2 || kind == 5 || kind == 6 || kind == 7;
}

struct TokenKind {
    int kind;
    const char* picture;  // "%d" takes the level
    // Null for kinds that are used on a target: they ask nothing here, and updateImage leaves the
    // cleared alert text in place.
    const char* question;
    const char* command;
};

const TokenKind kKinds[] = {
    {1, "gerenling_pic_zao%d.png", "你确定要使用建造令吗？", "useConstuctToken"},
    {2, "gerenling_pic_po%d.png", nullptr, nullptr},
    {3, "gerenling_pic_shun%d.png", "你确定要使用移动令吗？", "useTransferToken"},
    {4, "gerenling_pic_gu%d.png", "你确定要使用鼓舞令吗？", "useInspireToken"},
    {5, "gerenling_pic_bang%d.png", nullptr, nullptr},
    {6, "gerenling_pic_huan%d.png", nullptr, nullptr},
    {7, "gerenling_pic_qie%d.png", nullptr, nullptr},
};

}  // namespace

WKNewWorldTokenButton* WKNewWorldTokenButton::create()
{
    auto* button = new WKNewWorldTokenButton();
    if (!button->init()) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

WKNewWorldTokenButton::WKNewWorldTokenButton()
{
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kPack, nullptr);
    resources->retainSpriteFramesWithFile(kPack);
}

WKNewWorldTokenButton::~WKNewWorldTokenButton()
{
    WKResourceManager::sharedInstance()->releaseSpriteFramesWithFile(kPack);
}

bool WKNewWorldTokenButton::init()
{
    return WKButton::init();
}

const char* WKNewWorldTokenButton::getClassName() const
{
    return "WKNewWorldTokenButton";
}

engine::Dictionary* WKNewWorldTokenButton::getInfoDict() const { return infoDict_; }
void WKNewWorldTokenButton::setInfoDict(engine::Dictionary* entry) { infoDict_ = entry; }

void WKNewWorldTokenButton::reloadData(engine::Dictionary* data)
{
    WKButton::reloadData(data);
    // A row of its own, or the slot of the panel's list that the button's tag numbers.
    engine::Dictionary* entry = data;
    // An entry that has "tokenid" is bound directly. Otherwise the tag is the index into
    // "tokenlist": with three tokens, tags 0 to 2 find an entry, while tag 3 or a negative tag
    // binds null.
    if (data && !data->objectForKey("tokenid")) {
        engine::Array* tokens = arrayForKey(data, "tokenlist");
        const int slot = getTag();
        entry = tokens && slot >= 0 && static_cast<unsigned>(slot) < tokens->count()
                    ? dynamic_cast<engine::Dictionary*>(tokens->objectAtIndex(static_cast<unsigned>(slot)))
                    : nullptr;
    }
    tokenKind_ = mapInt(entry, "tokenid");
    engine::log("tokenid = %d", tokenKind_);
    // Kind and entry are both stored before updateImage, which takes no arguments and reads the
    // two fields.
    setInfoDict(entry);
    updateImage();
}

void WKNewWorldTokenButton::rememberLayoutConfiguration()
{
    // Only the first call records. A later one would capture what updateImage itself had set, such
    // as the purchase slot's scheme and null post keys, and the layout's values would be lost.
    if (layoutRemembered_) return;
    layoutRemembered_ = true;
    layoutPostKeys_ = getPostKeysValues();
    layoutScheme_ = getFloatingMessageScheme();
}

void WKNewWorldTokenButton::updateImage()
{
    // Has to come before the setters below, since they overwrite the values being remembered.
    rememberLayoutConfiguration();
    setCommandModule("");
    setCommandSubmodule("");
    setDictValue(nullptr);
    // Undoes the disabling done for kind 0, so a slot that was empty can be tapped again once it
    // is bound to a token.
    setEnabled(true);
    // Each binding sets the whole configuration of its kind: nothing of an earlier kind stays.
    setAlertText("");
    setGoldAlertText("");
    setGoldConfirmID(-1);
    setFloatingMessageScheme(layoutScheme_);
    setPostKeysValues(layoutPostKeys_.get());

    std::string normal;
    std::string other;
    // Kind -1 is the slot for buying a token. With "nextbuygold" at 50 the question names 50 gold;
    // with no entry, or a price of zero or less, it asks without an amount.
    if (tokenKind_ == -1) {
        normal = "gerenling_pic_goumai.png";
        other = "gerenling_pic_goumai2.png";
        const int price = mapInt(infoDict_.get(), "nextbuygold");
        setGoldAlertText(infoDict_ && price > 0 ? formatMapText("你确定要花费%d金币购买个人令吗？", price)
                                                : std::string("你确定要花费金币购买个人令吗？"));
        setCommandSubmodule("buyMaxNewAreaTokenNum");
        setFloatingMessageScheme(kSilentScheme);
        setPostKeysValues(nullptr);
    } else if (tokenKind_ == 0) {
        // Kind 0 is a slot without a token: it shows one picture in all three states and cannot be
        // tapped.
        normal = other = "gerenling_pic_meiyou.png";
        setEnabled(false);
    } else {
        for (const TokenKind& kind : kKinds) {
            if (kind.kind != tokenKind_) continue;
            // Kind 1 at level 3 gives "gerenling_pic_zao3.png". A kind that is not in the table
            // leaves both names empty.
            normal = other = formatMapText(kind.picture, mapInt(infoDict_.get(), "level"));
            if (kind.question) setAlertText(kind.question);
            if (kind.command) setCommandSubmodule(kind.command);
        }
    }
    // With no name, or one that fails the check, the button keeps the pictures it already had,
    // although its command settings have been reset above.
    if (!normal.empty() && isPlainAssetName(normal) && isPlainAssetName(other)) {
        WKResourceManager* resources = WKResourceManager::sharedInstance();
        if (engine::Scale9Sprite* picture = resources->getCCScale9SpriteFromSpriteFrames(normal.c_str()))
            setBackgroundSpriteForState(picture, engine::kControlStateNormal);
        for (engine::ControlState state : {engine::kControlStateHighlighted, engine::kControlStateDisabled}) {
            if (engine::Scale9Sprite* picture = resources->getCCScale9SpriteFromSpriteFrames(other.c_str()))
                setBackgroundSpriteForState(picture, state);
        }
    }
    setCommandModule("world");
    // The post keys find the token's own "id" in the button's data.
    setDictValue(infoDict_.get());
}

WKNewWorldTokenPanelA* WKNewWorldTokenButton::getParentPanel() const
{
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        if (auto* panel = dynamic_cast<WKNewWorldTokenPanelA*>(node)) return panel;
    }
    return nullptr;
}

void WKNewWorldTokenButton::sendActionsForControlEvents(engine::ControlEvent events)
{
    if (events == engine::kControlEventTouchUpInside && isEnemySide(tokenKind_)) {
        // Closing the panel can drop the last other reference to this button while its own method
        // is still running, so it holds itself until the return.
        engine::Ref<WKNewWorldTokenButton> keep(this);
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        if (auto* world = main ? dynamic_cast<WKNewWorldScene*>(main->getCurrentScene()) : nullptr)
            world->useTokenAction(tokenKind_, mapInt(infoDict_.get(), "id"));
        if (WKNewWorldTokenPanelA* panel = getParentPanel()) panel->close();
        return;
    }
    WKButton::sendActionsForControlEvents(events);
}
