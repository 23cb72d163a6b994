#include "program.h"
#include "quendra_session.h"

int main() { return nav::runProgram("QUENDRA", nav::quendraSession); }
