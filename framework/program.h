#pragma once
// The program's main routine, which the platform's process entry calls with
// the backend it runs on. The program defines it; the SDL backend's entry
// point (and a test) calls it.
#include <memory>

#include "backend.h"

int ProgramMain(std::unique_ptr<fw::Backend> backend);
