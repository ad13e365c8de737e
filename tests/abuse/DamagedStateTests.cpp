/*
 * Feeds randomly damaged copies of a saved state to one processor and checks what it does with
 * those it accepts. Each round cuts off or keeps the header, strikes the bytes one to three times
 * and tries to restore the result. An accepted state must leave every parameter in range, give
 * finite audio and be fit to save and restore again. The rounds share the processor, so each
 * starts from what earlier ones left.
 */
#include "support/Blocks.h"
#include "support/ProcessorRig.h"
#include "support/StateBlocks.h"

#include <gtest/gtest.h>

namespace
{
size_t placeIn (const std::string& bytes, juce::Random& random)
{
    // The end itself is a possible place, so an insertion may also append, and an empty string
    // gives 0.
    return (size_t) random.nextInt ((int) bytes.size() + 1);
}

void damage (std::string& bytes, juce::Random& random)
{
    static constexpr std::array shrapnel { "nan",          "-inf", "1e308",     "e99", "-",     "<",
                                           "/>",           "</",   "\"",        "&",   "&#x0;", "&#x",
                                           "&#xFFFFFFFF;", "<!--", "<![CDATA[", "<?",  "\xf0",  "\xff",
                                           "<PARAM/>",     "text", "base64:" };
    const auto place = placeIn (bytes, random);
    const auto* piece = shrapnel[(size_t) random.nextInt ((int) shrapnel.size())];

    switch (random.nextInt (6))
    {
        case 0: bytes.resize (place); break;
        case 1: bytes.erase (place, (size_t) random.nextInt (40)); break;
        case 2: bytes.insert (place, bytes.substr (placeIn (bytes, random), (size_t) random.nextInt (200))); break;
        case 3: bytes.insert (place, piece); break;
        case 4:
            if (const auto value = bytes.find ("value=\"", place); value != std::string::npos)
                bytes.insert (value + 7, piece);
            break;
        default:
            // The end has no byte to flip. The shift binds before the xor: with 1 drawn, 'A'
            // (0x41) becomes 'C' (0x43).
            if (place < bytes.size())
                bytes[place] = (char) (bytes[place] ^ 1 << random.nextInt (8));
    }
}
} // namespace

TEST (DamagedStates, NeverCrashAndLeaveEveryParameterInRange)
{
    constexpr auto numBlocks = 20000;

    ProcessorRig rig;
    const auto sound = rig.saveState();
    juce::Random random (1);
    auto numAdopted = 0;

    for (int round = 0; round < numBlocks; ++round)
    {
        // Damage to the whole block mostly stops at the header, so half the time it is mended afterwards.
        const auto mendHeader = random.nextBool();
        // The first form skips 8 bytes of header and copies up to the first zero byte; the second
        // takes the whole block, zeros included.
        auto bytes = mendHeader ? std::string (sound.begin() + 8) : std::string (sound.begin(), sound.end());

        for (int blows = 1 + random.nextInt (3); blows > 0; --blows)
            damage (bytes, random);

        const auto block = mendHeader ? wrapAsStateBlock (bytes) : juce::MemoryBlock (bytes.data(), bytes.size());

        if (! rig.processor.restoreState (block.getData(), block.getSize()))
            continue;

        ++numAdopted;

        for (int index = 0; index < rig.processor.parameterIds.size(); ++index)
        {
            const auto range = rig.processor.parameters.getParameterRange (rig.processor.parameterIds[index]);
            const float value = *rig.processor.cachedValues[(size_t) index];
            // Fails for a NaN as well, as neither comparison holds for one.
            ASSERT_TRUE (value >= range.start && value <= range.end) << value << " from " << bytes;
        }

        ASSERT_TRUE (isFinite (rig.playTone (0.0, 0.0005))) << bytes;

        const auto saved = rig.saveState();
        ASSERT_TRUE (rig.processor.restoreState (saved.getData(), saved.getSize())) << "unsavable after " << bytes;
    }

    EXPECT_GT (numAdopted, numBlocks / 10) << "too little damage gets past the parser to test what lies behind it";
}
