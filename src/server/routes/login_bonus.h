// What a player gets for logging in: a stamp on each card and the gifts of their passes once a game day, and each
// giveaway and mail once ever.
#pragma once

#include "server/state/player.h"

namespace hexwatch::server {

// Hands out all that is due, and answers with what that was.
ApiResponseLogin GrantLoginBonuses(Player& player, const Masters& masters);

// The cards as they stand, without stamping them.
ApiResponseLoginBonus DescribeLoginBonuses(const Player& player, const Masters& masters);

}  // namespace hexwatch::server
