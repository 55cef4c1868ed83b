// What assistive technology is told of a control beyond what the system's own
// accessible object says: another name, a description, a value, a role and a
// press action. Everything else (place, state, navigation) is the system's.
#pragma once

#include <windows.h>

#include <string>

struct TAccessibleTraits {
  std::wstring name;         // empty: the system's (the caption)
  std::wstring description;  // empty: the system's
  // What the control shows as it stands, as a combo box tells its entry
  // (Windows' screen readers read it on focus); empty: the system's.
  std::wstring value;
  LONG role = 0;             // 0: the system's; else ROLE_SYSTEM_PUSHBUTTON, _LINK, ...
  // A press action, named so (for example "按下"), which the control's parent
  // gets as the control's click notification, after the call returns.
  std::wstring pressAction;
  WORD pressNotification = 0;  // STN_CLICKED for a static control
};

// Gives `control` these traits for as long as it lives.
void SetAccessibleTraits(HWND control, TAccessibleTraits traits);

// Changes only the description, or only the value, of a control, and tells
// the clients that follow it.
void SetAccessibleDescription(HWND control, std::wstring description);
void SetAccessibleValue(HWND control, std::wstring value);
