/*
 * Loads the shared material of all dolls and dresses single rows in it. The constructor fills the
 * maps in order of dependence, and Dress then gathers a row's parts, its body's, their companions
 * and those of the rank, and sets the palette and style. Dolls, bodies and poses hold pointers
 * into the maps here, so the wardrobe must outlive them. Each doll also gets a recipe key, made
 * from the shared digest and all that is particular to it.
 */
#include "builder/cast/doll/wardrobe.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "builder/pipeline/blob_cache.h"
#include "builder/pipeline/source_tree.h"
#include "engine/core/numbers.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

constexpr char kFolder[] = "cast/wardrobe";
constexpr char kPartsFolder[] = "cast/wardrobe/parts";
constexpr char kRigsFolder[] = "cast/wardrobe/rigs";
constexpr std::string_view kColourSuffix = "_colour";

}  // namespace

Wardrobe::Wardrobe(const SourceTree& sources) {
  LoadColours(sources.Load("cast/wardrobe/colours.yaml"));
  // Needs the paints, which each shape is checked against, so the colours are loaded before this.
  for (const std::string& file : sources.Find(kPartsFolder, ".svg")) parts_.Load(file, sources.Read(file), paints_);
  for (const std::string& file : sources.Find(kRigsFolder, ".yaml")) {
    // The poses of a rig may wear parts, so all parts must be in place by now.
    rigs_.emplace(NameBelow(kRigsFolder, file), DollRig(sources.Load(file), parts_));
  }
  CheckLayers();

  const SourceNode bodies = sources.Load("cast/wardrobe/bodies.yaml");
  for (const SourceNode& body : bodies.Members()) LoadBody(body);
  const SourceNode ranks = sources.Load("cast/wardrobe/ranks.yaml");
  for (const SourceNode& rank : ranks.Items()) ranks_.push_back({PartsOf(rank["parts"]), ColourOf(rank["trim"])});
  // Walks the poses of the rigs, so it has to come after they are loaded.
  digest_ = DigestOfWhatAllShare(sources);
}

// A doll's own parts are left out, so that redrawing a hat renders only those who wear it again.
std::string Wardrobe::DigestOfWhatAllShare(const SourceTree& sources) const {
  Recipe digest("wardrobe");
  for (const std::string& file : sources.Find(kFolder, ".yaml")) digest.Add(sources.Read(file));
  for (const auto& [rig_name, rig] : rigs_) {
    for (const auto& [pose_name, pose] : rig.Poses()) {
      // Parts worn by a pose never enter a doll's own list, so Dress would not notice that one was
      // redrawn.
      for (const DollPart* part : pose.wear) digest.Add(part->digest);
    }
  }
  return digest.Key();
}

void Wardrobe::LoadColours(const SourceNode& file) {
  // A colour may be given by the name of one read before it. Paints can use all the names, but not
  // each other's.
  for (const SourceNode& colour : file["colours"].Members()) colours_[colour.key] = ColourOf(colour);
  for (const SourceNode& paint : file["paints"].Members()) paints_.Set(paint.key, ColourOf(paint));
}

void Wardrobe::LoadBody(const SourceNode& node) {
  node.AllowOnly({"rig", "style", "parts", "build", "pivots"});
  const auto rig = rigs_.find(node["rig"].Text());
  if (rig == rigs_.end()) node["rig"].Fail("there is no such rig");
  DollBody body{.rig = &rig->second, .parts = PartsOf(node["parts"]), .style = node.TextOr("style", "")};
  // The build is written like a pose, so its joints are checked against the rig in the same way.
  if (const SourceNode* build = node.Find("build")) body.build = body.rig->ReadPose(*build, parts_);
  for (const SourceNode& pivot : node["pivots"].Members()) body.pivots[pivot.key] = ReadPoint(pivot);
  bodies_[node.key] = std::move(body);
}

// A misspelt layer would otherwise just not be drawn.
void Wardrobe::CheckLayers() const {
  // The missile layer counts as drawn even if no rig lists it. For the others, one rig that has
  // the layer is enough.
  std::set<std::string> drawn{kMissileLayer};
  for (const auto& [name, rig] : rigs_) {
    for (const DollRig::Layer& layer : rig.Layers()) drawn.insert(layer.name);
  }
  for (const auto& [name, part] : parts_.All()) {
    for (const auto& [layer, shape] : part.layers) {
      if (!drawn.contains(layer)) throw ContentError(part.where, fmt::format("no rig has the layer {}", layer));
    }
  }
}

Color Wardrobe::ColourOf(const SourceNode& node) const {
  // Names come before hex codes.
  if (const auto named = colours_.find(node.Text()); named != colours_.end()) return named->second;
  const std::optional<Color> colour = Color::FromHex(node.Text());
  if (!colour) node.Fail(fmt::format("there is no colour {}", node.Text()));
  return *colour;
}

std::vector<const DollPart*> Wardrobe::PartsOf(const SourceNode& list) const {
  std::vector<const DollPart*> parts;
  for (const SourceNode& name : list.Items()) parts.push_back(&parts_.Get(name.Text(), name.where));
  return parts;
}

void Wardrobe::AddCompanions(std::vector<const DollPart*>& parts) const {
  // Goes by index because the list grows underway, which lets companions bring companions of their
  // own. It ends because a category that is already present is never added: "hair/bob" is skipped
  // if the doll has any part of "hair".
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (const std::string& name : parts[i]->companions) {
      const DollPart& companion = parts_.Get(name, parts[i]->where);
      if (std::ranges::count(parts, companion.category, &DollPart::category) == 0) parts.push_back(&companion);
    }
  }
}

Doll Wardrobe::Dress(const SourceNode& row, int promotion) const {
  const auto body = bodies_.find(row["body"].Text());
  if (body == bodies_.end()) row.Fail(fmt::format("there is no body {}", row["body"].Text()));
  Doll doll{.body = &body->second, .palette = paints_, .style = body->second.style};
  Recipe recipe(digest_);

  // The row's own parts come first, so that what they bring with them wins over what the body does.
  for (const SourceNode& cell : row.Members()) {
    // The key stays out of the recipe, so rows that are otherwise alike get the same one.
    if (cell.key == "key") continue;
    recipe.Add(cell.key).Add(cell.Text());
    if (cell.key.ends_with(kColourSuffix)) {
      // A column "hair_colour" sets the paint "hair", in this doll's copy of the palette only.
      doll.palette.Set(cell.key.substr(0, cell.key.size() - kColourSuffix.size()), ColourOf(cell));
    } else if (cell.key == "extras") {
      for (const std::string& name : Split(cell.Text(), ' ')) doll.parts.push_back(&parts_.Get(name, cell.where));
    } else if (cell.key != "body") {
      // The column is the category: "bob" under "hair" asks for "hair/bob".
      doll.parts.push_back(&parts_.Get(cell.key + "/" + cell.Text(), cell.where));
    }
  }
  doll.parts.insert(doll.parts.end(), doll.body->parts.begin(), doll.body->parts.end());
  AddCompanions(doll.parts);
  // The last part with a style decides; without one, the body's style stands.
  for (const DollPart* part : doll.parts) {
    if (!part->style.empty()) doll.style = part->style;
  }

  if (!InRange(promotion, ranks_)) row.Fail(fmt::format("there is no rank {}", promotion + 1));
  const RankDress& rank = ranks_[promotion];
  // Added after the companions and the style are settled, so a rank's parts bring no companions
  // and do not change the style.
  doll.parts.insert(doll.parts.end(), rank.parts.begin(), rank.parts.end());
  // Set last, so the rank's trim replaces one from the row.
  doll.palette.Set("trim", rank.trim);
  // The cells only name the parts; the digests make the key change when a drawing does.
  for (const DollPart* part : doll.parts) recipe.Add(part->digest);
  doll.recipe = recipe.Add(promotion).Key();
  return doll;
}

}  // namespace hexwatch
