// A JSON value. Objects keep their keys in order, and whole numbers never pass through a double. Asking a value for
// something that it is not gives an empty answer, never a crash. codec.h converts between values and records.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/result.h"

namespace hexwatch {

class Json {
 public:
  enum class Type : std::uint8_t { Null, Bool, Integer, Real, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  static constexpr int kMaxDepth = 128;

  Json();
  Json(bool value);
  Json(double value);
  Json(float value);  // Written with the digits of a float: 0.1f is "0.1".
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  template <std::integral T>
  Json(T value) : Json(static_cast<std::int64_t>(value), std::is_unsigned_v<T>) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::vector<Member> members = {});

  // Fails on malformed text and on nesting deeper than kMaxDepth.
  static Result<Json> Parse(std::string_view text);
  // Compact text. Bytes that are not UTF-8 are replaced, and numbers that are not finite become null.
  std::string Dump() const;

  Type type() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Bool; }
  bool IsInteger() const { return type_ == Type::Integer; }
  bool IsNumber() const { return type_ == Type::Integer || type_ == Type::Real; }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }

  bool AsBool() const { return IsBool() && integer_ != 0; }
  std::int64_t AsInteger() const { return IsInteger() ? integer_ : 0; }
  double AsReal() const { return real_; }
  const std::string& AsString() const { return string_; }
  // True for a whole number above the signed range; AsInteger then holds its bits.
  bool IsAboveSignedRange() const { return IsInteger() && integer_ < 0 && real_ > 0; }

  const std::vector<Json>& items() const { return items_; }
  std::vector<Json>& items() { return items_; }
  // Makes this an array if it is not one.
  void Append(Json item);

  const std::vector<Member>& members() const { return members_; }
  std::vector<Member>& members() { return members_; }
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // The member, or a null value.
  const Json& operator[](std::string_view key) const;
  // Replaces or appends a member. Makes this an object if it is not one.
  Json& Set(std::string_view key, Json value);
  // Removes a member and answers it, or a null value.
  Json Take(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  Json(std::int64_t bits, bool is_unsigned);

  Type type_ = Type::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string string_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

}  // namespace hexwatch
