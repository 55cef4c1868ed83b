#include "page_writer.h"

#include "page_encoding.h"
#include "page_format.h"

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

TWriteOutcome WritePage(TSourceLineReader& reader, TNativeFile& output,
                        const std::string& outputName, const TLinkPageSettings& settings,
                        TFlushMode mode, bool cutFirst) {
  if (IsSameFile(output, reader.File())) {
    output.Close();
    reader.Close();
    return Failed(TWriteOutcome::wsOutputFailed, outputName, TFileError::kOutputIsSource);
  }
  if (cutFirst) {
    if (const std::error_code error = output.Truncate()) {
      output.Close();
      reader.Close();
      return Failed(TWriteOutcome::wsOutputFailed, outputName, error);
    }
  }

  TPageFormat format(settings);
  TPageOutput out(output, mode);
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

  std::error_code outputError = out.Error();
  const std::error_code closeError = output.Close();
  if (!outputError) outputError = closeError;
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
                            const TLinkPageSettings& settings, TFlushMode mode) {
  // A list that could not be opened leaves the output untouched.
  if (reader.Error()) return SourceOpenFailure(reader);
  std::error_code error;
  TNativeFile output = TNativeFile::OpenForWriting(outputPath, error);
  if (error) {
    reader.Close();
    return Failed(TWriteOutcome::wsOutputFailed, outputPath, error);
  }
  return WritePage(reader, output, outputPath, settings, mode, /*cutFirst=*/true);
}

TWriteOutcome WriteLinkPage(TSourceLineReader& reader, TNativeFile& output,
                            const std::string& outputName, const TLinkPageSettings& settings,
                            TFlushMode mode) {
  if (reader.Error()) return SourceOpenFailure(reader);
  return WritePage(reader, output, outputName, settings, mode, /*cutFirst=*/false);
}

}  // namespace linkpage
