#include "builder/server_files.h"

#include "builder/pictures/art_library.h"
#include "builder/pictures/publish_pictures.h"
#include "builder/pipeline/build.h"
#include "engine/core/json.h"

namespace hexwatch {
namespace {

void PublishPage(Build& build, const std::string& file) {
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

}  // namespace

void BuildServerFiles(Build& build) {
  for (const std::string& file : build.Sources().Find("server", ".yaml")) {
    build.Errors().Guard({file}, [&] {
      build.Publish(Destination::Master(NameBelow("server", file)), build.Sources().Load(file).ToJson(), {file});
    });
  }
  for (const std::string& file : build.Sources().Find("pages", "")) {
    build.Spawn({file}, [&build, file] { PublishPage(build, file); });
  }
}

}  // namespace hexwatch
