// The common scene's bookkeeping of the parties that are being edited. Party numbers count from 1.
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr int kEmptyPartyText = 21004;

}  // namespace

bool CommonScene::CheckPartyUpdate() {
  const auto& parties = Common().EditPartyList;
  const auto& names = Common().EditPartyNameList;
  // Unless both lists are there, no edit is pending and nothing can differ.
  if (!parties || !names) return false;
  for (int party_no = 1; party_no <= kPartyCount; ++party_no) {
    if ((*parties)[party_no - 1] != UserDataManager::GetParty(party_no)) return true;
    if ((*names)[party_no - 1] != UserDataManager::GetPartyName(party_no)) return true;
  }
  return false;
}

void CommonScene::CheckConnectUpdateParty() {
  if (!CheckPartyUpdate()) return;
  // CheckPartyUpdate has just found both lists present, so they can be dereferenced. Emptying them
  // ends the edit, and a second call sends nothing. An edit that changed nothing returns above and
  // stays pending.
  const auto parties = *std::exchange(Common().EditPartyList, std::nullopt);
  const auto names = *std::exchange(Common().EditPartyNameList, std::nullopt);
  for (int party_no = 1; party_no <= kPartyCount; ++party_no) {
    UserDataManager::UpdatePartyData(party_no, parties[party_no - 1]);
    UserDataManager::UpdatePartyName(party_no, names[party_no - 1]);
  }
  ConnectManager::ConnectUpdateParty();
}

// A number outside 1 to kPartyCount counts as empty: 0 becomes index -1, which is out of range. So
// does every party while no edit is pending.
bool CommonScene::IsEmptyParty(int party_no) {
  if (Common().keepGuestPartyData) return false;
  const auto& parties = Common().EditPartyList;
  return !parties || !InRange(party_no - 1, *parties) || (*parties)[party_no - 1].empty();
}

// Stops at the first empty party, so one notice appears at most. It has to run before
// CheckConnectUpdateParty takes the edited lists away, or without a guest party it would answer
// false.
bool CommonScene::CheckShowEmptyPartyDialog() {
  for (int party_no = 1; party_no <= kPartyCount; ++party_no) {
    if (!IsEmptyParty(party_no)) continue;
    ShowEmptyPartyDialog();
    return false;
  }
  return true;
}

void CommonScene::ShowEmptyPartyDialog() { ShowNotice(UiText(kEmptyPartyText)); }

}  // namespace hexwatch
