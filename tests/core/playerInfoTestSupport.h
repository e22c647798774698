// The player record's tests share these: replies converted as the game path converts them, the
// notifications the stand-in Java side took, the tutorial's current step and topic mask.
#pragma once

#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/gzip_decoder.h"
#include "support/Harness.h"
#include "support/shellHooks.h"
#include "support/ReplyBuilder.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"

#include <ostream>
#include <string>
#include <vector>

// A field of the record by its getter's name, for tables of fields.
#define INTEGER_FIELD(getter) {#getter, &WKPlayerInfo::getter}
#define OBJECT_FIELD(getter) {#getter, [](const WKPlayerInfo* p) -> engine::Object* { return p->getter(); }}

namespace playerinfotest {

inline const char kBridgeClass[] = "com/brightmoor/TarvoMS/kx/TarvoKX";
inline const char kPushSignature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// A reply as the game path sees it: compressed with its prefix, inflated, prefix dropped, converted.
inline engine::Dictionary* replyOf(const std::string& xml)
{
    const std::string body = support::gzipReply(xml);
    std::string inflated;
    gzip_decoder decoder(1024);
    if (!decoder.ungzip(body.data(), body.size(), inflated) || inflated.size() <= 3) return nullptr;
    XmlParser parser;
    if (!parser.parse(inflated.substr(3))) return nullptr;
    return parser.getDictionary();
}

inline engine::Dictionary* replyOfFixture(const char* name)
{
    return replyOf(support::readFile(support::Harness::fixtureRoot() + "player/" + name));
}

inline std::string textOf(engine::String* text)
{
    return text ? text->getString() : std::string("(null)");
}

struct Notification {
    std::string id;
    std::string delay;
    std::string text;
    bool operator==(const Notification& other) const
    {
        return id == other.id && delay == other.delay && text == other.text;
    }
};

inline void PrintTo(const Notification& notification, std::ostream* out)
{
    *out << notification.id << " after " << notification.delay << " ms: " << notification.text;
}

// The harness, a stand-in Java side that takes notifications, and the fixture scripts.
class PlayerInfoFixture {
protected:
    PlayerInfoFixture()
    {
        recorder_->answerStatic(kBridgeClass, "pushNotification", kPushSignature);
        engine::FileUtils::sharedFileUtils()->addSearchPath("player");
    }

    std::vector<Notification> notifications() const
    {
        std::vector<Notification> seen;
        for (const engine::JniCall& call : recorder_->getCallsTo("pushNotification")) {
            if (call.args.size() == 3) seen.push_back({call.args[0], call.args[1], call.args[2]});
        }
        return seen;
    }

    // The command of the tutorial's current line, or "" when none runs.
    std::string guideStep() const
    {
        engine::String* step = WKGuideManager::sharedInstance()->getCurFunc();
        return step ? step->getString() : std::string();
    }

    std::string topicMask(int playerId) const
    {
        return engine::UserDefault::sharedUserDefault()->getStringForKey(("guide_" + std::to_string(playerId)).c_str());
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
};

}  // namespace playerinfotest
