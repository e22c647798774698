// Feeds bytes, converted as a reply, to the legion screens: as the legion list's page data and
// details, and as the members, applications and technology pages' data with the donation
// allowance.
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "social/WKLegionApplyPage.h"
#include "social/WKLegionDonationSlider.h"
#include "social/WKLegionList.h"
#include "social/WKLegionListPage.h"
#include "social/WKLegionMemberPage.h"
#include "social/WKLegionTechPage.h"
#include "social/WKLegionTechYouView.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace {

using fuzzing::ScreenRun;

void legionForm(const fuzzing::ConvertedReply& input)
{
    // Declared before the page references, so it is destroyed after them: the pages let go while
    // the run still exists.
    ScreenRun run;
    // Null when no page opens or it is of another class; the list's steps are then skipped and the
    // other pages still get their turn.
    engine::Ref<WKLegionListPage> list(dynamic_cast<WKLegionListPage*>(run.openPage("mail", "juntuanliebiao")));
    if (list) {
        // The page data goes in first, so the detail and badge replies after it meet a list that
        // has already handled a reply.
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
        // The donation's answer arrives once before the page has any data; the page data follows
        // and prepares the view used below.
        tech->requestDidFinish("contribute", input.fresh(), nullptr);
        tech->requestDidFinish(WKPanelPage::kPageDataTag, input.fresh(), nullptr);
        if (auto* view = dynamic_cast<WKLegionTechYouView*>(tech->controlByName("tech", -1))) {
            if (auto* slider = dynamic_cast<WKLegionDonationSlider*>(view->getChildByTag(WKLegionTechYouView::kSliderTag))) {
                // Order matters here: the allowance reply comes first, then the slider moves to
                // whatever maximum it now reports, and the donate button is tapped with that
                // amount chosen.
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
    legionForm(input);
    // Cleared after legionForm has returned, when its run and page references no longer exist.
    engine::AutoreleasePool::current()->clear();
    return 0;
}
