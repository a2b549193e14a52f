// The server's switches, the passing of time, and the player as the server holds them.

#include "data/master/master_constants.h"
#include "data/user_data_manager.h"
#include "net/server_settings.h"
#include "play/driver/vocabulary.h"
#include "server/refusal.h"
#include "server/routes/login_bonus.h"

namespace hexwatch::play {
namespace {

using server::Masters, server::OwnedUnit, server::Player, server::RequireFound;

// "90", "15 minutes", "7 hours" or "2 days".
std::chrono::seconds TakeDuration(Words& words) {
  // A number without a unit means seconds: "15 minutes" gives 900 seconds, "90" gives 90. A word
  // that is no unit is left for the caller.
  const int count = words.TakeInteger();
  if (words.TakeIf("minutes")) return std::chrono::minutes(count);
  if (words.TakeIf("hours")) return std::chrono::hours(count);
  if (words.TakeIf("days")) return std::chrono::days(count);
  return std::chrono::seconds(count);
}

// Each name changes its own settings and leaves the others as they were, so switches add up over
// several commands until `normal`.
void Switch(ServerSwitches& switches, Words& words) {
  const std::string name = words.Take();
  if (name == "debug") {
    switches.debug_routes = true;
  } else if (name == "maintenance") {
    switches.maintenance = true;
  } else if (name == "ban") {
    switches.ban_message = words.Take();
  } else if (name == "version") {
    switches.required_app_version = words.Take();
    // Set either way: a later `version` without the word `uninstall` turns the request off again.
    switches.request_uninstall = words.TakeIf("uninstall");
  } else if (name == "content") {
    switches.content_version = words.Take();
  } else if (name == "shift") {
    switches.clock_shift = TakeDuration(words);
  } else if (name == "normal") {
    // Puts every switch back to its default, the clock shift included.
    switches = {};
  } else {
    throw ScriptFailure(fmt::format("the server has no switch '{}'", name));
  }
}

// `stop`, `start` and `email` act on the server itself; any other word is left in place by TakeIf
// and read as the name of a switch.
void CommandServer(Playthrough& play, Words& words) {
  PlayServer& server = play.server();
  if (words.TakeIf("stop")) {
    server.Start();
    server.Stop();
  } else if (words.TakeIf("start")) {
    server.Start();
  } else if (words.TakeIf("email")) {
    server.email_mode = true;
  } else {
    server.ChangeSwitches([&](ServerSwitches& switches) { Switch(switches, words); });
  }
}

// Past the tutorial and already logged in today, so that Home opens with nothing over it.
void MakeVeteran(Player& player, const Masters& masters, Words&) {
  player.ClearUpTo(MasterConstants::LAST_TUTORIAL_STAGE_ID);
  GrantLoginBonuses(player, masters);
}

void GiveItem(Player& player, const Masters& masters, Words& words) {
  // The id goes through the item table here, while SetHeld uses it as given.
  const int item_id = RequireFound(masters.FindItem(words.TakeInteger()), "item").id;
  // Taken in a statement of its own, because the order in which a call's arguments are evaluated
  // is not fixed. `item 12 5 days 3` passes 12, 5 and 3; without `days` the last argument is 0.
  const int qty = words.TakeInteger();
  player.Gain(item_id, qty, words.TakeIf("days") ? words.TakeInteger() : 0);
}

void SetHeld(Player& player, const Masters&, Words& words) {
  const int item_id = words.TakeInteger();
  // Spends all that is held and then gains the wanted number: with 7 held, `set 12 3` spends 7 and
  // gains 3.
  player.Spend(item_id, player.Count(item_id));
  player.Gain(item_id, words.TakeInteger());
}

// The optional words are tried once each, in the order below. `rank 3 level 40` sets both, but
// `level 40 rank 3` sets the level and leaves `rank 3` untaken.
void ShapeUnit(int unit_id, Player& player, Words& words) {
  if (!player.FindUnit(unit_id)) player.GainUnit(unit_id);
  // Looked up again, since the unit may only just have been gained.
  OwnedUnit& unit = *player.FindUnit(unit_id);
  const CharacterData& master = player.MasterOf(unit);
  // Scripts count ranks from 1 and the server from 0, so `rank 3` sets 2, or the unit's highest
  // promotion if that is lower.
  if (words.TakeIf("rank")) player.SetRank(unit, std::min(words.TakeInteger() - 1, master.GetMaxPromotion()));
  if (words.TakeIf("level")) player.RaiseLevel(unit, words.TakeInteger());
  if (words.TakeIf("skill")) unit.skill_levels[0] = words.TakeInteger();
  if (words.TakeIf("limit")) unit.limit_break_num = words.TakeInteger();
  if (words.TakeIf("like")) unit.like = words.TakeInteger();
}

void GiveUnit(Player& player, const Masters& masters, Words& words) {
  if (!words.TakeIf("all")) return ShapeUnit(words.TakeInteger(), player, words);
  // ShapeUnit uses up the words it reads, so each unit starts from this copy. After the loop,
  // `words` stands behind what the last unit took.
  const Words shape = words;
  for (const CharacterData& unit : masters.units.GetCharacterDataArray()) {
    if (masters.FindOwnableUnit(unit.ID)) ShapeUnit(unit.ID, player, words = shape);
  }
}

void SetParty(Player& player, const Masters&, Words& words) {
  // Parties are numbered from 1 in scripts, so party 1 is index 0, and at() throws for a number
  // outside the list. The assignment empties the party and yields that same list, to which
  // `members` then refers.
  std::vector<int>& members = player.parties.at(words.TakeInteger() - 1).unit_ids = {};
  // Takes every id up to the end of the line, in order, and gives the player the units still
  // missing. With no ids the party stays empty.
  while (!words.empty()) {
    members.push_back(words.TakeInteger());
    if (!player.FindUnit(members.back())) player.GainUnit(members.back());
  }
}

void CommandPlayer(Playthrough& play, Words& words) {
  using Edit = void (*)(Player&, const Masters&, Words&);
  // Each edit takes its own words, which follow its name, from the same Words.
  const std::map<std::string, Edit> edits = {
      {"veteran", MakeVeteran},
      {"item", GiveItem},
      {"set", SetHeld},
      {"unit", GiveUnit},
      {"party", SetParty},
      {"clear", [](Player& player, const Masters&, Words& rest) { player.ClearUpTo(rest.TakeInteger()); }},
      {"level",
       [](Player& player, const Masters& masters, Words& rest) {
         // Gains only the difference to the table's figure for the level: with 500 in the table
         // and 120 held, 380.
         player.GainExp(static_cast<int>(masters.levels.GetExp(rest.TakeInteger()) - player.exp));
       }},
      {"name", [](Player& player, const Masters&, Words& rest) { player.name = player.hero_name = rest.Take(); }},
  };
  // Looked up before EditPlayer is called, so an unknown name fails without touching the player.
  const auto edit = edits.find(words.Take());
  if (edit == edits.end()) throw ScriptFailure("the player cannot be changed in that way");
  play.server().EditPlayer([&](Player& player, const Masters& masters) { edit->second(player, masters, words); });
}

// A value that is read off the server's player; empty while there is none.
std::function<std::string()> FromServer(PlayServer& server, std::function<Json(Player&)> read) {
  // `read` runs at each call, so the value follows the player as the script goes on. The server is
  // held by reference and must outlive the function.
  return [&server, read = std::move(read)] {
    Json value = "";
    // EditPlayer makes a player if there is none; the check keeps a mere reading from doing so.
    if (server.HasPlayer()) server.EditPlayer([&](Player& player, const Masters&) { value = read(player); });
    // A string is given bare, since Dump would put it in quotes; anything else is given as JSON, a
    // count of 5 as "5".
    return value.IsString() ? value.AsString() : value.Dump();
  };
}

// A text of the server's tables in the game's language.
std::function<std::string()> PhraseOf(PlayServer& server, std::function<server::Phrase(const Masters&)> find) {
  // The tables are reached through EditPlayer, though the player is not used. The language is read
  // at each call, so a change of language during the script shows in the next value.
  return [&server, find = std::move(find)] {
    std::string found;
    server.EditPlayer([&](Player&, const Masters& masters) {
      found = find(masters).In(LanguageCode(UserDataManager::GetSettingData().language));
    });
    return found;
  };
}

}  // namespace

// The values keep a reference to the server, so it must outlive the vocabulary. Their words are
// taken when the line is parsed, and the server is asked only when the value is called for.
void AddServerWords(Vocabulary& vocabulary, PlayServer& server) {
  vocabulary.commands["server"] = CommandServer;
  vocabulary.commands["player"] = CommandPlayer;
  vocabulary.commands["pass"] = [](Playthrough& play, Words& words) { play.PassTime(TakeDuration(words)); };

  auto& values = vocabulary.values;
  values["held"] = [&server](Words& words) {
    return FromServer(server, [item_id = words.TakeInteger()](Player& player) { return player.Count(item_id); });
  };
  values["status"] = [&server](Words& words) {
    return FromServer(
        server, [chapter_id = words.TakeInteger()](Player& player) { return ToJson(player.StatusOf(chapter_id)); });
  };
  values["owned"] = [&server](Words& words) {
    const int unit_id = words.TakeInteger();
    return FromServer(server, [unit_id, field = words.Take()](Player& player) {
      // A unit that the player does not own gives an empty text and no failure.
      const OwnedUnit* unit = player.FindUnit(unit_id);
      return unit ? ToJson(unit->ToRow())[field] : Json("");
    });
  };
  // A player whom the computer runs, by friend code: `name` or `comment`; a mail by id: `title` or `text`. Both in the
  // game's language.
  values["computer"] = [&server](Words& words) {
    return PhraseOf(server, [uuid = words.Take(), field = words.Take()](const Masters& masters) {
      const auto row = std::ranges::find(masters.computer_players, uuid, &server::ComputerPlayerRow::uuid);
      // Thrown when the value is asked for, not when the line is parsed, because the tables are
      // only at hand then.
      if (row == masters.computer_players.end()) throw ScriptFailure("no computer player has the code " + uuid);
      return field == "comment" ? row->comment : row->name;
    });
  };
  values["mail"] = [&server](Words& words) {
    return PhraseOf(server, [id = words.TakeInteger(), field = words.Take()](const Masters& masters) {
      const auto row = std::ranges::find(masters.mails, id, &server::MailRow::id);
      if (row == masters.mails.end()) throw ScriptFailure(fmt::format("there is no mail {}", id));
      return field == "text" ? row->text : row->title;
    });
  };
  values["stored"] = [&server](Words& words) {
    // The template argument picks the StoredPlayer form of the player, and the field is looked up
    // in that JSON.
    return FromServer(
        server, [field = words.Take()](Player& player) { return Json(ToJson<server::StoredPlayer>(player)[field]); });
  };
}

}  // namespace hexwatch::play
