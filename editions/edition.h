#pragma once
// The edition this build is made for; chosen when a deliverable is built
// (QUARRIX_COMPACT=1 makes the compact edition).
#if defined(QUARRIX_COMPACT) && QUARRIX_COMPACT
#include "editions/compact_edition.h"
namespace quarrix {
using Edition = CompactEdition;
}
#else
#include "editions/full_edition.h"
namespace quarrix {
using Edition = FullEdition;
}
#endif
