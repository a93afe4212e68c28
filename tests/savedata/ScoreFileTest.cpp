// scores.bin: a round trip of every field, the one-step replacement, every bound of an entry at its
// edge, files that are not a table this game wrote (cut, another version, random bytes, a folder,
// forged fields) set aside under another name with a line on standard error, the game going on with
// a new table, and two copies of the game writing the table at once, each keeping the other's entries.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "savedata/KeptScores.h"
#include "savedata/ScoreFile.h"
#include "savedata/UserFiles.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

ScoreTable sampleTable()
{
    ScoreTable table;
    std::vector<unsigned char> binary;
    for (int i = 0; i < 3000; ++i) binary.push_back(static_cast<unsigned char>(i * 7));
    table.insert({"Ann Lee 42", 12340, 7, 1797000000, binary});
    table.insert({"", 500, 1, 1797000100, {}});
    table.insert({"Bob", 12340, 19, 1797000200, {0, 255, 0}});
    return table;
}

void expectSame(const ScoreTable& a, const ScoreTable& b)
{
    ASSERT_EQ(a.entries().size(), b.entries().size());
    for (std::size_t i = 0; i < a.entries().size(); ++i) {
        const ScoreEntry& x = a.entries()[i];
        const ScoreEntry& y = b.entries()[i];
        EXPECT_EQ(x.name, y.name) << i;
        EXPECT_EQ(x.score, y.score) << i;
        EXPECT_EQ(x.wave, y.wave) << i;
        EXPECT_EQ(x.date, y.date) << i;
        EXPECT_EQ(x.recording, y.recording) << i;
    }
}

std::string asString(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The bytes with a fresh checksum, as a forger or another program that knows the format would write.
std::vector<unsigned char> resealed(std::vector<unsigned char> bytes)
{
    bytes.resize(bytes.size() - 4);
    std::uint32_t crc = ScoreFile::crc32(bytes.data(), bytes.size());
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(crc >> (8 * i)));
    return bytes;
}

std::vector<std::string> filesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(dir)) names.push_back(f.path().filename().string());
    return names;
}

TEST(ScoreFile, RoundTripKeepsEveryField)
{
    TempDir dir;
    ScoreTable table = sampleTable();
    ASSERT_TRUE(ScoreFile::save("scores.bin", table));
    ScoreFile::Loaded loaded = ScoreFile::load("scores.bin");
    EXPECT_FALSE(loaded.setAside);
    expectSame(loaded.table, table);
    EXPECT_EQ(loaded.table.entries()[1].name, "Bob");

    ASSERT_TRUE(ScoreFile::save("scores.bin", ScoreTable()));
    EXPECT_TRUE(ScoreFile::load("scores.bin").table.empty());
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"scores.bin"});
}

TEST(ScoreFile, NoFileIsAnEmptyTableAndNothingIsSaid)
{
    TempDir dir;
    testing::internal::CaptureStderr();
    ScoreFile::Loaded loaded = ScoreFile::load("scores.bin");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(loaded.table.empty());
    EXPECT_FALSE(loaded.setAside);
    EXPECT_TRUE(filesIn(dir.path()).empty());
}

// The new table arrives in one rename: the old file is never written in place (a link to it keeps
// the old bytes), no temporary is left, and a write that cannot be made leaves the old file.
TEST(ScoreFile, WritingReplacesTheWholeFileInOneStep)
{
    TempDir dir;
    ASSERT_TRUE(ScoreFile::save("scores.bin", ScoreTable()));
    const std::string old = dir.readFile("scores.bin");
    fs::create_hard_link(dir.path() + "/scores.bin", dir.path() + "/old.bin");
    ASSERT_TRUE(ScoreFile::save("scores.bin", sampleTable()));
    EXPECT_EQ(dir.readFile("old.bin"), old);
    EXPECT_EQ(dir.readFile("scores.bin"), asString(ScoreFile::encode(sampleTable())));
    EXPECT_FALSE(fs::exists(dir.path() + "/scores.bin.new"));

    fs::create_directory(dir.path() + "/scores.bin.new");  // the temporary cannot be made
    EXPECT_FALSE(ScoreFile::save("scores.bin", ScoreTable()));
    EXPECT_EQ(dir.readFile("scores.bin"), asString(ScoreFile::encode(sampleTable())));
}

struct Damage {
    const char* name;
    std::vector<unsigned char> bytes;
};

std::vector<Damage> damagedFiles()
{
    const std::vector<unsigned char> good = ScoreFile::encode(sampleTable());
    std::vector<Damage> cases;
    for (std::size_t cut : {std::size_t(0), std::size_t(5), std::size_t(12), std::size_t(40), good.size() / 2, good.size() - 1})
        cases.push_back({"cut", std::vector<unsigned char>(good.begin(), good.begin() + static_cast<long>(cut))});
    std::vector<unsigned char> b = good;
    b[8] = 2;
    cases.push_back({"version 2", resealed(b)});
    b = good;
    b[8] = 0;
    cases.push_back({"version 0", b});
    b = good;
    b[good.size() / 2] ^= 0x10;
    cases.push_back({"one bit changed", b});
    std::mt19937 random(7);
    b.assign(5000, 0);
    for (unsigned char& c : b) c = static_cast<unsigned char>(random());
    cases.push_back({"random bytes", b});
    b = good;
    b[0] = 'X';
    cases.push_back({"another magic", resealed(b)});
    b = good;
    b[10] = 11;
    cases.push_back({"eleven entries", resealed(b)});
    b = good;
    b[13] = '/';  // inside the first name
    cases.push_back({"a slash in a name", resealed(b)});
    b = good;
    b[12] = 13;  // the first name's length
    cases.push_back({"a name of 13", resealed(b)});
    b = good;
    b.insert(b.end() - 4, 0);
    cases.push_back({"a byte after the entries", resealed(b)});
    ScoreTable unordered;
    unordered.append({"Low", 5, 1, 0, {}});
    unordered.append({"High", 50, 1, 0, {}});
    cases.push_back({"entries out of order", ScoreFile::encode(unordered)});
    ScoreTable forged;
    forged.append({"Huge", 5, 1, 0, std::vector<unsigned char>(ScoreTable::MaxRecording + 1, 0)});
    cases.push_back({"a recording over the cap", ScoreFile::encode(forged)});
    forged = ScoreTable();
    forged.append({"Wave0", 5, 0, 0, {}});
    cases.push_back({"wave 0", ScoreFile::encode(forged)});
    forged = ScoreTable();
    forged.append({"Neg", -5, 1, 0, {}});
    cases.push_back({"a negative score", ScoreFile::encode(forged)});
    return cases;
}

// Each damaged file: nothing of it reaches the table, it is renamed with its bytes intact, the
// message names both names, and the next save and load work as on a first start.
TEST(ScoreFile, ADamagedFileIsSetAsideNamedAndANewTableStarted)
{
    for (const Damage& d : damagedFiles()) {
        TempDir dir;
        dir.writeFile("scores.bin", asString(d.bytes));
        testing::internal::CaptureStderr();
        ScoreFile::Loaded loaded = ScoreFile::load("scores.bin");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(loaded.table.empty()) << d.name;
        ASSERT_TRUE(loaded.setAside) << d.name;
        EXPECT_TRUE(loaded.writable) << d.name;
        EXPECT_EQ(loaded.asidePath.rfind("scores.bin.damaged-", 0), 0u) << d.name << ": " << loaded.asidePath;
        EXPECT_FALSE(fs::exists("scores.bin")) << d.name;
        EXPECT_EQ(dir.readFile(loaded.asidePath), asString(d.bytes)) << d.name;
        EXPECT_NE(said.find("scores.bin "), std::string::npos) << d.name << ": " << said;
        EXPECT_NE(said.find(loaded.asidePath), std::string::npos) << d.name << ": " << said;

        ASSERT_TRUE(ScoreFile::save("scores.bin", sampleTable())) << d.name;
        expectSame(ScoreFile::load("scores.bin").table, sampleTable());
    }
}

TEST(ScoreFile, AFolderInItsPlaceIsSetAsideWithWhatItHolds)
{
    TempDir dir;
    fs::create_directory(dir.path() + "/scores.bin");
    dir.writeFile("scores.bin/inside", "kept");
    testing::internal::CaptureStderr();
    ScoreFile::Loaded loaded = ScoreFile::load("scores.bin");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(loaded.table.empty());
    ASSERT_TRUE(loaded.setAside);
    EXPECT_EQ(dir.readFile(loaded.asidePath + "/inside"), "kept");
    EXPECT_NE(said.find(loaded.asidePath), std::string::npos) << said;
    EXPECT_TRUE(ScoreFile::save("scores.bin", sampleTable()));
}

TEST(ScoreFile, ASecondDamagedFileInTheSameSecondGetsItsOwnName)
{
    TempDir dir;
    std::vector<std::string> aside;
    for (const char* bytes : {"first", "second", "third"}) {
        dir.writeFile("scores.bin", bytes);
        testing::internal::CaptureStderr();
        aside.push_back(ScoreFile::load("scores.bin").asidePath);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(dir.readFile(aside.back()), bytes);
    }
    EXPECT_NE(aside[0], aside[1]);
    EXPECT_NE(aside[1], aside[2]);
    EXPECT_EQ(dir.readFile(aside[0]), "first");
}

// The table of the running game goes through the kept path, scores.bin in the game folder.
TEST(ScoreFile, HighScoresAreReadAndWrittenAtTheKeptPath)
{
    TempDir dir;
    const std::string path = UserFiles::pathFor("scores.bin");
    ASSERT_TRUE(ScoreFile::save(path, sampleTable()));
    KeptScores kept;
    kept.load();
    expectSame(kept.table, sampleTable());
    kept.table.insert({"Cy", 99999, 3, 1797000300, {}});
    ASSERT_TRUE(kept.save());
    EXPECT_EQ(ScoreFile::load(path).table.entries().front().name, "Cy");
}

ScoreEntry game(const std::string& name, int score, std::int64_t date)
{
    return {name, score, 3, date, {static_cast<unsigned char>(score), static_cast<unsigned char>(date)}};
}

std::string namesOf(const ScoreTable& table)
{
    std::string all;
    for (const ScoreEntry& e : table.entries()) all += e.name + " ";
    return all;
}

// Written with the merge: under the lock, the table on disk read again and this run's entries
// merged into it; the file and this run's table then hold the same merged table. A damaged file on
// disk is set aside as a load sets it aside, and this run's table is written.
TEST(ScoreFile, SavingMergesThisRunsTableIntoTheOneOnDisk)
{
    const struct {
        const char* name;
        const char* onDisk;  // "none", "table" or "damaged"
        std::vector<ScoreEntry> disk, ours;
        const char* expected;
    } cases[] = {
        {"no file yet", "none", {}, {game("A", 300, 10)}, "A "},
        {"the other copy's entries kept", "table", {game("B", 500, 20), game("C", 100, 30)},
         {game("A", 300, 10)}, "B A C "},
        {"an entry in both written once", "table", {game("A", 300, 10), game("B", 200, 20)},
         {game("A", 300, 10), game("C", 250, 30)}, "A C B "},
        {"a tie keeps the older game above", "table", {game("old", 400, 10)}, {game("new", 400, 20)},
         "old new "},
        {"a damaged file set aside, ours written", "damaged", {}, {game("A", 300, 10)}, "A "},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string onDisk = c.onDisk;
        ScoreTable disk, ours;
        for (const ScoreEntry& e : c.disk) disk.insert(e);
        for (const ScoreEntry& e : c.ours) ours.insert(e);
        if (onDisk == "table") {
            ASSERT_TRUE(ScoreFile::save("scores.bin", disk)) << c.name;
        }
        if (onDisk == "damaged") dir.writeFile("scores.bin", "SCOLOTOP but cut");
        testing::internal::CaptureStderr();
        const bool saved = ScoreFile::saveMerged("scores.bin", ours);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(saved) << c.name << ": " << said;
        ScoreFile::Loaded loaded = ScoreFile::load("scores.bin");
        EXPECT_EQ(namesOf(loaded.table), c.expected) << c.name;
        expectSame(ours, loaded.table);
        // The lock file stays (a lock file removed could be locked twice), private to the user.
        struct stat st;
        ASSERT_EQ(stat("scores.bin.lock", &st), 0) << c.name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << c.name;
        std::vector<std::string> names = filesIn(dir.path());
        if (onDisk == "damaged") {
            EXPECT_NE(said.find("scores.bin.damaged-"), std::string::npos) << c.name << ": " << said;
            ASSERT_EQ(names.size(), 3u) << c.name;
        } else {
            EXPECT_EQ(said, "") << c.name;
            EXPECT_EQ(names.size(), 2u) << c.name;
        }
    }
}

// Another copy holding the lock for longer than the wait: nothing is written, this run's table stays
// as it was (its entries go with the next save), and a line says why. Once the lock is let go, the
// save goes through. Nowhere to write at all: false, the table as it was.
TEST(ScoreFile, AHeldLockOrNoFolderLeavesTheFileAndThisRunsTable)
{
    TempDir dir;
    ScoreTable theirs;
    theirs.insert(game("B", 500, 20));
    ASSERT_TRUE(ScoreFile::save("scores.bin", theirs));
    const std::string before = dir.readFile("scores.bin");
    ScoreTable ours;
    ours.insert(game("A", 300, 10));

    const int held = open("scores.bin.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ScoreFile::saveMerged("scores.bin", ours, 50));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("another copy of the game has held scores.bin.lock"), std::string::npos) << said;
    EXPECT_EQ(dir.readFile("scores.bin"), before);
    EXPECT_EQ(namesOf(ours), "A ");
    close(held);
    ASSERT_TRUE(ScoreFile::saveMerged("scores.bin", ours, 50));
    EXPECT_EQ(namesOf(ScoreFile::load("scores.bin").table), "B A ");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(ScoreFile::saveMerged("missing/scores.bin", ours));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("missing/scores.bin.lock cannot be locked"),
              std::string::npos);
    EXPECT_EQ(namesOf(ours), "B A ");
    EXPECT_FALSE(fs::exists("missing"));
    EXPECT_FALSE(ScoreFile::saveMerged("", ours));
}

// Two copies of the game (two programs) at once, round after round: both read the table, then both
// add a game of their own and write it at the same moment. Each write keeps the other's entries, so
// the file ends with the best ten of every game either added.
TEST(ScoreFile, TwoCopiesWritingAtOnceKeepEachOthersEntries)
{
    TempDir dir;
    ScoreTable expected;
    expected.insert(game("first", 50, 1));
    expected.insert(game("second", 40, 2));
    ASSERT_TRUE(ScoreFile::save("scores.bin", expected));
    // No config folder holds a table, so both take scores.bin in their working folder, as the game does.
    const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + dir.path() + "/config", "HOME=" + dir.path()};
    ChildProgram copyA({SAVEDATA_HELPER, "table"}, env, dir.path());
    ChildProgram copyB({SAVEDATA_HELPER, "table"}, env, dir.path());
    ASSERT_TRUE(copyA.started() && copyB.started());
    ChildProgram* copies[] = {&copyA, &copyB};
    const int rounds = 12;
    for (int round = 0; round < rounds; ++round) {
        for (ChildProgram* copy : copies) ASSERT_TRUE(copy->send("load"));
        std::string line;
        for (ChildProgram* copy : copies) {
            ASSERT_TRUE(copy->readLine(line, 20)) << "round " << round << ", after: " << copy->seen();
            ASSERT_EQ(line.rfind("loaded ", 0), 0u) << line;
        }
        // Both have read the table; now both write. A tie in every round: the older game (A's) first.
        const int score = 100 + 10 * round;
        const ScoreEntry a = {"A" + std::to_string(round), score, 1, 1000 + 2 * round, {}};
        const ScoreEntry b = {"B" + std::to_string(round), score, 1, 1001 + 2 * round, {}};
        ASSERT_TRUE(copyA.send("add " + a.name + " " + std::to_string(score) + " " + std::to_string(a.date)));
        ASSERT_TRUE(copyB.send("add " + b.name + " " + std::to_string(score) + " " + std::to_string(b.date)));
        for (ChildProgram* copy : copies) {
            ASSERT_TRUE(copy->readLine(line, 20)) << "round " << round << ", after: " << copy->seen();
            ASSERT_EQ(line, "saved") << "round " << round;
        }
        expected.insert(a);
        expected.insert(b);
        ASSERT_EQ(namesOf(ScoreFile::load("scores.bin").table), namesOf(expected)) << "after round " << round;
    }
    EXPECT_EQ(copyA.finish(20), 0);
    EXPECT_EQ(copyB.finish(20), 0);
    expectSame(ScoreFile::load("scores.bin").table, expected);
}

// A table of the given entries in the given order, as the file holds it.
std::vector<unsigned char> tableOf(const std::vector<ScoreEntry>& entries)
{
    ScoreTable table;
    for (const ScoreEntry& e : entries) table.append(e);
    return ScoreFile::encode(table);
}

// n entries in order, best first.
std::vector<ScoreEntry> entriesOf(int n)
{
    std::vector<ScoreEntry> entries;
    for (int i = 0; i < n; ++i) entries.push_back({"Ann", 100 - i, 1, 0, {1, 2, 3}});
    return entries;
}

// Every bound of an entry (and of the table and its file) at its edge: the most (or least) the
// reader takes loads, one past it is refused with its reason. The bounds are written out as the
// format (ScoreFile.h) and docs/recordings.md give them (ten entries, names of 12, waves to
// 1,000,000, recordings of 4 MiB, ...), not taken from the code's own constants, so that a bound
// moved in the code is seen.
TEST(ScoreFile, EveryBoundOfAnEntryHoldsAtItsEdge)
{
    const std::size_t MostRecording = 4u << 20;
    const int MostWave = 1000000;
    const std::int64_t MostDate = std::int64_t(1) << 40;
    const auto entry = [](ScoreEntry e) { return tableOf({e}); };
    struct Case {
        const char* bound;
        std::vector<unsigned char> most;  // at the bound
        std::vector<unsigned char> past;  // one past it
        const char* reason;
    };
    const Case cases[] = {
        {"entries", tableOf(entriesOf(10)), tableOf(entriesOf(11)), "more than ten entries"},
        {"a name's length", entry({"Ann Lee 4242", 5, 1, 0, {}}), entry({"Ann Lee 42424", 5, 1, 0, {}}),
         "name is too long"},
        {"highest score", entry({"Ann", INT_MAX, 1, 0, {}}), entry({"Ann", INT_MIN, 1, 0, {}}),  // 2^31 as written
         "out of range"},
        {"lowest score", entry({"Ann", 1, 1, 0, {}}), entry({"Ann", 0, 1, 0, {}}), "out of range"},
        {"highest wave", entry({"Ann", 5, MostWave, 0, {}}), entry({"Ann", 5, MostWave + 1, 0, {}}), "out of range"},
        {"lowest wave", entry({"Ann", 5, 1, 0, {}}), entry({"Ann", 5, 0, 0, {}}), "out of range"},
        {"latest date", entry({"Ann", 5, 1, MostDate, {}}), entry({"Ann", 5, 1, MostDate + 1, {}}), "out of range"},
        {"earliest date", entry({"Ann", 5, 1, 0, {}}), entry({"Ann", 5, 1, -1, {}}), "out of range"},
        {"a recording's length", entry({"Ann", 5, 1, 0, std::vector<unsigned char>(MostRecording, 7)}),
         entry({"Ann", 5, 1, 0, std::vector<unsigned char>(MostRecording + 1, 7)}), "recording is too long"},
    };
    for (const Case& c : cases) {
        ScoreTable table;
        std::string problem;
        EXPECT_TRUE(ScoreFile::decode(c.most, table, problem)) << c.bound << ", at the bound: " << problem;
        problem.clear();
        EXPECT_FALSE(ScoreFile::decode(c.past, table, problem)) << c.bound << ", one past the bound";
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.bound << ", one past the bound: " << problem;
        EXPECT_TRUE(table.empty()) << c.bound;
    }

    // A recording the table keeps is one the file takes back, and no longer one.
    ScoreTable kept;
    kept.insert({"Ann", 5, 1, 0, std::vector<unsigned char>(MostRecording, 7)});
    kept.insert({"Bob", 4, 1, 0, std::vector<unsigned char>(MostRecording + 1, 7)});
    EXPECT_EQ(kept.entries()[0].recording.size(), MostRecording);
    EXPECT_TRUE(kept.entries()[1].recording.empty());

    // The largest table (ten entries of the longest name and recording) is the largest file read;
    // a byte more is refused before it is read.
    std::vector<ScoreEntry> largest;
    for (int i = 0; i < 10; ++i) largest.push_back({"Ann Lee 4242", 100 - i, MostWave, MostDate, std::vector<unsigned char>(MostRecording, 7)});
    const std::vector<unsigned char> file = tableOf(largest);
    largest.clear();
    EXPECT_EQ(file.size(), 8 + 2 + 2 + 10 * (1 + 12 + 4 + 4 + 8 + 4 + MostRecording) + 4);
    TempDir dir;
    dir.writeFile("scores.bin", asString(file));
    testing::internal::CaptureStderr();
    ScoreFile::Loaded loaded = ScoreFile::load("scores.bin");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(loaded.table.entries().size(), 10u);
    EXPECT_FALSE(loaded.setAside);
    loaded = ScoreFile::Loaded();
    dir.writeFile("scores.bin", asString(file) + '\0');
    testing::internal::CaptureStderr();
    loaded = ScoreFile::load("scores.bin");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(loaded.setAside);
    EXPECT_NE(said.find("larger than any table"), std::string::npos) << said;
}

TEST(ScoreFile, Crc32IsTheStandardOne)
{
    const std::string check = "123456789";
    EXPECT_EQ(ScoreFile::crc32(reinterpret_cast<const unsigned char*>(check.data()), check.size()), 0xCBF43926u);
}

} // namespace
