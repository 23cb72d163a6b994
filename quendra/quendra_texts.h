// QUENDRA's texts for the questions its session shares with the other
// programs: date and position, time of sight, sight data, the pairs question
// and the fix dialogue.
#pragma once
#include "session_steps.h"

namespace nav {

const SessionTexts& quendraTexts();

}  // namespace nav
