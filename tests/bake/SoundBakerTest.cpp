/*
 * Bakes short recipe and score texts in a work folder and checks the wav files, the index and the
 * error lines that come out. Most tests write a source under audio/, call Bake() and then read
 * what lies under out/, so the steps must run in that order. The last two tests bake nothing: they
 * spoil a synthesized note and pass it through Inspect to the functions that list its faults.
 */
#include "bake/sound/SoundBaker.h"

#include "bake/Files.h"
#include "bake/sound/Inspection.h"
#include "bake/sound/Levelling.h"
#include "bake/sound/Workbench.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

// Relative to the audio folder. The error tests also expect a message to begin with this same
// path, followed by the line number.
constexpr char EFFECTS[] = "effects/test.yaml";
constexpr char TUNE[] = "music/Tune.abc";
constexpr char SCORE_HEAD[] = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

// The tests edit this text by searching it: the first "white" must stay inside the grain part, and
// Boil must stay the last entry, because it is removed by cutting from there to the end.
constexpr char RECIPES[] = R"(
parts:
  grain: [{synth: 0.02 whitenoise, effects: lowpass 5000, decay: 0.02}]
sounds:
  Crunch: [{use: grain, scatter: {count: 60, over: 0.3, pitch: 5, gain: 12}}]
  Hum: [{synth: 0.5 sine 800, gain: -40}]
  Soft: {trim: -6, layers: [{synth: 0.5 sine 800}]}
  Boil: {loop: 0.25, layers: [{synth: 0.4 pinknoise, effects: lowpass 5000}]}
)";

class SoundBakerTest : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) { WriteFile(_folder.Path("audio/" + file), text); }
    fs::path Out(const std::string& file) const { return _folder.Path("out/" + file); }
    // Decodes the file afresh on each call, so a Clip kept from before a second bake can be
    // compared with the new one.
    Clip Baked(const std::string& name) const { return Clip::FromWav(ReadFile(Out("sounds/" + name + ".wav"))); }
    nlohmann::json Index() const { return nlohmann::json::parse(ReadFile(Out("sounds.json"))); }

    // The errors, one to a line.
    std::string Bake()
    {
        // An empty result means that the bake reported no error.
        std::string lines;
        for (const std::string& error : BakeSounds(_folder.Path("audio"), _folder.Path("out"), 2))
            lines += error + "\n";
        return lines;
    }

    Workbench _folder;
};

TEST_F(SoundBakerTest, EffectsAreLevelledAndListed)
{
    Write(EFFECTS, RECIPES);
    ASSERT_EQ(Bake(), "");

    EXPECT_EQ(Index().size(), 4u) << "parts are not sounds";
    // The layer lasts 0.4 s but the loop is 0.25 s, and the index has to list the length of the
    // loop.
    EXPECT_EQ(Index()["Sounds/Boil"], nlohmann::json({{"file", "sounds/Boil.wav"}, {"seconds", 0.25}}));
    EXPECT_EQ(Baked("Crunch").channels, 1);
    EXPECT_LT(Baked("Crunch").Peak(), FromDecibels(-3));
    // Hum is written 40 dB down, yet it must come out about as loud as Crunch: levelling undoes
    // the gain of a layer.
    EXPECT_NEAR(EffectLoudness(Baked("Crunch")), EffectLoudness(Baked("Hum")), 2);
    // A trim, unlike a layer's gain, survives levelling, so Soft stays 6 dB below Hum.
    EXPECT_NEAR(EffectLoudness(Baked("Soft")), EffectLoudness(Baked("Hum")) - 6, 0.1);
}

TEST_F(SoundBakerTest, OnlyWhatChangedIsBakedAgainAndItComesOutTheSame)
{
    std::string recipes = RECIPES;
    Write(EFFECTS, recipes);
    ASSERT_EQ(Bake(), "");
    const Clip crunch = Baked("Crunch");

    // A missing output is baked again even though its recipe is unchanged. Crunch is made of
    // scattered noise, so equal samples show that the randomness repeats from bake to bake.
    fs::remove(Out("sounds/Crunch.wav"));
    // This text is not a wav file, so it can only survive if the later bakes never rewrite Hum.
    WriteFile(Out("sounds/Hum.wav"), "left alone");
    ASSERT_EQ(Bake(), "");
    EXPECT_TRUE(Baked("Crunch").samples == crunch.samples);

    // Changes the noise inside the grain part and leaves Crunch's own line alone. Crunch must
    // still be baked again, because it uses that part.
    recipes.replace(recipes.find("white"), 5, "brown");
    recipes.erase(recipes.find("  Boil"));
    Write(EFFECTS, recipes);
    ASSERT_EQ(Bake(), "");
    EXPECT_FALSE(Baked("Crunch").samples == crunch.samples) << "its part changed";
    EXPECT_EQ(ReadFile(Out("sounds/Hum.wav")), "left alone");
    // A sound that has left the recipes loses its old file as well as its index entry.
    EXPECT_FALSE(fs::exists(Out("sounds/Boil.wav")));
    EXPECT_FALSE(Index().contains("Sounds/Boil"));
}

TEST_F(SoundBakerTest, ATuneLastsItsBarsAndRingsOnIntoItsStart)
{
    // Nothing but a cymbal on the last beat, on a channel that never names an instrument.
    Write(TUNE, std::string(SCORE_HEAD) + "%%MIDI channel 10\nz4|z3^C,|]\n");
    ASSERT_EQ(Bake(), "");

    Clip tune = Baked("Tune");
    EXPECT_EQ(tune.channels, 2);
    // Two bars of 2 seconds each. The cymbal starts at 3.5 s, and its ringing must not make the
    // tune longer.
    EXPECT_EQ(tune.Frames(), FramesIn(4));
    EXPECT_LT(tune.Peak(), FromDecibels(-3));
    // The count is in samples and the two channels are interleaved, so this keeps the first 5 ms.
    // The score has only rests there, so any level found must be the cymbal's tail, carried over
    // from the end.
    tune.samples.resize(FramesIn(0.01));
    EXPECT_GT(tune.Peak(), FromDecibels(-40));
}

TEST_F(SoundBakerTest, ABrokenSourceIsNamedByFileAndLine)
{
    const std::string sound = "sounds:\n  A:\n    - ";
    const std::string score = std::string(SCORE_HEAD) + "%%MIDI program 9\n";
    // The error field follows the file name directly and needs to hold only the start of the
    // message.
    const struct {
        std::string file, text, error;
    } cases[] = {
        {EFFECTS, sound + "{use: [}", ":3: "},
        {EFFECTS, sound + "{synth: 1 sine, gian: 3}", ":3: unknown field 'gian'"},
        {EFFECTS, sound + "{synth: 1 sine, at: -1}", ":3: expected a number"},
        {EFFECTS, sound + "{synth: 1 sine, at: [0, 1], gain: [0, 1, 2]}", ":3: the lists"},
        {EFFECTS, sound + "{synth: sine 440}", ":3: 'synth' starts with its length"},
        {EFFECTS, sound + "{use: B}", ":3: unknown part 'B'"},
        {EFFECTS, sound + "{use: A}", ":3: 'A' uses itself"},
        {EFFECTS, sound + "{synth: 1 sine, effects: gain 1; true}", ":3: sox failed"},
        {EFFECTS, sound + "{synth: 1 sine, effects: gain 40}", ":3: the sound clips"},
        {EFFECTS, sound + "{synth: 1 sine, effects: vol 0}", ":3: the layer is silent"},
        {EFFECTS, sound + "{synth: 1 sine, shape: 0}", ":2: the sound is silent"},
        {EFFECTS, sound + "{synth: 1 sine}\n  A: []", ":4: 'A' is already defined"},
        {EFFECTS, "sounds:\n  ../A: [{synth: 1 sine}]", ":2: a name"},
        {EFFECTS, "sounds:\n  A: {trim: 1}", ":2: expected a list of layers"},
        {EFFECTS, "", ":1: expected fields"},
        {TUNE, score + "CDEF|\nCDE|CDEF|]\n", ":8: "},
        {TUNE, score + "CDEF|[Q:1/4=90]CDEF|]\n", ":1: a looping tune must keep one tempo"},
        {TUNE, score + "z4|]\n", ":1: the sound is silent"},
        {TUNE, "not a score\n", ":"},
    };
    for (const auto& broken : cases) {
        // Without this, the recipes of an earlier case would still be there when the score cases
        // run, and would add their own errors.
        fs::remove_all(_folder.Path("audio"));
        Write(broken.file, broken.text);
        const std::string errors = Bake();
        EXPECT_NE(errors.find(broken.file + broken.error), errors.npos) << broken.text << "\ngave: " << errors;
    }
}

TEST_F(SoundBakerTest, ASoundThatAnEarWouldFaultIsRefused)
{
    const struct {
        // White noise spreads its energy evenly up to half the sample rate. At 44100 Hz that puts
        // (22050 - 8000) / 22050, about 64 %, above 8 kHz.
        std::string text, error;
    } cases[] = {
        {"{effects: trim 0.1, layers: [{synth: 0.5 sine 440}]}", "it starts at full level within 0.4 ms"},
        {"[{synth: 0.3 sine 440, effects: pad 0.1}]", "it clicks at 0.10"},
        {"[{synth: 0.5 whitenoise}]", "64 % of its energy is above 8 kHz"},
    };
    for (const auto& fault : cases) {
        fs::remove_all(_folder.Path("audio"));
        Write(EFFECTS, "sounds:\n  A: " + fault.text);
        const std::string errors = Bake();
        EXPECT_NE(errors.find(std::string(EFFECTS) + ":2: "), errors.npos) << errors;
        EXPECT_NE(errors.find(fault.error), errors.npos) << fault.text << "\ngave: " << errors;
    }
}

// A second of a note, which the cases below spoil.
Clip Note(int channels)
{
    // Samples are interleaved, so i / channels is the frame and both channels carry the same wave.
    // 330 Hz over one second makes whole cycles, so the end meets the start without a jump.
    Clip note{std::vector<float>(FramesIn(1) * channels), channels};
    for (size_t i = 0; i < note.samples.size(); ++i)
        note.samples[i] = 0.5f * float(std::sin(2 * std::numbers::pi * 330 * double(i / channels) / SAMPLE_RATE));
    // Only the start is softened. The end is left abrupt, which is the fault that the next test
    // looks for.
    note.FadeIn(0.02);
    return note;
}

TEST_F(SoundBakerTest, AnEndingThatStopsDeadIsFound)
{
    Clip note = Note(1);
    note.TrimTail();
    EXPECT_TRUE(EffectFaults(Inspect(note, false)).empty());

    note = Note(1);
    const std::vector<std::string> faults = EffectFaults(Inspect(note, false));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("it stops within"), std::string::npos) << faults[0];
    // The second argument of Inspect marks a loop, for which an abrupt end is no fault.
    EXPECT_TRUE(EffectFaults(Inspect(note, true)).empty()) << "a loop runs on into its start";
}

TEST_F(SoundBakerTest, AFaintWhistleHighAboveTheMusicIsFound)
{
    Clip tune = Note(2);
    EXPECT_TRUE(TuneFaults(Inspect(tune, true)).empty());

    // The whistle has a hundredth of the note's amplitude, 40 dB below it. The division by 2
    // matches the two channels asked for above.
    for (size_t i = 0; i < tune.samples.size(); ++i)
        tune.samples[i] += 0.005f * float(std::sin(2 * std::numbers::pi * 11000 * double(i / 2) / SAMPLE_RATE));
    const std::vector<std::string> faults = TuneFaults(Inspect(tune, true));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("a tone whistles at 110"), std::string::npos) << faults[0];
    // The cutoff lies between the 330 Hz note and the 11 kHz whistle, so the fault goes and the
    // music stays.
    tune.LowPass(8500, 4);
    EXPECT_TRUE(TuneFaults(Inspect(tune, true)).empty()) << "the baker's own filter takes it away";
}

} // namespace
} // namespace bake::sound
