/*
 * Turns the text fields of a battle reply into armies and rounds. parseReport empties the old
 * lists, reads the plain values, then cuts "report" at ";": the first two pieces are the
 * attacker's and the defender's records, the rest are rounds. Portraits are cut and checked before
 * readSides, which hands one to each army by index. A failure at any of these steps empties the
 * lists again, so no half-read battle is left.
 */
#include "battle/WKSingleBattleReport.h"

#include "battle/battlePictureNames.h"
#include "core/textHelpers.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// Three leading fields, then five for each slot. Testing this size once lets armyOf index freely:
// the last slot, 8, reads fields 43 to 47.
constexpr size_t kSideFields = 3 + 5 * WKSingleBattleReport::kSlotsPerSide;  // 48
// The attacker's portraits come first, at 0 to 8, and the defender's follow at 9 to 17.
constexpr size_t kPortraits = 2 * WKSingleBattleReport::kSlotsPerSide;       // 18

std::string textFor(engine::Dictionary* values, const char* key)
{
    return values->valueForKey(key)->getCString();
}

// The server closes every piece with its separator; only that empty tail is dropped, so a last
// piece without its separator still counts.
std::vector<std::string> piecesOf(const std::string& text, const char* separator)
{
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    // One empty tail goes, not more: "a,b," and "a,b" both give two pieces, while "a,b,," gives a
    // third, empty one.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::unique_ptr<WKSingleBattleArmyInfo> armyOf(const std::vector<std::string>& fields, size_t slot,
                                               const std::string& pic)
{
    auto army = std::make_unique<WKSingleBattleArmyInfo>();
    // Slot 2 starts at 3 + 5 * 2 = 13, in the order name, level, troop type, maximum soldiers,
    // soldiers.
    size_t first = 3 + 5 * slot;
    army->setName(fields[first]);
    army->setLevel(engine::textIntValue(fields[first + 1].c_str()));
    army->setTroopType(engine::textIntValue(fields[first + 2].c_str()));
    army->setMaxSoldiers(engine::textIntValue(fields[first + 3].c_str()));
    army->setSoldiers(engine::textIntValue(fields[first + 4].c_str()));
    army->setPic(pic);
    return army;
}

}  // namespace

WKSingleBattleReport::WKSingleBattleReport() = default;

WKSingleBattleReport::~WKSingleBattleReport() = default;

void WKSingleBattleReport::clear()
{
    // Only the lists are emptied; the outcome numbers and the message keep their values.
    attackerArmies_.clear();
    defenderArmies_.clear();
    rounds_.clear();
    pics_.clear();
    troopEquipFrom_.clear();
    troopEquipTo_.clear();
}

bool WKSingleBattleReport::readSides(const std::vector<std::string>& pieces)
{
    // Both records are cut and measured before the first army is made, so a short defender record
    // adds no attacker armies either.
    std::vector<std::string> sides[2];
    for (int side = 0; side < 2; ++side) {
        split(pieces[side], "|", sides[side]);
        if (sides[side].size() < kSideFields) {
            engine::log("battle report: side record %d has %zu fields, not 48 (%s)", side, sides[side].size(),
                        pieces[side].c_str());
            return false;
        }
    }
    // Empty slots are added too, so an army's index in its list is its slot number.
    for (size_t slot = 0; slot < kSlotsPerSide; ++slot) {
        attackerArmies_.push_back(armyOf(sides[0], slot, pics_[slot]));
        defenderArmies_.push_back(armyOf(sides[1], slot, pics_[kSlotsPerSide + slot]));
    }
    return true;
}

bool WKSingleBattleReport::readRounds(const std::vector<std::string>& pieces)
{
    for (size_t j = 2; j < pieces.size(); ++j) {
        // Words of other battle kinds share the report grammar: such pieces are skipped.
        std::string_view piece = pieces[j];
        // The word runs up to the first "|"; in a piece without one, find gives npos and substr
        // takes the whole piece.
        if (!WKSingleBattleRound::isRoundWord(piece.substr(0, piece.find('|')))) continue;
        std::unique_ptr<WKSingleBattleRound> round = WKSingleBattleRound::createRound(pieces[j]);
        // Rounds already added stay in the list here; parseReport clears them when it gets false.
        if (!round) return false;
        rounds_.push_back(std::move(round));
    }
    return true;
}

bool WKSingleBattleReport::parseReport(engine::Dictionary* battleReport)
{
    clear();
    if (!battleReport) {
        engine::log("battle report: no report dictionary (null)");
        return false;
    }
    // These values are read before the report text is checked, so they are set even when parsing
    // then fails.
    winp_ = battleReport->valueForKey("winp")->floatValue();
    winside_ = battleReport->valueForKey("winside")->intValue();
    attlost_ = battleReport->valueForKey("attlost")->intValue();
    deflost_ = battleReport->valueForKey("deflost")->intValue();
    fround_ = battleReport->valueForKey("fround")->intValue();
    message_ = textFor(battleReport, "message");
    atttimes_ = battleReport->valueForKey("atttimes")->intValue();

    std::string report = textFor(battleReport, "report");
    std::vector<std::string> pieces = piecesOf(report, ";");
    split(textFor(battleReport, "pic"), "|", pics_);

    bool good = true;
    if (pieces.size() < 2) {
        engine::log("battle report: report has fewer than two side records (%s)", report.c_str());
        good = false;
    } else if (pics_.size() < kPortraits) {
        engine::log("battle report: \"pic\" has %zu portraits, not 18", pics_.size());
        good = false;
    }
    if (good) {
        // Has to run before readSides, which copies the portraits into the armies. Empty names are
        // left as they are.
        for (std::string& pic : pics_) {
            if (pic.empty() || isPlainPictureName(pic)) continue;
            engine::log("battle report: portrait is no plain picture name (%s)", pic.c_str());
            pic = "null";
        }
        // The rounds are not read when the side records fail.
        good = readSides(pieces) && readRounds(pieces);
    }
    if (!good) {
        clear();
        return false;
    }

    // Both equipment lists are optional: if the key is absent or holds no string, the list stays
    // empty from the clear above.
    if (dynamic_cast<engine::String*>(battleReport->objectForKey("troopequipinfofrom"))) {
        troopEquipFrom_ = piecesOf(textFor(battleReport, "troopequipinfofrom"), ",");
    }
    if (dynamic_cast<engine::String*>(battleReport->objectForKey("troopequipinfoto"))) {
        troopEquipTo_ = piecesOf(textFor(battleReport, "troopequipinfoto"), ",");
    }
    return true;
}
