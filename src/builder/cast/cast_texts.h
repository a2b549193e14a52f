// What the cast is called and what it says: the CHARACTER and CHARACTERISTIC texts, and the lines of the interaction
// scene.
#pragma once

#include <span>

#include "builder/cast/roster.h"
#include "builder/text/text_tables.h"

namespace hexwatch {

// A unit's texts beyond those that the game numbers itself.
enum class ExtraLine { Appear = 7, FirstPromotion, SecondPromotion };

// Units that act and aim alike share a characteristic.
int CharacteristicId(const UnitChar& behaviour);

// The "<column>_ja", "_en" and "_zh" cells of a unit's row.
Translations ColumnTexts(const SourceNode& row, const std::string& column);

void PublishCastTexts(Build& build, std::span<const CastMember> cast);

}  // namespace hexwatch
