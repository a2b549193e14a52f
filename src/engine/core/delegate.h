// Callbacks that cannot outlive their target.
//
//   button->clicked.Add({this, &RetirePrompt::Close});
//   Load(address, {this, [this, slot](Picture& picture) { Show(slot, picture); }});
//
// A Delegate does nothing once its target is gone, and two that name the same target and method are equal.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace hexwatch {

template <class Signature>
class Delegate;

template <class Return, class... Arguments>
class Delegate<Return(Arguments...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Delegate(T* target, Method method)
      : target_(target), body_(std::make_shared<BoundMethod<T, Method>>(target, method)) {}

  // A function that may use `owner`, since it is only called while that lives. Equal only to its own copies.
  template <class Function>
  requires(!std::is_member_function_pointer_v<Function> && std::is_invocable_v<Function&, Arguments...>)
      Delegate(const Trackable* owner, Function function)
      : target_(owner), body_(std::make_shared<Closure<Function>>(std::move(function))) {}

  // A function that captures nothing needs no owner.
  template <class Function>
  requires(!std::is_same_v<Function, Delegate> && std::is_invocable_v<Function&, Arguments...> &&
           (std::is_empty_v<Function> || std::is_pointer_v<Function>)) Delegate(Function function)
      : Delegate(Unowned(std::move(function))) {}

  // For a function that captures only values, or things that are known to outlive it.
  template <class Function>
  static Delegate Unowned(Function function) {
    Delegate delegate(nullptr, std::move(function));
    delegate.owned_ = false;
    return delegate;
  }

  // Whether a call would reach anything.
  explicit operator bool() const { return body_ && (!owned_ || target_); }

  // Answers a default value when there is nothing to call.
  Return operator()(Arguments... arguments) const {
    if (!*this) return Return();
    const std::shared_ptr<Body> body = body_;  // The callee may replace this delegate.
    return body->Call(std::forward<Arguments>(arguments)...);
  }

  bool operator==(const Delegate& other) const {
    return body_ == other.body_ ||
           (*this && other && target_.get() == other.target_.get() && body_->IsSameMethod(*other.body_));
  }

  const Trackable* target() const { return target_; }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual Return Call(Arguments... arguments) = 0;
    virtual bool IsSameMethod(const Body&) const { return false; }
  };

  template <class T, class Method>
  struct BoundMethod final : Body {
    BoundMethod(T* object, Method method) : object(object), method(method) {}
    Return Call(Arguments... arguments) override {
      return static_cast<Return>((object->*method)(std::forward<Arguments>(arguments)...));
    }
    bool IsSameMethod(const Body& other) const override {
      const auto* bound = dynamic_cast<const BoundMethod*>(&other);
      return bound && bound->method == method;
    }

    T* object;
    Method method;
  };

  template <class Function>
  struct Closure final : Body {
    explicit Closure(Function function) : function(std::move(function)) {}
    Return Call(Arguments... arguments) override {
      return static_cast<Return>(function(std::forward<Arguments>(arguments)...));
    }

    Function function;
  };

  Handle<const Trackable> target_;
  std::shared_ptr<Body> body_;
  bool owned_ = true;
};

using Callback = Delegate<void()>;

// A list of listeners, called in the order in which they were added. It is walked as a snapshot, so a listener may add
// or remove listeners, or destroy the event.
template <class... Arguments>
class Event {
 public:
  using Listener = Delegate<void(Arguments...)>;

  void Add(Listener listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old; });
    listeners_.push_back(std::move(listener));
  }
  void Remove(const Listener& listener) { std::erase(listeners_, listener); }
  void RemoveTarget(const Trackable* target) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.target() == target; });
  }
  void Clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  void operator()(Arguments... arguments) const {
    for (const Listener& listener : std::vector(listeners_)) listener(arguments...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace hexwatch
