/*
 * Runs the common life of a panel: creation gathers its texts and buttons, wires the buttons to
 * the hooks and then calls uiAwake. Each update first settles a finished animation, then asks
 * uiReady until it agrees, and from then on fits the registered texts and calls uiUpdate. Clicks
 * on all panels pass through one shared lock.
 */
#include "framework/panel/ui_base.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rich_text.h"
#include "framework/panel/localize_rich_text.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

// After a click has been handled, further clicks are dropped until DecSafeEnabledButtonCnt has
// been called this many times.
constexpr int kClickLockSteps = 5;

// One for all panels of all scenes.
struct ClickLock {
  int steps_left = 0;
};

// Every object comes after its descendants.
template <class T>
void CollectChildrenFirst(const GameObject& object, std::vector<Handle<T>>& found) {
  for (const auto& child : object.children()) CollectChildrenFirst(*child, found);
  if (T* component = object.GetComponent<T>()) found.emplace_back(component);
}

std::vector<Handle<Button>> CollectButtons(const GameObject& object) {
  std::vector<Handle<Button>> found;
  CollectChildrenFirst(object, found);
  // Applies to collected buttons only; a list given in `buttons` is wired as it stands.
  std::erase_if(found, [](const Button* button) { return button->name().starts_with("Debug"); });
  return found;
}

}  // namespace

void UIBase::OnCreate() {
  animator_ = GetComponent<Animator>();
  if (localize_text_auto) CollectChildrenFirst(object(), localize_rich_text_list_);
  buttons_list_ = buttons_auto ? CollectButtons(object()) : buttons;
  for (Button* button : buttons_list_) {
    if (button) Wire(*button);
  }
  // Comes last, so that the hook can already use GetButton and the animator.
  uiAwake();
}

// The listeners live on the button's own object, so it is there whenever they run.
void UIBase::Wire(Button& button) {
  button.on_click.Add({this, [this, &button] { HandleClick(button); }});

  auto* trigger = button.GetComponent<EventTrigger>();
  // Without a trigger beside it, a button reports clicks only.
  if (!trigger) return;
  const auto relay = [&](Event<const PointerEvent&>& event, void (UIBase::*hook)(Button&, EventTrigger&)) {
    // The trigger and the hook are copied, because the locals of Wire are gone when the event
    // fires.
    event.Add({this, [this, &button, trigger, hook](const PointerEvent&) { (this->*hook)(button, *trigger); }});
  };
  relay(trigger->on_down, &UIBase::uiButtonDown);
  relay(trigger->on_up, &UIBase::uiButtonUp);
  relay(trigger->on_enter, &UIBase::uiButtonEnter);
  relay(trigger->on_exit, &UIBase::uiButtonExit);
}

void UIBase::HandleClick(Button& button) {
  // Only clicks respect the lock; the press, release, enter and exit hooks run regardless.
  if (IsClickLocked()) return;
  uiButtonClick(button);
  // Locks after every click that gets through, even one that the panel makes no use of.
  Shared<ClickLock>().steps_left = kClickLockSteps;
}

void UIBase::DecSafeEnabledButtonCnt() {
  if (IsClickLocked()) --Shared<ClickLock>().steps_left;
}

bool UIBase::IsClickLocked() { return Shared<ClickLock>().steps_left > 0; }

void UIBase::OnUpdate() {
  if (ConnectManager::IsFatalError()) return;
  // Taken first, so that the callback may start the next animation.
  if (anim_end_callback_ && IsAnimPlay(anim_play_name_) && IsAnimEnd()) std::exchange(anim_end_callback_, nullptr)();
  if (!readied_flag_) {
    // The first uiUpdate comes in the update after uiReady has answered true.
    readied_flag_ = uiReady();
    return;
  }
  // Entries whose text is gone must leave before Update dereferences them.
  std::erase_if(text_fixed_object_list_, [](const TextFixedSizeObject& entry) { return !entry.rich_text; });
  for (TextFixedSizeObject& entry : text_fixed_object_list_) entry.Update();
  uiUpdate();
}

void UIBase::Show() {
  // Without a root the hook is not called either.
  if (!show_root_recttransform) return;
  show_root_recttransform->SetActive(true);
  uiShow();
}

void UIBase::Hide() {
  if (!show_root_recttransform) return;
  show_root_recttransform->SetActive(false);
  uiHide();
}

bool UIBase::CallButtonAction(const Button& button, std::span<const ButtonAction> actions) {
  const auto found = std::ranges::find(actions, button.name(), &ButtonAction::button_name);
  // False tells the caller that the table has no entry for this button.
  if (found == actions.end()) return false;
  CallAction(found->action_name);
  return true;
}

Button* UIBase::GetButton(std::string_view button_name) const {
  for (Button* button : buttons_list_) {
    if (button && button->name() == button_name) return button;
  }
  return nullptr;
}

void UIBase::ButtonShowButtons() const {
  int index = 0;
  for (const Button* button : CollectButtons(object())) LOG_INFO("Button {}: {}", index++, button->object().Path());
}

void UIBase::UpdateLanguage() {
  // An inactive text gets its new words but not its font, which takes another call once it is
  // active.
  for (LocalizeRichText* text : localize_rich_text_list_) {
    if (!text) continue;
    text->UpdateFont();
    text->UpdateLocalizeText();
  }
}

// A new start replaces a callback that is still waiting, which then never runs. The callback runs
// only while the animator is in the named state and that state has ended; without an animator it
// is dropped.
void UIBase::AnimStart(std::string anim_name, AnimEndCallback end_callback) {
  if (!animator_) return;
  anim_play_name_ = std::move(anim_name);
  anim_end_callback_ = std::move(end_callback);
  animator_->Play(anim_play_name_);
}

bool UIBase::IsAnimPlay(std::string_view anim_name) const {
  return animator_ && animator_->CurrentState() == anim_name;
}

bool UIBase::IsAnimEnd() const { return !animator_ || animator_->NormalizedTime() >= 1; }

void UIBase::RegisterTextFixedSizeObject(RichText* rich_text, FixedType fixed_type, GameObject* child_obj,
                                         ChildLinkDirection child_link_dir) {
  // A text is held once: registering it again with other settings changes nothing until it is
  // unregistered.
  const auto is_this_text = [&](const TextFixedSizeObject& entry) { return entry.rich_text == rich_text; };
  if (!rich_text || std::ranges::any_of(text_fixed_object_list_, is_this_text)) return;
  text_fixed_object_list_.push_back({fixed_type, rich_text, {}, child_obj, child_link_dir});
}

void UIBase::UnRegisterTextFixedSizeObject(const RichText* rich_text) {
  std::erase_if(text_fixed_object_list_,
                [&](const TextFixedSizeObject& entry) { return entry.rich_text == rich_text; });
}

void UIBase::TextFixedSizeObject::Update() {
  Transform& text = rich_text->transform();
  // WIDTH follows x alone, HEIGHT follows y alone, and any other type follows both.
  const glm::bvec2 follows(fixed_type != FixedType::HEIGHT, fixed_type != FixedType::WIDTH);
  const Vec2 preferred = glm::mix(size, Vec2(rich_text->PreferredWidth(), rich_text->PreferredHeight()), follows);
  // Resizes only when a followed measure has changed. With WIDTH, a text of 200 by 40 that now
  // prefers 260 by 50 becomes 260 by 40.
  if (std::exchange(size, preferred) != preferred) text.SetSize(glm::mix(text.Size(), preferred, follows));

  // Runs even when the size is unchanged, so that the child also follows a text that has moved.
  if (!child_link_obj) return;
  Transform& child = child_link_obj->transform();
  const float half_child = child.Size().x / 2;
  // For a text at x = 100 that is 200 wide and a child 40 wide, the child goes to 320 on the right
  // or 80 on the left. This takes the text's position as its left edge and the child's as its
  // centre.
  const float offset = child_dir == ChildLinkDirection::LINK_RIGHT ? text.Size().x + half_child : -half_child;
  child.SetAnchoredPosition({text.AnchoredPosition().x + offset, child.AnchoredPosition().y});
}

}  // namespace hexwatch
