/*
 * Passes a file handle from one object to the next, leaving the source at kNoHandle so that only
 * one of them holds it.
 */
#include "native_file.h"

#include <utility>

namespace linkpage {

TNativeFile::TNativeFile(TNativeFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)), owned_(other.owned_) {}

TNativeFile& TNativeFile::operator=(TNativeFile&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = std::exchange(other.handle_, kNoHandle);
    owned_ = other.owned_;
  }
  return *this;
}

TNativeFile::~TNativeFile() { Close(); }

}  // namespace linkpage
