// Shared readers of the world maps: area and officer names, nation task rows, the current scene.
#include "worldmap/worldMapData.h"

#include "core/TarvoMainScene.h"
#include "framework/WKBaseScene.h"
#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int sharePercent(double fraction)
{
    // The same reading as the region plate's: the exact decimal's whole per cent.
    const double percent = fraction * 100 + 1e-9;
    // Written as a negation because every comparison with a NaN is false: `percent <= 0` would let
    // one through to the cast below, where the result is undefined.
    if (!(percent > 0)) return 0;
    if (percent >= 100) return 100;
    // The cast cuts and doesn't round: 0.299 gives 29, and 0.999 gives 99, so 100 is kept for a
    // practically full share. The two checks above leave only values between 0 and 100, which fit
    // an int.
    return static_cast<int>(percent);
}

const char* areaTypeName(int type)
{
    switch (type) {
    case 1: return "政治中心";
    case 2: return "经济中心";
    case 3: return "贸易中心";
    case 4: return "军事中心";
    case 5: return "文化中心";
    default: return "普通";
    }
}

const char* nationOfficerTitle(int officerId)
{
    switch (officerId) {
    case 0: return "国王";
    case 1: return "公";
    case 2: return "候";
    case 3: return "伯";
    default: return "平民";
    }
}


bool isCurrentSceneOf(const char* className)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKBaseScene* scene = main ? main->getCurrentScene() : nullptr;
    // The names are compared as text and have to match exactly; without a main scene or a current
    // scene the answer is false.
    return scene && std::strcmp(scene->getClassName(), className) == 0;
}

void addNationTaskKeys(engine::Dictionary* reply)
{
    if (!reply) return;
    struct TaskList {
        const char* list;
        const char* picture;
    };
    for (const TaskList& kind : {TaskList{"todayatt", "attpic"}, TaskList{"todaydef", "defpic"}}) {
        engine::Array* tasks = arrayForKey(reply, kind.list);
        if (!tasks) continue;
        int index = 0;
        for (engine::Object* object : *tasks) {
            // The number is taken before the type check, so an entry that is no dictionary uses up
            // its number and each row keeps its position in the list: the third entry is
            // "todayatt2" even if the second was skipped.
            const int j = index++;
            auto* task = dynamic_cast<engine::Dictionary*>(object);
            if (!task) continue;
            reply->setObject(task, formatMapText("%s%d", kind.list, j));
            // Only states 2 and 3 have a result picture; for any other state no picture key is
            // written, and a reader has to cope with its absence.
            const int state = mapInt(task, "state");
            if (state == 2) setMapText(reply, formatMapText("%s%d", kind.picture, j).c_str(), "newworld_pic_success.png");
            else if (state == 3) setMapText(reply, formatMapText("%s%d", kind.picture, j).c_str(), "newworld_pic_fail.png");
        }
    }
}

void addNationOfficerTitle(engine::Dictionary* reply)
{
    if (!reply) return;
    // An absent office is no office: the title of a plain subject.
    const bool known = !mapText(reply, "nationofficerid").empty();
    // Presence is tested on the text because 0 is a real office, the king's: a bare number could
    // not tell an absent field from a king.
    setMapText(reply, "nationofficeridstr", known ? nationOfficerTitle(mapInt(reply, "nationofficerid")) : "平民");
}

void showMapAlert(const char* text)
{
    // The pointer is tested before the first character is read, so null and "" both end here
    // without a panel.
    if (!text || !*text) return;
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}
