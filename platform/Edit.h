#pragma once
// A single-line edit. Its owner hears of every change of the text (typed or
// set from code, as EN_CHANGE) and of the edit losing the keyboard focus.
#include <QLineEdit>
#include <functional>
#include <string>

class CEdit : public QLineEdit {
 public:
  explicit CEdit(QWidget* parent = nullptr);

  // Texts are UTF-8.
  std::string GetWindowText() const;
  void SetWindowText(const std::string& text);
  // At most this many characters can be typed; 0 lifts the limit.
  void SetLimitText(int characters);

  void SetChangeHandler(std::function<void()> handler) { changeHandler = std::move(handler); }
  void SetKillFocusHandler(std::function<void()> handler) { killFocusHandler = std::move(handler); }

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::function<void()> changeHandler;
  std::function<void()> killFocusHandler;
};
