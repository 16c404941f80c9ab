#pragma once
// A modeless property sheet: a row of tabs over the shown page (see
// PropertyPage.h for writing pages). There is no OK, Cancel or Apply: pages
// apply their edits at once.
//
// How to use it:
//   - Derive a sheet, keep its pages as members and AddPage them in the
//     constructor. Pages added before Create only get recorded.
//   - Create (typically from the window that holds the sheet) makes a tab per
//     page, sizes the sheet to its largest page and gives the selected page
//     (the constructor's selectPage) its window: OnInitDialog, then
//     OnSetActive. Every other page gets its window the first time it is
//     shown (a tab click or SetActivePage), never before.
//   - RemovePage destroys the page's window (the page object stays, with
//     GetSafeHwnd() null); a removed active page hands over to its neighbour.
//     AddPage after Create appends a tab at the end; the page's window comes
//     when it is shown again, so OnInitDialog runs anew.
//   - Ctrl+Tab and Ctrl+Page Down show the next tab, Ctrl+Shift+Tab and
//     Ctrl+Page Up the previous one, from any control of the sheet.
//   - GetTabControl gives the row of tabs: renaming a tab or deleting all of
//     them (a sheet shown with no tab) leaves the pages as they are.
//   - The sheet is a child widget of its holder and goes with it; pages still
//     alive then are only detached.
#include <QWidget>
#include <string>
#include <vector>

class CPropertyPage;
class CTabCtrl;
class QFrame;

class CPropertySheet : public QWidget {
 public:
  explicit CPropertySheet(const std::string& caption, QWidget* parent = nullptr,
                          int selectPage = 0);
  ~CPropertySheet() override;

  // Builds the tabs and shows the selected page; parent, when given, becomes
  // the sheet's parent. False when the sheet has no page or was created before.
  bool Create(QWidget* parent = nullptr);
  bool IsCreated() const { return created; }

  void AddPage(CPropertyPage* page);
  void RemovePage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return static_cast<int>(pages.size()); }
  CPropertyPage* GetPage(int index) const;
  // -1 when the page is not in the sheet.
  int GetPageIndex(const CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const { return GetPage(activeIndex); }
  int GetActiveIndex() const { return activeIndex; }
  // False for a page not in the sheet or when the shown page refuses to go.
  bool SetActivePage(int index);
  bool SetActivePage(CPropertyPage* page);
  CTabCtrl* GetTabControl() const { return tabs; }
  // Every page's typed text to its page (CPropertyPage::CommitEdits): call it
  // before the pages take other items.
  void CommitEdits();
  // The sheet may then be made larger than its largest page: the tabs and
  // the page area fill it, and the pages fit themselves into the area. Call
  // before Create.
  void SetResizable() { resizable = true; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class CPropertyPage;
  // A page being destroyed leaves without notifications.
  void DetachPage(CPropertyPage* page);
  void Activate(int index);
  void StepPage(int step);
  void FitToPages();
  // Tabs and page area across the sheet's whole size; the pages fitted in.
  void LayOut();

  std::vector<CPropertyPage*> pages;
  int activeIndex = -1;
  bool created = false;
  bool resizable = false;
  CTabCtrl* tabs;
  QFrame* pageArea;
};
