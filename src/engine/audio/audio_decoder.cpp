/*
 * Decodes a sound file held in memory by giving libsndfile callbacks that read from the bytes and
 * track an offset. The callbacks receive this object's address, so it must not move while the file
 * is open.
 */
#include "engine/audio/audio_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace hexwatch {

AudioDecoder::AudioDecoder(std::string_view bytes) : bytes_(bytes) {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<AudioDecoder*>(self)->bytes_); };
  io.tell = [](void* self) -> sf_count_t { return static_cast<AudioDecoder*>(self)->offset_; };
  io.seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
    auto& decoder = *static_cast<AudioDecoder*>(self);
    const int64_t size = std::ssize(decoder.bytes_);
    const int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? decoder.offset_ : size;
    // Keeping the offset within 0 and the size matters to the read callback, because copy throws
    // when it starts past the end. At the end it copies 0 bytes.
    return decoder.offset_ = std::clamp<int64_t>(origin + offset, 0, size);
  };
  io.read = [](void* into, sf_count_t count, void* self) -> sf_count_t {
    auto& decoder = *static_cast<AudioDecoder*>(self);
    const auto copied = static_cast<sf_count_t>(decoder.bytes_.copy(static_cast<char*>(into), count, decoder.offset_));
    decoder.offset_ += copied;
    return copied;
  };

  SF_INFO info{};
  file_ = sf_open_virtual(&io, SFM_READ, &info, this);
  if (file_ == nullptr) return;
  channels_ = info.channels;
  sample_rate_ = info.samplerate;
  frames_ = info.frames;
}

AudioDecoder::~AudioDecoder() {
  if (file_ != nullptr) sf_close(file_);
}

bool AudioDecoder::IsValid() const {
  return (channels_ == 1 || channels_ == 2) && sample_rate_ > 0 && frames_ > 0 && frames_ != SF_COUNT_MAX;
}

size_t AudioDecoder::Read(std::span<int16_t> samples) {
  // libsndfile counts frames, while callers count single samples: a stereo span of 1024 asks for
  // 512 frames, and 300 frames read return 600. Needs a valid decoder, as it divides by the
  // channels.
  return sf_readf_short(file_, samples.data(), std::ssize(samples) / channels_) * channels_;
}

void AudioDecoder::Rewind() { sf_seek(file_, 0, SEEK_SET); }

}  // namespace hexwatch
