// The mail box ("ui/youjian"): every page of the player's mail list fetched and shown as one
// list, newest first; development-zone mails hidden or deleted; the first unread mail opened and
// mails marked read; all mails deleted after a question; the write-mail panel opened.
#pragma once

#include "core/ClientProtocol.h"
#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class WKDetailPanel;

class WKMailPage : public WKPanelPage {
public:
    // Enabled only while mails are unread.
    static constexpr int kFirstUnreadButtonTag = 100;
    static constexpr int kDeleteAllButtonTag = 101;
    // A list of more pages than this is shown as far as it came.
    static constexpr int kMaxPages = 50;

    // Null when the page does not initialise.
    static WKMailPage* create();

    WKMailPage();
    ~WKMailPage() override;
    const char* getClassName() const override;

    // "showFirstMail" and "xieMail" on this page; everything else as for any page.
    engine::ControlSelector onResolveCCBCCControlSelector(engine::Object* target, const char* selectorName) override;
    // The standard action; a tapped row of the list whose mail is unread is then marked read.
    void controlAction(engine::Object* sender) override;
    // "page data" collects the pages and shows them once the last has come; other tags and
    // errors as on any page.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Development-zone mails deleted first (then nothing is shown); else "unread", "allmail" and
    // "mailids" written and the controls rebound.
    void reloadControls(engine::Dictionary* data) override;
    // A new load starts with no pages collected; the pages of a load still running are
    // withdrawn, so their replies, in whatever order they come, never join the new one.
    void loadPageData() override;

    // The mails of the load so far (owned); a new empty array at construction.
    virtual engine::Array* getMailArray() const;
    virtual void setMailArray(engine::Array* mails);
    // The first unread mail of the last rebind, or null.
    virtual engine::Dictionary* getMailDict() const;
    virtual void setMailDict(engine::Dictionary* mail);
    // The received-mail panel, made on first use and kept while it is open.
    virtual WKDetailPanel* getMailPanel() const;
    virtual void setMailPanel(WKDetailPanel* panel);

    // Opens the first unread mail in the received-mail panel and marks it read; nothing without
    // an unread mail.
    void showFirstMail();
    void mailDidClose();
    void mailDidAction(engine::Dictionary* reply);
    // The question before every mail is deleted; its accept fires the delete button's request.
    void delMail(engine::Object* sender, unsigned controlEvents);
    void delMailOK(engine::Object* sender, unsigned controlEvents);
    void xieMail();
    // Sends the delete of every mail titled "开发区" and takes it out of the list; true when any.
    bool checkMail(engine::Array* mails);
    void updateMail() {}

    // 0 for "春" (or none), 1 "夏", 2 "秋", 3 "冬", tested in that order.
    static int getSeasonInt(const std::string& time);
    // The year of a mail: all leading digits of its time; 0 without one.
    static int yearOf(const std::string& time);
    // The one-line preview of a mail's content.
    static std::string cutContent(const std::string& content);

private:
    // The requester of the list's pages, apart from the page itself: a new load withdraws the
    // pages of the one before without touching the page's other requests.
    class ListLoader : public ClientProtocol {
    public:
        explicit ListLoader(WKMailPage* page) : page_(page) {}
        void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    private:
        WKMailPage* page_;
    };

    void sendListPage(const char* module, const char* command, engine::Dictionary* parameters);
    void showFirstMailForEvents(engine::Object* sender, unsigned controlEvents);
    void xieMailForEvents(engine::Object* sender, unsigned controlEvents);
    // Previews, hidden system mails, then year and season order.
    void arrangeMails(engine::Array* mails);
    void sendReadMail(int mailId);

    engine::Ref<engine::Array> mailArray_;
    engine::Ref<engine::Dictionary> mailDict_;
    engine::Ref<WKDetailPanel> mailPanel_;
    int firstUnreadId_ = 0;
    // The index of the last page collected in this load; -1 before the first.
    int lastPage_ = -1;
    ListLoader listLoader_{this};
};
