// Government affairs rows: binding the two buttons and acting on the item a button stands for.
#include "city/WKZhengWuCell.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "framework/plainIds.h"
#include "hud/WKCDLabelsPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <cstring>
#include <string>

namespace {

// Turns a tap on one of a row's two buttons into the action that the item's target text names. A
// target can open the build queue panel, load the button with a command and fire it, start a
// campaign lookup, or put a tab panel in place of the top panel. The lookup takes two requests:
// the first reply is kept in a field until the second one arrives, and the two are then matched by
// id.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kQueuesLayout = "ui/jianzhuduilie";
constexpr const char* kLegionFarm = "juntuannongchang";

bool hasText(const char* text)
{
    return text && *text;
}

bool isTag(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

void closeTopPanel()
{
    // Without a main scene or a panel layer there is nothing to close, and the call does nothing.
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (WKPanelLayer* layer = main ? main->getPanelLayer() : nullptr) layer->removeLastPanel();
}

// The campaign of the list whose "id" is `id`: the first of an array that matches, or a lone
// entry when it matches; null otherwise.
engine::Dictionary* campaignWithId(engine::Object* list, int id)
{
    if (auto* single = dynamic_cast<engine::Dictionary*>(list)) {
        return integerForKey(single, "id") == id ? single : nullptr;
    }
    auto* many = dynamic_cast<engine::Array*>(list);
    if (!many) return nullptr;
    for (engine::Object* object : *many) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        // The cast is tested first, so array entries that are not dictionaries are passed over.
        if (entry && integerForKey(entry, "id") == id) return entry;
    }
    return nullptr;
}

}  // namespace

// --- Life cycle ---

WKZhengWuCell* WKZhengWuCell::create()
{
    return engine::createAutoreleased<WKZhengWuCell>();
}

WKZhengWuCell::WKZhengWuCell() = default;
WKZhengWuCell::~WKZhengWuCell() = default;

const char* WKZhengWuCell::getClassName() const
{
    return "WKZhengWuCell";
}

engine::Dictionary* WKZhengWuCell::getNewCampaignInfo() const { return newCampaignInfo_; }
void WKZhengWuCell::setNewCampaignInfo(engine::Dictionary* info) { newCampaignInfo_ = info; }

// --- Binding ---

void WKZhengWuCell::reloadControls(engine::Dictionary* data)
{
    WKSubView::reloadControls(data);
    const auto action = engine::selector<engine::ControlSelector>(&WKZhengWuCell::btnTapped);
    for (int tag : {kFirstButtonTag, kSecondButtonTag}) {
        auto* button = dynamic_cast<WKButton*>(getChildByTag(tag));
        // A row layout may lack either button; the other one is still bound.
        if (!button) continue;
        // Reloading a row binds it again, and without this removal the same tap could run the
        // handler more than once.
        button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
}

// --- Taps ---

void WKZhengWuCell::btnTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    engine::Dictionary* row = getRootDict();
    auto* button = dynamic_cast<WKButton*>(sender);
    if (!row || !button) return;
    // Any tag other than 99 reads the second item, which fits because only the two tagged buttons
    // are bound here.
    const char* key = button->getTag() == kFirstButtonTag ? "target1" : "target2";
    auto* targetText = dynamic_cast<engine::String*>(row->objectForKey(key));
    // Copied: closing the tab panel below lets this row go at the end of the frame.
    const std::string target = targetText ? targetText->getString() : std::string();
    if (target.empty()) return;

    // The button keeps its command from one tap to the next, while the row may have been given
    // other data since. Everything a former target set is wiped here, so that farm posts or a
    // message scheme cannot go out with a different command.
    button->setCommandModule(std::string());
    button->setCommandSubmodule(std::string());
    button->setOtherPosts(nullptr);
    button->setFloatingMessageScheme(0);

    if (target == "jianzhucd") {
        if (WKCDLabelsPanel* panel = WKCDLabelsPanel::create(kQueuesLayout, nullptr)) panel->show();
    } else if (target.find(kLegionFarm) != std::string::npos) {
        // "juntuannongchang:12" splits into two pieces and the second, "12", becomes the id. With
        // no colon, or with more than one, the count is not 2 and the tap ends without a request.
        engine::Array* pieces = componentsOfString(target.c_str(), ":");
        auto* farmId = pieces->count() == 2 ? dynamic_cast<engine::String*>(pieces->objectAtIndex(1)) : nullptr;
        // An empty id names no farm: the server would only refuse it.
        if (!farmId || farmId->getString().empty()) return;
        engine::String* resId = plainIdText(farmId, "farm id");
        // Leaves before the button has been given a command, so a refused id sends nothing.
        if (!resId) return;
        engine::Dictionary* posts = engine::Dictionary::create();
        posts->setObject(resId, "resId");
        button->setCommandModule("world");
        button->setCommandSubmodule("impose");
        button->setOtherPosts(posts);
        // Fired last, because the module, the submodule and the posts must already be on the
        // button when the event is raised.
        button->sendActionsForControlEvents(engine::kControlEventValueChanged);
    } else if (target == "guojiauishikuang") {
        button->setCommandModule("bowlderRes");
        button->setCommandSubmodule("HarvestNationBowlderRes");
        button->sendActionsForControlEvents(engine::kControlEventValueChanged);
    } else if (target == "lingqufenglu") {
        button->setCommandModule("officer");
        button->setCommandSubmodule("saveSalary");
        button->setFloatingMessageScheme(6);
        button->sendActionsForControlEvents(engine::kControlEventValueChanged);
    } else if (target == "nothing") {
        return;
    } else if (target == "newcampaign") {
        // The top panel stays open in this case: the row has to live on to receive both replies,
        // and `openCampaign` closes the panel afterwards.
        startRequest("getCampaignNewInfo", "campaign", "getCampaignNewInfo", nullptr);
    } else {
        // Any other text is taken as a tab key. The old panel goes first, because the helper
        // removes whichever panel is last and would otherwise take the new one.
        closeTopPanel();
        if (WKTabPanel* panel = WKTabPanel::create(target)) panel->show();
    }
}

// --- Replies ---

void WKZhengWuCell::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (hasText(error)) {
        WKView::__requestDidFinish(tag, data, error);
        return;
    }
    if (isTag(tag, "getCampaignNewInfo")) {
        // Stored before the list is requested, since the id in this reply picks the campaign from
        // that list. A successful reply with a tag other than these two is ignored.
        setNewCampaignInfo(data);
        startRequest("getCampaignList", "campaign", "getCampaignList", nullptr);
    } else if (isTag(tag, "getCampaignList")) {
        openCampaign(data);
    }
}

void WKZhengWuCell::openCampaign(engine::Dictionary* list)
{
    // Held here: the panel closed next takes this row with it at the end of the frame.
    engine::Ref<engine::Dictionary> info = newCampaignInfo_;
    engine::Ref<engine::Dictionary> reply = list;
    closeTopPanel();
    if (!info || !reply) return;
    // With "id" 7 in the first reply, the entry whose "id" is 7 is opened. If none matches, the
    // panel has been closed and no map follows.
    engine::Dictionary* campaign = campaignWithId(reply->objectForKey("campaignnew"), integerForKey(info, "id"));
    if (!campaign) return;
    // The mark is there for the map call alone. It is removed again right after, so the record in
    // the reply does not keep it.
    campaign->setObject(engine::String::create("1"), "already_start");
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showNewWarMap(campaign);
    campaign->removeObjectForKey("already_start");
}
