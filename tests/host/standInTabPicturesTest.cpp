// The host's stand-in assets hold both tab pictures of every entry of every tab group, at the
// size the tab panel draws a tab, so no tab strip the roads open is empty.
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPageItem.h"
#include "framework/tabGroups.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct GroupCase {
    const char* group;
    unsigned entries;  // with every entry's condition met
};

void PrintTo(const GroupCase& row, std::ostream* out)
{
    *out << row.group;
}

// Counted by hand from the tab table; "troop" has no entries.
const GroupCase kGroups[] = {
    {"economic", 3}, {"policy", 4},  {"task", 2},   {"buy", 3},    {"jade", 3},      {"troop", 0},    {"general", 5},
    {"item", 4},     {"science", 3}, {"mail", 2},   {"legion", 4}, {"hr", 2},        {"secretary", 2}, {"resource", 2},
};

class StandInTabPicturesTest : public testing::TestWithParam<GroupCase> {
protected:
    StandInTabPicturesTest()
    {
        engine::FileUtils::sharedFileUtils()->setResourceRoot(TARVO_HOST_ASSETS_DIR);
        // A player for whom every conditional entry is built: refining group 1, VIP above
        // level 20, a nation, and a blacksmith (building 26) above level 99.
        WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
        WKPlayerInfo* player = store->getPlayerInfo();
        player->setPlayerlevel(120);
        player->setVip(1);
        player->setNation(1);
        player->setRefinergroup(1);
        engine::Dictionary* blacksmith = engine::Dictionary::create();
        blacksmith->setObject(engine::String::create("26"), "buildid");
        blacksmith->setObject(engine::String::create("100"), "buildlevel");
        engine::Array* buildings = engine::Array::create();
        buildings->addObject(blacksmith);
        store->setBuildings(buildings);
    }

    // Fails with the file's name unless "tabs/<name>" is among the host's assets at the tab's size.
    static void expectTabPicture(engine::String* name)
    {
        ASSERT_NE(name, nullptr);
        const std::string file = "tabs/" + name->getString();
        engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage(file);
        ASSERT_NE(texture, nullptr) << file;
        EXPECT_EQ(texture->getPixelsWide(), 48u) << file;
        EXPECT_EQ(texture->getPixelsHigh(), 92u) << file;
    }

    support::Harness harness_;
};

TEST_P(StandInTabPicturesTest, EveryEntryHasBothTabPictures)
{
    engine::Array* items = tabGroupItems(GetParam().group);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->count(), GetParam().entries);
    for (engine::Object* object : *items) {
        auto* item = static_cast<WKPageItem*>(object);
        SCOPED_TRACE(item->getCcbFile()->getString());
        expectTabPicture(item->getTabImage());
        expectTabPicture(item->getTabImageSelected());
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, StandInTabPicturesTest, testing::ValuesIn(kGroups),
                         [](const auto& info) { return std::string(info.param.group); });

}  // namespace
