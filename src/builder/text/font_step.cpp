/*
 * Cuts single faces out of the installed collections with HarfBuzz's subsetter and publishes each
 * cut wherever it is needed. BuildFonts calls PublishFont once per face; each call spawns one
 * task, which asks the build's cache for the cut, with CutFace as the way to make it, and
 * publishes the same bytes at each destination.
 */
#include "builder/text/font_step.h"

#include <hb-subset.h>

#include "assets/font_manager.h"
#include "builder/pipeline/build.h"
#include "builder/pipeline/owned.h"
#include "engine/core/files.h"

namespace hexwatch {
namespace {

constexpr const char* kSans = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kSerif = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc";
// A .ttc holds several fonts, picked by index. The faces share code points but draw many
// ideographs differently, so a wrong index still builds and shows another country's shapes.
constexpr unsigned kJapaneseFace = 0;
constexpr unsigned kChineseFace = 2;

// Names of other players are written in any of our languages, so every font has all their
// scripts: Latin to the symbols, punctuation and kana, the common ideographs, the wide forms.
constexpr std::pair<hb_codepoint_t, hb_codepoint_t> kCharacters[] = {
    {0x0020, 0x04FF}, {0x1E00, 0x2BFF}, {0x3000, 0x30FF}, {0x4E00, 0x9FFF}, {0xFF00, 0xFFFD}};
// Any other feature would pull in the shapes of other countries and of vertical writing.
constexpr hb_tag_t kFeatures[] = {HB_TAG('k', 'e', 'r', 'n'), HB_TAG('l', 'i', 'g', 'a'), HB_TAG('m', 'a', 'r', 'k')};

std::string CutFace(const char* collection, unsigned index) {
  const auto file = Owned<hb_blob_destroy>(hb_blob_create_from_file_or_fail(collection));
  if (!file) throw std::runtime_error("is missing; install fonts-noto-cjk");
  const auto face = Owned<hb_face_destroy>(hb_face_create(file.get(), index));
  const auto wanted = Owned<hb_subset_input_destroy>(hb_subset_input_create_or_fail());
  for (const auto& [first, last] : kCharacters) {
    hb_set_add_range(hb_subset_input_unicode_set(wanted.get()), first, last);
  }
  hb_set_t* features = hb_subset_input_set(wanted.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG);
  // A new input already holds HarfBuzz's default features; without clearing, the three would only
  // be added to them.
  hb_set_clear(features);
  for (const hb_tag_t feature : kFeatures) hb_set_add(features, feature);
  hb_subset_input_set_flags(wanted.get(), HB_SUBSET_FLAGS_NO_HINTING);

  const auto subset = Owned<hb_face_destroy>(hb_subset_or_fail(face.get(), wanted.get()));
  if (!subset) throw std::runtime_error("cannot be cut down");
  const auto bytes = Owned<hb_blob_destroy>(hb_face_reference_blob(subset.get()));
  // The length is passed because font data holds zero bytes, and the string copies the data before
  // the blob is released.
  return {hb_blob_get_data(bytes.get(), nullptr), hb_blob_get_length(bytes.get())};
}

void PublishFont(Build& build, const char* collection, unsigned index, std::vector<Destination> destinations) {
  const Where where{collection};
  build.Spawn(where, [=, &build, destinations = std::move(destinations)] {
    // The character ranges, features and flags are not in the recipe, so a change to them needs
    // another label than "font 1", or the cache may still give the old cut.
    const Recipe recipe = Recipe("font 1").Add(collection).Add(FileFingerprint(collection)).Add(index);
    const Blob font = build.Cache().Get(recipe, [&] { return CutFace(collection, index); });
    for (const Destination& destination : destinations) {
      build.Publish(destination.As(".otf"), font, where);
    }
  });
}

}  // namespace

void BuildFonts(Build& build) {
  const auto address = &Destination::Address;
  // English has no cut of its own: one Japanese cut serves both languages and the built-in
  // fallback.
  PublishFont(build, kSans, kJapaneseFace,
              {address(FontManager::JP_SANS_ASSET_PATH), address(FontManager::EN_SANS_ASSET_PATH),
               Destination::Resource("fonts/fallback")});
  PublishFont(build, kSerif, kJapaneseFace,
              {address(FontManager::JP_SERIF_ASSET_PATH), address(FontManager::EN_SERIF_ASSET_PATH)});
  PublishFont(build, kSans, kChineseFace, {address(FontManager::CN_SANS_ASSET_PATH)});
  PublishFont(build, kSerif, kChineseFace, {address(FontManager::CN_SERIF_ASSET_PATH)});
}

}  // namespace hexwatch
