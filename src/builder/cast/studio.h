// Takes the pictures of dolls, framed as content/cast/portraits.yaml says. It never changes once it is made, so any
// number of jobs may share it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "builder/cast/doll/wardrobe.h"
#include "builder/pictures/drawing.h"
#include "builder/pipeline/blob_cache.h"
#include "builder/pipeline/source_node.h"
#include "engine/render/sprite_atlas.h"

namespace hexwatch {

// A doll, standing as its portraits show it.
struct Sitter {
  Doll doll;
  DollPose stance;
  Where where;
};

class Studio {
 public:
  static constexpr char kFull[] = "FULL";

  explicit Studio(const SourceTree& sources);

  // `look` is a row of dolls.csv or enemies.csv. `variety` picks among the stances.
  Sitter Seat(const SourceNode& look, int promotion, int variety) const;
  // Names one of the sitter's pictures for the cache without drawing it.
  Recipe RecipeFor(const Sitter& sitter, std::string_view picture) const;

  std::vector<std::string> Closeups() const;
  const std::vector<std::string>& Expressions() const { return expressions_; }
  const SourceNode& Settings() const { return settings_; }

  // `kind` is one of the figures or close-ups.
  Drawing Portrait(const Sitter& sitter, const std::string& kind, const std::string& expression) const;
  // The whole figure, and for each expression a sprite of the same size that holds only the face.
  std::vector<SpriteSource> StorySprites(const Sitter& sitter) const;

  // `frame` is one of the rig's frames, or kMissileLayer.
  Drawing BattleDrawing(const Sitter& sitter, const std::string& frame) const;
  SpriteSource BattleSprite(const Sitter& sitter, const std::string& frame) const;

 private:
  Wardrobe wardrobe_;
  SourceNode settings_;
  std::string settings_text_;
  std::vector<std::string> expressions_;
};

}  // namespace hexwatch
