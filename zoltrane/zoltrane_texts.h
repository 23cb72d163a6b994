// ZOLTRANE's texts for the questions its dialogue shares with the other
// programs: the date and position, and the GMT.
#pragma once
#include "observation_dialogue.h"

namespace nav {

const ObservationTexts& zoltraneObservationTexts();
const SightTimeTexts& zoltraneSightTimeTexts();

}  // namespace nav
