// Page control with tab sheets, status bar with panels, rich edit.
#pragma once

#include <memory>
#include <vector>

#include "StdCtrls.h"

class TPageControl;

enum class TTabStyle { tsTabs, tsButtons, tsFlatButtons };
using enum TTabStyle;

// One page of a page control; created inside a TPageControl (its Parent), which shows it as a tab.
// The page fills the control's display area: 4 pixels in from the sides and the bottom, under
// the tab row (26 pixels from the top; 28 under buttons), as the class library lays it out.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* owner);
  String Caption() const { return caption_; }
  void SetCaption(const String& value);
  TPageControl* PageControl() const;
  void SetPageControl(TPageControl* control);
  int PageIndex() const;
  // A sheet with TabVisible false keeps its page but shows no tab.
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool value);
  void SetParent(TWinControl* parent) override;

 private:
  String caption_;
  bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* owner);
  int PageCount() const;
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle value);

  // The user switched pages.
  TNotifyEvent OnChange;

 protected:
  QWidget* ClientWidget() const override;

 private:
  friend class TTabSheet;
  void AddSheet(TTabSheet* sheet);
  void RemoveSheet(TTabSheet* sheet);
  void UpdateTab(TTabSheet* sheet);
  void Relayout();
  void ShowCurrent();
  QWidget* tabBar_ = nullptr;
  QWidget* frame_ = nullptr;
  std::vector<TTabSheet*> sheets_;
  TTabStyle style_ = tsTabs;
  int codeChange_ = 0;
};

class TStatusBar;

class TStatusPanel : public TObject {
 public:
  String Text() const { return text_; }
  void SetText(const String& value);
  int Width() const { return width_; }
  void SetWidth(int value);

 private:
  friend class TStatusPanels;
  friend class TStatusBar;
  TStatusBar* bar_ = nullptr;
  QWidget* label_ = nullptr;
  String text_;
  int width_ = 50;
};

class TStatusPanels : public TObject {
 public:
  int Count() const { return static_cast<int>(panels_.size()); }
  // Raises Exception for an index out of range.
  TStatusPanel* Items(int index) const;
  TStatusPanel* Add();
  void Clear();

 private:
  friend class TStatusBar;
  TStatusBar* bar_ = nullptr;
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

// Aligned to the bottom, 19 pixels high unless set. Panels have fixed widths, left to right;
// the last panel also takes what is left of the bar.
class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;
  TStatusPanels* Panels() const { return panels_.get(); }
  TStatusPanel* Panels(int index) const { return panels_->Items(index); }

 private:
  friend class TStatusPanel;
  friend class TStatusPanels;
  void Relayout();
  std::unique_ptr<TStatusPanels> panels_;
};

// Rich edit: a memo here (plain text; the same line and position counting as TMemo).
class TRichEdit : public TCustomMemo {
 public:
  explicit TRichEdit(TComponent* owner);
};
