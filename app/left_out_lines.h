// The lines a bookmark file leaves out (bookmark_file.h), as the window
// tells them after 开工: how many, and for each reason how many and the
// first, in one notice that does not stop the user. Constant memory however
// many lines are left out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "bookmark_file.h"

// A line left out, kept: the writer's own is only valid while it tells it.
struct TKeptLine {
  std::uint64_t number = 0;
  std::string line;
  linkpage::TSkipReason reason = linkpage::TSkipReason::kNoScheme;

  friend bool operator==(const TKeptLine&, const TKeptLine&) = default;
};

class TLeftOutLines final : public linkpage::TSkippedLines {
 public:
  struct TReason {
    std::uint64_t count = 0;
    TKeptLine first;  // the first line left out for the reason
  };

  // On the writer's thread; read once the write has ended.
  void Skipped(const linkpage::TSkippedLine& line) override;

  const TReason& Of(linkpage::TSkipReason reason) const;
  std::uint64_t Count() const;

 private:
  std::array<TReason, 2> reasons_{};
};

// The notice, in the language in use: how many lines were left out, then a
// line for each reason met, naming the first such line (cut after
// kLeftOutLineShown characters). Empty when none was.
std::string LeftOutNotice(const TLeftOutLines& lines);

inline constexpr std::size_t kLeftOutLineShown = 60;
