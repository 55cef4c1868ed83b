/*
 * Lets the engine's own file errors travel as std::error_code beside the system's: make_error_code
 * pairs the enum value with a category whose message() turns it back into text.
 */
#include <string>

#include "native_file.h"

namespace linkpage {
namespace {

class TFileErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "linkpage"; }
  std::string message(int value) const override {
    switch (static_cast<TFileError>(value)) {
      case TFileError::kOutputIsSource:
        return "Output file is the source file";
      case TFileError::kNotRegularFile:
        return "Not a regular file";
      case TFileError::kNotText:
        return "Not a text file";
    }
    return "Unknown error";
  }
};

}  // namespace

const std::error_category& FileErrorCategory() {
  // Error codes compare categories by address, so every code must share this one object.
  static const TFileErrorCategory category;
  return category;
}

std::error_code make_error_code(TFileError error) {
  return {static_cast<int>(error), FileErrorCategory()};
}

}  // namespace linkpage
