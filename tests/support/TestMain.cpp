#include "support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
class HomeForEachTest final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        home.emplace();

        // The built bundle has a platform layer of its own, which only the environment reaches.
        setenv ("HOME", home->root.getFullPathName().toRawUTF8(), 1);
    }

    void OnTestEnd (const testing::TestInfo&) override { home.reset(); }

    std::optional<TemporaryHome> home;
};
} // namespace

int main (int argc, char** argv)
{
    // X looks for its key in the real home.
    if (const auto* home = std::getenv ("HOME"))
        setenv ("XAUTHORITY", (std::string (home) + "/.Xauthority").c_str(), 0);

    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new HomeForEachTest());

    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
