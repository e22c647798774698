// The current power, its parameter, the army order, failed replies, cooldown question, forced-attack switch and packaged
// background of the war-map scenes.
#include "warmap/warMapScenes.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKStaticDataManager.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "prompts/WKAlertPanel.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WKWarMapPowerInfo.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Both error texts are matched against the reply as it arrives: this one may stand anywhere in the
// error, the next must be the whole error.
constexpr const char* kCannotEnter = "不能征战该副本";
constexpr const char* kNotInCampaign = "不在战役中";
constexpr const char* kRecoverQuestion = "战斗时间还未冷却，您是否要花费&金币继续？";

// Takes the id from either kind of army entry the lists hold. An object of another kind counts as
// army 0, so it is still sorted and not dropped.
int armyIdOf(engine::Object* army)
{
    if (auto* record = dynamic_cast<WkWarMapArmyInfo*>(army)) return record->getArmyId();
    if (auto* dictionary = dynamic_cast<engine::Dictionary*>(army)) return integerForKey(dictionary, "armyid");
    return 0;
}

}  // namespace

int currentWarMapPowerId()
{
    WKWarMapInfo* map = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
    return map ? map->getCurPower()->getPowerId() : 0;
}

engine::Dictionary* warMapPowerParameter(int powerId)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(std::to_string(powerId)), "powerId");
    return parameters;
}

void sortWarMapArmies(engine::Array* armies, int powerId)
{
    if (!armies || armies->count() < 2) return;
    WKStaticDataManager* data = WKStaticDataManager::sharedInstance();
    std::vector<std::pair<int, engine::Ref<engine::Object>>> keyed;
    // The order is looked up once per army, before sorting. The Ref in each pair holds the army
    // while the array is emptied below, when the array may have been its last owner.
    for (engine::Object* army : *armies) keyed.emplace_back(data->getArmyOrder(powerId, armyIdOf(army)), army);
    // Compares the order numbers only, never the pointers, and must stay stable. Armies A, B, C
    // with orders 2, 1, 2 come out as B, A, C.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    armies->removeAllObjects();
    for (auto& entry : keyed) armies->addObject(entry.second.get());
}

bool showWarMapReplyError(const std::string& tag, const std::string& error, engine::Object* scene,
                          engine::ControlSelector cannotEnter)
{
    // Tested first and whatever the tag, so this error gets the alert with the callback even in
    // reply to "getCampaignNewInfo".
    if (error.find(kCannotEnter) != std::string::npos) {
        if (WKAlertPanel* alert = WKAlertPanel::create(WKAlertPanelStyleDefault, error, false, scene, cannotEnter))
            alert->show();
    } else if (tag == "getCampaignNewInfo" && error == kNotInCampaign) {
        // The one way to true. The same text under another tag falls through to the plain alert
        // and gives false.
        return true;
    } else if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) {
        alert->show();
    }
    return false;
}

void askWarMapRecover(engine::Dictionary* reply, engine::Object* scene, engine::ControlSelector clearTokenCD)
{
    const int cost = integerForKey(reply, "cost");
    // A cost of 0 or less asks nothing, so `clearTokenCD` is not called from here.
    if (cost < 1) return;
    // Works on a copy, because the cost is written into the text and the constant must keep its
    // "&" for the next question.
    std::string text = kRecoverQuestion;
    replaceNextFormat(text, std::to_string(cost));
    if (WKAlertPanel* question = WKAlertPanel::create(WKAlertPanelStyleOther, text, true, scene, clearTokenCD))
        question->show();
}

bool toggleWarMapForceAttack(engine::ControlButton* button, bool isForceAttack)
{
    if (button) {
        // Chosen by the state before the flip: from true the button gets the "kaiqianggong"
        // picture and the result is false. If the picture can't be made, the button keeps its old
        // one but the state flips all the same.
        const char* picture = isForceAttack ? "zhengzhan_btn_kaiqianggong.png" : "zhengzhan_btn_guanqianggong.png";
        if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(picture))
            button->setBackgroundSpriteForState(background, engine::kControlStateNormal);
    }
    return !isForceAttack;
}

std::string warMapBackgroundPath(int powerId)
{
    // Power 5 gives "battle/warMap/zhengzhanbg5.jpg". Whether such a picture exists is not checked
    // here.
    return "battle/warMap/zhengzhanbg" + std::to_string(powerId) + ".jpg";
}
