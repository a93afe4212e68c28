// The best-ten table: who enters, where, ties, the eleventh entry dropped, the names kept, and two
// copies' tables merged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "savedata/ScoreTable.h"

namespace {

// Every entry built here shares wave 2 and date 1000, so ties between them are ordered by
// insertion alone. The recording defaults to empty.
ScoreEntry entry(const std::string& name, int score, std::vector<unsigned char> recording = {})
{
    ScoreEntry e;
    e.name = name;
    e.score = score;
    e.wave = 2;
    e.date = 1000;
    e.recording = std::move(recording);
    return e;
}

std::string names(const ScoreTable& table)
{
    std::string all;
    // Each name is followed by one space, so an empty table gives "" and every expected string
    // ends in a space.
    for (const ScoreEntry& e : table.entries()) all += e.name + " ";
    return all;
}

TEST(ScoreTable, BestFirstAndATieKeepsTheOlderEntryAbove)
{
    ScoreTable table;
    struct Step {
        const char* name;
        int score;
        int index;
    } steps[] = {
        {"A", 100, 0}, {"B", 300, 0}, {"C", 100, 2}, {"D", 200, 1}, {"E", 300, 1}, {"F", 50, 5},
    };
    // Each step checks the index that insert returns. B 300 goes above A at 0. C 100 ties A and
    // lands below it at 2. D 200 fits between them at 1. E 300 ties B and goes to 1. F 50 is last,
    // at 5 of six.
    for (const Step& s : steps) EXPECT_EQ(table.insert(entry(s.name, s.score)), s.index) << s.name;
    EXPECT_EQ(names(table), "B E D A C F ");
}

TEST(ScoreTable, TheEleventhIsDroppedWithItsRecording)
{
    ScoreTable table;
    // Scores rise by 100, so each new entry is the best so far and goes in at index 0. That leaves
    // P10 (1000) first and P1 (100) last, each holding its own one-byte recording.
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(table.insert(entry("P" + std::to_string(i), i * 100, {static_cast<unsigned char>(i)})), 0);
    EXPECT_FALSE(table.wouldEnter(50));
    EXPECT_FALSE(table.wouldEnter(100));  // equal to the last: the older entry keeps its place
    EXPECT_TRUE(table.wouldEnter(101));
    // -1 means the entry was not placed; the table and its last entry stay as they were.
    EXPECT_EQ(table.insert(entry("low", 100)), -1);
    EXPECT_EQ(table.entries().back().name, "P1");

    // 101 beats only P1's 100, so it takes index 9, and P1 falls off the end with its recording as
    // the eleventh.
    EXPECT_EQ(table.insert(entry("new", 101, {42})), 9);
    ASSERT_EQ(table.entries().size(), 10u);
    EXPECT_EQ(table.entries().back().name, "new");
    for (const ScoreEntry& e : table.entries()) EXPECT_NE(e.name, "P1");

    EXPECT_EQ(table.insert(entry("top", 1000, {7, 7})), 1);  // same as the best: below it
    // Putting top at index 1 makes eleven entries, so "new", now last, is the one dropped.
    EXPECT_EQ(names(table), "P10 top P9 P8 P7 P6 P5 P4 P3 P2 ");
    // The best recording is the first entry's, P10's single byte 10, not that of the tie placed
    // below it.
    EXPECT_EQ(table.bestRecording(), std::vector<unsigned char>{10});
}

TEST(ScoreTable, ANoughtNeverEntersAndAnyPointEntersAnEmptyTable)
{
    ScoreTable table;
    EXPECT_FALSE(table.wouldEnter(0));
    // Even an empty table refuses a score of 0, while any score from 1 enters it.
    EXPECT_EQ(table.insert(entry("zero", 0)), -1);
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(table.bestRecording().empty());
    EXPECT_TRUE(table.wouldEnter(1));
}

TEST(ScoreTable, NamesKeepLettersDigitsAndSpacesUpToTwelve)
{
    struct Case {
        const char* typed;
        const char* kept;
        bool valid;
    } cases[] = {
        {"Ann", "Ann", true},
        {"R2 D2", "R2 D2", true},
        {"", "", true},
        {"  Bo  ", "Bo", true},  // spaces around are trimmed when kept
        {"abcdefghijklm", "abcdefghijkl", false},
        {"x/y\tz\xE9", "xyz", false},
        {"   ", "", true},
    };
    for (const Case& c : cases) {
        // The kept name drops every character that is not a letter, digit or space, trims outer
        // spaces and cuts at twelve. Validity fails on a dropped character or a cut, but not on
        // outer spaces.
        EXPECT_EQ(ScoreTable::cleanName(c.typed), c.kept) << c.typed;
        EXPECT_EQ(ScoreTable::validName(c.typed), c.valid) << c.typed;
        ScoreTable table;
        // insert stores the cleaned form, even for names that validName refuses.
        table.insert(entry(c.typed, 5));
        EXPECT_EQ(table.entries().front().name, c.kept) << c.typed;
    }
}

TEST(ScoreTable, AnOversizedRecordingIsNotKeptButTheScoreIs)
{
    ScoreTable table;
    // The entry keeps its score and place; only the recording is emptied. One byte fewer, at
    // MaxRecording, is kept whole.
    EXPECT_EQ(table.insert(entry("big", 10, std::vector<unsigned char>(ScoreTable::MaxRecording + 1, 1))), 0);
    EXPECT_TRUE(table.entries().front().recording.empty());
    EXPECT_EQ(table.insert(entry("fits", 20, std::vector<unsigned char>(ScoreTable::MaxRecording, 1))), 0);
    EXPECT_EQ(table.entries().front().recording.size(), ScoreTable::MaxRecording);
}

struct MergeCase {
    const char* name;
    std::vector<ScoreEntry> ours, theirs;  // each inserted in this order into its table
    const char* expected;                  // the merged table's names, best first
};

ScoreEntry dated(const std::string& name, int score, std::int64_t date, std::vector<unsigned char> recording = {})
{
    ScoreEntry e = entry(name, score, std::move(recording));
    e.date = date;
    return e;
}

// The union of both tables, a game found in both counted once, in the table's own order (a tie keeps
// the older game above, whichever table it came from), the best ten; the same result either way round.
TEST(ScoreTable, MergingKeepsTheBestTenOfBothTablesEachGameOnce)
{
    std::vector<ScoreEntry> tenOld, tenNew;
    for (int i = 1; i <= 10; ++i) {
        // tenOld scores 100 to 1000, dated 101 to 110. tenNew is 50 higher at each step and dated
        // later, so the best ten alternate n10 (1050), o10 (1000), down to o6 (600).
        tenOld.push_back(dated("o" + std::to_string(i), i * 100, 100 + i));
        tenNew.push_back(dated("n" + std::to_string(i), i * 100 + 50, 200 + i));
    }
    const MergeCase cases[] = {
        {"both empty", {}, {}, ""},
        {"theirs empty", {dated("A", 300, 1)}, {}, "A "},
        {"the other copy's games join ours", {dated("A", 300, 10)}, {dated("B", 500, 20), dated("C", 100, 30)},
         "B A C "},
        {"a game in both is kept once",
         {dated("A", 300, 10), dated("B", 200, 20)}, {dated("A", 300, 10), dated("C", 250, 30)}, "A C B "},
        {"the same name, score, wave and date with another recording is another game",
         {dated("A", 300, 10, {1})}, {dated("A", 300, 10, {2})}, "A A "},
        {"a tie keeps the older game above", {dated("new", 400, 20)}, {dated("old", 400, 10)}, "old new "},
        {"ties across both tables by date",
         {dated("a1", 400, 10), dated("a3", 400, 30)}, {dated("b2", 400, 20), dated("b4", 400, 40)},
         "a1 b2 a3 b4 "},
        {"the best ten of twenty", tenOld, tenNew, "n10 o10 n9 o9 n8 o8 n7 o7 n6 o6 "},
        {"ten the same in both", tenOld, tenOld, "o10 o9 o8 o7 o6 o5 o4 o3 o2 o1 "},
    };
    for (const MergeCase& c : cases) {
        ScoreTable ours, theirs;
        for (const ScoreEntry& e : c.ours) ours.insert(e);
        for (const ScoreEntry& e : c.theirs) theirs.insert(e);
        // Copies let each case merge both ways from the same start, checking that the result does
        // not depend on which table merges into which.
        ScoreTable oneWay = ours, otherWay = theirs;
        oneWay.merge(theirs);
        otherWay.merge(ours);
        EXPECT_EQ(names(oneWay), c.expected) << c.name;
        EXPECT_EQ(names(otherWay), c.expected) << c.name << " (merged the other way round)";
    }
}

} // namespace
