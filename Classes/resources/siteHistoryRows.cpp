// Report links of site history rows.
#include "resources/siteHistoryRows.h"

#include "core/textHelpers.h"
#include "resources/siteRequests.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace sites {

namespace {
const char kFightMark[] = "event:fight|";
const char kReportMark[] = "[战报]";
}  // namespace

void convertHistoryRow(engine::Dictionary* row)
{
    if (!row) return;
    std::string content = textAt(row, "content");
    const size_t fight = content.find(kFightMark);
    const size_t report = content.find(kReportMark);
    row->setObject(engine::String::create("0"), "isFight");
    if (fight != std::string::npos && report != std::string::npos && fight < report) {
        const size_t from = fight + sizeof kFightMark - 1;
        // The two characters before "[战报]" close the link; the id stands before them.
        const std::string id = report >= from + 2 ? content.substr(from, report - 2 - from) : std::string();
        // A report id is replayed by number only: anything else is no link.
        const bool digits = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
        if (digits) {
            row->setObject(engine::String::create(id), "fightStr");
            row->setObject(engine::String::create("1"), "isFight");
            content.erase(report, sizeof kReportMark - 1);
        }
    }
    stripHTMLTags(content);
    row->setObject(engine::String::create(content), "content");
}

}  // namespace sites
