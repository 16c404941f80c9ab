/*
 * Every message goes to the installed sink if there is one, otherwise to the presenter. The filter
 * and the batch are scoped sinks: each saves the sink it replaces, passes on what it does not
 * swallow and puts the saved one back when it ends. They capture their own address, so nested ones
 * must end in reverse order of creation.
 */
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstdio>

namespace {
MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

MessagePresenter& Presenter() {
  // A function-local static is made on first use, so a message sent during static initialisation
  // still finds a presenter.
  static MessagePresenter presenter = &PrintMessage;
  return presenter;
}
}  // namespace

int PrintMessage(const std::string& text, unsigned type) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
}

int AfxMessageBox(const std::string& text, unsigned type) {
  if (Sink()) return Sink()(text, type);
  return Presenter()(text, type);
}

void SetMessagePresenter(MessagePresenter presenter) {
  Presenter() = presenter ? presenter : &PrintMessage;
}

MessageSink SetMessageSink(MessageSink sink) {
  MessageSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

CRepeatedMessageFilter::CRepeatedMessageFilter() {
  previous = SetMessageSink([this](const std::string& text, unsigned type) -> int {
    // The low four bits hold the button set: MB_YESNO | MB_ICONQUESTION is 0x24, and 0x24 & 0xF is
    // 4.
    if ((type & 0xF) == MB_OK) {
      if (std::find(shown.begin(), shown.end(), text) != shown.end()) return IDOK;
      shown.push_back(text);
    }
    return previous ? previous(text, type) : Presenter()(text, type);
  });
}

CRepeatedMessageFilter::~CRepeatedMessageFilter() { SetMessageSink(std::move(previous)); }

CMessageBatch::CMessageBatch(std::size_t fileCount, Observer observer)
    : hold(fileCount > 1), observer(std::move(observer)) {
  previous = SetMessageSink(
      [this](const std::string& text, unsigned type) { return Receive(text, type); });
}

CMessageBatch::~CMessageBatch() { Restore(); }

void CMessageBatch::SetSource(const std::string& name) { source = name; }

int CMessageBatch::Receive(const std::string& text, unsigned type) {
  if (observer) observer(source, text);
  if (hold && (type & 0xF) == MB_OK) {
    // Only neighbouring messages share an entry: sources A, B, A give three.
    if (held.empty() || held.back().source != source) held.push_back({source, {}});
    held.back().texts.push_back(text);
    return IDOK;
  }
  return previous ? previous(text, type) : Presenter()(text, type);
}

void CMessageBatch::Restore() {
  // After ShowGathered, previous has been moved from; this keeps the destructor from installing it
  // again.
  if (!installed) return;
  SetMessageSink(std::move(previous));
  installed = false;
}

void CMessageBatch::ShowGathered() {
  // The sink goes first, or Receive would hold the summary itself.
  Restore();
  if (held.empty()) return;
  std::string text = "Opening the files gave these messages:\n";
  for (const Held& file : held) {
    text += "\n" + file.source + "\n";
    for (const std::string& message : file.texts) text += "    " + message + "\n";
  }
  text.pop_back();
  held.clear();
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
