// Publishes all that is drawn from the dolls: portraits, story pictures and battle animations, and the tables that
// find and place them. It also offers the dolls to other drawings (docs/cast.md).
#pragma once

#include <span>

#include "builder/cast/roster.h"

namespace hexwatch {

void PublishCastPictures(Build& build, std::span<const CastMember> cast);

}  // namespace hexwatch
