/*
 * Finds, names, copies, moves and deletes preset files and folders for the browser. Names are
 * compared ignoring case through a FolderIndex, so that a new item doesn't end up beside one that
 * differs only in case. Transfers check for a taken name first and then go through carryOut, which
 * renames or copies. Links to folders are followed unless they lead back to a folder above them,
 * which would make listing or copying endless. Failures come back as return values, and showing a
 * warning is left to the caller.
 */
#include "presets/PresetFiles.h"

#include "engine/Identifiers.h"
#include "engine/PresetLibrary.h"
#include "engine/ProductFiles.h"
#include "platform/Platform.h"
#include "presets/PresetNames.h"
#include "presets/PresetOrder.h"

#include <map>

namespace
{
/** What a folder holds, read once and looked up by name ignoring case. */
class FolderIndex
{
public:
    explicit FolderIndex (const juce::File& folder)
    {
        for (const auto& entry : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
            add (entry);
    }

    // emplace keeps the first of two entries whose names differ only in case, as a case-sensitive
    // disk allows.
    void add (const juce::File& entry) { entries.emplace (entry.getFileName().toUpperCase(), entry); }

    std::optional<juce::File> find (const juce::String& name) const
    {
        const auto found = entries.find (name.toUpperCase());
        return found != entries.end() ? std::optional (found->second) : std::nullopt;
    }

private:
    std::map<juce::String, juce::File> entries;
};

// An exact match wins over one in another case. If neither exists, the result is the exact path,
// so a caller can't take it as proof of a file.
juce::File findChildOfAnyCase (const juce::File& folder, const juce::String& name)
{
    const auto exact = childNamed (folder, name);
    return exact.exists() ? exact : FolderIndex (folder).find (name).value_or (exact);
}

bool isDotFile (const juce::File& file)
{
    return file.getFileName().startsWithChar ('.');
}

/** Every folder on the way down counts, as two links can lead into each other's folders. */
bool leadsBackUp (const juce::File& folder)
{
    if (! folder.isSymbolicLink())
        return false;

    const auto destination = Platform::resolveLinks (folder);

    // Stops at the disk's root, which is its own parent. Take A/toB leading to B, and B/toA
    // leading to A: for A/toB/toA the destination is A, the first ancestor resolves to B, and the
    // next one is A itself, so the link is refused.
    for (auto below = folder; below != below.getParentDirectory(); below = below.getParentDirectory())
    {
        const auto ancestor = Platform::resolveLinks (below.getParentDirectory());

        // isAChildOf is false for the folder itself, hence the separate comparison.
        if (ancestor == destination || ancestor.isAChildOf (destination))
            return true;
    }

    return false;
}

using NamedFolder = std::pair<juce::String, juce::File>;

/** Natural order. Names that it finds equal still get a fixed one. */
bool compareFolderItems (const NamedFolder& a, const NamedFolder& b)
{
    const auto order = naturalCompare (a.first, b.first);
    // The sort isn't stable, so without the second comparison names that tie could change places
    // between listings.
    return order != 0 ? order < 0 : a.first < b.first;
}

bool copyFile (const juce::File& source, const juce::File& target)
{
    // copyFileTo would delete what is in its way, and on a full disk it can report a cut-off copy as made.
    if (target.exists() || ! source.existsAsFile())
        return false;

    if (source.copyFileTo (target) && target.getSize() == source.getSize())
        return true;

    // Nothing was at the target beforehand, so this removes no more than the incomplete copy.
    target.deleteFile();
    return false;
}

struct CopyStep
{
    juce::File source, target;
};

void planCopy (const juce::File& source, const juce::File& target, std::vector<CopyStep>& steps)
{
    // A folder goes into the plan ahead of its contents, so it exists by the time they are copied.
    steps.push_back ({ source, target });

    for (const auto& file : source.findChildFiles (juce::File::findFiles, false))
        steps.push_back ({ file, childNamed (target, file.getFileName()) });

    for (const auto& folder : source.findChildFiles (juce::File::findDirectories, false))
        if (! leadsBackUp (folder))
            planCopy (folder, childNamed (target, folder.getFileName()), steps);
}

bool copyFolder (const juce::File& source, const juce::File& target)
{
    // Planned first, since a link inside the folder may lead to where its copy grows.
    std::vector<CopyStep> steps;
    planCopy (source, target, steps);

    // Runs the steps in order and stops at the first that fails. Copies made up to then stay.
    return std::ranges::all_of (steps,
                                [] (const CopyStep& step) {
                                    return step.source.isDirectory() ? step.target.createDirectory().wasOk()
                                                                     : copyFile (step.source, step.target);
                                });
}

/** For a folder that is a link to another drive. */
bool moveFileByCopying (const juce::File& source, const juce::File& target)
{
    if (! copyFile (source, target))
        return false;

    if (source.deleteFile())
        return true;

    // The source couldn't be removed, so the copy goes again and the preset isn't left in two
    // places.
    target.deleteFile();
    return false;
}

bool carryOut (const juce::File& source, const juce::File& target, Transfer transfer)
{
    // The fallback is for files: copyFile refuses a folder, so a folder moves by renaming or not
    // at all.
    if (transfer == Transfer::move)
        return Platform::renameFile (source, target) || moveFileByCopying (source, target);

    return source.isDirectory() ? copyFolder (source, target) : copyFile (source, target);
}
} // namespace

juce::File getFavouritesFolder()
{
    return childNamed (getPresetRootFolder(), "FAV");
}

bool isPresetFile (const juce::File& file)
{
    // The second test keeps out a folder whose name ends in the preset extension.
    return file.hasFileExtension (presetExtension) && file.existsAsFile();
}

bool isDefaultPresetFile (const juce::File& file)
{
    return hasDefaultPresetName (file) && file.existsAsFile();
}

juce::Array<juce::File> listPresets (const juce::File& folder)
{
    juce::Array<juce::File> rows, others;

    for (const auto& preset : PresetLibrary::findPresetFiles (folder))
    {
        // The default preset goes to the top and takes no part in the sorting below.
        if (hasDefaultPresetName (preset))
            rows.insert (0, preset);
        else if (! isDotFile (preset))
            others.add (preset);
    }

    rows.addArray (sortPresetNames (others));
    return rows;
}

juce::Array<juce::File> listSubFolders (const juce::File& folder)
{
    if (! folder.isDirectory())
        return {};

    std::vector<NamedFolder> named;

    // Leaving out links that lead back up keeps a walk down through the subfolders finite.
    for (const auto& child : folder.findChildFiles (juce::File::findDirectories, false))
        if (! isDotFile (child) && ! Platform::isHidden (child) && ! leadsBackUp (child))
            named.emplace_back (child.getFileName(), child);

    std::ranges::sort (named, compareFolderItems);

    juce::Array<juce::File> folders;

    for (const auto& entry : named)
        folders.add (entry.second);

    return folders;
}

bool holdsAnything (const juce::File& folder)
{
    // Hidden entries count as well, so a folder can look empty in the browser and still hold
    // something.
    return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories) > 0;
}

// Follows the recorded name down from the root one part at a time, accepting another case at each
// step. The file it returns may not exist, which callers have to check.
std::optional<juce::File> findRecordedPreset (const juce::File& root, const juce::String& recorded)
{
    const auto names = splitRecordedName (recorded + presetExtension);

    if (! names.has_value())
        return std::nullopt;

    auto file = root;

    for (const auto& name : *names)
    {
        file = findChildOfAnyCase (file, name);

        if (leadsBackUp (file))
            return std::nullopt;
    }

    return file;
}

juce::File chooseNewPresetFile (const juce::File& folder, const juce::String& name)
{
    const FolderIndex index (folder);
    // An extension that was typed is dropped here, so it isn't doubled when one is added below.
    auto candidate = withoutPresetExtension (name);

    // A folder of the very name is not stepped around: writing to it fails, and the user is told.
    if (const auto inTheWay = index.find (candidate + presetExtension); inTheWay && inTheWay->isDirectory())
        return *inTheWay;

    // Files and folders both count as taken here, and the folder is read just once, when the index
    // is built.
    while (index.find (candidate + presetExtension))
        candidate = nextNumberedName (candidate);

    return childNamed (folder, candidate + presetExtension);
}

std::optional<juce::File> createNumberedFolder (const juce::File& parent)
{
    const juce::String plainName = "New Folder";
    const FolderIndex index (parent);
    auto name = plainName;

    // Beside "New Folder" and "new folder (2)" the result is "New Folder (3)", as case is ignored.
    for (int number = 2; index.find (name); ++number)
        name = plainName + " (" + juce::String (number) + ")";

    const auto folder = childNamed (parent, name);
    return folder.createDirectory().wasOk() ? std::optional (folder) : std::nullopt;
}

TransferResult transferTo (const juce::File& source, const juce::File& target, Transfer transfer)
{
    if (FolderIndex (target.getParentDirectory()).find (target.getFileName()))
        return TransferResult::nameTaken;

    return carryOut (source, target, transfer) ? TransferResult::done : TransferResult::failed;
}

bool transferInto (const juce::Array<juce::File>& files, const juce::File& folder, Transfer transfer)
{
    FolderIndex index (folder);
    auto allArrived = true;

    for (const auto& file : files)
    {
        const auto target = childNamed (folder, file.getFileName());

        // A file that can't be carried over doesn't stop the others. Each arrival joins the index,
        // so a second file of the same name in one batch is refused instead of meeting the first
        // on disk.
        if (file.existsAsFile() && ! index.find (file.getFileName()) && carryOut (file, target, transfer))
            index.add (target);
        else
            allArrived = false;
    }

    return allArrived;
}

bool discard (const juce::File& file)
{
    // Deletes for good if the recycle bin won't take the item. When this returns false, a folder
    // may already have lost part of its contents.
    return Platform::moveToRecycleBin (file) || file.deleteRecursively();
}
