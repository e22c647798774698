/*
 * Holds one strategy-guide address shared by all panels and hands it to the browser hook when the
 * control named "strategy" fires. The address is stored unchecked and tested at each press, so a
 * refused one shows up only then, as a log line.
 */
#include "tutorial/WKGuidePackPanel.h"

#include "engine/base/Log.h"
#include "framework/WKControlConfig.h"
#include "tutorial/guideHooks.h"

namespace {

std::string& strategyURL()
{
    static std::string url = WKGuidePackPanel::kDefaultStrategyURL;
    return url;
}

}  // namespace

WKGuidePackPanel* WKGuidePackPanel::create(const std::string& layoutFile, engine::Dictionary* data)
{
    auto* panel = new WKGuidePackPanel();
    if (!panel->init(layoutFile, data, nullptr)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

void WKGuidePackPanel::setStrategyURL(const std::string& url)
{
    strategyURL() = url;
}

const std::string& WKGuidePackPanel::getStrategyURL()
{
    return strategyURL();
}

bool WKGuidePackPanel::isOpenableURL(const std::string& url)
{
    size_t start = 0;
    if (url.compare(0, 7, "http://") == 0) {
        start = 7;
    } else if (url.compare(0, 8, "https://") == 0) {
        start = 8;
    } else {
        return false;
    }
    // Read as unsigned, so bytes from 0x80 up do not turn negative and fail here; they may stand
    // in the path but not in the host.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    const size_t end = url.find_first_of("/?#", start);
    const std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (host.empty() || host.find('@') != std::string::npos) return false;
    return host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") ==
           std::string::npos;
}

const char* WKGuidePackPanel::getClassName() const
{
    return "WKGuidePackPanel";
}

void WKGuidePackPanel::controlAction(engine::Object* sender)
{
    auto* control = dynamic_cast<WKControlConfig*>(sender);
    if (!control || control->getName() != "strategy") return;
    const std::string& url = getStrategyURL();
    if (!isOpenableURL(url)) {
        engine::log("guide pack: strategy-guide address refused");
        return;
    }
    openGuideBrowser(url);
}
