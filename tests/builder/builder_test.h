// A small content folder of a test's own, and what a build makes of it.
#pragma once

#include <gmock/gmock.h>

#include "builder/pipeline/build.h"
#include "engine/core/codec.h"
#include "engine/core/files.h"
#include "engine/io/catalog.h"

namespace hexwatch {

class BuilderTest : public testing::Test {
 protected:
  using Step = std::function<void(Build&)>;

  void Source(const std::string& path, std::string_view text) { ASSERT_TRUE(WriteFile(options_.source / path, text)); }

  // Answers the problems.
  std::vector<std::string> Run(const std::vector<Step>& steps) {
    Build build(options_);
    for (const Step& step : steps) {
      build.Errors().Guard({"step"}, [&] { step(build); });
      build.WaitForJobs();
    }
    build.WriteOutput();
    build.CheckReferences();
    return build.Errors().Lines();
  }

  std::optional<std::string> Output(const std::string& path) const { return ReadFile(options_.out / path); }

  // Finds the file as the game does, and sees that the catalogue tells the truth about it.
  std::string Download(const std::string& address) const {
    const Catalog catalog = *FromJsonText<Catalog>(Output("catalogue/catalog.json").value());
    const auto entry = std::ranges::find(catalog.entries, address, &CatalogEntry::address);
    if (entry == catalog.entries.end()) throw std::runtime_error("no address " + address);
    const std::string bytes = Output("catalogue/" + CatalogFilePath(entry->hash)).value();
    EXPECT_EQ(ContentHash(bytes), entry->hash);
    EXPECT_EQ(std::ssize(bytes), entry->size);
    return bytes;
  }

  TemporaryFolder folder_;
  BuildOptions options_{.source = folder_.path() / "content",
                        .out = folder_.path() / "out",
                        .cache = folder_.path() / "cache",
                        .threads = 2};
};

}  // namespace hexwatch
