#pragma once
// Why a file from outside could not be read, kept apart from how it is shown:
// the window shows the text with the file and the system's reason beneath it,
// a command-line job may write its own one-line form from the same parts.
#include <functional>
#include <string>

struct CLoadFailure {
  // The loader's own words ("Error opening file", "Not a valid MD2 File").
  std::string text;
  // The file, or the archive that holds entry; empty when no file is known.
  std::string path;
  // The entry inside the archive at path; empty for a file of its own.
  std::string entry;
  // The system's reason ("Permission denied"); empty when there is none.
  std::string reason;
  // True when text already names the file ("PATH is not a regular file").
  bool textNamesFile = false;

  bool IsEmpty() const { return text.empty(); }
  // The window's form: the text, then the file (or "ENTRY in ARCHIVE") and
  // the reason on a line of their own; a text that names its file is
  // followed by the reason on its own line's end.
  std::string Message() const;
};

using LoadFailureSink = std::function<void(const CLoadFailure& failure)>;

// Shows the failure through the installed sink, else as a message box of
// its Message(). An empty failure shows nothing.
void ReportLoadFailure(const CLoadFailure& failure);
// Replaces how failures are shown; an empty sink restores the message box.
// Returns the sink installed before.
LoadFailureSink SetLoadFailureSink(LoadFailureSink sink);
