/*
 * Passes a line edit's text changes and loss of focus on to optional handlers, and converts its
 * text between UTF-8 and QString.
 */
#include "platform/Edit.h"

CEdit::CEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (changeHandler) changeHandler();
  });
}

std::string CEdit::GetWindowText() const { return text().toStdString(); }

void CEdit::SetWindowText(const std::string& newText) { setText(QString::fromStdString(newText)); }

// 32767 is QLineEdit's own default; negative counts restore it too.
void CEdit::SetLimitText(int characters) { setMaxLength(characters > 0 ? characters : 32767); }

void CEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (killFocusHandler) killFocusHandler();
}
