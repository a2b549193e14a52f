/*
 * Walks the art library and the manifests beside the drawings, and hands each drawing to the
 * publishing functions and the contact sheets. Lone pictures are published as soon as they are
 * met. Sprites are collected in atlases_ first, because both the atlases folder and manifest
 * entries can add to the same atlas; the atlases are published once everything else has been read.
 * A manifest entry is multiplied out into its drawings and its languages before it is published.
 */
#include "builder/pictures/picture_step.h"

#include <fmt/core.h>

#include <map>

#include "builder/pictures/art_library.h"
#include "builder/pictures/contact_sheets.h"
#include "builder/pictures/publish_pictures.h"
#include "builder/pictures/svg_text.h"
#include "builder/pipeline/build.h"
#include "builder/text/text_tables.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

constexpr std::string_view kManifest = "/pictures.yaml";

// A language of a manifest's entry: "ja", and what the entry calls it in an address.
struct Variant {
  std::string language;
  std::string code;
};

// "ui/icons/coin" gives "ui/icons". A path without a slash comes back whole, since substr then
// gets npos as its length.
std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Hides the elements that are meant for other languages and picks the right shapes of kanji.
std::string InLanguage(const std::string& svg, const std::string& language) {
  // Both rules weigh the same in CSS, so the later one wins: it must stay second, or the chosen
  // language would be hidden too. The doubled braces are fmt's way to write one.
  const std::string style =
      fmt::format(R"(<style>[data-lang]{{display:none}}[data-lang="{}"]{{display:inline}}</style>)", language);
  return WithRootAttributes(WithFirstChild(svg, style), " xml:lang=\"" + language + "\"");
}

std::vector<Variant> VariantsOf(const SourceNode& entry) {
  const SourceNode* languages = entry.Find("languages");
  // One variant with empty strings, not an empty list, so that an entry without languages is still
  // published once.
  if (!languages) return {{}};
  const Translations codes = ReadTranslations(*languages);
  return {{"ja", codes.ja}, {"en", codes.en}, {"zh", codes.zh}};
}

// A blank is either one text that serves every variant or a map with a text per language. A map
// can only be read once a language is known.
Blanks BlanksOf(const SourceNode& entry, const Variant& variant) {
  Blanks blanks;
  if (const SourceNode* with = entry.Find("with")) {
    for (const SourceNode& blank : with->Members()) {
      if (blank.IsMap() && variant.language.empty()) blank.Fail("the entry needs `languages`");
      blanks[blank.key] = blank.IsMap() ? blank[variant.language].Text() : blank.Text();
    }
  }
  return blanks;
}

class PictureStep {
 public:
  explicit PictureStep(Build& build) : build_(build) {}

  void Run() {
    ForEachIn("atlases", [this](const std::string& name, Drawing drawing) {
      // The sheet's name becomes part of a file name, so the slashes have to go: the atlas
      // "ui/icons" appears on the sheet "ui_icons".
      build_.Sheets().Add(ReplaceAll(ParentOf(name), "/", "_"), drawing);
      atlases_[ParentOf(name)].push_back(std::move(drawing));
    });
    ForEachIn("pictures", [this](const std::string& name, Drawing drawing) {
      build_.Sheets().Add("pictures", drawing);
      PublishPicture(build_, Destination::Resource(name), std::move(drawing));
    });
    ForEachIn("catalogue", [this](const std::string& name, Drawing drawing) {
      build_.Sheets().Add("catalogue", drawing);
      PublishPicture(build_, Destination::Address(name), std::move(drawing));
    });
    for (const std::string& file : build_.Sources().Find("art", kManifest)) {
      build_.Errors().Guard({file}, [&] { FollowManifest(file); });
    }
    // Must come last, when no source can add another sprite. The drawings are moved out, which
    // leaves atlases_ spent.
    for (auto& [name, drawings] : atlases_) {
      PublishAtlas(build_, Destination::Resource(name), std::move(drawings));
    }
  }

 private:
  void ForEachIn(const std::string& folder, const std::function<void(const std::string& name, Drawing)>& use) {
    for (const std::string& path : build_.Art().List(folder)) {
      const Where where{"art/" + path + ".svg"};
      // Cuts off the folder and its slash: "atlases/ui/coin" is passed on as "ui/coin".
      build_.Errors().Guard(where, [&] { use(path.substr(folder.size() + 1), build_.Art().Get(path, where)); });
    }
  }

  void FollowManifest(const std::string& file) {
    const std::string folder = ParentOf(NameBelow("art", file));
    const SourceNode manifest = build_.Sources().Load(file);
    for (const SourceNode& entry : manifest.Items()) {
      build_.Errors().Guard(entry.where, [&] { FollowEntry(entry, folder); });
    }
  }

  // Without `from`, an entry stands for all drawings in or below the manifest's folder. With it, a
  // drawing beside the manifest goes before one named by its full path: in "items", `from: potion`
  // means "items/potion" if there is one, otherwise "potion".
  void FollowEntry(const SourceNode& entry, const std::string& folder) {
    entry.AllowOnly({"from", "name", "with", "languages", "scale", "atlas", "resource", "address", "sheet"});
    std::vector<std::string> paths = build_.Art().List(folder);
    if (const SourceNode* from = entry.Find("from")) {
      const std::string beside = folder + "/" + from->Text();
      paths = {build_.Art().Has(beside) ? beside : from->Text()};
    }
    for (const std::string& path : paths) {
      for (const Variant& variant : VariantsOf(entry)) Publish(entry, path, variant);
    }
  }

  void Publish(const SourceNode& entry, const std::string& path, const Variant& variant) {
    Drawing drawing = build_.Art().Get(path, entry.where, BlanksOf(entry, variant));
    // Comes after Get, so that the language style also reaches the elements pasted in from the
    // library.
    if (!variant.language.empty()) drawing.svg = InLanguage(drawing.svg, variant.language);
    // Holds the drawing by reference, so {name} changes its meaning once the name below is set.
    // With the drawing "potion", the code "en" and the name "{name}_{lang}", an address
    // "Item_{name}" becomes "Item_potion_en".
    const auto filled = [&](const std::string& pattern) {
      return ReplaceAll(ReplaceAll(pattern, "{name}", drawing.name), "{lang}", variant.code);
    };
    drawing.name = filled(entry.TextOr("name", "{name}"));

    const float scale = entry.FloatOr("scale", 1);
    if (const SourceNode* resource = entry.Find("resource")) {
      PublishPicture(build_, Destination::Resource(filled(resource->Text())), drawing, scale);
    }
    if (const SourceNode* address = entry.Find("address")) {
      PublishPicture(build_, Destination::Address(filled(address->Text())), drawing, scale);
    }
    if (const SourceNode* atlas = entry.Find("atlas")) {
      // Atlas sprites are drawn at scale 1 and atlases_ has no place for another. Even `scale: 1`
      // is refused, as its presence is what counts.
      if (entry.Find("scale")) atlas->Fail("the sprites of an atlas cannot be scaled");
      atlases_[filled(atlas->Text())].push_back(drawing);
    }
    // The sheet's name is taken as written, without filling in {name} or {lang}, so all variants
    // of the entry land on one sheet.
    if (const SourceNode* sheet = entry.Find("sheet")) build_.Sheets().Add(sheet->Text(), drawing);
  }

  Build& build_;
  std::map<std::string, std::vector<Drawing>> atlases_;
};

}  // namespace

void BuildPictures(Build& build) { PictureStep(build).Run(); }

}  // namespace hexwatch
