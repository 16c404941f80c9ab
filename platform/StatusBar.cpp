/*
 * Fills a QStatusBar with label panes from a table and addresses them by index. SetIndicators
 * builds two parallel vectors, ids and panes, in table order. CommandToIndex turns an id into an
 * index, and the text methods go through Pane, which answers null for an index out of range. The
 * first pane must have id 0 and so is a CMessagePane, which the cast in SetMessageOverlay relies
 * on.
 */
#include "platform/StatusBar.h"

#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QStatusBar>

namespace {
// The message pane keeps its overlay on its right half: the left edge at
// left + (right - left) / 2, as wide and high as the rest of the pane.
class CMessagePane : public QLabel {
 public:
  explicit CMessagePane(QWidget* parent) : QLabel(parent) {}

  void SetOverlay(QWidget* widget) {
    // Detaching the old overlay also hides it, and keeps this pane from deleting it as a child.
    if (overlay && overlay != widget) overlay->setParent(nullptr);
    overlay = widget;
    if (widget == nullptr) return;
    widget->setParent(this);
    Place();
    widget->show();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Place();
  }

 private:
  void Place() {
    if (!overlay) return;
    // The overlay takes the odd pixel: in a pane 101 wide it starts at 50 and is 51 wide, which
    // leaves no gap at the right edge.
    const int left = width() / 2;
    overlay->setGeometry(left, 0, width() - left, height());
  }

  // Turns null by itself when the widget is deleted elsewhere, so Place does not touch a dead one.
  QPointer<QWidget> overlay;
};
}  // namespace

CStatusBar::CStatusBar(QStatusBar* bar) : bar(bar) {}

bool CStatusBar::SetIndicators(std::span<const StatusPane> indicators) {
  // Checked before anything is deleted, so a refused table leaves the present panes as they are.
  if (indicators.empty() || indicators.front().id != 0) return false;
  for (QLabel* pane : panes) delete pane;
  panes.clear();
  ids.clear();
  for (const StatusPane& indicator : indicators) {
    QLabel* pane = nullptr;
    if (indicator.id == 0) {
      pane = new CMessagePane(bar);
      bar->addWidget(pane, 1);
    } else {
      pane = new QLabel(bar);
      const QString sizing = QString::fromUtf8(indicator.sizingText);
      const int margins = pane->contentsMargins().left() + pane->contentsMargins().right();
      pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(sizing) + margins + 4);
      pane->setFrameShape(QFrame::StyledPanel);
      bar->addPermanentWidget(pane);
    }
    pane->setObjectName(QStringLiteral("pane%1").arg(indicator.id));
    panes.push_back(pane);
    ids.push_back(indicator.id);
  }
  return true;
}

int CStatusBar::CommandToIndex(unsigned id) const {
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return static_cast<int>(i);
  return -1;
}

void CStatusBar::SetPaneText(int index, const std::string& text) {
  if (QLabel* pane = Pane(index)) pane->setText(QString::fromStdString(text));
}

std::string CStatusBar::GetPaneText(int index) const {
  const QLabel* pane = Pane(index);
  return pane ? pane->text().toStdString() : std::string();
}

QLabel* CStatusBar::Pane(int index) const {
  return index >= 0 && index < static_cast<int>(panes.size()) ? panes[index] : nullptr;
}

void CStatusBar::SetMessageOverlay(QWidget* widget) {
  if (auto* message = static_cast<CMessagePane*>(Pane(0))) message->SetOverlay(widget);
}
