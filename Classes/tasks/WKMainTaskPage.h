// The main-line task page of the "task" tab group: the current event above the player's
// main-line tasks, each completed with its texts and rewards from the data file.
#pragma once

#include "framework/WKPanelPage.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// The page data is asked for first; its reply (kept as the event dictionary, error or not) is
// followed by the "task" command, whose reply becomes the list's rows under "taskbasedto".
class WKMainTaskPage : public WKPanelPage {
public:
    // The child of the layout that shows while the player has no main-line tasks.
    static constexpr int kNoTaskPictureTag = 100;
    static constexpr const char* kTaskTag = "task";

    // Null when the view cannot be made.
    static WKMainTaskPage* create();

    WKMainTaskPage();
    ~WKMainTaskPage() override;
    const char* getClassName() const override;

    // The page data, the "task" reply and the replies of the page's controls.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    // Row 0 the event, rows 1 and on the reply's tasks with the data file's six values.
    void reloadControls(engine::Dictionary* data) override;
    // The last page-data reply; null before the first.
    virtual engine::Dictionary* getEventDict() const;
    virtual void setEventDict(engine::Dictionary* dict);

    void loadPageData() override;

private:
    void sendTaskRequest();
    // The no-task picture at full opacity while there are no tasks, at its layout's opacity
    // otherwise.
    void showNoTaskPicture(bool noTasks);

    engine::Ref<engine::Dictionary> eventDict_;
    // A failure that comes without its tag belongs to the request still waiting.
    bool waitingForPageData_ = false;
    int layoutOpacity_ = -1;  // the no-task picture's opacity as the layout set it; -1 unread
};
