// Feeds bytes to the main-line task page: as its data file (each task row completed from it)
// and, converted as a reply, as the page data and the "task" reply, then the page's reload.
#include "screens/screenRun.h"

#include "tasks/WKMainTaskPage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Tasks 1 and 7 with statuses 2 and 0. The list is fixed, so in asDataFile the data file is the
// one thing that varies with the input.
const char kTasks[] = "<results><state>1</state><taskbasedto><id>1</id><status>2</status></taskbasedto>"
                      "<taskbasedto><id>7</id><status>0</status></taskbasedto></results>";

// Measures the text through a temporary string, so `xml` must be non-null and end in a NUL, which
// is not counted in the size.
engine::Dictionary* fixedReply(const char* xml)
{
    return fuzzing::ScreenRun::reply(reinterpret_cast<const uint8_t*>(xml), std::string(xml).size());
}

// Installs the cells' layouts before opening the page. The result is null if the opened page is of
// another type, so callers check it.
WKMainTaskPage* openPage(fuzzing::ScreenRun& run)
{
    for (const char* cell : {"huodongfangkuai", "zhuxianfangkuai_daibiaoti", "zhuxianfangkuai"}) {
        run.installLayout("tasks", cell);
    }
    return dynamic_cast<WKMainTaskPage*>(run.openPage("tasks", "zhuxianrenwu"));
}

void asDataFile(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    // Written before the page opens and gets its tasks, so the input is in place whichever step
    // reads it.
    run.writeDataFile("zhuxianrenwu.xml", data, size);
    engine::Ref<WKMainTaskPage> page(openPage(run));
    if (!page) return;
    page->requestDidFinish(WKMainTaskPage::kTaskTag, fixedReply(kTasks), nullptr);
    run.settle();
}

void asReplies(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKMainTaskPage> page(openPage(run));
    if (!page) return;
    engine::Ref<engine::Dictionary> reply(fuzzing::ScreenRun::reply(data, size));
    // Both handlers get the same dictionary, so the second sees whatever the first changed in it.
    // The reload further down converts the bytes again.
    page->requestDidFinish(WKMainTaskPage::kPageDataTag, reply, nullptr);
    page->requestDidFinish(WKMainTaskPage::kTaskTag, reply, nullptr);
    run.settle();
    page->reloadControls(fuzzing::ScreenRun::reply(data, size));
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    asDataFile(data, size);
    asReplies(data, size);
    // Both runs are destroyed by now. Clearing the pool lets go of autoreleased objects that would
    // otherwise pile up from input to input.
    engine::AutoreleasePool::current()->clear();
    return 0;
}
