/*
 * Collects SVG art from the sources and hands it out as self-contained drawings. Loading sorts
 * files into shared elements, sheets of several drawings and single drawings. A request takes a
 * drawing from a maker or a stored template, fills its blanks, copies in the shared elements it
 * refers to and replaces embedded art with data URLs, recursively. The mutex covers drawings and
 * makers but not the shared elements and style, so Load has to finish before other threads ask for
 * drawings.
 */
#include "builder/pictures/art_library.h"

#include <algorithm>
#include <set>

#include "builder/pictures/svg_text.h"
#include "builder/pipeline/source_tree.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

constexpr std::string_view kArtFolder = "art";
constexpr std::string_view kSharedFolder = "shared/";
constexpr std::string_view kEmbedding = "href=\"art:";
constexpr int kDeepestEmbedding = 4;

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

Where PlaceOf(std::string_view part, const Drawing& file) {
  const auto lines_before = std::count(file.svg.data(), part.data(), '\n');
  return {file.where.file, std::max(file.where.line, 1) + static_cast<int>(lines_before)};
}

bool UsesClasses(std::string_view svg) { return Contains(svg, " class="); }

// Finds the two spellings href="#id" and url(#id). The results are views into `svg`, which must
// outlive them.
std::vector<std::string_view> ReferencedIds(std::string_view svg) {
  std::vector<std::string_view> ids = TextsBetween(svg, "href=\"#", '"');
  for (const std::string_view id : TextsBetween(svg, "url(#", ')')) ids.push_back(id);
  return ids;
}

Blanks BlanksOf(std::string_view query) {
  Blanks blanks;
  // The query stands in an XML attribute, where & is written &amp;. So "tone=red&amp;size=2" gives
  // tone red and size 2, and a repeated name keeps its last value.
  for (const std::string& pair : Split(ReplaceAll(query, "&amp;", "&"), '&')) {
    const std::vector<std::string> sides = Split(pair, '=');
    blanks[sides.front()] = sides.back();
  }
  return blanks;
}

}  // namespace

void ArtLibrary::Load(const SourceTree& sources, Problems& problems) {
  for (const std::string& source : sources.Find(kArtFolder, ".svg")) {
    problems.Guard({source}, [&] {
      const std::string path = NameBelow(kArtFolder, source);
      const Drawing file{LastPart(path), sources.Read(source), {source}};
      if (path.starts_with(kSharedFolder)) {
        LoadShared(file);
      } else if (SvgRoot(file.svg).Attribute("data-sheet")) {
        // Cuts off the file's name but keeps the slash, so drawings of the sheet "items/icons" are
        // stored under "items/".
        LoadSheet(path.substr(0, path.size() - file.name.size()), file);
      } else {
        Add(path, file);
      }
    });
  }
}

void ArtLibrary::LoadShared(const Drawing& file) {
  for (const SvgElement& element : SvgElements(SvgRoot(file.svg).inner)) {
    const auto id = element.Attribute("id");
    if (element.Name() == "style") {
      shared_style_ += element.whole;
    } else if (!id || !shared_elements_.emplace(*id, element.whole).second) {
      throw ContentError(PlaceOf(element.whole, file), "a shared element needs an id of its own");
    }
  }
}

void ArtLibrary::LoadSheet(const std::string& folder, const Drawing& file) {
  for (const SvgElement& element : SvgElements(SvgRoot(file.svg).inner)) {
    const Where where = PlaceOf(element.whole, file);
    const auto id = element.Attribute("data-name");
    if (element.Name() != "svg" || !id) {
      throw ContentError(where, "a sheet holds nothing but <svg data-name=\"...\"> elements");
    }
    const std::string name(*id);
    // Inside a sheet the element inherits its namespace from the root. On its own it has to
    // declare it.
    Add(folder + name, {name, WithRootAttributes(element.whole, " xmlns=\"http://www.w3.org/2000/svg\""), where});
  }
}

void ArtLibrary::Add(const std::string& path, Drawing drawing) {
  const std::scoped_lock lock(mutex_);
  // Looked up and stored under one lock, so two threads cannot both add the same path. AddMaker,
  // by contrast, replaces an earlier maker.
  if (const auto other = drawings_.find(path); other != drawings_.end()) {
    throw ContentError(drawing.where, "drawing " + path + " is also in " + other->second.where.ToString());
  }
  drawings_.emplace(path, std::move(drawing));
}

void ArtLibrary::AddMaker(const std::string& path, Maker maker) {
  const std::scoped_lock lock(mutex_);
  makers_[path] = std::move(maker);
}

bool ArtLibrary::Has(const std::string& path) const {
  const std::scoped_lock lock(mutex_);
  return drawings_.contains(path) || makers_.contains(path);
}

std::vector<std::string> ArtLibrary::List(std::string_view folder) const {
  // The slash keeps out neighbours such as "items_old/" when "items" is asked for. Makers are not
  // listed.
  const std::string prefix = std::string(folder) + "/";
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> paths;
  for (auto it = drawings_.lower_bound(prefix); it != drawings_.end() && it->first.starts_with(prefix); ++it) {
    paths.push_back(it->first);
  }
  return paths;
}

Drawing ArtLibrary::Source(const std::string& path, const Where& asked_at, const Blanks& blanks) const {
  const std::scoped_lock lock(mutex_);
  // A maker takes precedence over a stored drawing of the same path. It runs with the lock held,
  // so other threads wait for it.
  if (const auto maker = makers_.find(path); maker != makers_.end()) return maker->second(blanks);
  const auto found = drawings_.find(path);
  if (found == drawings_.end()) throw ContentError(asked_at, "there is no drawing " + path);
  // A copy, so that the template keeps its blanks for the next request.
  Drawing drawing = found->second;
  for (const auto& [name, text] : blanks) {
    drawing.svg = ReplaceAll(drawing.svg, "{" + name + "}", EscapeXml(text));
    drawing.where = asked_at;  // A template goes wrong through what it is given.
  }
  return drawing;
}

Drawing ArtLibrary::Get(const std::string& path, const Where& asked_at, const Blanks& blanks) const {
  return Complete(Source(path, asked_at, blanks));
}

Drawing ArtLibrary::Complete(Drawing drawing) const { return Complete(std::move(drawing), 0); }

Drawing ArtLibrary::Complete(Drawing drawing, int depth) const {
  // A limit on depth stands in for finding cycles: the requested drawing is depth 0, art may nest
  // down to depth 4, and depth 5 throws.
  if (depth > kDeepestEmbedding) throw ContentError(drawing.where, "the drawing embeds itself");
  std::string& svg = drawing.svg;
  std::string shared = SharedElementsFor(drawing);
  if (UsesClasses(svg) || UsesClasses(shared)) shared += shared_style_;
  // Goes in before the search for embeddings, so art embedded by shared elements is resolved too.
  if (!shared.empty()) svg = WithFirstChild(svg, "<defs>" + shared + "</defs>");

  for (auto at = svg.find(kEmbedding); at != std::string::npos; at = svg.find(kEmbedding, at)) {
    const std::size_t start = at + kEmbedding.size();
    const std::size_t end = svg.find('"', start);
    // For href="art:icons/star?tone=red" the path is icons/star and the blank tone becomes red.
    const std::vector<std::string> parts = Split(svg.substr(start, end - start), '?');
    const Drawing inner = Source(parts[0], drawing.where, parts.size() > 1 ? BlanksOf(parts[1]) : Blanks());
    // Art inside a data URL is a document of its own and cannot see the outer definitions, so it
    // is completed first. The closing quote stays in place.
    svg.replace(at, end - at, "href=\"" + SvgDataUrl(Complete(inner, depth + 1).svg));
  }
  return drawing;
}

// Only what the drawing really uses goes in, so that other shared art can change without it being
// rendered again.
std::string ArtLibrary::SharedElementsFor(const Drawing& drawing) const {
  const std::vector<std::string_view> own_ids = TextsBetween(drawing.svg, " id=\"", '"');
  std::set<std::string_view> present(own_ids.begin(), own_ids.end());
  std::string elements;
  std::vector<std::string_view> wanted = ReferencedIds(drawing.svg);
  while (!wanted.empty()) {
    const std::string_view id = wanted.back();
    wanted.pop_back();
    // Skips ids the drawing defines itself or has already received, which also ends the loop when
    // shared elements refer to each other.
    if (!present.insert(id).second) continue;
    const auto shared = shared_elements_.find(id);
    if (shared == shared_elements_.end()) {
      throw ContentError(drawing.where, "nothing has the id \"" + std::string(id) + "\"");
    }
    elements += shared->second;
    // Ids nested in the copied element are now present as well, so they are not copied a second
    // time.
    for (const auto inner_id : TextsBetween(shared->second, " id=\"", '"')) present.insert(inner_id);
    // Follows references onwards: a drawing that uses a badge filled with url(#gold) gets both the
    // badge and gold.
    for (const auto next : ReferencedIds(shared->second)) wanted.push_back(next);
  }
  return elements;
}

}  // namespace hexwatch
