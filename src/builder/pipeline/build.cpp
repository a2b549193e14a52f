/*
 * Holds the state of one build and passes the calls of the steps on to the part that does the
 * work. Jobs run through Guard, so the exceptions it catches end up in Errors. Publish adds a file
 * to the output and declares its name; Declare and Refer collect names that CheckReferences
 * compares at the end. WriteOutput and CheckReferences first wait for the jobs, as these may still
 * publish, declare or refer.
 */
#include "builder/pipeline/build.h"

#include <fmt/core.h>

#include <map>
#include <mutex>

#include "builder/pictures/art_library.h"
#include "builder/pictures/contact_sheets.h"
#include "builder/pipeline/job_pool.h"
#include "builder/pipeline/output_folder.h"
#include "builder/text/text_tables.h"
#include "engine/core/json.h"

namespace hexwatch {
namespace {

constexpr std::string_view kJsonExtension = ".json";

std::string Described(std::string_view kind, std::string_view name) { return fmt::format("{} {}", kind, name); }

std::string Described(const Destination& destination) {
  // In the order of Destination::Kind, whose value is the index.
  constexpr std::string_view kKinds[] = {"resource", "address", "master", "page"};
  return Described(kKinds[static_cast<int>(destination.kind)], destination.name);
}

}  // namespace

struct Build::State {
  explicit State(const BuildOptions& options)
      : options(options),
        sources(options.source),
        cache(options.cache),
        sheets(options.sheets),
        jobs(options.threads) {}

  BuildOptions options;
  SourceTree sources;
  BlobCache cache;
  Problems problems;
  ArtLibrary art;
  TextTables texts;
  ContactSheets sheets;
  OutputFolder output;
  // Guards `declared` and `referred`, which jobs may fill at the same time.
  std::mutex names_mutex;
  std::map<std::string, Where> declared;
  std::vector<std::pair<std::string, Where>> referred;
  JobPool jobs;  // Last, so that no job outlives the rest.
};

Build::Build(const BuildOptions& options) : state_(std::make_unique<State>(options)) {
  state_->art.Load(state_->sources, state_->problems);
}

// Jobs hold `this` and reach state_ through it, so they have to finish before state_ goes.
Build::~Build() { WaitForJobs(); }

const BuildOptions& Build::Options() const { return state_->options; }
const SourceTree& Build::Sources() const { return state_->sources; }
const BlobCache& Build::Cache() const { return state_->cache; }
Problems& Build::Errors() { return state_->problems; }
ArtLibrary& Build::Art() { return state_->art; }
TextTables& Build::Texts() { return state_->texts; }
ContactSheets& Build::Sheets() { return state_->sheets; }

void Build::Spawn(const Where& where, std::function<void()> job) {
  // The lambda keeps its own job and place, as those of the caller may be gone by the time it
  // runs.
  state_->jobs.Add([this, where, job = std::move(job)] { Errors().Guard(where, job); });
}

void Build::SpawnLong(const Where& where, std::function<void()> job) {
  state_->jobs.AddFirst([this, where, job = std::move(job)] { Errors().Guard(where, job); });
}

void Build::WaitForJobs() { state_->jobs.Wait(state_->options.progress); }

void Build::Publish(const Destination& destination, const Blob& blob, const Where& where) {
  // Add throws when the destination is taken, and then nothing is declared.
  state_->output.Add(destination, blob, where);
  // Resources of different types may share a path, so this one may be declared already.
  const std::scoped_lock lock(state_->names_mutex);
  state_->declared.emplace(Described(destination), where);
}

void Build::Publish(const Destination& destination, const Json& json, const Where& where) {
  Publish(destination.As(kJsonExtension), Cache().Store(json.Dump()), where);
}

Json Build::PublishedJson(const Destination& destination) const {
  const std::optional<Blob> blob = state_->output.Find(destination.As(kJsonExtension));
  return blob ? *Json::Parse(blob->Read()) : Json();
}

void Build::Declare(std::string_view kind, std::string_view name, const Where& where) {
  const std::scoped_lock lock(state_->names_mutex);
  const auto [first, added] = state_->declared.emplace(Described(kind, name), where);
  // The first declaration stays; the second is reported at its own place, as in "item sword is
  // also in items.csv:4".
  if (!added) Errors().Report(where, first->first + " is also in " + first->second.ToString());
}

// Ids become text, so id 7 and the name "7" are the same "item 7".
void Build::Declare(std::string_view kind, int id, const Where& where) { Declare(kind, std::to_string(id), where); }

void Build::Refer(std::string_view kind, std::string_view name, const Where& where) {
  const std::scoped_lock lock(state_->names_mutex);
  state_->referred.emplace_back(Described(kind, name), where);
}

void Build::Refer(std::string_view kind, int id, const Where& where) { Refer(kind, std::to_string(id), where); }

void Build::WriteOutput() {
  WaitForJobs();
  state_->output.Write(state_->options.out, state_->cache);
}

void Build::CheckReferences() {
  WaitForJobs();
  // After the wait no job is left to change `referred` or `declared`, so they are read without the
  // mutex.
  for (const auto& [name, where] : state_->referred) {
    if (!state_->declared.contains(name)) Errors().Report(where, "there is no " + name);
  }
}

}  // namespace hexwatch
