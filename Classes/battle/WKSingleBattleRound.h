// One round of a single-battle report, the base of the four round kinds, and the factory that
// reads a round text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class WKSingleBattleRoundEffect;

class WKSingleBattleRound {
public:
    enum Kind { KindAttack = 0, KindState = 1, KindZhanfa = 2, KindInit = 3 };

    // The round of one round text, owned by the caller; null for a kind word that is not a round
    // (silently: other battle kinds share the report) and for a malformed round (too few fields,
    // an army index outside 11..19 and 21..29), which logs one line.
    static std::unique_ptr<WKSingleBattleRound> createRound(const std::string& text);

    // Whether a field 0 names one of the four round kinds.
    static bool isRoundWord(std::string_view word);

    virtual ~WKSingleBattleRound();

    int getKind() const { return kind_; }
    void setKind(int kind) { kind_ = kind; }
    // The acting army's index; 0 for the opening round.
    int getActor() const { return actor_; }
    void setActor(int actor) { actor_ = actor; }
    // The whole round text as received.
    const std::string& getText() const { return text_; }
    void setText(const std::string& text) { text_ = text; }
    // Set by the battle view once it showed a tactic round's splash; cleared before a replay.
    bool getSplashShown() const { return splashShown_; }
    void setSplashShown(bool shown) { splashShown_ = shown; }

protected:
    // Reads the effect triples from field `start` on into `effects`; a trailing incomplete
    // triple is dropped. False, with one log line, when a target is not an army index.
    static bool parseEffects(const std::vector<std::string>& fields, size_t start,
                             std::vector<std::unique_ptr<WKSingleBattleRoundEffect>>& effects);

private:
    int kind_ = 0;
    int actor_ = 0;
    std::string text_;
    bool splashShown_ = false;
};

// Whether an index names an army slot: 11 to 19 for the attacker, 21 to 29 for the defender.
bool isBattleArmyIndex(int index);
// Whether an army index lies on the attacking side.
bool isAttackerArmyIndex(int index);
