// The server's small world of tests/server/masters.yaml, shared by its tests and by the fuzzer of its requests.
#pragma once

#include <memory>

#include "engine/core/codec.h"
#include "server/content/masters.h"

namespace hexwatch::server {

// Reads the world from the YAML file's tree; the reader collects what does not fit.
inline std::shared_ptr<Masters> ReadSmallWorld(const Json& source, JsonReader& reader) {
  auto masters = std::make_shared<Masters>();
  FromJson(source["bundle"], masters->bundle, reader);
  FromJson<ServerTables>(source["tables"], *masters, reader);
  FromJson(source["levels"], masters->levels, reader);
  FromJson(source["chapters"], masters->chapters, reader);
  FromJson(source["rewards"], masters->rewards, reader);
  FromJson(source["pages"], masters->pages, reader);
  masters->units.Fill(masters->bundle);
  return masters;
}

}  // namespace hexwatch::server
