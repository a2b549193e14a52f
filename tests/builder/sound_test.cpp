/*
 * Plays short tunes and effects and measures the samples, then builds a folder of sounds and
 * checks the problems and the published list. The measuring tests call the synthesiser directly,
 * and the last one goes through BuildSounds.
 */
#include "assets/asset_lists.h"
#include "builder/sound/sound_step.h"
#include "builder/sound/synthesiser.h"
#include "builder/sound/tune.h"
#include "builder_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::StartsWith;

constexpr std::string_view kHeader = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

using SoundTest = BuilderTest;

TEST_F(SoundTest, ALoopLastsItsBarsAndKeepsItsEcho) {
  // Two bars make 4 seconds. The first bar is a rest, so the opening is silent until FoldIntoLoop
  // lays the echo of the end over it.
  Tune tune = PlayTune(std::string(kHeader) + "z4 | C E G z |\n", "a.abc");
  EXPECT_DOUBLE_EQ(tune.seconds, 4);
  const auto opening_peak = [&] {
    return *std::max_element(tune.samples.values.begin(), tune.samples.values.begin() + 2000);
  };
  const float before = opening_peak();
  FoldIntoLoop(tune.samples, tune.seconds);
  // The factor 2 is for the two channels.
  EXPECT_EQ(tune.samples.values.size(), 4u * kSampleRate * 2);
  EXPECT_GT(opening_peak(), before * 10);
}

TEST_F(SoundTest, LevellingIgnoresSilenceAndNeverClips) {
  // The gain is 10, from 0.01 to 0.1. If the two zeros counted as well, the sound would seem
  // quieter and be raised too far.
  Samples steady{1, {0.01f, -0.01f, 0, 0}};
  Level(steady, 0.1f);
  EXPECT_THAT(steady.values, ElementsAre(FloatNear(0.1f, 1e-5f), FloatNear(-0.1f, 1e-5f), 0, 0));
  Samples spiky{1, std::vector<float>(1000, 0.03f)};
  spiky.values[0] = -1;
  Level(spiky, 0.1f);
  // A plain gain that lifts 0.03 towards 0.1 would carry the -1 far out of range, so the peak has
  // to be held back.
  EXPECT_GT(spiky.values[0], -0.9f);
}

TEST_F(SoundTest, AnEffectHasItsPitchAndEncodesRepeatably) {
  const Samples samples = Synthesise(ParseYaml("[{wave: sine, hz: 440, length: 0.5}]", "f"));
  int crossings = 0;
  for (std::size_t i = 1; i < samples.values.size(); ++i) {
    // Counts the upward crossings of zero, one per wave: 440 Hz for 0.5 seconds gives 220, give or
    // take one at the ends.
    crossings += samples.values[i - 1] < 0 && samples.values[i] >= 0;
  }
  EXPECT_NEAR(crossings, 220, 1);
  // An Ogg stream carries a serial number, and a random one would make the two results differ.
  EXPECT_EQ(EncodeOgg(samples), EncodeOgg(samples));
}

TEST_F(SoundTest, ListsTheNamesAndRefusesAShortBarAndAMissingTune) {
  Source("sound/jingles/good.abc", std::string(kHeader) + "C4 |\n");
  Source("sound/jingles/short.abc", std::string(kHeader) + "C4 | C4 |\nC3 | C4 |\n");
  Source("sound/effects.yaml", "TAP: [{wave: noise, hz: [900, 300], length: 0.1}]");
  Source("sound/names.yaml", "music:\n  WIN: jingles/good\n  LOSE: jingles/gone\neffects:");
  EXPECT_THAT(Run({BuildSounds}), ElementsAre(StartsWith("sound/jingles/short.abc:8: Track 0 Bar 2 has 3"),
                                              "sound/names.yaml:3: there is no address Sound/jingles/gone"));
  // The list is published in spite of the two problems, with the names that did resolve.
  const AudioFileList list = *FromJsonText<AudioFileList>(Download("AudioFileList"));
  EXPECT_THAT(Download(list.bgm_file_dic.ValueOr("WIN")), StartsWith("OggS"));
  EXPECT_THAT(Download(list.se_file_dic.ValueOr("TAP")), StartsWith("OggS"));
}

}  // namespace
}  // namespace hexwatch
