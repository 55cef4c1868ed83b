#include "system_reason.h"

std::string SystemReason(const std::error_code& reason, TLanguage /*language*/) {
  // The C library translates by the locale the program set at start-up.
  return reason.message();
}
