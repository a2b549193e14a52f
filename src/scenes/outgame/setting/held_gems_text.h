// Shows the gems that the player holds, paid and free together, and follows every change, so that a row that names
// the gems also counts them while a purchase or a recovery happens over it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace hexwatch {

class RichText;

class HeldGemsText : public Component {
 public:
  Handle<RichText> text;
  FIELDS(text)

 private:
  void OnUpdate() override;

  std::optional<std::int64_t> shown_;
};

}  // namespace hexwatch
