#include "builder/layouts/layout_steps.h"

#include "app/components.h"
#include "builder/pipeline/build.h"
#include "builder/pipeline/output_folder.h"
#include "builder/text/text_tables.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/scene/layout.h"
#include "engine/scene/layout_expansion.h"
#include "framework/panel/localize_rich_text.h"

namespace hexwatch {
namespace {

constexpr std::string_view kFolder = "layouts";

// Notes in every object where it was written, for the engine to name in its complaints.
void NotePlaces(Json& object, const SourceNode& node) {
  if (!node.IsMap()) node.Fail("expected an object");
  object.Set(kSourceKey, node.where.ToString());
  const SourceNode* children = node.Find("children");
  for (std::size_t i = 0; children && children->IsList() && i < children->Items().size(); ++i) {
    NotePlaces(object.Find("children")->items()[i], children->Items()[i]);
  }
}

// A caption may reach its text through any parameter, so it is looked for by value. One that this
// file does not hold is a template's, and is reported with that.
void ReferToCaption(Build& build, const SourceNode& node, int number) {
  if (node.scalar == std::to_string(number)) ReferToText(build, EnumLocalize::Category::UI, number, node.where);
  for (const SourceNode& child : node.children) ReferToCaption(build, child, number);
}

void CheckCaptions(Build& build, const std::string& file, GameObject& root) {
  for (const LocalizeRichText* text : root.GetComponentsInChildren<LocalizeRichText>()) {
    for (const int number : text->text_no_list) {
      if (build.Texts().Find(EnumLocalize::Category::UI, number)) continue;
      ReferToCaption(build, build.Sources().Load(file), number);
    }
  }
}

// The engine words a problem as "file:line: problem".
void Report(Build& build, const std::string& layout_file, const std::string& problem) {
  const std::size_t end = problem.find(": ");
  const std::vector<std::string> place = Split(problem.substr(0, end), ':');
  if (const auto line = ParseInt(place.back()); line && end != std::string::npos) {
    const std::string user = place.front() == layout_file ? "" : " (as used by " + layout_file + ")";
    build.Errors().Report({place.front(), *line}, problem.substr(end + 2) + user);
  } else {
    build.Errors().Report({layout_file}, problem);
  }
}

}  // namespace

void BuildLayouts(Build& build) {
  for (const std::string& file : build.Sources().Find(kFolder, ".yaml")) {
    build.Spawn({file}, [&build, file] {
      const SourceNode source = build.Sources().Load(file);
      Json layout = source.ToJson();
      NotePlaces(layout, source);
      build.Publish(Destination::Resource("layouts/" + NameBelow(kFolder, file)), layout, {file});
    });
  }
}

void CheckLayouts(Build& build) {
  const Engine engine;
  Resources::Mount(build.Options().out / FolderOf(Destination::Kind::Resource));
  RegisterGameComponents(Shared<ComponentRegistry>());
  for (const std::string& file : build.Sources().Find(kFolder, ".yaml")) {
    const auto inspect = [&](GameObject& root) { CheckCaptions(build, file, root); };
    for (const std::string& problem : CheckLayout(NameBelow(kFolder, file), inspect)) {
      Report(build, file, problem);
    }
  }
}

}  // namespace hexwatch
