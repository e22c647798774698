/*
 * Feeds the rank suites their fixtures and turns what the screens do into plain strings to
 * compare: published rows, simulated taps and the file names of shown pictures.
 */
#include "city/rankTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

namespace rankstest {

void useRankFixtures(int nation)
{
    engine::FileUtils::sharedFileUtils()->addSearchPath("city/ranks");
    // The nation is written straight into the stored player record, so one must be set before this
    // call.
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setNation(nation);
}

PublishRecorder* PublishRecorder::create()
{
    return engine::createAutoreleased<PublishRecorder>();
}

void PublishRecorder::onEvent(engine::Object* sender, unsigned)
{
    WKControlConfig* config = configOf(sender);
    engine::Dictionary* row = config ? config->getDictValue() : nullptr;
    if (!row) {
        // An event without a row still adds an entry, so the count of rows equals the count of
        // events.
        rows.push_back("none");
        return;
    }
    rows.push_back(row->valueForKey("mingcheng")->getString() + " " + row->valueForKey("can_up")->getString() + " " +
                   row->valueForKey("can_show")->getString());
}

engine::ControlSelector PublishRecorder::action()
{
    // The selector holds no object; register it together with the recorder that is to collect the
    // rows.
    return engine::selector<engine::ControlSelector>(&PublishRecorder::onEvent);
}

void tap(support::Harness& harness, engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    // The centre is taken in the node's own space, (50, 20) for a 100 by 40 node, then converted
    // to world coordinates for the touch.
    const engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    harness.touchBegan(0, centre.x, centre.y);
    harness.touchEnded(0, centre.x, centre.y);
}

std::string pictureOf(engine::Node* node)
{
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return "";
    const std::string& path = sprite->getTexture()->getPath();
    const size_t slash = path.rfind('/');
    // "city/ranks/a.png" gives "a.png"; a path without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace rankstest
