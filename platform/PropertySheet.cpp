/*
 * Keeps a list of pages in step with a row of tabs and shows one page at a time in a framed area.
 * Tab clicks, the step keys and callers go through SetActivePage, where the shown page may refuse,
 * and on to Activate, which swaps the windows and makes a page's window when it has none. Code
 * here changes the tabs with their signals blocked, so its own changes don't come back as requests
 * to switch. The sheet does not own its pages: page and sheet each drop the link to the other when
 * destroyed.
 */
#include "platform/PropertySheet.h"

#include <QFrame>
#include <QResizeEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/PropertyPage.h"
#include "platform/TabCtrl.h"

namespace {
constexpr int kMargin = 4;
}

CPropertySheet::CPropertySheet(const std::string& caption, QWidget* parent, int selectPage)
    : QWidget(parent),
      activeIndex(selectPage),
      tabs(new CTabCtrl(this)),
      pageArea(new QFrame(this)) {
  setWindowTitle(QString::fromStdString(caption));
  pageArea->setFrameShape(QFrame::StyledPanel);
  connect(tabs, &QTabBar::currentChanged, this, [this](int index) {
    // Qt has already moved the tab when this runs, so a refused switch puts it back: if page 0
    // refuses a click on tab 2, activeIndex is still 0.
    if (index < 0 || index >= GetPageCount() || SetActivePage(index)) return;
    const QSignalBlocker blocker(tabs);
    tabs->setCurrentIndex(activeIndex);
  });
  // A sheet's own keys, wherever in it the focus is: the next and the
  // previous tab, wrapping round.
  const auto addStepKey = [this](QKeySequence key, int step) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, step] { StepPage(step); });
  };
  addStepKey(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
  // Qt reports Shift+Tab as Key_Backtab.
  addStepKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
  addStepKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
  addStepKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

CPropertySheet::~CPropertySheet() {
  // Pages that are members of a derived sheet have already left the list through their
  // destructors. The others may outlive the sheet: with the link left set, their destructor would
  // call into a dead sheet.
  for (CPropertyPage* page : pages) {
    page->DestroyPageWindow();
    page->sheet = nullptr;
  }
}

bool CPropertySheet::Create(QWidget* parent) {
  if (created || pages.empty()) return false;
  if (parent) setParent(parent);
  {
    // The first addTab makes tab 0 current. Unblocked, that would reach SetActivePage, which
    // before creation just records the index, and the page chosen by selectPage would be lost.
    const QSignalBlocker blocker(tabs);
    for (CPropertyPage* page : pages) tabs->addTab(QString::fromStdString(page->GetTitle()));
  }
  created = true;
  FitToPages();
  // With three pages, a selectPage of 7 becomes 2 and a negative one 0.
  const int first = std::clamp(activeIndex, 0, GetPageCount() - 1);
  activeIndex = -1;
  Activate(first);
  return true;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (page == nullptr || GetPageIndex(page) >= 0) return;
  page->sheet = this;
  pages.push_back(page);
  if (!created) return;
  {
    const QSignalBlocker blocker(tabs);
    tabs->addTab(QString::fromStdString(page->GetTitle()));
  }
  FitToPages();
  // No page is shown when the sheet was empty or its active page was destroyed; the new one then
  // opens at once.
  if (activeIndex < 0) Activate(GetPageCount() - 1);
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (page == nullptr) return;
  // Activate is called directly, so OnKillActive is not asked and can't stop the removal. With the
  // middle of three pages active, page 2 opens, and DetachPage then lowers activeIndex from 2 to
  // 1.
  if (created && index == activeIndex && GetPageCount() > 1)
    Activate(index + 1 < GetPageCount() ? index + 1 : index - 1);
  // Done while the page is still in the sheet, so its handlers can reach it through
  // GetParentSheet.
  page->CommitEdits();
  DetachPage(page);
  page->DestroyPageWindow();
}

void CPropertySheet::CommitEdits() {
  // A page's handler may remove pages.
  const std::vector<CPropertyPage*> shown = pages;
  for (CPropertyPage* page : shown)
    if (GetPageIndex(page) >= 0) page->CommitEdits();
}

void CPropertySheet::DetachPage(CPropertyPage* page) {
  const int index = GetPageIndex(page);
  if (index < 0) return;
  pages.erase(pages.begin() + index);
  if (created && index < tabs->count()) {
    const QSignalBlocker blocker(tabs);
    tabs->removeTab(index);
  }
  if (activeIndex == index)
    activeIndex = -1;
  else if (activeIndex > index)
    --activeIndex;
  // removeTab may have made another tab current, so the active page's tab is selected again.
  if (created && activeIndex >= 0 && activeIndex < tabs->count()) {
    const QSignalBlocker blocker(tabs);
    tabs->setCurrentIndex(activeIndex);
  }
  page->sheet = nullptr;
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  const auto found = std::find(pages.begin(), pages.end(), page);
  return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

bool CPropertySheet::SetActivePage(int index) {
  if (GetPage(index) == nullptr) return false;
  if (!created) {
    activeIndex = index;
    return true;
  }
  if (index == activeIndex) return true;
  if (CPropertyPage* shown = GetActivePage(); shown && !shown->OnKillActive()) return false;
  Activate(index);
  return true;
}

bool CPropertySheet::SetActivePage(CPropertyPage* page) {
  return SetActivePage(GetPageIndex(page));
}

// Only tabbed pages take part: a sheet shown without tabs keeps its page.
void CPropertySheet::StepPage(int step) {
  const int count = std::min(tabs->count(), GetPageCount());
  if (count < 2 || activeIndex < 0 || activeIndex >= count) return;
  // Adding count keeps the remainder from going negative: one step back from page 0 of 3 is (0 - 1
  // + 3) % 3 = 2.
  if (SetActivePage((activeIndex + step + count) % count)) tabs->setFocus(Qt::TabFocusReason);
}

void CPropertySheet::Activate(int index) {
  CPropertyPage* page = pages[static_cast<size_t>(index)];
  if (CPropertyPage* shown = GetActivePage(); shown && shown != page && shown->window)
    shown->window->hide();
  // Set before the page's handlers run below, so GetActivePage already gives them the new page.
  activeIndex = index;
  if (index < tabs->count()) {
    const QSignalBlocker blocker(tabs);
    tabs->setCurrentIndex(index);
  }
  if (!page->window) {
    page->CreatePageWindow(pageArea);
    page->window->move(pageArea->frameWidth(), pageArea->frameWidth());
    // LayOut passes over pages without a window, so a new window has to be fitted here.
    if (resizable)
      page->FitToArea(pageArea->width() - 2 * pageArea->frameWidth(),
                      pageArea->height() - 2 * pageArea->frameWidth());
  }
  page->window->show();
  page->OnSetActive();
}

void CPropertySheet::FitToPages() {
  int width = 0;
  int height = 0;
  const DialogBaseUnits units = BaseUnitsOf(pageArea->font());
  for (const CPropertyPage* page : pages) {
    const DialogTemplate& t = page->Template();
    const PixelRect size = DialogUnitsToPixels(0, 0, t.width, t.height, units);
    width = std::max(width, size.width);
    height = std::max(height, size.height);
  }
  const int frame = pageArea->frameWidth();
  const int tabHeight = tabs->sizeHint().height();
  tabs->setGeometry(kMargin, kMargin, width + 2 * frame, tabHeight);
  pageArea->setGeometry(kMargin, kMargin + tabHeight, width + 2 * frame, height + 2 * frame);
  // QRect::right() is left + width - 1, hence the + 1: left 4 and width 202 give 205, and a sheet
  // 210 wide.
  const QSize fitted(pageArea->geometry().right() + 1 + kMargin,
                     pageArea->geometry().bottom() + 1 + kMargin);
  if (!resizable) {
    setFixedSize(fitted);
    return;
  }
  setMinimumSize(fitted);
  // Only ever grows the sheet: 500 x 300 with a fitted size of 400 x 350 becomes 500 x 350. LayOut
  // is called outright because an unchanged size sends no resizeEvent.
  resize(size().expandedTo(fitted));
  LayOut();
}

void CPropertySheet::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (resizable && created) LayOut();
}

void CPropertySheet::LayOut() {
  const int tabHeight = tabs->sizeHint().height();
  const int width = std::max(0, this->width() - 2 * kMargin);
  tabs->setGeometry(kMargin, kMargin, width, tabHeight);
  pageArea->setGeometry(kMargin, kMargin + tabHeight, width,
                        std::max(0, height() - 2 * kMargin - tabHeight));
  const int frame = pageArea->frameWidth();
  for (CPropertyPage* page : pages)
    page->FitToArea(pageArea->width() - 2 * frame, pageArea->height() - 2 * frame);
}
