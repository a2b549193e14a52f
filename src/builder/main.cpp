// hexwatch-content: builds content/ into what the game and the server read. See docs/content.md.

#include <fmt/core.h>

#include <sched.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <thread>

#include "builder/steps.h"
#include "engine/core/files.h"

namespace hexwatch {
namespace {

constexpr const char* kStampFile = ".built";

// While the sources, this program and the output all stay as they are, there is nothing to do.
std::string Stamp(const std::string& inputs, const BuildOptions& options) {
  return inputs + SourceTree(options.out).Fingerprint();
}

int Run(const BuildOptions& options) {
  const Path stamp_file = options.out / kStampFile;
  const std::string inputs = SourceTree(options.source).Fingerprint() + FileFingerprint("/proc/self/exe");
  if (options.sheets.empty() && ReadFile(stamp_file) == Stamp(inputs, options)) return EXIT_SUCCESS;

  remove(stamp_file);
  const std::vector<std::string> problems = BuildContent(options);
  for (const std::string& problem : problems) {
    fmt::print(stderr, "{}\n", (options.source / problem).string());
  }
  if (!problems.empty()) return EXIT_FAILURE;
  return WriteFile(stamp_file, Stamp(inputs, options)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The cores that this process may run on, which under taskset or in a container can be fewer than the machine's.
int UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void ShowProgress(int done, int total) {
  fmt::print("Building the content: {} of {}\n", done, total);
  std::fflush(stdout);
}

}  // namespace
}  // namespace hexwatch

int main(int argc, char** argv) try {
  hexwatch::BuildOptions options;
  options.threads = hexwatch::UsableCores();
  options.progress = hexwatch::ShowProgress;

  CLI::App command("Builds the resources, the catalogue and the masters of Hexwatch.");
  command.add_option("--source", options.source, "The content folder")->required()->check(CLI::ExistingDirectory);
  command.add_option("--out", options.out, "Where the built content goes")->required();
  command.add_option("--cache", options.cache, "The cache; HEXWATCH_CONTENT_CACHE overrides it")->required();
  command.add_option("--sheets", options.sheets, "Also writes contact sheets into this folder");
  command.add_option("-j,--jobs", options.threads, "Worker threads")->check(CLI::PositiveNumber);
  CLI11_PARSE(command, argc, argv);
  if (const char* cache = std::getenv("HEXWATCH_CONTENT_CACHE")) options.cache = cache;
  return hexwatch::Run(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "hexwatch-content: {}\n", error.what());
  return EXIT_FAILURE;
}
