// QUENDRA's texts for the shared questions: date and position, time
// of sight, sight data and the fix dialogue.
#pragma once
#include "fix_dialogue.h"
#include "observation_dialogue.h"
#include "sight_dialogue.h"

namespace nav {

const ObservationTexts& quendraObservationTexts();
const SightTimeTexts& quendraSightTimeTexts();
const SightDataTexts& quendraSightTexts();
const FixTexts& quendraFixTexts();

}  // namespace nav
