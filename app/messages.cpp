#include "messages.h"

#include <cctype>

#include "shell_open.h"

namespace {

std::string Reason(const std::error_code& reason) {
  if (reason.category() == linkpage::FileErrorCategory()) {
    switch (static_cast<linkpage::TFileError>(reason.value())) {
      case linkpage::TFileError::kOutputIsSource:
        return "输出文件就是源文件";
      case linkpage::TFileError::kNotRegularFile:
        return "不是普通文件";
      case linkpage::TFileError::kNotText:
        return "不是文本文件";
    }
  }
  if (reason.category() == shell::OpenErrorCategory()) {
    switch (static_cast<shell::TOpenError>(reason.value())) {
      case shell::TOpenError::kNoOpener:
        return "找不到打开它的程序 xdg-open";
      case shell::TOpenError::kNoAssociation:
        return "没有与之关联的程序";
    }
  }
  using std::errc;
  struct TReason {
    errc code;
    const char* text;
  };
  static constexpr TReason kReasons[] = {
      {errc::no_such_file_or_directory, "没有那个文件或目录"},
      {errc::permission_denied, "权限不够"},
      {errc::operation_not_permitted, "不允许的操作"},
      {errc::is_a_directory, "是一个目录"},
      {errc::not_a_directory, "路径中有一部分不是目录"},
      {errc::no_space_on_device, "磁盘空间不足"},
      {errc::read_only_file_system, "只读文件系统"},
      {errc::filename_too_long, "文件名过长"},
      {errc::too_many_symbolic_link_levels, "符号链接层数过多"},
      {errc::file_too_large, "文件过大"},
      {errc::io_error, "输入/输出错误"},
      {errc::device_or_resource_busy, "设备或资源忙"},
      {errc::text_file_busy, "文件正忙"},
      {errc::too_many_files_open, "打开的文件过多"},
      {errc::too_many_files_open_in_system, "打开的文件过多"},
      {errc::broken_pipe, "管道已断开"},
      {errc::invalid_argument, "无效的参数"},
  };
  for (const TReason& known : kReasons) {
    if (reason == known.code) return known.text;
  }
  // Rare reasons keep the system's own words.
  return reason.message();
}

}  // namespace

std::string WriteFailureText(const linkpage::TWriteOutcome& outcome) {
  const bool source = outcome.status == linkpage::TWriteOutcome::wsSourceFailed;
  return std::string(source ? "无法读取源文件“" : "无法写入网页文件“") + outcome.file + "”：" +
         Reason(outcome.reason) + "。";
}

std::string OpenFailureText(const std::string& target, const std::error_code& reason, bool written) {
  return (written ? "网页文件“" + target + "”已写好，但无法打开：" : "无法打开“" + target + "”：") +
         Reason(reason) + "。";
}

std::string ApplicationTitle(std::string_view programFileName) {
  std::string title(programFileName.substr(0, programFileName.find('.')));
  for (std::size_t i = 1; i < title.size(); ++i) {
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  }
  return title;
}

std::string ExceptionText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}
