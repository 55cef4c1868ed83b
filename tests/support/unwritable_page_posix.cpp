/*
 * Sets up the page that cannot be written in one of two ways, chosen by the effective user, and
 * undoes the mount at the end. Root gets a full tmpfs, since permission bits do not stop root.
 */
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "unwritable_page.h"

namespace testsupport {

TUnwritablePage::TUnwritablePage(std::string_view olderPage) {
  if (::geteuid() != 0) {
    page_ = dir_ / "page.html";
    WriteBytes(page_, olderPage);
    ::chmod(page_.c_str(), 0444);
    reason_ = std::make_error_code(std::errc::permission_denied);
    what_ = "a page the user may not write";
    return;
  }
  const std::filesystem::path disk = dir_ / "disk";
  std::filesystem::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
    unavailable_ = std::string("cannot mount a small file system to fill: ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
  page_ = disk / "page.html";
  WriteBytes(page_, olderPage);
  // Whatever room is left, taken.
  std::ofstream filler(disk / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  // Flushing each block brings the full disk to light here; buffered bytes would hide it.
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
  own_ = {"filler"};
  reason_ = std::make_error_code(std::errc::no_space_on_device);
  what_ = "a full disk";
}

void TUnwritablePage::LetGo() {}

TUnwritablePage::~TUnwritablePage() {
  // This runs before dir_ is destroyed, so the folder is detached from the mount before its
  // removal.
  if (mounted_) ::umount2((dir_ / "disk").c_str(), MNT_DETACH);
}

}  // namespace testsupport
