// Routes every file of the scenario player to the asset loader: a StoryAssetFile's address is the root address with the
// file's name after it. The manager sits beside the player's file manager and registers itself there. The chapter
// loader adds one chapter to a running player and measures what its pictures would download.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/novel/novel_engine.h"

namespace hexwatch {

class AssetLoadConnect;

class StoryAssetFileManager : public Component {
 public:
  const std::string& RootAddress() const { return rootAddress; }
  std::shared_ptr<NovelFile> FindAsset(NovelFileManager& manager, const NovelFileInfo& info);

  std::string rootAddress;
  FIELDS(rootAddress)

 private:
  void OnCreate() override;
};

class StoryAssetFile : public NovelFile {
 public:
  StoryAssetFile(StoryAssetFileManager& manager, NovelFileInfo info);

  std::string GetAdress() const { return root_address_ + FileName(); }
  bool CheckCacheOrLocal() override { return false; }
  void LoadAsync(Callback on_complete, Callback on_failed) override;
  void Unload() override;

  void DownLoadAsync(Callback on_complete, Callback on_failed);
  void LoadAsyncNormal(Callback on_complete, Callback on_failed);

 private:
  template <class T>
  void LoadAsyncNormalSub(Callback on_complete, Callback on_failed, std::shared_ptr<T> NovelFile::*slot);
  template <class T>
  void Stored(AssetLoadConnect* record, std::shared_ptr<T> NovelFile::*slot, const Callback& on_complete,
              const Callback& on_failed);
  // A character's pictures may also be held by the story's picture cache, which must keep them.
  bool IsHeldElsewhere() const;

  std::string root_address_;
  bool loaded_from_loader_ = false;
};

class StoryChapterLoader : public Component {
 public:
  void LoadChpater(int chapterIndex) { StartRoutine(LoadChaptersAsync(chapterIndex)); }
  Routine GetDownloadSizeAync();
  void DownloadResources();
  std::int64_t DownloadSize() const { return download_size_; }

  OptionalHandle<NovelEngine> engine;
  std::vector<std::string> chapterKeyList;
  FIELDS(engine, chapterKeyList)

 private:
  NovelEngine& Engine();
  Routine LoadChaptersAsync(int chapterIndex);

  std::int64_t download_size_ = 0;
};

}  // namespace hexwatch
