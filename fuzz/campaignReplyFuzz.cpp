// Feeds bytes as a campaign reply: converted as replies are, read into a fresh and a loaded
// state record (`fetchData`, then `fetchPlayerUpdateInfo`), then handed to a running campaign
// view as a team poll reply and as an attack reply, each followed by a frame's `update`.
#include "campaign/WKCampaignBattleView.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "campaignSupport.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "screens/parsedInput.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A small campaign under way, keyed as the campaign record reads it: a 4 x 3 grid of blocks inside
// `<campaign>` (the player's army at (0, 0), an enemy beside it at (1, 0), the marching token at
// (0, 1), a cliff at (2, 1), a higher block at (1, 1), a chest at (3, 2)), the own status and events.
const char kLoaded[] =
    "<results><state>1</state><campaign>"
    "<block><x>0</x><y>0</y><dx>0</dx><flag>0</flag><token>0</token><bx>0</bx><h>0</h><solider><id>1</id><name>曹操</name><level>30</level><fx>1</fx><maxforcesnum>1000</maxforcesnum><currforcesnum>500</currforcesnum><trapcd>0</trapcd><dizzinesscd>0</dizzinesscd><actioncd>0</actioncd><skillid>3</skillid><skillcd>0</skillcd></solider></block>"
    "<block><x>0</x><y>1</y><dx>0</dx><flag>0</flag><token>7</token><bx>0</bx><h>0</h></block>"
    "<block><x>0</x><y>2</y><dx>0</dx><flag>0</flag><token>0</token><bx>0</bx><h>0</h></block>"
    "<block><x>1</x><y>0</y><dx>0</dx><flag>0</flag><token>0</token><bx>0</bx><h>0</h><solider><id>2</id><name>黄巾</name><level>20</level><fx>2</fx><maxforcesnum>0</maxforcesnum><currforcesnum>300</currforcesnum><trapcd>0</trapcd><dizzinesscd>0</dizzinesscd><actioncd>0</actioncd><skillid>7</skillid><skillcd>20000</skillcd></solider></block>"
    "<block><x>1</x><y>1</y><dx>0</dx><flag>0</flag><token>0</token><bx>0</bx><h>2</h></block>"
    "<block><x>1</x><y>2</y><dx>0</dx><flag>0</flag><token>0</token><bx>0</bx><h>0</h></block>"
    "<block><x>2</x><y>0</y><dx>0</dx><flag>0</flag><token>0</token><bx>0</bx><h>0</h></block>"
    "<block><x>2</x><y>1</y><dx>6</dx><flag>0</flag><token>0</token><bx>0</bx><h>0</h></block>"
    "<block><x>2</x><y>2</y><dx>0</dx><flag>0</flag><token>0</token><bx>0</bx><h>0</h></block>"
    "<block><x>3</x><y>0</y><dx>0</dx><flag>0</flag><token>0</token><bx>0</bx><h>0</h></block>"
    "<block><x>3</x><y>1</y><dx>0</dx><flag>0</flag><token>0</token><bx>0</bx><h>0</h></block>"
    "<block><x>3</x><y>2</y><dx>0</dx><flag>0</flag><token>0</token><bx>1</bx><h>0</h></block>"
    "<self><minustime>30000</minustime><minuscost>20</minuscost><minustimes>3</minustimes>"
    "<nextactiontime>5000</nextactiontime><nexttokentime>0</nexttokentime><token>2,7,</token>"
    "<currenttoken>0</currenttoken><canmove>1</canmove></self>"
    "<id>1</id><maxarmynum>10</maxarmynum><width>4</width><height>3</height><slice>60,120,180,240,300</slice>"
    "<interval>4</interval><armynum>2</armynum><bxnum>1</bxnum><remaintime>300</remaintime>"
    "<playerlist>曹操,黄巾</playerlist>"
    "<events><event><name>曹操</name><skill>3</skill><buff><name>黄巾</name><num>-50</num></buff></event>"
    "<event><name>黄巾</name><skill>7</skill></event></events>"
    "</campaign><campaignstate>0</campaignstate></results>";

// The running campaign converted as a reply would be: a new dictionary for each use, from the
// text parsed once for the run (the parse is kept as it was made; each dictionary is filled from
// it afresh).
engine::Dictionary* loadedReply()
{
    static XmlParser* parsed = [] {
        auto* parser = new XmlParser();  // kept to the end of the run, as its dictionaries may be
        if (!parser->parse(kLoaded, sizeof kLoaded - 1)) {
            std::fprintf(stderr, "campaignReplyFuzz: the running campaign does not parse\n");
            std::abort();
        }
        return parser;
    }();
    return parsed->getDictionary();
}

// The running campaign must have its grid, or the target fuzzes nothing of a campaign under way.
void checkLoadedGrid()
{
    static const bool checked = [] {
        WKCampaignBattleXmlInfo* loaded = WKCampaignBattleXmlInfo::create();
        loaded->fetchData(loadedReply());
        if (loaded->getBlockArray()->count() != 12 || !loaded->blockAt(0, 0)) {
            std::fprintf(stderr, "campaignReplyFuzz: the running campaign has %u blocks, not 12\n",
                         loaded->getBlockArray()->count());
            std::abort();
        }
        return true;
    }();
    (void)checked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    campaignfuzz::setUp();
    checkLoadedGrid();
    fuzzing::ParsedInput input(data, size);  // parsed once; each handler gets a conversion of its own
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    if (!store->getPlayerInfo()) store->setPlayerInfo(WKPlayerInfo::create());
    store->getPlayerInfo()->setPlayername(engine::String::create("曹操"));
    {
        engine::Dictionary* reply = input.reply();
        WKCampaignBattleXmlInfo* fresh = WKCampaignBattleXmlInfo::create();
        fresh->fetchData(reply);
        fresh->fetchPlayerUpdateInfo(reply);

        WKCampaignBattleXmlInfo* loaded = WKCampaignBattleXmlInfo::create();
        loaded->fetchData(loadedReply());
        loaded->fetchData(reply);
        loaded->fetchPlayerUpdateInfo(reply);
    }
    {
        engine::Ref<engine::Node> scene = engine::Node::create();
        WKCampaignBattleView* view = WKCampaignBattleView::create(1);
        if (view) {
            scene->addChild(view);
            view->__requestDidFinish("getTeamInfo_init", loadedReply(), nullptr);
            view->__requestDidFinish("getTeamInfo_update", input.reply(), nullptr);
            view->update(1.0f / 60);
            view->__requestDidFinish("attack", input.reply(), nullptr);
            view->update(1.0f / 60);
            scene->removeAllChildrenWithCleanup(true);
        }
        store->setCampaignBattleXmlInfo(nullptr);
    }
    campaignfuzz::endInput();
    return 0;
}
