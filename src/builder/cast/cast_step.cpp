/*
 * Reads the roster once and passes that one list to the publishers, except to the growth tables,
 * which take the build alone.
 */
#include "builder/cast/cast_step.h"

#include "builder/cast/cast_pictures.h"
#include "builder/cast/cast_texts.h"
#include "builder/cast/growth_tables.h"
#include "builder/cast/unit_master.h"

namespace hexwatch {

void BuildCast(Build& build) {
  const std::vector<CastMember> cast = ReadRoster(build);
  PublishGrowthTables(build);
  PublishUnitMaster(build, cast);
  PublishCastTexts(build, cast);
  PublishCastPictures(build, cast);
}

}  // namespace hexwatch
