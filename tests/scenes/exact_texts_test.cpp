// The UI texts that the game shows word for word, exactly as the built tables hold them in each language: a changed
// letter, case or script in one of them goes unnoticed on screen, so the built tables are read back here.
#include "data/master_data_manager.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using Language = MasterDataManager::Language;
using Category = MasterDataManager::Category;

struct ExactText {
  int no;
  Language language;
  std::string_view text;
};

constexpr ExactText kExactTexts[] = {
    // The placement overlay's cancel box and its return-to-centre box.
    {91004, Language::JP, "キャンセル"},
    {91004, Language::EN, "cancel"},
    {91004, Language::CN, "取消"},
    {91005, Language::JP, "中心に戻すと取り消し"},
    {91005, Language::EN, "Cancel by returning to the center"},
    {91005, Language::CN, "回到中心可以取消設置"},
    // The party name's placeholder and the skill rows of the character list with no unit in focus.
    {9003, Language::EN, "Enter the party name"},
    {18110, Language::EN, "No Info"},
};

class ExactTextsTest : public CommonTest {};

TEST_F(ExactTextsTest, TheBuiltUiTablesHoldTheExactWords) {
  constexpr Language kLanguages[] = {Language::JP, Language::EN, Language::CN};
  for (const Language language : kLanguages) PutBuilt(MasterDataManager::getLocalizeAssetPath(Category::UI, language));
  StartLoader();
  for (const Language language : kLanguages) {
    MasterDataManager::LoadLocalizeMaster(Category::UI, language);
    Settle();
    for (const ExactText& exact : kExactTexts) {
      if (exact.language != language) continue;
      EXPECT_EQ(MasterDataManager::GetLocalizeText(Category::UI, exact.no), exact.text)
          << exact.no << " in " << MasterDataManager::ReplaceLCString("{0}", language);
    }
    MasterDataManager::ReleaseLocalizeMaster(Category::UI, language);
  }
}

}  // namespace
}  // namespace hexwatch
