// The investment popup: the offers in the reply's order, the chosen one sent, the reply.
#include "region/WKRegionTouziPanel.h"

#include "core/keyPaths.h"
#include "core/screenScale.h"
#include "framework/WKControlConfig.h"
#include "widgets/WKRadioOptionControl.h"
#include "core/TarvoMainScene.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "region/regionRequests.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
// Indexed by an offer's position in the reply, so the entries must stay in the reply's order. Each
// holds a single %s, which takes the silver text of that offer.
const char* const kOfferTexts[] = {"1繁荣度 需要投资%s银币", "5繁荣度 需要投资%s银币", "10繁荣度 需要投资%s银币"};
}

// The new panel starts with one reference. A failed init gives it up at once, otherwise
// autorelease does so later, so a caller that wants to keep the panel must retain it or show it.
WKRegionTouziPanel* WKRegionTouziPanel::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKRegionTouziPanel();
    if (!panel->WKInfoPanel::init(layout ? layout : "", data, nullptr)) {
        panel->release();
        return nullptr;
    }
    engine::Array* texts = engine::Array::create();
    if (engine::Dictionary* offers = dictForKey(data, "invest")) {
        // The children's order in the reply, not their names, says which offer is which.
        int position = 0;
        for (const engine::DictElement& offer : *offers) {
            // There are only three texts, so a fourth offer has to end the loop before it reads
            // past kOfferTexts.
            if (position == 3) break;
            char text[160];
            std::snprintf(text, sizeof text, kOfferTexts[position], region::textOf(offer.getObject()).c_str());
            texts->addObject(engine::String::create(text));
            ++position;
        }
    }
    // The control stacks its items upward: reversed, the first offer stands on top.
    engine::Array* reversed = engine::Array::create();
    // The index is unsigned, so the loop counts from count() down to 1 and reads i - 1; a test for
    // i >= 0 would never end. Offers A, B, C are added as C, B, A, and an empty list adds nothing.
    for (unsigned i = texts->count(); i > 0; --i) reversed->addObject(texts->objectAtIndex(i - 1));
    if (WKRadioOptionControl* options = WKRadioOptionControl::create(reversed, false)) {
        options->setPosition(engine::Point(100, 200));
        panel->addChild(options);
        panel->setRandioControl(options);
    }
    panel->autorelease();
    return panel;
}

WKRegionTouziPanel::WKRegionTouziPanel() = default;
WKRegionTouziPanel::~WKRegionTouziPanel() = default;

const char* WKRegionTouziPanel::getClassName() const
{
    return "WKRegionTouziPanel";
}

WKRadioOptionControl* WKRegionTouziPanel::getRandioControl() const { return randioControl_; }
void WKRegionTouziPanel::setRandioControl(WKRadioOptionControl* control) { randioControl_ = control; }

void WKRegionTouziPanel::customDict() {}

engine::Node* WKRegionTouziPanel::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

void WKRegionTouziPanel::show()
{
    WKPanel::show(nullptr);
}

int WKRegionTouziPanel::chosenInvestType() const
{
    // The sum is held between 1 and 3, so the server gets a valid offer number even for an index
    // outside the list: 0 gives 1, 2 gives 3, and -1 also gives 1.
    const int index = randioControl_ ? randioControl_->selectedIndex() : 0;
    return std::max(1, std::min(index + 1, 3));
}

void WKRegionTouziPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    const std::string name = config ? config->getName() : std::string();
    // close() may drop the last other reference to the panel. This one keeps it, and with it a
    // tapped control that belongs to it, alive until the tutorial call at the end.
    engine::Ref<WKRegionTouziPanel> keep(this);
    if (name == "queding") {
        int areaId = 0;
        const std::string area = region::textAt(getInfo(), "areaid");
        // The area id is checked before anything is sent: "12" goes out as areaId 12, while "" or
        // "12a" only writes the log line. The panel stays open after sending, and requestDidFinish
        // closes it once the investment succeeds.
        if (region::readPlainInteger(area, &areaId)) {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(region::decimal(areaId), "areaId");
            parameters->setObject(region::decimal(chosenInvestType()), "investType");
            region::send(this, "world", "investArea", parameters);
        } else {
            engine::log("investment: area id \"%s\" is not a plain integer; nothing sent", area.c_str());
        }
    } else if (name == "quxiao") {
        close();
    }
    if (auto* node = dynamic_cast<engine::Node*>(control)) WKGuideManager::sharedInstance()->processNode(node);
}

void WKRegionTouziPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Any non-null error counts as a refusal, even an empty one, which just shows no alert. The
    // panel stays open so that the player can choose again.
    if (error) {
        if (*error) region::showAlert(error);
        return;
    }
    if (!tag || std::string(tag) != "investArea") return;
    char text[128];
    std::snprintf(text, sizeof text, "投资成功，获得%d威望", region::intAt(data, "prestige"));
    engine::Array* messages = engine::Array::create();
    messages->addObject(WKFloatingMessageInfo::create("tongyong_pic_piaoweiwang.png", text, engine::Color3B(255, 255, 255)));
    // The message is handed to the main scene rather than to this panel, which closes right after
    // it. Without a main scene the panel still closes, unannounced.
    if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->showFloatingMessages(messages);
    engine::Ref<WKRegionTouziPanel> keep(this);
    close();
}
