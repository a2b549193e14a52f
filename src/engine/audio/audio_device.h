// Where sound goes: the speakers, or a loopback that mixes into memory so that a test can listen.
// A `Voice` is one clip sounding on a device. Only one device is open at a time, and it outlives its voices.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"

namespace hexwatch {

class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  // Both are empty when there is no such device.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();

  // Loopback only: mixes the next `frames` mono samples of everything that sounds.
  std::vector<float> Listen(int frames);

 private:
  struct Native;
  explicit AudioDevice(std::unique_ptr<Native> native);

  std::unique_ptr<Native> native_;
};

// Decodes its clip a little ahead of what is heard, so a long tune costs no more memory or start-up time than a click.
class Voice {
 public:
  Voice(std::shared_ptr<const AudioClip> clip, float pitch, bool loop);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void SetGain(float gain);
  // Tops up the decoded sound and keeps it running. Call once a step, unless the voice should be silent.
  void Feed();
  void Pause();

 private:
  // Together about 1.5 s at 44.1 kHz, which rides out a slow scene load.
  static constexpr int kBufferCount = 8;
  static constexpr int kFramesPerBuffer = 8192;

  void QueueNextBuffer();

  std::shared_ptr<const AudioClip> clip_;
  AudioDecoder decoder_;
  bool loop_;
  unsigned source_ = 0;
  std::array<unsigned, kBufferCount> buffers_{};
  std::vector<unsigned> idle_buffers_;
  std::vector<int16_t> samples_;
};

}  // namespace hexwatch
