#include "page_writer.h"

#include "converted_lines.h"

#include "page_encoding.h"
#include "page_file.h"
#include "page_kind.h"
#include "page_output.h"

namespace linkpage {
namespace {

TWriteOutcome Failed(TWriteOutcome::TStatus status, const std::string& file,
                     std::error_code reason) {
  return {status, file, reason};
}

TWriteOutcome SourceOpenFailure(TSourceLineReader& reader) {
  reader.Close();
  return Failed(TWriteOutcome::wsSourceFailed, reader.Path(), reader.Error());
}

bool IsSameFile(const TNativeFile& output, const TNativeFile& source) {
  // Only a regular output can be the list being read; two pipes or the null
  // device may look alike and still be harmless.
  if (!output.IsRegularFile()) return false;
  const auto outputId = output.Identity();
  const auto sourceId = source.Identity();
  return outputId && sourceId && *outputId == *sourceId;
}

// The page's bytes, from the head to the tail; the output's first failure,
// or nothing. The source's failure is the reader's to tell; `cancelled` is
// set when the progress stopped the write.
std::error_code WriteBytes(TSourceLineReader& reader, TNativeFile& output, const TLinkPageSettings& settings,
                           TWriteProgress* progress, TSkippedLines* skipped, bool& cancelled) {
  const std::unique_ptr<TPageKindWriter> format = MakePageKindWriter(settings, skipped);
  TPageOutput out(output);
  TPageTextConverter converter(PageCharset(settings));
  const std::uint64_t size = reader.Size().value_or(0);
  std::uint64_t told = 0;
  cancelled = progress != nullptr && !progress->Reached(0, size);
  format->WriteHead(out);
  // From the first line that may need converting on, lines are converted on
  // other threads, a batch at a time, and written in order as they come back.
  std::unique_ptr<TConvertedLines> converted;
  while (!cancelled && !reader.Eof() && !out.Error()) {
    reader.ReadLine();
    if (reader.Error()) break;
    const std::string_view line = reader.Line();
    // Converting to or from GB18030 neither adds nor removes any of & < > ".
    if (!converted && !reader.LineIsAscii()) {
      converted = std::make_unique<TConvertedLines>(
          PageCharset(settings),
          [&format, &out](std::string_view pageLine, bool mayHoldMarkup) { format->WriteLine(out, pageLine, mayHoldMarkup); });
    }
    if (!converted) {
      format->WriteLine(out, line, reader.LineMayHoldMarkup());
    } else if (line.size() <= TConvertedLines::kLongestLine) {
      converted->Add(line, reader.LineIsAscii(), reader.LineMayHoldMarkup());
    } else {
      // A long line is held once, in the reader: converted and written here.
      converted->Drain();
      format->WriteLine(out, reader.LineIsAscii() ? line : converter.Convert(line), reader.LineMayHoldMarkup());
    }
    // Once a block, not once a line.
    if (progress != nullptr && reader.BytesRead() != told) {
      told = reader.BytesRead();
      cancelled = !progress->Reached(told, size);
    }
  }
  if (converted && !cancelled) converted->Drain();
  if (cancelled) return {};
  if (!reader.Error()) format->WriteTail(out);
  out.Flush();
  return out.Error();
}

// The outcome once the output is closed: the output's failure first.
TWriteOutcome Finish(TSourceLineReader& reader, const std::string& outputName,
                     std::error_code outputError, bool cancelled) {
  const std::error_code sourceError = reader.Error();
  reader.Close();
  if (cancelled) return {TWriteOutcome::wsCancelled, outputName, {}};
  if (outputError) return Failed(TWriteOutcome::wsOutputFailed, outputName, outputError);
  if (sourceError) return Failed(TWriteOutcome::wsSourceFailed, reader.Path(), sourceError);
  return {};
}

}  // namespace

std::string TWriteOutcome::Message() const {
  return status == wsWritten || status == wsCancelled ? std::string() : file + ": " + reason.message();
}

TWriteOutcome WriteLinkPage(TSourceLineReader& reader, const std::string& outputPath,
                            const TLinkPageSettings& settings, TWriteProgress* progress,
                            TSkippedLines* skipped) {
  // A list that could not be opened leaves the output untouched.
  if (reader.Error()) return SourceOpenFailure(reader);
  std::error_code error;
  TPageFile page = TPageFile::Open(outputPath, error);
  if (!error && IsSameFile(page.Existing(), reader.File())) error = TFileError::kOutputIsSource;
  if (!error) error = page.Begin();
  if (error) {
    page.Discard();
    reader.Close();
    return Failed(TWriteOutcome::wsOutputFailed, outputPath, error);
  }
  bool cancelled = false;
  error = WriteBytes(reader, page.Output(), settings, progress, skipped, cancelled);
  // A page cut short, by the list, the output or the user, never takes the name.
  if (cancelled || error || reader.Error()) {
    page.Discard();
  } else {
    error = page.Commit();
  }
  return Finish(reader, outputPath, error, cancelled);
}

TWriteOutcome WriteLinkPage(TSourceLineReader& reader, TNativeFile& output,
                            const std::string& outputName, const TLinkPageSettings& settings,
                            TWriteProgress* progress, TSkippedLines* skipped) {
  if (reader.Error()) return SourceOpenFailure(reader);
  if (IsSameFile(output, reader.File())) {
    output.Close();
    reader.Close();
    return Failed(TWriteOutcome::wsOutputFailed, outputName, TFileError::kOutputIsSource);
  }
  bool cancelled = false;
  std::error_code error = WriteBytes(reader, output, settings, progress, skipped, cancelled);
  const std::error_code closeError = output.Close();
  if (!error) error = closeError;
  return Finish(reader, outputName, error, cancelled);
}

}  // namespace linkpage
