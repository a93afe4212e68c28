// Arrangement: the song's patterns laid out in play order, echoes and channel panning added,
// then cut back into XM patterns (identical ones shared) and an order table.
#pragma once

#include "tools/makesongs/Song.h"
#include "tools/makesongs/TrackWriter.h"

#include <string>
#include <vector>

class Arrangement {
public:
    // False with a message naming the pattern and track at fault.
    static bool build(const Song& song, Arrangement& out, std::string& error);

    // Lowest and highest note the instrument (index into Song::instruments) plays; 0 and 0
    // when it never plays.
    void noteRange(int instrument, int& low, int& high) const;

    int channels = 0;             // even, as FastTracker 2 wants
    std::vector<Grid> patterns;
    std::vector<int> order;       // pattern index per position

private:
    static bool writePattern(const Song& song, const OrderEntry& entry, Grid& all, std::string& error);
    static void addEcho(const Song& song, const ChannelGroup& echo, Grid& all);
    static void addPans(const ChannelGroup& group, Grid& all);
};
