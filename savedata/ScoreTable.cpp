// ScoreTable: placing a new score among the best ten.
#include "savedata/ScoreTable.h"

#include <cctype>

bool ScoreTable::wouldEnter(int score) const
{
    if (score <= 0) return false;
    return entries_.size() < static_cast<std::size_t>(Size) || score > entries_.back().score;
}

int ScoreTable::insert(ScoreEntry entry)
{
    if (!wouldEnter(entry.score)) return -1;
    entry.name = cleanName(entry.name);
    if (entry.recording.size() > MaxRecording) entry.recording.clear();
    // Below every entry with the same score: the older one stays above.
    std::size_t at = 0;
    while (at < entries_.size() && entries_[at].score >= entry.score) ++at;
    entries_.insert(entries_.begin() + static_cast<long>(at), std::move(entry));
    if (entries_.size() > static_cast<std::size_t>(Size)) entries_.pop_back();
    return static_cast<int>(at);
}

const std::vector<unsigned char>& ScoreTable::bestRecording() const
{
    static const std::vector<unsigned char> none;
    return entries_.empty() ? none : entries_.front().recording;
}

bool ScoreTable::nameChar(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u < 128 && (std::isalnum(u) || c == ' ');
}

bool ScoreTable::validName(const std::string& name)
{
    if (name.size() > static_cast<std::size_t>(NameLength)) return false;
    for (char c : name)
        if (!nameChar(c)) return false;
    return true;
}

std::string ScoreTable::cleanName(const std::string& typed)
{
    std::string kept;
    for (char c : typed)
        if (nameChar(c)) kept += c;
    kept = kept.substr(0, NameLength);
    std::size_t first = kept.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return kept.substr(first, kept.find_last_not_of(' ') - first + 1);
}
