// Process entry — starts the program on the SDL backend and hands its result
// to the system as the exit status.
#include <memory>
#include <utility>

#include "framework/backends/sdl/sdl_backend.h"
#include "framework/program.h"

int main() { return ProgramMain(fw::MakeSdlBackend()); }
