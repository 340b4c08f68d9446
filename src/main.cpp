// Veskarot: a tournament director for chess tournaments under the Swiss system.

#include "program/program.h"

int main(int argc, char** argv) { return vk::runProgram(argc, argv); }
