/*
 * Looks up one text in the master data by category and number.
 */
#include "framework/localized_text.h"

#include "data/master_data_manager.h"

namespace hexwatch {

std::string LocalizedText(EnumLocalize::Category category, int number) {
  return MasterDataManager::GetLocalizeText(category, number);
}

}  // namespace hexwatch
