/*
 * Shows one of three advisor pictures according to the nation in the player record. The choice is
 * made once, during init, and a later change of nation does not alter a control that already
 * exists. A picture that cannot be created leaves the control empty but still initialised.
 */
#include "framework/WKNationSign.h"

#include "engine/scene/Sprite.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

namespace {

// Nations 1 to 3; every other number (0 before the player has one) shows the second advisor.
const char* portraitOf(int nation)
{
    switch (nation) {
    case 1:
        return "ui/ccbResources/tongyong/junshi_pic_guojia1.png";
    case 3:
        return "ui/ccbResources/tongyong/junshi_pic_zhouyu1.png";
    default:
        return "ui/ccbResources/tongyong/junshi_pic_zhugeliang1.png";
    }
}

}  // namespace

WKNationSign* WKNationSign::create() { return engine::createAutoreleased<WKNationSign>(); }

WKNationSign::WKNationSign() = default;
WKNationSign::~WKNationSign() = default;

bool WKNationSign::init()
{
    if (!WKControl::init()) return false;
    initUI();
    return true;
}

const char* WKNationSign::getClassName() const { return "WKNationSign"; }

engine::Sprite* WKNationSign::getSign() const { return sign_; }
void WKNationSign::setSign(engine::Sprite* sign) { sign_ = sign; }

void WKNationSign::initUI()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    // Without a player record the number falls back to 0, which takes the default branch and gives
    // the same picture as nation 2.
    engine::Sprite* sign = engine::Sprite::create(portraitOf(player ? player->getNation() : 0));
    if (!sign) return;  // the texture cache said why
    sign->setAnchorPoint(engine::Point(0, 0));
    sign->setPosition(engine::Point(0, 0));
    addChild(sign, 0);
    // setSign only changes the stored reference. Swapping the portrait later also means removing
    // the old child and adding the new one.
    setSign(sign);
}
