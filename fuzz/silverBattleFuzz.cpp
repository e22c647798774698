// Feeds bytes as a game reply, converted by the data core's parser, to the silver-mine battle
// record: a full refresh into a fresh and into a filled state, and every smaller reply.
#include "core/XmlParser.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleUseDetectInfo.h"
#include "resources/WKSilverBattleUseShadowInfo.h"
#include "resources/WKSilverBattleXmlInfo.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = (engine::setLogSink([](const std::string&) {}), true);
    (void)ready;
    XmlParser parser;
    if (parser.parse(reinterpret_cast<const char*>(data), size)) {
        if (engine::Dictionary* reply = parser.getDictionary()) {
            engine::Ref<WKSilverBattleXmlInfo> state = WKSilverBattleXmlInfo::create();
            state->fetchData(reply);
            state->fetchData(reply);
            state->getSelfInfo()->updateInfo(reply);
            state->getInspireInfo()->updateInfo(reply);
            state->getUseDetectInfo()->updateInfo(reply);
            state->getUseShadowInfo()->updateInfo(reply);
        }
    }
    engine::AutoreleasePool::current()->clear();
    return 0;
}
