#include "window_test_support.h"

#include <shlobj.h>

TPicture PictureOf(HWND control) {
  RECT box{};
  ::GetClientRect(control, &box);
  TPicture picture{box.right, box.bottom, {}};
  const HDC screen = ::GetDC(control);
  const HDC dc = ::CreateCompatibleDC(screen);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, box.right, box.bottom);
  const auto old = ::SelectObject(dc, bitmap);
  ::SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  picture.pixels.reserve(static_cast<std::size_t>(box.right) * static_cast<std::size_t>(box.bottom));
  for (int y = 0; y < box.bottom; ++y) {
    for (int x = 0; x < box.right; ++x) picture.pixels.push_back(::GetPixel(dc, x, y));
  }
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  ::ReleaseDC(control, screen);
  return picture;
}


HDROP ShellDrop(const std::vector<std::wstring>& names) {
  std::size_t characters = 1;
  for (const std::wstring& name : names) characters += name.size() + 1;
  const HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + characters * sizeof(wchar_t));
  auto* files = static_cast<DROPFILES*>(::GlobalLock(memory));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  auto* at = reinterpret_cast<wchar_t*>(files + 1);
  for (const std::wstring& name : names) {
    name.copy(at, name.size());
    at += name.size() + 1;
  }
  ::GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}
