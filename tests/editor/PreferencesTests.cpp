/*
 * Exercises a preferences store through the settings file behind it. The first tests change values
 * through one PreferencesStore, or write raw XML to the file, and then read with a newly made
 * store, so that the file is the only link between the two. The later ones open whole editors and
 * follow the choices from clicks and slider moves to the file, the picture and the sound. The file
 * is shared state on disk, and the first test needs it to be absent when it starts.
 */
#include "editor/EditorRig.h"
#include "engine/ProductFiles.h"

#include <gtest/gtest.h>

using namespace Gestures;

namespace
{
juce::File preferencesFile()
{
    return getSettingsFile ("_Preferences");
}

void writePreferences (const juce::String& content)
{
    // create() also makes missing parent folders. A failed assertion here leaves only this
    // function, and the calling test goes on.
    ASSERT_TRUE (preferencesFile().create());
    ASSERT_TRUE (preferencesFile().replaceWithText (content));
}

void writeEveryValueAs (const juce::String& text)
{
    // The text goes into the attribute as it is, so callers must escape it themselves, as with
    // &lt; below.
    juce::String values;

    for (const juce::String key : { "theme", "intensityOffset", "skyTau" })
        values << "<VALUE name=\"" << key << "\" val=\"" << text << "\"/>";

    writePreferences ("<PROPERTIES>" + values + "</PROPERTIES>");
}

auto readAll (const PreferencesStore& store)
{
    // The order is theme, offset, sky time, and the tuples compared with it must follow that.
    return std::tuple (store.isGreenTheme(), store.getIntensityOffset(), store.getSkyTau());
}

constexpr std::tuple defaults { false, 0.0f, 1.0f };

TEST (Preferences, ChangesAreClampedAndWrittenAtOnce)
{
    PreferencesStore store;
    EXPECT_EQ (readAll (store), defaults);
    // Reading alone must not create the file.
    EXPECT_FALSE (preferencesFile().exists());

    store.setThemeType (PhosphorThemeType::green);
    store.setIntensityOffset (-2.0f);
    store.setSkyTau (5.0f);
    // The new store sees only what is on disk, so this shows that no separate save is needed. It
    // also shows the limits: -2 became -1, and 5 became 3.
    EXPECT_EQ (readAll (PreferencesStore()), std::tuple (true, -1.0f, 3.0f));

    store.setSkyTau (0.1f);
    EXPECT_EQ (PreferencesStore().getSkyTau(), 0.3f);
    EXPECT_TRUE (preferencesFile().getFullPathName().endsWith (
        "ApplicationData/Vexmoor Modular/Q38 Lumaro/Q38 Lumaro_Preferences.settings"));
}

TEST (Preferences, ADamagedFileGivesTheDefaults)
{
    // This entry is valid and would select green, so getting the defaults shows that nothing was
    // taken from the damaged file around it.
    const juce::String green = R"(<VALUE name="theme" val="1"/>)";

    for (const auto& content : juce::StringArray {
             "", "not XML", "<PROPERTIES>" + green.dropLastCharacters (3), "<OTHER>" + green + "</OTHER>",
             "<PROPERTIES>" + green + juce::String::repeatedString ("<a>", 200000),
             "<!DOCTYPE a><PROPERTIES>" + green + "</PROPERTIES>" })
    {
        writePreferences (content);
        EXPECT_EQ (readAll (PreferencesStore()), defaults) << content.substring (0, 80);
    }
}

TEST (Preferences, AValueThatLooksLikeXmlIsSavedAsTheTextThatItIs)
{
    // Once decoded, each value is <a> 200000 times over, which a parser would take for very deep
    // nesting if it were handed the value as XML.
    writeEveryValueAs (juce::String::repeatedString ("&lt;a>", 200000));

    PreferencesStore().setThemeType (PhosphorThemeType::green);
    EXPECT_TRUE (PreferencesStore().isGreenTheme());
}

TEST (Preferences, TextThatIsNoFiniteNumberReadsAsZero)
{
    constexpr auto largest = std::numeric_limits<float>::max();

    // Numbers from the file don't pass the setters' limits: 10 comes back as 10 even for the sky
    // time, which the setter holds to 3. A number too big for a float becomes the largest float.
    // The theme stays amber even for 10.
    for (const auto& [text, number] : { std::pair { "nan", 0.0f },
                                        { "inf", 0.0f },
                                        { "-inf", 0.0f },
                                        { "green", 0.0f },
                                        { "10", 10.0f },
                                        { "9e300", largest } })
    {
        writeEveryValueAs (text);
        EXPECT_EQ (readAll (PreferencesStore()), std::tuple (false, number, number)) << text;
    }
}

TEST (Preferences, TheWindowWorksWithoutAWritableFile)
{
    // A file in the folder's place stops even root.
    ASSERT_TRUE (preferencesFile().getParentDirectory().create());

    EditorRig rig;
    click (rig.spotOnHeader (greenSwitchX));
    EXPECT_EQ (colourAt (*rig.editor, 2, 2), juce::Colour (0xff020802));

    // The switch worked while the window was open, but nothing could be stored, so the new window
    // is amber again.
    rig.reopen();
    EXPECT_EQ (colourAt (*rig.editor, 2, 2), juce::Colour (0xff0a0500));
}

TEST (Preferences, ThemeAndBrightnessComeBackWithTheWindow)
{
    EditorRig rig;
    const auto asNew = takePicture (rig.find<HeaderBar>());

    click (rig.spotOnHeader (greenSwitchX));
    const auto green = takePicture (rig.find<HeaderBar>());

    // The brightness slider starts at x = 472 and is 110 wide, so this click lands 93 pixels
    // along, well into the brighter half.
    click (rig.spotOnHeader (565));
    const auto brightGreen = takePicture (rig.find<HeaderBar>());
    EXPECT_GT (PreferencesStore().getIntensityOffset(), 0.5f);

    rig.reopen();
    EXPECT_TRUE (looksTheSame (takePicture (rig.find<HeaderBar>()), brightGreen));
    EXPECT_FALSE (looksTheSame (green, brightGreen));

    // A double click takes the offset back to zero but leaves the scheme green.
    doubleClick (rig.spotOnHeader (565));
    EXPECT_TRUE (looksTheSame (takePicture (rig.find<HeaderBar>()), green));

    click (rig.spotOnHeader (amberSwitchX, 28));
    EXPECT_TRUE (PreferencesStore().isGreenTheme()) << "just below the switch";

    click (rig.spotOnHeader (amberSwitchX));
    EXPECT_TRUE (looksTheSame (takePicture (rig.find<HeaderBar>()), asNew));
}

TEST (Preferences, TheSkyTimeReachesTheAudioFromTheSliderAndFromTheFile)
{
    const auto listen = [] (EditorRig& rig)
    {
        // The quiet half second lets the processor settle before the jump of 27 dB. How it reacts
        // to that jump depends on the sky time, and so does the level of the following 24000
        // samples.
        rig.set (ParameterIds::gain, 12.0f);
        rig.playTone (-30.0, 0.5);
        return rig.playTone (-3.0, 0.5).getRMSLevel (0, 0, 24000);
    };

    // Both are open before the slider moves. The untouched one must keep its old time although the
    // file changes under it.
    EditorRig untouched, moved;

    auto& sky = moved.find<UtilityRow>().skyTauSlider;
    EXPECT_FALSE (sky.isShowing());
    find<juce::Slider> (sky).setValue (3.0, juce::sendNotificationSync);

    EditorRig openedLater;
    EXPECT_NEAR (find<juce::Slider> (openedLater.find<UtilityRow>().skyTauSlider).getValue(), 3.0, 1.0e-6);

    const auto level = listen (moved);
    EXPECT_NE (listen (untouched), level);
    EXPECT_EQ (listen (openedLater), level);
}
} // namespace
