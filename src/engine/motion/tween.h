// Changes that play out over time. A tween starts with the next step, runs in engine time, and is forgotten when it
// completes or its target is destroyed. A `Tween` is a cheap reference, which may be empty or dropped; tweens.h makes
// them.
//
//   Sequence pop;
//   pop.Append(TweenScale(balloon, Vec3(1), 0.5f).From(Vec3(0)).SetEase(Ease::InExpo))
//       .Join(TweenOpacity(balloon, 1, 0.5f).From(0))
//       .OnComplete({this, &Greeter::WaitForTap});
#pragma once

#include <functional>
#include <memory>

#include "engine/core/delegate.h"
#include "engine/core/numbers.h"
#include "engine/motion/ease.h"

namespace hexwatch {

class GameObject;
class TweenNode;

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;

  // Out-quad unless stated. On a sequence, where it is linear unless stated, it bends the time of the whole.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Inside a sequence an endless loop plays once.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& OnStart(Callback callback);
  Tween& OnComplete(Callback callback);

  // These are for tweens that are not inside a sequence.
  void Play();
  void Pause();
  // Goes back to the start and pauses there.
  void Rewind();
  // Jumps to the end, with every callback on the way. An endless loop is left running.
  void Complete();
  // Stops where it is, without callbacks.
  void Kill();

  // Neither complete nor killed.
  bool IsActive() const;
  // With its loops and without its delay.
  float Duration() const;

 protected:
  friend class Sequence;

  // What a tween of one value does.
  struct Change {
    std::function<void()> begin;       // Once, when its time has come.
    std::function<void(float)> apply;  // With the eased progress.
  };

  explicit Tween(std::shared_ptr<TweenNode> node);
  Tween(GameObject& target, float seconds, Change change);

  bool HasTarget() const;

  std::shared_ptr<TweenNode> node_;
};

// Moves one value to `to`, from what it is when the tween's time comes.
template <class T>
class ValueTween : public Tween {
 public:
  using Blend = std::function<T(const T& from, const T& to, float progress)>;

  // `get` and `set` are only called while `target` lives.
  ValueTween(GameObject& target, std::function<T()> get, std::function<void(T)> set, T to, float seconds,
             Blend blend = LerpUnclamped<T>)
      : ValueTween(target, seconds,
                   std::make_shared<Span>(Span{std::move(get), std::move(set), std::move(blend), std::nullopt, to})) {}

  // Starts from this value instead, and sets it at once.
  ValueTween& From(T from) {
    span_->from = from;
    if (HasTarget()) span_->set(from);
    return *this;
  }

 private:
  struct Span {
    std::function<T()> get;
    std::function<void(T)> set;
    Blend blend;
    std::optional<T> from;
    T to;
  };

  ValueTween(GameObject& target, float seconds, const std::shared_ptr<Span>& span)
      : Tween(target, seconds,
              {[span] { span->from = span->from ? *span->from : span->get(); },
               [span](float progress) { span->set(span->blend(*span->from, span->to, progress)); }}),
        span_(span) {}

  std::shared_ptr<Span> span_;
};

// Tweens, sequences and callbacks on one timeline. A tween is set up before it is added, and from then on only plays as
// a part of the sequence. Its delay moves it, and also whatever is joined to it.
class Sequence : public Tween {
 public:
  Sequence();

  // At the present end.
  Sequence& Append(const Tween& tween);
  Sequence& AppendCallback(Callback callback);
  Sequence& AppendInterval(float seconds);
  // Where the last one added starts.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& InsertCallback(float seconds, Callback callback);
};

// All running tweens.
class Tweens {
 public:
  // Completes those that are running now. Those that their callbacks make play normally, and a callback may call this
  // again.
  static void CompleteAll();
  static void KillAll();
  // Those, and the sequences that hold those, whose target is this object.
  static void KillOn(const GameObject& target);
  static int ActiveCount();

  void Step(float seconds);

 private:
  friend class Tween;

  // A copy, since callbacks add to the list.
  static std::vector<std::shared_ptr<TweenNode>> Running();

  std::vector<std::shared_ptr<TweenNode>> nodes_;
};

}  // namespace hexwatch
