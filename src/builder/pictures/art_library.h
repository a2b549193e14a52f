// The drawings under content/art, named by their path without ".svg", and what they share. A
// drawing may use, as if they were its own:
//   - any element with an id in content/art/shared (href="#hex", fill="url(#gold)"),
//   - the style classes defined there,
//   - any other drawing, as <image href="art:backgrounds/meadow" .../>.
// A template is a drawing with {blanks}, which whoever asks for it fills in; an <image> does so
// with "art:items/potion?tone=red&amp;glyph=heart".
// Safe to use from any thread.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "builder/pictures/drawing.h"

namespace hexwatch {

class SourceTree;

// What to put in place of each {blank} of a template, as plain text.
using Blanks = std::map<std::string, std::string>;

class ArtLibrary {
 public:
  using Maker = std::function<Drawing(const Blanks&)>;

  // Reads the sources. A file whose root has `data-sheet` holds many drawings: each nested <svg>
  // with a `data-name` counts as a file of that name in the same folder.
  void Load(const SourceTree& sources, Problems& problems);

  // Offers a generated drawing to the steps and drawings that come later.
  void Add(const std::string& path, Drawing drawing);

  // The same for one that is only drawn when it is asked for, with whatever blanks the asker gives.
  void AddMaker(const std::string& path, Maker maker);

  bool Has(const std::string& path) const;
  // The paths of all drawings in or below the folder.
  std::vector<std::string> List(std::string_view folder) const;

  // The drawing, complete with all it uses. `asked_at` is blamed if there is none.
  Drawing Get(const std::string& path, const Where& asked_at, const Blanks& blanks = {}) const;
  // Pastes into a generated drawing what it uses of the library.
  Drawing Complete(Drawing drawing) const;

 private:
  void LoadShared(const Drawing& file);
  void LoadSheet(const std::string& folder, const Drawing& file);
  Drawing Source(const std::string& path, const Where& asked_at, const Blanks& blanks) const;
  Drawing Complete(Drawing drawing, int depth) const;
  std::string SharedElementsFor(const Drawing& drawing) const;

  mutable std::mutex mutex_;
  std::map<std::string, Drawing> drawings_;
  std::map<std::string, Maker> makers_;
  std::map<std::string, std::string, std::less<>> shared_elements_;
  std::string shared_style_;
};

}  // namespace hexwatch
