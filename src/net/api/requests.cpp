#include "net/api/requests.h"

#include <algorithm>

#include "data/util/csv_converter.h"
#include "engine/core/string_utils.h"
#include "engine/io/url.h"
#include "engine/io/wipe.h"
#include "net/api/envelope.h"

namespace hexwatch {
namespace {

std::vector<ApiItemCount> PairItems(const std::vector<int>& item_ids, const std::vector<int>& counts) {
  std::vector<ApiItemCount> items;
  for (std::size_t i = 0; i < std::min(item_ids.size(), counts.size()); ++i) items.push_back({item_ids[i], counts[i]});
  return items;
}

}  // namespace

std::string FillPath(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string path(pattern);
  int place = 0;
  for (const std::string_view value : values) {
    path = ReplaceAll(path, "{" + std::to_string(place++) + "}", PercentEncode(value));
  }
  return path;
}

void ApiLauncherLogin::SetSendParamater(std::string_view email, std::string_view pass) {
  send_paramater.email = email;
  send_paramater.password = pass;
}

void ApiLauncherLogin::WipeSecrets() { Wipe(send_paramater.password); }

void ApiCreate::SetSendParamater(std::string name, std::string tolvar_token) {
  send_paramater = {std::move(name), std::move(tolvar_token)};
}

void ApiLang::Init(std::string player_uuid, std::string lang) {
  uuid = std::move(player_uuid);
  send_paramater = {std::move(lang)};
}

void ApiPlayer::SetSendParamater(std::string name, std::string hero_name, int partner_id, int partner_rank,
                                 int supporter_id, std::string message, int bg_image) {
  send_paramater = {std::move(name), std::move(hero_name), partner_id, partner_rank,
                    supporter_id,    std::move(message),   bg_image};
}

void ApiUnitExpUp::AddSendParamater(int unit_id, const std::vector<int>& item_id_array,
                                    const std::vector<int>& use_num_array) {
  if (item_id_array.size() != use_num_array.size()) return;
  send_paramater.data.push_back({unit_id, PairItems(item_id_array, use_num_array)});
}

void ApiLimitBreak::SetSendParamater(const std::vector<int>& item_id_array, const std::vector<int>& qty_array) {
  send_paramater.data.use_items = PairItems(item_id_array, qty_array);
}

void ApiPresent2::SetSendParamater(const std::vector<int>& charIDs, int like, int itemID, int itemQty, int addItemID) {
  SetSendParamater(charIDs, std::vector<int>(charIDs.size(), like), itemID, itemQty, addItemID);
}

void ApiPresent2::SetSendParamater(const std::vector<int>& charIDs, const std::vector<int>& likes, int itemID,
                                   int itemQty, int addItemID) {
  SendData& data = send_paramater.data = {};
  for (std::size_t i = 0; i < std::min(charIDs.size(), likes.size()); ++i) data.chars.push_back({charIDs[i], likes[i]});
  if (itemID != 0) data.use_items.push_back({itemID, itemQty});
  if (addItemID != 0) data.add_items.push_back({addItemID, 1});
}

void ApiFavorite::SetSendParamater(const std::vector<UnitID>& unit_ids, const std::vector<bool>& is_favorites) {
  send_paramater.data = {};
  for (std::size_t i = 0; i < std::min(unit_ids.size(), is_favorites.size()); ++i) {
    send_paramater.data.chars.push_back({static_cast<int>(unit_ids[i]), is_favorites[i]});
  }
}

void ApiParty::AddSendParamater(int party_no, std::string party_name, const std::vector<int>& party_data_array) {
  if (mode != Mode::UPDATE) return;
  send_paramater.parties.push_back({party_no, std::move(party_name), CSVConverter::IntArrayToCSV(party_data_array)});
}

void ApiBattleStart::SetSendParamater(int chapter_id, int party_num, std::string supporter_player_uuid,
                                      int supporter_unit_id, bool is_star4) {
  send_paramater.data = {chapter_id, party_num, std::move(supporter_player_uuid), supporter_unit_id, is_star4};
}

std::string_view ApiBattleStart::PassThroughError() const { return api_error::kQuestRefused; }
std::string_view ApiFriendSearch::PassThroughError() const { return api_error::kPlayerNotFound; }
std::string_view ApiFriendUpdate::PassThroughError() const { return api_error::kFollowRefused; }

void ApiItemUse::Init(std::string player_uuid, Mode i_mode) {
  uuid = std::move(player_uuid);
  mode = i_mode;
}

void ApiFriendUpdate::SetSendParamater(const std::vector<std::string>& follow, const std::vector<std::string>& remove,
                                       const std::vector<std::string>& block) {
  std::vector<FriendData>& others = send_parameter.others = {};
  for (const std::string& other : follow) others.push_back({other, FRIEND_STATUS_FOLLOW});
  for (const std::string& other : remove) others.push_back({other, FRIEND_STATUS_REMOVE});
  for (const std::string& other : block) others.push_back({other, FRIEND_STATUS_BLOCK});
}

void ApiMaster::SetSendParamater(const std::vector<MASTER_ID>& master_ids) {
  send_paramater.groups.clear();
  for (const MASTER_ID id : master_ids) send_paramater.groups.push_back(static_cast<int>(id));
}

}  // namespace hexwatch
