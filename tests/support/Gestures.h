#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>
#include <ostream>
#include <vector>

/** A user's hands. Every event enters through a real window, so hit-testing, transforms, visibility and modal
    windows count as they do on a desktop. Each gesture returns once the messages that it posted have been delivered.
*/
namespace Gestures
{
/** Puts a component on the desktop as a window of its own and waits until that has the keyboard. */
void openWindow (juce::Component&);

/** A place on the screen: the middle of a component, or a point in its own coordinates. */
struct Spot
{
    Spot (juce::Component&);
    Spot (juce::Component&, juce::Point<int>);

    juce::Component* window;
    juce::Point<int> onScreen;
};

/** Moves the pointer, which drags while a button is held. */
void hover (Spot);

/** Holds the left button down, unless the modifiers name another. */
void press (Spot, juce::ModifierKeys = {});
void release (Spot);

/** Unlike the other gestures, this delivers no messages, and leaves a drag's image fading. */
void releaseAndReturnAtOnce (Spot);

void click (Spot, juce::ModifierKeys = {}, int numClicks = 1);
void doubleClick (Spot);
void drag (Spot from, Spot to, juce::ModifierKeys = {});
void turnWheel (Spot, float deltaY);

/** Brings files in from the desktop and lets go of them. */
void dropFiles (Spot, const juce::StringArray& paths);

/** Keys go to whatever has the keyboard focus in the component's window. False for one left to the host. */
bool pressKey (juce::Component& inWindow, int keyCode, juce::ModifierKeys = {});
void typeText (juce::Component& inWindow, const juce::String&);

/** Delivers every message that has been posted so far, and those that these post. */
void settle();

//==============================================================================
/** Every component of a type below the root, shown or not, parents before their children. */
template <typename Type>
std::vector<Type*> findAll (const juce::Component& root)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        for (auto* match : findAll<Type> (*child))
            found.push_back (match);
    }

    return found;
}

/** The first component of a type below the root. Throws, which fails the test, if there is none. */
template <typename Type>
Type& find (const juce::Component& root)
{
    return *findAll<Type> (root).at (0);
}

/** The button with this text, preferring one that is showing. Throws if there is none. */
juce::Button& findButton (const juce::Component& root, const juce::String& text);

//==============================================================================
struct Message
{
    juce::String title, text;

    bool operator== (const Message&) const = default;
};

std::ostream& operator<< (std::ostream&, const Message&);

/** Reads and dismisses the message box in front, if one is open. */
std::optional<Message> takeMessageBox();
} // namespace Gestures
