#pragma once

/** Keeps an X error from ending the process, as a JUCE application does.
    Without a window manager, opening any window is enough to cause one.
*/
void ignoreDisplayErrors();
