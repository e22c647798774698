// What the daily-task cells draw of a task: its quality frame, its picture and whether it is of
// the type the day's combo needs next.
#pragma once

namespace engine {
class Dictionary;
class String;
}  // namespace engine

class WKSubView;

// "ui/ccbResources/renwu/renwu_pic_<n>.png" for the n-th of the ten task texts (filled with
// `quality`) that equals `name`; null for a name that is none of them.
engine::String* getRenwuPicName(const char* name, int quality);

// Child 100 the frame of the task's quality, child 101 the task's picture when it has one, child
// 102 shown exactly while "best_type" and "type" read the same number; sprites only.
void drawDailyTaskCell(WKSubView* cell, engine::Dictionary* task);
