// Turns gestures into events that are handed straight to a window's peer, as the platform would
// do. Most gestures start a new stretch of the event clock, send their moves, presses and releases
// through sendMouse, and then call settle so that the resulting messages are handled before the
// test goes on. The clock and the buttons and keys held are shared by all gestures, which is how a
// press, several hovers and a release add up to one drag. The real pointer is moved along with the
// events.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "support/Gestures.h"

#include "host/DisplayErrors.h"
#include "support/MessageLoop.h"

#include <stdexcept>

namespace Gestures
{
namespace
{
// The events have a clock of their own, so that the machine's speed can't make or break a double click.
juce::int64 eventTimeMs = 0;
// What the last mouse event left pressed. A hover sends it along, which makes it a drag after a
// press.
juce::ModifierKeys held;

// Jumps at least two seconds past the last event, too long for two gestures to merge into a double
// click. Taking the later of both clocks keeps event times from running backwards.
void startNewGesture()
{
    constexpr auto pauseMs = 2000;
    eventTimeMs = std::max (eventTimeMs, juce::Time::currentTimeMillis()) + pauseMs;
}

juce::ComponentPeer& peerOf (const juce::Component& component)
{
    if (auto* peer = component.getPeer())
        return *peer;

    throw std::logic_error ("the component is in no window");
}

/** JUCE asks the display where the pointer is, so it has to be there. The display's own reports of the move would
    arrive late, in the middle of some other gesture, and are thrown away.
*/
void placeRealPointer (juce::Point<int> onScreen)
{
    // The order counts: the sync makes the server handle the move and deliver its reports, and
    // only then can they be taken out of the queue. Every window is searched, as the move may have
    // left one and entered another.
    juce::Desktop::setMousePosition (onScreen);

    auto* display = juce::XWindowSystem::getInstance()->getDisplay();
    auto* x11 = juce::X11Symbols::getInstance();
    x11->xSync (display, False);

    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
    {
        const auto window = reinterpret_cast<::Window> (juce::ComponentPeer::getPeer (i)->getNativeHandle());
        XEvent report;

        // Returns at once when no matching event is left, so the empty loop drains the queue
        // without waiting.
        while (x11->xCheckWindowEvent (display, window, PointerMotionMask | EnterWindowMask | LeaveWindowMask, &report))
        {
        }
    }
}

void sendMouse (const Spot& spot, juce::ModifierKeys modifiers)
{
    auto& peer = peerOf (*spot.window);
    placeRealPointer (spot.onScreen);

    // Set before the event is sent, since code that handles it may ask for the current modifiers
    // instead of the event's own.
    juce::ModifierKeys::currentModifiers = held = modifiers;
    peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, peer.globalToLocal (spot.onScreen.toFloat()),
                           modifiers, juce::MouseInputSource::defaultPressure,
                           juce::MouseInputSource::defaultOrientation, ++eventTimeMs);
}

// Moves to the place with no button down first, so that the component there sees the pointer
// arrive before the press. The left button is added only if the modifiers name none, so a right
// click stays one.
void sendDown (const Spot& spot, juce::ModifierKeys modifiers)
{
    sendMouse (spot, modifiers.withoutMouseButtons());
    sendMouse (spot, modifiers.isAnyMouseButtonDown() ? modifiers
                                                      : modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
}

// Lets go of the buttons while the keys are still held, so that a Ctrl-click ends with Ctrl down,
// and only then forgets the keys.
void sendUp (const Spot& spot)
{
    sendMouse (spot, held.withoutMouseButtons());
    juce::ModifierKeys::currentModifiers = held = {};
}

/** A finished drag lingers for a moment: no other can start, and its fading image covers what lies below. */
void clearFinishedDrag()
{
    auto& desktop = juce::Desktop::getInstance();

    // Looks for the drag image, a window that ignores clicks, and dismisses it with Escape. The
    // loop stops at the first such window to accept the key.
    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* window = desktop.getComponent (i);
            (window->getPeer()->getStyleFlags() & juce::ComponentPeer::windowIgnoresMouseClicks) != 0
            && window->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)))
            break;

    // Ends the fade at once instead of letting it run.
    desktop.getAnimator().cancelAllAnimations (true);
}

bool sendKey (juce::Component& inWindow, const juce::KeyPress& key)
{
    juce::ModifierKeys::currentModifiers = key.getModifiers();
    const auto consumed = peerOf (inWindow).handleKeyPress (key);
    // Goes back to the mouse's modifiers, so that a key pressed in the middle of a drag doesn't
    // release its button.
    juce::ModifierKeys::currentModifiers = held;
    return consumed;
}
} // namespace

void openWindow (juce::Component& component)
{
    ignoreDisplayErrors();

    // Away from the corner, so that a mix-up of screen and window coordinates shows.
    component.setTopLeftPosition (40, 30);
    component.addToDesktop (0);
    component.setVisible (true);

    // Asks for the focus anew on each poll, since a request made before the window is ready may
    // come to nothing.
    const auto takeKeyboard = [&peer = peerOf (component)]
    {
        peer.grabFocus();
        return peer.isFocused();
    };

    if (! runMessageLoopUntil (takeKeyboard))
        throw std::runtime_error ("the window never got the keyboard");

    settle();
}

Spot::Spot (juce::Component& component) : Spot (component, component.getLocalBounds().getCentre()) {}

// The place on the screen is worked out here and doesn't follow the component if it moves or
// scrolls later, so make a Spot just before using it.
Spot::Spot (juce::Component& component, juce::Point<int> point)
    : window (component.getTopLevelComponent()),
      onScreen (component.localPointToGlobal (point))
{
}

void hover (Spot spot)
{
    sendMouse (spot, held);
    settle();
}

void press (Spot spot, juce::ModifierKeys modifiers)
{
    startNewGesture();
    sendDown (spot, modifiers);
    settle();
}

void releaseAndReturnAtOnce (Spot spot)
{
    // Arrives with the button still down, so that a drag sees its final place before the release.
    sendMouse (spot, held);
    sendUp (spot);
}

void release (Spot spot)
{
    releaseAndReturnAtOnce (spot);
    clearFinishedDrag();
    settle();
}

void click (Spot spot, juce::ModifierKeys modifiers, int numClicks)
{
    startNewGesture();

    // The clicks share one gesture and each takes three events of 1 ms, so the presses are 3 ms
    // apart and count as a double or triple click.
    for (int i = 0; i < numClicks; ++i)
    {
        sendDown (spot, modifiers);
        sendUp (spot);
    }

    settle();
}

void doubleClick (Spot spot)
{
    click (spot, {}, 2);
}

void drag (Spot from, Spot to, juce::ModifierKeys modifiers)
{
    constexpr auto numSteps = 4;

    startNewGesture();
    sendDown (from, modifiers);

    for (int step = 1; step <= numSteps; ++step)
    {
        auto between = from;
        // Multiplies before dividing to end exactly on the target: a distance of 10 gives 2, 5, 7
        // and 10, whereas dividing first would stop at 8.
        between.onScreen += (to.onScreen - from.onScreen) * step / numSteps;
        sendMouse (between, held);
    }

    sendUp (to);
    clearFinishedDrag();
    settle();
}

void turnWheel (Spot spot, float deltaY)
{
    sendMouse (spot, held);

    auto& peer = peerOf (*spot.window);
    peer.handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, peer.globalToLocal (spot.onScreen.toFloat()),
                           ++eventTimeMs, { 0.0f, deltaY, false, false, false });
    settle();
}

void dropFiles (Spot spot, const juce::StringArray& paths)
{
    // The drop position has to be in the window's own coordinates, hence the conversion from the
    // screen.
    peerOf (*spot.window).handleDragDrop ({ paths, {}, spot.window->getLocalPoint (nullptr, spot.onScreen) });
    settle();
}

bool pressKey (juce::Component& inWindow, int keyCode, juce::ModifierKeys modifiers)
{
    const auto consumed = sendKey (inWindow, { keyCode, modifiers, 0 });
    settle();
    return consumed;
}

void typeText (juce::Component& inWindow, const juce::String& text)
{
    for (const auto character : text)
        sendKey (inWindow, { (int) character, {}, character });

    settle();
}

// A posted message arrives after those already queued, so its arrival proves that they were
// delivered. Messages that they posted come before the next round's marker. Three rounds cover
// chains of that depth, but not longer ones.
void settle()
{
    constexpr auto generationsOfMessages = 3;

    for (int i = 0; i < generationsOfMessages; ++i)
    {
        // Shared with the message, which may still arrive after the exception below has ended this
        // function.
        const auto arrived = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([arrived] { *arrived = true; });

        if (! runMessageLoopUntil ([&] { return *arrived; }))
            throw std::runtime_error ("the message loop is stuck");
    }
}

juce::Button& findButton (const juce::Component& root, const juce::String& text)
{
    auto buttons = findAll<juce::Button> (root);
    std::erase_if (buttons, [&] (auto* button) { return button->getButtonText() != text; });

    if (buttons.empty())
        throw std::runtime_error ("no button reads " + text.toStdString());

    // Several buttons may have the same text, for instance one in a hidden panel. If none is
    // showing, the first one found is returned.
    const auto showing = std::ranges::find_if (buttons, &juce::Component::isShowing);
    return showing != buttons.end() ? **showing : *buttons.front();
}

std::ostream& operator<< (std::ostream& stream, const Message& message)
{
    return stream << '[' << message.title << "] " << message.text;
}

std::optional<Message> takeMessageBox()
{
    // The box may be opened by a message that is still waiting.
    settle();

    auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

    if (box == nullptr)
        return std::nullopt;

    // The box gives its text away only as it reads it aloud, after its title.
    const Message message { box->getName(), box->getDescription().substring ((box->getName() + ". ").length()) };

    // The text was copied above because the box may be gone once it has been dismissed. Settling
    // lets whatever waited for the answer run.
    box->exitModalState (0);
    settle();
    return message;
}
} // namespace Gestures
