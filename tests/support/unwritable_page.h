// A page that a writer cannot write over, with an older page under its name
// that must outlive the attempt: on a POSIX system, a page on a small file
// system of the test's own that is full (when the tests run as root, who may
// write any file), or else a page the user may not write; on Windows, a page
// that this process holds open without sharing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "test_files.h"

namespace testsupport {

class TUnwritablePage {
 public:
  explicit TUnwritablePage(std::string_view olderPage);
  ~TUnwritablePage();
  TUnwritablePage(const TUnwritablePage&) = delete;
  TUnwritablePage& operator=(const TUnwritablePage&) = delete;

  // Empty when the page is ready; otherwise why this system cannot make it,
  // for a test to skip with.
  const std::string& Unavailable() const { return unavailable_; }
  const std::filesystem::path& Page() const { return page_; }
  // The reason a writer reports, and the situation in words.
  std::error_code Reason() const { return reason_; }
  const char* What() const { return what_; }
  // The page's bytes, once whatever kept writers out lets go of it.
  std::string PageAfterwards();
  // Everything in the page's folder besides the page and what the situation
  // itself put there: what a writer that failed left behind.
  std::vector<std::string> Leftovers() const;

 private:
  TempDir dir_;
  std::filesystem::path page_;
  std::vector<std::string> own_;  // the names the situation put beside the page
  std::error_code reason_;
  const char* what_ = "";
  std::string unavailable_;
  bool mounted_ = false;
  std::intptr_t holder_ = -1;  // Windows: the handle that keeps others out

  void LetGo();
};

}  // namespace testsupport
