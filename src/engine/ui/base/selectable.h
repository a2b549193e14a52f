// The base of the controls. It catches the pointer over its whole rectangle and shows one of four states, by tinting
// all that it holds and, where the layout gives sprites, by showing those in place of its picture's own.
#pragma once

#include "engine/ui/image.h"

namespace hexwatch {

class Selectable : public Widget {
 public:
  enum class State { Normal, Hovered, Pressed, Disabled };

  // Its own switch. A CanvasGroup above it can still rule it out.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool AcceptsInput() const;
  virtual State GetState() const;

  // The picture that changes with the state: `picture`, or else the one on this object.
  Image* Picture() const { return picture ? picture.get() : GetComponent<Image>(); }
  // Null where the picture keeps its own.
  const Sprite* StateSprite() const;

  void OnCreate() override;
  void OnDisable() override;
  void Exert(Influence& influence) const override;
  bool CatchesPointer() const override { return true; }
  float Reach() const override { return reach; }
  bool Takes(Gesture gesture) const override { return gesture == Gesture::Press; }
  void OnPointerDown(const PointerEvent&) override { pressed_ = hovered_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }

  OptionalHandle<Image> picture;
  std::shared_ptr<Sprite> hovered_sprite;
  std::shared_ptr<Sprite> pressed_sprite;
  std::shared_ptr<Sprite> disabled_sprite;
  Color pressed_tint{0.82f, 0.82f, 0.86f};
  Color disabled_tint{0.55f, 0.55f, 0.62f};
  float pressed_scale = 1;
  float reach = 0;  // How far outside its rectangle it can be tapped.
  FIELDS(interactable_, picture, hovered_sprite, pressed_sprite, disabled_sprite, pressed_tint, disabled_tint,
         pressed_scale, reach)

 private:
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace hexwatch
