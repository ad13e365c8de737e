/*
 * Opens and closes folders in the tree and builds their child items from disk. A change made with
 * setOpen passes through setOpenness to itemOpennessChanged, where opening lists the folder anew
 * and closing takes over a selection that would vanish. A rescan therefore replaces the child
 * items, so their openness is first saved as XML and restored afterwards.
 */
#include "presets/PresetFiles.h"
#include "presets/tree/KTreeView.h"
#include "presets/tree/SuperRootItem.h"

namespace
{
constexpr auto openTag = "OPEN", closedTag = "CLOSED", idAttribute = "id";
}

bool KTreeViewItem::mightContainSubItems() const
{
    // Asked at every repaint, which must not cost a listing of a folder of thousands.
    return scanned ? ! children.empty() : ! listSubFolders (folder).isEmpty();
}

bool KTreeViewItem::isOpen() const noexcept
{
    if (openness == Openness::opennessDefault)
        return owner != nullptr && owner->areItemsOpenByDefault();

    return openness == Openness::opennessOpen;
}

bool KTreeViewItem::isFullyOpen() const noexcept
{
    return isOpen() && std::ranges::all_of (children, [] (const auto& child) { return child->isFullyOpen(); });
}

void KTreeViewItem::setOpen (bool shouldBeOpen)
{
    if (shouldBeOpen != isOpen())
        setOpenness (shouldBeOpen ? Openness::opennessOpen : Openness::opennessClosed);
}

void KTreeViewItem::setOpenness (Openness newOpenness)
{
    // Compares the effective state, not the stored one: going from default to open in a tree that
    // opens its items by default stores the new value but reports no change.
    const auto wasOpen = isOpen();
    openness = newOpenness;

    if (isOpen() == wasOpen)
        return;

    treeHasChanged();
    itemOpennessChanged (isOpen());
}

void KTreeViewItem::itemOpennessChanged (bool isNowOpen)
{
    if (isNowOpen)
        scanFolder();
    else if (hidesSelection())
        setSelected (true);
}

bool KTreeViewItem::hidesSelection() const
{
    const auto* selected = owner != nullptr ? owner->getSelectedItem() : nullptr;
    return selected != nullptr && selected != this && &selected->getDeepestOpenParentItem() == this;
}

void KTreeViewItem::scanFolder()
{
    clearSubItems();

    for (const auto& subFolder : listSubFolders (folder))
        addSubItem (std::make_unique<KTreeViewItem> (subFolder, onFolderChosen));

    scanned = true;
}

KTreeViewItem* KTreeViewItem::findTreeItem (const juce::String& path)
{
    if (folder.getFullPathName() == path)
        return this;

    // Opening scans the folder, so that there are children to search. The search goes depth first
    // and leaves open the folders it passed through, even those without the match.
    setOpen (true);

    for (const auto& child : children)
        if (auto* found = child->findTreeItem (path))
            return found;

    return nullptr;
}

//==============================================================================
std::unique_ptr<juce::XmlElement> KTreeViewItem::getOpennessState() const
{
    // A null record stands for the default state: fully open where items open by default,
    // otherwise closed. With items closed by default, an open folder whose child A is open and
    // child B closed yields OPEN holding one OPEN record, for A.
    const auto isAsByDefault = owner != nullptr && (owner->areItemsOpenByDefault() ? isFullyOpen() : ! isOpen());

    if (isAsByDefault || getUniqueName().isEmpty())
        return nullptr;

    auto record = std::make_unique<juce::XmlElement> (isOpen() ? openTag : closedTag);
    record->setAttribute (idAttribute, getUniqueName());

    if (isOpen())
        for (const auto& child : children)
            if (auto childRecord = child->getOpennessState())
                record->addChildElement (childRecord.release());

    return record;
}

void KTreeViewItem::restoreOpennessState (const juce::XmlElement& record)
{
    if (record.hasTagName (closedTag))
        setOpen (false);

    if (! record.hasTagName (openTag))
        return;

    // Must come before the loop, since the children may not exist until the folder has been
    // scanned.
    setOpen (true);

    for (const auto& child : children)
    {
        if (const auto* childRecord = record.getChildByAttribute (idAttribute, child->getUniqueName()))
            child->restoreOpennessState (*childRecord);
        else
            child->restoreToDefaultOpenness();
    }
}

//==============================================================================
void KTreeViewItem::reopen()
{
    // setOpen ignores a state that already holds, so an open folder must be closed first to be
    // scanned again.
    setOpen (false);
    setOpen (true);
}

void KTreeViewItem::rescanAndSelect()
{
    const auto record = getOpennessState();
    reopen();

    if (record != nullptr)
        restoreOpennessState (*record);

    reveal();
}

/** Posted, because it replaces the very item that is still taking the drop. */
void KTreeViewItem::refreshAfterDrop()
{
    juce::MessageManager::callAsync (
        [tree = juce::Component::SafePointer (owner), path = folder.getFullPathName()]
        {
            if (tree != nullptr && tree->getRootItem() != nullptr)
                if (auto* presetRoot = tree->getRootItem()->getSubItem (SuperRootItem::presetRootIndex))
                    presetRoot->rescanAndSelectBelow (path);
        });
}

/** Unlike rescanAndSelect, this leaves closed what was closed, the selected folder too. */
void KTreeViewItem::rescanAndSelectBelow (const juce::String& path)
{
    const auto record = getOpennessState();
    reopen();

    if (auto* item = findTreeItem (path))
        item->setSelected (true);

    // Comes after the selection, because findTreeItem opened folders on its way. Closing one that
    // hides the selected item moves the selection up to it, which is why the scroll below asks the
    // tree for its selected item.
    if (record != nullptr)
        restoreOpennessState (*record);

    owner->scrollToKeepItemVisible (owner->getSelectedItem());
}
