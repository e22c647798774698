#include "resources/WKSilverBattleView.h"

#include "tutorial/WKGuideManager.h"

WKSilverBattleView* WKSilverBattleView::create()
{
    return engine::createAutoreleased<WKSilverBattleView>();
}

WKSilverBattleView* WKSilverBattleView::create(const engine::Size& windowSize, const engine::Size&)
{
    WKSilverBattleView* view = create();
    if (view) view->setContentSize(windowSize);
    return view;
}

WKSilverBattleView::WKSilverBattleView() = default;

WKSilverBattleView::~WKSilverBattleView() = default;

const char* WKSilverBattleView::getClassName() const
{
    return "WKSilverBattleView";
}

engine::Node* WKSilverBattleView::getMineButton() const { return mineButton_; }
void WKSilverBattleView::setMineButton(engine::Node* node) { mineButton_ = node; }
engine::Node* WKSilverBattleView::getHomeCells() const { return homeCells_; }
void WKSilverBattleView::setHomeCells(engine::Node* node) { homeCells_ = node; }
engine::Node* WKSilverBattleView::getCdArea() const { return cdArea_; }
void WKSilverBattleView::setCdArea(engine::Node* node) { cdArea_ = node; }

void WKSilverBattleView::markSilverBattle(const std::string& part)
{
    engine::Node* target = part == "mine" ? mineButton_.get() : part == "home" ? homeCells_.get()
                                                              : part == "cd"   ? cdArea_.get()
                                                                               : nullptr;
    if (!target) return;
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    guide->attachGuideNode(target);
    guide->fingerNode(target, 1, 1.0f);
}
