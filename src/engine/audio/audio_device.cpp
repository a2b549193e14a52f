/*
 * Opens an OpenAL device with its context and streams clips to it. A voice's buffers circulate:
 * `Feed` takes back those that the source has played, `QueueNextBuffer` refills one of them from
 * the decoder, and the source is started again if it had stopped. The calls a voice makes name no
 * device but act on the current context, so a device must be open before a voice is made and must
 * stay open until the voice is gone.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace hexwatch {

struct AudioDevice::Native {
  // Owns `device` from here on: when the context fails, `native` goes out of scope and its
  // destructor closes what was opened.
  static std::unique_ptr<Native> Open(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) return nullptr;
    auto native = std::make_unique<Native>();
    native->device = device;
    native->context = alcCreateContext(device, attributes);
    if (native->context == nullptr || alcMakeContextCurrent(native->context) == ALC_FALSE) return nullptr;
    return native;
  }

  // The order matters: a context should not be current when it is destroyed, and a device does not
  // close while it still has a context.
  ~Native() {
    alcMakeContextCurrent(nullptr);
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice(std::unique_ptr<Native> native) : native_(std::move(native)) {}
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  auto native = Native::Open(alcOpenDevice(nullptr), nullptr);
  return std::unique_ptr<AudioDevice>(native ? new AudioDevice(std::move(native)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // Pairs of key and value, ended by a zero. `Listen` relies on this format, since it makes room
  // for one float a frame.
  constexpr ALCint kMonoFloats[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  auto native = Native::Open(alcLoopbackOpenDeviceSOFT(nullptr), kMonoFloats);
  return std::unique_ptr<AudioDevice>(native ? new AudioDevice(std::move(native)) : nullptr);
}

std::vector<float> AudioDevice::Listen(int frames) {
  std::vector<float> samples(frames);
  alcRenderSamplesSOFT(native_->device, samples.data(), frames);
  return samples;
}

// The decoder reads the clip's own bytes, so `clip_` keeps them alive and is declared before it.
// `samples_` holds one buffer's worth: 8192 stereo frames are 16384 samples.
Voice::Voice(std::shared_ptr<const AudioClip> clip, float pitch, bool loop)
    : clip_(std::move(clip)),
      decoder_(clip_->Bytes()),
      loop_(loop),
      samples_(static_cast<size_t>(kFramesPerBuffer) * decoder_.Channels()) {
  alGenSources(1, &source_);
  alGenBuffers(kBufferCount, buffers_.data());
  idle_buffers_.assign(buffers_.begin(), buffers_.end());
  alSourcef(source_, AL_PITCH, pitch);
}

Voice::~Voice() {
  // The source goes first, because OpenAL refuses to delete buffers that are still attached to
  // one.
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBufferCount, buffers_.data());
}

void Voice::SetGain(float gain) { alSourcef(source_, AL_GAIN, gain); }

void Voice::Pause() { alSourcePause(source_); }

void Voice::Feed() {
  // Read before the buffers are taken back: a source that stops in between must not replay what it still holds.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);

  ALint played = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
  // Each call appends a zero, which OpenAL overwrites with the name of the buffer it gives back.
  for (; played > 0; --played) alSourceUnqueueBuffers(source_, 1, &idle_buffers_.emplace_back());

  // One buffer holds many steps' worth, so one a step fills the queue without a spike at the start.
  if (!idle_buffers_.empty()) QueueNextBuffer();
  // Fewer idle buffers than there are in all means that something is queued. Once a clip that does
  // not loop has run out, all eight come back and the source is left stopped.
  if (state != AL_PLAYING && idle_buffers_.size() < kBufferCount) alSourcePlay(source_);
}

void Voice::QueueNextBuffer() {
  size_t filled = decoder_.Read(samples_);
  // Fills the rest of the buffer from the clip's start, so a loop has no gap at its seam. A clip
  // of 3000 frames goes into a buffer of 8192 as 3000, 3000 and 2192.
  while (loop_ && filled < samples_.size()) {
    decoder_.Rewind();
    const size_t read = decoder_.Read(std::span(samples_).subspan(filled));
    // Without this, a clip that yields nothing even after a rewind would keep the loop running for
    // ever.
    if (read == 0) break;
    filled += read;
  }
  if (filled == 0) return;

  const ALuint buffer = idle_buffers_.back();
  idle_buffers_.pop_back();
  // OpenAL copies the samples, so `samples_` is free for the next buffer as soon as this returns.
  alBufferData(buffer, decoder_.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
               static_cast<ALsizei>(filled * sizeof(int16_t)), decoder_.SampleRate());
  alSourceQueueBuffers(source_, 1, &buffer);
}

}  // namespace hexwatch
