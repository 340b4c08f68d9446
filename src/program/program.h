#pragma once
namespace vk {
// The whole program: command line, terminal or key script, the run, the
// ways out. Returns the exit code.
int runProgram(int argc, char** argv);
}  // namespace vk
