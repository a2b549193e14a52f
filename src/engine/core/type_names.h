// The names of types and enumerators, taken from the compiler, so that layouts can use them without a second list.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace hexwatch {
namespace type_names_detail {

// The last identifier of the template argument in a signature that ends "... = a::b::Name]".
constexpr std::string_view LastName(std::string_view signature) {
  signature.remove_suffix(1);
  const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
  const bool is_number = name.front() == '-' || (name.front() >= '0' && name.front() <= '9');
  return is_number ? std::string_view() : name;
}

template <class T>
constexpr const char* TypeSignature() {
  return __PRETTY_FUNCTION__;
}

template <auto Value>
constexpr const char* ValueSignature() {
  return __PRETTY_FUNCTION__;
}

inline constexpr int kNamedValues = 48;

template <class Enum, int... Values>
constexpr std::array<const char*, kNamedValues> Signatures(std::integer_sequence<int, Values...>) {
  return {ValueSignature<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto kSignatures = Signatures<Enum>(std::make_integer_sequence<int, kNamedValues>());

std::optional<int> FindEnumerator(const std::array<const char*, kNamedValues>& signatures, std::string_view name);

}  // namespace type_names_detail

// Without its namespace.
template <class T>
constexpr std::string_view TypeName() {
  return type_names_detail::LastName(type_names_detail::TypeSignature<T>());
}

// The name of an enumerator from 0 to 47; empty for any other value.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  using namespace type_names_detail;
  const auto index = static_cast<long long>(value);
  return index >= 0 && index < kNamedValues ? LastName(kSignatures<Enum>[index]) : std::string_view();
}

// The enumerator from 0 to 47 of that name. Case and underscores do not count: "out_quad" finds `OutQuad`.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const auto index = type_names_detail::FindEnumerator(type_names_detail::kSignatures<Enum>, name);
  return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

}  // namespace hexwatch
