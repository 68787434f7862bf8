#pragma once
// The framework's failures. Using a nil object (a picture, control, window or
// resource that is not there) raises NilObjectException; it travels up to the
// event loop's guard, which hands it to the report of unhandled exceptions.
#include <stdexcept>
#include <string>

namespace fw {

class NilObjectException : public std::runtime_error {
 public:
  // `what_was_nil` names the object that was missing, e.g. "picture r1".
  explicit NilObjectException(const std::string& what_was_nil)
      : std::runtime_error("NilObjectException: " + what_was_nil + " is nil"),
        what_was_nil_(what_was_nil) {}
  const std::string& WhatWasNil() const { return what_was_nil_; }

 private:
  std::string what_was_nil_;
};

// Throws NilObjectException naming `what` when `p` is null; returns *p.
template <class Ptr>
auto& NotNil(const Ptr& p, const std::string& what) {
  if (!p) throw NilObjectException(what);
  return *p;
}

}  // namespace fw
