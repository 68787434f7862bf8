// The text of the report of an unhandled exception.
#include "framework/error_report.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/exceptions.h"

namespace fw {

namespace {

// __cxa_demangle returns a malloc'd buffer, so std::free releases it; when demangling fails
// (nonzero status or null result), the raw type name is returned instead.
std::string Demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

std::string UnhandledExceptionReport(std::exception_ptr error) {
  std::string type = "unknown exception";
  std::string text;
  try {
    // Rethrowing is the only way to learn the stored exception's type; a null exception_ptr throws
    // nothing, leaving "unknown exception" and an empty text.
    if (error) std::rethrow_exception(error);
  } catch (const NilObjectException& e) {
    // This handler comes before std::exception because NilObjectException derives from it; in the
    // other order the nil-object line would never be added.
    type = Demangle(typeid(e).name());
    text = std::string(e.what()) + "\nThe nil object: " + e.WhatWasNil();
  } catch (const std::exception& e) {
    type = Demangle(typeid(e).name());
    text = e.what();
  } catch (...) {
  }
  std::string message = "An exception of class " + type + " was not handled.";
  // An empty text adds no line at all.
  if (!text.empty()) message += "\n" + text;
  message += "\nThe application must shut down.";
  return message;
}

}  // namespace fw
