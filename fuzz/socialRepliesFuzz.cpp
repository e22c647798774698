// Feeds bytes, converted as a reply, to the mail and legion screens: as mail list pages (paged
// on), as read and delete replies, as the write panel's replies, as report rows' contents, as the
// legion list's page data and details, and as the members, applications and technology pages'
// data with the donation allowance.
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

void mailForm(const uint8_t* data, size_t size)
{
    ScreenRun run;
    for (const char* layout : {"youjian_cell", "youjian_shouxin", "youjian_xiexin"}) run.installLayout("mail", layout);
    engine::Ref<WKMailPage> page(dynamic_cast<WKMailPage*>(run.openPage("mail", "youjian")));
    if (!page) return;
    // Twice as a page: the second may continue or end the first's paging.
    page->requestDidFinish(WKPanelPage::kPageDataTag, ScreenRun::reply(data, size), nullptr);
    page->requestDidFinish(WKPanelPage::kPageDataTag, ScreenRun::reply(data, size), nullptr);
    run.settle();
    page->showFirstMail();
    page->requestDidFinish("readMail", ScreenRun::reply(data, size), nullptr);
    page->requestDidFinish("deleteMail", ScreenRun::reply(data, size), nullptr);
    page->reloadControls(ScreenRun::reply(data, size));
    run.settle();

    if (WKMailWritePanel* write = WKMailWritePanel::create("ui/youjian_xiexin", ScreenRun::reply(data, size))) {
        engine::Ref<WKMailWritePanel> held(write);
        write->show(nullptr);
        write->xieTapped(nullptr, 0);
        write->requestDidFinish("write", ScreenRun::reply(data, size), nullptr);
        write->requestDidFinish("sendLegionMail", ScreenRun::reply(data, size), nullptr);
    }
    run.settle();
}

void reportForm(const uint8_t* data, size_t size)
{
    ScreenRun run;
    engine::Ref<WKZhanbaoMailCell> cell(WKZhanbaoMailCell::create());
    if (!cell) return;
    engine::Dictionary* reply = ScreenRun::reply(data, size);
    cell->reloadControls(reply);
    // The bytes themselves as a mail's text, links and breaks included.
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create(std::string(reinterpret_cast<const char*>(data), size)), "content");
    cell->reloadControls(row);
    WKZhanbaoMailCell::linkTarget(std::string(reinterpret_cast<const char*>(data), size));
    WKMailPage::cutContent(std::string(reinterpret_cast<const char*>(data), size));
}

void legionForm(const uint8_t* data, size_t size)
{
    ScreenRun run;
    engine::Ref<WKLegionListPage> list(dynamic_cast<WKLegionListPage*>(run.openPage("mail", "juntuanliebiao")));
    if (list) {
        list->requestDidFinish(WKPanelPage::kPageDataTag, ScreenRun::reply(data, size), nullptr);
        list->requestDidFinish("getLegionInfo1", ScreenRun::reply(data, size), nullptr);
        list->requestDidFinish("getLegionInfo", ScreenRun::reply(data, size), nullptr);
        if (auto* badges = dynamic_cast<WKLegionList*>(list->controlByName("badges", -1))) {
            badges->requestDidFinish("getLegionDetail", ScreenRun::reply(data, size), nullptr);
        }
        list->requestDidFinish("updateBadge", ScreenRun::reply(data, size), nullptr);
        run.settle();
    }
    for (const char* layout : {"juntuanchengyuan", "juntuanshenhe"}) {
        engine::Ref<WKPanelPage> page(run.openPage("mail", layout));
        if (page) page->requestDidFinish(WKPanelPage::kPageDataTag, ScreenRun::reply(data, size), nullptr);
    }
    engine::Ref<WKLegionTechPage> tech(dynamic_cast<WKLegionTechPage*>(run.openPage("mail", "juntuankejizuo")));
    if (tech) {
        tech->requestDidFinish("contribute", ScreenRun::reply(data, size), nullptr);
        tech->requestDidFinish(WKPanelPage::kPageDataTag, ScreenRun::reply(data, size), nullptr);
        if (auto* view = dynamic_cast<WKLegionTechYouView*>(tech->controlByName("tech", -1))) {
            if (auto* slider = dynamic_cast<WKLegionDonationSlider*>(view->getChildByTag(WKLegionTechYouView::kSliderTag))) {
                slider->requestDidFinish("getCanContri", ScreenRun::reply(data, size), nullptr);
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
    mailForm(data, size);
    reportForm(data, size);
    legionForm(data, size);
    engine::AutoreleasePool::current()->clear();
    return 0;
}
