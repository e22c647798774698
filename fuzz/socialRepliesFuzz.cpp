// Feeds bytes, converted as a reply, to the mail and legion screens: as mail list pages (paged
// on), as read and delete replies, as the write panel's replies, as report rows' contents, as the
// legion list's page data and details, and as the members, applications and technology pages'
// data with the donation allowance.
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "social/WKLegionApplyPage.h"
#include "social/WKLegionDonationSlider.h"
#include "social/WKLegionList.h"
#include "social/WKLegionListPage.h"
#include "social/WKLegionMemberPage.h"
#include "social/WKLegionTechPage.h"
#include "social/WKLegionTechYouView.h"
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

void legionForm(const fuzzing::ConvertedReply& input)
{
    ScreenRun run;
    engine::Ref<WKLegionListPage> list(dynamic_cast<WKLegionListPage*>(run.openPage("mail", "juntuanliebiao")));
    if (list) {
        list->requestDidFinish(WKPanelPage::kPageDataTag, input.fresh(), nullptr);
        list->requestDidFinish("getLegionInfo1", input.fresh(), nullptr);
        list->requestDidFinish("getLegionInfo", input.fresh(), nullptr);
        if (auto* badges = dynamic_cast<WKLegionList*>(list->controlByName("badges", -1))) {
            badges->requestDidFinish("getLegionDetail", input.fresh(), nullptr);
        }
        list->requestDidFinish("updateBadge", input.fresh(), nullptr);
        run.settle();
    }
    for (const char* layout : {"juntuanchengyuan", "juntuanshenhe"}) {
        engine::Ref<WKPanelPage> page(run.openPage("mail", layout));
        if (page) page->requestDidFinish(WKPanelPage::kPageDataTag, input.fresh(), nullptr);
    }
    engine::Ref<WKLegionTechPage> tech(dynamic_cast<WKLegionTechPage*>(run.openPage("mail", "juntuankejizuo")));
    if (tech) {
        tech->requestDidFinish("contribute", input.fresh(), nullptr);
        tech->requestDidFinish(WKPanelPage::kPageDataTag, input.fresh(), nullptr);
        if (auto* view = dynamic_cast<WKLegionTechYouView*>(tech->controlByName("tech", -1))) {
            if (auto* slider = dynamic_cast<WKLegionDonationSlider*>(view->getChildByTag(WKLegionTechYouView::kSliderTag))) {
                slider->requestDidFinish("getCanContri", input.fresh(), nullptr);
                slider->setValue(slider->getMaximumValue());
            }
            view->btnTapped(view->getChildByTag(WKLegionTechYouView::kDonateButtonTag), 0);
        }
    }
    run.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzing::ConvertedReply input(data, size);  // converted once, copied for each handler
    mailForm(input);
    reportForm(input, data, size);
    legionForm(input);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
