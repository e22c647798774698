// The reply the conversion benchmarks feed through the client's pipeline, and that pipeline.
#pragma once

#include "core/XmlParser.h"
#include "core/gzip_decoder.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <benchmark/benchmark.h>

#include <string>

namespace benchreply {

// A page of generals as list replies carry them: nested lists of dictionaries of leaves, then
// the player updates. Grows by whole generals until it reaches `bytes`.
inline std::string generalsReply(size_t bytes)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><results><state>1</state><flag>1</flag><page>"
                      "<total>0</total><generals>";
    for (int i = 0; xml.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        xml += "<general><id>" + n + "</id><name>武将" + n + "</name><level>" + std::to_string(i % 80) +
               "</level><exp>" + std::to_string(i * 37) + "</exp><attack>" + std::to_string(100 + i % 50) +
               "</attack><defense>" + std::to_string(90 + i % 40) + "</defense><soldiers>" +
               std::to_string(1000 + i) + "</soldiers><state>0</state><equips>";
        for (int e = 0; e < 3; ++e) {
            xml += "<equip><id>" + std::to_string(i * 3 + e) + "</id><name><![CDATA[<font color='#44AB66'>装备" +
                   std::to_string(e) + "</font>]]></name><quality>" + std::to_string(e + 2) + "</quality></equip>";
        }
        xml += "</equips><skills><skill><id>" + std::to_string(i % 9) + "</id><level>2</level></skill><skill><id>" +
               std::to_string(i % 7) + "</id><level>1</level></skill></skills></general>";
    }
    xml += "</generals></page><playerupdateinfo><copper>12000</copper><food>3400</food><gold>50</gold>"
           "</playerupdateinfo></results>";
    return xml;
}

// Inflate, drop the three-byte prefix, parse in place and convert, as one reply goes through the
// client. The dictionary waits in the autorelease pool; its levels outlive the parser.
inline engine::Dictionary* convertedReply(const std::string& body, std::string& inflated)
{
    gzip_decoder decoder(1024);
    decoder.ungzip(body.data(), body.size(), inflated);
    // As the client does: the mark cut off in place, the text handed to the parser.
    inflated.erase(0, 3);
    XmlParser parser;
    parser.parse(std::move(inflated));
    return parser.getDictionary();
}

inline void convertReply(const std::string& body, std::string& inflated)
{
    benchmark::DoNotOptimize(convertedReply(body, inflated));
}

// Reads every value under `value`, as screens reading the whole reply would: each level of a
// reply dictionary is converted on its first read. Gives the number of values met.
inline size_t readEveryValue(engine::Object* value)
{
    size_t values = 1;
    if (auto* dictionary = engine::objectAs<engine::Dictionary>(value)) {
        for (const engine::DictElement& element : *dictionary) values += readEveryValue(element.getObject());
    } else if (auto* array = engine::objectAs<engine::Array>(value)) {
        for (engine::Object* item : *array) values += readEveryValue(item);
    } else if (auto* string = engine::objectAs<engine::String>(value)) {
        benchmark::DoNotOptimize(string->getCString());
    }
    return values;
}

// The same conversion, then every value read.
inline void convertAndReadReply(const std::string& body, std::string& inflated)
{
    benchmark::DoNotOptimize(readEveryValue(convertedReply(body, inflated)));
}

}  // namespace benchreply
