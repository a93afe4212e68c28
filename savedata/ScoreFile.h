// ScoreFile: scores.bin, the kept table of the best ten, beside settings.bin. The game's own format,
// every field checked: a file that is not a table this game wrote is set aside, never trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "savedata/ScoreTable.h"

// Format (all numbers little-endian):
//   8 bytes "SCOLOTOP", u16 version (1), u16 entry count (0..10), then per entry
//   u8 name length (0..12) and the name, u32 score, u32 wave, i64 date, u32 recording length
//   (0..ScoreTable::MaxRecording) and the recording, entries best first;
//   last, the CRC-32 of every byte before it. Nothing may follow.
class ScoreFile {
public:
    static constexpr int Version = 1;

    static std::vector<unsigned char> encode(const ScoreTable& table);
    // True when the bytes begin as a table does (then decode's reason is the table's own).
    static bool looksLikeTable(const std::vector<unsigned char>& bytes);
    // The table in bytes; false with the reason in `problem` when the bytes are not a table.
    static bool decode(const std::vector<unsigned char>& bytes, ScoreTable& table, std::string& problem);

    struct Loaded {
        ScoreTable table;
        bool setAside = false;  // the file was damaged or foreign and now has another name
        bool writable = true;   // false when a damaged file could not be moved: it must not be replaced
        std::string asidePath;
    };
    // Reads the table at path. No file there: an empty table, nothing said. Anything else that is
    // not a whole table (cut, another version, random bytes, a folder) is renamed to
    // "<path>.damaged-<date>-<time>", a line on standard error names it, and the table is empty.
    static Loaded load(const std::string& path);
    // Writes the table to a temporary file that then replaces path in one rename (UserFiles::replace:
    // flushed to the disk first); false when it cannot be written (the old file is then untouched).
    static bool save(const std::string& path, const ScoreTable& table);

    // How long saveMerged waits for another copy of the game to finish writing.
    static constexpr int LockWaitMs = 5000;
    // Writes the table so that copies of the game running at once keep each other's entries: under
    // an exclusive lock on "<path>.lock" (made with mode 0600), the table on disk is read again (a
    // damaged one set aside as load does, with its message), this table is merged into it
    // (ScoreTable::merge), the merged table is written as save writes, and `table` becomes it.
    // False, with `table` as it was, when it cannot be written, when a damaged file cannot be set
    // aside, or when another copy holds the lock for over lockWaitMs (a line on standard error).
    static bool saveMerged(const std::string& path, ScoreTable& table, int lockWaitMs = LockWaitMs);

    // CRC-32 (the zip and PNG one, reflected polynomial 0xEDB88320).
    static std::uint32_t crc32(const unsigned char* data, std::size_t size);
    // The largest file a table can take.
    static std::size_t maxFileSize();
};
