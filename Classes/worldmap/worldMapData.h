// Reading the world maps' replies and data files: area and officer names, the nation task rows, the
// current scene and the map alert (the values of a record itself in core/mapValues.h).
#pragma once

#include "core/mapValues.h"

#include <string>

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

// A share ("possession", 0 to 1) as the whole per cent shown: 0.29 is 29 whatever the binary
// error of the product; below 0 (or not a number) shows 0, above 1 shows 100.
int sharePercent(double fraction);

// The speciality name of an "areatype": 1 to 5 named, every other number "普通".
const char* areaTypeName(int type);
// The officer title of a "nationofficerid"; "平民" for every unlisted value.
const char* nationOfficerTitle(int officerId);

// Whether the main scene shows a scene of that class name as its current scene.
bool isCurrentSceneOf(const char* className);

// Adds to a world!getNationTaskInfo reply, for each task of "todayatt" and "todaydef", the
// numbered rows "todayatt%d"/"todaydef%d" and the result pictures "attpic%d"/"defpic%d".
void addNationTaskKeys(engine::Dictionary* reply);
// The officer title of the reply's "nationofficerid" written as "nationofficeridstr".
void addNationOfficerTitle(engine::Dictionary* reply);

// A one-button message alert with the text; nothing for an empty one.
void showMapAlert(const char* text);
