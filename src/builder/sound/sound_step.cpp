/*
 * Turns the ABC tunes and the layered effects into published Ogg clips, and collects the names
 * under which they are listed. Encoding runs in spawned jobs behind a cache, while names and
 * addresses are declared and referred to at once. So a name may point to a clip that is still
 * being made; the reference check at the end of the build settles whether it exists.
 */
#include "builder/sound/sound_step.h"

#include "assets/asset_lists.h"
#include "assets/resource_manager.h"
#include "builder/pipeline/build.h"
#include "builder/sound/synthesiser.h"
#include "builder/sound/tune.h"
#include "engine/core/codec.h"

namespace hexwatch {
namespace {

constexpr float kTuneLoudness = 0.1f;
constexpr float kEffectLoudness = 0.09f;
constexpr std::string_view kLoopsFolder = "sound/music/";

std::string AddressOf(const std::string& clip) { return "Sound/" + clip; }

std::string EncodeTune(const std::string& abc, const std::string& file) {
  Tune tune = PlayTune(abc, file);
  const bool loops = file.starts_with(kLoopsFolder);
  // Folding adds samples up and so must come before the levelling. The silence threshold is
  // absolute, so trimming comes after it. A loop keeps its quiet end, for a cut there would break
  // its beat.
  if (loops) FoldIntoLoop(tune.samples, tune.seconds);
  Level(tune.samples, kTuneLoudness);
  if (!loops) TrimSilence(tune.samples);
  return EncodeOgg(tune.samples);
}

std::string EncodeEffect(const SourceNode& layers) {
  Samples samples = Synthesise(layers);
  Level(samples, kEffectLoudness);
  return EncodeOgg(samples);
}

void PublishClip(Build& build, const std::string& clip, const Recipe& recipe, const Where& where,
                 std::function<std::string()> encode) {
  // The job may outlive this call and so holds copies, but `build` is held by reference and must
  // last until the jobs end.
  build.Spawn(where, [=, &build, encode = std::move(encode)] {
    build.Publish(Destination::Address(AddressOf(clip)).As(".ogg"), build.Cache().Get(recipe, encode), where);
  });
}

}  // namespace

void BuildSounds(Build& build) {
  const SourceTree& sources = build.Sources();
  for (const std::string& file : sources.Find("sound", ".abc")) {
    const std::string abc = sources.Read(file);
    // The file name belongs in the recipe too, since its folder decides whether the tune is
    // encoded as a loop.
    PublishClip(build, NameBelow("sound", file), Recipe("tune 1").Add(file).Add(abc), {file},
                [=] { return EncodeTune(abc, file); });
  }

  AudioFileList list;
  const auto add_name = [&](std::string_view kind, auto& names, const SourceNode& entry, const std::string& clip) {
    build.Declare(kind, entry.key, entry.where);
    build.Refer("address", AddressOf(clip), entry.where);
    names[entry.key] = AddressOf(clip);
  };
  const SourceNode effects = sources.Load("sound/effects.yaml");
  for (const SourceNode& effect : effects.Members()) {
    // An effect keyed Hit becomes the clip effects/hit, while its name in the list stays Hit.
    const std::string clip = "effects/" + ToLower(effect.key);
    PublishClip(build, clip, Recipe("effect 1").Add(effect.ToJson().Dump()), effect.where,
                [effect] { return EncodeEffect(effect); });
    add_name("effect", list.se_file_dic, effect, clip);
  }
  const SourceNode names = sources.Load("sound/names.yaml");
  names.AllowOnly({"music", "effects"});
  for (const SourceNode& name : names["music"].Members()) {
    add_name("music", list.bgm_file_dic, name, name.Text());
  }
  for (const SourceNode& name : names["effects"].Members()) {
    add_name("effect", list.se_file_dic, name, name.Text());
  }
  build.Publish(Destination::Address(ResourceManager::ASSET_NAME_AUDIO_FILE_LIST), ToJson(list), names.where);
}

}  // namespace hexwatch
