/*
 * Decides which drags a folder in the tree takes, then carries out the drop. Drags from within the
 * program arrive with a description that parses as one folder or as a list of presets; files from
 * outside arrive as paths. The first kind moves or copies and posts a refresh of the tree, the
 * second copies and rescans at once.
 */
#include "presets/DragDescription.h"
#include "presets/PresetFiles.h"
#include "presets/PresetNames.h"
#include "presets/Warnings.h"
#include "presets/tree/KTreeViewItem.h"

namespace
{
juce::Array<juce::File> toFiles (const juce::StringArray& paths)
{
    // A path that is not absolute becomes an empty file rather than being skipped, so accepts
    // still gets one entry for each path.
    juce::Array<juce::File> files;

    for (const auto& path : paths)
        files.add (juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File());

    return files;
}
} // namespace

juce::var KTreeViewItem::getDragSourceDescription() const
{
    return isFolder() ? makeFolderDragDescription (folder) : juce::var();
}

bool KTreeViewItem::accepts (const juce::Array<juce::File>& presets) const
{
    const auto mayBeDropped = [] (const juce::File& file)
    { return isPresetFile (file) && ! isDefaultPresetFile (file); };

    // One unsuitable file turns down the whole drag. An empty list passes on a folder, since
    // all_of holds when there is nothing to check.
    return isFolder() && std::ranges::all_of (presets, mayBeDropped);
}

bool KTreeViewItem::isInterestedInDragSource (const SourceDetails& drag) const
{
    if (juce::File dragged; parseFolderDragDescription (drag.description, dragged))
        return isFolder() && dragged.isDirectory() && ! isSameOrInsideFolder (dragged, folder);

    juce::Array<juce::File> presets;
    return parseFilesDragDescription (drag.description, presets) && accepts (presets);
}

void KTreeViewItem::itemDropped (const SourceDetails& drag)
{
    // Shift counts as it is at the moment of the drop, not when the drag began.
    const auto transfer = juce::ModifierKeys::getCurrentModifiers().isShiftDown() ? Transfer::copy : Transfer::move;

    if (juce::File dragged; parseFolderDragDescription (drag.description, dragged))
        receiveFolder (dragged, transfer);
    else if (juce::Array<juce::File> presets; parseFilesDragDescription (drag.description, presets))
        receivePresets (presets, transfer);
}

void KTreeViewItem::receiveFolder (const juce::File& dragged, Transfer transfer)
{
    // Keeps the dragged folder's own name inside this one. If that name is taken, the method ends
    // before any refresh.
    const auto result = transferTo (dragged, childNamed (folder, dragged.getFileName()), transfer);

    if (result == TransferResult::nameTaken)
        return Warnings::folderAlreadyThere.show();

    // A copy that fails leaves behind as much as it had made.
    refreshAfterDrop();
    reportFolder();

    if (result == TransferResult::failed)
        (transfer == Transfer::copy ? Warnings::folderCopyFailed : Warnings::folderMoveFailed).show();
}

void KTreeViewItem::receivePresets (const juce::Array<juce::File>& presets, Transfer transfer)
{
    const auto allArrived = transferInto (presets, folder, transfer);

    refreshAfterDrop();
    reportFolder();

    if (! allArrived)
        (transfer == Transfer::copy ? Warnings::presetCopyFailed : Warnings::presetMoveFailed).show();
}

bool KTreeViewItem::isInterestedInFileDrag (const juce::StringArray& paths) const
{
    return accepts (toFiles (paths));
}

void KTreeViewItem::filesDropped (const juce::StringArray& paths)
{
    if (! isFolder())
        return;

    const auto allArrived = transferInto (toFiles (paths), folder, Transfer::copy);
    rescanAndSelect();

    if (! allArrived)
        Warnings::importFailed.show();
}
