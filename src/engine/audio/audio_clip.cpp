/*
 * Checks a sound file's header and works out its length in seconds.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_decoder.h"

namespace hexwatch {

std::shared_ptr<AudioClip> AudioClip::Decode(std::string bytes, std::string_view name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = name;
  clip->bytes_ = std::move(bytes);
  // The parameter has been moved from, so the decoder must read the clip's own bytes.
  const AudioDecoder decoder(clip->bytes_);
  if (!decoder.IsValid()) return nullptr;
  clip->seconds_ = static_cast<float>(decoder.Frames()) / static_cast<float>(decoder.SampleRate());
  return clip;
}

}  // namespace hexwatch
