// The strip of the four raw-jade kinds: a tap (or the reselection of a reload) asks the server
// for that kind's offers and keeps the first offer of another player in the kind's item.
#pragma once

#include "core/ClientProtocol.h"
#include "widgets/WKHorizontalListContainer.h"

class WKJadeList : public WKHorizontalListContainer, public ClientProtocol {
public:
    static constexpr const char* kOffersTag = "getAuctionInfo";
    static constexpr const char* kFramePack = "ui/ccbResources/waicheng/yushi/yushiPak.plist";

    // Null when the strip does not initialise.
    static WKJadeList* create();

    // Holds the strip's frame pack for as long as it lives.
    WKJadeList();
    ~WKJadeList() override;
    const char* getClassName() const override;

    // The cell layout, sizes, selection frame and the four kinds as the items.
    bool init() override;
    // The selection, then the offers of the selected kind are asked for.
    void cellTapped(engine::Object* sender) override;
    // The offer summary into the selected item ("playerrawmaterialdto", "rowscount"), then
    // value-changed; an error changes nothing.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
