// The inputs that the fuzzers found worth keeping, each run through its target once: the crashes that were mended and a
// small corpus that reaches most of the code. tests/fuzz/NAME/ holds those of fuzz_NAME.
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "fuzz/targets.h"

namespace hexwatch::fuzz {
namespace {

class KeptCases : public testing::TestWithParam<Target> {
 protected:
  KeptCases() { Run::Quiet(); }
};

TEST_P(KeptCases, RunCleanly) {
  const Path folder = Path(HEXWATCH_SOURCE_DIR) / "tests/fuzz" / GetParam().name;
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(file.path().filename().string());
    const std::optional<std::string> input = ReadFile(file.path());
    ASSERT_TRUE(input);
    GetParam().run(*input);
    ++count;
  }
  EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptCases, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexwatch::fuzz
