#include "shell_open.h"

#include <utility>

namespace shell {
namespace {

TShellOpener& CurrentOpener() {
  static TShellOpener opener;
  return opener;
}

class TOpenErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "shell"; }
  std::string message(int value) const override {
    switch (static_cast<TOpenError>(value)) {
      case TOpenError::kNoOpener:
        return "The desktop's opener xdg-open cannot be found";
      case TOpenError::kNoAssociation:
        return "No program is associated with it";
      case TOpenError::kPathTooLong:
        return "Its path is longer than 260 characters, more than the program that would open it can take";
    }
    return "Unknown error";
  }
};

}  // namespace

const std::error_category& OpenErrorCategory() {
  static const TOpenErrorCategory category;
  return category;
}

std::error_code make_error_code(TOpenError error) {
  return {static_cast<int>(error), OpenErrorCategory()};
}

std::error_code ShellOpen(TWindowHandle owner, const std::string& target) {
  // Checked before the opener is chosen, so a replacement is not called for an empty target
  // either.
  if (target.empty()) return {};
  if (const TShellOpener& opener = CurrentOpener()) return opener(owner, target);
  return SystemShellOpen(owner, target);
}

TShellOpener SetShellOpener(TShellOpener opener) {
  // The caller can pass the returned opener back later to restore the earlier state, even when it
  // is empty.
  return std::exchange(CurrentOpener(), std::move(opener));
}

}  // namespace shell
