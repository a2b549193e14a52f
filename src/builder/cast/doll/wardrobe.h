// All that dolls are made of: colours, parts, rigs and bodies. It turns a row of content/cast/dolls.csv or
// enemies.csv into a doll, which points into the wardrobe.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "builder/cast/doll/doll.h"

namespace hexwatch {

class SourceTree;

class Wardrobe {
 public:
  explicit Wardrobe(const SourceTree& sources);
  Wardrobe(const Wardrobe&) = delete;
  Wardrobe& operator=(const Wardrobe&) = delete;

  // `promotion` is 0 for rank 1.
  Doll Dress(const SourceNode& row, int promotion) const;

 private:
  struct RankDress {
    std::vector<const DollPart*> parts;
    Color trim;
  };

  void LoadColours(const SourceNode& file);
  void LoadBody(const SourceNode& node);
  void CheckLayers() const;
  std::string DigestOfWhatAllShare(const SourceTree& sources) const;
  Color ColourOf(const SourceNode& node) const;
  std::vector<const DollPart*> PartsOf(const SourceNode& list) const;
  void AddCompanions(std::vector<const DollPart*>& parts) const;

  std::map<std::string, Color> colours_;
  DollPalette paints_;
  PartLibrary parts_;
  std::map<std::string, DollRig> rigs_;
  std::map<std::string, DollBody> bodies_;
  std::vector<RankDress> ranks_;
  std::string digest_;
};

}  // namespace hexwatch
