// One player's result line of a legion-battle report.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class String;
}

// A plain carrier between the report and the result table: no setter checks its value, so readers
// must cope with numbers outside the expected ones.
class WKLegioBattlePlayerInfo : public engine::Object {
public:
    // A line with empty texts and every number 0, autoreleased.
    static WKLegioBattlePlayerInfo* create();

    WKLegioBattlePlayerInfo();
    ~WKLegioBattlePlayerInfo() override;
    bool init();

    // "攻方" or "守方".
    virtual engine::String* getType() const;
    virtual void setType(engine::String* value);
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int value) { index_ = value; }
    virtual engine::String* getName() const;
    virtual void setName(engine::String* value);
    virtual int getId() const { return id_; }
    virtual void setId(int value) { id_ = value; }
    virtual engine::String* getOffice() const;
    virtual void setOffice(engine::String* value);
    // 1, 2 or 3.
    virtual int getNational() const { return national_; }
    // Outside 1 to 3 the result table leaves the nation column blank and white.
    virtual void setNational(int value) { national_ = value; }
    virtual int getWinStreak() const { return winStreak_; }
    virtual void setWinStreak(int value) { winStreak_ = value; }
    // 1 legion contribution, 2 prestige.
    virtual int getAwardType() const { return awardType_; }
    // Selects which amount the result table prints: 1 and 2 use the first award number, while
    // another value, 0 included, makes it print the second one as a win-streak bonus.
    virtual void setAwardType(int value) { awardType_ = value; }
    virtual int getAwardNum() const { return awardNum_; }
    virtual void setAwardNum(int value) { awardNum_ = value; }
    // 0 unless the line carries a second award.
    virtual int getAwardNum2() const { return awardNum2_; }
    // The table shows this only when the award type is neither 1 nor 2.
    virtual void setAwardNum2(int value) { awardNum2_ = value; }

private:
    // Null until init() runs; the numbers below need no such step.
    engine::Ref<engine::String> type_;
    int index_ = 0;
    engine::Ref<engine::String> name_;
    int id_ = 0;
    engine::Ref<engine::String> office_;
    int national_ = 0;
    int winStreak_ = 0;
    int awardType_ = 0;
    int awardNum_ = 0;
    int awardNum2_ = 0;
};
