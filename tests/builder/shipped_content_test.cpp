// The content that ships, built as the target `content` builds it. The first build on a new machine shows its progress
// and nothing else, so that a newcomer sees no fault where there is none.

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "builder/steps.h"
#include "engine/core/files.h"

namespace hexwatch {
namespace {

using testing::IsEmpty;

// The checkout's own cache, which its build has filled: the test then costs seconds, and the checks that no cache
// skips, those of the skills and the layouts among them, run in full.
Path SharedCache(const Path& checkout) {
  const char* cache = std::getenv("HEXWATCH_CONTENT_CACHE");
  return cache ? Path(cache) : checkout / "build" / "content-cache";
}

TEST(ShippedContentTest, BuildsWithoutAProblemOrALineInTheLog) {
  const Path checkout = ProgramFolder().parent_path() / "source";
  const TemporaryFolder out;
  const BuildOptions options{.source = checkout / "content",
                             .out = out.path() / "hexwatch",
                             .cache = SharedCache(checkout),
                             .threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};

  testing::internal::CaptureStderr();
  const std::vector<std::string> problems = BuildContent(options);
  const std::string logged = testing::internal::GetCapturedStderr();

  EXPECT_THAT(problems, IsEmpty());
  EXPECT_EQ(logged, "") << "the content build writes only its progress";
}

}  // namespace
}  // namespace hexwatch
