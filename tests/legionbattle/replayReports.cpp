/*
 * Writes the XML of a legion report from fixed troops and per-lane action texts, and can store it
 * as the current report. storeReport sends the body through reply(), which adds the root element
 * and the state, so a built report takes the same parsing path as a fixture.
 */
#include "replayReports.h"

#include "legionTestSupport.h"

#include "legionbattle/WKLegioBattleXmlInfo.h"

namespace legiontest {

namespace {

// Attackers 刘备 (mixed block) and 关羽, defenders 曹操 and 夏侯惇 (mixed block); the mixed
// block holds types 1, 2, 3, 4, 5, 1, 2, 3, 4.
const char* const kTroops =
    "攻方|1|刘备|蜀|guanyu|0|0|1|900|900|2|400|400|3|900|900|4|900|900|5|400|400|1|900|900|2|400|400|3|900|900|4|900|900;"
    "攻方|2|关羽|蜀|guanyu|0|0|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900;"
    "守方|1|曹操|魏|zhangfei|0|0|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900|1|900|900;"
    "守方|2|夏侯惇|魏|guanyu|0|0|1|900|900|2|400|400|3|900|900|4|900|900|5|400|400|1|900|900|2|400|400|3|900|900|4|900|900;";

}  // namespace

std::string reportBody(const std::vector<std::string>& lanes)
{
    std::string body = "<sceneevent><battlereport><attname>蜀国联军</attname><defname>魏国守军</defname><init>";
    body += kTroops;
    body += "</init><report><describe>攻方胜利</describe>";
    std::vector<std::string> sent = lanes;
    // Only a count of exactly one is padded, and the added lane gets its own detail text, numbered
    // 2. An empty list gives a report without lanes.
    if (sent.size() == 1) sent.push_back("");
    for (size_t i = 0; i < sent.size(); ++i) {
        // The action text goes in unescaped, so callers must pass text that is valid inside an XML
        // element.
        body += "<fieldreport><abstractreport>" + sent[i] + "</abstractreport><detailreport>第" +
                std::to_string(i + 1) + "路</detailreport></fieldreport>";
    }
    return body + "</report></battlereport></sceneevent>";
}

void storeReport(const std::vector<std::string>& lanes)
{
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(reply(reportBody(lanes)));
}

}  // namespace legiontest
