// Reads the source list one line at a time, the same way on every platform:
//   - a byte-order mark at the start decides the encoding and is dropped:
//     EF BB BF is UTF-8, FF FE UTF-16 LE, FE FF UTF-16 BE. A list without a
//     mark whose first block reads as UTF-16 text (Utf16WithoutMark: its
//     line ends those of UTF-16, or ASCII with a zero in every other byte)
//     is UTF-16 too. A UTF-16 list is decoded to UTF-8 as it is read (an
//     unpaired surrogate or an odd last byte becomes U+FFFD); any other list
//     is taken byte for byte;
//   - a UTF-8 mark (U+FEFF) at the start of any later line is dropped too:
//     it comes from lists joined into one;
//   - LF ends a line, together with any CRs right before it; a CR not
//     followed by LF ends a line on its own ("a\r\rb" is a, blank, b);
//   - the character 0x1A ends the text: nothing after it is ever read (in a
//     UTF-16 list, the unit 0x001A: a byte 0x1A inside a character, as in
//     会 U+4F1A, is text);
//   - zero characters are no text: they are left out of the line, and the
//     rest of the line is kept;
//   - a line is taken whole, however long; memory grows with the longest line,
//     never with the file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "aligned_bytes.h"
#include "native_file.h"

namespace linkpage {

class TUtf16Decoder;

// Whether `path` names a list the reader can take, whatever the file's name:
// a regular file that can be read, whose start is text (no zero byte, but
// for those of UTF-16 text with its mark or read as such by the reader). Nothing when it is;
// otherwise the reason, TFileError::kNotText for a file that is not text.
std::error_code CheckListFile(const std::string& path);

class TSourceLineReader {
 public:
  TSourceLineReader();
  ~TSourceLineReader();
  TSourceLineReader(const TSourceLineReader&) = delete;
  TSourceLineReader& operator=(const TSourceLineReader&) = delete;

  // Opens an existing regular file; on failure Error() says why and Eof() is set.
  bool Open(const std::string& path);
  // Reads the process's standard input, named "-".
  void OpenStandardInput();

  // Takes the next line. A read that meets the end of the text sets Eof(),
  // whether or not it took any bytes; a read error sets Error() and Eof().
  void ReadLine();

  bool Eof() const { return eof_; }
  const std::error_code& Error() const { return error_; }
  // The current line's text, without zero bytes or a leading mark: the
  // list's own bytes, or UTF-8 for a UTF-16 list.
  std::string_view Line() const { return line_; }
  // True when the current line holds only ASCII bytes.
  bool LineIsAscii() const { return lineIsAscii_; }
  // False when the current line certainly holds none of & < > ", the bytes
  // that a page escapes: most lines need no look of their own for them.
  bool LineMayHoldMarkup() const { return lineMayHoldMarkup_; }
  const std::string& Path() const { return path_; }
  // How much of the list has been read from its file so far, in the file's
  // own bytes, and the file's size: nothing for what has none (a pipe).
  std::uint64_t BytesRead() const { return bytesRead_; }
  std::optional<std::uint64_t> Size() const { return file_.Size(); }
  const TNativeFile& File() const { return file_; }
  void Close() { file_.Close(); }

 private:
  bool Refill();
  std::size_t ReadBlock();
  std::size_t TakeMark(std::size_t got);
  std::size_t Next(char c, std::size_t& cached);
  std::size_t CrRunEnd(std::size_t cr);
  void SetLine(std::string_view raw, bool fromBlock);
  bool MarkupBefore(std::size_t lineEnd);

  TNativeFile file_;
  std::string path_;
  std::uint64_t bytesRead_ = 0;
  bool markTaken_ = false;  // the first bytes were looked at for a byte-order mark
  std::unique_ptr<TUtf16Decoder> decoder_;  // for a UTF-16 list only
  TAlignedBytes raw_;     // a UTF-16 list's bytes, on their way to buffer_
  TAlignedBytes buffer_;  // the text being split into lines
  std::size_t begin_ = 0;     // unread text is [begin_, end_)
  std::size_t end_ = 0;
  bool inputEnded_ = false;  // the file said end of file, or failed
  bool textEnded_ = false;   // no more text will come: end of input or 0x1A seen
  // Where the next LF and CR are, at or after begin_ (end_ for none), and the
  // last run of CRs looked at: each found once per block, not once per line.
  std::size_t nextLf_ = 0;
  std::size_t nextCr_ = 0;
  std::size_t nextMarkup_[4] = {};  // & < > "
  std::size_t crRunStart_ = 0;
  std::size_t crRunEnd_ = 0;
  // CRs that ended the last block: what follows decides whether they end one
  // line (LF) or one line each.
  std::uint64_t heldCrs_ = 0;
  std::uint64_t blankLinesDue_ = 0;
  // What the bytes of the current block hold, so that most lines need no
  // look of their own for zero bytes or non-ASCII bytes.
  bool blockHasZero_ = false;
  bool blockIsAscii_ = true;
  bool eof_;
  std::error_code error_;
  struct TCarry;  // a line that spans buffer refills, held once however long
  std::unique_ptr<TCarry> carry_;
  std::string withoutZeros_;  // the current line, when zero bytes were left out
  std::string_view line_;
  bool lineIsAscii_ = true;
  bool lineMayHoldMarkup_ = true;
};

}  // namespace linkpage
