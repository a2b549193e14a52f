// Covers and uncovers the whole screen between scenes. The words speak of the game's picture: it fades `Out` until it
// is `Off`, and `In` until it is `On`. Unless it is on, the fade swallows all input.
//
// The look is a layout whose animator has those four states.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace hexwatch {

class Animator;

class FadeManager {
 public:
  enum class FadeAction { In, Out, Off, On };

  static FadeManager& Instance() { return Shared<FadeManager>(); }

  static void In() { Instance().Play(FadeAction::In); }
  static void Out() { Instance().Play(FadeAction::Out); }
  static void Off() { Instance().Play(FadeAction::Off); }
  static void On() { Instance().Play(FadeAction::On); }

  // Whether that fade is running. After In or Out, the first of these two to be asked answers true in any case.
  static bool IsIn() { return Instance().IsRunning(FadeAction::In); }
  static bool IsOut() { return Instance().IsRunning(FadeAction::Out); }
  // Whether the picture is fully shown, or fully hidden.
  static bool IsOn() { return Instance().HasReached(FadeAction::On, FadeAction::In); }
  static bool IsOff() { return Instance().HasReached(FadeAction::Off, FadeAction::Out); }

  void Initialize(GameObject& parent, Template default_prefab);
  void SetSpeed(float speed);

  // Changes to another look, which starts out on. An unknown look, or the one in use, changes nothing. A look's name is
  // the last part of its layout's path.
  void SetFadeIdx(int idx) { Use(FindPrefab(idx)); }
  void SetFadeIdx(std::string_view prefab_name) { Use(FindPrefab(prefab_name)); }
  const Template* FindPrefab(int idx) const;
  const Template* FindPrefab(std::string_view prefab_name) const;
  void AddPrefab(const Template& prefab);
  // The look in use stays.
  void RemovePrefab(const Template& prefab);

 private:
  void Use(const Template* prefab);
  bool IsInUse(const Template& prefab) const;
  void Play(FadeAction action);
  bool IsRunning(FadeAction fade);
  bool HasReached(FadeAction rest, FadeAction fade) const;

  Handle<GameObject> parent_rt_;
  std::vector<Template> fade_prefab_list_;
  float fade_speed_ = 1;
  bool is_change_start_ = false;
  FadeAction f_action_ = FadeAction::On;
  Handle<Animator> animator_;
};

}  // namespace hexwatch
