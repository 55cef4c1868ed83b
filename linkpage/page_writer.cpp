#include "page_writer.h"

#include "page_encoding.h"
#include "page_file.h"
#include "page_format.h"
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
// or nothing. The source's failure is the reader's to tell.
std::error_code WriteBytes(TSourceLineReader& reader, TNativeFile& output,
                           const TLinkPageSettings& settings) {
  TPageFormat format(settings);
  TPageOutput out(output);
  TPageTextConverter converter(settings.charset);
  format.WriteHead(out);
  while (!reader.Eof() && !out.Error()) {
    reader.ReadLine();
    if (reader.Error()) break;
    // Converting to or from GB18030 neither adds nor removes any of & < > ".
    format.WriteEntry(out, reader.LineIsAscii() ? reader.Line() : converter.Convert(reader.Line()),
                      reader.LineMayHoldMarkup());
  }
  if (!reader.Error()) format.WriteTail(out);
  out.Flush();
  return out.Error();
}

// The outcome once the output is closed: the output's failure first.
TWriteOutcome Finish(TSourceLineReader& reader, const std::string& outputName,
                     std::error_code outputError) {
  const std::error_code sourceError = reader.Error();
  reader.Close();
  if (outputError) return Failed(TWriteOutcome::wsOutputFailed, outputName, outputError);
  if (sourceError) return Failed(TWriteOutcome::wsSourceFailed, reader.Path(), sourceError);
  return {};
}

}  // namespace

std::string TWriteOutcome::Message() const {
  return Written() ? std::string() : file + ": " + reason.message();
}

TWriteOutcome WriteLinkPage(TSourceLineReader& reader, const std::string& outputPath,
                            const TLinkPageSettings& settings) {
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
  error = WriteBytes(reader, page.Output(), settings);
  // A page cut short, by the list or by the output, never takes the name.
  if (error || reader.Error()) {
    page.Discard();
  } else {
    error = page.Commit();
  }
  return Finish(reader, outputPath, error);
}

TWriteOutcome WriteLinkPage(TSourceLineReader& reader, TNativeFile& output,
                            const std::string& outputName, const TLinkPageSettings& settings) {
  if (reader.Error()) return SourceOpenFailure(reader);
  if (IsSameFile(output, reader.File())) {
    output.Close();
    reader.Close();
    return Failed(TWriteOutcome::wsOutputFailed, outputName, TFileError::kOutputIsSource);
  }
  std::error_code error = WriteBytes(reader, output, settings);
  const std::error_code closeError = output.Close();
  if (!error) error = closeError;
  return Finish(reader, outputName, error);
}

}  // namespace linkpage
