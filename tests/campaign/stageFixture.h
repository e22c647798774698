// The stage campaign on the running main scene: its layouts (tests/fixtures/campaign/ui), the
// position file, replies of tests/fixtures/campaign/replies/stage and the map opened as the war
// map opens it.
#pragma once

#include "campaign/WKNewCampaignBlock.h"
#include "campaign/WKNewCampaignFormationPanel.h"
#include "campaign/WKNewCampaignMapView.h"
#include "campaign/campaignFixture.h"
#include "framework/WKButton.h"
#include "framework/WKInfoPanelPage.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/ScrollView.h"

#include <string>
#include <vector>

namespace campaigntest {

class StageFixture : public CampaignFixture {
protected:
    StageFixture()
    {
        // The floating messages' banner picture is the core fixtures'.
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.push_back("core");
        files->setSearchPaths(paths);
        for (const char* layout : {"newbattlezhenxing", "newbattlezhenxing_bing", "newbattle_jieguoliubei",
                                   "newbattle_jieguo"}) {
            EXPECT_TRUE(layouts_.write(std::string("ui/") + layout, fixtureText(std::string("ui/") + layout + ".json")))
                << layout;
        }
    }

    static engine::Dictionary* campaign(const char* id, const char* alreadyStart = "0")
    {
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(engine::String::create(id), "id");
        d->setObject(engine::String::create("黄巾之乱"), "name");
        d->setObject(engine::String::create(alreadyStart), "already_start");
        return d;
    }

    // Opens the map as a war map does and answers its first request with the stage reply.
    WKNewCampaignMapView* openMap(const std::string& reply = "startWar.xml", const char* id = "1",
                                  const char* alreadyStart = "0")
    {
        answerStage(std::string(alreadyStart) == "1" ? "campaign!getCampaignNewInfo" : "campaign!startWar", reply);
        main_->showNewWarMap(campaign(id, alreadyStart));
        deliver(++answered_);
        seen_ = answered_;
        settle();
        return map();
    }

    void answerStage(const std::string& urlPart, const std::string& name)
    {
        answerWithFixture(urlPart, "stage/" + name);
    }
    // Hands over the next reply the screens have asked for.
    void deliverNext() { deliver(++answered_); }
    // Lets the map's scroll to the army end (it runs on the manual clock).
    void settle() { harness_.stepFrames(10); }

    WKNewCampaignMapView* map() const
    {
        for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
            if (auto* view = dynamic_cast<WKNewCampaignMapView*>(child)) return view;
        }
        return nullptr;
    }
    template <typename Panel>
    Panel* panel() const
    {
        for (engine::Node* child : main_->getPanelLayer()->getChildren()) {
            if (auto* found = dynamic_cast<Panel*>(child)) return found;
        }
        return nullptr;
    }

    static WKNewCampaignBlock* block(WKNewCampaignMapView* view, int tag)
    {
        engine::ScrollView* content = view ? view->getScaledContentView() : nullptr;
        return content ? dynamic_cast<WKNewCampaignBlock*>(content->getContainer()->getChildByTag(tag)) : nullptr;
    }

    void tapCentre(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        tapAt(node, engine::Point(size.width / 2, size.height / 2));
    }

    // The label text of a page control by tag, "(none)" without one.
    static std::string labelText(engine::Node* page, int tag)
    {
        auto* label = page ? dynamic_cast<WKValueLabel*>(page->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "(none)";
    }

    // The screens' next request after those seen so far, once it has been sent ("" when none
    // comes); a request answered through `deliverNext` counts as seen.
    std::string nextQuery()
    {
        if (static_cast<size_t>(seen_) < static_cast<size_t>(answered_)) seen_ = answered_;
        if (!harness_.http().waitForRequests(startRequests_ + seen_ + 1)) return "";
        return queries()[static_cast<size_t>(seen_++)];
    }
    void expectNextQuery(const std::string& start)
    {
        const std::string query = nextQuery();
        EXPECT_EQ(query.compare(0, start.size(), start), 0) << query;
    }

    int answered_ = 0;
    int seen_ = 0;
};

}  // namespace campaigntest
