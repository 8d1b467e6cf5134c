// Controls: the base of every visible component. A TControl stands over one Qt widget that it
// creates and owns; programs see only the class library's properties and events.
//
// Coordinates and sizes are pixels relative to the parent's client area; nothing is scaled for
// the screen's DPI. `Align` lays a control out inside its parent as the class library does
// (top and bottom bands first, then left and right, then the client rest).
//
// Messages: every windowed control has a replaceable window procedure `WindowProc` (initially
// its own `WndProc`). Widget events the platform translates (the mouse wheel over any part of the
// control) reach `WindowProc` as a TMessage; whatever reaches `TControl::WndProc` gets the
// default handling (the widget's own reaction). A replaced procedure keeps the old one to pass
// messages on:
//
//   OldGridWnd = DBGrid1->WindowProc;
//   DBGrid1->WindowProc = [this](TMessage& m) { NewGridWnd(m); };
//   void TForm1::NewGridWnd(TMessage& m) { if (m.Msg == WM_MOUSEWHEEL) ...; else OldGridWnd(m); }
//
// A failure that leaves a window procedure run by the platform is shown in the application's
// default error box and the message counts as handled.
#pragma once

#include <memory>

#include "Classes.h"
#include "Graphics.h"
#include "Messages.h"

class QWidget;
class QEvent;
class QObject;
class TWinControl;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;

// Mouse pointer shapes (the class library's numbering).
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;

class TControl : public TComponent {
 public:
  ~TControl() override;

  // The widget behind this control. For platform code only (grid, web view, tests).
  QWidget* Widget() const;

  TWinControl* Parent() const { return parent_; }
  // Moves the control into `parent`'s client area (nullptr: no parent, hidden from view).
  virtual void SetParent(TWinControl* parent);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int value);
  void SetTop(int value);
  void SetWidth(int value);
  void SetHeight(int value);
  void SetBounds(int left, int top, int width, int height);
  virtual int ClientWidth() const;
  virtual int ClientHeight() const;
  virtual void SetClientWidth(int value);
  virtual void SetClientHeight(int value);

  // Visible is the control's own flag; whether it shows also depends on its parents.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const;
  virtual void SetEnabled(bool value);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign value);

  TFont* Font() const { return font_.get(); }
  TColor Color() const { return color_; }
  virtual void SetColor(TColor value);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor value);
  const String& Hint() const { return hint_; }
  void SetHint(const String& value);

  // Sends a message to this control's current window procedure; returns its Result.
  std::intptr_t Perform(unsigned int msg, std::uintptr_t wParam, std::intptr_t lParam);

  // The current window procedure; assign to replace it. Initially calls WndProc.
  TWndMethod WindowProc;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

 protected:
  // Takes ownership of `widget` (created without a parent; SetParent places it).
  TControl(TComponent* owner, QWidget* widget);

  // The default handling of a message. A message translated from a widget event lets the widget
  // handle that event; WM_VSCROLL scrolls the control's vertical scroll bar if it has one.
  virtual void WndProc(TMessage& message);

  // Runs the OnClick handler (for a user's click; failures reach the default error box).
  void UserClick();
  void UserDblClick();

  // Font, colour or cursor changed: applies them to the widget.
  virtual void ApplyFont();
  virtual void ApplyColor();

  // The widget that carries the control's scroll bars, if any (memos, lists).
  virtual QWidget* ScrollArea() const { return nullptr; }

  // Routes the events of `source` (the widget or one of its parts) into this control's message
  // and mouse handling: the wheel as WM_MOUSEWHEEL through WindowProc, left clicks as OnClick
  // and OnDblClick when `clicks` is set.
  void RouteEvents(QObject* source, bool clicks);

 private:
  friend class TWinControl;
  friend class TControlEventFilter;
  bool FilterEvent(QObject* watched, QEvent* event, bool clicks);
  void ApplyCursor();

  struct Guts;
  std::unique_ptr<Guts> guts_;
  TWinControl* parent_ = nullptr;
  bool visible_ = true;
  TAlign align_ = alNone;
  std::unique_ptr<TFont> font_;
  TColor color_ = clDefault;
  TCursor cursor_ = crDefault;
  String hint_;
  bool pendingDefault_ = false;  // the message being dispatched came from a widget event
  bool defaultReached_ = false;  // ... and reached WndProc
};

// A control that can hold other controls and take the keyboard focus.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  // The window handle, valid while the control lives; SendMessageW accepts it.
  HWND Handle() const;
  // The control behind a handle, or nullptr.
  static TWinControl* FromHandle(HWND handle);

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(index); }

  // Gives this control the keyboard focus. Raises for an invisible or disabled control.
  virtual void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int value);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);

  // Lays out the aligned children again (after a size change).
  void Realign();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 protected:
  TWinControl(TComponent* owner, QWidget* widget);

  // The widget that children are placed into (a page's body, a group box's inside).
  virtual QWidget* ClientWidget() const;
  // The widget that takes the focus.
  virtual QWidget* FocusWidget() const;

 private:
  friend class TControl;
  friend class TControlEventFilter;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  std::vector<TControl*> controls_;
  int tabOrder_ = -1;
  bool tabStop_ = true;
};

// Runs `action` at the platform boundary: a failure (Exception or std::exception) that leaves
// it is shown in the application's default error box and goes no further. Returns false when
// `action` failed.
bool RunGuarded(const std::function<void()>& action);
