// A Handle refers to something it does not own, and reads as null once that is destroyed. It converts to a plain
// pointer, so it tests and compares like one. Handles belong to the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace hexwatch {

// What a Handle or a Delegate can refer to. A copy is a new thing: handles stay with the original.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) {}
  Trackable& operator=(const Trackable&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Trackable();

 protected:
  // Empties every handle now, ahead of the destructor.
  void ExpireHandles();

 private:
  friend class HandleBase;

  struct Life {
    int references;
    bool alive;
  };

  mutable Life* life_ = nullptr;
};

class HandleBase {
 protected:
  HandleBase() = default;
  explicit HandleBase(const Trackable* target);
  HandleBase(const HandleBase& other) : life_(other.life_) {
    if (life_) ++life_->references;
  }
  HandleBase(HandleBase&& other) noexcept : life_(std::exchange(other.life_, nullptr)) {}
  HandleBase& operator=(const HandleBase& other) { return *this = HandleBase(other); }
  HandleBase& operator=(HandleBase&& other) noexcept {
    std::swap(life_, other.life_);
    Release(std::exchange(other.life_, nullptr));
    return *this;
  }
  ~HandleBase() { Release(life_); }

  bool IsAlive() const { return life_ && life_->alive; }
  [[noreturn]] static void FailEmpty(const char* where);

 private:
  friend class Trackable;

  static void Release(Trackable::Life* life);

  Trackable::Life* life_ = nullptr;
};

template <class T>
class Handle : public HandleBase {
 public:
  using Target = T;

  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target) : HandleBase(static_cast<T*>(target)), target_(target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return IsAlive() ? target_ : nullptr; }
  operator T*() const { return get(); }

  // Using an empty handle is a bug, and ends the program with a line that says so.
  T* operator->() const {
    if (!IsAlive()) FailEmpty(__PRETTY_FUNCTION__);
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
};

// A reference that a layout may leave unbound. A plain Handle in a field list must be bound.
template <class T>
class OptionalHandle : public Handle<T> {
 public:
  using Handle<T>::Handle;
  OptionalHandle(const Handle<T>& handle) : Handle<T>(handle) {}
};

}  // namespace hexwatch
