// Reads sources strictly into the game's own records: an unknown field or a value of the wrong
// type is reported with its file and line.
#pragma once

#include <string>
#include <vector>

#include "builder/pipeline/build.h"
#include "engine/core/codec.h"

namespace hexwatch {

// A record, and where it was written.
template <class T>
struct Row : T {
  Where where;
};

// Blames the field that is being read, if the node has it.
class SourceReader : public JsonReader {
 public:
  SourceReader(const SourceNode& node, Problems& problems) : node_(node), problems_(problems) {}

  bool IsAuthored() const override { return true; }
  void Complain(std::string problem) override;

 private:
  const SourceNode& node_;
  Problems& problems_;
};

// Fields that the node leaves out stay as they are in `record`.
template <class T>
T ReadRecord(Build& build, const SourceNode& node, T record = {}) {
  SourceReader reader(node, build.Errors());
  FromJson(node.ToJson(), record, reader);
  return record;
}

// All rows of a table; SourceTree::Rows says which files that means.
template <class T>
std::vector<Row<T>> ReadRows(Build& build, const std::string& table) {
  std::vector<Row<T>> rows;
  for (const SourceNode& node : build.Sources().Rows(table)) {
    rows.push_back({ReadRecord<T>(build, node), node.where});
  }
  return rows;
}

// The records alone, as the game keeps them.
template <class T>
std::vector<T> RecordsOf(const std::vector<Row<T>>& rows) {
  return {rows.begin(), rows.end()};
}

// Publishes a table as a list of records, and answers the rows for further checks.
template <class T>
std::vector<Row<T>> PublishTable(Build& build, const std::string& table, const Destination& destination) {
  std::vector<Row<T>> rows = ReadRows<T>(build, table);
  build.Publish(destination, ToJson(RecordsOf(rows)), {table});
  return rows;
}

// The same for an asset that keeps its rows in a field:
//   PublishTable(build, "tables/stories", Destination::Address(...), &StoryMaster::data);
template <class Asset, class T>
std::vector<Row<T>> PublishTable(Build& build, const std::string& table, const Destination& destination,
                                 std::vector<T> Asset::*field) {
  std::vector<Row<T>> rows = ReadRows<T>(build, table);
  Asset asset;
  asset.*field = RecordsOf(rows);
  build.Publish(destination, ToJson(asset), {table});
  return rows;
}

}  // namespace hexwatch
