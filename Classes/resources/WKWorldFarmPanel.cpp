// The farm panel: the levy request, its reply and the resource-war hand-off.
#include "resources/WKWorldFarmPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKWebServiceClient.h"
#include "core/mapValues.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "resources/resourcesScreenCalls.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"

namespace {
const char kHarvestIcon[] = "tongyong_pic_piaoliangcao.png";
constexpr float kBattleDesignWidth = 1024;
constexpr float kBattleDesignHeight = 768;
}  // namespace

WKWorldFarmPanel* WKWorldFarmPanel::create(const std::string& layoutFile, engine::Dictionary* info)
{
    auto* panel = new WKWorldFarmPanel();
    // The row itself is passed on, so the counts written when a levy reply arrives are also seen
    // by the tile that opened the panel.
    if (!panel->WKInfoPanel::init(layoutFile, info, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKWorldFarmPanel::WKWorldFarmPanel() = default;
WKWorldFarmPanel::~WKWorldFarmPanel() = default;

const char* WKWorldFarmPanel::getClassName() const
{
    return "WKWorldFarmPanel";
}

void WKWorldFarmPanel::show()
{
    WKPanel::show(nullptr);
}

// Nothing is added to the row here: the tile's `touchAction` has already put "leftimposenum" in it
// or taken it out.
void WKWorldFarmPanel::customDict() {}

void WKWorldFarmPanel::controlAction(engine::Object* control)
{
    // The cast also turns a null control into null, so one test covers a missing sender and a
    // sender of another type.
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config || config->getName() != "shouhuo") return;
    int farmId = 0;
    const std::string farm = mapText(getInfo(), "resid");
    // `farmId` counts only when the check succeeds. Returning here keeps its starting 0 from being
    // sent as a farm.
    if (!plainIdOf(farm, &farmId)) {
        engine::log("farm panel: no plain farm id to levy (%s)", farm.c_str());
        return;
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    setMapInt(parameters, "resId", farmId);
    // The panel passes itself as the requester, and `requestDidFinish` picks its branch by the tag
    // "impose". The two strings must stay equal.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "impose", parameters, "impose", true);
}

void WKWorldFarmPanel::requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error)
{
    // Any non-null error ends the handling, even an empty one; the empty one just shows no alert.
    if (error) {
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    // A null tag becomes an empty name, which matches none of the branches.
    const std::string name = tag ? tag : "";
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (name == "impose") {
        // Only the floating message needs the main scene; the levy counts below are updated
        // without it. A "gains" of 120 reads "收获120粮食".
        if (main) {
            engine::Array* messages = engine::Array::create();
            const std::string text = formatMapText("收获%d粮食", mapInt(reply, "gains"));
            messages->addObject(WKFloatingMessageInfo::create(kHarvestIcon, text.c_str(), engine::Color3B(255, 255, 255)));
            main->showFloatingMessages(messages);
        }
        engine::Dictionary* data = getInfo();
        // The same key decides in the tile's `touchAction` whether a farm has levy counts; without
        // it the row stays unchanged.
        if (!data || !data->objectForKey("imposeable")) return;
        setMapText(data, "imposenum", mapText(reply, "imposenum"));
        // The maximum comes from the row and the used count from the reply: with a maximum of 5
        // and a reply of 3, 2 are left. Both values are stored before the label reloads, as it
        // reads them from this row.
        setMapInt(data, "leftimposenum", mapInt(data, "maximposenum") - mapInt(reply, "imposenum"));
        WKInfoPanelPage* page = getContentView();
        // A missing page or a child of another type gives null, and then only the row is updated.
        if (auto* label = dynamic_cast<WKValueLabel*>(page ? page->getChildByTag(kLeftLabelTag) : nullptr))
            label->reloadData(data);
    } else if (name == "joinWar") {
        // Second step of a chain: the reply to this request comes back to this same method under
        // "resWar" and opens the view in the next branch.
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", "resWar", nullptr, "resWar", true);
    } else if (name == "resWar") {
        if (!main || !main->getTopLayer()) return;
        // The view becomes a child of the top layer, not of this panel, so closing the panel does
        // not take it away. A null answer from the maker adds nothing.
        engine::Node* view = makeResourcesView(resourcesScreens::kResourceWarView,
                                               engine::Director::getInstance()->getWinSize(),
                                               engine::Size(kBattleDesignWidth, kBattleDesignHeight));
        if (view) main->getTopLayer()->addChild(view);
    }
}
