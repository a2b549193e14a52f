// One run of the content builder, and all that a step needs: the sources, the cache, a place for
// problems, worker threads, and somewhere to publish. A step is a function `void(Build&)` listed
// in builder/steps.cpp. Steps run one after another on the main thread and hand slow work to
// Spawn. Everything here may also be called from a job.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "builder/pipeline/blob_cache.h"
#include "builder/pipeline/destination.h"
#include "builder/pipeline/problems.h"
#include "builder/pipeline/source_tree.h"

namespace hexwatch {

class ArtLibrary;
class ContactSheets;
class TextTables;

struct BuildOptions {
  std::filesystem::path source;
  std::filesystem::path out;
  std::filesystem::path cache;
  std::filesystem::path sheets;  // Empty: no contact sheets.
  int threads = 1;
  std::function<void(int done, int total)> progress;
};

class Build {
 public:
  explicit Build(const BuildOptions& options);
  ~Build();

  const BuildOptions& Options() const;
  const SourceTree& Sources() const;
  const BlobCache& Cache() const;
  Problems& Errors();
  ArtLibrary& Art();
  TextTables& Texts();
  ContactSheets& Sheets();

  // Runs the job on a worker thread, reporting what it throws. It may outlive the step, so it
  // captures by value (the Build itself outlives every job).
  void Spawn(const Where& where, std::function<void()> job);
  // A job that takes many times as long as most, such as an atlas of many pictures. It goes ahead of the jobs that
  // wait, so that it does not start late and then run alone at the end.
  void SpawnLong(const Where& where, std::function<void()> job);
  // Main thread only.
  void WaitForJobs();

  // Each destination may be published once. That of a blob names its type with `As`.
  void Publish(const Destination& destination, const Blob& blob, const Where& where);
  void Publish(const Destination& destination, const Json& json, const Where& where);
  // What an earlier step has published; a null value if nothing.
  Json PublishedJson(const Destination& destination) const;

  // References between sources, by kind ("item", "unit", "music") and name. They are matched when
  // the build ends, so the order of steps does not matter. Declaring a name twice is an error.
  // Publishing declares an "address", a "resource", a "master" or a "page".
  void Declare(std::string_view kind, std::string_view name, const Where& where);
  void Declare(std::string_view kind, int id, const Where& where);
  void Refer(std::string_view kind, std::string_view name, const Where& where);
  void Refer(std::string_view kind, int id, const Where& where);

  // Waits for the jobs and writes the output folder.
  void WriteOutput();
  void CheckReferences();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hexwatch
