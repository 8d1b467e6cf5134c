// The standard controls: edit, memo, button, label, combo box, list box, group box.
//
// Text positions (SelStart, SelLength) count as the class library counts them: UTF-16 units,
// and each line break of a memo counts as two characters (CR LF). `Text` of a memo joins its
// lines with CR LF.
//
// Events fire as a user of the control would expect from the class library: a list box's and a
// combo box's events fire on the user's choices only, never when code sets ItemIndex or Text; an
// edit's OnChange fires on every change of its text, by typing or by code.
#pragma once

#include <memory>

#include "Controls.h"

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;
enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
using enum TComboBoxStyle;
enum class TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
using enum TBevelKind;
enum class TBorderStyle { bsNone, bsSingle };

// What edits and memos share: text, selection, clipboard.
class TCustomEdit : public TWinControl {
 public:
  virtual String Text() const = 0;
  virtual void SetText(const String& value) = 0;
  void Clear() { SetText(""); }

  // 0-based caret position / selection start, in the class library's counting.
  virtual int SelStart() const = 0;
  virtual void SetSelStart(int value) = 0;
  // Setting keeps SelStart and moves the caret to the selection's end, scrolling it into view.
  virtual int SelLength() const = 0;
  virtual void SetSelLength(int value) = 0;
  virtual String SelText() const = 0;
  virtual void SelectAll() = 0;
  // Puts the selected text on the clipboard (nothing when the selection is empty).
  void CopyToClipboard();

  virtual bool ReadOnly() const = 0;
  virtual void SetReadOnly(bool value) = 0;

  TNotifyEvent OnChange;

 protected:
  using TWinControl::TWinControl;
};

// One-line edit field.
class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* owner);
  String Text() const override;
  void SetText(const String& value) override;
  int SelStart() const override;
  void SetSelStart(int value) override;
  int SelLength() const override;
  void SetSelLength(int value) override;
  String SelText() const override;
  void SelectAll() override;
  bool ReadOnly() const override;
  void SetReadOnly(bool value) override;
  int MaxLength() const;
  void SetMaxLength(int value);
  // bkTile with BorderStyle bsNone: the flat look (no frame).
  void SetBevelKind(TBevelKind value);
  void SetBorderStyle(TBorderStyle value);

 private:
  TBevelKind bevelKind_ = bkNone;
};

// A list of lines shown by a control (memo lines, list and combo items).
class TControlStrings;

// Multi-line text: TMemo and TRichEdit.
class TCustomMemo : public TCustomEdit {
 public:
  ~TCustomMemo() override;
  String Text() const override;
  void SetText(const String& value) override;
  int SelStart() const override;
  void SetSelStart(int value) override;
  int SelLength() const override;
  void SetSelLength(int value) override;
  String SelText() const override;
  void SelectAll() override;
  bool ReadOnly() const override;
  void SetReadOnly(bool value) override;

  // The lines (no line break characters in them). An empty last line after a final line break
  // does not count, as in the class library.
  TStrings* Lines() const;
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool value) { wantReturns_ = value; }

  // For platform code: the number of the first line in view (0-based) and of lines in view.
  int TopLine() const;
  int VisibleLineCount() const;

 protected:
  explicit TCustomMemo(TComponent* owner);
  void WndProc(TMessage& message) override;
  QWidget* ScrollArea() const override;

 private:
  std::unique_ptr<TControlStrings> lines_;
  TScrollStyle scrollBars_ = ssNone;
  bool wordWrap_ = true;
  bool wantReturns_ = true;
};

class TMemo : public TCustomMemo {
 public:
  explicit TMemo(TComponent* owner);
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  String Caption() const;
  void SetCaption(const String& value);
  // The window's default button: Enter anywhere in the window clicks it (unless the focus is on
  // another button, which Enter clicks, or in a memo that takes Enter as a line break). Setting
  // it clears the flag of the window's other buttons.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  // Runs OnClick, also for an invisible or disabled button. Failures reach the caller.
  void Click();

 private:
  bool default_ = false;
};

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  String Caption() const;
  void SetCaption(const String& value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool WordWrap() const;
  void SetWordWrap(bool value);

 protected:
  void ApplyFont() override;

 private:
  void Fit();
  bool autoSize_ = true;
  bool transparent_ = false;
};

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;
  TComboBoxStyle Style() const { return style_; }
  // csDropDownList: choose only; csDropDown: editable text with a list.
  void SetStyle(TComboBoxStyle value);
  TStrings* Items() const;
  int ItemIndex() const;
  void SetItemIndex(int value);
  String Text() const;
  void SetText(const String& value);

  // The user typed into the box or chose an entry.
  TNotifyEvent OnChange;
  // The user chose an entry from the list.
  TNotifyEvent OnSelect;

 private:
  friend class TComboItems;
  std::unique_ptr<TControlStrings> items_;
  TComboBoxStyle style_ = csDropDown;
  int codeChange_ = 0;  // > 0 while code changes the box
};

class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* owner);
  ~TListBox() override;
  // OnClick (TControl) runs when the user chooses an entry with the mouse or the keys, also the
  // entry already chosen; never when code changes the list or ItemIndex.
  TStrings* Items() const;
  // -1: nothing chosen.
  int ItemIndex() const;
  void SetItemIndex(int value);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int value);
  int Count() const;

 protected:
  QWidget* ScrollArea() const override;

 private:
  friend class TListItems;
  std::unique_ptr<TControlStrings> items_;
  int itemHeight_ = 13;
  int codeChange_ = 0;
  bool pressing_ = false;
};

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner);
  String Caption() const;
  void SetCaption(const String& value);
};
