// The prompt that asks for a tap: an arrow that keeps jumping and a word that breathes.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Image;

namespace gacha {

class StartIndicator : public Component {
 public:
  void Setup();
  bool Initialize() { return _initialized = _arrow && _text; }
  void Reset();
  void Play();
  void Pause();
  void Stop() { Reset(); }
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  bool IsActive() const { return object().IsActive(); }

  Handle<Image> _arrow;
  Handle<Image> _text;
  FIELDS(_arrow, _text)

 private:
  bool _initialized = false;
  Tween arrow_loop_;
  Tween text_loop_;
};

}  // namespace gacha
}  // namespace hexwatch
