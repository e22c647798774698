// The secretary tab on the running main scene, for the slot and set-up panel suites: its page
// open on the first refresh of "secretary.xml", panels found on the panel layer.
#pragma once

#include "tasksFixture.h"
#include "tasks/WKSecretaryAddPage.h"
#include "framework/WKButton.h"
#include "tasks/WKSecretaryAddUnit.h"
#include "framework/WKEditBox.h"
#include "widgets/WKCheckBox.h"

#include "engine/ui/EditBox.h"

#include <initializer_list>
#include <string>

namespace taskstest {

class SecretaryFixture : public TasksFixture {
protected:
    explicit SecretaryFixture(std::initializer_list<const char*> layouts) : TasksFixture(layouts)
    {
        EXPECT_TRUE(installLayout("xiaomishu_zidong"));
    }

    // The secretary tab shown, its first refresh answered and handled.
    WKSecretaryAddPage* openPage()
    {
        answer("/secretary.action", "secretary.xml");
        WKTabPanel* panel = openTab("secretary.xiaomishu");
        page_ = panel ? dynamic_cast<WKSecretaryAddPage*>(panel->getContentView()) : nullptr;
        if (!page_) return nullptr;
        deliver(1);
        harness_.stepFrame(0.3f);
        return page_;
    }

    // The newest panel of that class on the panel layer, or null.
    template <typename Panel>
    Panel* shownPanel() const
    {
        Panel* found = nullptr;
        for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
            if (auto* panel = dynamic_cast<Panel*>(child)) found = panel;
        }
        return found;
    }

    // The player opens the box, types over what it held and presses return.
    static void type(engine::Node* box, const std::string& typed)
    {
        auto* edit = dynamic_cast<WKEditBox*>(box);
        ASSERT_NE(edit, nullptr);
        engine::EditBox* inner = edit->getEditBox();
        inner->beginEditing();
        inner->replaceText(typed);
        inner->endEditing();
    }

    // A tap through the window on the box's drawn mark, as the player ticks or unticks it.
    void tapMark(WKCheckBox* box)
    {
        ASSERT_NE(box, nullptr);
        tap(box->getCheckButton());
    }

    // Taps the OK button of the newest alert.
    void dismissAlert()
    {
        WKAlertPanel* alert = lastAlert();
        if (!alert) return;
        harness_.stepFrame(0.3f);
        tap(alert->getChildByTag(WKAlertPanel::kAcceptTag));
        harness_.stepFrame(0.3f);  // the alert and its touch block gone
    }

    WKSecretaryAddPage* page_ = nullptr;
};

}  // namespace taskstest
