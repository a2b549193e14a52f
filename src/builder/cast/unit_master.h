// The server's row for each unit: its role and temper from content/cast/roles.yaml, scaled by rarity and rank.
#pragma once

#include <span>

#include "builder/cast/roster.h"

namespace hexwatch {

// Also declares each "unit", and checks that its role suits what the battle has it do.
void PublishUnitMaster(Build& build, std::span<const CastMember> cast);

}  // namespace hexwatch
