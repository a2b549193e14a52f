/*
 * Runs the build as two lists of steps with a wait between them. The first list reads sources,
 * publishes and may leave jobs running; the closing list needs what these jobs produced. Its own
 * order counts as well: the texts are published before the output is written, and the references
 * are checked last. The steps share one Build, which also gathers the problems that are returned.
 */
#include "builder/steps.h"

#include "builder/battlefield/battlefield_step.h"
#include "builder/battlefield/event_script_step.h"
#include "builder/cast/cast_step.h"
#include "builder/items/item_step.h"
#include "builder/layouts/layout_steps.h"
#include "builder/pictures/contact_sheets.h"
#include "builder/pictures/picture_step.h"
#include "builder/scenarios/scenario_step.h"
#include "builder/server_files.h"
#include "builder/skills/skill_step.h"
#include "builder/sound/sound_step.h"
#include "builder/tables/table_steps.h"
#include "builder/text/font_step.h"
#include "builder/text/glossary.h"
#include "builder/text/text_tables.h"

namespace hexwatch {
namespace {

struct Step {
  const char* subject;  // Blamed for an error that names no place of its own.
  // A plain function pointer, so a lambda fits only while it captures nothing.
  void (*run)(Build&);
};

// A step may use the texts, drawings and masters of the steps above it.
constexpr Step kSteps[] = {
    {"fonts", BuildFonts},
    {"sound", BuildSounds},
    {"text", ReadTexts},

    {"cast", BuildCast},
    {"skills", BuildSkills},
    {"tables/enemies", BuildEnemies},
    {"tables/items", BuildItems},
    {"tables/player_levels", BuildPlayerLevels},
    {"tables/stories", BuildStoryTables},
    {"tables/shop_reactions", BuildShopReactions},
    {"scenarios", BuildScenarios},
    {"glossary", CheckGlossary},

    {"battlefield", BuildBattlefields},
    {"stages", BuildBattleEventScripts},
    {"server", BuildServerFiles},

    {"art", BuildPictures},
    {"layouts", BuildLayouts},
};

// These run once the jobs of all steps have ended.
constexpr Step kClosingSteps[] = {
    {"text", [](Build& build) { build.Texts().Publish(build); }},
    {"contact sheets", [](Build& build) { build.Sheets().Write(build); }},
    {"output", [](Build& build) { build.WriteOutput(); }},
    {"layouts", CheckLayouts},
    {"references", [](Build& build) { build.CheckReferences(); }},
};

void Run(Build& build, const Step& step) {
  // An error stays with its step, so that the later ones still run and add their own problems.
  build.Errors().Guard({step.subject}, [&] { step.run(build); });
}

}  // namespace

std::vector<std::string> BuildContent(const BuildOptions& options) {
  Build build(options);
  for (const Step& step : kSteps) Run(build, step);
  build.WaitForJobs();
  for (const Step& step : kClosingSteps) Run(build, step);
  // Read at the very end, since the closing steps may report problems too.
  return build.Errors().Lines();
}

}  // namespace hexwatch
