#pragma once
// The class of Fenster1's score digits.
#include <cstdint>

#include "widgets/knopf.h"

namespace quarrix {

// A Knopf that keeps all of its operations.
class Fenster1_zahl : public Knopf {
 public:
  explicit Fenster1_zahl(std::int32_t index) { Index = index; }
};

}  // namespace quarrix
