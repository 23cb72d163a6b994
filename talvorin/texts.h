// TALVORIN's texts for the shared questions: date and position, time
// of sight, sight data and the fix dialogue.
#pragma once
#include "fix_dialogue.h"
#include "observation_dialogue.h"
#include "sight_dialogue.h"

namespace nav {

const ObservationTexts& talvorinObservationTexts();
const SightTimeTexts& talvorinSightTimeTexts();
const SightDataTexts& talvorinSightTexts();
const FixTexts& talvorinFixTexts();

}  // namespace nav
