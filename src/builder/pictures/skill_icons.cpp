/*
 * Fills in the skill icon template with a glyph and a tone, then puts the result on a contact
 * sheet and publishes it.
 */
#include "builder/pictures/skill_icons.h"

#include "builder/pictures/art_library.h"
#include "builder/pictures/contact_sheets.h"
#include "builder/pictures/publish_pictures.h"
#include "builder/pipeline/build.h"

namespace hexwatch {

void PublishSkillIcon(Build& build, int skill_id, const std::string& glyph, const std::string& tone,
                      const Where& where) {
  Drawing icon = build.Art().Get("icons/skill", where, {{"glyph", glyph}, {"tone", tone}});
  // Must precede both uses below: it is the sheet's caption and ends the address, as in
  // "SkillIcon_12".
  icon.name = std::to_string(skill_id);
  build.Sheets().Add("skill_icons", icon);
  PublishPicture(build, Destination::Address("SkillIcon_" + icon.name), icon);
}

}  // namespace hexwatch
