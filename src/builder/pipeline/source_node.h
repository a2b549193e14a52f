// A value read from a YAML or CSV source, which remembers its file and line. Whatever does not
// find what it asks for throws a ContentError that names the place.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "builder/pipeline/problems.h"

namespace hexwatch {

class Json;

struct SourceNode {
  // Plain is an unquoted scalar, which may also stand for a number or a truth value.
  enum class Kind { Empty, Plain, Quoted, List, Map };

  Kind kind = Kind::Empty;
  Where where;
  std::string key;  // Its name in the map that holds it.
  std::string scalar;
  std::vector<SourceNode> children;

  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const SourceNode* Find(std::string_view name) const;
  const SourceNode& operator[](std::string_view name) const;
  // The entries of a list and of a map; an empty node has none.
  const std::vector<SourceNode>& Items() const;
  const std::vector<SourceNode>& Members() const;
  // Refuses a map that has any other key.
  void AllowOnly(std::initializer_list<std::string_view> names) const;
  // A copy of this map without the keys, for rows that hold more than their record.
  SourceNode Without(std::initializer_list<std::string_view> names) const;

  const std::string& Text() const;
  int Int() const;
  float Float() const;
  bool Bool() const;
  std::string TextOr(std::string_view name, std::string_view fallback) const;
  float FloatOr(std::string_view name, float fallback) const;

  // Plain scalars become numbers and truth values where they look like one.
  Json ToJson() const;

  [[noreturn]] void Fail(const std::string& message) const;
};

SourceNode ParseYaml(const std::string& text, const std::string& file, int first_line = 1);

// A list with one map per row, keyed by the header line. Empty cells are left out, lines that
// start with # are comments, and a cell that starts with [ is a list, written as in YAML.
SourceNode ParseCsv(std::string_view text, const std::string& file);

}  // namespace hexwatch
