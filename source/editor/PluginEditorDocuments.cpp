/*
 * Opens the user guides and the preset folder outside the plug-in. The guide paths are worked out
 * once, when the editor is built, and picked by menu id; a missing guide leads to a message that
 * says where it belongs.
 */
#include "editor/MessageWindow.h"
#include "editor/PluginEditor.h"
#include "engine/Identifiers.h"
#include "engine/ProductFiles.h"
#include "platform/Platform.h"

namespace
{
constexpr auto guidesFolderName = "User Guides";
}

std::array<juce::File, 6> PluginEditor::buildUserGuidePaths()
{
    const auto folder = getProductFolder().getChildFile (guidesFolderName);
    const auto guide = [&folder] (const char* variant)
    { return folder.getChildFile (juce::String (productName) + " User Guide-" + variant + ".pdf"); };

    // In the order of the menu's ids.
    return { guide ("EN_D"), guide ("EN"), guide ("DE_D"), guide ("DE"), guide ("JA_D"), guide ("JA") };
}

void PluginEditor::openUserGuide (int menuId) const
{
    // Keeps other menu ids from becoming an index outside the array.
    if (! HeaderBar::isUserGuide (menuId))
        return;

    // The first guide's id gives index 0, and three ids further on gives 3, the DE guide. The file
    // is looked for at each call, so one installed while the window is open is found.
    if (const auto& file = userGuideFiles[(size_t) (menuId - HeaderBar::englishDarkGuide)]; file.existsAsFile())
        Platform::openDocument (file);
    else
        showUserGuideMissing();
}

void PluginEditor::showUserGuideMissing() const
{
    juce::String message ("User Guide PDF not found on this machine.\n\n"
                          "Run the installer to stage the PDFs, or place the files at:\n");
    message << "Documents/" << manufacturerName << "/" << productName << "/" << guidesFolderName << "/";

    MessageWindow::show (productName + juce::String (u8" — User Guide"), message, theme);
}

void PluginEditor::openPresetFolder()
{
    // Without the folder nothing happens, and no message appears.
    if (const auto folder = getPresetRootFolder(); folder.isDirectory())
        Platform::openDocument (folder);
}
