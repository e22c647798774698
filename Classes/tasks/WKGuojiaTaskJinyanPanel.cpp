// The national advice panel.
#include "tasks/WKGuojiaTaskJinyanPanel.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"
#include "tasks/nationalTaskTexts.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
// Row i has button tag 100 * i + 110 and picture tag 100 * i + 111; the two arrays must keep the
// same row order.
const int kRowButtonTags[] = {110, 210, 310};
const int kPictureTags[] = {111, 211, 311};

// A null tag matches nothing and does not reach strcmp.
bool tagged(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

}  // namespace

WKGuojiaTaskJinyanPanel* WKGuojiaTaskJinyanPanel::create(const std::string& layout, engine::Dictionary* data)
{
    // A bare layout name gets the "ui/" folder in front; one that already has a slash is used as
    // it stands.
    const std::string file = layout.find('/') == std::string::npos ? "ui/" + layout : layout;
    return engine::createAutoreleased<WKGuojiaTaskJinyanPanel>(file, data);
}

WKGuojiaTaskJinyanPanel::WKGuojiaTaskJinyanPanel() = default;

WKGuojiaTaskJinyanPanel::~WKGuojiaTaskJinyanPanel() = default;

const char* WKGuojiaTaskJinyanPanel::getClassName() const
{
    return "WKGuojiaTaskJinyanPanel";
}

void WKGuojiaTaskJinyanPanel::show()
{
    WKPanel::show(nullptr);
    // The rows are filled later, when the reply reaches dealDict. Until then shown_ decides
    // whether the send button does anything.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "nation", "getPersonalNationSuggest", nullptr,
                                                                 "getPersonalNationSuggest", true);
    engine::Node* content = getContentView();
    if (!content) return;
    if (auto* send = dynamic_cast<WKButton*>(content->getChildByTag(kSendButtonTag))) {
        send->addTargetWithActionForControlEvents(
            this, engine::selector<engine::ControlSelector>(&WKGuojiaTaskJinyanPanel::btnTapped),
            engine::kControlEventTouchUpInside);
    }
    // The tags must be those of kRowButtonTags, because btnTapped finds the row by them: 110 is
    // row 0, 210 row 1, 310 row 2.
    addTypeButton(engine::Point(57, 300), 110);
    addTypeButton(engine::Point(57, 212), 210);
    addTypeButton(engine::Point(57, 122), 310);
}

void WKGuojiaTaskJinyanPanel::addTypeButton(const engine::Point& point, int tag)
{
    engine::Node* content = getContentView();
    WKButton* button = WKButton::create();
    if (!content || !button) return;
    button->setPreferredSize(engine::Size(593, 93));
    button->setContentSize(engine::Size(593, 93));
    button->setAnchorPoint(engine::Point(0, 0));
    button->setPosition(point);
    button->addTargetWithActionForControlEvents(
        this, engine::selector<engine::ControlSelector>(&WKGuojiaTaskJinyanPanel::btnTapped),
        engine::kControlEventTouchUpInside);
    button->setTag(tag);
    // The high order of 99 puts the button above the layout's controls of lower order, so that it
    // covers its row.
    content->addChild(button, 99, tag);
}

// An error text is shown and ends the handling, so a failed send leaves the panel open with its
// rows unchanged. The first load and a refresh fill the rows the same way; a completed send closes
// the panel.
void WKGuojiaTaskJinyanPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (tagged(tag, "getPersonalNationSuggest") || tagged(tag, "refreshPersonalNationSuggest")) {
        dealDict(data);
    } else if (tagged(tag, "sendNationSuggest")) {
        // Set before close() so that it already holds while the panel closes.
        hasChanged = true;
        close();
    }
}

// Takes over a successful refresh completely: it fills the rows, enables the page's current
// control again and skips the base class. Other replies, and a refresh that failed, go on to
// WKDetailPanel.
void WKGuojiaTaskJinyanPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (!(error && *error) && tagged(tag, "refreshPersonalNationSuggest")) {
        dealDict(data);
        if (WKInfoPanelPage* page = getContentView()) page->setCurrentControlEnabled(true);
        return;
    }
    WKDetailPanel::__requestDidFinish(tag, data, error);
}

void WKGuojiaTaskJinyanPanel::reloadTag(int tag, engine::Dictionary* data)
{
    engine::Node* content = getContentView();
    // A tag whose control has no config is skipped, so a layout need not carry every tag.
    if (WKControlConfig* config = content ? configOf(content->getChildByTag(tag)) : nullptr) config->reloadData(data);
}

void WKGuojiaTaskJinyanPanel::dealDict(engine::Dictionary* reply)
{
    engine::Array* advice = reply ? arrayForKey(reply, "jinyan.nationtask") : nullptr;
    // A reply without the list leaves the rows and the selection as they were.
    if (!advice) return;
    for (int i = 0; i < kRows; ++i) {
        auto* entry = static_cast<unsigned>(i) < advice->count()
                          ? dynamic_cast<engine::Dictionary*>(advice->objectAtIndex(static_cast<unsigned>(i)))
                          : nullptr;
        // A row without an advice is emptied: no id or cost of an earlier set stays behind.
        engine::Dictionary* shown = entry ? entry : engine::Dictionary::create();
        // Must come before the controls reload, since they read "reward_str" from this same entry.
        if (entry) entry->setObject(getRewardStr(entry), "reward_str");
        // Row 1 reloads tags 201 to 204, row 2 tags 301 to 304.
        for (int tag = 100 * i + 101; tag <= 100 * i + 104; ++tag) reloadTag(tag, shown);
        int id = 0;
        // A row counts as shown only when its id is a plain integer. Both the send button and the
        // confirmation test this flag, so the 0 stored otherwise is not sent.
        shown_[i] = entry && plainIdOf(entry->valueForKey("id")->getString(), &id);
        ids_[i] = shown_[i] ? id : 0;
        costs_[i] = entry ? entry->valueForKey("cost")->intValue() : 0;
    }
    reloadTag(kWholeReplyTag, reply);
    // Each filled set starts with the first row picked, also after a refresh, so an earlier choice
    // does not carry over to new advice.
    pick(0);
}

// Keeps the choice and shows it by opacity alone: the picked row's picture at 255, the others at
// 0. The row must be from 0 to kRows - 1, because selectedIndex_ later indexes the row arrays
// unchecked.
void WKGuojiaTaskJinyanPanel::pick(int row)
{
    selectedIndex_ = row;
    engine::Node* content = getContentView();
    for (int i = 0; i < kRows; ++i) {
        engine::Node* picture = content ? content->getChildByTag(kPictureTags[i]) : nullptr;
        if (picture) picture->setOpacity(i == row ? 255 : 0);
    }
}

void WKGuojiaTaskJinyanPanel::btnTapped(engine::Object* sender, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kSendButtonTag) {
        if (!shown_[selectedIndex_]) return;  // nothing to send yet
        // A cost of 50 reads "您确定要花费50金币进言吗？". Nothing is sent yet; the alert's button calls
        // sureJinyan.
        const std::string text = "您确定要花费" + std::to_string(costs_[selectedIndex_]) + "金币进言吗？";
        WKAlertPanel* alert = WKAlertPanel::create(
            text, true, this, engine::selector<engine::ControlSelector>(&WKGuojiaTaskJinyanPanel::sureJinyan), false);
        if (alert) alert->show();
        return;
    }
    // A tag that belongs to no row changes nothing.
    for (int i = 0; i < kRows; ++i) {
        if (node->getTag() == kRowButtonTags[i]) pick(i);
    }
}

void WKGuojiaTaskJinyanPanel::sureJinyan(engine::Object*, unsigned)
{
    // Tested again because the alert carries no row of its own: the flag, the selection and the id
    // are read now, and a reply may have refilled the rows since the question was asked.
    if (!shown_[selectedIndex_]) return;
    engine::Dictionary* posts = engine::Dictionary::create();
    posts->setObject(engine::String::createWithFormat("%d", ids_[selectedIndex_]), "jinyanId");
    // The last argument pair's tag comes back in requestDidFinish, where "sendNationSuggest"
    // closes the panel.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "nation", "sendNationSuggest", posts,
                                                                 "sendNationSuggest", true);
}
