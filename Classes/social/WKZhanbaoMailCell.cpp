// The war-report mail row: its link taken out of the text.
#include "social/WKZhanbaoMailCell.h"

#include "core/textHelpers.h"
#include "framework/plainIds.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

#include <string>
#include <vector>

namespace {

// The first link element's place, from "<a" up to and including the first "a>"; false when
// either is missing or the end does not follow the start.
bool findLink(const std::string& text, size_t* start, size_t* length)
{
    const size_t open = text.find("<a");
    const size_t close = text.find("a>");
    if (open == std::string::npos || close == std::string::npos || close <= open) return false;
    *start = open;
    *length = close + 2 - open;
    return true;
}

}  // namespace

WKZhanbaoMailCell* WKZhanbaoMailCell::create()
{
    return engine::createAutoreleased<WKZhanbaoMailCell>();
}

const char* WKZhanbaoMailCell::getClassName() const
{
    return "WKZhanbaoMailCell";
}

std::string WKZhanbaoMailCell::linkTarget(const std::string& element)
{
    const size_t quote = element.find('"');
    const size_t close = element.find('>');
    // The target ends before the closing quote just ahead of ">": ">" must come at least two
    // places after the opening quote for there to be one.
    if (quote == std::string::npos || close == std::string::npos || close <= quote + 1) return std::string();
    return element.substr(quote + 1, close - 1 - (quote + 1));
}

void WKZhanbaoMailCell::reloadControls(engine::Dictionary* record)
{
    engine::String* content = record ? record->valueForKey("content") : nullptr;
    // The controls get a copy: the list's own record keeps its text, so a row shown again (a
    // reused cell, a reload) takes its link and line break out of the same text once more.
    engine::Dictionary* row = record;
    if (content && !content->getString().empty()) {
        row = record->copy();
        std::string text = content->getString();
        size_t start = 0;
        size_t length = 0;
        if (findLink(text, &start, &length)) {
            std::vector<std::string> parts;
            split(linkTarget(text.substr(start, length)), ":", parts);
            std::vector<std::string> values;
            if (parts.size() >= 2) split(parts[1], "|", values);
            int type = 0;
            int param = 0;
            if (values.size() >= 2) {
                if (plainIdOf(values[0], &type) && plainIdOf(values[1], &param)) {
                    row->setObject(engine::String::createWithFormat("%d", type), "type");
                    row->setObject(engine::String::createWithFormat("%d", param), "param");
                } else {
                    engine::log("mail: a report link holds no plain integers (%s|%s)", values[0].c_str(),
                                values[1].c_str());
                }
            }
            row->setObject(engine::String::create("1"), "have_zhangbao");
            text.erase(start, length);
        } else {
            row->setObject(engine::String::create("0"), "have_zhangbao");
        }
        const size_t lineBreak = text.find("<br>");
        if (lineBreak != std::string::npos) text.erase(lineBreak, 4);
        row->setObject(engine::String::create(text), "content");
    }
    WKSubView::reloadControls(row);
}
