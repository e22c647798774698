/*
 * Forms one map cell, a transparent layer that turns a tap into a move, an attack or a molest
 * request. ccTouchEnded compares the cell's nation and place with the own state and checks which
 * token is switched on in the view. cmd_attack and cmd_move then test the distance and pass the
 * request to the view. The cell keeps no copy of the own state, so each tap is judged by the
 * values held at that moment.
 */
#include "resources/WKSilverUnit.h"

#include "engine/actions/Action.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/math/Color.h"
#include "engine/scene/Sprite.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKResourceManager.h"
#include "core/numbers.h"
#include "prompts/WKAnimationManager.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/silverBattleReading.h"
#include "resources/WKSilverBattleView.h"
#include "resources/WKSilverBattleXmlInfo.h"

#include <cstdlib>

namespace {

WKSilverBattleSelfInfo* ownState()
{
    WKSilverBattleXmlInfo* battle = WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo();
    return battle ? battle->getSelfInfo() : nullptr;
}

bool isCapital(int row, int column)
{
    return (row == 0 && column == 3) || (row == 3 && column == 0) || (row == 6 && column == 6);
}

const engine::Color3B kRed(255, 0, 0);

}  // namespace

WKSilverUnit* WKSilverUnit::create()
{
    return engine::createAutoreleased<WKSilverUnit>();
}

// Each column adds 79 to x and lowers y by 40, half the row step of 80, which staggers neighbours.
// Row 2, column 1 gives x = 79 + 371 = 450 and y = 160 - 40 + 183 = 303. The LL factors keep the
// sums in 64 bits, so large inputs do not overflow an int.
engine::Point WKSilverUnit::calPos(int row, int column)
{
    return engine::Point(static_cast<float>(silverCoordinate(column * 79LL + 371)),
                         static_cast<float>(silverCoordinate(row * 80LL - column * 40LL + 183)));
}

WKSilverUnit::WKSilverUnit() = default;

WKSilverUnit::~WKSilverUnit() = default;

bool WKSilverUnit::init()
{
    if (!initWithColor(engine::Color4B(0, 0, 0, 0), kWidth, kHeight)) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0, 1));
    setSwallowsTouches(true);
    return true;
}

const char* WKSilverUnit::getClassName() const
{
    return "WKSilverUnit";
}

WKSilverBattleView* WKSilverUnit::getDelegate() const
{
    return delegate_.get();
}

void WKSilverUnit::setDelegate(WKSilverBattleView* view)
{
    delegate_ = view;
}

engine::String* WKSilverUnit::getDesc() const
{
    return desc_;
}

void WKSilverUnit::setDesc(engine::String* desc)
{
    desc_ = desc;
}

engine::Sprite* WKSilverUnit::getBoot() const
{
    return boot_;
}

void WKSilverUnit::setBoot(engine::Sprite* boot)
{
    boot_ = boot;
}

// x_ holds the row and y_ the column, so the horizontal screen place comes from y_.
void WKSilverUnit::setX(float row) { x_ = truncateToInt(row); }

void WKSilverUnit::setY(float column) { y_ = truncateToInt(column); }

void WKSilverUnit::setCell(int row, int column)
{
    x_ = row;
    y_ = column;
}

// Same formula as calPos, so change both together. It stores ix_ and iy_ without moving the layer,
// and needs the row and column set first.
void WKSilverUnit::setPos()
{
    ix_ = silverCoordinate(y_ * 79LL + 371);
    iy_ = silverCoordinate(x_ * 80LL - y_ * 40LL + 183);
}

void WKSilverUnit::addBootAni()
{
    engine::Sprite* boot = WKResourceManager::sharedInstance()->getCCSpriteFromSpriteFrames("silverbattle_foot1.png");
    if (!boot) return;
    setBoot(boot);
    boot->setAnchorPoint(engine::Point(0.5f, 0.5f));
    boot->setPosition(engine::Point(kWidth / 2, kHeight / 2));
    addChild(boot);
    engine::Array* frames = engine::Array::create();
    frames->addObject(engine::String::create("silverbattle_foot1.png"));
    frames->addObject(engine::String::create("silverbattle_foot2.png"));
    frames->addObject(engine::String::create("silverbattle_foot3.png"));
    if (engine::Action* walk = WKAnimationManager::sharedInstance()->createAniFromPak(frames, 1.0f, -1)) {
        boot->runAction(walk);
    }
}

void WKSilverUnit::removeBootAni()
{
    if (!boot_) return;
    boot_->removeFromParentAndCleanup(true);
    setBoot(nullptr);
}

bool WKSilverUnit::ccTouchBegan(engine::Touch*, engine::Event*)
{
    // Claiming the touch is what brings ccTouchEnded, where the tap is judged.
    return true;
}

void WKSilverUnit::ccTouchEnded(engine::Touch*, engine::Event*)
{
    WKSilverBattleView* view = delegate_.get();
    WKSilverBattleSelfInfo* own = ownState();
    if (!view || !own) return;
    if (own->getActioncd() != 0) {
        view->showTip("您处于行动冷却中，不能行动", kRed);
        return;
    }
    if (x_ == own->getX() && y_ == own->getY()) return;
    // With own nation 1 and ally 2, a cell of nation 3 is an enemy, while 0, 1 and 2 are not.
    const bool enemy = nation_ != 0 && nation_ != own->getNation() && nation_ != own->getMnation();
    if (enemy) {
        // Tested before the tokens, so an enemy capital is refused whichever one is on.
        if (isCapital(x_, y_)) {
            view->showTip("不能攻击敌国都城的玩家", kRed);
            return;
        }
        if (view->getDidMoveToken()) return;
        cmd_attack();
        return;
    }
    // These tokens aim at enemies, so a tap on another cell is ignored instead of becoming a plain
    // move.
    if (view->getDidAttackToken() || view->getDidMolestToken()) return;
    if (view->getDidMoveToken()) {
        if (nation_ == own->getNation() || nation_ == own->getMnation()) cmd_move();
        return;
    }
    cmd_move();
}

void WKSilverUnit::cmd_attack()
{
    WKSilverBattleView* view = delegate_.get();
    WKSilverBattleSelfInfo* own = ownState();
    if (!view || !own) return;
    // Comes before the distance test, so molesting is not limited to near cells.
    if (view->getDidMolestToken()) {
        view->molest(x_, y_);
        return;
    }
    // Diagonals count: from (3, 3), cell (4, 2) is near and (5, 3) is not. Widening before the
    // subtraction rules out int overflow. A far target needs the raid token; without it nothing is
    // sent.
    const bool near = std::abs(int64_t(x_) - own->getX()) <= 1 && std::abs(int64_t(y_) - own->getY()) <= 1;
    const bool raid = view->getDidAttackToken();
    if (near) {
        view->attackSilver(x_, y_, raid ? 1 : 0);
    } else if (raid) {
        view->attackSilver(x_, y_, 1);
    }
}

void WKSilverUnit::cmd_move()
{
    WKSilverBattleView* view = delegate_.get();
    WKSilverBattleSelfInfo* own = ownState();
    if (!view || !own) return;
    const bool near = std::abs(int64_t(x_) - own->getX()) <= 1 && std::abs(int64_t(y_) - own->getY()) <= 1;
    const bool token = view->getDidMoveToken();
    // With the token on, a near move passes 1 just as a far one does.
    if (near) {
        view->moveSilver(x_, y_, token ? 1 : 0);
    } else if (token) {
        view->moveSilver(x_, y_, 1);
    }
}
