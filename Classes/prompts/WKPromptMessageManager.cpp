/*
 * Turns a server reply and a message scheme into a prompt and shows it. `promptWithDict` decides
 * what to show: its switch picks sound, pictures, lines, floating text or a layout, and for some
 * schemes its helpers write extra keys back into the reply. `showPromptMessagesWithDict` then
 * plays the sound, floats the text and hands the rest to the main scene, either as a layout with
 * the reply or as a background with frames and lines. Building has to come before showing, because
 * the layout is given the same dictionary that the helpers have filled.
 */
#include "prompts/WKPromptMessageManager.h"
#include "core/TarvoMainScene.h"

#include "core/keyPaths.h"
#include "core/numbers.h"
#include "core/textHelpers.h"
#include "prompts/replyValues.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"

#include <string>

namespace {
WKPromptMessageManager* gManager = nullptr;

const char kBackground[] = "ui/ccbResources/animate/animate_laodi.png";

void put(engine::Dictionary* reply, const char* key, const std::string& text)
{
    if (reply) reply->setObject(engine::String::create(text), key);
}

// Numbers start at 1 and the whole run repeats: count 5 with 2 rounds gives 1 to 5 and again 1 to
// 5, ten names in all.
std::vector<std::string> numberedFrames(const char* pattern, int count, int rounds)
{
    std::vector<std::string> frames;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 1; i <= count; ++i) frames.push_back(formatNumber(pattern, i));
    }
    return frames;
}

// The caller's name comes without the "ui/" folder and gets it here; the fallback is already a
// full path and is used as it stands.
std::string layoutOr(const char* layoutName, const char* fallback)
{
    if (layoutName) return std::string("ui/") + layoutName;
    return fallback;
}

// `name` is looked for in the reply's message; `flag` is the reply key that is set to "1" for that
// merchant.
struct Merchant {
    const char* name;
    const char* flag;
};

const Merchant kMerchants[] = {
    {"高级马商", "lan"},   {"西域马商", "lv"},   {"伯乐", "huang"},
    {"高级披风商", "lan"}, {"丝路披风商", "lv"}, {"姬云裳", "huang"},
};

// With `encounterOnly` the names are searched only if the message contains "结识", and "shangren"
// records whether it did. Otherwise the search always runs and "shangren" is not written.
void addMerchant(engine::Dictionary* reply, bool encounterOnly)
{
    std::string message = replyText(reply, "message");
    bool search = true;
    if (encounterOnly) {
        search = message.find("结识") != std::string::npos;
        put(reply, "shangren", search ? "1" : "0");
    }
    const Merchant* found = nullptr;
    if (search) {
        // The first table row whose name occurs in the message wins, so the table's order decides
        // if a message holds two names.
        for (const Merchant& merchant : kMerchants) {
            if (message.find(merchant.name) != std::string::npos) {
                found = &merchant;
                break;
            }
        }
    }
    // The name and all three flags are written even when nobody is found, as "" and "0". For
    // "西域马商", "lv" becomes "1" while "lan" and "huang" become "0".
    put(reply, "name", found ? found->name : "");
    for (const char* flag : {"lan", "lv", "huang"}) {
        put(reply, flag, found && std::string(found->flag) == flag ? "1" : "0");
    }
}

// `word` is matched against a row's "addtype" and also ends the text; the other four are the reply
// keys that receive the results for this kind.
struct SacrificeKind {
    const char* word;
    const char* textKey;
    const char* countKey;
    const char* criticalKey;
    const char* colourKey;
};

const SacrificeKind kSacrificeKinds[] = {
    {"银币", "jisi1", "yinbi", "yinbibaoji", "yinbicolor"},
    {"军功", "jisi2", "jungong", "jungongbaoji", "jungongcolor"},
    {"威望", "jisi3", "weiwang", "weiwangbaoji", "weiwangcolor"},
    {"玉石", "jisi4", "yushi", "yushibaoji", "yushicolor"},
    {"宝石", "jisi5", "baoshi", "baoshibaoji", "baoshicolor"},
};

// Gathers the rows into arrays that run parallel to `kSacrificeKinds` and writes them out at the
// end. Counts and criticals add up over the rows of a kind, while the text is that of its last
// row.
void addSacrifice(engine::Dictionary* reply)
{
    constexpr size_t kKinds = sizeof(kSacrificeKinds) / sizeof(kSacrificeKinds[0]);
    std::string texts[kKinds];
    int counts[kKinds] = {};
    int criticals[kKinds] = {};
    int colours[kKinds] = {};

    if (engine::Array* rows = arrayForKey(reply, "gains.gain")) {
        for (engine::Object* object : *rows) {
            auto* row = dynamic_cast<engine::Dictionary*>(object);
            if (!row) continue;
            std::string type = replyText(row, "addtype");
            size_t kind = 0;
            while (kind < kKinds && type != kSacrificeKinds[kind].word) ++kind;
            // The search ran off the end of the table, so the type is unknown; going on would
            // index past the arrays.
            if (kind == kKinds) continue;

            ++counts[kind];
            const char* prefix = "";
            // The values 2, 4 and 10 each count as a critical and pick a prefix and a colour from
            // 1 to 3; other values leave both as they were.
            switch (replyInt(row, "pro")) {
            case 2:
                prefix = "神灵现身, ";
                colours[kind] = 1;
                ++criticals[kind];
                break;
            case 4:
                prefix = "感天动地, ";
                colours[kind] = 2;
                ++criticals[kind];
                break;
            case 10:
                prefix = "惊天动地, ";
                colours[kind] = 3;
                ++criticals[kind];
                break;
            default: break;
            }
            const char* word = kSacrificeKinds[kind].word;
            int doubled = replyInt(row, "expdouble");
            // Comes on top of the case above: a row with "pro" 2 and "expdouble" 1 adds two
            // criticals, keeps its prefix in the text and ends with colour 4 instead of 1.
            if (doubled >= 1) {
                ++criticals[kind];
                colours[kind] = 4;
                // Multiplied in 64 bits, where twice the product of two ints still fits, and only
                // then clamped. "expdouble" 2 with "addvalue" 100 gives 2 * 100 * 2 = 400.
                std::string amount = formatNumber("%d", clampToInt(int64_t(doubled) * replyInt(row, "addvalue") * 2));
                texts[kind] =
                    engine::String::createWithFormat("虔诚祭祀, %s获得%s%s", prefix, amount.c_str(), word)->getString();
            } else {
                texts[kind] =
                    engine::String::createWithFormat("%s获得%s%s", prefix, replyText(row, "addvalue").c_str(), word)
                        ->getString();
            }
        }
    }
    // Every kind is written, so one without a row gets an empty text and "0" for count, criticals
    // and colour.
    for (size_t i = 0; i < kKinds; ++i) put(reply, kSacrificeKinds[i].textKey, texts[i]);
    for (size_t i = 0; i < kKinds; ++i) put(reply, kSacrificeKinds[i].countKey, formatNumber("%d", counts[i]));
    for (size_t i = 0; i < kKinds; ++i) put(reply, kSacrificeKinds[i].criticalKey, formatNumber("%d", criticals[i]));
    for (size_t i = 0; i < kKinds; ++i) put(reply, kSacrificeKinds[i].colourKey, formatNumber("%d", colours[i]));
}

const char* const kRawJade[] = {"常见璞玉", "中原璞玉", "关东璞玉", "祁连璞玉", "缅甸璞玉", "和田璞玉"};

// Returns the text to float and also stores the total under "ewai". With "baoshinum" 1 and two
// listed names that match, the total is 3.
std::string addJadeHarvest(engine::Dictionary* reply)
{
    int found = 0;
    if (engine::Array* entries = arrayForKey(reply, "rawmaterial")) {
        for (engine::Object* object : *entries) {
            auto* entry = dynamic_cast<engine::String*>(object);
            if (!entry) continue;
            std::string name = entry->getString();
            // The names are compared whole, so any markup around them has to go first.
            stripHTMLTags(name);
            for (const char* jade : kRawJade) {
                if (name == jade) {
                    ++found;
                    break;
                }
            }
        }
    }
    // Added in 64 bits so that a large "baoshinum" cannot overflow before the clamp.
    const int total = clampToInt(int64_t(replyInt(reply, "baoshinum")) + found);
    put(reply, "ewai", formatNumber("%d", total));
    return total < 1 ? std::string("收取成功！") : formatNumber("原石收取成功，额外获得%d块璞玉！", total);
}

// Lines come out in the order of the list, and a value of 0 gives none: "cooperdis" 100, "golddis"
// 0 and "legiontexdis" 5 give "银币+100" and "(军团贡献)+5".
void addLines(std::vector<std::string>& texts, engine::Dictionary* values,
              std::initializer_list<std::pair<const char*, const char*>> lines)
{
    for (const auto& [key, pattern] : lines) {
        if (int value = replyInt(values, key)) texts.push_back(formatNumber(pattern, value));
    }
}
}  // namespace

WKPromptMessageManager* WKPromptMessageManager::sharedInstance()
{
    if (!gManager) {
        gManager = new WKPromptMessageManager();
        // Registered on each creation, so a manager made again after `killInstance` is registered
        // again too.
        engine::registerSingleton(&WKPromptMessageManager::killInstance);
    }
    return gManager;
}

void WKPromptMessageManager::killInstance()
{
    WKPromptMessageManager* manager = gManager;
    // Cleared before the delete, so the global never points at a manager that is being destroyed.
    gManager = nullptr;
    delete manager;
}

// Shows nothing itself, but schemes 11, 33, 37 and 52 change the reply. A prompt gets a background
// or a layout, never both, and the picture and floating-text schemes ignore `layoutName`.
WKPromptMessageManager::Prompt WKPromptMessageManager::promptWithDict(engine::Dictionary* reply,
                                                                      WKFloatingMessageScheme scheme,
                                                                      const char* layoutName)
{
    Prompt prompt;
    // Built ahead of the switch because schemes 2, 3 and 23 share these frames.
    const std::vector<std::string> taxFrames =
        numberedFrames("ui/ccbResources/animate/zhengshou/zhengshou%d.png", 4, 1);
    switch (scheme) {
    case 2:
        prompt.background = kBackground;
        prompt.frames = taxFrames;
        addLines(prompt.texts, reply,
                 {{"cooperdis", "银币+%d"}, {"golddis", "金币+%d"}, {"legiontexdis", "(军团贡献)+%d"}});
        break;
    case 3:
        prompt.background = kBackground;
        prompt.frames = taxFrames;
        // Here the values sit one level down, in the reply's "ledto" dictionary, and not in the
        // reply itself as for scheme 2.
        addLines(prompt.texts, dictForKey(reply, "ledto"),
                 {{"s", "银币+%d"},
                  {"g", "金币+%d"},
                  {"f", "威望+%d"},
                  {"l", "民忠+%d"},
                  {"c", "征收冷却时间%d分钟"},
                  {"t", "征收次数+%d"}});
        break;
    case 14:
        prompt.sound = "music/qianghua.mp3";
        prompt.background = kBackground;
        if (replyInt(reply, "criplv") > 1) {
            prompt.frames = numberedFrames("ui/ccbResources/animate/qianghuabaoji/qianghuabaoji%d.png", 5, 2);
            prompt.texts.push_back("强化暴击，连升两级");
        } else {
            prompt.frames = numberedFrames("ui/ccbResources/animate/qianghua/qianghua%d.png", 5, 2);
            prompt.texts.push_back("装备升级成功");
        }
        break;
    case 23:
        prompt.background = kBackground;
        prompt.frames = taxFrames;
        prompt.texts.push_back("征兵成功");
        prompt.sound = "music/zhengbing.mp3";
        break;
    case 11:
        addMerchant(reply, true);
        prompt.panelLayout = layoutOr(layoutName, "ui/animation_xunbao");
        break;
    case 52:
        addMerchant(reply, false);
        prompt.panelLayout = layoutOr(layoutName, "ui/animation_qianjinxunbao");
        break;
    case 30: prompt.panelLayout = layoutOr(layoutName, "ui/animation_fangzhi"); break;
    case 33:
        addSacrifice(reply);
        prompt.panelLayout = layoutOr(layoutName, "ui/animation_jisi");
        break;
    case 37: prompt.floatingText = addJadeHarvest(reply); break;
    case 53: prompt.floatingText = "册封成功"; break;
    default:
        // Without a layout name an unlisted scheme leaves the prompt empty, and nothing is played
        // or shown.
        if (layoutName) prompt.panelLayout = layoutOr(layoutName, "");
        break;
    }
    return prompt;
}

void WKPromptMessageManager::showPromptMessagesWithDict(engine::Dictionary* reply, WKFloatingMessageScheme scheme,
                                                        const char* layoutName, bool swallowsTouches)
{
    Prompt prompt = promptWithDict(reply, scheme, layoutName);
    // Sound and floating text come ahead of the scene check, so they also happen when there is no
    // main scene.
    if (!prompt.sound.empty()) engine::AudioEngine::sharedEngine()->playEffect(prompt.sound.c_str());
    if (!prompt.floatingText.empty()) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(prompt.floatingText.c_str(),
                                                                                   engine::Color3B(255, 255, 255));
    }
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    // The reply goes along as the layout's data, including the keys added while the prompt was
    // built.
    if (!prompt.panelLayout.empty()) {
        main->showPromptMessage(prompt.panelLayout, reply, swallowsTouches);
        return;
    }
    // Schemes with only floating text, 37 and 53, end here.
    if (prompt.background.empty()) return;
    engine::Array* frames = engine::Array::create();
    for (const std::string& frame : prompt.frames) frames->addObject(engine::String::create(frame));
    engine::Array* texts = engine::Array::create();
    for (const std::string& text : prompt.texts) texts->addObject(engine::String::create(text));
    main->showPromptMessage(engine::String::create(prompt.background), frames, texts, swallowsTouches);
}
