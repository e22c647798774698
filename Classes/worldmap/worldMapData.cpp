// Shared readers of the world maps: reply values, plain asset names, area and officer names.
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

namespace {
constexpr size_t kMaxAssetName = 160;
}  // namespace

std::string mapText(engine::Dictionary* entry, const char* key)
{
    auto* text = entry ? dynamic_cast<engine::String*>(entry->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

int mapInt(engine::Dictionary* entry, const char* key)
{
    auto* text = entry ? dynamic_cast<engine::String*>(entry->objectForKey(key)) : nullptr;
    return text ? text->intValue() : 0;
}

double mapFraction(engine::Dictionary* entry, const char* key)
{
    auto* text = entry ? dynamic_cast<engine::String*>(entry->objectForKey(key)) : nullptr;
    return text ? text->doubleValue() : 0;
}

int sharePercent(double fraction)
{
    // The same reading as the region plate's: the exact decimal's whole per cent.
    const double percent = fraction * 100 + 1e-9;
    if (!(percent > 0)) return 0;
    if (percent >= 100) return 100;
    return static_cast<int>(percent);
}

void setMapInt(engine::Dictionary* entry, const char* key, int value)
{
    if (entry) entry->setObject(engine::String::createWithFormat("%d", value), key);
}

void setMapText(engine::Dictionary* entry, const char* key, const std::string& value)
{
    if (entry) entry->setObject(engine::String::create(value), key);
}

bool isPlainAssetName(const std::string& name)
{
    bool plain = !name.empty() && name.size() <= kMaxAssetName && name[0] != '/' &&
                 name.find("..") == std::string::npos && name.find('%') == std::string::npos &&
                 name.find('\\') == std::string::npos;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) plain = false;
    }
    if (!plain && !name.empty()) engine::log("world map: picture name refused (%.60s)", name.c_str());
    return plain;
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

std::string formatMapText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}

bool isCurrentSceneOf(const char* className)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKBaseScene* scene = main ? main->getCurrentScene() : nullptr;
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
            const int j = index++;
            auto* task = dynamic_cast<engine::Dictionary*>(object);
            if (!task) continue;
            reply->setObject(task, formatMapText("%s%d", kind.list, j));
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
    setMapText(reply, "nationofficeridstr", known ? nationOfficerTitle(mapInt(reply, "nationofficerid")) : "平民");
}

void showMapAlert(const char* text)
{
    if (!text || !*text) return;
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}
