// Feeds bytes, converted as a reply, to the secretary's page: as its "secretary" reply (the
// slots named by "fun", the task records), as the log (its HTML stripped, joined to the stored
// one) and as the upgrade's info. Its set-up panels have a target of their own (secretarySetUp).
#include "screens/convertedReply.h"
#include "screens/secretaryPage.h"

#include "engine/base/AutoreleasePool.h"

#include <cstddef>
#include <cstdint>

namespace {

void secretaryPage(fuzzing::ScreenRun& run, WKSecretaryAddPage* page, const fuzzing::ConvertedReply& input)
{
    page->requestDidFinish("secretary", input.fresh(), nullptr);
    run.settle();
    // Twice: the second log is joined to the one the first stored.
    page->requestDidFinish("getLog", input.fresh(), nullptr);
    page->requestDidFinish("getLog", input.fresh(), nullptr);
    page->requestDidFinish("getUpdateInfo", input.fresh(), nullptr);
    page->shengjiCall(nullptr, 0);
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);
    {
        fuzzing::ScreenRun run;
        if (WKSecretaryAddPage* page = fuzzing::keptSecretaryPage(run)) {
            secretaryPage(run, page, input);
        }
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
