// ChannelCodes: the channel arguments that name no single channel, as the FSOUND_ calls take them.
#pragma once

constexpr int FSOUND_FREE = -1;  // channel argument: pick a free channel
constexpr int FSOUND_ALL = -3;   // channel argument: every effect channel
