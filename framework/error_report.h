#pragma once
// The report of an exception nobody handled: the text the runtime writes on
// stderr and shows in the backend's message box before the program ends.
#include <exception>
#include <string>

namespace fw {

// "An exception of class <class> was not handled.", then the exception's own
// text (and, for a NilObjectException, what was nil), then "The application
// must shut down." An exception that is no std::exception (or none at all) is
// an "unknown exception" without a text.
std::string UnhandledExceptionReport(std::exception_ptr error);

}  // namespace fw
