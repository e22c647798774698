// The campaign under way that the campaign reply targets start from: its text, converted as a
// reply would be, and a check that it holds its grid.
#pragma once

#include "campaign/WKCampaignBattleXmlInfo.h"
#include "core/XmlParser.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <cstdio>
#include <cstdlib>

namespace campaignfuzz {

// A small campaign under way, keyed as the campaign record reads it: a 4 x 3 grid of blocks inside
// `<campaign>` (the player's army at (0, 0), an enemy beside it at (1, 0), the marching token at
// (0, 1), a cliff at (2, 1), a higher block at (1, 1), a chest at (3, 2)), the own status and events.
inline const char kLoaded[] =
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
inline engine::Dictionary* loadedReply()
{
    static XmlParser* parsed = [] {
        auto* parser = new XmlParser();  // kept to the end of the run, as its dictionaries may be
        if (!parser->parse(kLoaded, sizeof kLoaded - 1)) {
            std::fprintf(stderr, "campaign fuzzing: the running campaign does not parse\n");
            std::abort();
        }
        return parser;
    }();
    return parsed->getDictionary();
}

// The running campaign must have its grid, or the target fuzzes nothing of a campaign under way.
inline void checkLoadedGrid()
{
    static const bool checked = [] {
        WKCampaignBattleXmlInfo* loaded = WKCampaignBattleXmlInfo::create();
        loaded->fetchData(loadedReply());
        if (loaded->getBlockArray()->count() != 12 || !loaded->blockAt(0, 0)) {
            std::fprintf(stderr, "campaign fuzzing: the running campaign has %u blocks, not 12\n",
                         loaded->getBlockArray()->count());
            std::abort();
        }
        return true;
    }();
    (void)checked;
}

}  // namespace campaignfuzz
