/*
 * Sorts a layout's channels by use, maps loudspeaker roles to buffer channels, and folds wider
 * layouts down to 5.1. The lists and the map hold channel indices in the order of the channel set,
 * so they hold good only for the layout they were built from. The fold finds its source channels
 * through the map, but writes its destination by role number.
 */
#include "engine/dsp/ChannelLayout.h"

#include <numbers>
#include <numeric>

using Set = juce::AudioChannelSet;

ChannelLists makeChannelLists (const Set& set)
{
    ChannelLists lists;
    lists.numChannels = set.size();

    for (int channel = 0; channel < set.size(); ++channel)
    {
        // The indices stay in ascending order. In 5.1 the LFE is channel 3, which leaves 0, 1, 2,
        // 4 and 5 as main channels.
        const auto type = set.getTypeOfChannel (channel);
        (type == Set::LFE || type == Set::LFE2 ? lists.lfeChannels : lists.mainChannels).push_back (channel);
    }

    lists.numMainChannels = (int) lists.mainChannels.size();
    return lists;
}

ChannelLists makeChannelListsForCount (int count)
{
    ChannelLists lists;
    // A negative count becomes zero, as the cast to size_t below would make it enormous.
    lists.numChannels = lists.numMainChannels = std::max (0, count);
    lists.mainChannels.resize ((size_t) lists.numChannels);
    std::iota (lists.mainChannels.begin(), lists.mainChannels.end(), 0);
    return lists;
}

ChannelRoleMap buildChannelRoleMap (const Set& set)
{
    // clang-format off
    static constexpr std::array<Set::ChannelType, ChannelRoleMap::numRoles> typeOfRole {
        Set::left, Set::right, Set::centre, Set::LFE, Set::leftSurround, Set::rightSurround,
        Set::leftSurroundSide, Set::rightSurroundSide, Set::leftSurroundRear, Set::rightSurroundRear,
        Set::topFrontLeft, Set::topFrontRight, Set::topSideLeft, Set::topSideRight,
        Set::topRearLeft, Set::topRearRight, Set::wideLeft, Set::wideRight, Set::leftCentre, Set::rightCentre
    };
    // clang-format on

    ChannelRoleMap map;

    // The position in the table is the role's number, so the table must keep the order of the
    // enum. JUCE returns -1 for a type that the set lacks, which is the same as absent.
    for (size_t role = 0; role < typeOfRole.size(); ++role)
        map.channels[role] = set.getChannelIndexForType (typeOfRole[role]);

    return map;
}

bool hasChannelBeyond51 (const Set& set)
{
    const auto map = buildChannelRoleMap (set);

    // Quad passes as within 5.1, but 7.1 does not, because its side and rear surrounds have roles
    // from 6 on. A channel type with no role goes unnoticed.
    return std::any_of (map.channels.begin() + numReference51Channels, map.channels.end(),
                        [] (int channel) { return channel != ChannelRoleMap::absent; });
}

void foldToReference51 (Block source, Block destination, const ChannelRoleMap& roles) noexcept
{
    using enum ChannelRoleMap::Role;
    // About 0.707, or 3 dB down.
    constexpr auto halfPower = std::numbers::sqrt2 / 2.0;

    const auto add = [&] (ChannelRoleMap::Role into, ChannelRoleMap::Role from, double gain)
    {
        // An absent role has the index -1, which must not reach the channel array.
        if (roles.has (from))
            juce::FloatVectorOperations::addWithMultiply (destination[into].data(), source[roles.channels[from]].data(),
                                                          gain, source.numSamples);
    };

    // Each destination channel is cleared before anything is added, so the destination must not
    // share memory with the source. It needs six channels, even if the source has fewer.
    for (const auto role : { L, R, Ctr, LFE, Ls, Rs })
    {
        std::ranges::fill (destination[role], 0.0);
        add (role, role, 1.0);
    }

    add (L, Lc, 1.0);
    add (R, Rc, 1.0);

    add (Ls, Lss, 1.0);
    add (Ls, Lrs, 1.0);
    add (Rs, Rss, 1.0);
    add (Rs, Rrs, 1.0);

    add (L, Tfl, halfPower);
    add (R, Tfr, halfPower);
    add (Ls, Trl, halfPower);
    add (Rs, Trr, halfPower);

    // The side heights lie between front and surround, and go half to each.
    add (L, Tsl, 0.5);
    add (Ls, Tsl, 0.5);
    add (R, Tsr, 0.5);
    add (Rs, Tsr, 0.5);

    add (L, Wl, halfPower);
    add (R, Wr, halfPower);
}

const char* findLayoutName (const Set& set)
{
    static const std::pair<Set, const char*> namedLayouts[] { { Set::mono(), "MONO" },
                                                              { Set::stereo(), "STEREO" },
                                                              { Set::createLCR(), "LCR" },
                                                              { Set::quadraphonic(), "QUAD" },
                                                              { Set::create5point1(), "5.1" },
                                                              { Set::create7point1(), "7.1" },
                                                              { Set::create5point1point2(), "5.1.2" },
                                                              { Set::create5point1point4(), "5.1.4" },
                                                              { Set::create7point1point2(), "7.1.2" },
                                                              { Set::create7point1point4(), "7.1.4" } };

    // The channels must match exactly, so six discrete channels do not count as 5.1.
    for (const auto& [layout, name] : namedLayouts)
        if (set == layout)
            return name;

    // Hosts disagree about the channels of 9.1.6, so any sixteen with an LFE pass for it.
    return set.size() == 16 && set.getChannelIndexForType (Set::LFE) >= 0 ? "9.1.6" : nullptr;
}
