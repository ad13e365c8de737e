/*
 * Checks the functions behind preset names and their order on plain values, without a browser and
 * without touching the disk. The first four tests run through tables of inputs and results:
 * cleaning, numbering and splitting names, and comparing folders. The last compares the sort for
 * presets with a slow reference on random lists.
 */
#include "presets/PresetNames.h"
#include "presets/PresetOrder.h"

#include <gtest/gtest.h>

TEST (PresetName, CleaningLeavesAUsableFileName)
{
    // Forbidden characters go first and then dots and spaces at both ends, so "../../up" becomes
    // "....up" and then "up". A name can end up empty, which callers have to expect.
    for (auto [typed, cleaned] : { std::pair { "  Warm  ", "Warm" },
                                   { "a/b\\c:d", "abcd" },
                                   { "Mix 1.5", "Mix 1.5" },
                                   { "..hidden. .", "hidden" },
                                   { "../../up", "up" },
                                   { " .?. ", "" } })
        EXPECT_EQ (sanitizePresetName (typed), cleaned) << typed;

    EXPECT_EQ (sanitizePresetName (juce::String::repeatedString ("x", 200)).length(), 128);
}

TEST (PresetName, NumberingGoesOnFromABracketedNumber)
{
    // The number may outgrow an int: 2147483647 is the largest and still goes on to 2147483648. A
    // bracket without a number, or with nothing before it, is part of the name and gets a number
    // of its own.
    for (auto [name, next] : { std::pair { "Song", "Song(2)" },
                               { "Song (3)", "Song (4)" },
                               { "Song(2147483647)", "Song(2147483648)" },
                               { "Song (live)", "Song (live)(2)" },
                               { "(3)", "(3)(2)" } })
        EXPECT_EQ (nextNumberedName (name), next);
}

TEST (PresetName, ARecordedNameMayUseEitherSeparatorButNotLeaveTheRoot)
{
    // Empty parts and single dots are dropped, and ".." takes back the part before it, so
    // "a//./b/../c" is a and c. A ".." with nothing left to take back leads outside, as does a
    // path that starts from a root, a server or a drive.
    for (auto [recorded, path] : { std::pair { "a/b", "a|b" },
                                   { "a\\b", "a|b" },
                                   { "a//./b/../c", "a|c" },
                                   { "../b", "outside" },
                                   { "a\\..\\..\\b", "outside" },
                                   { "/etc/b", "outside" },
                                   { "\\\\server\\b", "outside" },
                                   { "D:\\b", "outside" } })
    {
        const auto names = splitRecordedName (recorded);
        EXPECT_EQ (names ? names->joinIntoString ("|") : "outside", path) << recorded;
    }
}

TEST (PresetOrder, FoldersAreInNaturalOrder)
{
    // Runs of digits compare by value, so 2 comes before 10, and leading zeros don't count. The
    // value is kept modulo 2^64: 18446744073709551617 is 2^64 + 1 and so equals 1.
    for (auto [a, b, order] : { std::tuple { "Preset 2", "preset 10", -1 },
                                { "Mix", "Mix 1", -1 },
                                { "a9z", "a10a", -1 },
                                { "b", "A", 1 },
                                { "a007", "a7", 0 },
                                { "Bass", "bass", 0 },
                                { "18446744073709551617", "1", 0 } })
    {
        EXPECT_EQ (naturalCompare (a, b), order) << a << " and " << b;
        // Swapping the two must turn the sign round, or a sort could not rely on the comparison.
        EXPECT_EQ (naturalCompare (b, a), -order) << b << " and " << a;
    }
}

TEST (PresetOrder, PresetsStandAsTheExchangeSortLeavesThem)
{
    // Because of the >= it also swaps neighbours with equal names, on every pass, so their final
    // order depends on the length of the list. Three equal files 1, 2, 3 become 2, 3, 1 after the
    // first pass and 3, 1, 2 after the second, which an ordinary stable sort would not give.
    const auto exchangeSort = [] (juce::Array<juce::File> files)
    {
        for (int pass = 1; pass < files.size(); ++pass)
            for (int i = 1; i < files.size(); ++i)
                if (files[i - 1].getFileNameWithoutExtension().compareIgnoreCase (
                        files[i].getFileNameWithoutExtension())
                    >= 0)
                    files.swap (i - 1, i);

        return files;
    };

    const juce::StringArray names { "a", "A", "a 2", "a 10", "b", "B", "_", juce::String::fromUTF8 ("é") };
    // The fixed seed gives the same lists in each run, so the number of a failed trial is enough
    // to find it again.
    juce::Random random (1);

    for (int trial = 0; trial < 1000; ++trial)
    {
        juce::Array<juce::File> files;

        // Lists have 0 to 13 files. The numbered folder makes each path different, so the order of
        // files with equal names can be seen in the comparison.
        for (int i = 0; i < trial % 14; ++i)
            files.add ("/" + juce::String (i) + "/" + names[random.nextInt (names.size())] + ".Q38Preset");

        ASSERT_TRUE (sortPresetNames (files) == exchangeSort (files)) << "trial " << trial;
    }
}
