// The main HUD's life: the sprite packs it holds, its build order, the touch test and its
// game replies.
#include "hud/WKMainUIView.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "hud/WKBubbleView.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKChatRollView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "legionbattle/legionBattleEntry.h"
#include "hud/WKRemindView.h"
#include "hud/hudScreenCalls.h"
#include "hud/mainUIViewParts.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKAlertPanel.h"
#include "social/WKChatPanel.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKEffectButton.h"
#include "framework/WKLabel.h"
#include "widgets/WKLabelCommonTimer.h"
#include "widgets/WKValueLabel.h"

#include <string>

using namespace mainUIViewParts;

namespace {

// Shared by constructor and destructor, so the path that is retained is the very path that is
// released; two separate literals could drift apart and leave a pack held or let go under another
// name.
constexpr const char* kBattlePack = "ui/ccbResources/zhandouui/zhandouuiPak0.plist";
constexpr const char* kIconPack = "bg/xinshijie/icon/iconPak.plist";

}  // namespace

// --- Life ---------------------------------------------------------------------------------------

WKMainUIView* WKMainUIView::create()
{
    // A null from the helper passes straight through to the caller. The tag is set here and not in
    // init, so a HUD made by another route lacks it until someone sets it.
    WKMainUIView* hud = engine::createAutoreleased<WKMainUIView>();
    if (hud) hud->setTag(kTag);
    return hud;
}

WKMainUIView::WKMainUIView()
{
    // The packs are added first and retained after. This runs before init, so the build steps can
    // already draw on both packs' frames.
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->addSpriteFramesWithFile(kBattlePack, nullptr);
    resources->retainSpriteFramesWithFile(kBattlePack);
    resources->addSpriteFramesWithFile(kIconPack, nullptr);
    resources->retainSpriteFramesWithFile(kIconPack);
}

WKMainUIView::~WKMainUIView()
{
    // The timer is a shared object that outlives this HUD, so the label has to leave it here.
    // Members are destroyed after the destructor's body, so tokenCDLabel_ still holds its label at
    // this point.
    WKLabelCommonTimer::sharedInstance()->removeLabel(tokenCDLabel_.get());
    WKResourceManager* resources = WKResourceManager::sharedInstance();
    resources->releaseSpriteFramesWithFile(kBattlePack);
    resources->releaseSpriteFramesWithFile(kIconPack);
}

const char* WKMainUIView::getClassName() const
{
    return "WKMainUIView";
}

engine::Node* WKMainUIView::hitTest(engine::Touch* touch, engine::Event* event)
{
    // The base test decides the result first; the selection step runs afterwards and cannot change
    // which node is returned.
    engine::Node* hit = WKView::hitTest(touch, event);
    if (isActDone_) cancelSelection();
    return hit;
}

void WKMainUIView::cancelSelection() {}

// --- Build ----------------------------------------------------------------------------------------

bool WKMainUIView::init()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Failing here leaves before the first element is built, so no build step runs on a view
    // without a base.
    if (!WKView::init(engine::Rect(0, 0, window.width, window.height))) return false;
    setColor(engine::Color3B(0, 0, 0));
    // With alpha 0 the black fill stays invisible although the view spans the whole window.
    setFillAlpha(0);
    // The view covers everything below it, so swallowing touches would cut the scenes off from
    // input.
    setSwallowsTouches(false);
    buildChatRoll();
    buildBottomLeftButtons();
    buildRightEdge();
    buildTopLeftFrame();
    buildTopButtons();
    buildTopRightFrame();
    buildBadges();
    buildMenuToggles();
    // Runs once the first eight build steps are done and before the bars start to move.
    takeLastShownValues();
    updateYinbiPro();
    updateyushiPro();
    updateLiangcaoPro();
    updateShibingPro();
    updateJungongPro();
    updateWeiwangPro();
    updateyushiPro();
    buildSettingsAndBlock();
    engine::log("scale:%f", getScale());
    buildMilitaryBackdrop();
    return true;
}

// --- Replies --------------------------------------------------------------------------------------

void WKMainUIView::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // A std::string must not be built from null. A null tag becomes an empty name, which matches
    // no branch below.
    const std::string name = tag ? tag : "";
    if (error) {
        // Already in a team: the war is shown as if just joined.
        if (std::string(error) == "您不能重复加入队伍") {
            // Any tag other than areaWar takes the second type here, not just resWar.
            openLegioBattleView(name == "areaWar" ? LegioBattleTypeAreaWar : LegioBattleTypeResWar);
            return;
        }
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    WKPlayerInfo* info = record();
    if (name == "resWar") {
        openLegioBattleView(LegioBattleTypeResWar);
    } else if (name == "areaWar") {
        openLegioBattleView(LegioBattleTypeAreaWar);
    } else if (name == "getBuyTokenInfo") {
        answerOrderPrice(data);
    } else if (name == "getNationPrestigeInfo") {
        // 5 is stored first and stays when the list is missing, when no entry has the player's id,
        // or when that entry's pos is absent or empty. An entry with pos "2" replaces it with 2.
        info->setOfficerPos(5);
        if (engine::Array* players = arrayForKey(data, "player")) {
            for (engine::Object* object : *players) {
                auto* player = dynamic_cast<engine::Dictionary*>(object);
                if (!player || intOf(player, "playerid") != info->getPlayerid()) continue;
                engine::String* pos = player->valueForKey("pos");
                if (pos && !pos->getString().empty()) info->setOfficerPos(pos->intValue());
                break;
            }
        }
        // These go out after the position is stored. The officer reply comes back to the branch
        // below; a reply tagged preDraught matches no branch here, so without an error it changes
        // nothing.
        WKWebServiceClient* client = WKWebServiceClient::sharedInstance();
        client->sendGameCommandRequest(this, "", "officer", nullptr, "officer", true);
        client->sendGameCommandRequest(this, "mainCity", "preDraught", nullptr, "preDraught", true);
    } else if (name == "officer") {
        engine::Array* officers = arrayForKey(data, "officerdto");
        // A missing list, an empty one and a first entry that is not a dictionary all end as null.
        auto* first = officers && officers->count() > 0 ? dynamic_cast<engine::Dictionary*>(officers->objectAtIndex(0))
                                                        : nullptr;
        if (engine::String* officerName = first ? first->valueForKey("name") : nullptr)
            info->setOfficerName(officerName);
        else
            engine::log("hud: officer reply without an entry (%s)", name.c_str());
        // Runs even when no name came; the record then keeps the name it had.
        updateInfo();
    } else if (name == "loginOut") {
        WKThirdPartyUtilityManager::sharedInstance()->cancelAutoLogin();
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->leaveGame();
    } else if (name == "getPlayerInfoByUserId") {
        // The record has to be replaced first, because updateInfo copies its figures from there.
        info->setDict(data);
        updateInfo();
    } else if (name == "buyToken") {
        // The orders bought reach the record with the reply; the war map shown counts them anew.
        callHudScreen(hudScreens::kWarMapRefreshToken);
    }
}

void WKMainUIView::end()
{
    // The chat panel may not exist; the login is cancelled either way.
    if (WKChatPanel* chat = WKChatPanel::currentChatPanel()) chat->stopGettingChatLog();
    WKThirdPartyUtilityManager::sharedInstance()->cancelAutoLogin();
}
