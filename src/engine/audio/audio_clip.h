// A piece of music or a sound effect, kept as the bytes of its file (Ogg, FLAC or WAV) and decoded while it plays.
// A clip that exists has a readable header and at least one sample.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace hexwatch {

class AudioClip {
 public:
  static constexpr std::string_view kExtension = ".ogg";

  // Null when the bytes are not a mono or stereo sound file.
  static std::shared_ptr<AudioClip> Decode(std::string bytes, std::string_view name);

  const std::string& Name() const { return name_; }
  const std::string& Bytes() const { return bytes_; }
  float Seconds() const { return seconds_; }

 private:
  std::string name_;
  std::string bytes_;
  float seconds_ = 0;
};

}  // namespace hexwatch
