// One lane of a legion-battle report: its actions and its detail texts.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class WKLegioBattleFieldReport : public engine::Object {
public:
    // A lane with both lists empty, autoreleased.
    static WKLegioBattleFieldReport* create();

    WKLegioBattleFieldReport();
    ~WKLegioBattleFieldReport() override;
    bool init();

    // Of `WKLegioBattleAction`, in text order.
    virtual engine::Array* getActions() const;
    virtual void setActions(engine::Array* value);
    // Of texts, in order.
    virtual engine::Array* getDetailReports() const;
    virtual void setDetailReports(engine::Array* value);

private:
    engine::Ref<engine::Array> actions_;
    engine::Ref<engine::Array> detailReports_;
};
