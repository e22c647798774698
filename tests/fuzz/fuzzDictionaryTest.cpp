// Every fuzz dictionary read by libFuzzer's rules, which refuse the whole file at the first line
// they cannot read: outside comments and blank lines, each line is one entry, an optional name
// and a quoted text of printable ASCII whose only escapes are \\, \" and \xNN.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The set is spelled out, so the result does not vary with the locale.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The cast matters for bytes above 0x7f: where char is signed they are negative, and std::isxdigit
// is undefined for such values.
bool isHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The bytes of one entry line, or nothing when libFuzzer would refuse it.
std::optional<std::string> dictionaryEntry(const std::string& line)
{
    // first and last bound the trimmed text, with last one past its end. For two spaces, "a b" in
    // quotes and a tab they end up as 2 and 7, so the closing quote is at 6.
    size_t first = 0;
    size_t last = line.size();
    while (first < last && isSpace(line[first])) ++first;
    while (last > first && isSpace(line[last - 1])) --last;
    // At least three characters, the last of them the closing quote: an empty entry is refused.
    if (last - first < 3 || line[last - 1] != '"') return std::nullopt;
    // Whatever stands before the first quote is taken as the name and not checked; in kw1="state"
    // the quote is at 4.
    const size_t open = line.find('"', first);
    // The closing quote is known to exist, so the search finds something; if it finds only that
    // one, there is no opening quote.
    if (open >= last - 1) return std::nullopt;
    std::string bytes;
    for (size_t at = open + 1; at < last - 1; ++at) {
        const char c = line[at];
        // Bytes of UTF-8 characters are refused either way: as signed char they are below 0x20, as
        // unsigned above 0x7e. An escaped quote does not get here, because the escape branch steps
        // over it.
        if (c < 0x20 || c > 0x7e || c == '"') return std::nullopt;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        // Counts the characters between the backslash and the closing quote. In "\x4" that is 2,
        // too few for x and two digits, so the entry is refused. A backslash right before the
        // closing quote leaves 0, so it cannot escape that quote.
        const size_t rest = last - 1 - (at + 1);
        if (rest >= 1 && (line[at + 1] == '\\' || line[at + 1] == '"')) {
            bytes += line[++at];
        } else if (rest >= 3 && line[at + 1] == 'x' && isHexDigit(line[at + 2]) && isHexDigit(line[at + 3])) {
            // Both characters are known hex digits, so std::stoi cannot throw; 0A gives 10, a line
            // feed.
            bytes += static_cast<char>(std::stoi(line.substr(at + 2, 2), nullptr, 16));
            at += 3;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

bool isCommentOrBlank(const std::string& line)
{
    // Only a # that comes first makes a comment. A # after an entry leaves the line to
    // dictionaryEntry, which refuses it because it does not end in a quote.
    const auto text = std::find_if_not(line.begin(), line.end(), isSpace);
    return text == line.end() || *text == '#';
}

struct EntryCase {
    const char* name;
    const char* line;
    // Empty when the line has to be refused.
    std::optional<std::string> bytes;
};

// Raw literals hand the backslashes to the parser as written, while in ordinary literals the
// compiler resolves them first. So HexEscapes tests escape reading and RawUtf8IsRefused puts the
// actual bytes between the quotes.
const EntryCase kEntryCases[] = {
    {"PlainText", "\"<results>\"", "<results>"},
    {"NamedEntry", "kw1=\"state\"", "state"},
    {"SpacesAroundAndInside", "  \"a b\"\t", "a b"},
    {"EscapedQuoteAndBackslash", R"("\"\\")", "\"\\"},
    {"HexEscapes", R"("\xe6\x94\xbb\x0A")", "\xe6\x94\xbb\n"},
    {"RawUtf8IsRefused", "\"\xe6\x94\xbb\"", std::nullopt},
    {"LetterEscapeIsRefused", R"("\n")", std::nullopt},
    {"ShortHexEscapeIsRefused", R"("\x4")", std::nullopt},
    {"BareQuoteInsideIsRefused", R"("a"b")", std::nullopt},
    {"ControlCharacterInsideIsRefused", "\"a\x01\"", std::nullopt},
    {"EmptyEntryIsRefused", "\"\"", std::nullopt},
    {"TextAfterTheClosingQuoteIsRefused", "\"a\" # why", std::nullopt},
    {"UnquotedIsRefused", "state", std::nullopt},
};

void PrintTo(const EntryCase& row, std::ostream* out)
{
    *out << row.name;
}

class FuzzDictionaryEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(FuzzDictionaryEntryTest, LineReadsByTheEntryRules)
{
    EXPECT_EQ(dictionaryEntry(GetParam().line), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Lines, FuzzDictionaryEntryTest, testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FuzzDictionaryTest, EveryDictionaryIsReadWholeByLibFuzzer)
{
    // Relative to the fixture folder, two levels up and then into fuzz.
    const std::filesystem::path folder = std::filesystem::path(TARVO_FIXTURE_DIR) / ".." / ".." / "fuzz";
    std::vector<std::filesystem::path> dictionaries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".dict") dictionaries.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the order of failures stable.
    std::sort(dictionaries.begin(), dictionaries.end());
    // Without this a folder holding no dictionaries would pass, since the loop below would have
    // nothing to check.
    ASSERT_FALSE(dictionaries.empty()) << folder;

    for (const auto& path : dictionaries) {
        SCOPED_TRACE(path.filename().string());
        // Binary mode keeps the bytes as stored; a carriage return left at a line's end is trimmed
        // as space.
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        std::istringstream lines(text.str());
        std::string line;
        int number = 0;
        int entries = 0;
        while (std::getline(lines, line)) {
            ++number;
            if (isCommentOrBlank(line)) continue;
            // A failed expectation does not stop the loop, so one run reports every unreadable
            // line with its number, counted with comments and blank lines.
            EXPECT_TRUE(dictionaryEntry(line).has_value()) << "line " << number << ": " << line;
            ++entries;
        }
        EXPECT_GT(entries, 0) << "a dictionary without entries";
    }
}

}  // namespace
