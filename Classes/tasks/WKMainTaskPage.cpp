// The main-line task page: page data, then the task list completed from the data file.
#include "tasks/WKMainTaskPage.h"

#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "tasks/mainTaskData.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

#include <cstring>

namespace {

// Data-file element, row key.
const char* const kCopiedValues[][2] = {
    {"shuoming", "intro"}, {"miaoshu", "requestintro"}, {"yinbi", "coin"},
    {"jungong", "jungong"}, {"nandu", "quality"},       {"jiangli", "jiangli"},
};

bool hasText(const char* text)
{
    return text && *text;
}

bool tagged(const char* tag, const char* expected)
{
    return tag && std::strcmp(tag, expected) == 0;
}

// Returns a row even when there is no event. The empty dictionary holds index 0, so the tasks
// start at index 1, as the list's layouts require.
engine::Dictionary* eventRowOf(engine::Dictionary* pageData)
{
    engine::Dictionary* row = engine::Dictionary::create();
    auto* event = pageData ? dynamic_cast<engine::Dictionary*>(pageData->objectForKey("curreventdto")) : nullptr;
    if (event) {
        // The name is lifted to the row's top level, while "detail" keeps the whole event
        // dictionary.
        row->setObject(engine::String::create(event->valueForKey("name")->getString()), "name");
        row->setObject(event, "detail");
    }
    return row;
}

// Overwrites what the server sent under the six row keys; the row's other keys stay.
void copyDataFileValues(engine::Dictionary* row, engine::Dictionary* entry)
{
    for (const auto& pair : kCopiedValues) {
        row->setObject(engine::String::create(entry->valueForKey(pair[0])->getString()), pair[1]);
    }
}

}  // namespace

WKMainTaskPage* WKMainTaskPage::create()
{
    return engine::createAutoreleased<WKMainTaskPage>();
}

WKMainTaskPage::WKMainTaskPage() = default;

WKMainTaskPage::~WKMainTaskPage() = default;

const char* WKMainTaskPage::getClassName() const
{
    return "WKMainTaskPage";
}

engine::Dictionary* WKMainTaskPage::getEventDict() const
{
    return eventDict_;
}

void WKMainTaskPage::setEventDict(engine::Dictionary* dict)
{
    eventDict_ = dict;
}

void WKMainTaskPage::loadPageData()
{
    // Set before the base call, so a failure that arrives during that call is already matched to
    // the page data. Without a command no request is pending and the flag stays false.
    waitingForPageData_ = getRequestCommand() != nullptr;
    WKPanelPage::loadPageData();
}

void WKMainTaskPage::sendTaskRequest()
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "", kTaskTag, nullptr, kTaskTag, true);
}

void WKMainTaskPage::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const bool failed = hasText(error);
    // A tag decides by itself. Without one, only a failure while the page data is awaited counts
    // as its reply; once the flag is cleared, the same untagged failure goes to the base class.
    const bool pageData = tag ? tagged(tag, kPageDataTag) : failed && waitingForPageData_;
    if (pageData) {
        waitingForPageData_ = false;
        // Stored before the task request, because reloadControls() builds row 0 from it when the
        // "task" reply comes.
        setEventDict(data);
        // The failure is shown, and the tasks are asked for all the same.
        if (failed) WKPanelPage::__requestDidFinish(kPageDataTag, nullptr, error);
        sendTaskRequest();
        return;
    }
    // A failed "task" reply falls through to the base class, and the rows on show are not rebuilt.
    if (tagged(tag, kTaskTag) && !failed) {
        reloadControls(data);
        return;
    }
    if (!tag && !failed) return;
    setCurrentControlEnabled(true);
    WKPanelPage::requestDidFinish(tag, data, error);
}

void WKMainTaskPage::showNoTaskPicture(bool noTasks)
{
    engine::Node* picture = getChildByTag(kNoTaskPictureTag);
    if (!picture) return;
    // Read once, before the first change; a later read could take the 255 set below for the
    // layout's own value. Opacity is never negative, so -1 can mean unread.
    if (layoutOpacity_ < 0) layoutOpacity_ = picture->getOpacity();
    picture->setOpacity(noTasks ? 255 : static_cast<unsigned char>(layoutOpacity_));
}

void WKMainTaskPage::reloadControls(engine::Dictionary* data)
{
    setCurrentControl(nullptr);
    // A null reply becomes an empty dictionary, so the event row is still shown.
    engine::Dictionary* reply = data ? data : engine::Dictionary::create();
    engine::Array* entries = mainTaskEntries();
    engine::Array* tasks = arrayForKey(reply, "taskbasedto");
    engine::Dictionary* eventRow = eventRowOf(eventDict_);

    if (tasks) {
        tasks->insertObject(eventRow, 0);
        reply->setObject(tasks, "taskbasedto");
        // Starts at 1 because the event row was just inserted at 0. With two tasks the count is
        // now 3 and the loop visits indexes 1 and 2. A task without an entry in the data file
        // keeps the server's values.
        for (unsigned i = 1; i < tasks->count(); ++i) {
            auto* row = dynamic_cast<engine::Dictionary*>(tasks->objectAtIndex(i));
            if (engine::Dictionary* entry = detailForTask(row, entries)) copyDataFileValues(row, entry);
        }
    } else {
        engine::Array* rows = engine::Array::create();
        rows->addObject(eventRow);
        reply->setObject(rows, "taskbasedto");
    }
    showNoTaskPicture(!tasks);
    WKPanelPage::reloadControls(reply);
}
