// Reads the source list one line at a time, with the text-mode rules of the
// system the lists come from, applied by our own code on every platform:
//   - CR LF ends a line like a lone LF; a CR not followed by LF stays in the line;
//   - the byte 0x1A ends the text: nothing after it is ever read;
//   - a line is taken whole, however long; memory grows with the longest line,
//     never with the file.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "native_file.h"

namespace linkpage {

class TSourceLineReader {
 public:
  TSourceLineReader();

  // Opens an existing regular file; on failure Error() says why and Eof() is set.
  bool Open(const std::string& path);
  // Reads the process's standard input, named "-".
  void OpenStandardInput();

  // Takes the next line. A read that meets the end of the text sets Eof(),
  // whether or not it took any bytes; a read error sets Error() and Eof().
  void ReadLine();

  bool Eof() const { return eof_; }
  const std::error_code& Error() const { return error_; }
  // The current line's text, up to its first zero byte.
  std::string_view Line() const { return line_; }
  // True when the current line holds only ASCII bytes.
  bool LineIsAscii() const { return lineIsAscii_; }
  const std::string& Path() const { return path_; }
  const TNativeFile& File() const { return file_; }
  void Close() { file_.Close(); }

 private:
  bool Refill();
  void SetLine(std::string_view raw, bool fromBlock);

  TNativeFile file_;
  std::string path_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // unread bytes are [begin_, end_)
  std::size_t end_ = 0;
  bool textEnded_ = false;  // no more bytes will come: end of file or 0x1A seen
  // What the bytes of the current block hold, so that most lines need no
  // look of their own for zero bytes or non-ASCII bytes.
  bool blockHasZero_ = false;
  bool blockIsAscii_ = true;
  bool eof_;
  std::error_code error_;
  std::string carry_;  // a line that spans buffer refills
  std::string_view line_;
  bool lineIsAscii_ = true;
};

}  // namespace linkpage
