#pragma once
// The program test's restore into another installation: program folder A, seeded with the
// emulator's devices, backs its user's data up; program folder B, fresh, with an installation
// file (and so password keys) of its own, restores that backup through the backup page and the
// restore program, and the program started again finds every device Connected with the
// password it had in A. Qt Test checks: call it from a test function.

class EmulatorProcess;

namespace DayRunFreshRestore {
void run(EmulatorProcess &emulator);
}
