// The festival gift panel.
#include "events/WKFestivalGiftActivityPanel.h"

#include "core/WKWebServiceClient.h"
#include "events/eventPanelHelpers.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/replyValues.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

namespace {

// Claims a festival gift when one control is tapped and turns the reply into a floating message.
// The amount comes from the reply's "message", the unit and icon from the table below by its
// "type". The page keeps showing the panel's own info: requestDidFinish copies just the new gift
// count into it and reloads the controls.
struct RewardKind {
    int type;
    const char* name;
    const char* icon;
};

const RewardKind kRewardKinds[] = {
    {0, "银币", "tongyong_pic_piaoyinbi.png"},   {2, "军功", "tongyong_pic_piaojungong.png"},
    {3, "威望", "tongyong_pic_piaoweiwang.png"}, {4, "军令", "tongyong_pic_piaojunling.png"},
    {10, "宝石", "tongyong_pic_piaobaoshi.png"}, {12, "突飞令", "tongyong_pic_piaotufeiling.png"},
};

}  // namespace

WKFestivalGiftActivityPanel* WKFestivalGiftActivityPanel::create(const std::string& layoutFile,
                                                                 engine::Dictionary* dictionary)
{
    return engine::createAutoreleased<WKFestivalGiftActivityPanel>(layoutFile, dictionary);
}

const char* WKFestivalGiftActivityPanel::getClassName() const
{
    return "WKFestivalGiftActivityPanel";
}

bool WKFestivalGiftActivityPanel::init(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    return WKInfoPanel::init(layoutFile, dictionary, nullptr);
}

void WKFestivalGiftActivityPanel::controlAction(engine::Object* control)
{
    if (eventControlName(control) != "lingqu_btn") return;
    // The reply is recognised in requestDidFinish by this same kClaimTag.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "gift", kClaimTag, nullptr, kClaimTag, true);
}

void WKFestivalGiftActivityPanel::requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error)
{
    if (showEventError(error)) return;
    if (!eventTagIs(tag, kClaimTag) || !dictionary) return;
    const int type = replyInt(dictionary, "type");
    // These stand for a type that the table lacks: the amount is then announced without a unit,
    // and the icon is null. Type 2 with a "message" of 50 gives "恭喜你获得50军功".
    const char* name = "";
    const char* icon = nullptr;
    for (const RewardKind& kind : kRewardKinds) {
        if (kind.type == type) {
            name = kind.name;
            icon = kind.icon;
        }
    }
    const std::string text = "恭喜你获得" + std::to_string(replyInt(dictionary, "message")) + name;
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithIcon(icon, text.c_str(),
                                                                            engine::Color3B(255, 255, 255));
    engine::Dictionary* info = getInfo();
    // The reward has been announced by now; without an info there is only no count to update.
    if (!info) return;
    // A reply without "giftnum" leaves the old count standing, and its other entries do not reach
    // the info.
    if (engine::Object* count = dictionary->objectForKey("giftnum")) info->setObject(count, "giftnum");
    engine::Ref<engine::Dictionary> held(info);  // `setInfo` lets go of the old info first
    setInfo(info);
    if (WKInfoPanelPage* page = getContentView()) page->reloadControls(info);
}

void WKFestivalGiftActivityPanel::customDict() {}

void WKFestivalGiftActivityPanel::show()
{
    WKPanel::show(nullptr);
}
