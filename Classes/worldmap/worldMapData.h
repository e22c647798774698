// Reading the world maps' replies and data files: texts, numbers, picture names and area names.
#pragma once

#include <string>

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

// The text under `key`, "" when missing or not a text.
std::string mapText(engine::Dictionary* entry, const char* key);
// The leading integer of the text under `key`; 0 when missing.
int mapInt(engine::Dictionary* entry, const char* key);
// The text under `key` read with its fraction; 0 when missing.
double mapFraction(engine::Dictionary* entry, const char* key);
// A share ("possession", 0 to 1) as the whole per cent shown: 0.29 is 29 whatever the binary
// error of the product; below 0 (or not a number) shows 0, above 1 shows 100.
int sharePercent(double fraction);
// Sets `key` to the decimal text of `value`.
void setMapInt(engine::Dictionary* entry, const char* key, int value);
void setMapText(engine::Dictionary* entry, const char* key, const std::string& value);

// A picture or frame name from a data file or a reply, accepted only when it is relative,
// bounded and plain: no "..", no leading "/", no "%", no control characters. One log line
// names a refused one.
bool isPlainAssetName(const std::string& name);

// The speciality name of an "areatype": 1 to 5 named, every other number "普通".
const char* areaTypeName(int type);
// The officer title of a "nationofficerid"; "平民" for every unlisted value.
const char* nationOfficerTitle(int officerId);

// printf into a std::string of any length.
std::string formatMapText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Whether the main scene shows a scene of that class name as its current scene.
bool isCurrentSceneOf(const char* className);

// Adds to a world!getNationTaskInfo reply, for each task of "todayatt" and "todaydef", the
// numbered rows "todayatt%d"/"todaydef%d" and the result pictures "attpic%d"/"defpic%d".
void addNationTaskKeys(engine::Dictionary* reply);
// The officer title of the reply's "nationofficerid" written as "nationofficeridstr".
void addNationOfficerTitle(engine::Dictionary* reply);

// A one-button message alert with the text; nothing for an empty one.
void showMapAlert(const char* text);
