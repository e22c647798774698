// The mail and legion screens on the running main scene: their layouts of tests/fixtures/mail read
// by the real reader (the loaders registered at start-up), replies of tests/fixtures/mail/replies
// scripted by URL part, text typed into the boxes as a player types it.
#pragma once

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKTextField.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "framework/CursorTextField.h"
#include "framework/WKEditBox.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/IMEDispatcher.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace mailtest {

class MailFixture : public coretest::MainScenePageTest {
protected:
    explicit MailFixture(std::initializer_list<const char*> layouts) : MainScenePageTest("mail/")
    {
        showMainScene();
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayername(engine::String::create("张飞"));
        player->setPlayerid(7);
        player->setPlayerlevel(20);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        for (const char* layout : layouts) EXPECT_TRUE(installLayout(layout)) << layout;
    }

    WKPlayerInfo* player() const { return WKPlayerDataManager::sharedInstance()->getPlayerInfo(); }

    // The newest panel on the panel layer as that class, or null.
    template <typename Panel>
    Panel* topPanel() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        return panels && panels->count() ? dynamic_cast<Panel*>(panels->lastObject()) : nullptr;
    }

    static void typeInto(engine::Node* box, const std::string& typed)
    {
        auto* edit = dynamic_cast<WKEditBox*>(box);
        ASSERT_NE(edit, nullptr);
        engine::EditBox* inner = edit->getEditBox();
        ASSERT_NE(inner, nullptr);
        inner->beginEditing();
        inner->replaceText(typed);
        inner->endEditing();
    }

    static void typeIntoField(engine::Node* field, const std::string& typed)
    {
        auto* text = dynamic_cast<WKTextField*>(field);
        ASSERT_NE(text, nullptr);
        text->getTextField()->openIME();
        if (!typed.empty()) engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText(typed.c_str(), typed.size());
        text->getTextField()->closeIME();
    }

    // The texts of the floating messages handed to the main scene last.
    std::vector<std::string> floatingTexts() const
    {
        std::vector<std::string> texts;
        engine::Array* batch = main_->getMessageArr();
        if (!batch) return texts;
        for (engine::Object* object : *batch) {
            auto* message = dynamic_cast<WKFloatingMessageInfo*>(object);
            if (message && message->getMessage()) texts.push_back(message->getMessage()->getString());
        }
        return texts;
    }
};

}  // namespace mailtest
