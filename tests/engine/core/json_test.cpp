/*
 * Checks that records survive the trip from JSON text to fields and back, and what happens to
 * input that does not fit. Ordinary reading is lenient and keeps defaults, while StrictReader
 * collects a list of problems. The Sample record covers a base class, an enum, an optional, shared
 * parts and an ordered map.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"

namespace hexwatch {
namespace {

enum class Element { Fire, DeepWater };

struct Part {
  int weight = 7;
  FIELDS(weight)
};

struct Base {
  std::int64_t id = 0;
  FIELDS(id)
};

struct Sample : Base {
  float rate = 1;
  // The field is written under the key "class", without the underscore.
  std::string class_ = "none";
  Element element = Element::Fire;
  std::optional<std::vector<int>> slots;
  std::vector<std::shared_ptr<Part>> parts;
  OrderedMap<int, bool> flags;
  DERIVED_FIELDS(Base, rate, class_, element, slots, parts, flags)
};

TEST(Json, RecordsKeepTheirOrderAndEveryDigit) {
  // The id is 2^53 + 1, which a double cannot hold. Key 9 stands before key 2, so a sorted map
  // would change the text.
  const std::string text =
      R"({"id":9007199254740993,"rate":0.1,"class":"é\"\n","element":1,"slots":[],"parts":[{"weight":-3}],"flags":{"9":true,"2":false}})";
  const Result<Sample> sample = FromJsonText<Sample>(text);
  ASSERT_TRUE(sample);
  EXPECT_EQ(sample->id, 9007199254740993);
  EXPECT_EQ(ToJsonText(*sample), text);
  EXPECT_EQ(Json::Parse("18446744073709551615")->Dump(), "18446744073709551615");
}

TEST(Json, WhatDoesNotFitKeepsTheDefault) {
  // 4294967297 is 2^32 + 1 and would turn into element 1 if cut to 32 bits; 9223372036854775808 is
  // one past the largest int64. An unset optional is left out of the output.
  for (const char* text :
       {"{}", R"({"other":[1]})", R"({"id":null,"rate":null,"class":null,"slots":null,"parts":null})",
        R"({"id":"4","rate":"x","class":3,"element":"Air","slots":4,"parts":{},"flags":[]})",
        R"({"id":1.5,"element":4294967297})", R"({"id":9223372036854775808})"}) {
    const Result<Sample> sample = FromJsonText<Sample>(text);
    ASSERT_TRUE(sample) << text;
    EXPECT_EQ(ToJsonText(*sample), R"({"id":0,"rate":1,"class":"none","element":0,"parts":[],"flags":{}})") << text;
  }
}

TEST(Json, BadTextIsAnErrorThatDoesNotQuoteIt) {
  // A million open brackets must give an error, not exhaust the stack.
  for (const std::string& text : {std::string(), std::string("{\"id\":"), std::string("{\"secret\xff\":1}"),
                                  std::string("{} secret"), std::string("[]"), std::string(1'000'000, '[')}) {
    const Result<Sample> sample = FromJsonText<Sample>(text);
    EXPECT_FALSE(sample) << text.substr(0, 20);
    EXPECT_THAT(sample.error(), testing::Not(testing::HasSubstr("secret")));
  }
}

TEST(Json, AuthoredSourcesAreReadStrictly) {
  StrictReader reader;
  Sample sample;
  // Strict reading still accepts a number for a string and an enum name in snake case.
  FromJson(*Json::Parse(R"({"class":12,"element":"deep_water","rate":"fast","parts":[{"wieght":1}]})"), sample, reader);
  EXPECT_EQ(sample.class_, "12");
  EXPECT_EQ(EnumName(sample.element), "DeepWater");
  EXPECT_THAT(reader.problems,
              testing::ElementsAre("rate: expected a number, found \"fast\"", "unknown field 'wieght'"));
}

TEST(Fields, DeepCopySharesNothingAndFieldsAreFoundByName) {
  Sample sample;
  sample.parts = {std::make_shared<Part>()};
  // The copy is a temporary with its own Part, so the original keeps 7.
  DeepCopy(sample).parts[0]->weight = 1;
  EXPECT_EQ(sample.parts[0]->weight, 7);

  EXPECT_EQ(FindField(sample, "id").As<std::int64_t>(), &sample.id);
  // Asking for the wrong type gives null, not a converted value.
  EXPECT_EQ(FindField(sample, "rate").As<int>(), nullptr);
  EXPECT_FALSE(FindField(sample, "missing"));
}

}  // namespace
}  // namespace hexwatch
