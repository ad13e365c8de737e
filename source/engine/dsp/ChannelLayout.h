#pragma once

#include "engine/dsp/Block.h"

#include <juce_audio_basics/juce_audio_basics.h>

/** The buffer's channels by what is done to them: the LFE channels are clipped, but not limited or stabilised. */
struct ChannelLists
{
    int numChannels = 0;
    int numMainChannels = 0;
    std::vector<int> mainChannels, lfeChannels;
};

ChannelLists makeChannelLists (const juce::AudioChannelSet&);

/** Lists in which every channel is a main channel. */
ChannelLists makeChannelListsForCount (int count);

/** Which buffer channel plays each loudspeaker's role. */
struct ChannelRoleMap
{
    // clang-format off
    enum Role { L, R, Ctr, LFE, Ls, Rs, Lss, Rss, Lrs, Rrs, Tfl, Tfr, Tsl, Tsr, Trl, Trr, Wl, Wr, Lc, Rc, numRoles };
    // clang-format on

    static constexpr int absent = -1;

    ChannelRoleMap() { channels.fill (absent); }
    bool has (Role role) const noexcept { return channels[role] != absent; }

    std::array<int, numRoles> channels;
};

ChannelRoleMap buildChannelRoleMap (const juce::AudioChannelSet&);
bool hasChannelBeyond51 (const juce::AudioChannelSet&);

/** The channels of the 5.1 reference are the first six roles, in their order. */
inline constexpr int numReference51Channels = 6;

void foldToReference51 (Block source, Block destination, const ChannelRoleMap&) noexcept;

/** The name of one of the layouts that the plug-in accepts, or nullptr for any other. */
const char* findLayoutName (const juce::AudioChannelSet&);
