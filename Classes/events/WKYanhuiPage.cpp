// The banquet page's replies, its poll and the end-of-banquet alert.
#include "events/WKYanhuiPage.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/WKSubView.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Reacts to the banquet page's replies by tag and keeps either the idle picture or a banquet view
// on screen. Each page data reply discards the old view, builds a new one if a banquet is on,
// checks for an end-of-banquet notice and schedules the poll that requests the page data again.
// The dinner commands do not touch the view themselves: they end in loadPageData, so the display
// changes through that one path. Taking a dinner needs two requests, the second sent from the
// reply to the first.
constexpr const char* kBanquetLayout = "ui/yanhui_all";

// A null dictionary, a missing path and a value that is not a string all read as 0, which the
// callers treat as "nothing to report".
int integerAt(engine::Dictionary* dictionary, const char* path)
{
    engine::Object* value = dictionary ? valueForKeyPathA(dictionary, path) : nullptr;
    auto* text = dynamic_cast<engine::String*>(value);
    return text ? text->intValue() : 0;
}

engine::Node* readLayout(const char* layout)
{
    engine::Ref<engine::LayoutReader> reader =
        new engine::LayoutReader(engine::NodeLoaderLibrary::sharedNodeLoaderLibrary());
    // new gives one count and the Ref adds a second; dropping the first lets the reader go when
    // this function returns. Without the release it would leak.
    reader->release();  // the Ref holds the only count
    return reader->readNodeGraphFromFile(layout);
}

}  // namespace

WKYanhuiPage* WKYanhuiPage::create()
{
    return engine::createAutoreleased<WKYanhuiPage>();
}

WKYanhuiPage::WKYanhuiPage() = default;
WKYanhuiPage::~WKYanhuiPage() = default;

const char* WKYanhuiPage::getClassName() const
{
    return "WKYanhuiPage";
}

WKSubView* WKYanhuiPage::getPanel() const { return panel_; }
void WKYanhuiPage::setPanel(WKSubView* panel) { panel_ = panel; }

void WKYanhuiPage::loopDiner(float)
{
    loadPageData();
}

void WKYanhuiPage::checkAward(engine::Dictionary* dictionary)
{
    if (!dictionary || !valueForKeyPathA(dictionary, "playerupdateinfo.dinnerover")) return;
    if (integerAt(dictionary, "playerupdateinfo.dinnerover") != 1) return;
    std::string text = "宴会结束\n";
    // Amounts that are not positive get no line. Three tokens and 500 silver give "宴会结束", "获得3军令"
    // and "获得500银币" on three lines.
    char line[64];
    if (const int tokens = integerAt(dictionary, "playerupdateinfo.dinnertoken"); tokens > 0) {
        std::snprintf(line, sizeof line, "获得%d军令\n", tokens);
        text += line;
    }
    if (const int copper = integerAt(dictionary, "playerupdateinfo.dinnercopper"); copper > 0) {
        std::snprintf(line, sizeof line, "获得%d银币", copper);
        text += line;
    }
    if (WKAlertPanel* alert = WKAlertPanel::create(text, true)) alert->show();
}

void WKYanhuiPage::__requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error)
{
    const std::string name = tag ? tag : "";
    // Three cases are kept apart: a non-empty text is an error to show, an empty but non-null text
    // ends silently at the next check, and only null counts as success.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        WKPanelPage::__requestDidFinish(tag, nullptr, error);
        if (name == "joinDinner") loadPageData();
        return;
    }
    if (error) return;

    if (name == kPageDataTag) {
        // The old view goes before the new one is added, so polls do not pile up views. Clearing
        // the member also makes getPanel return null while no banquet is shown.
        if (panel_) {
            panel_->removeFromParent();
            setPanel(nullptr);
        }
        auto* idle = dynamic_cast<engine::Sprite*>(getChildByTag(kIdlePictureTag));
        // Either value is enough: with "indinnertime" 0 and "teamstate" 1 the banquet view is
        // still built.
        if (integerForKey(dictionary, "indinnertime") == 1 || integerForKey(dictionary, "teamstate") == 1) {
            if (idle) idle->setVisible(false);
            if (auto* view = dynamic_cast<WKSubView*>(readLayout(kBanquetLayout))) {
                // The view is filled before it joins the page, so it is not added with unbound
                // controls.
                view->reloadControls(dictionary);
                addChild(view, 0, kBanquetViewTag);
                setPanel(view);
            }
        } else if (idle) {
            idle->setVisible(true);
        }
        checkAward(dictionary);
        // Scheduling again only keeps the interval: one timer however many replies come.
        schedule(engine::selector<engine::ScheduleSelector>(&WKYanhuiPage::loopDiner), kPollSeconds);
        // Leaves before setCurrentControlEnabled, so a poll reply does not re-enable a button
        // whose command is still under way.
        return;
    }

    if (name == "preTakeDinner") {
        // The second step reuses the posts of the control that started the first, so it depends on
        // that control still being the current one; without it nothing is sent.
        if (WKControlConfig* control = getCurrentControl()) {
            WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "dinner", "takeDinner",
                                                                         control->getOtherPosts(), "takeDinner", true);
        }
    } else if (name == "takeDinner") {
        loadPageData();
    } else if (name == "startGoldDinner") {
        checkAward(dictionary);
        loadPageData();
    } else {
        WKPanelPage::__requestDidFinish(tag, dictionary, error);
    }
    // Reached by the dinner commands and by tags passed to the base class.
    setCurrentControlEnabled(true);
}

WKYanhuiPageLoader* WKYanhuiPageLoader::loader()
{
    auto* made = new WKYanhuiPageLoader();
    made->autorelease();
    return made;
}

engine::Node* WKYanhuiPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    // The layout reader gets this class for the node, which is how the page's own reply handling
    // comes into a loaded layout.
    return WKYanhuiPage::create();
}
