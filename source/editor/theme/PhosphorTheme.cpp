/*
 * Holds the two colour schemes and typefaces, and turns a glow level into a colour. The scheme's
 * colours are cached when the type changes, but the brightness offset is applied at each colour
 * request. Both setters notify the listeners only on a real change, and only once the new values
 * are in place.
 */
#include "editor/theme/PhosphorTheme.h"

#include <FontData.h>

namespace
{
struct Scheme
{
    juce::uint32 dim, bright, background, hotCore;
};

constexpr Scheme amberScheme { 0xffffa500, 0xffffc247, 0xff0a0500, 0xffffe0a0 };
constexpr Scheme greenScheme { 0xff1f9f1f, 0xff33ff33, 0xff020802, 0xffdfffe0 };

constexpr float heightPerNominalSize = 1.15f;

/** Amber washes out sooner than green, so its brightness range ends lower. */
constexpr float amberOffsetRange = 0.8f;

/** However low the level, the brightest channel keeps this much: nothing drawn vanishes. */
constexpr float afterglow = 0.06f;

juce::Typeface::Ptr loadTypeface (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
}

juce::Colour scaled (float red, float green, float blue, float factor) noexcept
{
    return juce::Colour::fromFloatRGBA (red * factor, green * factor, blue * factor, 1.0f);
}
} // namespace

PhosphorTheme::PhosphorTheme()
    : amberTypeface (loadTypeface (FontData::VT323Regular_ttf, FontData::VT323Regular_ttfSize)),
      greenTypeface (loadTypeface (FontData::ShareTechMonoRegular_ttf, FontData::ShareTechMonoRegular_ttfSize))
{
    applyColours();
}

void PhosphorTheme::setType (PhosphorThemeType newType)
{
    if (std::exchange (type, newType) == newType)
        return;

    // Must come before the call to the listeners, which may ask for colours at once.
    applyColours();
    listeners.call (&Listener::themeChanged);
}

void PhosphorTheme::setIntensityOffset (float newOffset)
{
    const auto clamped = std::clamp (newOffset, -1.0f, 1.0f);

    // The clamped values are compared, so asking for 1.5 when the offset is already 1 notifies
    // nobody.
    if (! juce::exactlyEqual (std::exchange (intensityOffset, clamped), clamped))
        listeners.call (&Listener::themeChanged);
}

juce::Colour PhosphorTheme::getColourForLevel (float level) const noexcept
{
    if (juce::approximatelyEqual (level, Glow::hot))
        return juce::Colour ((isGreen() ? greenScheme : amberScheme).hotCore);

    // Both schemes subtract 1 at the lowest offset. At offset 0, level 0.7 stays 0.7 in green but
    // becomes 0.5 in amber. The result may leave 0..1, so mix extrapolates and clamps each
    // channel.
    const auto position = level + (isGreen() ? intensityOffset : (intensityOffset + 1.0f) * amberOffsetRange - 1.0f);
    const auto mix = [position] (float dim, float bright)
    { return std::clamp (dim + (bright - dim) * position, 0.0f, 1.0f); };

    const auto red = mix (dimColour.getFloatRed(), brightColour.getFloatRed());
    const auto green = mix (dimColour.getFloatGreen(), brightColour.getFloatGreen());
    const auto blue = mix (dimColour.getFloatBlue(), brightColour.getFloatBlue());
    const auto strongest = std::max ({ red, green, blue });

    // With all channels at zero there is no hue left to scale, and the division below would be by
    // zero, so the dim colour supplies the hue.
    if (strongest <= 0.0f)
        return scaled (dimColour.getFloatRed(), dimColour.getFloatGreen(), dimColour.getFloatBlue(), afterglow);

    // One factor for all channels keeps the hue: a strongest channel of 0.03 doubles to 0.06.
    return scaled (red, green, blue, std::max (1.0f, afterglow / strongest));
}

juce::Font PhosphorTheme::getFont (float nominalSize) const
{
    return juce::FontOptions (getTypeface()).withHeight (nominalSize * heightPerNominalSize);
}

void PhosphorTheme::applyColours() noexcept
{
    const auto& scheme = isGreen() ? greenScheme : amberScheme;
    dimColour = juce::Colour (scheme.dim);
    brightColour = juce::Colour (scheme.bright);
    backgroundColour = juce::Colour (scheme.background);
}
