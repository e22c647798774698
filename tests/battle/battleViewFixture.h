// A battle view on a 1380 x 768 window (zoom 1, so the visible area is the design area) playing
// a report made of a few armies and the rounds a test names, with troop animations of known
// lengths: attack 5 logic frames (so an army's attack delay is 0.2 s), hit 2, stand 3.
#pragma once

#include "battleAnimationFixture.h"

#include "battle/WKSingleBattleArmy.h"
#include "battle/WKSingleBattleEffect.h"
#include "battle/WKSingleBattleReport.h"
#include "battle/WKSingleBattleTopLayer.h"
#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/XmlParser.h"
#include "support/BattleAnimationWriter.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace battletest {

struct SlotRecord {
    int slot;  // 0 to 8
    std::string name;
    int troopType;
    int maxSoldiers;
    int soldiers;
    std::string pic;
};

// Attacker 12 关羽 (9 soldiers), 15 张飞 (16); defender 21 曹操 (9), 22 夏侯惇 (16), 25 许褚 (9).
inline std::vector<SlotRecord> defaultAttackers()
{
    return {{1, "关羽", 1302, 900, 900, "guanyu"}, {4, "张飞", 1202, 1600, 1600, "zhangfei"}};
}

inline std::vector<SlotRecord> defaultDefenders()
{
    return {{0, "曹操", 1302, 900, 900, "caocao"}, {1, "夏侯惇", 2101, 1600, 1600, "xiahoudun"},
            {4, "许褚", 1302, 900, 900, "xuchu"}};
}

inline std::string sideRecord(const char* side, const std::vector<SlotRecord>& slots)
{
    std::string text = std::string(side) + "|锋矢阵|1";
    for (int slot = 0; slot < 9; ++slot) {
        const SlotRecord* found = nullptr;
        for (const SlotRecord& record : slots)
            if (record.slot == slot) found = &record;
        if (found)
            text += "|" + found->name + "|20|" + std::to_string(found->troopType) + "|" +
                    std::to_string(found->maxSoldiers) + "|" + std::to_string(found->soldiers);
        else
            text += "|0|0|0|0|0";
    }
    return text;
}

inline std::string pictures(const std::vector<SlotRecord>& attackers, const std::vector<SlotRecord>& defenders)
{
    std::vector<std::string> pics(18, "null");
    for (const SlotRecord& record : attackers) pics[record.slot] = record.pic;
    for (const SlotRecord& record : defenders) pics[9 + record.slot] = record.pic;
    std::string text;
    for (const std::string& pic : pics) text += pic + "|";
    return text;
}

inline void replaceIn(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The reply of the template with these armies and rounds (each round ends in ";").
inline std::string battleReply(const std::string& rounds, const std::vector<SlotRecord>& attackers = defaultAttackers(),
                               const std::vector<SlotRecord>& defenders = defaultDefenders(), int winside = 1,
                               const std::string& winp = "0.5")
{
    std::string xml = support::readFile(support::Harness::fixtureRoot() + "battle/battleTemplate.xml");
    replaceIn(xml, "{report}", sideRecord("Gong", attackers) + ";" + sideRecord("Fang", defenders) + ";" + rounds);
    replaceIn(xml, "{pics}", pictures(attackers, defenders));
    replaceIn(xml, "{winside}", std::to_string(winside));
    replaceIn(xml, "{winp}", winp);
    return xml;
}

inline support::FrameFile framesOfLength(int logicFrames)
{
    support::FrameFile file = daijiFrames();
    file.logicFrames.clear();
    for (int i = 0; i < logicFrames; ++i) file.logicFrames.push_back(static_cast<int16_t>(i % 2));
    return file;
}

class BattleViewFixture : public testing::Test {
protected:
    static support::HarnessOptions battleWindow()
    {
        support::HarnessOptions options;
        options.winWidth = 1380;
        options.winHeight = 768;
        return options;
    }

    BattleViewFixture()
    {
        for (const char* troop : {"1302", "1202", "2101"}) {
            std::string name = troop;
            folder_.writePicture(name + ".png", 32, 16);
            folder_.writeRectangles(name, {{{0, 0, 16, 16}, {16, 0, 8, 8}}});
            folder_.writeFrames(name + "_daiji", framesOfLength(3));
            folder_.writeFrames(name + "_gongji", framesOfLength(5));
            folder_.writeFrames(name + "_shouji", framesOfLength(2));
        }
        // Effect animations of two logic frames drawn from the troop texture.
        for (const char* effect : {"stun", "attack", "shouhu", "zhanfa", "luoshi", "heal"})
            folder_.writeFrames(effect, framesOfLength(2));
        // The number fonts: ten glyphs and the two signs of 40 x 56 each.
        folder_.writePicture("../hurt_num_r.png", 480, 56);
        folder_.writePicture("../hurt_num_g.png", 480, 56);
        // Word pictures of the pop-ups.
        for (const char* word : {"critical", "fightback", "morale_up", "morale_down", "evade", "block"})
            folder_.writePicture(std::string(word) + ".png", 60, 30);
    }

    ~BattleViewFixture() override
    {
        if (view_) view_->removeFromParent();
        view_ = nullptr;
    }

    // Stores the record of the reply and shows its battle view; null on failure.
    WKSingleBattleView* play(const std::string& reply)
    {
        XmlParser parser;
        if (!parser.parse(reply)) return nullptr;
        WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(parser.getDictionary());
        WKPlayerDataManager::sharedInstance()->setSingleBattleXmlInfo(record);
        if (view_) view_->removeFromParent();
        startIndex_ = 0;
        view_ = WKSingleBattleView::create(engine::Size(1380, 768), engine::Size(1024, 768));
        if (view_) harness_.scene()->addChild(view_.get());
        return view_.get();
    }

    WKSingleBattleView* playRounds(const std::string& rounds) { return play(battleReply(rounds)); }

    float timeScale() const { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }

    // Director steps of one battle tick each (0.04 s of scheduler time at the speed in force).
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) harness_.stepFrame(0.04f / timeScale());
    }
    // Scheduler seconds, in small steps so every timer and delay fires on its own step.
    void schedulerSeconds(float seconds)
    {
        int steps = static_cast<int>(seconds / 0.01f + 0.5f);
        for (int i = 0; i < steps; ++i) harness_.stepFrame(0.01f / timeScale());
    }

    // Plays the report's next round at once and runs no further tick.
    void playNextRound()
    {
        view_->round();
        while (view_->getRoundIndex() == startIndex_ && !view_->hasEnded()) view_->round();
        startIndex_ = view_->getRoundIndex();
    }

    WKSingleBattleArmy* army(int index) const { return view_->getArmyByIndex(index); }

    // Tactic rounds then play without their splash, which would hold the armies' delays.
    void skipSplashes()
    {
        for (const auto& round : view_->getReport()->getRounds()) round->setSplashShown(true);
    }

    // The sprites of the view layer whose picture file contains `part`.
    int picturesShown(const std::string& part) const
    {
        int count = 0;
        for (engine::Node* child : view_->getViewLayer()->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                if (sprite->getTexture() && sprite->getTexture()->getPath().find(part) != std::string::npos) ++count;
        return count;
    }

    // The effects of that name among the logic layer's children.
    std::vector<WKSingleBattleEffect*> effectsNamed(const std::string& name) const
    {
        std::vector<WKSingleBattleEffect*> found;
        for (engine::Node* child : view_->getLogicLayer()->getChildren())
            if (auto* effect = dynamic_cast<WKSingleBattleEffect*>(child))
                if (effect->getName() == name) found.push_back(effect);
        return found;
    }

    support::Harness harness_{battleWindow()};
    support::BattleAnimationFolder folder_{harness_};
    engine::Ref<WKSingleBattleView> view_;
    int startIndex_ = 0;
};

}  // namespace battletest
