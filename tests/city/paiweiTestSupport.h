// The nobility screens on the running main scene: the layouts of tests/fixtures/city/nobility
// compiled where the reader finds them, the tab pictures on the search path, player 1001 of
// nation 1, and replies from the same folder.
#pragma once

#include "battle/battlePanelFixture.h"

#include "city/WKPaiweiCell.h"
#include "city/WKPaiweiPage.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "widgets/WKListContainer.h"
#include "widgets/WKListContainerCell.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/ui/Control.h"

#include <string>

namespace nobilitytest {

inline std::string fixtureText(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "city/nobility/" + name);
}

inline WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

class NobilityFixture : public battletest::BattlePanelFixture {
protected:
    NobilityFixture()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("city/nobility");
        for (const char* name : {"paiwei", "paiwei_cell", "paiwei_cefeng", "paiwei_cefeng_cell"})
            EXPECT_TRUE(layouts_.write(std::string("ui/") + name, fixtureText(std::string(name) + ".json"))) << name;
        player()->setPlayerid(1001);
        player()->setNation(1);
    }

    ~NobilityFixture() override
    {
        if (page_) page_->removeFromParent();
    }

    // The next request whose URL holds `urlPart` gets the fixture of this folder.
    void answerFixture(const std::string& urlPart, const std::string& fixture)
    {
        answerWith(urlPart, fixtureText(fixture));
    }

    // The page read from "ui/paiwei" on the main scene's UI layer, its page data answered with
    // the fixture and the nation-officer request that follows with "nationOfficer.xml".
    WKPaiweiPage* openPage(const std::string& fixture)
    {
        answerFixture("nation!getNationOfficer.action", "nationOfficer.xml");
        if (!loadPage(fixture)) return nullptr;
        deliver(2);
        return page_.get();
    }

    // The same up to the page data's reply.
    WKPaiweiPage* loadPage(const std::string& fixture)
    {
        answerFixture("nation!getNobility.action", fixture);
        page_ = dynamic_cast<WKPaiweiPage*>(WKPanelPage::create("ui/paiwei"));
        if (!page_) return nullptr;
        main_->getUILayer()->addChild(page_.get());
        page_->loadPageData();
        deliver(1);
        return page_.get();
    }

    // Whether a request beyond the first `count` of the screens arrives within a short wait.
    bool moreRequestsThan(size_t count)
    {
        return harness_.sentRequests() >= startRequests_ + count + 1;
    }

    template <typename T>
    T* child(int tag) const
    {
        return page_ ? dynamic_cast<T*>(page_->getChildByTag(tag)) : nullptr;
    }

    WKListContainer* list(int tag) const { return child<WKListContainer>(tag); }

    // "name:pos:officePosId" of each row of the list, joined by "|".
    static std::string seats(WKListContainer* list)
    {
        if (!list || !list->getItems()) return "no rows";
        std::string text;
        for (engine::Object* object : *list->getItems()) {
            auto* row = dynamic_cast<engine::Dictionary*>(object);
            if (!row) continue;
            if (!text.empty()) text += "|";
            text += row->valueForKey("playername")->getString() + ":" + row->valueForKey("pos")->getString() + ":" +
                    row->valueForKey("officePosId")->getString();
        }
        return text;
    }

    // The card of the list's row `index` once built.
    static WKPaiweiCell* card(WKListContainer* list, int index)
    {
        return list ? dynamic_cast<WKPaiweiCell*>(list->getChildByIndex(index)) : nullptr;
    }

    static engine::Control* button(engine::Node* card, int tag)
    {
        return card ? dynamic_cast<engine::Control*>(card->getChildByTag(tag)) : nullptr;
    }

    // The value of the page's last rebinding data at `key`, "(none)" when missing.
    std::string rootText(const char* key) const
    {
        engine::Dictionary* root = page_ ? page_->getRootDict() : nullptr;
        auto* value = root ? dynamic_cast<engine::String*>(root->objectForKey(key)) : nullptr;
        return value ? value->getString() : "(none)";
    }

    std::string battleType() const
    {
        auto* type = dynamic_cast<engine::String*>(
            WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey("battleType"));
        return type ? type->getString() : "(none)";
    }

    engine::Ref<WKPaiweiPage> page_;
};

}  // namespace nobilitytest
