/*
 * Settles the language of a first run from the device's own and saves it, and words the hero's "I"
 * by the saved language.
 */
#include "scenes/outgame/first_language.h"

#include "assets/by_language.h"
#include "data/user_data_manager.h"
#include "engine/platform/device.h"

namespace hexwatch {

bool ChooseFirstLanguage() {
  using enum UserSettingData::Language;
  auto& language = UserDataManager::GetSettingData().language;
  if (language != None) return false;
  // Device languages other than "ja" and "zh" get EN.
  language = Device::Language() == "ja" ? JP : Device::Language() == "zh" ? CN : EN;
  UserDataManager::UpdateSettingData();
  return true;
}

std::string UsualFirstPerson() { return ByLanguage(UserDataManager::GetSettingData().language, "俺", "I", "我"); }

}  // namespace hexwatch
