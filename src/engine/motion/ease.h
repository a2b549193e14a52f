// The curves along which tweens and animator keys move.
#pragma once

namespace hexwatch {

// After the first two they come in threes: slow at the start, slow at the end, slow at both.
enum class Ease {
  Linear,
  Hold,  // Stays at the start and jumps at the very end.
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Maps the share of the time that has passed to the share of the way: exactly 0 up to 0 and exactly 1 from 1 on. In
// between, the back and elastic curves overshoot.
float Eased(Ease ease, float time);

}  // namespace hexwatch
