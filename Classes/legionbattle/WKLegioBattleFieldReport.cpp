/*
 * Holds one lane's actions and detail texts in two owned lists, which the setters replace as a
 * whole.
 */
#include "legionbattle/WKLegioBattleFieldReport.h"

#include "engine/base/Array.h"

WKLegioBattleFieldReport* WKLegioBattleFieldReport::create()
{
    return engine::createAutoreleased<WKLegioBattleFieldReport>();
}

WKLegioBattleFieldReport::WKLegioBattleFieldReport() = default;

WKLegioBattleFieldReport::~WKLegioBattleFieldReport() = default;

bool WKLegioBattleFieldReport::init()
{
    // Made here and not in the constructor: both lists are null until `init` has run, and a setter
    // can make them null again.
    setActions(engine::Array::create());
    setDetailReports(engine::Array::create());
    return true;
}

engine::Array* WKLegioBattleFieldReport::getActions() const
{
    return actions_;
}

void WKLegioBattleFieldReport::setActions(engine::Array* value)
{
    actions_ = value;
}

engine::Array* WKLegioBattleFieldReport::getDetailReports() const
{
    return detailReports_;
}

void WKLegioBattleFieldReport::setDetailReports(engine::Array* value)
{
    detailReports_ = value;
}
