/*
 * Tests the asset loader against a test server that holds 25 small JSON notes and one text that is
 * no JSON. Requests only queue work or answer at once from what is already there; Settle, Step and
 * StepUntil move the loader on. Callbacks made by Says add their word to `calls`, so its content
 * shows which of them ran and in what order.
 */
#include "engine/io/http.h"
#include "support/asset_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;

struct Note {
  int number = 0;
  FIELDS(number)
};

// A second type, to ask for a loaded note as something that it is not.
struct OtherNote {
  FIELDS()
};

class AssetLoadManagerTest : public AssetTest {
 protected:
  static constexpr int kNotes = 25;
  // The length of {"number":100}. The numbers run from 100 to 124, so every note has three digits
  // and the same size.
  static constexpr int kNoteBytes = 14;

  void SetUp() override {
    for (int i = 0; i < kNotes; ++i) server.Put(Address(i), R"({"number":)" + std::to_string(100 + i) + "}");
    server.Put("rubbish", "not JSON");
    StartLoader();
  }

  static std::string Address(int i) { return "note" + std::to_string(i); }

  AssetCallback Says(std::string word) {
    return {this, [this, word](AssetLoadConnect*) { calls.push_back(word); }};
  }

  static std::pair<int64_t, int64_t> Progress() {
    std::pair<int64_t, int64_t> progress;
    Loader().GetBundleDownloadProgress(progress.first, progress.second);
    return progress;
  }

  std::vector<std::string> calls;
};

TEST_F(AssetLoadManagerTest, CallersOfOneAddressShareOneLoad) {
  // Kept in a variable so that the very same callback can be passed twice.
  const AssetCallback first = Says("first");
  AssetLoadConnect* record = Loader().Load<Note>("note0", first);
  Loader().Load<Note>("note0", Says("second"));
  Loader().Load<Note>("note0", first);
  Loader().DownloadOnly("note0", Says("downloaded"));
  EXPECT_THAT(calls, ElementsAre());
  EXPECT_EQ(Loader().GetLoadedAsset<Note>("note0"), nullptr);

  Settle();
  // The download ends before the load, so its callback comes first although it was added last.
  // `first` was passed twice but runs once.
  EXPECT_THAT(calls, ElementsAre("downloaded", "first", "second"));
  EXPECT_EQ(Loader().GetLoadedAsset<Note>("note0")->number, 100);
  EXPECT_EQ(Loader().GetLoadedAsset<OtherNote>("note0"), nullptr);

  // The asset is already there, so the callback runs inside the call, with no step between, and
  // the record is the same.
  EXPECT_EQ(Loader().Load<Note>("note0", Says("late")), record);
  EXPECT_EQ(calls.back(), "late");
  EXPECT_FALSE(Loader().IsAssetConnect());
  EXPECT_EQ(server.Downloads("note0"), 1);
}

TEST_F(AssetLoadManagerTest, PhasesRunInOrderAndAddUpToTheProgress) {
  EXPECT_EQ(Progress(), std::pair(0L, 0L));
  Loader().LoadDownloadSize("note0", Says("size"));
  Loader().LoadDownloadSize("note1");
  Settle();
  // Two sizes of 14 bytes make a total of 28, with nothing downloaded yet.
  EXPECT_EQ(Progress(), std::pair(0L, 2L * kNoteBytes));
  EXPECT_EQ(server.Downloads("note0"), 0);

  Loader().DownloadOnly("note0", Says("download"));
  Loader().Load<Note>("note0", Says("load"));
  Settle();
  EXPECT_THAT(calls, ElementsAre("size", "download", "load"));
  EXPECT_EQ(server.Downloads("note0"), 1);
  // Only note0 was fetched, 14 of 28 bytes; loading it after the download adds nothing.
  EXPECT_EQ(Progress(), std::pair(1L * kNoteBytes, 2L * kNoteBytes));

  Loader().ClearDownloadFileSizeList();
  EXPECT_EQ(Progress(), std::pair(0L, 0L));
}

TEST_F(AssetLoadManagerTest, WhatIsCachedNeedsNoDownloadUntilTheCacheIsCleared) {
  Loader().DownloadOnly("note0");
  Settle();
  EXPECT_EQ(Loader().GetLoadedAsset<Note>("note0"), nullptr);

  // Drops the records but not the cached files, so the next request finds 0 bytes to download and
  // calls back at once.
  Loader().AllReleaseConnect();
  EXPECT_EQ(Loader().DownloadOnly("note0", Says("at once"))->download_size, 0);
  EXPECT_THAT(calls, ElementsAre("at once"));

  // Clears the records as well as the files, so the full size is due again.
  Loader().CacheClear();
  EXPECT_FALSE(HasRecord("note0"));
  EXPECT_EQ(Loader().LoadDownloadSize("note0")->download_size, kNoteBytes);
}

TEST_F(AssetLoadManagerTest, NeverRunsMoreThanTen) {
  // New records keep coming from callbacks, in the same steps in which waiting ones take the freed slots.
  int most = 0;
  const auto follow_up = [&](AssetLoadConnect* record) {
    // Each of the first ten notes asks for the one 15 further on: note3 holds 103 and so asks for
    // note18. With the five that wait, that makes all 25.
    Loader().Load<Note>(Address(record->GetAsset<Note>()->number - 100 + 15));
    most = std::max(most, Loader().GetConnectCount());
  };
  for (int i = 0; i < 10; ++i) Loader().Load<Note>(Address(i), {this, follow_up});
  for (int i = 10; i < 15; ++i) EXPECT_FALSE(Loader().Load<Note>(Address(i))->is_ranning);
  EXPECT_EQ(Loader().GetConnectCount(), 10);

  ASSERT_TRUE(StepUntil([&] {
    // Counted here as well as inside the callbacks, where a new record could briefly exceed the
    // limit.
    most = std::max(most, Loader().GetConnectCount());
    return !Loader().IsAssetConnect();
  }));
  EXPECT_EQ(most, 10);
  for (int i = 0; i < kNotes; ++i) EXPECT_NE(Loader().GetLoadedAsset<Note>(Address(i)), nullptr) << i;
}

TEST_F(AssetLoadManagerTest, AReleaseDropsTheCallbacksAndFreesTheSlot) {
  for (int i = 0; i < 10; ++i) Loader().DownloadOnly(Address(i), i == 0 ? Says("released") : nullptr);
  const AssetLoadConnect* eleventh = Loader().Load<Note>("note10");
  Loader().ReleaseAsset("note0");
  // The release frees the slot, but a waiting record takes it only in the next step.
  EXPECT_FALSE(eleventh->is_ranning);
  Step();
  EXPECT_TRUE(eleventh->is_ranning);
  Settle();
  EXPECT_THAT(calls, ElementsAre());
  EXPECT_FALSE(HasRecord("note0"));
}

TEST_F(AssetLoadManagerTest, ACallbackMayReleaseItsOwnRecordAndAskAgain) {
  const auto release = [](AssetLoadConnect* record) { Loader().ReleaseAssetConnect(record); };
  // The callback runs within the call and releases the record, so the answer must be null and not
  // a pointer to a record that is gone.
  EXPECT_EQ(Loader().LoadDownloadSize("note1", release), nullptr);

  const auto start_over = [this](AssetLoadConnect*) {
    // Releases the record whose callbacks are being run. The callback still waiting on it must not
    // run, while the new request for the same address must.
    Loader().AllReleaseConnect();
    Loader().Load<Note>("note0", Says("again"));
  };
  Loader().Load<Note>("note0", {this, start_over});
  Loader().Load<Note>("note0", Says("dropped"));
  Settle();
  EXPECT_THAT(calls, ElementsAre("again"));
  EXPECT_EQ(Loader().GetConnectCount(), 0);
}

TEST_F(AssetLoadManagerTest, FailuresEndTheirPhaseWithoutAnAsset) {
  server.Corrupt("note0");
  const AssetLoadConnect* failed_download = Loader().DownloadOnly("note0", Says("download"));
  const AssetLoadConnect* unknown = Loader().Load<Note>("unknown", Says("unknown"));
  Loader().Load<Note>("rubbish", Says("rubbish"));
  Settle();
  // In any order, since the three requests fail independently of each other.
  EXPECT_THAT(calls, testing::UnorderedElementsAre("download", "unknown", "rubbish"));
  // A failed download still ends its phase and calls back, and leaves is_error unset.
  EXPECT_FALSE(failed_download->is_error);
  EXPECT_EQ(unknown->GetAsset<Note>(), nullptr);
  EXPECT_EQ(Loader().GetLoadedAsset<Note>("rubbish"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("rubbish")));
}

TEST_F(AssetLoadManagerTest, TheCatalogueUpdateEndsWithOrWithoutANetwork) {
  server.Put("new", R"({"number":7})");
  // Offline comes first, while the catalogue does not know the new entry yet; the online round
  // then brings it in.
  for (const bool offline : {true, false}) {
    Shared<HttpClient>().SetOffline(offline);
    Loader().UpdateCatalog();
    EXPECT_TRUE(Loader().IsCatalogUpdate());
    ASSERT_TRUE(StepUntil([] { return !Loader().IsCatalogUpdate(); }));
    // Removes the record left by the round before, so that the size is worked out anew from the
    // current catalogue.
    Loader().ReleaseAsset("new");
    EXPECT_EQ(Loader().LoadDownloadSize("new")->download_size > 0, !offline);
  }
}

}  // namespace
}  // namespace hexwatch
