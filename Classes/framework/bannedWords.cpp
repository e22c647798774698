#include "framework/bannedWords.h"

#include "core/textHelpers.h"

namespace {

struct BannedWord {
    const char* word;
    const char* mask;
};

// Longer words first, so a whole name is masked before its parts are.
const BannedWord kBannedWords[] = {
    {"钓鱼岛", "***"}, {"钓鱼", "**"}, {"鱼岛", "**"}, {"尖阁列岛", "****"},
    {"尖阁", "**"},    {"列岛", "**"}, {"阁列", "**"},
};

}  // namespace

std::string maskBannedWords(const std::string& text)
{
    std::string masked = text;
    for (const BannedWord& row : kBannedWords) {
        if (masked.find(row.word) != std::string::npos) replace_all(masked, row.word, row.mask);
    }
    return masked;
}
