// The legion-battle screen in its mode.
#include "legionbattle/WKLegioBattleView.h"

#include "engine/base/Array.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

WKLegioBattleView* WKLegioBattleView::create(const engine::Size& windowSize, const engine::Size& designSize,
                                             LegioBattleType mode)
{
    auto* view = new WKLegioBattleView();
    view->mode_ = mode;
    view->setAttWaitTroops(engine::Array::create());
    view->setDefWaitTroops(engine::Array::create());
    view->setBattleFronts(engine::Array::create());
    if (!view->WKAutoScaleView::init(windowSize, designSize)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

const char* WKLegioBattleView::getClassName() const
{
    return "WKLegioBattleView";
}

void WKLegioBattleView::setAttWaitTroops(engine::Array* list) { attWaitTroops_ = list; }
void WKLegioBattleView::setDefWaitTroops(engine::Array* list) { defWaitTroops_ = list; }
void WKLegioBattleView::setBattleFronts(engine::Array* list) { battleFronts_ = list; }
void WKLegioBattleView::setBattleBoard(engine::Sprite* board) { battleBoard_ = board; }
void WKLegioBattleView::setMsgList(engine::Array* list) { msgList_ = list; }
void WKLegioBattleView::setStreakList(engine::Array* list) { streakList_ = list; }
void WKLegioBattleView::setStreakLabels(engine::Array* list) { streakLabels_ = list; }
void WKLegioBattleView::setResultBtn(engine::ControlButton* button) { resultBtn_ = button; }
