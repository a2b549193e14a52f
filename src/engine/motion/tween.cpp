/*
 * Plays tweens and sequences as trees of nodes in time. `Tweens::Step` adds up the time of each
 * running root and passes it, less the delay, to `Advance`, where `Show` eases the progress,
 * applies it and sends the parts to the same moment, through `Advance` going forwards and
 * `Retreat` going back. The shared list owns the roots, so a tween plays on after its `Tween` is
 * dropped. `Insert` marks a tween as nested, which takes it off that list and leaves it to its
 * sequence.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <ranges>

#include "engine/core/instances.h"
#include "engine/scene/game_object.h"

namespace hexwatch {

// One tween or sequence. Its whole state follows from the time that it was last sent to.
class TweenNode {
 public:
  struct Part {
    float start;
    std::shared_ptr<TweenNode> node;
  };

  bool IsEndless() const { return loops < 0; }
  // Zero loops count as one, and so does an endless loop: a length of 0.5 gives 1.5 for 3 loops
  // and 0.5 for -1.
  float Total() const { return length * static_cast<float>(std::max(loops, 1)); }
  // A nested node does not count, so `Step` leaves it to its sequence, and `Rewind`, `Complete`
  // and `Kill` on its `Tween` do nothing.
  bool IsRunning() const { return !killed && !complete && !nested; }
  bool IsOrphan() const { return apply && !target; }

  bool Touches(const GameObject& object) const {
    return target == &object ||
           std::ranges::any_of(parts, [&](const Part& part) { return part.node->Touches(object); });
  }

  // Whether it had targets, and all are gone.
  bool HasLostItsTargets() const {
    int targets = 0;
    int lost = 0;
    CountTargets(targets, lost);
    return targets > 0 && lost == targets;
  }

  void Kill() {
    killed = true;
    for (const Part& part : parts) part.node->Kill();
  }

  // Forwards to `to` seconds after the delay, with the callbacks that are passed.
  void Advance(float to) {
    if (to < 0 || complete || killed) return;
    if (!std::exchange(started, true)) {
      if (begin && target) begin();
      on_start();
    }
    const bool ends = !IsEndless() && to >= Total();
    const int last_loop = IsEndless() ? std::numeric_limits<int>::max() : std::max(loops, 1) - 1;
    // With a length of 2 and 3 loops, 5 seconds lead to loop 2 at progress 0.5. Loops 0 and 1 are
    // each shown to their end first, so a long step skips no callback of the parts.
    const int wanted_loop = length > 0 && !ends ? std::min(ToInt(to / length), last_loop) : (ends ? last_loop : 0);
    for (; loop < wanted_loop; ++loop) {
      Show(1);
      // Restarting parts must be taken back to play again; in a yoyo they stay at their end, from
      // where the next loop runs back.
      if (loop_type == LoopType::Restart) RewindParts();
    }
    Show(ends || length <= 0 ? 1 : to / length - static_cast<float>(loop));
    // `complete` is set before the callback, which may thus call `Complete` again without a second
    // round.
    if (ends && !killed && !std::exchange(complete, true)) on_complete();
  }

  // Backwards to `to`, without callbacks. Before 0 it has not started.
  void Retreat(float to) {
    if (!started || (complete && to >= Total())) return;
    complete = false;
    loop = length > 0 ? std::max(ToInt(to / length), 0) : 0;
    if (to >= 0) return Show(to / length - static_cast<float>(loop));
    if (apply && target) apply(0);
    RewindParts();
    // The next `Advance` from 0 on calls `begin` and `on_start` anew.
    started = false;
  }

  Handle<GameObject> target;
  std::function<void()> begin;
  std::function<void(float)> apply;
  std::vector<Part> parts;  // By their start.
  float last_start = 0;     // Of the part added last.

  float length = 0;  // Of one loop.
  float delay = 0;
  int loops = 1;
  LoopType loop_type = LoopType::Restart;
  Ease ease = Ease::Linear;
  Callback on_start;
  Callback on_complete;

  double elapsed = 0;
  bool paused = false;
  bool nested = false;

 private:
  void CountTargets(int& targets, int& lost) const {
    targets += apply ? 1 : 0;
    lost += IsOrphan() ? 1 : 0;
    for (const Part& part : parts) part.node->CountTargets(targets, lost);
  }

  // `progress` runs from 0 to 1 in each loop.
  void Show(float progress) {
    if (killed || complete) return;
    // Odd loops of a yoyo mirror the progress: 0.25 in loop 1 is eased as 0.75.
    const bool returning = loop_type == LoopType::Yoyo && loop % 2 == 1;
    const float eased = Eased(ease, returning ? 1 - progress : progress);
    if (apply && target) apply(eased);
    const float now = eased * length;
    if (now < shown) {
      // Going back undoes the last part first, so where two parts set one value, the earlier part
      // has the final say.
      for (const Part& part : parts | std::views::reverse) part.node->Retreat(now - part.start);
    } else {
      // By index, since a callback may add parts. At the end every part ends, whatever rounding has done.
      for (std::size_t i = 0; i < parts.size(); ++i) {
        // A copy, as adding a part may move the vector's storage during the callback.
        const Part part = parts[i];
        part.node->Advance(eased >= 1 ? part.node->Total() : now - part.start);
      }
    }
    shown = now;
  }

  void RewindParts() {
    for (const Part& part : parts | std::views::reverse) part.node->Retreat(-1);
    // Without this the next loop would begin below `shown` and run its parts backwards.
    shown = 0;
  }

  int loop = 0;
  float shown = 0;
  bool started = false;
  bool complete = false;
  bool killed = false;
};

Tween::Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) { Shared<Tweens>().nodes_.push_back(node_); }

Tween::Tween(GameObject& target, float seconds, Change change) : Tween(std::make_shared<TweenNode>()) {
  node_->target = &target;
  node_->length = std::max(seconds, 0.0f);
  node_->ease = Ease::OutQuad;
  node_->begin = std::move(change.begin);
  node_->apply = std::move(change.apply);
}

Tween& Tween::SetEase(Ease ease) {
  if (node_) node_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (node_) node_->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (node_) std::tie(node_->loops, node_->loop_type) = std::pair(count, type);
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  if (node_) node_->on_start = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (node_) node_->on_complete = std::move(callback);
  return *this;
}

void Tween::Play() {
  if (node_) node_->paused = false;
}

void Tween::Pause() {
  if (node_) node_->paused = true;
}

void Tween::Rewind() {
  if (!IsActive()) return;
  node_->Retreat(-1);
  node_->elapsed = 0;
  node_->paused = true;
}

void Tween::Complete() {
  // A copy, since a callback may assign to this very tween.
  if (const auto node = node_; IsActive() && !node->IsEndless()) node->Advance(node->Total());
}

void Tween::Kill() {
  if (IsActive()) node_->Kill();
}

bool Tween::IsActive() const { return node_ && node_->IsRunning(); }
float Tween::Duration() const { return node_ ? node_->Total() : 0; }
bool Tween::HasTarget() const { return node_ && node_->target; }

Sequence::Sequence() : Tween(std::make_shared<TweenNode>()) {}

Sequence& Sequence::Append(const Tween& tween) { return Insert(node_->length, tween); }
Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(node_->length, std::move(callback)); }
Sequence& Sequence::Join(const Tween& tween) { return Insert(node_->last_start, tween); }

Sequence& Sequence::AppendInterval(float seconds) {
  // After a length of 2 and an interval of 1, `Join` starts at 2 and `Append` at 3.
  node_->last_start = node_->length;
  node_->length += seconds;
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  // An empty, finished or already nested tween is ignored, so no node is ever in two sequences.
  if (!tween.IsActive() || tween.node_ == node_) return *this;
  TweenNode& part = *tween.node_;
  part.nested = true;
  part.loops = std::max(part.loops, 1);
  // Inserted at 0.5 with a delay of 0.25 and 2 loops of 1 second, a part starts at 0.75 and ends
  // at 2.75.
  const float start = seconds + part.delay;
  // Parts with an equal start keep the order in which they were added.
  node_->parts.insert(std::ranges::upper_bound(node_->parts, start, {}, &TweenNode::Part::start), {start, tween.node_});
  node_->last_start = start;
  node_->length = std::max(node_->length, start + part.Total());
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, Callback callback) {
  // An empty sequence has length 0 and completes as soon as its start is reached.
  return Insert(seconds, Sequence().OnComplete(std::move(callback)));
}

std::vector<std::shared_ptr<TweenNode>> Tweens::Running() {
  std::vector<std::shared_ptr<TweenNode>>& nodes = Shared<Tweens>().nodes_;
  std::erase_if(nodes, [](const auto& node) { return !node->IsRunning(); });
  return nodes;
}

void Tweens::CompleteAll() {
  for (const auto& node : Running()) {
    if (node->IsRunning() && !node->IsEndless()) node->Advance(node->Total());
  }
}

void Tweens::KillAll() {
  for (const auto& node : Running()) node->Kill();
}

void Tweens::KillOn(const GameObject& target) {
  for (const auto& node : Running()) {
    if (node->Touches(target)) node->Kill();
  }
}

int Tweens::ActiveCount() { return static_cast<int>(Running().size()); }

void Tweens::Step(float seconds) {
  for (const auto& node : Running()) {
    // Killed before it advances, so `on_complete` is not called for lost targets.
    if (node->HasLostItsTargets()) node->Kill();
    if (!node->IsRunning() || node->paused) continue;
    node->elapsed += seconds;
    node->Advance(static_cast<float>(node->elapsed) - node->delay);
  }
}

}  // namespace hexwatch
