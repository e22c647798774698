/*
 * Gives the view's source files one way to read the battle, judge cells and send orders.
 * battleState and ownState fetch from the player data on every call and may return null, so
 * callers test the result each time. The grid rules are plain functions of their arguments, which
 * the board code combines to choose boots and swords. For an order aimed at a cell, cellParameters
 * builds the dictionary and sendMiner sends it.
 */
#pragma once

// Helpers shared by the parts of WKSilverBattleView (life, panel, orders, board).

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKStaticDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/nodeFactories.h"
#include "core/screenScale.h"
#include "generals/WKDraughtView.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKGoldConfirmManager.h"
#include "resources/WKSilverBattleBuffInfo.h"
#include "resources/WKSilverBattleView.h"
#include "resources/WKSilverBattleInspireInfo.h"
#include "resources/WKSilverBattleNationEffectInfo.h"
#include "resources/WKSilverBattleDetectRoundInfo.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleShadowInfo.h"
#include "resources/WKSilverBattleUnitInfo.h"
#include "resources/WKSilverBattleUseDetectInfo.h"
#include "resources/WKSilverBattleUseShadowInfo.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "resources/WKSilverUnit.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKBattleTimerLabel.h"
#include "widgets/layoutNodes.h"

#include <string>

namespace silverBattleView {

// Constants at namespace scope have internal linkage in C++, so several source files can include
// these definitions without clashing at link time.
const char kBattlePack[] = "battle/silverbattle/silverbattlePak.plist";
const char kWorldPack[] = "bg/jiushijie/jiushijiePak.plist";
const char kEnded[] = "银矿战已经结束";

inline WKSilverBattleXmlInfo* battleState()
{
    return WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo();
}

inline WKSilverBattleSelfInfo* ownState()
{
    WKSilverBattleXmlInfo* battle = battleState();
    return battle ? battle->getSelfInfo() : nullptr;
}

inline engine::Dictionary* temp()
{
    return WKPlayerDataManager::sharedInstance()->getTempInfo();
}

// The six cells next to (row, column) on the skewed grid.
inline bool isNeighbour(int row, int column, int ownRow, int ownColumn)
{
    // Widened before subtracting, so that extreme int coordinates cannot overflow.
    const int64_t dx = int64_t(row) - ownRow;
    const int64_t dy = int64_t(column) - ownColumn;
    // Of the diagonals only (1, 1) and (-1, -1) count. By getPosX and getPosY, (1, 1) lies 79
    // right and 40 down, whereas (1, -1) lies 79 left and 120 down, too far to touch.
    return (dx == 1 && dy == 0) || (dx == -1 && dy == 0) || (dx == 0 && dy == 1) || (dx == 0 && dy == -1) ||
           (dx == 1 && dy == 1) || (dx == -1 && dy == -1);
}

inline bool isCapital(int row, int column)
{
    return (row == 0 && column == 3) || (row == 3 && column == 0) || (row == 6 && column == 6);
}

inline bool isFriendly(int nation, WKSilverBattleSelfInfo* own)
{
    // own must not be null: it is read for any nation other than 0.
    return nation == 0 || nation == own->getNation() || nation == own->getMnation();
}

// parameters may be null, as it is for orders that name no cell.
inline void sendMiner(WKSilverBattleView* view, const char* command, engine::Dictionary* parameters, const char* tag,
               bool indicator)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(view, "miner", command, parameters, tag, indicator);
}

inline engine::Dictionary* cellParameters(int row, int column)
{
    // The row travels as "x" and the column as "y", both as decimal strings, matching how the
    // records' getX and getY are used. The dictionary is new on each call, so callers may add keys
    // of their own.
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(std::to_string(row)), "x");
    parameters->setObject(engine::String::create(std::to_string(column)), "y");
    return parameters;
}

inline engine::Node* topLayer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    return main ? main->getTopLayer() : nullptr;
}

}  // namespace silverBattleView
