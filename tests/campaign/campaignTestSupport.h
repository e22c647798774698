// What the campaign tests share: replies converted as the reply pipeline converts them, the
// fixture replies of tests/fixtures/campaign, and a player record with a name.
#pragma once

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/XmlParser.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <string>
#include <vector>

namespace campaigntest {

// tests/fixtures/campaign first among the search paths, and the campaign's sheets loaded.
inline void useCampaignFiles()
{
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::vector<std::string> paths = {"campaign"};
    for (const std::string& path : files->getSearchPaths()) paths.push_back(path);
    paths.push_back("");
    files->setSearchPaths(paths);
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile("battle/campaignbattle/campaignPak.plist", nullptr);
}

// The player whose army is the own one in the fixtures.
constexpr const char* kPlayerName = "曹操";

// The converted "results" of an XML reply text (empty for text that does not parse).
inline engine::Dictionary* convert(const std::string& xml)
{
    XmlParser parser;
    if (!parser.parse(xml)) return engine::Dictionary::create();
    return parser.getDictionary();
}

// `<results>` around the body.
inline engine::Dictionary* reply(const std::string& body)
{
    return convert("<results><state>1</state>" + body + "</results>");
}

// tests/fixtures/campaign/<name> as text.
inline std::string fixtureText(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "campaign/" + name);
}

inline engine::Dictionary* fixtureReply(const std::string& name)
{
    return convert(fixtureText(name));
}

// The player record, named `kPlayerName`, with the VIP level given.
inline WKPlayerInfo* namedPlayer(int vip = 0)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    WKPlayerInfo* player = store->getPlayerInfo();
    player->setPlayername(engine::String::create(kPlayerName));
    player->setVip(vip);
    return player;
}

// A block element of a reply; an army when `army` is not empty.
inline std::string blockXml(int x, int y, const std::string& army = "", const std::string& extra = "")
{
    std::string xml = "<block><x>" + std::to_string(x) + "</x><y>" + std::to_string(y) + "</y>" + extra;
    if (!army.empty()) xml += "<solider><id>1</id><name>" + army + "</name></solider>";
    return xml + "</block>";
}

}  // namespace campaigntest
