/*
 * Covers saving and restoring the processor's state as XML inside a binary block, and the extra
 * values kept in the same tree. Text is wrapped as a block by a helper and handed to the
 * processor, whose verdict and later state are compared with what they should be. A refused block
 * must leave the state byte for byte as it was, while an accepted one replaces it, with defaults
 * for whatever it lacks.
 */
#include "support/ProcessorRig.h"
#include "support/StateBlocks.h"

#include <gtest/gtest.h>

namespace
{
// A count of zero or less gives an empty string.
std::string repeated (const std::string& text, int count)
{
    std::string result;

    while (--count >= 0)
        result += text;

    return result;
}

// Passes the raw pointer and size to the processor, so that a test sees whether the block was
// accepted.
bool restore (ProcessorRig& rig, const juce::MemoryBlock& block)
{
    return rig.processor.restoreState (block.getData(), block.getSize());
}
} // namespace

TEST (State, IsOneLineOfXmlInABinaryBlockAndComesBackWhole)
{
    // Holds non-ASCII letters, markup characters and both kinds of quote, which must all survive
    // the escaping.
    const auto name = juce::String::fromUTF8 ("Bässe/<Live> & \"Loud\" 'n' 夜");

    ProcessorRig first, second;
    first.set (ParameterIds::gain, 3.5f);
    first.set (ParameterIds::bypass, 1.0f);
    first.processor.setExtraState (name, ExtraKeys::presetName);

    const auto block = first.saveState();
    // Skips four bytes of magic and four of length. The string then runs to the first zero byte,
    // so the block has to end in one.
    const std::string xml (block.begin() + 8);
    EXPECT_EQ (block, wrapAsStateBlock (xml));
    EXPECT_TRUE (xml.starts_with (R"(<?xml version="1.0" encoding="UTF-8"?> <Q38Lumaro><PARAM id=")")) << xml;
    EXPECT_TRUE (xml.ends_with (R"(<EXTRA id="zk_q38_wheight" value="530.0"/></Q38Lumaro>)")) << xml;

    second.restoreState (block);
    EXPECT_FLOAT_EQ (second.processor.gainDb, 3.5f);
    EXPECT_EQ (second.processor.bypass, 1.0f);
    EXPECT_EQ (second.processor.getExtraStateValue (ExtraKeys::presetName).toString(), name);
}

TEST (State, AnyTreeIsAdoptedAndWhatItLacksOrGarblesIsTheDefault)
{
    ProcessorRig rig;

    // Moves these four off their defaults, so that a default found afterwards can only come from
    // the restore.
    for (const auto* id : { ParameterIds::gain, ParameterIds::grip, ParameterIds::energy, ParameterIds::ceiling })
        rig.set (id, -7.0f);

    auto block =
        wrapAsStateBlock ("<Other>" + repeated (R"(<NOTE a="&lt;b&gt;"/><NOTE> </NOTE>)", 500)
                          + R"(<PARAM id="zk_q38_grip_s" value="nan"/><PARAM id="zk_q38_ceiling_s" value="-inf"/>
                                        <PARAM id="zk_q38_energy_s" value="1e999"/><PARAM id="zk_q38_trim_s" value="99"/></Other>)");
    // This is the third byte of the little-endian length: some 18,000 bytes of text now claim more
    // than eight million.
    block[6] = 0x7f; // A length beyond the data is cut to the data.

    ASSERT_TRUE (restore (rig, block));
    EXPECT_NEAR (rig.processor.gainDb, 0.0f, 1.0e-5);
    // NaN, minus infinity and the overflowing 1e999 give the default, whereas a finite value out
    // of range is clamped: a trim of 99 becomes 6.
    EXPECT_FLOAT_EQ (rig.processor.grip, 50.0f);
    EXPECT_FLOAT_EQ (rig.processor.energy, 50.0f);
    EXPECT_FLOAT_EQ (rig.processor.ceilingDb, -1.0f);
    EXPECT_FLOAT_EQ (rig.processor.trimDb, 6.0f);
    EXPECT_FALSE (rig.processor.hasExtraState());
}

TEST (State, InvalidAndDangerousBlocksChangeNothing)
{
    // Deep enough that a parser which calls itself for each element would be likely to run out of
    // stack.
    constexpr auto deep = 200000;
    const auto closing = repeated ("</a>", deep);

    // The text is four bytes long, so byte 4 holds the whole length and zeroing it leaves none;
    // byte 7 holds the sign bit.
    const auto withByte = [] (int index, char byte)
    {
        auto block = wrapAsStateBlock ("<a/>");
        block[index] = byte;
        return block;
    };

    // The "closed in" cases hide closing tags in values, comments, CDATA or entities, so a plain
    // count of tags would balance while the real depth grows with each repeat. The bytes C0 BC are
    // an overlong UTF-8 form of "<"; the literal is split after them because "a" would otherwise
    // be read as a further hex digit. The entity e contains itself and would nest without end. In
    // JUCE's base64 text the number before the dot is the size, here -1.
    const std::pair<const char*, juce::MemoryBlock> blocks[] {
        { "empty", {} },
        { "only a header", { "VC2!\1\0\0\0", 8 } },
        { "other magic", withByte (0, 'X') },
        { "no length", withByte (4, 0) },
        { "negative length", withByte (7, '\x80') },
        { "cut off", wrapAsStateBlock ("<a><b/>") },
        { "nested", wrapAsStateBlock (repeated ("<a>", deep) + closing) },
        { "closed in a value", wrapAsStateBlock (repeated (R"(<a b="/>" c='"/></a>'>)", deep) + closing) },
        { "closed in a comment", wrapAsStateBlock (repeated ("<a><!--</a>--><![CDATA[</a>]]>", deep) + closing) },
        { "closed in an entity", wrapAsStateBlock (repeated (R"(<a b="&x"/>;">)", deep) + closing) },
        { "closed in an entity of the text", wrapAsStateBlock (repeated ("<a>&x</a>;", deep) + closing) },
        { "overlong brackets", wrapAsStateBlock (repeated ("\xc0\xbc"
                                                           "a>",
                                                           deep)
                                                 + closing) },
        { "nested by an entity", wrapAsStateBlock (R"(<!DOCTYPE a [<!ENTITY e "&#60;a>&e;">]><a>&e;</a>)") },
        { "ends inside an entity", wrapAsStateBlock (R"(<a b="&#x)") },
        { "endless attributes", wrapAsStateBlock ("<a" + repeated (R"( b="")", 1000) + "/>") },
        { "huge binary attribute", wrapAsStateBlock (R"(<a><b base64:c="-1.A"/></a>)") }
    };

    ProcessorRig rig;
    rig.set (ParameterIds::gain, 5.0f);
    const auto before = rig.saveState();

    for (const auto& [what, block] : blocks)
    {
        EXPECT_FALSE (restore (rig, block)) << what;
        EXPECT_EQ (rig.saveState(), before) << what;
    }
}

TEST (State, WhateverIsAdoptedCanBeSavedAndRestored)
{
    ProcessorRig rig;

    // Goes one level deeper each time until a restore is refused, which is what ends the loop.
    // Saving may add to the tree, and the result must still be within what restoring accepts.
    for (int levels = 1; restore (rig, wrapAsStateBlock (repeated ("<a>", levels) + repeated ("</a>", levels)));
         ++levels)
        ASSERT_TRUE (restore (rig, rig.saveState())) << levels;
}

TEST (ExtraState, KeysMatchInAnyCaseAndEveryMatchIsSet)
{
    ProcessorRig rig;
    auto& processor = rig.processor;

    // The element name is matched by case: "extra" alone doesn't count as extra state, and a key
    // that isn't found reads as -1.
    restore (rig, wrapAsStateBlock (R"(<s><extra id="key" value="1"/></s>)"));
    EXPECT_FALSE (processor.hasExtraState());
    EXPECT_EQ (processor.getExtraStateValue ("key").toString(), "-1");

    // With a real EXTRA present, the lookup goes by id in any case and takes in the lower-case
    // element too, so the first match gives 1. An entry without a value reads as void, not as -1.
    restore (rig,
             wrapAsStateBlock (R"(<s><extra id="key" value="1"/><EXTRA id="Key" value="2"/><EXTRA id="bare"/></s>)"));
    EXPECT_EQ ((int) processor.getExtraStateValue ("KEY"), 1);
    EXPECT_TRUE (processor.getExtraStateValue ("bare").isVoid());
    EXPECT_EQ (processor.getExtraStateValue ("new").toString(), "-1");

    const auto numChildren = processor.copyState().getNumChildren();
    processor.setExtraState (7, "KEY");
    processor.setExtraState (8, "new");
    processor.setExtraState (9, "new");

    const auto state = processor.copyState();
    // Both spellings of the key were changed in place. The new key was appended once, and its
    // second write turned 8 into 9 instead of adding another child.
    ASSERT_EQ (state.getNumChildren(), numChildren + 1);
    EXPECT_EQ ((int) state.getChild (0)["value"], 7);
    EXPECT_EQ ((int) state.getChild (1)["value"], 7);
    EXPECT_EQ ((int) state.getChild (numChildren)["value"], 9);
}
