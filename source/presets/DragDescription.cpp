/*
 * Packs a dragged folder or a set of dragged files into a juce::var and unpacks it again. A
 * description is an object with a kind and one value, a path or an array of paths, and the parsers
 * look at the kind before they read the value.
 */
#include "presets/DragDescription.h"

namespace
{
constexpr auto kindProperty = "kind", pathProperty = "path", pathsProperty = "paths";
constexpr auto folderKind = "dir", filesKind = "files";

juce::var describe (const char* kind, const char* property, const juce::var& value)
{
    // The Ptr keeps the object alive until the returned var holds a reference of its own.
    const juce::DynamicObject::Ptr description = new juce::DynamicObject();
    description->setProperty (kindProperty, kind);
    description->setProperty (property, value);
    return description.get();
}

bool isOfKind (const juce::var& description, const char* kind)
{
    // A var that is no object gives a void property, whose text is empty and so matches neither
    // kind.
    return description[kindProperty].toString() == kind;
}
} // namespace

juce::var makeFolderDragDescription (const juce::File& folder)
{
    return describe (folderKind, pathProperty, folder.getFullPathName());
}

juce::var makeFilesDragDescription (const juce::Array<juce::File>& files)
{
    juce::Array<juce::var> paths;

    for (const auto& file : files)
        paths.add (file.getFullPathName());

    return describe (filesKind, pathsProperty, paths);
}

bool parseFolderDragDescription (const juce::var& description, juce::File& folder)
{
    if (! isOfKind (description, folderKind))
        return false;

    folder = description[pathProperty].toString();
    return true;
}

bool parseFilesDragDescription (const juce::var& description, juce::Array<juce::File>& files)
{
    if (! isOfKind (description, filesKind))
        return false;

    // From here on the former content is gone, even if the description turns out to list no files
    // and the result is false.
    files.clear();

    if (const auto* paths = description[pathsProperty].getArray())
        for (const auto& path : *paths)
            files.add (path.toString());

    return ! files.isEmpty();
}
