/*
 * Tries the recycle bin and the renaming on real files in the temporary home. The bin is the
 * folder Trash there: what was thrown away lies in files, and a note of its old path and the date
 * in info. Refusals matter as much as successes, as they must leave the source as it was.
 */
#include "platform/Platform.h"
#include "support/FullDisk.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace
{
juce::File makeFile (const juce::String& path, const juce::String& text)
{
    const auto file = inHome (path);
    file.create();
    file.replaceWithText (text);
    return file;
}
} // namespace

TEST (RecycleBin, KeepsEveryNamesakeAndWhereItCameFrom)
{
    const auto name = juce::String::fromUTF8 ("Grüße 100%");

    ASSERT_TRUE (Platform::moveToRecycleBin (makeFile ("a/" + name, "first")));
    // The second item is a folder: makeFile returns the file inner, whose parent bears the same
    // name as the first item. In the bin it therefore gets ".2" appended, and so does its note.
    ASSERT_TRUE (Platform::moveToRecycleBin (makeFile ("b/" + name + "/inner", "second").getParentDirectory()));

    EXPECT_FALSE (inHome ("a/" + name).exists() || inHome ("b/" + name).exists());
    EXPECT_EQ (inHome ("Trash/files/" + name).loadFileAsString(), "first");
    EXPECT_EQ (inHome ("Trash/files/" + name + ".2/inner").loadFileAsString(), "second");
    // The path is percent-encoded byte by byte in UTF-8, with the slashes kept: "ü" becomes
    // %C3%BC, the space %20 and the percent sign %25.
    EXPECT_THAT (inHome ("Trash/info/" + name + ".2.trashinfo").loadFileAsString().toStdString(),
                 testing::MatchesRegex ("\\[Trash Info\\]\nPath=/.*/b/Gr%C3%BC%C3%9Fe%20100%25\n"
                                        "DeletionDate=[-0-9]{10}T[:0-9]{8}\n"));
}

TEST (RecycleBin, TakesTheLongestNames)
{
    // With ".trashinfo" appended, 230 characters become 240, still within the usual limit of 255
    // bytes for a file name.
    EXPECT_TRUE (Platform::moveToRecycleBin (makeFile (juce::String::repeatedString ("x", 230), "long")));
}

TEST (RecycleBin, TakesFilesFromAnotherDrive)
{
    // /dev/shm is normally a file system of its own, where a plain rename into the home can't work
    // and the contents have to be copied.
    const juce::TemporaryFile elsewhere (juce::File ("/dev/shm/lumaro"));

    if (! elsewhere.getFile().replaceWithText ("far"))
        GTEST_SKIP() << "this machine has no second file system to write to";

    ASSERT_TRUE (Platform::moveToRecycleBin (elsewhere.getFile()));
    EXPECT_FALSE (elsewhere.getFile().exists());
    EXPECT_EQ (inHome ("Trash/files/" + elsewhere.getFile().getFileName()).loadFileAsString(), "far");
}

TEST (RecycleBin, ARefusalLeavesTheFileAndNoTrace)
{
    const auto file = makeFile ("kept", "kept");

    // The lambda limits the full disk to this one call, so the checks below run under normal
    // conditions.
    const auto takenOnAFullDisk = [&]
    {
        const FullDisk full;
        return Platform::moveToRecycleBin (file);
    }();

    EXPECT_FALSE (takenOnAFullDisk);
    EXPECT_FALSE (Platform::moveToRecycleBin (inHome ("missing")));
    EXPECT_EQ (file.loadFileAsString(), "kept");
    EXPECT_TRUE (inHome ("Trash").findChildFiles (juce::File::findFiles, true).isEmpty());
}

TEST (RenameFile, NeverReplacesAnything)
{
    const auto a = makeFile ("a", "a"), b = makeFile ("b", "b");

    EXPECT_FALSE (Platform::renameFile (a, b));
    // Had a replaced b, a would be missing and read as empty, and the result would be "a".
    EXPECT_EQ (a.loadFileAsString() + b.loadFileAsString(), "ab");
}
