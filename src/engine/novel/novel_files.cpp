/*
 * Fills a file's slot from the built-in resources and keeps one shared file object for each name.
 * GetFile only finds or makes the object; content arrives when LoadAsync is called on it, and the
 * callback runs before LoadAsync returns.
 */
#include "engine/novel/novel_files.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_atlas.h"

namespace hexwatch {

void NovelFile::LoadAsync(Callback on_complete, Callback on_failed) {  // NOLINT(performance-unnecessary-value-param)
  using Type = NovelFileInfo::Type;
  bool found = false;
  switch (info_.type) {
    case Type::Text:
      if (auto bytes = Resources::ReadBytes(info_.FileName + ".txt")) {
        text = std::move(*bytes);
        found = true;
      }
      break;
    case Type::Texture:
      texture = Resources::Load<Sprite>(info_.FileName);
      found = texture != nullptr;
      break;
    case Type::Sound:
      sound = Resources::Load<AudioClip>(info_.FileName);
      found = sound != nullptr;
      break;
    case Type::Other:
      other = Resources::Load<SpriteAtlas>(info_.FileName);
      found = other != nullptr;
      break;
  }
  // The flag comes before the callback, so a callback that asks IsLoadEnd gets the new answer.
  SetLoadEnd(found);
  found ? on_complete() : on_failed();
}

void NovelFile::Unload() {
  text.clear();
  texture.reset();
  sound.reset();
  other.reset();
  SetLoadEnd(false);
}

std::shared_ptr<NovelFile> NovelFileManager::GetFile(const NovelFileInfo& info) {
  std::shared_ptr<NovelFile>& file = files_[info.FileName];
  if (file) return file;
  if (custom_load) {
    // Loops over a copy, so a callback may change the list meanwhile. The first file returned wins
    // and is kept under the name.
    for (const FindAsset& find : std::vector(find_asset_callbacks)) {
      file = find(*this, info);
      if (file) return file;
    }
  }
  file = std::make_shared<NovelFile>(info);
  return file;
}

std::vector<std::shared_ptr<NovelFile>> NovelFileManager::Files() const {
  std::vector<std::shared_ptr<NovelFile>> files;
  files.reserve(files_.size());
  for (const auto& [name, file] : files_) files.push_back(file);
  return files;
}

void NovelFileManager::UnloadAll() {
  // Others may still share these files, so their content is dropped explicitly.
  for (auto& [name, file] : files_) file->Unload();
  files_.clear();
}

}  // namespace hexwatch
