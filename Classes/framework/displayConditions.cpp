// Parsing condition texts into records once, and evaluating them at every rebind.
#include "framework/displayConditions.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

// "=" is contained in the other three, so it is sought last.
const char* const kOperators[] = {"!=", ">=", "<="};

// Every piece between separators, empty ones included, untrimmed.
std::vector<std::string> pieces(const std::string& text, const char* separator)
{
    std::vector<std::string> out;
    split(text, separator, out);
    return out;
}

// Tries "!=", ">=" and "<=" before the plain "=": for "level>=10" the split at ">=" gives "level"
// and "10", while "=" first would give "level>" and "10". An operator that occurs twice makes
// three parts and is passed over.
engine::Dictionary* recordForItem(const std::string& item)
{
    engine::Dictionary* record = engine::Dictionary::create();
    for (const char* op : kOperators) {
        std::vector<std::string> parts = pieces(item, op);
        if (parts.size() != 2) continue;
        record->setObject(engine::String::create(parts[0]), "key");
        record->setObject(engine::String::create(parts[1]), "value");
        record->setObject(engine::String::create("1"), op);
        return record;
    }
    std::vector<std::string> parts = pieces(item, "=");
    if (parts.size() == 2) {
        record->setObject(engine::String::create(parts[0]), "key");
        record->setObject(engine::String::create(parts[1]), "value");
        return record;
    }
    engine::log("conditions: item without exactly one operator never holds (\"%s\")", item.c_str());
    // Kept in the list rather than dropped: without a "key" entry `recordHolds` answers false, so
    // one malformed item makes the whole list fail.
    return record;
}

// A borrowed pointer into the record's own string, good only while the record keeps that entry;
// null for a missing entry or one of another type.
const std::string* textIn(engine::Dictionary* record, const char* entry)
{
    auto* text = dynamic_cast<engine::String*>(record->objectForKey(entry));
    return text ? &text->getString() : nullptr;
}

// The text at a key path of the data, else of the player record; "" when neither has one.
std::string lookUp(engine::Dictionary* data, const std::string& path)
{
    engine::String* found = valueForKeyPath(data, path);
    // An empty text in the data counts as missing, so the player record is asked next.
    if (found && found->length() > 0) return found->getString();
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    found = player ? player->valueForKey(path.c_str()) : nullptr;
    return found ? found->getString() : std::string();
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Literal words and texts that do not start with a letter stand for themselves; any other
// word is a key path.
std::string rightValue(const std::string& written, engine::Dictionary* data)
{
    // Tested before the letter rule, which would look these three words up as key paths.
    if (written == "true" || written == "false" || written == "null") return written;
    if (written.empty() || !isAsciiLetter(written[0])) return written;
    // A path found nowhere gives "": with a state of "open" and no "other" anywhere,
    // "state!=other" holds and "state=other" fails.
    return lookUp(data, written);
}

bool recordHolds(engine::Object* object, engine::Dictionary* data)
{
    auto* record = dynamic_cast<engine::Dictionary*>(object);
    if (!record) {
        engine::log("conditions: a condition record is not a dictionary");
        return false;
    }
    const std::string* key = textIn(record, "key");
    const std::string* value = textIn(record, "value");
    if (!key || !value) return false;

    const std::string left = lookUp(data, *key);
    // A left side found nowhere fails every operator, "!=" included.
    if (left.empty()) return false;
    const std::string right = rightValue(*value, data);

    // Order is compared by number, so a right side found nowhere counts as 0; the equality tests
    // below compare text, where "10" and "10.0" differ.
    if (record->objectForKey(">=")) return leadingNumber(left) >= leadingNumber(right);
    if (record->objectForKey("<=")) return leadingNumber(left) <= leadingNumber(right);
    if (record->objectForKey("!=")) return left != right;
    return left == right;
}

}  // namespace

// Earlier entries stay, so texts added to one list by several calls must all hold together.
void appendConditionRecords(engine::Array* records, const std::string& text)
{
    if (!records) return;
    for (const std::string& item : pieces(text, ",")) records->addObject(recordForItem(item));
}

bool conditionsHold(engine::Array* records, engine::Dictionary* data)
{
    if (!records) return true;
    // Without data even an empty list fails, and the player record is not asked.
    if (!data) return false;
    for (engine::Object* record : *records) {
        if (!recordHolds(record, data)) return false;
    }
    return true;
}

bool keysExistAsRequired(const std::string& keys, engine::Dictionary* data)
{
    for (const std::string& piece : pieces(keys, ",")) {
        const bool negated = !piece.empty() && piece[0] == '!';
        const std::string path = negated ? piece.substr(1) : piece;
        const bool present = data && valueForKeyPathA(data, path) != nullptr;
        // Fails in two cases: "mail" with nothing there (both false) and "!mail" with something
        // there (both true).
        if (present == negated) return false;
    }
    return true;
}

// Measures the numeric prefix by hand and converts just that part: "12.5abc" gives 12.5, "-" gives
// 0, and "0x10" gives 0 where strtod on the whole text would read 16.
double leadingNumber(const std::string& text)
{
    size_t end = 0;
    const size_t size = text.size();
    if (end < size && (text[end] == '+' || text[end] == '-')) ++end;
    size_t digits = 0;
    while (end < size && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, ++digits;
    if (end < size && text[end] == '.') {
        ++end;
        while (end < size && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, ++digits;
    }
    if (digits == 0) return 0;
    if (end < size && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < size && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        // The exponent is taken only when a digit follows, so "5e+" stays 5 while "2e3" gives
        // 2000.
        if (exponent < size && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
            end = exponent;
            while (end < size && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        }
    }
    return std::strtod(text.substr(0, end).c_str(), nullptr);
}
