// Quorrin.exe and linkpage.exe as Windows shows them: the version record of
// Explorer's Details tab, the manifest Windows starts them with, and a link
// time stamp that is the same for every build of the same commit.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_files.h"
#include "wide_text_win.h"

namespace {

using linkpage::Utf8FromWide;
using linkpage::WideFromUtf8;

struct TProgram {
  const char* name;
  const char* path;
};
const TProgram kPrograms[] = {{"Quorrin.exe", QUORRIN_PROGRAM}, {"linkpage.exe", LINKPAGE_PROGRAM}};

// One text of the version record's Chinese (PRC) block, as Explorer reads it.
std::optional<std::string> VersionText(const std::vector<char>& record, const wchar_t* field) {
  const std::wstring query = std::wstring(L"\\StringFileInfo\\080403A8\\") + field;
  void* value = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(record.data(), query.c_str(), &value, &length) || value == nullptr) return std::nullopt;
  std::wstring_view text(static_cast<const wchar_t*>(value), length);
  while (!text.empty() && text.back() == L'\0') text.remove_suffix(1);
  return Utf8FromWide(text);
}

std::vector<char> VersionRecord(const char* path) {
  const std::wstring file = WideFromUtf8(path);
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
  std::vector<char> record(size);
  if (size == 0 || !::GetFileVersionInfoW(file.c_str(), 0, size, record.data())) record.clear();
  return record;
}

std::string Manifest(const char* path) {
  const HMODULE module = ::LoadLibraryExW(WideFromUtf8(path).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return {};
  std::string text;
  if (const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    if (const HGLOBAL loaded = ::LoadResource(module, found)) {
      text.assign(static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(module, found));
    }
  }
  ::FreeLibrary(module);
  return text;
}

TEST(ProgramDetails, BothProgramsCarryTheProjectsVersion) {
  for (const TProgram& program : kPrograms) {
    const std::vector<char> record = VersionRecord(program.path);
    ASSERT_FALSE(record.empty()) << program.name << " has no version record";
    EXPECT_EQ(VersionText(record, L"FileVersion"), QUORRIN_VERSION) << program.name;
    EXPECT_EQ(VersionText(record, L"ProductVersion"), QUORRIN_VERSION) << program.name;
    EXPECT_EQ(VersionText(record, L"CompanyName"), "Brelvo") << program.name;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) << program.name;
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP)) << program.name;
  }
}

// The window's record is the one it always had; the command line's names
// the product and says what it is.
TEST(ProgramDetails, EachProgramDescribesItself) {
  const std::vector<char> window = VersionRecord(QUORRIN_PROGRAM);
  EXPECT_EQ(VersionText(window, L"FileDescription"), "Quorrin ");
  EXPECT_EQ(VersionText(window, L"Comments"), "Quorrin");
  const std::vector<char> commandLine = VersionRecord(LINKPAGE_PROGRAM);
  EXPECT_EQ(VersionText(commandLine, L"ProductName"), "Quorrin");
  EXPECT_EQ(VersionText(commandLine, L"FileDescription"), "Quorrin 命令行：把地址列表做成连接网页");
  EXPECT_EQ(VersionText(commandLine, L"OriginalFilename"), "linkpage.exe");
  EXPECT_EQ(VersionText(commandLine, L"LegalCopyright"), QUORRIN_COPYRIGHT);
}

// Windows 10 and 11, 8.1, 8 and 7, with the rights of whoever starts them,
// and paths of any length; the window keeps its DPI setting.
TEST(ProgramDetails, ManifestsDeclareTheWindowsVersionsAndTheRightsAsked) {
  const char* const supported[] = {
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"};
  for (const TProgram& program : kPrograms) {
    const std::string manifest = Manifest(program.path);
    ASSERT_NE(manifest, "") << program.name << " has no manifest";
    for (const char* id : supported) {
      EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + id + "\"/>"), std::string::npos)
          << program.name << " lacks " << id;
    }
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"), std::string::npos)
        << program.name;
    EXPECT_NE(manifest.find("version=\"" QUORRIN_VERSION "\""), std::string::npos) << program.name;
    // Paths beyond 260 characters, among the program's Windows settings.
    const std::size_t settings = manifest.find("<windowsSettings>");
    const std::size_t longPaths = manifest.find(
        "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>");
    EXPECT_NE(longPaths, std::string::npos) << program.name << " does not declare long paths";
    EXPECT_LT(settings, longPaths) << program.name;
    EXPECT_LT(longPaths, manifest.find("</windowsSettings>")) << program.name;
  }
  const std::string window = Manifest(QUORRIN_PROGRAM);
  EXPECT_NE(window.find(">true</dpiAware>"), std::string::npos);
  EXPECT_NE(window.find(">system</dpiAwareness>"), std::string::npos);
}

// The linker writes no time of day into the header: the same commit links
// the same bytes.
TEST(ProgramDetails, NoLinkTimeInTheHeader) {
  for (const TProgram& program : kPrograms) {
    const std::string bytes = testsupport::ReadBytes(testsupport::PathFromUtf8(program.path));
    ASSERT_GT(bytes.size(), sizeof(IMAGE_DOS_HEADER)) << program.name;
    IMAGE_DOS_HEADER dos;
    std::memcpy(&dos, bytes.data(), sizeof dos);
    ASSERT_GE(bytes.size(), static_cast<std::size_t>(dos.e_lfanew) + sizeof(IMAGE_NT_HEADERS)) << program.name;
    IMAGE_NT_HEADERS nt;
    std::memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
    EXPECT_EQ(nt.FileHeader.TimeDateStamp, 0U) << program.name;
  }
}

}  // namespace
