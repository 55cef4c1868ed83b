// The colour dialog as the window uses it: it keeps a colour of its own,
// black at first, opens at it, and Execute() is true when the user confirmed
// a colour, which Color() then gives as an explicit colour value.
#pragma once

#include "link_page_settings.h"

class QWidget;

class TColorDialog {
 public:
  explicit TColorDialog(QWidget* owner) : owner_(owner) {}
  TColorDialog(const TColorDialog&) = delete;
  TColorDialog& operator=(const TColorDialog&) = delete;

  bool Execute();
  linkpage::TColor Color() const { return color_; }

 private:
  QWidget* owner_;
  linkpage::TColor color_ = 0;
};
