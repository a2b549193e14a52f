/*
 * Turns passing time into poses. StepAll moves the clock of each live animator on, ShowPose fits
 * that clock to the state's length, and each track with keys then gets a Moment, whose value Apply
 * writes to the target object. Play takes the same way through ShowPose, so a new state is visible
 * before the next step. The current state is kept by name and looked up afresh, so no pointer into
 * `states` is held between calls.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/motion/tint.h"
#include "engine/render/sprite.h"
#include "engine/scene/roster.h"

namespace hexwatch {
namespace {

// A moment of a track: between two keys, or on one.
class Moment {
 public:
  // Before the first key both ends are that key, and after the last both are the last one, so the
  // value stays put outside the keys. Where two keys share a time, the later in the list holds
  // from then on. The track needs at least one key and must outlive the moment, which points into
  // it.
  Moment(const AnimationTrack& track, float time) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Keyframe::time);
    from_ = next == track.keys.begin() ? &*next : &*(next - 1);
    to_ = next == track.keys.end() ? from_ : &*next;
    // The ease is that of the key ahead. Between linear keys [0, 0.8] and [0.2, 1], time 0.1 gives
    // a progress of 0.5 and a blend of 0.9.
    progress_ = Eased(to_->ease.value_or(track.ease), InverseLerp(from_->time, to_->time, time));
  }

  // What a key leaves out, such as z, is taken from `base`.
  template <class T>
  T Blended(T base = {}) const {
    return LerpUnclamped(Read(from_->value, base), Read(to_->value, base), progress_);
  }
  template <class T>
  T Held(T base = {}) const {
    return Read(from_->value, base);
  }
  bool IsNumber() const { return from_->value.IsNumber(); }

 private:
  template <class T>
  static T Read(const Json& json, T base) {
    FromJson(json, base);
    return base;
  }

  const Keyframe* from_;
  const Keyframe* to_;
  float progress_;
};

// Tries the types in turn and stops at the first that the field has. False means that none fits
// and nothing was written.
template <class... Types>
bool BlendInto(FieldRef field, const Moment& moment) {
  const auto blend = [&]<class T>(T* value) { return value && (*value = moment.Blended(*value), true); };
  return (blend(field.As<Types>()) || ...);
}

template <class... Types>
bool HoldInto(FieldRef field, const Moment& moment) {
  const auto hold = [&]<class T>(T* value) { return value && (*value = moment.Held(*value), true); };
  return (hold(field.As<Types>()) || ...);
}

// The first component with a fitting field takes the value, and later ones are left alone. Flags,
// whole numbers and sprites cannot be blended, so they keep the value of the key last reached.
void SetField(GameObject& object, const std::string& name, const Moment& moment) {
  for (const auto& component : object.components()) {
    const FieldRef field = component->FindField(name);
    if (BlendInto<float, Vec2, Vec3, Color>(field, moment) ||
        HoldInto<bool, int, std::shared_ptr<Sprite>>(field, moment))
      return component->OnFieldsChanged();
  }
  LOG_ERROR("{} has no field \"{}\" that can be animated", object.Path(), name);
}

void Apply(const AnimationTrack& track, GameObject& object, const Moment& moment) {
  using enum AnimationTrack::Property;
  Transform& transform = object.transform();
  const Vec3 at = transform.Position();
  switch (track.property) {
    case Position:
      return transform.SetPosition(moment.Blended(at));
    case X:
      return transform.SetPosition({moment.Blended<float>(), at.y, at.z});
    case Y:
      return transform.SetPosition({at.x, moment.Blended<float>(), at.z});
    case Rotation:
      // A plain number turns the object about z and leaves the other two angles as they are.
      return transform.SetEulerAngles(moment.IsNumber() ? Vec3(Vec2(transform.EulerAngles()), moment.Blended<float>())
                                                        : moment.Blended<Vec3>());
    case Scale:
      return transform.SetScale(moment.Blended(transform.Scale()));
    case Size:
      return transform.SetSizeDelta(moment.Blended<Vec2>());
    case Color:
      return SetColorOf(object, moment.Blended<hexwatch::Color>());
    case Opacity:
      return SetOpacityOf(object, moment.Blended<float>());
    case Active:
      return object.SetActive(moment.Held<bool>());
    case Field:
      return SetField(object, track.field, moment);
  }
}

}  // namespace

Json Codec<Keyframe>::Write(const Keyframe& key) {
  Json list = Json::Array({key.time, key.value});
  if (key.ease) list.Append(ToJson(*key.ease));
  return list;
}

bool Codec<Keyframe>::Read(const Json& json, Keyframe& key, JsonReader& reader) {
  const std::vector<Json>& items = json.items();
  if (items.size() != 2 && items.size() != 3)
    return reader.Mismatch("[seconds, value] or [seconds, value, ease]", json);
  key.value = items[1];
  return FromJson(items[0], key.time, reader) && (items.size() == 2 || FromJson(items[2], key.ease, reader));
}

// Keys are in order of time, so the last of each track is its latest. A stated length wins even if
// it is shorter, and keys beyond it are then not reached.
float AnimationState::Length() const {
  float last = 0;
  for (const AnimationTrack& track : tracks) {
    if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
  }
  return length.value_or(last);
}

Animator::Animator() { Roster<Animator>::Join(this); }

const AnimationState* Animator::FindState(std::string_view state) const {
  for (const auto& [name, found] : states) {
    if (name == state) return &found;
  }
  return nullptr;
}

bool Animator::HasState(std::string_view state) const { return FindState(state) != nullptr; }

void Animator::Play(std::string_view state, float normalized_time) {
  const AnimationState* found = FindState(state);
  if (!found) {
    LOG_ERROR("{} has no animation state \"{}\"", object().Path(), state);
    return;
  }
  current_ = state;
  time_ = normalized_time * found->Length();
  // Tells OnEnable not to replace this state with `start`.
  played_while_off_ = !IsActiveAndEnabled();
  ShowPose();
}

float Animator::NormalizedTime() const {
  const AnimationState* state = FindState(current_);
  if (!state) return 0;
  return state->Length() > 0 ? static_cast<float>(time_) / state->Length() : 1;
}

void Animator::OnEnable() {
  // The exchange stands first so that the flag is cleared even when there is no start state.
  if (!std::exchange(played_while_off_, false) && !start.empty()) Play(start);
}

void Animator::StepAll(float seconds) {
  for (Animator* animator : Roster<Animator>::Live()) animator->Step(seconds);
}

void Animator::Step(float seconds) {
  const AnimationState* state = FindState(current_);
  if (!state) return;
  time_ += seconds * speed;
  // A held pose is not written again. Running backwards is the exception, since it can leave the
  // end, and ShowPose then works out `holding_` anew.
  if (!holding_ || speed < 0) ShowPose();
  if (holding_ && !state->next.empty()) Play(state->next);
}

void Animator::ShowPose() {
  const AnimationState& state = *FindState(current_);
  const float length = state.Length();
  // 2.5 seconds into a loop of 1 second show the pose at 0.5. A length of 0 must not reach fmod,
  // which would give NaN.
  const auto time = static_cast<float>(state.loop && length > 0 ? std::fmod(time_, length) : time_);
  holding_ = !state.loop && time >= length;
  for (const AnimationTrack& track : state.tracks) {
    if (!track.keys.empty())
      Apply(track, track.object ? *track.object : object(), Moment(track, std::min(time, length)));
  }
}

}  // namespace hexwatch
