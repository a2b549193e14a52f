// The files that the scenario player reads: chapters, pictures, sounds and other objects. Every file is asked of the
// file manager, which in custom mode asks its find-asset callbacks first, so that a game can serve them from its own
// assets; otherwise, and when no callback answers, a file is a built-in resource.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace hexwatch {

class AudioClip;
class NovelFileManager;
struct Sprite;
class SpriteAtlas;

struct NovelFileInfo {
  enum class Type { Text, Texture, Sound, Other };
  // DownloadOnly fetches a file for later, without loading it.
  enum class Priority { Normal, DownloadOnly };

  std::string FileName;
  Type type = Type::Text;
  Priority priority = Priority::Normal;
};

// One file. A load calls back once: on_complete with the result in its slot, or on_failed.
class NovelFile : public std::enable_shared_from_this<NovelFile> {
 public:
  explicit NovelFile(NovelFileInfo info) : info_(std::move(info)) {}
  virtual ~NovelFile() = default;

  const NovelFileInfo& Info() const { return info_; }
  const std::string& FileName() const { return info_.FileName; }
  bool IsLoadEnd() const { return is_load_end_; }

  virtual bool CheckCacheOrLocal() { return true; }
  virtual void LoadAsync(Callback on_complete, Callback on_failed);
  virtual void Unload();

  // The four result slots. "Other" is an atlas of sprites.
  std::string text;
  std::shared_ptr<Sprite> texture;
  std::shared_ptr<AudioClip> sound;
  std::shared_ptr<SpriteAtlas> other;

 protected:
  void SetLoadEnd(bool loaded) { is_load_end_ = loaded; }

 private:
  NovelFileInfo info_;
  bool is_load_end_ = false;
};

class NovelFileManager : public Component {
 public:
  using FindAsset = Delegate<std::shared_ptr<NovelFile>(NovelFileManager& manager, const NovelFileInfo& info)>;

  // The file of that name, made once and then shared until UnloadAll.
  std::shared_ptr<NovelFile> GetFile(const NovelFileInfo& info);
  // Every file asked for so far.
  std::vector<std::shared_ptr<NovelFile>> Files() const;
  void UnloadAll();

  // Custom mode: the callbacks are asked for each file.
  bool custom_load = false;
  bool enable_download = true;
  std::vector<FindAsset> find_asset_callbacks;

 private:
  void OnDestroy() override { UnloadAll(); }

  std::map<std::string, std::shared_ptr<NovelFile>> files_;
};

}  // namespace hexwatch

namespace hexwatch {

// A text file as an asset, such as a scenario chapter.
struct NovelTextAsset {
  static constexpr std::string_view kExtension = ".txt";
  static std::shared_ptr<NovelTextAsset> Decode(std::string bytes, std::string_view) {
    return std::make_shared<NovelTextAsset>(NovelTextAsset{std::move(bytes)});
  }

  std::string text;
};

}  // namespace hexwatch
