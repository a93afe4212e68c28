// ScoreFile: writing, reading and checking scores.bin, and setting a damaged one aside.
#include "savedata/ScoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include "savedata/UserFiles.h"

namespace {

const char Magic[8] = {'S', 'C', 'O', 'L', 'O', 'T', 'O', 'P'};
// Dates up to the year 36812; a later one is not a date this game wrote.
const std::int64_t MaxDate = std::int64_t(1) << 40;

void putNumber(std::vector<unsigned char>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Reads the fields in order; any read past the end, or a value outside its limits, fails the whole.
class Reader {
public:
    explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

    bool number(std::uint64_t& value, int bytes)
    {
        if (bytes_.size() - pos_ < static_cast<std::size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) value |= std::uint64_t(bytes_[pos_ + i]) << (8 * i);
        pos_ += bytes;
        return true;
    }
    bool limited(std::uint64_t& value, int bytes, std::uint64_t low, std::uint64_t high)
    {
        return number(value, bytes) && value >= low && value <= high;
    }
    bool block(std::size_t size, const unsigned char*& start)
    {
        if (bytes_.size() - pos_ < size) return false;
        start = bytes_.data() + pos_;
        pos_ += size;
        return true;
    }
    std::size_t pos() const { return pos_; }

private:
    const std::vector<unsigned char>& bytes_;
    std::size_t pos_ = 0;
};

bool readEntry(Reader& in, ScoreEntry& e, std::string& problem)
{
    std::uint64_t length, score, wave, date, recording;
    const unsigned char* start;
    if (!in.limited(length, 1, 0, ScoreTable::NameLength) || !in.block(length, start)) {
        problem = "a name is too long or cut";
        return false;
    }
    e.name.assign(reinterpret_cast<const char*>(start), length);
    if (!ScoreTable::validName(e.name)) {
        problem = "a name holds characters a name cannot have";
        return false;
    }
    if (!in.limited(score, 4, 1, INT_MAX) || !in.limited(wave, 4, 1, ScoreTable::MaxWave) ||
        !in.limited(date, 8, 0, MaxDate)) {
        problem = "a score, wave or date is out of range or cut";
        return false;
    }
    if (!in.limited(recording, 4, 0, ScoreTable::MaxRecording) || !in.block(recording, start)) {
        problem = "a recording is too long or cut";
        return false;
    }
    e.score = static_cast<int>(score);
    e.wave = static_cast<int>(wave);
    e.date = static_cast<std::int64_t>(date);
    e.recording.assign(start, start + recording);
    return true;
}

bool readFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& problem)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        problem = "it is not a plain file";
        return false;
    }
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > ScoreFile::maxFileSize()) {
        problem = ec ? "its size cannot be read" : "it is larger than any table";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        problem = "it cannot be opened";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    bool whole = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fgetc(f) == EOF;
    std::fclose(f);
    if (!whole) problem = "it cannot be read whole";
    return whole;
}

// "<path>.damaged-YYYYMMDD-HHMMSS", with "-2", "-3" ... when that name is taken.
std::string asideName(const std::string& path)
{
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// An exclusive lock on the lock file beside the table, held while alive (closing lets it go, also
// when the program dies). Taken without blocking and tried again every few milliseconds up to a
// bound, rather than waited for plainly: another copy holds it only while it reads, merges and
// writes the table (milliseconds; a second or so on a slow disk), but a copy stopped while holding
// it (Ctrl-Z, a debugger) would otherwise freeze this game for as long as it stays stopped.
class TableLock {
public:
    enum State { Held, Busy, Unavailable };

    TableLock(const std::string& path, int waitMs)
    {
        do fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) {
            problem_ = std::strerror(errno);
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) {
                problem_ = std::strerror(errno);
                return;
            }
            if (std::chrono::steady_clock::now() >= until) {
                state_ = Busy;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        state_ = Held;
    }
    ~TableLock()
    {
        if (fd_ >= 0) close(fd_);
    }
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = Unavailable;
    std::string problem_;
};

} // namespace

std::uint32_t ScoreFile::crc32(const unsigned char* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

std::size_t ScoreFile::maxFileSize()
{
    const std::size_t entry = 1 + ScoreTable::NameLength + 4 + 4 + 8 + 4 + ScoreTable::MaxRecording;
    return sizeof Magic + 2 + 2 + ScoreTable::Size * entry + 4;
}

std::vector<unsigned char> ScoreFile::encode(const ScoreTable& table)
{
    std::vector<unsigned char> out(Magic, Magic + sizeof Magic);
    putNumber(out, Version, 2);
    putNumber(out, table.entries().size(), 2);
    for (const ScoreEntry& e : table.entries()) {
        putNumber(out, e.name.size(), 1);
        out.insert(out.end(), e.name.begin(), e.name.end());
        putNumber(out, static_cast<std::uint32_t>(e.score), 4);
        putNumber(out, static_cast<std::uint32_t>(e.wave), 4);
        putNumber(out, static_cast<std::uint64_t>(e.date), 8);
        putNumber(out, e.recording.size(), 4);
        out.insert(out.end(), e.recording.begin(), e.recording.end());
    }
    putNumber(out, crc32(out.data(), out.size()), 4);
    return out;
}

bool ScoreFile::looksLikeTable(const std::vector<unsigned char>& bytes)
{
    return bytes.size() >= sizeof Magic && std::equal(Magic, Magic + sizeof Magic, bytes.begin());
}

bool ScoreFile::decode(const std::vector<unsigned char>& bytes, ScoreTable& table, std::string& problem)
{
    table = ScoreTable();
    if (!looksLikeTable(bytes)) {
        problem = "it is not a score table";
        return false;
    }
    if (bytes.size() < sizeof Magic + 2 + 2 + 4) {
        problem = "it is cut short";
        return false;
    }
    const std::size_t body = bytes.size() - 4;
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) stored |= std::uint32_t(bytes[body + i]) << (8 * i);
    // The version is looked at before the checksum, so a table of another version says so.
    std::uint64_t version = bytes[8] | (bytes[9] << 8);
    if (version != Version) {
        problem = "it is of version " + std::to_string(version) + ", this game reads version " +
                  std::to_string(Version);
        return false;
    }
    if (crc32(bytes.data(), body) != stored) {
        problem = "its checksum does not match (cut or changed)";
        return false;
    }
    const std::vector<unsigned char> content(bytes.begin(), bytes.begin() + static_cast<long>(body));
    Reader in(content);
    std::uint64_t skip, count;
    in.number(skip, 8);
    in.number(skip, 2);
    if (!in.limited(count, 2, 0, ScoreTable::Size)) {
        problem = "it claims more than ten entries";
        return false;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        ScoreEntry e;
        if (!readEntry(in, e, problem)) return false;
        if (!table.empty() && e.score > table.entries().back().score) {
            problem = "its entries are not in order";
            return false;
        }
        table.append(std::move(e));
    }
    if (in.pos() != content.size()) {
        problem = "bytes follow the last entry";
        return false;
    }
    return true;
}

ScoreFile::Loaded ScoreFile::load(const std::string& path)
{
    Loaded result;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return result;
    std::vector<unsigned char> bytes;
    std::string problem;
    if (readFile(path, bytes, problem) && decode(bytes, result.table, problem)) return result;
    result.table = ScoreTable();
    result.asidePath = asideName(path);
    std::filesystem::rename(path, result.asidePath, ec);
    if (ec) {
        result.writable = false;
        std::fprintf(stderr, "scolopendra: %s is not a score table this game can trust (%s), and it cannot "
                     "be renamed (%s): it stays as it is and no scores are kept in this run\n",
                     path.c_str(), problem.c_str(), ec.message().c_str());
        result.asidePath.clear();
        return result;
    }
    result.setAside = true;
    std::fprintf(stderr, "scolopendra: %s is not a score table this game can trust (%s); it is kept as %s "
                 "and a new table is started\n", path.c_str(), problem.c_str(), result.asidePath.c_str());
    return result;
}

// Replaced in one step: a program killed at any moment leaves the old table or the new one.
bool ScoreFile::save(const std::string& path, const ScoreTable& table)
{
    const std::vector<unsigned char> bytes = encode(table);
    return UserFiles::replace(path, std::string(bytes.begin(), bytes.end()));
}

bool ScoreFile::saveMerged(const std::string& path, ScoreTable& table, int lockWaitMs)
{
    if (path.empty()) return false;  // nowhere to keep it
    const std::string lockPath = path + ".lock";
    TableLock lock(lockPath, lockWaitMs);
    if (lock.state() == TableLock::Busy) {
        std::fprintf(stderr, "scolopendra: another copy of the game has held %s for over %g s; the score "
                     "table is not written now\n", lockPath.c_str(), lockWaitMs / 1000.0);
        return false;
    }
    // No lock can be had here (a file system without locks, a lock file that is not ours): the
    // table is written all the same, as whole as ever; only a copy writing at this very moment
    // could then lose its newest entry.
    if (lock.state() == TableLock::Unavailable) {
        std::fprintf(stderr, "scolopendra: %s cannot be locked (%s); the score table is written without "
                     "the lock\n", lockPath.c_str(), lock.problem().c_str());
    }
    Loaded onDisk = load(path);
    if (!onDisk.writable) return false;
    onDisk.table.merge(table);
    if (!save(path, onDisk.table)) return false;
    table = std::move(onDisk.table);
    return true;
}
