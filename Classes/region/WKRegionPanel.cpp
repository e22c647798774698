// The area player-city pages: page data, paging, the chosen city's labels and the attack.
#include "region/WKRegionPanel.h"

#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "region/regionRequests.h"
#include "widgets/WKListControl.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

const char kOldLayout[] = "ui/diquwanjia";
const char kNewLayout[] = "ui/newWorld_diqu";
// Each number serves as both the child tag and the drawing order in replaceLabel, so the three
// must differ for one label not to remove another.
constexpr int kTitleTag = 22;
constexpr int kOwnerTag = 23;
constexpr int kLevelTag = 24;

// Shared by both page types. The class of the page is decided by the layout, so a page of another
// kind and a null from create both fail the cast and end in the log line.
template <typename Page>
Page* readPage(const char* layout, int areaId)
{
    auto* page = dynamic_cast<Page*>(WKPanelPage::create(layout));
    if (!page) {
        engine::log("region page: \"%s\" holds no area page", layout);
        return nullptr;
    }
    page->setCcbFile(layout);
    // Must come before loadPageData, which puts the stored area id into the request.
    page->setAreaId(areaId);
    page->loadPageData();
    return page;
}

// Removing the old child with this tag first keeps a single label per tag however often the text
// changes. The old one is gone even if the new label cannot be created.
void replaceLabel(engine::Node* parent, int tag, const std::string& text, float size, const engine::Point& position,
                  bool green)
{
    if (engine::Node* old = parent->getChildByTag(tag)) old->removeFromParent();
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica-Bold", size);
    if (!label) return;
    if (green) label->setColor(engine::Color3B(0, 255, 0));
    label->setPosition(position);
    parent->addChild(label, tag, tag);
}

}  // namespace

WKRegionPanel* WKRegionPanel::getPanel(int areaId)
{
    return readPage<WKRegionPanel>(kOldLayout, areaId);
}

WKRegionPanel* WKRegionPanel::create()
{
    auto* panel = new WKRegionPanel();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKRegionPanel::WKRegionPanel() = default;
WKRegionPanel::~WKRegionPanel() = default;

const char* WKRegionPanel::getClassName() const
{
    return "WKRegionPanel";
}

engine::Node* WKRegionPanel::getChildByName(const std::string& name, int index)
{
    return controlByName(name, index);
}

// An area id of 0 or less adds no "areaId" to the page request; __requestDidFinish then takes the
// area id from the reply. The posts must be set before the base method runs.
void WKRegionPanel::loadPageData()
{
    if (areaId_ > 0) {
        engine::Dictionary* posts = engine::Dictionary::create();
        posts->setObject(region::decimal(areaId_), "areaId");
        setOtherPosts(posts);
    }
    WKPanelPage::loadPageData();
}

// Asks for the cities of one scope. The "getAllCity" reply refreshes the scope count and the list
// but not scopeId_, which the caller has already moved.
void WKRegionPanel::getRegionInfo(int areaId, int scopeId)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(region::decimal(areaId), "areaId");
    parameters->setObject(region::decimal(scopeId), "scopeId");
    region::send(this, "area", "getAllCity", parameters);
}

void WKRegionPanel::showScopeTitle(const engine::Point& position)
{
    char text[32];
    // The longest int takes 11 characters, so with the space, the sign in UTF-8 and the closing
    // zero the text needs 16 of the 32 bytes.
    std::snprintf(text, sizeof text, "%d 区", scopeId_);
    replaceLabel(this, kTitleTag, text, 24, position, false);
}

void WKRegionPanel::controlAction(engine::Object* control)
{
    // A tap on the list goes to the base handling first and "cityDict" is read from the root
    // dictionary afterwards, so the labels follow what that handling leaves there. Without a city
    // the old labels stay.
    if (dynamic_cast<WKListControl*>(control)) {
        WKView::controlAction(control);
        engine::Dictionary* city = dictForKey(getRootDict(), "cityDict");
        if (!city) return;
        replaceLabel(this, kOwnerTag, region::textAt(city, "playername"), 26, engine::Point(620, 390), true);
        char level[32];
        std::snprintf(level, sizeof level, "%d 级", region::intAt(city, "citylevel"));
        replaceLabel(this, kLevelTag, level, 26, engine::Point(620, 350), true);
        return;
    }
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config || config->getName().empty()) return;
    const std::string& name = config->getName();
    if (name == "up") {
        // Paging stops at the ends but still sends a request: "up" in scope 1 asks for scope 1
        // again, and "down" in scope 5 of 5 asks for scope 5.
        scopeId_ = std::max(scopeId_ - 1, 1);
        getRegionInfo(areaId_, scopeId_);
    } else if (name == "down") {
        scopeId_ = std::min(scopeId_ + 1, scopeCount_);
        getRegionInfo(areaId_, scopeId_);
    }
    // Runs for every named control, after any change of scopeId_, so the title shows the new scope
    // before its cities arrive.
    showScopeTitle(pagingTitlePosition());
    if (name == "close") {
        // The title was drawn again just above, so it is taken off here before the page itself is
        // removed.
        if (engine::Node* title = getChildByTag(kTitleTag)) title->removeFromParent();
        engine::Ref<WKRegionPanel> keep(this);
        removeFromParent();
    } else if (name == "attack") {
        attack();
    }
}

// Used for the chosen row and for the resend after a recovery. A null city is ignored.
void WKRegionPanel::attackCity(engine::Dictionary* city)
{
    if (!city) return;
    int cityId = 0;
    int scopeId = 0;
    int areaId = 0;
    if (!region::readPlainInteger(region::textAt(city, "cityid"), &cityId) ||
        !region::readPlainInteger(region::textAt(city, "scopeid"), &scopeId) ||
        !region::readPlainInteger(region::textAt(city, "areaid"), &areaId)) {
        engine::log("region page: the city's ids are not plain integers; nothing sent");
        return;
    }
    // Remembered only once all ids have been read, so a city with a bad id does not replace the
    // previous target.
    attackTarget_ = city;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(region::decimal(cityId), "cityId");
    parameters->setObject(region::decimal(scopeId), "scopeId");
    parameters->setObject(region::decimal(areaId), "areaId");
    region::send(this, "world", "attackOtherAreaCity", parameters);
}

void WKRegionPanel::attack()
{
    attackCity(dictForKey(getRootDict(), "cityDict"));
}

// Accepting the recovery alert leads here; the attack itself is repeated later, on the
// "cdRecoverConfirm" reply.
void WKRegionPanel::clearTokenCD(engine::Object*, unsigned)
{
    region::send(this, "battle", "cdRecoverConfirm", nullptr);
}

// A cooldown refusal keeps its text and asks for the recovery cost, another error text is shown,
// and an empty error ends silently. With a null error the tag decides how the reply is used.
void WKRegionPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error && *error) {
        if (region::isCooldownRefusal(error)) {
            refusalText_ = error;
            region::send(this, "battle", "cdRecover", nullptr);
        } else {
            region::showAlert(error);
        }
        return;
    }
    if (error) return;
    const std::string name = tag ? tag : "";
    if (name == kPageDataTag) {
        engine::Dictionary* area = dictForKey(data, "area");
        scopeCount_ = region::intAt(area, "scopecount");
        areaId_ = region::intAt(area, "areaid");
        // A scope element holding only its id arrives lifted into the reply itself.
        if (engine::Dictionary* scope = dictForKey(data, "scope")) scopeId_ = region::intAt(scope, "scopeid");
        else if (data && data->objectForKey("scopeid")) scopeId_ = region::intAt(data, "scopeid");
        // Copied to the top level of the reply before reloadControls, which is given the whole
        // reply and not the "area" part.
        if (data) data->setObject(engine::String::create(region::textAt(area, "areaname")), "areaname");
        showScopeTitle(pageDataTitlePosition());
        reloadControls(data);
    } else if (name == "getAllCity") {
        scopeCount_ = region::intAt(data, "scopecount");
        reloadControls(data);
    } else if (name == "attackOtherAreaCity") {
        region::playFight(data, "singleBattle_a");
        close();
    } else if (name == "cdRecover") {
        // With no cost there is nothing to confirm, so the stored refusal is shown to explain why
        // the attack did not go.
        if (region::intAt(data, "cost") < 1) {
            if (!refusalText_.empty()) region::showAlert(refusalText_);
            return;
        }
        WKAlertPanel* confirm = WKAlertPanel::create(
            WKAlertPanelStyleOther, region::recoveryQuestion(region::textAt(data, "cost")), true, this,
            engine::selector<engine::ControlSelector>(&WKRegionPanel::clearTokenCD));
        if (confirm) confirm->show();
    } else if (name == "cdRecoverConfirm") {
        // The city whose attack was refused, not a row tapped since.
        engine::Ref<engine::Dictionary> target = attackTarget_;
        // Without a remembered target the city now in the root dictionary is attacked. The local
        // reference keeps the dictionary alive while attackCity assigns attackTarget_ again.
        attackCity(target ? target.get() : dictForKey(getRootDict(), "cityDict"));
    }
}

// --- The new world's twin ---

WKNewRegionPanel* WKNewRegionPanel::getnewPanel(int areaId)
{
    return readPage<WKNewRegionPanel>(kNewLayout, areaId);
}

// The same page type as getnewPanel, but read from the old layout; that layout must produce a
// WKNewRegionPanel or the result is null.
WKNewRegionPanel* WKNewRegionPanel::getPanel(int areaId)
{
    return readPage<WKNewRegionPanel>(kOldLayout, areaId);
}

WKNewRegionPanel* WKNewRegionPanel::create()
{
    auto* panel = new WKNewRegionPanel();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

const char* WKNewRegionPanel::getClassName() const
{
    return "WKNewRegionPanel";
}

// Empty, so readPage only stores the layout name and the area id on this page and its last step
// sends no request.
void WKNewRegionPanel::loadPageData() {}

void WKNewRegionPanel::xuanzhong() {}
