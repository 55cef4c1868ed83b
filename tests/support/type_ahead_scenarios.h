// Typing into the target list, written once and run, in every language, against
// every main window: the stand-in, the Qt window and the Windows window, each
// through a small driver.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace testsupport {

enum class TListKey { kBackspace, kDown, kUp };

class TTargetListDriver {
 public:
  virtual ~TTargetListDriver() = default;
  // Empties the field, as selecting all of it and typing over it does.
  virtual void Clear() = 0;
  // Types the characters (UTF-8) one at a time at the caret.
  virtual void Type(std::string_view characters) = 0;
  virtual void Press(TListKey key) = 0;
  virtual std::string Text() = 0;  // what the field shows
  virtual int Target() = 0;        // the link target the page would get
};

using TTargetListMaker = std::function<std::unique_ptr<TTargetListDriver>()>;

void RunTypeAheadScenarios(const TTargetListMaker& makeList);

}  // namespace testsupport
