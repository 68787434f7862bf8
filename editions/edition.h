#pragma once
// The edition this build is made for; chosen when a deliverable is built
// (QUARRIX_COMPACT=1 makes the compact edition). Both editions' settings are
// compiled in every build, so neither can fall behind the settings type.
#include "editions/compact_edition.h"
#include "editions/full_edition.h"

namespace quarrix {

#if defined(QUARRIX_COMPACT) && QUARRIX_COMPACT
inline constexpr const EditionSettings& Edition = kCompactEdition;
#else
inline constexpr const EditionSettings& Edition = kFullEdition;
#endif

}  // namespace quarrix
