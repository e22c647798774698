/*
 * Keeps two tables in function-local statics, built on first use, so entries can be added whatever
 * the order of start-up, and runs the check or update found under a name.
 */
#include "widgets/widgetRecords.h"

WidgetRecordChecks& widgetRecordChecks()
{
    static WidgetRecordChecks table("widgets", "record check");
    return table;
}

WidgetRecordUpdates& widgetRecordUpdates()
{
    static WidgetRecordUpdates table("widgets", "record update");
    return table;
}

bool checkWidgetRecord(const char* check)
{
    return widgetRecordChecks().call(check, false);
}

bool updateWidgetRecord(const char* update, engine::Dictionary* reply)
{
    return widgetRecordUpdates().call(update, reply);
}
