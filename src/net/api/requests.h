// The requests of the game server and the account service: each one's path and the record that is its JSON body.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/master/master_groups.h"
#include "net/api/request.h"

namespace hexwatch {

enum class UnitID : int;

// Account and log-in

// The one request that goes to the account service.
struct ApiLauncherLogin : Api<ApiLauncherLogin> {
  static constexpr std::string_view URL = "api/login";
  struct SendParamater {
    std::string email;
    std::string password;
    FIELDS(email, password)
  };

  void SetSendParamater(std::string_view email, std::string_view pass);
  void WipeSecrets() override;

  SendParamater send_paramater;
};

struct ApiUserCheck : Api<ApiUserCheck> {
  static constexpr std::string_view URL = "apiext/check_exist_user";
  struct SendParamater {
    std::string tolvar_token;
    FIELDS(tolvar_token)
  };

  static std::string GetURL() { return std::string(URL); }
  void Init(std::string tolvar_token) { send_paramater = {std::move(tolvar_token)}; }

  SendParamater send_paramater;
};

struct ApiCreate : Api<ApiCreate> {
  static constexpr std::string_view URL = "api/player/create";
  struct SendParamater {
    std::string name;
    std::string tolvar_token;
    FIELDS(name, tolvar_token)
  };

  static std::string GetURL() { return std::string(URL); }
  void SetSendParamater(std::string name, std::string tolvar_token);

  SendParamater send_paramater;
};

struct ApiLogin : Api<ApiLogin> {
  static constexpr std::string_view URL = "api/join";
  struct SendParamater {
    std::string uuid;
    std::string lang;
    FIELDS(uuid, lang)
  };

  void Init(std::string player_uuid, std::string lang) { send_paramater = {std::move(player_uuid), std::move(lang)}; }

  SendParamater send_paramater;
};

struct ApiLang : PlayerApi<ApiLang> {
  static constexpr std::string_view URL = "api/player/{0}/lang";
  struct SendParamater {
    std::string lang;
    FIELDS(lang)
  };

  void Init(std::string player_uuid, std::string lang);

  SendParamater send_paramater;
};

struct ApiPlayer : ReadOrUpdateApi<ApiPlayer> {
  static constexpr std::string_view URL = "api/player/{0}";
  struct SendParamater {
    std::string name;
    std::string hero_name;
    int partner_id = 0;
    int partner_rank = 0;
    int supporter_id = 0;
    std::string players_comment;
    int bg_image = 0;
    FIELDS(name, hero_name, partner_id, partner_rank, supporter_id, players_comment, bg_image)
  };

  void SetSendParamater(std::string name, std::string hero_name, int partner_id, int partner_rank, int supporter_id,
                        std::string message, int bg_image);

  SendParamater send_paramater;
};

struct ApiLoginBonus : PlayerApi<ApiLoginBonus> {
  static constexpr std::string_view URL = "api/player/{0}/loginbonus";
};

struct ApiTolvarToken : PlayerApi<ApiTolvarToken> {
  static constexpr std::string_view URL = "api/player/{0}/drevlin_token";
};

struct ApiPaymentSwl : PlayerApi<ApiPaymentSwl> {
  static constexpr std::string_view URL = "api/player/{0}/starwell_list";
};

// Units

struct ApiUnits : PlayerApi<ApiUnits> {
  static constexpr std::string_view URL = "api/player/{0}/unit";
};

struct ApiUnitExpUp : PlayerApi<ApiUnitExpUp> {
  static constexpr std::string_view URL = "api/player/{0}/unit/exp_up";
  using UnitExpUpDataUseItem = ApiItemCount;
  struct UnitExpUpData {
    int id = 0;  // The server's record id.
    std::vector<UnitExpUpDataUseItem> use_items;
    FIELDS(id, use_items)
  };
  using SendParamater = ApiDataBody<std::vector<UnitExpUpData>>;

  // Leaves the unit out when the two arrays differ in length.
  void AddSendParamater(int unit_id, const std::vector<int>& item_id_array, const std::vector<int>& use_num_array);

  SendParamater send_paramater;
};

struct ApiSkillLevelup : UnitApi<ApiSkillLevelup> {
  static constexpr std::string_view URL = "api/player/{0}/unit/{1}/enhance_skill";
  struct SendParamater {
    std::vector<int> enhance_skill_levels;
    FIELDS(enhance_skill_levels)
  };

  void SetSendParamater(int skill_1_up_num, int skill_2_up_num, int skill_3_up_num) {
    send_paramater = {{skill_1_up_num, skill_2_up_num, skill_3_up_num}};
  }

  SendParamater send_paramater;
};

struct ApiPromote : UnitApi<ApiPromote> {
  static constexpr std::string_view URL = "api/player/{0}/unit/{1}/promote";
  struct SendParamater {
    std::vector<int> promote;
    FIELDS(promote)
  };

  void SetSendParamater() { send_paramater.promote = {0}; }

  SendParamater send_paramater;
};

struct ApiUseItems {
  std::vector<ApiItemCount> use_items;
  FIELDS(use_items)
};

struct ApiLimitBreak : UnitApi<ApiLimitBreak> {
  static constexpr std::string_view URL = "api/player/{0}/unit/{1}/break_limit";
  using SendLimitBreak = ApiItemCount;
  using SendLimitBreakData = ApiUseItems;
  using SendParamater = ApiDataBody<SendLimitBreakData>;

  void SetSendParamater(const std::vector<int>& item_id_array, const std::vector<int>& qty_array);

  SendParamater send_paramater;
};

struct ApiPresent : UnitApi<ApiPresent> {
  static constexpr std::string_view URL = "api/player/{0}/unit/{1}/enhance_likability";
  using PresentDataUseItem = ApiItemCount;
  using SendPresentData = ApiUseItems;
  using SendParamater = ApiDataBody<SendPresentData>;

  void SetSendParamater(int itemID, int qty) { send_paramater.data.use_items = {{itemID, qty}}; }

  SendParamater send_paramater;
};

struct ApiPresent2 : PlayerApi<ApiPresent2> {
  static constexpr std::string_view URL = "api/player/{0}/unit/enhance_likability2";
  struct SendDatChars {
    int unit_id = 0;
    int like = 0;  // The new value, not a gain.
    FIELDS(unit_id, like)
  };
  using SendDatUseAddItems = ApiItemCount;
  struct SendData {
    std::vector<SendDatChars> chars;
    std::vector<SendDatUseAddItems> use_items;
    std::vector<SendDatUseAddItems> add_items;
    FIELDS(chars, use_items, add_items)
  };
  using SendParamater = ApiDataBody<SendData>;

  // An item id of 0 stands for no item.
  void SetSendParamater(const std::vector<int>& charIDs, int like, int itemID, int itemQty, int addItemID);
  void SetSendParamater(const std::vector<int>& charIDs, const std::vector<int>& likes, int itemID, int itemQty,
                        int addItemID);

  SendParamater send_paramater;
};

struct ApiFavorite : PlayerApi<ApiFavorite> {
  static constexpr std::string_view URL = "api/player/{0}/unit/set_favorite";
  struct SendCharacterData {
    UnitID UnitId() const { return static_cast<UnitID>(unit_id); }
    void SetUnitId(UnitID id) { unit_id = static_cast<int>(id); }

    int unit_id = 0;
    int favorite = 0;
    FIELDS(unit_id, favorite)
  };
  struct SendParamaterData {
    std::vector<SendCharacterData> chars;
    FIELDS(chars)
  };
  using SendParamater = ApiDataBody<SendParamaterData>;

  void SetSendParamater(const std::vector<UnitID>& unit_ids, const std::vector<bool>& is_favorites);

  SendParamater send_paramater;
};

struct ApiExStill : PlayerApi<ApiExStill> {
  static constexpr std::string_view URL = "api/player/{0}/unit/exstills";
};

// Parties and quests

struct ApiParty : ReadOrUpdateApi<ApiParty> {
  static constexpr std::string_view URL = "api/player/{0}/party";
  static constexpr int kPartyCount = 4;
  struct Parties {
    int number = 0;
    std::string name;
    std::string unit_list;
    FIELDS(number, name, unit_list)
  };
  struct SendParamater {
    std::vector<Parties> parties;
    FIELDS(parties)
  };

  void AddSendParamater(int party_no, std::string party_name, const std::vector<int>& party_data_array);

  SendParamater send_paramater;
};

struct ApiQuest : PlayerApi<ApiQuest> {
  static constexpr std::string_view URL = "api/player/{0}/quest";
};

struct ApiBattleStart : PlayerApi<ApiBattleStart> {
  static constexpr std::string_view URL = "api/player/{0}/quest/start";
  // The party number of a stage that none of the player's parties plays.
  static constexpr int kNoParty = 999;
  struct BattleStart {
    int chapter_id = 0;
    int party_num = 0;
    std::string supporter_player_uuid;
    int supporter_unit_id = 0;
    int star4_challenge = 0;
    FIELDS(chapter_id, party_num, supporter_player_uuid, supporter_unit_id, star4_challenge)
  };
  using SendParamater = ApiDataBody<BattleStart>;

  void SetSendParamater(int chapter_id, int party_num, std::string supporter_player_uuid, int supporter_unit_id,
                        bool is_star4);
  std::string_view PassThroughError() const override;

  SendParamater send_paramater;
};

struct ApiBattleEnd : PlayerApi<ApiBattleEnd> {
  static constexpr std::string_view URL = "api/player/{0}/quest/finish";
  struct BattleEnd {
    int chapter_id = 0;
    int win_flag = 0;
    int damage_flag = 0;
    int dead_flag = 0;
    int party_num = 0;
    int item_id = 0;  // The skip ticket, or 0 for a battle that was played.
    FIELDS(chapter_id, win_flag, damage_flag, dead_flag, party_num, item_id)
  };
  using SendParamater = ApiDataBody<BattleEnd>;

  void SetSendParamater(int chapter_id, bool win_flag, bool damage_flag, bool dead_flag, int item_id, int party_no) {
    send_paramater.data = {chapter_id, win_flag, damage_flag, dead_flag, party_no, item_id};
  }

  SendParamater send_paramater;
};

// Items, exchange, gacha and shop

struct ApiItem : PlayerApi<ApiItem> {
  static constexpr std::string_view URL = "api/player/{0}/item";
};

struct ApiItemUse : PlayerApi<ApiItemUse> {
  static constexpr std::string_view URL = "api/player/{0}/item/use";
  static constexpr std::string_view kGetUnitUrl = "api/player/{0}/item/use_char_exchange";
  enum class Mode { GET_ITEM, GET_UNIT };
  using Items = ApiItemCount;
  using SendParamater = ApiDataBody<Items>;

  void Init(std::string player_uuid, Mode i_mode);
  void SetSendParamater(int item_id, int item_num) { send_paramater.data = {item_id, item_num}; }
  std::string GetApi() const override { return FillPath(mode == Mode::GET_UNIT ? kGetUnitUrl : URL, {uuid}); }

  Mode mode = Mode::GET_ITEM;
  SendParamater send_paramater;
};

struct ApiNominationTicket : PlayerApi<ApiNominationTicket> {
  static constexpr std::string_view URL = "api/player/{0}/item/use_char_select";
  struct Items {
    int item_id = 0;
    int qty = 0;
    int selected = 0;
    FIELDS(item_id, qty, selected)
  };
  using SendParamater = ApiDataBody<Items>;

  void SetSendParamater(int item_id, int item_num, int select_character_id) {
    send_paramater.data = {item_id, item_num, select_character_id};
  }

  SendParamater send_paramater;
};

struct ApiStaminaRecover : PlayerApi<ApiStaminaRecover> {
  static constexpr std::string_view URL = "api/player/{0}/stamina_recover";
  // What one premium currency restores.
  static constexpr int kStaminaPerUse = 100;
  struct SendParamater {
    int qty = 0;
    FIELDS(qty)
  };

  void SetSendParamater(int use_num) { send_paramater.qty = use_num; }

  SendParamater send_paramater;
};

struct ApiExchangeInfo : PlayerApi<ApiExchangeInfo> {
  static constexpr std::string_view URL = "api/player/{0}/exchange";
};

struct ApiExchange : PlayerApi<ApiExchange> {
  static constexpr std::string_view URL = "api/player/{0}/exchange/do";
  struct SendParamaterData {
    int event_id = 0;
    int sort = 0;
    int count = 0;
    FIELDS(event_id, sort, count)
  };
  using SendParamater = ApiDataBody<SendParamaterData>;

  void SetSendParamater(int event_id, int sort, int count) { send_paramater.data = {event_id, sort, count}; }

  SendParamater send_paramater;
};

struct ApiExcuteGacha : PlayerApi<ApiExcuteGacha> {
  static constexpr std::string_view URL = "api/player/{0}/wgacha/execute";
  struct Params {
    std::string housing_id;
    int cost_item_no = 0;  // Which of the banner's cost slots pays, from 1.
    int cost_qty = 0;
    FIELDS(housing_id, cost_item_no, cost_qty)
  };
  using SendParamater = ApiDataBody<Params>;

  void SetSendParamater(std::string housingID, int itemNum, int itemQty) {
    send_paramater.data = {std::move(housingID), itemNum, itemQty};
  }

  SendParamater send_paramater;
};

struct ApiValidGachaHousing : Api<ApiValidGachaHousing> {
  static constexpr std::string_view URL = "master/world_gacha_housing";
};

struct ApiGacha : PlayerApi<ApiGacha> {
  static constexpr std::string_view URL = "api/player/{0}/wgacha";
};

struct ApiProduct : PlayerApi<ApiProduct> {
  static constexpr std::string_view URL = "api/player/{0}/product";
};

// Friends and mail

struct ApiFriend : PlayerApi<ApiFriend> {
  static constexpr std::string_view URL = "api/player/{0}/friend";
};

struct ApiFriendSearch : PlayerApi<ApiFriendSearch> {
  static constexpr std::string_view URL = "api/player/{0}/friend/find";
  struct SendParamater {
    std::string target_uuid;
    FIELDS(target_uuid)
  };

  void SetSendParamater(std::string target_uuid) { send_paramater = {std::move(target_uuid)}; }
  std::string_view PassThroughError() const override;

  SendParamater send_paramater;
};

struct ApiFriendUpdate : PlayerApi<ApiFriendUpdate> {
  static constexpr std::string_view URL = "api/player/{0}/friend/update_status";
  static constexpr int FRIEND_STATUS_REMOVE = 0;
  static constexpr int FRIEND_STATUS_FOLLOW = 1;
  static constexpr int FRIEND_STATUS_BLOCK = 2;
  struct FriendData {
    std::string uuid;
    int status = 0;
    FIELDS(uuid, status)
  };
  struct SendParameter {
    std::vector<FriendData> others;
    FIELDS(others)
  };

  void SetSendParamater(const std::vector<std::string>& follow, const std::vector<std::string>& remove,
                        const std::vector<std::string>& block);
  std::string_view PassThroughError() const override;

  SendParameter send_parameter;
};

struct ApiRecommendedPlayer : PlayerApi<ApiRecommendedPlayer> {
  static constexpr std::string_view URL = "api/player/{0}/supporter/recommendation";
};

struct ApiMail : PlayerApi<ApiMail> {
  static constexpr std::string_view URL = "api/player/{0}/mail/list";
};

template <class Self>
struct MailIdsApi : PlayerApi<Self> {
  struct SendParameter {
    std::vector<int> ids;
    FIELDS(ids)
  };

  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  void SetSendParameter(std::vector<int> ids) { send_parameter.ids = std::move(ids); }

  SendParameter send_parameter;
};

struct ApiMailReceive : MailIdsApi<ApiMailReceive> {
  static constexpr std::string_view URL = "api/player/{0}/mail/recieve";  // Spelt as servers know it.
};

struct ApiMailDelete : MailIdsApi<ApiMailDelete> {
  static constexpr std::string_view URL = "api/player/{0}/mail/delete";
};

struct ApiMaster : Api<ApiMaster> {
  static constexpr std::string_view URL = "master/bundle";
  using MASTER_ID = MasterGroup;
  struct SendParamater {
    std::vector<int> groups;
    FIELDS(groups)
  };

  static std::string GetURL() { return std::string(URL); }
  void Init(MASTER_ID master_id) { SetSendParamater(master_id); }
  void Init(const std::vector<MASTER_ID>& master_ids) { SetSendParamater(master_ids); }
  void SetSendParamater(MASTER_ID master_id) { send_paramater.groups = {static_cast<int>(master_id)}; }
  void SetSendParamater(const std::vector<MASTER_ID>& master_ids);
  const std::vector<int>& GetParams() const { return send_paramater.groups; }

  SendParamater send_paramater;
};

// Keeps the connection alive during a battle. It goes to the root of the game server's host.
struct ApiHeartBeat : Api<ApiHeartBeat> {
  static constexpr std::string_view URL = "download/addressable/index.html";

  static std::string GetURL() { return std::string(URL); }
};

}  // namespace hexwatch
