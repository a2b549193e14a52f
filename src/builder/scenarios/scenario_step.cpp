/*
 * Takes each chapter file through parsing, label declarations, asset references and publishing,
 * then checks all chapters against one another. Problems are reported to the build and not thrown
 * here, so a chapter with problems still passes through the later steps and one run can show many
 * of them. Parsed chapters are collected on the way because the last check needs the whole set.
 */
#include "builder/scenarios/scenario_step.h"

#include <filesystem>

#include "builder/pipeline/build.h"
#include "engine/novel/scenario.h"

namespace hexwatch {
namespace {

constexpr std::string_view kFolder = "scenarios";
constexpr std::string_view kSuffix = ".txt";
constexpr std::string_view kAddressFolder = "Scenario/";
// Where the story scene looks for its pictures.
constexpr std::string_view kBackgrounds = "Texture/BG/";
constexpr std::string_view kPictures = "Texture/Picture/";

// Registers what a chapter uses, each with the line that uses it. A background "forest" becomes a
// reference to the address "Texture/BG/forest", while sounds and characters are referred to by
// bare name under their own kind.
void ReferToAssets(Build& build, const std::string& file, const ScenarioChapter& chapter) {
  using Kind = ScenarioAsset::Kind;
  for (const ScenarioAsset& asset : chapter.Assets()) {
    const Where where{file, asset.line};
    switch (asset.kind) {
      case Kind::Background:
        build.Refer("address", std::string(kBackgrounds) + asset.name, where);
        break;
      case Kind::Picture:
        build.Refer("address", std::string(kPictures) + asset.name, where);
        break;
      // One use of a character needs two things to exist: the character, and the expression held
      // in `detail`.
      case Kind::Character:
        build.Refer("story character", asset.name, where);
        build.Refer("expression", asset.detail, where);
        break;
      case Kind::Music:
        build.Refer("music", asset.name, where);
        break;
      // Both kinds draw on the same set of names, "effect".
      case Kind::Effect:
      case Kind::Ambience:
        build.Refer("effect", asset.name, where);
        break;
    }
  }
}

}  // namespace

void BuildScenarios(Build& build) {
  std::vector<ScenarioChapter> chapters;
  std::vector<std::string> files;
  for (const std::string& file : build.Sources().Find(kFolder, kSuffix)) {
    const std::string text = build.Sources().Read(file);
    const std::string name = std::filesystem::path(file).stem().string();
    ParsedChapter parsed = ParseScenarioChapter(text, file);
    for (const ScenarioProblem& problem : parsed.problems) build.Errors().Report({file, problem.line}, problem.message);
    if (parsed.chapter.scenarios.empty()) build.Errors().Report({file, 1}, "a chapter without a label");
    for (const Scenario& scenario : parsed.chapter.scenarios) {
      build.Declare("scenario label", scenario.label, {file, scenario.line});
    }
    ReferToAssets(build, file, parsed.chapter);
    // The source text is stored unchanged. Only the stem enters the address, so subfolders drop
    // out: "scenarios/one/intro.txt" goes to "Scenario/intro".
    build.Publish(Destination::Address(std::string(kAddressFolder) + name).As(kSuffix), build.Cache().Store(text),
                  {file});
    // Moving the chapter empties `parsed`, so this has to stay after every step that reads it.
    chapters.push_back(std::move(parsed.chapter));
  }
  for (const auto& [file, problem] : CheckScenarioChapters(chapters)) {
    build.Errors().Report({file, problem.line}, problem.message);
  }
}

}  // namespace hexwatch
