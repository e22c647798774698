// The main-line tasks' data file ("zhuxianrenwu.xml"): its entries and the look-up of a task
// row's entry by id.
#pragma once

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// The entry of `entries` whose "id", read as an integer, equals the row's "id" (a missing id reads
// 0); the first such entry in order. Null when either argument is null or nothing matches.
engine::Dictionary* detailForTask(engine::Dictionary* row, engine::Array* entries);

// The "zhuxian" entries of the data file, read and parsed anew (a single entry is a list of one);
// null when the file is missing or does not parse.
engine::Array* mainTaskEntries();
