#include "host/Road.h"

#include "host/roadHelpers.h"

#include "prompts/WKFloatingMessageInfo.h"
#include "tasks/WKMainTaskList.h"
#include "tasks/WKMainTaskPage.h"
#include "tasks/WKMeiriNeiRong1View.h"
#include "tasks/WKMeiriNeiRong2View.h"
#include "tasks/WKMeiriPage.h"
#include "tasks/WKSecretaryAddPage.h"
#include "tasks/WKSecretaryAddUnit.h"
#include "tasks/WKSecretaryAddZhenshouPanel.h"
#include "tasks/WKTaskOperateButton.h"
#include "widgets/WKListContainerCell.h"

#include "engine/ui/TableView.h"

#include <cstdio>
#include <memory>

namespace host {

using namespace roadHelpers;

namespace {

// The tab panel standing on the panel layer, or null.
WKTabPanel* openTabPanel()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKTabPanel* found = nullptr;
    for (engine::Node* child : main && main->getPanelLayer() ? main->getPanelLayer()->getChildren()
                                                             : std::vector<engine::Node*>()) {
        if (auto* panel = dynamic_cast<WKTabPanel*>(child)) found = panel;
    }
    return found;
}

// The page of the open tab panel, once the panel has grown to its size.
template <typename Page>
Page* shownPage()
{
    WKTabPanel* panel = openTabPanel();
    if (!panel || panel->getNumberOfRunningActions() != 0) return nullptr;
    return dynamic_cast<Page*>(panel->getContentView());
}

WKMainTaskList* taskList(WKMainTaskPage* page)
{
    return page ? dynamic_cast<WKMainTaskList*>(page->controlByName("list", -1)) : nullptr;
}

// The content of row `index` of the main-line list; null while it is not drawn.
WKSubView* taskRow(WKMainTaskList* list, unsigned index)
{
    engine::TableView* table = list ? list->getTable() : nullptr;
    if (!table || index >= list->numberOfCellsInTableView(table)) return nullptr;
    auto* cell = dynamic_cast<WKListContainerCell*>(table->cellAtIndex(index));
    return cell ? cell->getContent() : nullptr;
}

std::string rowText(WKSubView* row, const char* key)
{
    engine::Dictionary* controls = row ? row->getControls() : nullptr;
    auto* label = controls ? dynamic_cast<engine::LabelTTF*>(controls->objectForKey(key)) : nullptr;
    return label ? label->getString() : std::string();
}

// The first finished row's button ("done"); null while none is drawn.
WKTaskOperateButton* doneButton(WKMainTaskList* list)
{
    for (unsigned i = 1; list && i < 8; ++i) {
        WKSubView* row = taskRow(list, i);
        engine::Dictionary* controls = row ? row->getControls() : nullptr;
        auto* button = controls ? dynamic_cast<WKTaskOperateButton*>(controls->objectForKey("operate")) : nullptr;
        if (button && button->isVisible() && button->getCommandSubmodule() == "done") return button;
    }
    return nullptr;
}

bool floatingMessageShown(const std::string& text)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Array* batch = main ? main->getMessageArr() : nullptr;
    for (unsigned i = 0; batch && i < batch->count(); ++i) {
        auto* message = dynamic_cast<WKFloatingMessageInfo*>(batch->objectAtIndex(i));
        if (message && textOf(message->getMessage()) == text) return true;
    }
    return false;
}

engine::Node* tabButton(WKTabPanel* panel, unsigned index)
{
    engine::Array* buttons = panel ? panel->getTabButtons() : nullptr;
    return buttons && buttons->count() > index ? dynamic_cast<engine::Node*>(buttons->objectAtIndex(index)) : nullptr;
}

// The military menu's task button while the menu stands open; null before.
engine::Node* militaryTaskButton()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
    WKMilitaryView* menu = hud ? hud->getMilitaryView() : nullptr;
    if (!menu || hud->getMilitaryViewMark() != 1 || !hud->getIsActDone() || !menu->getItemEnable()) return nullptr;
    engine::Array* buttons = menu->getButtonsArray();
    // The fourth button opens the tasks.
    auto* button = buttons && buttons->count() > 3 ? dynamic_cast<WKButton*>(buttons->objectAtIndex(3)) : nullptr;
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

}  // namespace

std::vector<Road::Step> Road::tasksSteps()
{
    auto none = [] { return static_cast<const char*>(nullptr); };
    auto settled = [this] { return !requestsOutstanding(transport_) && !alertLayerBusy(); };
    // Frames since the HUD's menu button was tapped, so that the menu is given time to fly in.
    auto menuFrames = std::make_shared<int>(0);
    auto toldDone = std::make_shared<bool>(false);
    return {
        // The HUD's internal-affairs menu is hidden in every scene mode, so a player reaches the
        // tasks through the military menu's task button, which opens the same page.
        {"task page", 20, none,
         [] { std::printf("the HUD's internal-affairs menu is hidden in every mode: the road opens the tasks "
                          "through the military menu's task button\n"); },
         [this, settled, menuFrames] {
             WKMainTaskPage* page = shownPage<WKMainTaskPage>();
             if (!page) {
                 TarvoMainScene* main = TarvoMainScene::currentMainScene();
                 WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
                 if (!hud || openTabPanel() || ++*menuFrames < 10) return false;
                 *menuFrames = 0;
                 if (engine::Node* button = militaryTaskButton()) {
                     tapMiddleOf(button);
                 } else if (hud->getMilitaryViewMark() == 0) {
                     tapMiddleOf(hud->getMilitaryButtonBg());
                 }
                 return false;
             }
             // The event row, then the tasks with the texts the data file gives their ids.
             WKMainTaskList* list = taskList(page);
             return sentTo(transport_, "root/task.action") && settled() && !rowText(taskRow(list, 0), "name").empty() &&
                    !rowText(taskRow(list, 1), "requestintro").empty() && doneButton(list);
         }},
        // The finished row's button: the task is handed in, announced and the page reloaded.
        {"task done", 10, none,
         [] {
             WKMainTaskPage* page = shownPage<WKMainTaskPage>();
             tapMiddleOf(doneButton(taskList(page)));
         },
         [this, settled, toldDone] {
             if (floatingMessageShown("任务完成")) *toldDone = true;
             WKMainTaskPage* page = shownPage<WKMainTaskPage>();
             return *toldDone && page && sentTo(transport_, "task!done.action?taskId=1") &&
                    sentCount(transport_, "root/task.action") >= 2 && settled() && !doneButton(taskList(page)) &&
                    !rowText(taskRow(taskList(page), 1), "requestintro").empty();
         }},
        // The daily tab: four offers and the score ladder.
        {"daily tasks", 10, none, [] { tapMiddleOf(tabButton(openTabPanel(), 1)); },
         [this, settled] {
             WKMeiriPage* page = shownPage<WKMeiriPage>();
             return page && sentTo(transport_, "task!getPerdayTask.action") && settled() &&
                    dynamic_cast<WKMeiriNeiRong1View*>(page->controlByName("cell3", -1)) &&
                    page->getReward() && !page->getReward()->getString().empty();
         }},
        // An offer chosen: the page shows the chosen task.
        {"daily task chosen", 10, none,
         [] {
             if (WKMeiriPage* page = shownPage<WKMeiriPage>()) tapMiddleOf(page->controlByName("cell1.choose", -1));
         },
         [this, settled] {
             WKMeiriPage* page = shownPage<WKMeiriPage>();
             WKSubView* panel = page ? page->getPanel() : nullptr;
             return panel && sentTo(transport_, "task!choosePerdayTask.action?taskId=") &&
                    sentCount(transport_, "task!getPerdayTask.action") >= 2 && settled() &&
                    dynamic_cast<WKMeiriNeiRong2View*>(panel->getChildByTag(0));
         }},
        // The task panel closed, the HUD's activity button opens the government affairs; their
        // second tab is the secretary's, its slots placed by the chores it offers.
        {"secretary", 20, none,
         [] {
             if (WKTabPanel* panel = openTabPanel()) tapMiddleOf(panel->getCloseButton());
         },
         [this, settled, menuFrames] {
             WKTabPanel* panel = openTabPanel();
             if (!panel || dynamic_cast<WKMainTaskPage*>(panel->getContentView()) ||
                 dynamic_cast<WKMeiriPage*>(panel->getContentView())) {
                 TarvoMainScene* main = TarvoMainScene::currentMainScene();
                 WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
                 if (!panel && hud && ++*menuFrames >= 10 && settled()) {
                     *menuFrames = 0;
                     tapMiddleOf(hud->getActivityButton());
                 }
                 return false;
             }
             if (panel->getNumberOfRunningActions() != 0 || !settled()) return false;
             auto* page = dynamic_cast<WKSecretaryAddPage*>(panel->getContentView());
             if (!page) {
                 if (++*menuFrames >= 10) {
                     *menuFrames = 0;
                     tapMiddleOf(tabButton(panel, 1));
                 }
                 return false;
             }
             WKSecretaryAddUnit* tax = page->slotOf(1);
             return sentTo(transport_, "root/secretary.action") && tax && tax->isVisible() && tax->getStateId() == 0;
         }},
        // The tax slot's open button: its set-up panel stands grown on the page.
        {"chore choices", 10, none,
         [] {
             auto* page = shownPage<WKSecretaryAddPage>();
             WKSecretaryAddUnit* tax = page ? page->slotOf(1) : nullptr;
             tapMiddleOf(tax ? tax->getQuerenButton() : nullptr);
         },
         [settled] {
             auto* choice = onScreen<WKSecretaryAddZhenshouPanel>();
             return choice && choice->getNumberOfRunningActions() == 0 && settled();
         }},
        // The set-up panel's first choice: the chore runs, the panel closes and the slot shows its
        // close button.
        {"chore set up", 10, none,
         [] {
             if (auto* choice = onScreen<WKSecretaryAddZhenshouPanel>()) {
                 tapMiddleOf(choice->getChildByName("select_btn1", -1));
             }
         },
         [this, settled] {
             auto* choice = onScreen<WKSecretaryAddZhenshouPanel>();
             auto* page = shownPage<WKSecretaryAddPage>();
             WKSecretaryAddUnit* tax = page ? page->slotOf(1) : nullptr;
             return tax && !choice && sentTo(transport_, "secretary!addTask.action?tid=1&") &&
                    sentCount(transport_, "root/secretary.action") >= 2 && settled() && tax->getStateId() == 1;
         }},
    };
}

}  // namespace host
