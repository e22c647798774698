// The mail box: paging, arranging, unread mails and deleting.
#include "social/WKMailPage.h"

#include "core/TarvoMainScene.h"
#include "core/WKWebServiceClient.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKPanelLayer.h"
#include "framework/frameworkHooks.h"
#include "framework/plainIds.h"
#include "framework/WKDetailPanel.h"
#include "social/WKMailWritePanel.h"
#include "widgets/WKListContainer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <cstring>
#include <string>
#include <unordered_set>

namespace {

constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr const char* kSystemSender = "系统";
constexpr const char* kDevelopmentZone = "开发区";
constexpr const char* kReportMark = "[战报]";

std::string textAt(engine::Dictionary* data, const char* key)
{
    // A null dictionary, a missing key and a value that is no string all come out as empty text,
    // so callers can chain this with mailAt without testing for null.
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

bool isRead(engine::Dictionary* mail)
{
    // Only a present value other than "0" and "false" means read: "1" is read, while a mail
    // without the field counts as unread.
    const std::string read = textAt(mail, "read");
    return !read.empty() && read != "0" && read != "false";
}

// One mail counts as a list of one; anything else as no list.
engine::Array* mailsOf(engine::Object* value)
{
    if (auto* list = dynamic_cast<engine::Array*>(value)) return list;
    if (auto* mail = dynamic_cast<engine::Dictionary*>(value)) {
        // The wrapper is a new array that is not stored in the reply, so removing from it leaves
        // the reply's own "mail" entry as it was.
        engine::Array* one = engine::Array::create();
        one->addObject(mail);
        return one;
    }
    return nullptr;
}

engine::Dictionary* mailAt(engine::Array* mails, unsigned index)
{
    return dynamic_cast<engine::Dictionary*>(mails->objectAtIndex(index));
}

// Appends the mails of a page whose id is not listed yet: a list that moved on between two
// pages brings a mail twice.
void addNewMails(engine::Array* collected, engine::Array* page)
{
    if (!page) return;
    // Rebuilt from the collected mails for each page, so no set has to be kept in step with
    // mailArray_ between replies. With ids 5 and 6 collected, a page of 6 and 7 adds only 7.
    std::unordered_set<std::string> listed;
    for (engine::Object* object : *collected) listed.insert(textAt(dynamic_cast<engine::Dictionary*>(object), "id"));
    for (engine::Object* object : *page) {
        const std::string id = textAt(dynamic_cast<engine::Dictionary*>(object), "id");
        // The insert both tests and records the id, so a repeat inside one page is dropped too.
        // Mails without an id cannot be compared and are all kept.
        if (!id.empty() && !listed.insert(id).second) continue;
        collected->addObject(object);
    }
}

// A paging value as an integer; anything but a plain number reads 0.
int pagingValue(engine::Dictionary* paging, const char* key)
{
    int value = 0;
    return plainIdOf(textAt(paging, key), &value) ? value : 0;
}

}  // namespace

WKMailPage* WKMailPage::create()
{
    return engine::createAutoreleased<WKMailPage>();
}

// The array exists from the start because addNewMails dereferences it. Each reset in this class
// therefore puts in a new empty array, never null.
WKMailPage::WKMailPage() : mailArray_(engine::Array::create()) {}

WKMailPage::~WKMailPage()
{
    // The loader is a member and holds a plain pointer back to the page, so a reply delivered
    // after destruction would reach freed memory. The requests sent in its name are withdrawn
    // first.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(&listLoader_);
}

const char* WKMailPage::getClassName() const
{
    return "WKMailPage";
}

engine::Array* WKMailPage::getMailArray() const { return mailArray_; }
void WKMailPage::setMailArray(engine::Array* mails) { mailArray_ = mails; }
engine::Dictionary* WKMailPage::getMailDict() const { return mailDict_; }
void WKMailPage::setMailDict(engine::Dictionary* mail) { mailDict_ = mail; }
WKDetailPanel* WKMailPage::getMailPanel() const { return mailPanel_; }
void WKMailPage::setMailPanel(WKDetailPanel* panel) { mailPanel_ = panel; }

// --- Selectors and taps ---

engine::ControlSelector WKMailPage::onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName)
{
    // Both names resolve only when this page is the target. A null name skips the comparisons, as
    // strcmp must not be given one, and goes on to the base class.
    if (target == static_cast<engine::Object*>(this) && selectorName) {
        if (std::strcmp(selectorName, "showFirstMail") == 0) {
            return engine::selector<engine::ControlSelector>(&WKMailPage::showFirstMailForEvents);
        }
        if (std::strcmp(selectorName, "xieMail") == 0) {
            return engine::selector<engine::ControlSelector>(&WKMailPage::xieMailForEvents);
        }
    }
    return WKPanelPage::onResolveCCBCCControlSelector(target, selectorName);
}

// Control events call with a sender and an event mask, so these two adapters give the
// parameterless methods the signature that the resolved selector needs.
void WKMailPage::showFirstMailForEvents(engine::Object*, unsigned) { showFirstMail(); }
void WKMailPage::xieMailForEvents(engine::Object*, unsigned) { xieMail(); }

void WKMailPage::controlAction(engine::Object* sender)
{
    // The standard action may drop the last hold on the page, while the code after it still runs
    // as a member; the reference keeps the page alive until the return.
    engine::Ref<WKMailPage> keep(this);
    WKPanelPage::controlAction(sender);
    auto* list = dynamic_cast<WKListContainer*>(sender);
    if (!list) return;
    engine::Dictionary* row = list->getDictValue();
    // A row already read sends nothing, so tapping it again costs no further "readMail" request.
    if (!row || isRead(row)) return;
    int id = 0;
    if (!plainIdOf(textAt(row, "id"), &id)) {
        engine::log("mail: a row's id is no plain integer (%s)", textAt(row, "id").c_str());
        return;
    }
    sendReadMail(id);
}

void WKMailPage::sendReadMail(int mailId)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::createWithFormat("%d", mailId), "mailId");
    // Started on the page and not on listLoader_, so a new load of the list does not withdraw it.
    startRequest("readMail", "mail", "readMail", parameters);
}

// --- Replies ---

void WKMailPage::ListLoader::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Hands the reply to the page's own entry point, so list pages and the page's other requests
    // are answered in one place and told apart by tag.
    page_->requestDidFinish(tag, data, error);
}

void WKMailPage::sendListPage(const char* module, const char* command, engine::Dictionary* parameters)
{
    // The loader is the target, which lets loadPageData cancel by target, and the page-data tag is
    // what sends the reply into the collecting branch of __requestDidFinish.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(&listLoader_, module, command, parameters,
                                                                 kPageDataTag, true);
}

void WKMailPage::loadPageData()
{
    // Cancelling comes before the reset: a late page of the old load would otherwise be added to
    // the new array and move lastPage_ on, making the new load's first page look like a repeat.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(&listLoader_);
    setMailArray(engine::Array::create());
    lastPage_ = -1;
    engine::String* command = getRequestCommand();
    // Without a command nothing is requested, but the old load is already withdrawn and its mails
    // dropped.
    if (!command) return;
    engine::String* module = getRequestModule();
    sendListPage(module ? module->getCString() : nullptr, command->getCString(), getOtherPosts());
}

void WKMailPage::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const bool failed = error && *error;
    if (!tag || std::strcmp(tag, kPageDataTag) != 0) {
        WKPanelPage::__requestDidFinish(tag, data, error);
        return;
    }
    if (failed) {
        // A failed page ends the load: what was collected goes, so a new load lists no mail
        // twice. Another request's failure leaves a running load alone.
        setMailArray(engine::Array::create());
        lastPage_ = -1;
        // An empty dictionary stands in for null, on which reloadControls would return early. With
        // it the counts are written as 0 and the first-unread button is disabled.
        reloadControls(data ? data : engine::Dictionary::create());
        return;
    }
    // Held for the whole method, since the reply is changed below and then passed to the base
    // class, and a dictionary created here has no other lasting owner.
    engine::Ref<engine::Dictionary> reply(data ? data : engine::Dictionary::create());
    auto* paging = dynamic_cast<engine::Dictionary*>(reply->objectForKey("pagingdata"));
    const int pages = pagingValue(paging, "pagescount");
    const int current = pagingValue(paging, "currentpage");
    // A page that does not move on repeats mails already taken: it adds none and ends the load
    // with what came, as one past the limit does.
    const bool advanced = current > lastPage_;
    lastPage_ = current;
    if (advanced) addNewMails(mailArray_, mailsOf(reply->objectForKey("mail")));
    // Compared without adding to the server's numbers, which may be as large as they come.
    if (advanced && current < pages - 1 && current < kMaxPages - 1) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::createWithFormat("%d", current + 1), "currentPage");
        sendListPage("mail", "getMailList", parameters);
        // Nothing is shown yet: the controls are rebound only when the last page reaches the code
        // below, so the player never sees a partly collected list.
        return;
    }
    // This reference keeps the collected array alive when the member is replaced two lines on.
    engine::Ref<engine::Array> merged(mailArray_.get());
    reply->setObject(merged, "mail");
    // The load's state is reset before the base class runs, so anything started from there finds
    // an empty collection and no last page.
    setMailArray(engine::Array::create());
    lastPage_ = -1;
    // Works on the same array that the reply now holds, so the base class gets the mails already
    // filtered, previewed and sorted.
    arrangeMails(merged);
    WKPanelPage::__requestDidFinish(tag, reply, error);
}

// --- Arranging ---

std::string WKMailPage::cutContent(const std::string& content)
{
    std::string text = content;
    // Tags go first, so that the searches below work on the text the player sees.
    stripHTMLTags(text);
    const size_t mark = text.find(kReportMark);
    // Only the first mark is removed, and one at the very start stays. "A[战报]B" becomes "AB",
    // while "[战报]A" is unchanged. Position and strlen both count bytes, so the multi-byte mark is
    // cut out whole.
    if (mark != std::string::npos && mark != 0) text.erase(mark, std::strlen(kReportMark));
    const size_t lineBreak = text.find('\n');
    // Everything from the first break on is dropped. A break at position 0 is left alone, as
    // cutting there would leave an empty preview.
    if (lineBreak != std::string::npos && lineBreak != 0) text.erase(lineBreak);
    return text;
}

int WKMailPage::yearOf(const std::string& time)
{
    int year = 0;
    for (char c : time) {
        // Reading stops at the first character that is no digit: "12年春" gives 12, and a time that
        // starts with text gives 0 and sorts last.
        if (c < '0' || c > '9') break;
        // Years beyond any calendar stop growing rather than overflow.
        if (year > 100000000) break;
        year = year * 10 + (c - '0');
    }
    return year;
}

int WKMailPage::getSeasonInt(const std::string& time)
{
    // The order of the tests decides, not the place in the text: a time naming both "夏" and "春"
    // gives 0. A time without a season also gives 0 and so ranks with spring.
    if (time.find("春") != std::string::npos) return 0;
    if (time.find("夏") != std::string::npos) return 1;
    if (time.find("秋") != std::string::npos) return 2;
    if (time.find("冬") != std::string::npos) return 3;
    return 0;
}

void WKMailPage::arrangeMails(engine::Array* mails)
{
    // The index moves only past a mail that stays. After a removal the next mail slides into the
    // same slot, and advancing would skip it.
    for (unsigned i = 0; i < mails->count();) {
        engine::Dictionary* mail = mailAt(mails, i);
        if (!mail) {
            mails->removeObjectAtIndex(i);
            continue;
        }
        const std::string content = textAt(mail, "content");
        mail->setObject(engine::String::create(cutContent(content)), "cut_content");
        // The sender needs only to contain the system name, and the zone is looked for in the full
        // content, since the preview may have lost the line that names it.
        if (textAt(mail, "fromname").find(kSystemSender) != std::string::npos &&
            content.find(kDevelopmentZone) != std::string::npos) {
            mails->removeObjectAtIndex(i);
            continue;
        }
        ++i;
    }
    // Exchanges only with a strictly later mail, so mails of one year keep their order.
    for (unsigned i = 0; i < mails->count(); ++i) {
        for (unsigned j = i + 1; j < mails->count(); ++j) {
            // Years 3, 5, 4 become 5, 3, 4 in the first round and 5, 4, 3 in the second. Index i
            // is read anew each time, because an exchange puts another mail there.
            if (yearOf(textAt(mailAt(mails, j), "time")) > yearOf(textAt(mailAt(mails, i), "time"))) {
                mails->exchangeObjectAtIndex(i, j);
            }
        }
    }
    for (unsigned i = 0; i < mails->count(); ++i) {
        // The second pass relies on the first having grouped the years. It exchanges only mails of
        // equal year, so the year order holds and this value stays right after an exchange. Winter
        // comes before spring: the latest season is first.
        const int year = yearOf(textAt(mailAt(mails, i), "time"));
        for (unsigned j = i + 1; j < mails->count(); ++j) {
            const std::string later = textAt(mailAt(mails, j), "time");
            if (yearOf(later) == year && getSeasonInt(later) > getSeasonInt(textAt(mailAt(mails, i), "time"))) {
                mails->exchangeObjectAtIndex(i, j);
            }
        }
    }
}

bool WKMailPage::checkMail(engine::Array* mails)
{
    bool deleted = false;
    // Runs from the end, so a removal shifts only entries already visited. The test is on the
    // exact title, unlike the sender and content test in arrangeMails.
    for (unsigned i = mails->count(); i-- > 0;) {
        engine::Dictionary* mail = mailAt(mails, i);
        if (!mail || textAt(mail, "title") != kDevelopmentZone) continue;
        int id = 0;
        if (plainIdOf(textAt(mail, "id"), &id)) {
            engine::Dictionary* parameters = engine::Dictionary::create();
            parameters->setObject(engine::String::createWithFormat("%d", id), "mailId");
            startRequest("deleteMail", "mail", "deleteMail", parameters);
        } else {
            engine::log("mail: a development-zone mail's id is no plain integer (%s)", textAt(mail, "id").c_str());
        }
        // Removed from the list even when its id was unusable and no request went out, and the
        // caller is still told that something was deleted.
        mails->removeObjectAtIndex(i);
        deleted = true;
    }
    return deleted;
}

void WKMailPage::reloadControls(engine::Dictionary* data)
{
    // Cleared before the early returns, so after null data or a deletion showFirstMail finds no
    // mail from an earlier list.
    firstUnreadId_ = 0;
    setMailDict(nullptr);
    if (!data) return;
    engine::Array* mails = mailsOf(data->objectForKey("mail"));
    if (mails && checkMail(mails)) return;

    int unread = 0;
    std::string ids;
    const unsigned count = mails ? mails->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        engine::Dictionary* mail = mailAt(mails, i);
        if (!mail) continue;
        if (!isRead(mail)) {
            ++unread;
            // Only the first unread mail is kept, which in a loaded list is the newest one. Ids 7
            // (read), 9 and 12 (unread) give mail 9, "unread" 2, "allmail" 3 and "mailids"
            // "7,9,12".
            if (!mailDict_) {
                setMailDict(mail);
                plainIdOf(textAt(mail, "id"), &firstUnreadId_);
            }
        }
        // Only plain ids go into the delete request.
        int id = 0;
        if (plainIdOf(textAt(mail, "id"), &id)) {
            if (!ids.empty()) ids += ",";
            ids += std::to_string(id);
        }
        const std::string title = textAt(mail, "title");
        // System mails and mails without a title get no reply title.
        if (textAt(mail, "fromname") != kSystemSender && !title.empty()) {
            mail->setObject(engine::String::create("回复: " + title), "retitle");
        }
    }
    data->setObject(engine::String::createWithFormat("%d", unread), "unread");
    data->setObject(engine::String::createWithFormat("%d", static_cast<int>(count)), "allmail");
    data->setObject(engine::String::create(ids), "mailids");
    // The base rebind comes after the three values are written, as the controls are bound from
    // this dictionary.
    WKPanelPage::reloadControls(data);

    if (auto* first = dynamic_cast<WKButton*>(getChildByTag(kFirstUnreadButtonTag))) first->setEnabled(unread > 0);
    if (auto* deleteAll = dynamic_cast<WKButton*>(getChildByTag(kDeleteAllButtonTag))) {
        const auto action = engine::selector<engine::ControlSelector>(&WKMailPage::delMail);
        // Removed first so that repeated rebinds leave one registration, and with it one question
        // per touch.
        deleteAll->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchDown);
        deleteAll->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchDown);
    }
}

// --- Reading, writing, deleting ---

void WKMailPage::showFirstMail()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    if (!mailDict_) return;
    // A closed panel takes no second close, so one that was closed is made afresh.
    if (!mailPanel_ || !mailPanel_->getParent()) {
        WKDetailPanel* panel = WKDetailPanel::create("ui/youjian_shouxin", mailDict_);
        if (!panel) return;
        panel->setTarget(this);
        panel->setFinishAction(engine::selector<engine::CallFuncSelector>(&WKMailPage::mailDidClose));
        panel->setActivityAction(engine::selector<WKDetailActivitySelector>(&WKMailPage::mailDidAction));
        setMailPanel(panel);
    }
    if (!mailPanel_->getParent()) mailPanel_->show(nullptr);
    // Set on a panel that was already open too, so it changes to the current first unread mail.
    mailPanel_->setInfo(mailDict_);
    // Only the check matters here, as the number was stored at the rebind. It keeps a mail with an
    // unusable id from being reported as read under a wrong one.
    if (plainIdOf(textAt(mailDict_, "id"), nullptr)) {
        sendReadMail(firstUnreadId_);
    } else {
        engine::log("mail: the first unread mail's id is no plain integer (%s)", textAt(mailDict_, "id").c_str());
    }
}

void WKMailPage::mailDidClose()
{
    // The parent test avoids closing a panel that is already gone. The list is then loaded again,
    // so the mail just read comes back with the server's state.
    if (mailPanel_ && mailPanel_->getParent()) mailPanel_->close();
    loadPageData();
}

void WKMailPage::mailDidAction(engine::Dictionary*)
{
    mailDidClose();
}

void WKMailPage::delMail(engine::Object*, unsigned)
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    ViewConfirmation question;
    question.text = "您确定要删除所有邮件吗？";
    question.target = this;
    question.accept = engine::selector<engine::ControlSelector>(&WKMailPage::delMailOK);
    askViewConfirmation(question);
}

void WKMailPage::delMailOK(engine::Object*, unsigned)
{
    if (auto* deleteAll = dynamic_cast<WKButton*>(getChildByTag(kDeleteAllButtonTag))) {
        // The button's touch-down only asks the question; its value-changed event, fired here
        // after the player accepts, is what starts the deletion.
        deleteAll->sendActionsForControlEvents(engine::kControlEventValueChanged);
    }
}

void WKMailPage::xieMail()
{
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    if (WKMailWritePanel* panel = WKMailWritePanel::create("ui/youjian_xiexin", nullptr)) panel->show(this);
}
