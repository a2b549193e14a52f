/*
 * Plays generated tones through a loopback device and measures how loud each frequency is in the
 * mixed output. Each simulated step advances the audio and then takes that step's share of
 * samples, so fades and delays are checked without waiting in real time. The last test runs
 * without a device and checks that callbacks still come.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "engine/core/clock.h"
#include "support/tones.h"

namespace hexwatch {
namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr float kLow = 300;
constexpr float kHigh = 1000;

// Half a second of one frequency, unless another length is given.
Sound Tone(float hertz, bool loop = false, float seconds = 0.5f) {
  // The address is made from the frequency alone, so two tones of the same frequency count as the
  // same sound when looked up by address.
  const std::string name = std::to_string(hertz);
  return {.address = name, .clip = AudioClip::Decode(ToneFile(hertz, seconds), name), .loop = loop};
}

// How loud one frequency is in what was heard; a tone at full volume gives 1.
float Level(const std::vector<float>& heard, float hertz) {
  // This is one term of a Fourier transform. The windows measured here hold whole cycles of each
  // tone, for example 150 cycles of 300 Hz in half a second, so one tone does not leak into the
  // level of another.
  std::complex<double> sum;
  for (size_t i = 0; i < heard.size(); ++i)
    sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate) * (1.0 * heard[i]);
  return static_cast<float>(2 * std::abs(sum) / heard.size() / kToneAmplitude);
}

class AudioTest : public testing::Test {
 protected:
  // The device is opened here and not in a constructor, because ASSERT macros return from the
  // function and cannot be used in one.
  void SetUp() override {
    audio.Attach(AudioDevice::OpenLoopback());
    ASSERT_NE(audio.Device(), nullptr);
  }

  std::vector<float> Hear(float seconds) {
    std::vector<float> heard;
    for (int step = 0; step < std::lround(seconds * kStepsPerSecond); ++step) {
      audio.Step(kStepSeconds);
      const std::vector<float> mixed = audio.Device()->Listen(kRate / kStepsPerSecond);
      heard.insert(heard.end(), mixed.begin(), mixed.end());
    }
    return heard;
  }

  Audio audio;
};

TEST(AudioClipTest, RefusesWhatIsNotSound) {
  EXPECT_FLOAT_EQ(AudioClip::Decode(ToneFile(kLow, 0.5f), "tone")->Seconds(), 0.5f);
  EXPECT_EQ(AudioClip::Decode("", "empty"), nullptr);
  EXPECT_EQ(AudioClip::Decode("<html>Not found</html>", "page"), nullptr);
  EXPECT_EQ(AudioClip::Decode(ToneFile(kLow, 0), "no samples"), nullptr);
}

TEST_F(AudioTest, MusicLoopsWithoutAGapAndFollowsVolumeAndPause) {
  // The clip lasts half a second, so four seconds play it about eight times.
  audio.Music().Play(Tone(kLow, true));
  // A gap or a jump at a seam would shift the phase and lower the level.
  EXPECT_NEAR(Level(Hear(4), kLow), 1, 0.02);

  audio.Music().SetVolume(0.25f);
  EXPECT_NEAR(Level(Hear(1), kLow), 0.25, 0.02);
  audio.Music().SetPaused(true);
  EXPECT_NEAR(Level(Hear(1), kLow), 0, 0.01);
  audio.Music().SetPaused(false);
  EXPECT_NEAR(Level(Hear(1), kLow), 0.25, 0.02);
}

TEST_F(AudioTest, SwitchStartsTheNextTrackOnceTheOldOneHasFaded) {
  audio.Music().Play(Tone(kLow, true));
  Hear(0.2f);
  int starts = 0;
  audio.Music().Switch(Tone(kHigh, true), 1, 0, Callback::Unowned([&] { ++starts; }));
  // The new track counts as playing at once, although the old one is still heard for a second.
  EXPECT_FALSE(audio.Music().IsPlaying(Tone(kLow).address));
  EXPECT_TRUE(audio.Music().IsPlaying(Tone(kHigh).address));

  const auto fading = Hear(1);
  // A level falling evenly from 1 to 0 averages 0.5 over the fade.
  EXPECT_NEAR(Level(fading, kLow), 0.5, 0.05);
  EXPECT_NEAR(Level(fading, kHigh), 0, 0.01);
  EXPECT_EQ(starts, 0);

  // This skips the moment of the change, so the next window holds the new track alone.
  Hear(0.1f);
  EXPECT_NEAR(Level(Hear(1), kHigh), 1, 0.02);
  EXPECT_EQ(starts, 1);
}

TEST_F(AudioTest, CrossFadeSoundsBothAndFadeInBringsBackWhatFadedOut) {
  audio.Music().Play(Tone(kLow, true));
  Hear(0.2f);
  audio.Music().CrossFade(Tone(kHigh, true), 1);
  const auto crossing = Hear(1);
  EXPECT_NEAR(Level(crossing, kLow), 0.5, 0.05);
  EXPECT_NEAR(Level(crossing, kHigh), 0.5, 0.05);

  audio.Music().FadeOut(1);
  Hear(1.1f);
  EXPECT_NEAR(Level(Hear(1), kHigh), 0, 0.01);
  // No track is named: the player still holds the one that faded out.
  audio.Music().FadeIn(1);
  EXPECT_NEAR(Level(Hear(1), kHigh), 0.5, 0.05);
}

TEST_F(AudioTest, EffectsOverlapWithDelayAndPitch) {
  Sound late = Tone(kHigh);
  late.delay = 0.5f;
  late.pitch = 2;
  audio.Effects().Play(Tone(kLow, true));
  audio.Effects().Play(late);
  // The delay is not shortened by the pitch. At double speed it would end after 0.25 seconds and
  // be heard in this window.
  EXPECT_NEAR(Level(Hear(0.5f), 2 * kHigh), 0, 0.01);

  // At twice the pitch it lasts half as long.
  const auto both = Hear(0.5f);
  // The clip now lasts 0.25 seconds and fills half of the window, hence 0.5.
  EXPECT_NEAR(Level(both, 2 * kHigh), 0.5, 0.05);
  EXPECT_NEAR(Level(both, kLow), 1, 0.02);

  audio.Effects().Stop(Tone(kLow).address);
  EXPECT_NEAR(Level(Hear(0.5f), kLow), 0, 0.01);
}

TEST(SilentAudioTest, CallbacksFireWithoutADeviceOrAClip) {
  Audio audio;
  std::vector<std::string> calls;
  const auto note = [&](std::string what) { return Callback::Unowned([&calls, what] { calls.push_back(what); }); };
  audio.Effects().Play(Tone(kHigh), note("oldest effect"));
  // With the plays before and after this loop the player holds kMaxEffects sounds, so the one
  // after that pushes out the oldest, whose callback then fires.
  for (int i = 0; i < EffectPlayer::kMaxEffects - 2; ++i) audio.Effects().Play(Tone(kLow, true));
  audio.Effects().Play(Tone(kHigh), note("effect"));
  audio.Effects().Play({.address = "not loaded"}, note("missing effect"));
  audio.Music().Switch(Tone(kLow), 1, 0, note("replaced music"));
  audio.Music().Switch(Tone(kHigh), 1, 0, note("music"));

  audio.Step(kStepSeconds);
  // The replaced music has no entry here, and a sound without a clip is reported on the first
  // step.
  EXPECT_EQ(calls, (std::vector<std::string>{"music", "oldest effect", "missing effect"}));
  for (int step = 0; step < kStepsPerSecond; ++step) audio.Step(kStepSeconds);
  // Half a second of sound ends within this second, so its length is counted even with no device
  // to play it.
  EXPECT_EQ(calls.back(), "effect");
}

}  // namespace
}  // namespace hexwatch
