#include "ui/OGLMiniFrameWnd.h"

#include <QVBoxLayout>

#include "platform/PropertySheet.h"

bool COGLMiniFrameWnd::CreateSheet(CPropertySheet* sheet) {
  if (!sheet->Create(this)) return false;
  sheet->show();
  return true;
}

void COGLMiniFrameWnd::FitToSheet(CPropertySheet* sheet) {
  // The sheet does not grow or shrink with the window, so the window keeps
  // the sheet's size: made smaller it would cut the pages off, made larger
  // or maximised it would show an empty border.
  setFixedSize(sheet->size());
  sheet->move(0, 0);
}

void COGLMiniFrameWnd::HoldResizableSheet(CPropertySheet* sheet) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(sheet);
  setMinimumSize(sheet->minimumSize());
  resize(sheet->size());
}

void COGLMiniFrameWnd::OnActivate(bool active) {
  if (active) FocusCurrentSheet();
}

void COGLMiniFrameWnd::OnSetFocus() { FocusCurrentSheet(); }

void COGLMiniFrameWnd::FocusCurrentSheet() {
  if (!m_pCurrentSheet) return;
  // As a dialog does, the control that last had the keyboard gets it back.
  QWidget* last = focusWidget();
  if (last && last != m_pCurrentSheet && m_pCurrentSheet->isAncestorOf(last) && last->isVisible() &&
      last->isEnabled())
    last->setFocus(Qt::ActiveWindowFocusReason);
  else
    m_pCurrentSheet->setFocus();
}
