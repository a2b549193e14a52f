// Reads 16-bit samples out of a sound file that lies in memory. The bytes must outlive the decoder.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct sf_private_tag;

namespace hexwatch {

class AudioDecoder {
 public:
  explicit AudioDecoder(std::string_view bytes);
  ~AudioDecoder();
  AudioDecoder(const AudioDecoder&) = delete;
  AudioDecoder& operator=(const AudioDecoder&) = delete;

  // False unless the bytes hold mono or stereo sound.
  bool IsValid() const;
  int Channels() const { return channels_; }
  int SampleRate() const { return sample_rate_; }
  int64_t Frames() const { return frames_; }

  // Fills `samples` with whole interleaved frames and answers how many samples it wrote; fewer at the end.
  size_t Read(std::span<int16_t> samples);
  void Rewind();

 private:
  std::string_view bytes_;
  int64_t offset_ = 0;
  sf_private_tag* file_ = nullptr;
  int channels_ = 0;
  int sample_rate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace hexwatch
