// The fuzz targets: each reads one input as an outsider could hand it to the game or the server, and must neither
// crash, hang, leak nor do anything undefined, whatever the bytes. libFuzzer calls them through main.cpp in the fuzz
// preset; test_fuzz calls them with the cases kept under tests/fuzz/NAME/.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/instances.h"
#include "engine/core/log.h"

namespace hexwatch::fuzz {

// A reply of the game server as the client decodes it and copies it into the player data. The first byte picks the
// operation, the rest is the body.
void Replies(std::string_view input);
// A content catalogue, kept in the download cache or fetched, and the lookups that the game makes in it.
void Catalog(std::string_view input);
// Rich text with tags, and a player's text escaped into it.
void Markup(std::string_view input);
// A scenario chapter, checked and then run through every label.
void Scenario(std::string_view input);
// A sheet, as the service's CSV text and as a local CSV file.
void Csv(std::string_view input);
// A few requests to the server on a fresh in-memory database, one player made and logged in beforehand. Each request
// is "GET PATH" or "POST PATH", header lines "name: value", an empty line and the body; a line "===" ends it.
void ServerRequests(std::string_view input);

// The single instances of one run, as a game's are, so that no run leaves anything to the next.
class Run {
 public:
  Run() { Shared<Log>().terminal_level = terminal_level; }

  // Outside input is often refused with a warning or an error, and a line for each of millions of runs would only slow
  // the fuzzer; these runs print none.
  static void Quiet() { terminal_level = static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1); }

 private:
  static inline LogLevel terminal_level = LogLevel::Info;
  Instances instances_;
};

// Ends the run as a crash would, so that the fuzzer keeps the input, when a property that must hold does not.
void Require(bool holds, const char* property);

struct Target {
  const char* name;
  void (*run)(std::string_view input);
};

inline constexpr std::array kTargets = {
    Target{"replies", &Replies},   Target{"catalog", &Catalog}, Target{"markup", &Markup},
    Target{"scenario", &Scenario}, Target{"csv", &Csv},         Target{"server_requests", &ServerRequests},
};

}  // namespace hexwatch::fuzz
