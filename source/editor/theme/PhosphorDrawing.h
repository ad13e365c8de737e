#pragma once

#include "editor/theme/PhosphorTheme.h"

// Shapes that several parts of the window share. Those without a theme use the context's colour and font.

/** Angles are a dial's: 0 points up, and positive turns clockwise. */
void strokeArc (juce::Graphics&, juce::Point<float> centre, float radius, float fromAngle, float toAngle,
                float thickness);

/** The square around a circle. */
juce::Rectangle<float> circleBounds (juce::Point<float> centre, float radius);

struct DashPattern
{
    float drawn, skipped;
};

/** A horizontal or vertical line, one unit thick, that runs rightwards or downwards. */
void drawDashedLine (juce::Graphics&, juce::Line<float>, DashPattern);

/** Letter-spaced text, with `spacing` between one character and the next. */
float getTrackedTextWidth (const juce::Font&, const juce::String&, float spacing);
void drawTrackedText (juce::Graphics&, const juce::String&, juce::Rectangle<int> area, float spacing,
                      juce::Justification horizontal = juce::Justification::centred);

/** The faint rounded outline around a control, just inside the area. */
void drawControlFrame (juce::Graphics&, const PhosphorTheme&, juce::Rectangle<int> area);

/** A switch of two labelled halves, one of them lit. */
void drawTwoWaySwitch (juce::Graphics&, const PhosphorTheme&, juce::Rectangle<int> area, const juce::String& leftText,
                       const juce::String& rightText, bool rightIsLit);

/** Which half of such a switch a point within it has hit. */
bool isInRightHalf (juce::Rectangle<int> switchArea, juce::Point<int>);

/** An opacity that swings between 1 and 1 - 2 * depth. */
float getPulse (double nowMs, double cyclesPerSecond, float depth);

/** The signs for the two kinds of gain reduction: a sustained dip, and caught peaks. */
void paintComposureIcon (juce::Graphics&, juce::Rectangle<float> box, const PhosphorTheme&);
void paintGripIcon (juce::Graphics&, juce::Rectangle<float> box, const PhosphorTheme&);
