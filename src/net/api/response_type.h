// Names the envelope that a reply is to be read as, so that a queue can hold calls of every operation.
#pragma once

#include <memory>

#include "engine/core/codec.h"
#include "net/api/envelope.h"

namespace hexwatch {

// Answers none unless the body is a JSON object.
using ResponseType = std::unique_ptr<ApiResponseBase> (*)(std::string_view body);

template <class Envelope>
std::unique_ptr<ApiResponseBase> DecodeResponse(std::string_view body) {
  Result<Envelope> envelope = FromJsonText<Envelope>(body);
  return envelope ? std::make_unique<Envelope>(std::move(*envelope)) : nullptr;
}

}  // namespace hexwatch
