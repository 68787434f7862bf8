#pragma once
// The application object.
#include "framework/application.h"

namespace quarrix {

class App : public fw::Application {};

}  // namespace quarrix

// Global accessor: the running application object; nullptr when none runs.
quarrix::App* App();
