/*
 * Builds the text of a load failure and hands the failure to the installed sink or, without one,
 * to a message box.
 */
#include "platform/LoadFailure.h"

#include "platform/MessageBox.h"

namespace {
LoadFailureSink& Sink() {
  static LoadFailureSink sink;
  return sink;
}
}  // namespace

// With text "Bad file", entry "a", path "b" and reason "Denied", the second line reads "a in b:
// Denied".
std::string CLoadFailure::Message() const {
  if (textNamesFile) return reason.empty() ? text : text + ": " + reason;
  std::string where = entry.empty() ? path : entry + " in " + path;
  if (!reason.empty()) where += where.empty() ? reason : ": " + reason;
  return where.empty() ? text : text + "\n" + where;
}

void ReportLoadFailure(const CLoadFailure& failure) {
  if (failure.IsEmpty()) return;
  if (Sink())
    Sink()(failure);
  else
    AfxMessageBox(failure.Message());
}

LoadFailureSink SetLoadFailureSink(LoadFailureSink sink) {
  LoadFailureSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}
