// Feeds bytes, converted as a reply, to the mail screens: as mail list pages (paged on), as read
// and delete replies, as the write panel's replies and as report rows' contents. (The legion
// screens take the same replies in legionPagesFuzz.cpp.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "social/WKMailPage.h"
#include "social/WKMailWritePanel.h"
#include "social/WKZhanbaoMailCell.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using fuzzing::ScreenRun;

void mailForm(const fuzzing::ConvertedReply& input)
{
    ScreenRun run;
    for (const char* layout : {"youjian_cell", "youjian_shouxin", "youjian_xiexin"}) run.installLayout("mail", layout);
    engine::Ref<WKMailPage> page(dynamic_cast<WKMailPage*>(run.openPage("mail", "youjian")));
    if (!page) return;
    // Twice as a page: the second may continue or end the first's paging.
    page->requestDidFinish(WKPanelPage::kPageDataTag, input.fresh(), nullptr);
    page->requestDidFinish(WKPanelPage::kPageDataTag, input.fresh(), nullptr);
    run.settle();
    page->showFirstMail();
    page->requestDidFinish("readMail", input.fresh(), nullptr);
    page->requestDidFinish("deleteMail", input.fresh(), nullptr);
    page->reloadControls(input.fresh());
    run.settle();

    if (WKMailWritePanel* write = WKMailWritePanel::create("ui/youjian_xiexin", input.fresh())) {
        engine::Ref<WKMailWritePanel> held(write);
        write->show(nullptr);
        write->xieTapped(nullptr, 0);
        write->requestDidFinish("write", input.fresh(), nullptr);
        write->requestDidFinish("sendLegionMail", input.fresh(), nullptr);
    }
    run.settle();
}

void reportForm(const fuzzing::ConvertedReply& input, const uint8_t* data, size_t size)
{
    ScreenRun run;
    engine::Ref<WKZhanbaoMailCell> cell(WKZhanbaoMailCell::create());
    if (!cell) return;
    engine::Dictionary* reply = input.fresh();
    cell->reloadControls(reply);
    // The bytes themselves as a mail's text, links and breaks included.
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create(std::string(reinterpret_cast<const char*>(data), size)), "content");
    cell->reloadControls(row);
    WKZhanbaoMailCell::linkTarget(std::string(reinterpret_cast<const char*>(data), size));
    WKMailPage::cutContent(std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each handler
    mailForm(input);
    reportForm(input, data, size);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
