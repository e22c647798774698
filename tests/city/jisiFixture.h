// The sacrifice page read from its layout with the sacrifice sheet loaded, for a player of level
// 39, and its page data loaded through the scripted transport.
#pragma once

#include "skinsFixture.h"

#include "city/WKJisiGodControl.h"
#include "city/WKJisiPage.h"
#include "city/WKJisiQianchengLvControl.h"
#include "core/WKResourceManager.h"

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace skinstest {

class JisiFixture : public SkinsFixture {
protected:
    JisiFixture()
    {
        // The tab panel loads the sheet for the page; the layout's controls draw from it.
        WKResourceManager::sharedInstance()->addSpriteFramesWithFile("ui/ccbResources/jisi/jisiPak.plist", nullptr);
        player_->setPlayerlevel(39);
        if (installLayout("jisi")) page_ = dynamic_cast<WKJisiPage*>(WKPanelPage::create("ui/jisi"));
        if (page_) main_->addChild(page_);  // running, so its timers and actions play
    }

    ~JisiFixture() override
    {
        if (page_) page_->removeFromParent();
    }

    // The page asks for its data and the reply comes back; `replies` counts the screens'
    // replies so far, this one included.
    void loadPage(const std::string& reply, size_t replies = 1)
    {
        answer("getFeteInfo", reply);
        page_->loadPageData();
        deliver(replies);
    }

    WKJisiGodControl* god(int index) const
    {
        return dynamic_cast<WKJisiGodControl*>(page_->getChildByTag(WKJisiPage::kFirstGodTag + index - 1));
    }

    WKJisiQianchengLvControl* level(int index) const
    {
        return dynamic_cast<WKJisiQianchengLvControl*>(page_->controlByName("lv" + std::to_string(index), -1));
    }

    static bool showsFrame(engine::Node* node, const std::string& frame)
    {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        engine::SpriteFrame* found = WKResourceManager::sharedInstance()->getSpriteFrame(frame.c_str());
        return sprite && found && sprite->isFrameDisplayed(found);
    }

    engine::Ref<WKJisiPage> page_;
};

}  // namespace skinstest
