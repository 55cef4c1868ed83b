/*
 * Turns the outcome of a failed page write into one Chinese sentence for the user. The outcome's
 * status picks the sentence, for reading the source or for writing the page, and its error code is
 * put into words by category and number.
 */
#include "write_failure.h"

#include <cerrno>

#include <QFile>

namespace {

// The category is checked before the number, since the same number means something else in another
// category. A code that neither switch knows falls through to the system's message.
QString Reason(const std::error_code& reason) {
  if (reason.category() == linkpage::FileErrorCategory()) {
    switch (static_cast<linkpage::TFileError>(reason.value())) {
      case linkpage::TFileError::kOutputIsSource:
        return QStringLiteral("输出文件就是源文件");
      case linkpage::TFileError::kNotRegularFile:
        return QStringLiteral("不是普通文件");
    }
  }
  if (reason.category() == std::generic_category() || reason.category() == std::system_category()) {
    switch (reason.value()) {
      case ENOENT: return QStringLiteral("没有那个文件或目录");
      case EACCES: return QStringLiteral("权限不够");
      case EPERM: return QStringLiteral("不允许的操作");
      case EISDIR: return QStringLiteral("是一个目录");
      case ENOTDIR: return QStringLiteral("路径中有一部分不是目录");
      case ENOSPC: return QStringLiteral("磁盘空间不足");
      case EDQUOT: return QStringLiteral("超出磁盘配额");
      case EROFS: return QStringLiteral("只读文件系统");
      case ENAMETOOLONG: return QStringLiteral("文件名过长");
      case ELOOP: return QStringLiteral("符号链接层数过多");
      case EFBIG: return QStringLiteral("文件过大");
      case EIO: return QStringLiteral("输入/输出错误");
      case EBUSY: return QStringLiteral("设备或资源忙");
      case ETXTBSY: return QStringLiteral("文件正忙");
      case EMFILE:
      case ENFILE: return QStringLiteral("打开的文件过多");
      default: break;
    }
  }
  // Rare reasons keep the system's own words.
  return QString::fromLocal8Bit(reason.message());
}

}  // namespace

QString WriteFailureText(const linkpage::TWriteOutcome& outcome) {
  const QString file = QFile::decodeName(outcome.file.c_str());
  const QString what = outcome.status == linkpage::TWriteOutcome::wsSourceFailed
                           ? QStringLiteral("无法读取源文件“%1”：%2。")
                           : QStringLiteral("无法写入网页文件“%1”：%2。");
  // Both texts go in with one call: with two chained calls, a file name containing "%2" would
  // itself be filled with the reason.
  return what.arg(file, Reason(outcome.reason));
}
