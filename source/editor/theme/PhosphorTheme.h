#pragma once

#include <juce_graphics/juce_graphics.h>

enum class PhosphorThemeType : int
{
    amber = 0,
    green = 1
};

/** The levels of glow that the window is drawn in, dimmest first. */
namespace Glow
{
inline constexpr float faint = 0.18f;
inline constexpr float dim = 0.3f;
inline constexpr float soft = 0.4f;
inline constexpr float medium = 0.55f;
inline constexpr float normal = 0.7f;
inline constexpr float bright = 0.85f;

/** Not on the scale: the phosphor's near-white core, whatever the brightness. */
inline constexpr float hot = 0.95f;
} // namespace Glow

/** The one source of colour and type for a window: a monochrome phosphor screen, amber or green.
    Message thread only.
*/
class PhosphorTheme
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The scheme or the brightness has changed. */
        virtual void themeChanged() = 0;
    };

    PhosphorTheme();

    void setType (PhosphorThemeType);
    PhosphorThemeType getType() const noexcept { return type; }
    bool isGreen() const noexcept { return type == PhosphorThemeType::green; }

    /** The user's brightness, which is kept within -1..1. */
    void setIntensityOffset (float);
    float getIntensityOffset() const noexcept { return intensityOffset; }

    /** From 0 (dim) to 1 (bright). See Glow. */
    juce::Colour getColourForLevel (float level) const noexcept;
    juce::Colour getBackgroundColour() const noexcept { return backgroundColour; }

    juce::Font getFont (float nominalSize) const;
    juce::Typeface::Ptr getTypeface() const { return isGreen() ? greenTypeface : amberTypeface; }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    void applyColours() noexcept;

    PhosphorThemeType type = PhosphorThemeType::amber;
    float intensityOffset = 0.0f;
    juce::Colour dimColour, brightColour, backgroundColour;
    const juce::Typeface::Ptr amberTypeface, greenTypeface;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhosphorTheme)
};
