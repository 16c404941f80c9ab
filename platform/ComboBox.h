#pragma once
// A drop-down list whose entries carry an integer (usually a pointer) as item
// data. A sorted one keeps its entries ordered by text, without regard to case,
// so an entry's index is not where it was added: look entries up by item data.
#include <QComboBox>
#include <cstdint>
#include <functional>
#include <string>

constexpr int CB_ERR = -1;

class CComboBox : public QComboBox {
 public:
  explicit CComboBox(QWidget* parent = nullptr, bool sorted = false);

  bool IsSorted() const { return sorted; }
  // Adds an entry (in text order when sorted, else at the end); returns its index.
  int AddString(const std::string& text);
  // CB_ERR for an index out of range; returns the count left.
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const;
  std::string GetLBText(int index) const;
  // The first entry with this text (case ignored), or CB_ERR.
  int FindStringExact(const std::string& text) const;
  // The first entry whose text begins with prefix (case ignored), or CB_ERR.
  int FindString(const std::string& prefix) const;
  // The selected entry, or CB_ERR.
  int GetCurSel() const;
  // -1 clears the selection; CB_ERR for an index out of range. Sends no
  // notification, as choosing an entry with the mouse or keys does.
  int SetCurSel(int index);
  int SetItemData(int index, std::uintptr_t data);
  std::uintptr_t GetItemData(int index) const;
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<std::uintptr_t>(data));
  }

  // Called when the user chooses an entry (also the one already chosen).
  void SetSelChangeHandler(std::function<void()> handler) { selChangeHandler = std::move(handler); }

  // The dropped-down list drops below the box and is at most this high, as
  // many whole entries as fit (at least one); 0 leaves the style's height.
  void SetDropHeight(int pixels);
  int GetDropHeight() const { return dropHeight; }
  void showPopup() override;

 private:
  bool sorted;
  int dropHeight = 0;
  std::function<void()> selChangeHandler;
};
