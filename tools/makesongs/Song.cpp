// Song: look-ups by name.
#include "tools/makesongs/Song.h"

// Linear search; the first instrument with that name wins, and -1 means none, which callers test
// with >= 0.
int Song::instrumentIndex(const std::string& name) const
{
    for (size_t i = 0; i < instruments.size(); ++i)
        if (instruments[i].name == name) return int(i);
    return -1;
}

// Null when no group has that name; the pointer aims into groups.
const ChannelGroup* Song::group(const std::string& name) const
{
    for (const ChannelGroup& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

const PatternDef* Song::pattern(const std::string& name) const
{
    for (const PatternDef& p : patterns)
        if (p.name == name) return &p;
    return nullptr;
}
