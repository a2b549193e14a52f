// Takes charge of an object of a C library: Owned<cairo_destroy>(cairo_create(surface)).
#pragma once

#include <memory>

namespace hexwatch {

template <auto Destroy, class T>
auto Owned(T* object) {
  return std::unique_ptr<T, decltype(Destroy)>(object, Destroy);
}

}  // namespace hexwatch
