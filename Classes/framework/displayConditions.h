// The condition language of "show when", "enable when" and "selected when" (items such as
// level>=10 joined by ","), and the key list of "show when exists".
#pragma once

#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// Appends one record per ","-separated item of `text` to `records`: a dictionary with "key",
// "value" and the operator entry ("!=", ">=" or "<=" holding "1"; none for "="). Nothing is
// trimmed. An item that no operator splits into exactly two parts still adds a record, an
// empty one that never holds, and logs one line naming the item.
void appendConditionRecords(engine::Array* records, const std::string& text);

// Every record holds against `data`, the player record standing in for what `data` lacks.
// No list: true; a list but no data: false; an empty list: true.
bool conditionsHold(engine::Array* records, engine::Dictionary* data);

// Every ","-separated key path of `keys` reaches an object in `data`, or, written with a
// leading "!", reaches none. The player record is not consulted; no data satisfies only the
// "!" pieces.
bool keysExistAsRequired(const std::string& keys, engine::Dictionary* data);

// The leading numeric part of a text (optional sign, digits, fraction, exponent); 0 when the
// text does not start with a number.
double leadingNumber(const std::string& text);
