/*
 * Hands the process to RunProgram; the exit code is 0 whenever that returns.
 */
#include "ProgramEntry.h"

int main() {
  RunProgram();
  return 0;
}
