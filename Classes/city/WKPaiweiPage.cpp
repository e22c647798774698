// The nobility page: vacant seats filled in, the greeting or hint by the player's seat, the
// nation tabs and the other nations' officers.
#include "city/WKPaiweiPage.h"

#include "city/WKCefengPanel.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"
#include "framework/WKDetailPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Control.h"

#include <cstring>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kNationOfficerTag = "getNationOfficer";
constexpr const char* kAttackerTag = "getAttacker";
constexpr const char* kAppointmentLayout = "ui/paiwei_cefeng";
constexpr int kDukeSeats = 4;
constexpr const char* kVacantName = "空缺中";

// Selected-state pictures of the tabs of nations 1 to 3.
const char* const kTabPictures[] = {
    "ui/ccbResources/paiwei/paiwei_pic_wei2.png",
    "ui/ccbResources/paiwei/paiwei_pic_shu2.png",
    "ui/ccbResources/paiwei/paiwei_pic_wu2.png",
};

bool hasText(const char* text)
{
    return text && *text;
}

bool named(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

const std::string& textOf(engine::Dictionary* row, const char* key)
{
    return row->valueForKey(key)->getString();
}

// "魏", "蜀" or "吴" for nations 1 to 3; "" for any other.
const char* nationName(int nation)
{
    static const char* const kNames[] = {"魏", "蜀", "吴"};
    return nation >= 1 && nation <= 3 ? kNames[nation - 1] : "";
}

WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

void setText(engine::Dictionary* reply, const char* key, const std::string& text)
{
    reply->setObject(engine::String::create(text), key);
}

// Builds the row for an empty seat: the name says vacant, level and prestige show dashes, and
// officePosId is 0 for the king or 1 to 4 for a duke seat.
engine::Dictionary* vacancyRow(const char* seat, int officePosId)
{
    engine::Dictionary* row = engine::Dictionary::create();
    setText(row, "playerid", "-1");
    setText(row, "playername", kVacantName);
    setText(row, "playerlevel", "--");
    setText(row, "prestige", "--");
    setText(row, "pos", seat);
    setText(row, "officePosId", std::to_string(officePosId));
    return row;
}

}  // namespace

// Turns the row's pos into the text that both lists store as pos_name. A pos of 2 gives "2", while
// 7 falls through to the row's officername; a 0 depends on the player's own nation, not on one in
// the row.
std::string getZhiwei1(engine::Dictionary* row)
{
    if (!row) return "已撤封";
    engine::String* pos = row->valueForKey("pos");
    // Tested before the number is read, because an empty pos must not pass for the king's seat 0.
    if (pos->getString().empty()) return textOf(row, "officername");
    const int seat = pos->intValue();
    if (seat == 0) {
        if (!player()) {
            engine::log("nobility: no player record for the king's seat");
            return std::string();
        }
        const int nation = player()->getNation();
        return nation >= 1 && nation <= 3 ? "0" : "已撤封";
    }
    if (seat >= 1 && seat <= 3) return std::to_string(seat);
    return textOf(row, "officername");
}

// --- Life cycle ---

WKPaiweiPage* WKPaiweiPage::create()
{
    return engine::createAutoreleased<WKPaiweiPage>();
}

WKPaiweiPage::WKPaiweiPage() = default;
WKPaiweiPage::~WKPaiweiPage() = default;

bool WKPaiweiPage::init()
{
    if (!WKPanelPage::init()) return false;
    selectedNation_ = 0;
    kingSeen_ = false;
    InfoPanel_ = nullptr;
    return true;
}

const char* WKPaiweiPage::getClassName() const
{
    return "WKPaiweiPage";
}

WKDetailPanel* WKPaiweiPage::getInfoPanel() const
{
    return InfoPanel_;
}

void WKPaiweiPage::setInfoPanel(WKDetailPanel* panel)
{
    InfoPanel_ = panel;
}

// --- Children ---

void WKPaiweiPage::setChildVisible(int tag, bool visible)
{
    if (engine::Node* child = getChildByTag(tag)) child->setVisible(visible);
}

// Selects one tab and deselects the other two in the same pass; a nation outside 1 to 3 leaves
// none selected.
void WKPaiweiPage::selectTab(int nation)
{
    for (int n = 1; n <= 3; ++n) {
        if (auto* tab = dynamic_cast<WKButton*>(getChildByTag(kNationTabTag + n))) tab->setSelected(n == nation);
    }
}

void WKPaiweiPage::bindButtons()
{
    const auto action = engine::selector<engine::ControlSelector>(&WKPaiweiPage::btnTappedForEvents);
    for (int n = 1; n <= 3; ++n) {
        auto* tab = dynamic_cast<WKButton*>(getChildByTag(kNationTabTag + n));
        if (!tab) continue;
        // bindButtons runs on each page data reply, so the old binding is taken off first;
        // otherwise a tap after a second load could call the handler twice.
        tab->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        tab->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        if (engine::Scale9Sprite* picture = engine::Scale9Sprite::create(kTabPictures[n - 1])) {
            tab->setBackgroundSpriteForState(picture, engine::kControlStateSelected);
        }
        tab->setSelected(false);
    }
    if (auto* confer = dynamic_cast<WKButton*>(getChildByTag(kConferButtonTag))) {
        confer->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        confer->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
    }
}

void WKPaiweiPage::showAlert(const char* text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
}

// --- Replies ---

void WKPaiweiPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // The replies of the page's own requests; a failed one changes nothing on the page.
    const bool own = named(tag, kPageDataTag) || named(tag, kNationOfficerTag) || named(tag, kAttackerTag);
    // Checked before dispatch, so the lists, tabs and hint stay as they were and only the error
    // text is shown.
    if (own && hasText(error)) {
        showAlert(error);
        return;
    }
    // nobilityDidLoad and officersDidLoad call through player() unchecked and rely on this guard.
    if (own && !player()) {
        engine::log("nobility: no player record, the reply is not shown (%s)", tag);
        return;
    }
    if (named(tag, kPageDataTag)) {
        // Both load methods write keys into the reply, so a null one is replaced by an empty
        // dictionary. With no king seen so far, that yields a king vacancy and four duke
        // vacancies.
        nobilityDidLoad(data ? data : engine::Dictionary::create());
    } else if (named(tag, kNationOfficerTag)) {
        engine::Node* control = getChildByTag(kOfficerControlTag);
        if (WKControlConfig* config = configOf(control)) {
            // Reloads only the officer control and leaves the lists alone; nobilityDidLoad sent
            // the request, and officersDidLoad hides the control again.
            config->reloadData(data);
            control->setVisible(true);
        }
    } else if (named(tag, kAttackerTag)) {
        officersDidLoad(data ? data : engine::Dictionary::create());
    } else {
        WKPanelPage::__requestDidFinish(tag, data, error);
        if (tag) setCurrentControlEnabled(true);
    }
}

void WKPaiweiPage::nobilityDidLoad(engine::Dictionary* data)
{
    bindButtons();
    setChildVisible(kOfficerListTag, false);
    setChildVisible(kNobilityListTag, true);
    WKPlayerInfo* info = player();
    const int nation = info->getNation();
    selectTab(nation);
    selectedNation_ = nation;

    // The vacancy rows go into the reply's own array, which a lone row does not come as.
    engine::Array* rows = arrayForKey(data, "player");
    if (!rows) rows = engine::Array::create();
    data->setObject(rows, "player");

    // Duke seats fill in row order, so the filled ones are always the first `dukeCount`.
    int dukeCount = 0;
    // Index of the row after which the vacant duke seats go: the last counted duke, or the king
    // while no duke is seen, or -1 to put them at the front.
    int mark = -1;
    for (unsigned j = 0; j < rows->count(); ++j) {
        auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(j));
        if (!row) continue;
        setText(row, "pos_name", getZhiwei1(row));
        engine::String* pos = row->valueForKey("pos");
        const bool seated = !pos->getString().empty();
        if (seated && pos->intValue() == 0) {
            kingSeen_ = true;
            // A king sets the place only while it is unset, so a king listed after dukes cannot
            // pull it away from the last duke.
            if (mark == -1) mark = static_cast<int>(j);
        }
        // A fifth row with seat 1 is neither counted nor allowed to move the place, and the loop
        // further down then adds no vacancies.
        if (pos->intValue() == 1 && dukeCount < kDukeSeats) {
            ++dukeCount;
            mark = static_cast<int>(j);
        }
        // Brings the player record's seat up to date from the reply before the hint below reads
        // it; a player not in the rows keeps the recorded seat.
        if (seated && row->valueForKey("playerid")->intValue() == info->getPlayerid()) {
            info->setOfficerPos(pos->intValue());
        }
    }

    if (auto* hint = dynamic_cast<engine::LabelTTF*>(getChildByTag(kHintLabelTag))) {
        const int seat = info->getOfficerPos();
        // Seats 0 and 1, king and duke, see the confer button and their quota in the hint; a
        // higher seat sees a hint about challenging instead.
        if (seat > 1) {
            hint->setString(kingSeen_ ? "挑战国王或者公爵，主公可取而代之!"
                                      : "国王产生后，81级以上且官拜大都督10的玩家，可以对爵位发起挑战。");
            setChildVisible(kConferButtonTag, false);
        } else {
            const std::string name = nationName(selectedNation_);
            hint->setString(seat == 0 ? "尊敬的" + name + "王，您可册封12名侯爵" : "尊敬的" + name + "公，您可册封6名伯爵");
            setChildVisible(kConferButtonTag, true);
        }
    }

    // Inserted from the last seat down at one place, the vacancies read in ascending order.
    for (int k = kDukeSeats - 1; k >= dukeCount; --k) {
        // With a king at index 0 and dukes at 1 and 2, mark is 2 and dukeCount is 2: officePosId 4
        // goes in at index 3, then 3 goes in at the same index and pushes 4 on to index 4.
        rows->insertObject(vacancyRow("1", k + 1), static_cast<unsigned>(mark + 1));
    }
    // Done after the duke seats, because a row put in at the front shifts the others and would
    // make mark point one row too early.
    if (!kingSeen_) rows->insertObject(vacancyRow("0", 0), 0);

    setText(data, "nation", std::to_string(selectedNation_));
    reloadControls(data);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "nation", kNationOfficerTag, nullptr,
                                                                  kNationOfficerTag, true);
}

void WKPaiweiPage::officersDidLoad(engine::Dictionary* data)
{
    setChildVisible(kNobilityListTag, false);
    engine::Array* officers = arrayForKey(data, "officer");
    if (officers && officers->count() > 0) {
        engine::Array* kept = engine::Array::create();
        for (engine::Object* object : *officers) {
            auto* row = dynamic_cast<engine::Dictionary*>(object);
            if (!row) continue;
            setText(row, "gong", "1");
            engine::String* attacker = valueForKeyPath(row, "attacker.playername");
            // The row's prestige field is reused to carry the attacker's name, so the officer's
            // own prestige is overwritten; a missing or empty name shows as not attacked.
            setText(row, "prestige", attacker && !attacker->getString().empty() ? attacker->getString() : "未被攻打");
            setText(row, "pos_name", getZhiwei1(row));
            // The request names no nation, so the reply is filtered here: with tab 2 selected, a
            // row of nation 3 is dropped.
            if (row->valueForKey("nation")->intValue() == selectedNation_) kept->addObject(row);
        }
        // Flags for the controls: officers kept give jiemeng 0 and no_king 0, officers of other
        // nations only give 1 and 0, and no officers at all give 0 and 1.
        if (kept->count() > 0) {
            data->setObject(kept, "new_officer");
            setChildVisible(kOfficerListTag, true);
            setText(data, "jiemeng", "0");
        } else {
            setChildVisible(kOfficerListTag, false);
            setText(data, "jiemeng", "1");
        }
        setText(data, "no_king", "0");
    } else {
        setChildVisible(kOfficerListTag, false);
        setText(data, "no_king", "1");
        setText(data, "jiemeng", "0");
    }
    if (auto* hint = dynamic_cast<engine::LabelTTF*>(getChildByTag(kHintLabelTag))) {
        // kingSeen_ was set by nobilityDidLoad from the own nation's rows; this reply does not
        // change it.
        if (kingSeen_) {
            hint->setString("每日首次攻打敌国官员，会获得额外奖励。");
            setText(data, "haveking", "1");
        } else {
            hint->setString("国王产生后，可以攻击敌国被悬赏的玩家，获得大量威望。");
            setText(data, "haveking", "0");
        }
    }
    setChildVisible(kConferButtonTag, false);
    setText(data, "nation", std::to_string(player()->getNation()));
    reloadControls(data);
    // This control goes with the own nation's view; a later getNationOfficer reply shows it again.
    setChildVisible(kOfficerControlTag, false);
}

// --- Buttons ---

void WKPaiweiPage::btnTappedForEvents(engine::Object* sender, unsigned)
{
    btnTapped(sender);
}

void WKPaiweiPage::btnTapped(engine::Object* button)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!node) return;
    const int tag = node->getTag();
    // Tags 101 to 103 map to nations 1 to 3; the strict comparison leaves out tag 100 itself.
    if (tag > kNationTabTag && tag <= kNationTabTag + 3) {
        changeNation(tag - kNationTabTag);
        return;
    }
    if (tag != kConferButtonTag) return;
    // Made on the first tap and kept in the member; if the panel cannot be made, the member stays
    // null and the next tap tries again.
    if (!InfoPanel_) {
        InfoPanel_ = WKCefengPanel::create(kAppointmentLayout, nullptr);
        if (!InfoPanel_) {
            engine::log("nobility: appointment panel not made (%s)", kAppointmentLayout);
            return;
        }
    }
    // A panel still open is only brought up to date.
    if (!InfoPanel_->getParent()) InfoPanel_->show(nullptr);
    if (WKInfoPanelPage* page = InfoPanel_->getContentView()) page->loadPageData();
}

void WKPaiweiPage::changeNation(int nation)
{
    if (nation < 1 || nation > 3) return;
    if (!player()) {
        engine::log("nobility: no player record, nation %d not shown", nation);
        return;
    }
    // Set before the request goes out, because officersDidLoad filters the reply by it.
    selectedNation_ = nation;
    selectTab(nation);
    if (nation == player()->getNation()) {
        // Leads to nobilityDidLoad, which puts the own list and its hint back, while the other
        // branch leads to officersDidLoad.
        loadPageData();
    } else {
        WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "nation", kAttackerTag, nullptr,
                                                                      kAttackerTag, true);
    }
}
