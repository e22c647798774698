// The legion pages' layout loaders.
#include "social/legionLoaders.h"

#include "social/WKLegionListPage.h"
#include "social/WKLegionList.h"
#include "social/WKLegionMemberPage.h"
#include "social/WKLegionApplyPage.h"
#include "social/WKLegionTechPage.h"
#include "social/WKLegionTechYouView.h"
#include "social/WKLegionDonationSlider.h"

#include "framework/makeLoader.h"

// The template argument is the loader's own class, so the result needs no cast; the other loaders
// here follow the same pattern.
WKLegionListPageLoader* WKLegionListPageLoader::loader()
{
    return makeLoader<WKLegionListPageLoader>();
}

// Parent and reader are left unnamed because creation needs neither. The new page is returned
// without being attached to the parent here, and a null from create() is passed on as it is.
engine::Node* WKLegionListPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKLegionListPage::create();
}

WKLegionListLoader* WKLegionListLoader::loader()
{
    return makeLoader<WKLegionListLoader>();
}

// Makes the list control, not the list page of the loader above; the two names differ only by
// "Page".
engine::Node* WKLegionListLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKLegionList::create();
}

WKLegionMemberPageLoader* WKLegionMemberPageLoader::loader()
{
    return makeLoader<WKLegionMemberPageLoader>();
}

// Returning the page as a Node needs its full class definition, which is why each created class's
// header is included above.
engine::Node* WKLegionMemberPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKLegionMemberPage::create();
}

WKLegionApplyPageLoader* WKLegionApplyPageLoader::loader()
{
    return makeLoader<WKLegionApplyPageLoader>();
}

engine::Node* WKLegionApplyPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKLegionApplyPage::create();
}

WKLegionTechPageLoader* WKLegionTechPageLoader::loader()
{
    return makeLoader<WKLegionTechPageLoader>();
}

engine::Node* WKLegionTechPageLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKLegionTechPage::create();
}

WKLegionTechYouViewLoader* WKLegionTechYouViewLoader::loader()
{
    return makeLoader<WKLegionTechYouViewLoader>();
}

// Makes the sub view, whereas the loader before it makes the whole tech page.
engine::Node* WKLegionTechYouViewLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKLegionTechYouView::create();
}

WKLegionDonationSliderLoader* WKLegionDonationSliderLoader::loader()
{
    return makeLoader<WKLegionDonationSliderLoader>();
}

// The slider goes through the same path as the pages; only the base class of its loader differs.
engine::Node* WKLegionDonationSliderLoader::createCCNode(engine::Node*, engine::LayoutReader*)
{
    return WKLegionDonationSlider::create();
}
