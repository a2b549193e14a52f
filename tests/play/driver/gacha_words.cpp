// Opening the gacha, the shop and the result of a draw without Home, reading how the draw's presentation stands, and
// looking for what must not be kept.

#include <filesystem>
#include <set>

#include "engine/core/files.h"
#include "engine/core/type_names.h"
#include "framework/common/common_scene.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "play/driver/short_cut.h"
#include "play/driver/vocabulary.h"
#include "scenes/gacha_shop/gacha/bar_visual.h"
#include "scenes/gacha_shop/gacha/gacha_performance.h"
#include "scenes/gacha_shop/gacha/gacha_visual.h"
#include "scenes/gacha_shop/gacha/scout_scene.h"
#include "scenes/gacha_shop/result/gacha_result.h"
#include "scenes/gacha_shop/result/gacha_result_scene.h"

namespace hexwatch::play {
namespace {

void Await(Playthrough& play, auto holds, std::string_view otherwise) {
  play.StepUntilClear([&] { return std::string(holds() ? "" : otherwise); });
}

void Begin(Playthrough& play) { play.IsRunning() ? AwaitTransfers(play) : StartPastTitle(play); }

// "open SCENE [NAME VALUE]...": ends what is open and adds that scene with those parameters.
void OpenScene(Playthrough& play, Words& words) {
  Begin(play);
  const std::string scene = words.Take();
  Params params;
  while (!words.empty()) {
    const std::string name = words.Take();
    params.Set(name, words.Take());
  }
  FadeManager::Off();
  CommonScene::HideDialog();
  // A scene that was still loading arrives later, and is ended then.
  std::set<std::string> ending;
  Await(
      play,
      [&] {
        for (const std::string& open : SceneManager::getAllSceneDuringStartup()) {
          if (open != scene_name::kCommon && ending.insert(open).second) SceneManager::EndScene(open);
        }
        return SceneManager::getAllSceneDuringStartup().size() == 1;
      },
      "the open scenes have not ended");
  SceneManager::AddScene(scene, params);
  Await(
      play, [&] { return SceneManager::GetActiveSceneName() == scene; }, "the scene has not opened");
}

// "present UNIT... [rankup] [owned]": shows those units as a battle's result does.
void PresentUnits(Playthrough& play, Words& words) {
  Begin(play);
  HandOver::KeepGachaData& shown = Common().keepGachaData;
  shown = {};
  bool owned = false;
  while (!words.empty()) {
    if (words.TakeIf("rankup")) {
      shown.IsRankup = true;
    } else if (words.TakeIf("owned")) {
      owned = true;
    } else {
      shown.GachaResultList.push_back(UnitID{words.TakeInteger()});
    }
  }
  shown.RankList.assign(shown.GachaResultList.size(), shown.IsRankup ? 2 : 1);
  shown.IsNewList.assign(shown.GachaResultList.size(), !owned);
  SceneManager::AddScene(scene_name::kGachaResult);
  Await(
      play, [] { return SceneManager::GetSceneBase(scene_name::kGachaResult) != nullptr; }, "no result is shown");
}

GachaResult* Overlay() {
  auto* scene = dynamic_cast<GachaResultScene*>(SceneManager::GetSceneBase(scene_name::kGachaResult));
  return scene ? scene->mGachaResult.get() : nullptr;
}

// "sectionN" while section N of the draw's presentation runs, "tap" while it waits to begin, "end" while it waits to be
// left, and empty when none is shown.
std::string PresentationState() {
  auto* scout = dynamic_cast<ScoutScene*>(SceneManager::GetSceneBase(scene_name::kScout));
  if (!scout || !scout->mGachaPerformance || !scout->mGachaPerformance->object().IsActiveInHierarchy()) return {};
  const gacha::GachaPerformance& performance = *scout->mGachaPerformance;
  if (performance.IsWaitingInput()) return "end";
  const gacha::BarVisual* bar = performance.mGachaVisual ? performance.mGachaVisual->mBarVisual.get() : nullptr;
  if (!bar) return {};
  return bar->IsTweening() ? "section" + std::to_string(bar->SectionNumber() - 1) : "tap";
}

// "unwritten TEXT": no file of the game or the server holds it, such as a card's number after a payment.
void Unwritten(Playthrough& play, Words& words) {
  const std::string text = words.Take();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(play.folder())) {
    if (!entry.is_regular_file()) continue;
    const std::optional<std::string> bytes = ReadFile(entry.path());
    if (bytes && bytes->find(text) != std::string::npos)
      throw ScriptFailure("the file " + entry.path().filename().string() + " holds it");
  }
}

}  // namespace

void AddGachaWords(Vocabulary& vocabulary) {
  vocabulary.commands["open"] = OpenScene;
  vocabulary.commands["present"] = PresentUnits;
  vocabulary.commands["unwritten"] = Unwritten;
  vocabulary.values["presentation"] = [](Words&) { return PresentationState; };
  // The result overlay's mode, such as SHOW_WAIT; empty while there is none.
  vocabulary.values["result"] = [](Words&) {
    return [] {
      const GachaResult* overlay = Overlay();
      return overlay ? std::string(EnumName(overlay->Mode())) : std::string();
    };
  };
  // The bloom's intensity on the overlay's camera, from 0; 10 is the flash. Empty while there is none.
  vocabulary.values["result_bloom"] = [](Words&) {
    return [] {
      const GachaResult* overlay = Overlay();
      return overlay ? fmt::format("{:g}", overlay->Bloom().intensity) : std::string();
    };
  };
}

}  // namespace hexwatch::play
