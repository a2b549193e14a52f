/*
 * Publishes the server's tables as JSON and its pages as files. Tables are loaded and converted
 * one after another in the loop, and their item and unit numbers are registered as references on
 * the way. Each page is handed to the build as a task of its own, which either renders a drawing
 * or stores the bytes as they are.
 */
#include "builder/server_files.h"

#include "builder/pictures/art_library.h"
#include "builder/pictures/publish_pictures.h"
#include "builder/pipeline/build.h"
#include "engine/core/json.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

void PublishPage(Build& build, const std::string& file) {
  // The name keeps its subfolders but loses its extension: "pages/help/map.svg" is published as
  // "help/map.png", while "pages/help/main.css" gets its own extension back.
  const std::string name = NameBelow("pages", file);
  const std::string bytes = build.Sources().Read(file);
  if (file.ends_with(".svg")) {
    const Blob picture = RenderPicture(build, build.Art().Complete({name, bytes, {file}}));
    build.Publish(Destination::Page(name + ".png"), picture, {file});
  } else {
    const std::string extension = std::filesystem::path(file).extension();
    build.Publish(Destination::Page(name + extension), build.Cache().Store(bytes), {file});
  }
}

// The server's tables name items and units by number in fields such as `item_id`, `necessary_item_id` and `unit_id`.
void ReferToItemsAndUnits(Build& build, const SourceNode& node) {
  for (const SourceNode& child : node.children) {
    // Quoted numbers are passed over, and so are the elements of a list, which have no key.
    if (child.kind == SourceNode::Kind::Plain && !child.key.empty()) {
      const std::optional<int> id = ParseInt(child.scalar);
      const bool names_item = child.key.ends_with("item_id") && child.key != "rank_item_id";
      // The underscore is part of the match: "main_unit_id" counts, "subunit_id" does not.
      const bool names_unit = child.key == "unit_id" || child.key.ends_with("_unit_id");
      // Zero, negative numbers and text that is no number refer to nothing.
      if (id && *id > 0 && (names_item || names_unit)) build.Refer(names_item ? "item" : "unit", *id, child.where);
    }
    // Goes into every child, so fields in nested lists and maps are found as well.
    ReferToItemsAndUnits(build, child);
  }
}

}  // namespace

void BuildServerFiles(Build& build) {
  for (const std::string& file : build.Sources().Find("server", ".yaml")) {
    build.Errors().Guard({file}, [&] {
      const SourceNode table = build.Sources().Load(file);
      ReferToItemsAndUnits(build, table);
      build.Publish(Destination::Master(NameBelow("server", file)), table.ToJson(), {file});
    });
  }
  for (const std::string& file : build.Sources().Find("pages", "")) {
    // The task copies `file`, because the loop's reference may be gone when it runs. `build` is
    // held by reference and must outlive the task.
    build.Spawn({file}, [&build, file] { PublishPage(build, file); });
  }
}

}  // namespace hexwatch
