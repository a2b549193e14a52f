/*
 * Turns the command line into play options and runs one script, line by line, against a fresh
 * playthrough. Each line is expanded by the vocabulary, split into words and run as a command, and
 * all of them share that playthrough's state. The first script failure ends the run: it is
 * reported with the line it arose in and, when the game is running, with what the screen shows.
 * The exit code tells success from failure.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "play/driver/screen_probe.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

void ReportFailure(Playthrough& play, const ScriptLine& line, const char* reason) {
  fmt::print(stderr, "{}: {}\n  FAILED: {}\n", line.where, line.text, reason);
  // Without a running game there is no screen to describe or picture.
  if (!play.IsRunning()) return;
  fmt::print(stderr, "{}", DescribeScreen());
  if (!play.options().shots_folder.empty()) play.TakePicture("failure");
}

// How the run went in real time and memory.
void Report(const Playthrough& play) {
  const LongestStep& longest = play.longest_step();
  fmt::print("longest step: {:.1f} ms, step {} in {}\npeak memory: {} MB\n", longest.milliseconds, longest.step,
             longest.scene.empty() ? "no scene" : longest.scene, PeakResidentMemory() / (1024 * 1024));
}

int Play(const Path& file, const PlayOptions& options, bool report) {
  Playthrough play(options);
  const Vocabulary vocabulary(play.server());
  // Declared outside the try so that the handler can name the place, even when ReadScript fails
  // before any line is current.
  ScriptLine current{file.string(), "(reading the script)"};
  try {
    for (const ScriptLine& line : ReadScript(file)) {
      // Set before Expand, so a failure in expanding is also put down to this line.
      current = line;
      Words words(vocabulary.Expand(line.text));
      vocabulary.Run(play, words);
    }
    current = {file.string(), "(at the end)"};
    play.Finish();
    if (report) Report(play);
  } catch (const ScriptFailure& failure) {
    ReportFailure(play, current, failure.what());
    return EXIT_FAILURE;
  }
  fmt::print("{}: passed\n", file.string());
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace hexwatch::play

int main(int argc, char** argv) {
  hexwatch::play::PlayOptions options;
  std::string file;
  // Starts from the default size and is copied back after parsing: `--size 1280x720` splits at the
  // x into 1280 and 720.
  std::vector<int> size{options.screen_size.x, options.screen_size.y};
  const std::map<std::string, std::string> device_languages{{"jp", "ja"}, {"en", "en"}, {"cn", "zh"}};

  CLI::App parser("Plays a script against the whole game, without a window.", "hexwatch-play");
  parser.add_option("FILE", file, "The script")->required();
  parser.add_option("--shots", options.shots_folder, "Keep the pictures in this folder")->type_name("DIR");
  parser.add_option("--lang", options.device_language, "The device's language")
      ->transform(CLI::CheckedTransformer(device_languages));
  parser.add_option("--size", size, "The screen's size")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::PositiveNumber)
      ->type_name("WxH");
  parser.add_option("--seed", options.seed, "The seed of the game and the server");
  bool report = false;
  parser.add_flag("--report", report, "Tell the longest step in real time and the peak memory");
  parser.add_option("--data-dir", options.data_folder, "Keep the game's and the server's files here, across runs")
      ->type_name("DIR");
  parser.add_option("--monkey", options.monkey_actions, "Actions of every monkey line, in place of the script's")
      ->type_name("N");
  // Returns from main on a bad option or on `--help`, so nothing below runs then.
  CLI11_PARSE(parser, argc, argv);

  options.screen_size = {size[0], size[1]};
  return hexwatch::play::Play(file, options, report);
}
