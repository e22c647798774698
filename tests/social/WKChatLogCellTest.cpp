/*
 * Checks how a chat log cell turns a row dictionary into drawn text: first the markup writer on
 * its own, then whole rows put in through `fillChatLogCell`. The fixtures build on one another:
 * the base one owns the harness and one cell, the speaker one runs it over a table of channels,
 * and the system one loads the local names behind the city substitution. A test gives a row just
 * the keys it cares about, fills the cell, then reads the labels back.
 */
#include "social/WKChatLogCell.h"

#include "social/chatRows.h"

#include "support/Harness.h"

#include "core/WKPlayerDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/RichLabel.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A table row prints as its name when a parameterized test fails.
template <class Row>
auto operator<<(std::ostream& out, const Row& row) -> decltype(row.name, out)
{
    // The comma expression in the return type removes this overload for types without a `name`
    // member, so they keep their usual printing.
    return out << row.name;
}

using engine::Color3B;

// `colours` and `pieces` pair up by index; when their lengths differ, the shorter one sets the
// number of runs.
struct MarkupCase {
    const char* name;
    std::vector<Color3B> colours;
    std::vector<std::string> pieces;
    const char* markup;
};

// The tag holds alpha first, then red, green and blue in hex: (255, 0, 16) becomes ffff0010.
// Brackets and backslashes inside a piece get a leading backslash, so player text cannot open or
// close a tag.
const MarkupCase kMarkupCases[] = {
    {"NoRuns", {}, {}, ""},
    {"OneRun", {Color3B(255, 0, 16)}, {"ab"}, "[color=ffff0010]ab[/color]"},
    {"BracketsEscaped", {Color3B(1, 2, 3)}, {"[x]"}, "[color=ff010203]\\[x\\][/color]"},
    {"BackslashEscaped", {Color3B(1, 2, 3)}, {"a\\"}, "[color=ff010203]a\\\\[/color]"},
    {"CutToFewerPieces", {Color3B(1, 1, 1), Color3B(2, 2, 2)}, {"a"}, "[color=ff010101]a[/color]"},
    {"CutToFewerColours", {Color3B(1, 1, 1)}, {"a", "b"}, "[color=ff010101]a[/color]"},
};

class WKChatLogCellMarkupTest : public testing::TestWithParam<MarkupCase> {};

TEST_P(WKChatLogCellMarkupTest, WritesOneColourTagPerRun)
{
    EXPECT_EQ(WKChatLogCell::convertToRichLabelFormat(GetParam().colours, GetParam().pieces), GetParam().markup);
}

INSTANTIATE_TEST_SUITE_P(Runs, WKChatLogCellMarkupTest, testing::ValuesIn(kMarkupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The pairs read key first, value second, while `setObject` takes the value first. A key not
// listed is absent from the row, not empty.
engine::Dictionary* chatRow(std::initializer_list<std::pair<const char*, const char*>> values)
{
    engine::Dictionary* row = engine::Dictionary::create();
    for (const auto& value : values) row->setObject(engine::String::create(value.second), value.first);
    return row;
}

class WKChatLogCellTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the harness is already up when the cell is
    // created.
    WKChatLogCellTest() { cell_ = WKChatLogCell::create(); }
    // Returns the text without markup and leaves the cell filled, so a test can go on to check its
    // colour and runs.
    std::string shown(engine::Dictionary* row)
    {
        // The player's own id is 77.
        fillChatLogCell(cell_, row, 4, 400, 77);
        return cell_->getLabel()->getPlainText();
    }
    support::Harness harness_;
    WKChatLogCell* cell_ = nullptr;
};

TEST_F(WKChatLogCellTest, StartsWithItsPartsInPlace)
{
    EXPECT_EQ(cell_->getBaseColor(), Color3B(255, 255, 255));
    EXPECT_EQ(cell_->getLabel()->getFontSize(), 17);
    EXPECT_EQ(cell_->getLabel()->getPosition(), engine::Point(10, 10));
    EXPECT_EQ(cell_->getDateLabel()->getFontSize(), 16);
    EXPECT_EQ(cell_->getDateLabel()->getAnchorPoint(), engine::Point(1, 0));
    EXPECT_EQ(cell_->getLabels()->count(), 0u);
    EXPECT_EQ(cell_->getItem(), nullptr);
}

struct SpeakerCase {
    const char* name;
    const char* channel;
    const char* playerId;
    const char* shown;
    Color3B colour;
};

// In channel 1 the sender's id picks the wording: 77 equals the player's id and gives the "you
// said to" form, while 78 or an empty id gives the "said to you" form. The other channels show
// name and content whatever the id, and the unlisted channel 9 falls back to white.
const SpeakerCase kSpeakerCases[] = {
    {"PrivateSentBySelf", "1", "77", "你对【张飞】说：hi", Color3B(181, 109, 176)},
    {"PrivateReceived", "1", "78", "【张飞】对你说：hi", Color3B(181, 109, 176)},
    {"PrivateWithoutSender", "1", "", "【张飞】对你说：hi", Color3B(181, 109, 176)},
    {"ServerWide", "2", "77", "张飞：hi", Color3B(255, 247, 154)},
    {"Nation", "3", "77", "张飞：hi", Color3B(180, 170, 31)},
    {"Region", "4", "77", "张飞：hi", Color3B(91, 182, 146)},
    {"Nearby", "5", "77", "张飞：hi", Color3B(255, 226, 156)},
    {"Legion", "6", "77", "张飞：hi", Color3B(68, 143, 178)},
    {"Campaign", "7", "77", "张飞：hi", Color3B(255, 226, 156)},
    {"UnknownChannel", "9", "77", "张飞：hi", Color3B(255, 255, 255)},
};

class WKChatLogCellSpeakerTest : public WKChatLogCellTest, public testing::WithParamInterface<SpeakerCase> {};

TEST_P(WKChatLogCellSpeakerTest, ShowsTheSpeakerInTheChannelsColour)
{
    const SpeakerCase& row = GetParam();
    EXPECT_EQ(shown(chatRow({{"name", "张飞"}, {"content", "hi"}, {"channel", row.channel}, {"playerid", row.playerId}})),
              row.shown);
    EXPECT_EQ(cell_->getBaseColor(), row.colour);
    ASSERT_EQ(cell_->getLabel()->getRuns().size(), 1u);
    EXPECT_EQ(cell_->getLabel()->getRuns()[0].color, engine::Color4B(row.colour.r, row.colour.g, row.colour.b, 255));
}

INSTANTIATE_TEST_SUITE_P(Channels, WKChatLogCellSpeakerTest, testing::ValuesIn(kSpeakerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKChatLogCellTest, FillsTheDateSizeAndTagOfTheRow)
{
    harness_.clock().setUtcOffset(8 * 3600);
    // 1400000000123 ms is 2014-05-13 16:53:20 UTC, 00:53 at UTC+8.
    fillChatLogCell(cell_, chatRow({{"name", "a"}, {"content", "b"}, {"channel", "3"}, {"time", "1400000000123"}}), 4,
                    400, 77);
    EXPECT_EQ(cell_->getDateLabel()->getString(), "00:53");
    // A cell width of 400 less 20 gives 380. The date label is anchored at (1, 0), so this is its
    // right edge.
    EXPECT_EQ(cell_->getDateLabel()->getPosition(), engine::Point(380, 3));
    EXPECT_EQ(cell_->getDateLabel()->getDimensions(), engine::Size(380, 70));
    EXPECT_EQ(cell_->getLabel()->getDimensions(), engine::Size(380, 70));
    EXPECT_EQ(cell_->getTag(), 4);
}

TEST_F(WKChatLogCellTest, TimeThatIsNoNumberShowsTheEpoch)
{
    // These are an empty text, letters, a number too large for a double and a finite one far
    // outside 64-bit milliseconds.
    for (const char* time : {"", "abc", "1e400", "-1e300"}) {
        SCOPED_TRACE(time);
        fillChatLogCell(cell_, chatRow({{"channel", "3"}, {"time", time}}), 0, 400, 77);
        EXPECT_EQ(cell_->getDateLabel()->getString(), "00:00");
    }
}

TEST_F(WKChatLogCellTest, ColourTagsOfTheContentBecomeRuns)
{
    shown(chatRow({{"name", "a"}, {"content", "x<font color='#FF0000'>[y]</font>"}, {"channel", "3"}}));
    // The text before the tag shares one run with the speaker's name in the channel colour. The
    // brackets come out as typed, so the escaping is undone when the label parses the markup.
    const std::vector<engine::RichRun> expected = {
        {engine::Color4B(180, 170, 31, 255), "a：x"},
        {engine::Color4B(255, 0, 0, 255), "[y]"},
    };
    EXPECT_EQ(cell_->getLabel()->getRuns(), expected);
}

class WKChatLogCellSystemTest : public WKChatLogCellTest {
protected:
    WKChatLogCellSystemTest() { WKPlayerDataManager::sharedInstance()->initlocalNameInfo(); }
};

TEST_F(WKChatLogCellSystemTest, SystemRowsShowTheirContentAlone)
{
    EXPECT_EQ(shown(chatRow({{"name", "[系统]"}, {"content", "xuchang 开战"}, {"channel", "2"}})), "xuchang 开战");
}

TEST_F(WKChatLogCellSystemTest, WarNewsLocalisesTheFirstMentionOfEachCity)
{
    // Each city is replaced once: the second xuchang stays, although chengdu between them is still
    // translated.
    EXPECT_EQ(shown(chatRow({{"name", "[系统]"}, {"content", "[军]xuchang chengdu xuchang"}, {"channel", "2"}})),
              "[军]许都 成都 xuchang");
    EXPECT_EQ(shown(chatRow({{"name", "[系统]"}, {"content", "[战]chengdu"}, {"channel", "2"}})), "[战]成都");
}

TEST_F(WKChatLogCellSystemTest, PlayersRowsKeepTheirCityNames)
{
    // The prefix alone does not start the translation; the same text under a player's name is left
    // as written.
    EXPECT_EQ(shown(chatRow({{"name", "张飞"}, {"content", "[军]xuchang"}, {"channel", "3"}})), "张飞：[军]xuchang");
}

}  // namespace
