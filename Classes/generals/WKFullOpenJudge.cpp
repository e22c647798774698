// The training page's preparation of its data and its rapid-training cooldown alert.
#include "generals/WKFullOpenJudge.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Clock.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Spreads page-wide training values onto the places where the controls look them up, before the
// base page binds the data. reloadControls first flattens the trainer tiers into numbered keys,
// then copies cooldown and position values onto the general rows. Cooldown ends are 32-bit clock
// values that wrap, so they are made by cooldownEnd and read back by cooldownLeft. A refusal
// because of the cooldown is answered here with an alert; other results go to the base page.
constexpr const char* kCooldownError = "突飞猛进的CD还没有冷却";
constexpr const char* kCooldownText = "主公，突飞时间还未冷却，请耐心等待。";
constexpr int kTierCount = 5;
constexpr const char* kTierTexts[kTierCount] = {"经验增加", "经验暴击", "暴击倍数", "返突飞令", "两次突飞"};

engine::String* number(int value)
{
    // The longest int, "-2147483648", takes 12 bytes with its terminator, so 16 suffice.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return engine::String::create(text);
}

std::string keyWithNumber(const char* key, int n)
{
    return key + std::to_string(n);
}

// Unsigned, so that the wrap is defined.
uint32_t clockMs32()
{
    // Multiplied in 64 bits, then cut to the low 32: 5,000,000 seconds become 5,000,000,000 ms and
    // leave 705,032,704. The value starts over about every 49.7 days.
    return static_cast<uint32_t>(static_cast<uint64_t>(engine::Clock::current()->now().seconds) * 1000u);
}

int playerLevel()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without player info the level is 0, which leaves any tier with a limit of 1 or more closed.
    return player ? player->getPlayerlevel() : 0;
}

void flattenTiers(engine::Dictionary* data)
{
    engine::Dictionary* trainers = dictForKey(data, "trainers");
    if (!trainers) return;
    const int level = playerLevel();
    // Stays true when there are no tiers, so "mark" is then "1"; without "trainers" the mark is
    // not written at all.
    bool allOpen = true;
    engine::Array* tiers = arrayForKey(trainers, "trainer");
    if (tiers) {
        int j = 0;
        for (engine::Object* object : *tiers) {
            auto* tier = dynamic_cast<engine::Dictionary*>(object);
            const int lvlimit = integerForKey(tier, "lvlimit");
            const int times = integerForKey(tier, "times");
            // Just the first five tiers get numbered keys (lvlimit1 to lvlimit5) and a text; later
            // ones still count towards the mark.
            if (j < kTierCount) {
                data->setObject(number(lvlimit), keyWithNumber("lvlimit", j + 1));
                data->setObject(number(times), keyWithNumber("trainTimes", j + 1));
                if (tier) tier->setObject(engine::String::create(kTierTexts[j]), "desc");
            }
            engine::log("lvlimit : %d", lvlimit);
            // A limit equal to the level is open: at level 20, limits 10 and 20 pass while 30
            // turns the mark to "0".
            if (level < lvlimit) allOpen = false;
            if (tier) tier->setObject(number(level), "playerlevel");
            ++j;
        }
    }
    data->setObject(engine::String::create(allOpen ? "1" : "0"), "mark");
}

void enrichGenerals(engine::Dictionary* data)
{
    engine::Array* generals = arrayForKey(data, "general");
    if (!generals) return;

    // Indexed by position id up front, so each general needs one lookup; for a repeated id the
    // last level wins.
    std::map<std::string, std::string> positionLevels;
    if (engine::Array* positions = arrayForKey(data, "trainpos")) {
        for (engine::Object* object : *positions) {
            auto* position = dynamic_cast<engine::Dictionary*>(object);
            if (!position) continue;
            positionLevels[position->valueForKey("trainposid")->getString()] =
                position->valueForKey("trainposlevel")->getString();
        }
    }

    const int tfnum = integerForKey(data, "tfnum");
    // Computed once before the loop, so the rows share one end even if the clock ticks meanwhile.
    const int endcd = WKFullOpenJudge::cooldownEnd(integerForKey(data, "cd"));
    engine::Object* cd = data->objectForKey("cd");
    engine::Object* cdflag = data->objectForKey("cdflag");
    for (engine::Object* object : *generals) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (!row) continue;
        row->setObject(number(tfnum), "tfnum");
        // Page values replace the row's own; when the page has none, the row keeps what it had.
        if (cd) row->setObject(cd, "cd");
        if (cdflag) row->setObject(cdflag, "cdflag");
        row->setObject(number(endcd), "endcd");
        if (integerForKey(row, "trainflag") == 1) {
            // A general in training at a position that is not listed gets an empty level.
            const auto found = positionLevels.find(row->valueForKey("trainposid")->getString());
            row->setObject(engine::String::create(found == positionLevels.end() ? "" : found->second),
                           "trainposlevel");
        }
    }
}

}  // namespace

WKFullOpenJudge* WKFullOpenJudge::create()
{
    return engine::createAutoreleased<WKFullOpenJudge>();
}

WKFullOpenJudge::WKFullOpenJudge() = default;
WKFullOpenJudge::~WKFullOpenJudge() = default;

const char* WKFullOpenJudge::getClassName() const
{
    return "WKFullOpenJudge";
}

int WKFullOpenJudge::cooldownEnd(int cooldownMs)
{
    // The sum may wrap and come out negative, so an end has meaning just as input to cooldownLeft,
    // not in a direct comparison.
    return static_cast<int>(clockMs32() + static_cast<uint32_t>(cooldownMs));
}

int WKFullOpenJudge::cooldownLeft(int end)
{
    // Unsigned subtraction bridges the wrap: an end of 704 at clock 4,294,967,000 leaves 1000 ms.
    // The signed reading limits this to spans below 2^31 ms, about 24.8 days.
    const auto left = static_cast<int>(static_cast<uint32_t>(end) - clockMs32());
    return left < 0 ? 0 : left;
}

void WKFullOpenJudge::reloadControls(engine::Dictionary* data)
{
    if (data) {
        flattenTiers(data);
        enrichGenerals(data);
    }
    // Runs for null data too, and after the preparation, so that controls are bound to the
    // completed rows.
    WKPanelPage::reloadControls(data);
}

void WKFullOpenJudge::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Matched as a substring, so the refusal is recognised even with other text around it.
    if (error && std::strstr(error, kCooldownError)) {
        if (WKAlertPanel* alert = WKAlertPanel::create(kCooldownText, false)) alert->show();
        // The base handler is skipped on this path, so the control is enabled again here.
        setCurrentControlEnabled(true);
        return;
    }
    WKPanelPage::__requestDidFinish(tag, data, error);
}
