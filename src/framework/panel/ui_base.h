// The base of every panel: a window, list, row or bar that reports what the player does to whoever owns it.
//
//   uiAwake, uiStart   once each; the buttons are wired by then
//   uiReady            once a step until it answers true
//   uiUpdate           once a step from then on, also while the panel is hidden
//
// Show and Hide switch the show root, which is as a rule a child, so that the panel itself keeps running. After a
// handled click no panel takes another for five steps. During a fatal error clicks still arrive, but nothing else runs.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/params.h"

namespace hexwatch {

class Animator;
class Button;
class EventTrigger;
class LocalizeRichText;
class RichText;

class UIBase : public Component {
 public:
  using UIActionCall = Delegate<void(UIBase& call_ui_base, std::string_view action_name, const Params& action_param)>;
  using AnimEndCallback = Callback;

  enum class FixedType { WIDTH, HEIGHT, WIDTH_HEIGHT };
  enum class ChildLinkDirection { LINK_LEFT, LINK_RIGHT };

  // Without a show root these do nothing, and the panel never counts as shown.
  void Show();
  void Hide();
  void SetShown(bool shown) { shown ? Show() : Hide(); }
  bool IsShow() const { return show_root_recttransform && show_root_recttransform->IsActive(); }

  bool IsReadied() const { return readied_flag_; }

  void SetUIActionCallListener(UIActionCall listener) { ui_action_call_listener_ = std::move(listener); }
  void CallAction(std::string_view action_name, const Params& action_param = {}) {
    ui_action_call_listener_(*this, action_name, action_param);
  }
  // An enumerator is reported by its name, which the listener may turn back with ParseEnum.
  template <class Action>
  requires std::is_enum_v<Action>
  void CallAction(Action action, const Params& action_param = {}) { CallAction(EnumName(action), action_param); }

  // The wired button on the object of that name, or null.
  Button* GetButton(std::string_view button_name) const;
  // Lists every button below the panel in the log.
  void ButtonShowButtons() const;

  // Refreshes the font and text of every localised text in the panel.
  virtual void UpdateLanguage();

  // Plays a state of the animator on the panel's object, and calls back once when it has played through. A later start
  // replaces the callback. Without an animator nothing happens.
  void AnimStart(std::string anim_name, AnimEndCallback end_callback = {});
  bool IsAnimPlay(std::string_view anim_name) const;
  bool IsAnimEnd() const;

  // From now on the text's rectangle follows its preferred size, and `child_obj` stays beside it.
  void RegisterTextFixedSizeObject(RichText* rich_text, FixedType fixed_type, GameObject* child_obj = nullptr,
                                   ChildLinkDirection child_link_dir = ChildLinkDirection::LINK_RIGHT);
  void UnRegisterTextFixedSizeObject(const RichText* rich_text);

  // Counts the click lock down; the common scene calls it once a step.
  static void DecSafeEnabledButtonCnt();
  static bool IsClickLocked();

  OptionalHandle<GameObject> show_root_recttransform;
  // Wires every button below the panel, except those named "Debug...", in place of `buttons`. A panel that holds other
  // panels lists its own buttons instead, or theirs would be wired twice.
  bool buttons_auto = false;
  std::vector<Handle<Button>> buttons;
  bool localize_text_auto = true;
  FIELDS(show_root_recttransform, buttons_auto, buttons, localize_text_auto)

 protected:
  struct ButtonAction {
    std::string_view button_name;
    std::string_view action_name;
  };

  // Reports the action that `actions` lists for the button, and answers whether there is one.
  bool CallButtonAction(const Button& button, std::span<const ButtonAction> actions);

  virtual void uiAwake() {}
  virtual void uiStart() {}
  virtual bool uiReady() { return true; }
  virtual void uiUpdate() {}
  virtual void uiDestroy() {}
  virtual void uiShow() {}
  virtual void uiHide() {}
  virtual void uiButtonClick(Button& /*button*/) {}
  // Only for buttons whose object has an EventTrigger. The click lock does not hold these back.
  virtual void uiButtonDown(Button& /*button*/, EventTrigger& /*trigger*/) {}
  virtual void uiButtonUp(Button& /*button*/, EventTrigger& /*trigger*/) {}
  virtual void uiButtonEnter(Button& /*button*/, EventTrigger& /*trigger*/) {}
  virtual void uiButtonExit(Button& /*button*/, EventTrigger& /*trigger*/) {}

 private:
  struct TextFixedSizeObject {
    void Update();

    FixedType fixed_type;
    Handle<RichText> rich_text;
    Vec2 size;
    Handle<GameObject> child_link_obj;
    ChildLinkDirection child_dir;
  };

  void OnCreate() final;
  void OnStart() final { uiStart(); }
  void OnUpdate() final;
  void OnDestroy() final { uiDestroy(); }

  void Wire(Button& button);
  void HandleClick(Button& button);

  std::vector<Handle<Button>> buttons_list_;
  std::vector<Handle<LocalizeRichText>> localize_rich_text_list_;
  Handle<Animator> animator_;
  bool readied_flag_ = false;
  UIActionCall ui_action_call_listener_;
  AnimEndCallback anim_end_callback_;
  std::string anim_play_name_;
  std::vector<TextFixedSizeObject> text_fixed_object_list_;
};

// A panel that keeps every default: the starting point for a new one.
class UITemplate : public UIBase {
 public:
  enum class Action { OK };
};

}  // namespace hexwatch
