#include "program.h"
#include "talvorin_session.h"

int main() { return nav::runProgram("TALVORIN", nav::talvorinSession); }
