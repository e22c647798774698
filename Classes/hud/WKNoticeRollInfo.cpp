// Repetition of a server notice on the chat ticker, on the node's own scheduler.
#include "hud/WKNoticeRollInfo.h"

#include "core/TarvoMainScene.h"

#include "engine/actions/RemoveSelf.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"

namespace {
constexpr float kFirstDelay = 0.1f;
constexpr unsigned kRepeats = 2;  // after the first: three lines in all
}  // namespace

WKNoticeRollInfo* WKNoticeRollInfo::create()
{
    auto* node = new WKNoticeRollInfo();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

WKNoticeRollInfo* WKNoticeRollInfo::create(engine::Dictionary*)
{
    return create();
}

void WKNoticeRollInfo::appendNoticeInfo(engine::Dictionary* notice)
{
    if (!notice) return;
    setNoticeDict(notice);
    const float interval = notice->valueForKey("time")->floatValue() / 1000.0f;
    schedule(engine::selector<engine::ScheduleSelector>(&WKNoticeRollInfo::repeatNotice), interval, kRepeats,
             kFirstDelay);
}

void WKNoticeRollInfo::appendNoticeToUI(float)
{
    if (!TarvoMainScene::currentMainScene() || !noticeDict_) return;
    // NOTE: the line goes to the main scene's chat-line entry as a kind-2 line staying 10 s
    // (`appendUIChatLog(content, 2, 10)`); that entry takes its arguments and changes nothing,
    // so the line is dropped here until the entry shows lines.
}

void WKNoticeRollInfo::repeatNotice(float dt)
{
    appendNoticeToUI(dt);
    if (++repetitions_ <= static_cast<int>(kRepeats)) return;
    // Left by an action rather than here: the scheduler is still inside this node's timer.
    runAction(engine::RemoveSelf::create());
}
