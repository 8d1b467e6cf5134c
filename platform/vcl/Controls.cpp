/*
 * Ties each control object to one Qt widget, which holds its geometry, while the control keeps
 * font, colours, alignment and handlers and applies them to the widget. Widget events come in
 * through TControlEventFilter to FilterEvent, which runs the handlers under RunGuarded. Wheel
 * events become messages that pass through the replaceable WindowProc, by default to WndProc, the
 * same path that Perform and SendMessageW take. Changes of bounds, visibility, alignment or parent
 * lead to the parent's Realign, which places the aligned children. Widgets can disappear before
 * their controls, so code checks Widget() before using it.
 */
#include "Controls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <unordered_set>

#include "Forms.h"
#include "VclQt.h"

namespace {

const char* const kControlProperty = "tcmControl";

// Addresses of the windowed controls that exist now. FromHandle compares a handle with them before
// using it, so a stale handle is never dereferenced.
std::unordered_set<const TWinControl*>& LiveWindows() {
  static std::unordered_set<const TWinControl*> windows;
  return windows;
}

Qt::CursorShape CursorShape(TCursor cursor) {
  switch (cursor) {
    case crIBeam:
      return Qt::IBeamCursor;
    case crHourGlass:
      return Qt::WaitCursor;
    case crHelp:
      return Qt::WhatsThisCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

TControl* ControlOfWidget(const QWidget* widget) {
  if (!widget) return nullptr;
  // A widget without the property yields null. The pointer was stored as a TControl*, so it must
  // be cast back to exactly that type before any cast to a derived class.
  return static_cast<TControl*>(widget->property(kControlProperty).value<void*>());
}

namespace {
// > 0 while a control deletes its widget: the events and signals that widgets send while they
// go away run no handlers.
int gTearingDown = 0;
}  // namespace

// Keeps exceptions from passing through Qt's event code by showing them instead. False means that
// the action threw; an action skipped during teardown counts as true.
bool RunGuarded(const std::function<void()>& action) {
  if (gTearingDown > 0) return true;
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Application->ShowException(failure);
  } catch (...) {
    Application->ShowException(Exception("Unknown failure"));
  }
  return false;
}

// Delivers the watched widgets' events to their control.
class TControlEventFilter : public QObject {
 public:
  TControlEventFilter(TControl* control, bool clicks) : control_(control), clicks_(clicks) {}
  bool eventFilter(QObject* watched, QEvent* event) override { return control_->FilterEvent(watched, event, clicks_); }

 private:
  TControl* control_;
  bool clicks_;
};

struct TControl::Guts {
  // Becomes null by itself when Qt deletes the widget first, for example along with its parent
  // widget.
  QPointer<QWidget> widget;
  std::vector<std::unique_ptr<TControlEventFilter>> filters;
  // Only compared with later events and never dereferenced, since the event is gone after its
  // dispatch.
  const QEvent* lastWheel = nullptr;
  quint64 lastWheelTime = 0;
  bool pressed = false;       // a left press (not a double click) waits for its release
  unsigned eventMessage = 0;  // the message number being dispatched for a widget event
  // Set by WndProc when the message being dispatched gets that far, which means no handler kept
  // it.
  bool defaultReached = false;
};

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), guts_(std::make_unique<Guts>()) {
  guts_->widget = widget;
  widget->setProperty(kControlProperty, QVariant::fromValue<void*>(this));
  // The address makes the name unique, so the style sheet in ApplyColor can select this one
  // widget.
  widget->setObjectName(QStringLiteral("tcm%1").arg(reinterpret_cast<quintptr>(this), 0, 16));
  font_ = std::make_unique<TFont>();
  font_->OnChange = [this] { ApplyFont(); };
  WindowProc = [this](TMessage& message) { WndProc(message); };
}

TControl::~TControl() {
  if (parent_) parent_->RemoveControl(this);
  // The filters go first, so that events sent by the dying widget do not reach a half-destroyed
  // control. Clearing the property makes ControlOfWidget return null, and gTearingDown silences
  // the handlers of child controls whose widgets go away along with this one.
  guts_->filters.clear();
  if (guts_->widget) {
    guts_->widget->setProperty(kControlProperty, QVariant());
    ++gTearingDown;
    delete guts_->widget.data();
    --gTearingDown;
  }
}

QWidget* TControl::Widget() const { return guts_->widget.data(); }

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  TWinControl* old = parent_;
  if (old) old->RemoveControl(this);
  parent_ = parent;
  QWidget* w = Widget();
  if (!w) return;
  // Reparenting in Qt hides the widget and can change its position, so the geometry is read before
  // it and set again after it, and visibility is restored from visible_.
  QRect geometry = w->geometry();
  if (parent) {
    w->setParent(parent->ClientWidget());
    w->setGeometry(geometry);
    if (!font_->IsSet()) w->setFont(QFont());  // a control without a font of its own takes its parent's
    parent->InsertControl(this);
    w->setVisible(visible_);
  } else {
    w->setParent(nullptr);
    w->hide();
  }
  // RemoveControl does not lay out the rest, so the old parent fills the gap here once the control
  // has left.
  if (old) old->Realign();
}

int TControl::Left() const { return Widget() ? Widget()->x() : 0; }
int TControl::Top() const { return Widget() ? Widget()->y() : 0; }
int TControl::Width() const { return Widget() ? Widget()->width() : 0; }
int TControl::Height() const { return Widget() ? Widget()->height() : 0; }
// The single setters go through SetBounds, so limits and realignment apply to them as well.
void TControl::SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
void TControl::SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
void TControl::SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
void TControl::SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }

void TControl::SetBounds(int left, int top, int width, int height) {
  // Far beyond any screen; keeps the layout's sums in range.
  constexpr int kLimit = 1 << 20;
  left = std::clamp(left, -kLimit, kLimit);
  top = std::clamp(top, -kLimit, kLimit);
  width = std::clamp(width, 0, kLimit);
  height = std::clamp(height, 0, kLimit);
  if (QWidget* w = Widget()) {
    w->setGeometry(left, top, std::max(0, width), std::max(0, height));
    // For a window, setGeometry places the area inside the frame while move places the frame. The
    // move makes Left and Top read back as set, because x() and y() include the frame.
    if (w->isWindow()) {
      w->move(left, top);
      w->resize(std::max(0, width), std::max(0, height));
    }
  }
  // The parent has the last word on an aligned control: under alTop only the height set here
  // survives, while position and width are worked out again.
  if (parent_ && align_ != alNone) parent_->Realign();
}

int TControl::ClientWidth() const { return Width(); }
int TControl::ClientHeight() const { return Height(); }
void TControl::SetClientWidth(int value) { SetWidth(value); }
void TControl::SetClientHeight(int value) { SetHeight(value); }

void TControl::SetVisible(bool value) {
  visible_ = value;
  if (QWidget* w = Widget()) {
    // A window without a parent only has its flag stored here and is not shown or hidden.
    if (parent_ || !w->isWindow()) w->setVisible(value);
  }
  // Hidden controls take no room in the layout, so the aligned neighbours move.
  if (parent_ && align_ != alNone) parent_->Realign();
}

bool TControl::Enabled() const { return Widget() && !Widget()->testAttribute(Qt::WA_Disabled); }

void TControl::SetEnabled(bool value) {
  if (QWidget* w = Widget()) w->setEnabled(value);
}

void TControl::SetAlign(TAlign value) {
  align_ = value;
  if (parent_) parent_->Realign();
}

void TControl::SetColor(TColor value) {
  color_ = value;
  ApplyColor();
}

void TControl::SetCursor(TCursor value) {
  cursor_ = value;
  ApplyCursor();
}

void TControl::ApplyCursor() {
  if (QWidget* w = Widget()) {
    // Without a cursor of its own the widget shows its parent's.
    if (cursor_ == crDefault)
      w->unsetCursor();
    else
      w->setCursor(CursorShape(cursor_));
  }
}

void TControl::SetHint(const String& value) {
  hint_ = value;
  if (QWidget* w = Widget()) w->setToolTip(ToQString(value));
}

void TControl::ApplyFont() {
  QWidget* w = Widget();
  if (!w) return;
  // Starting from an empty QFont means that only the attributes set below are fixed; Qt takes the
  // rest from the parent widget.
  QFont font;
  if (!font_->Name().empty()) font.setFamilies({ToQString(font_->Name())});
  // The sign of Height is dropped, so -13 and 13 both give 13 pixels. The wider type is there
  // because the absolute value of the smallest int does not fit an int.
  if (font_->Height() != 0)
    font.setPixelSize(static_cast<int>(std::min(std::abs(static_cast<long long>(font_->Height())), 1000LL)));
  if (font_->Bold()) font.setBold(true);
  if (font_->Italic()) font.setItalic(true);
  if (font_->Underline()) font.setUnderline(true);
  w->setFont(font);
  // The text colour belongs to the font but is applied through the style sheet, so that is rebuilt
  // too.
  ApplyColor();
}

void TControl::ApplyColor() {
  QWidget* w = Widget();
  if (!w) return;
  QString rules;
  QColor text = ToQColor(font_->Color());
  if (text.isValid()) rules += QStringLiteral("color: %1;").arg(text.name());
  QColor back = ToQColor(color_);
  if (back.isValid()) rules += QStringLiteral("background-color: %1;").arg(back.name());
  // The selector names this widget alone; bare rules would spread to the child widgets. With no
  // valid colour the style sheet is emptied, which removes earlier rules.
  w->setStyleSheet(rules.isEmpty() ? QString() : QStringLiteral("#%1 { %2 }").arg(w->objectName(), rules));
}

// Runs the message at once, on the caller's stack. Result starts at 0, which is what the caller
// gets when nothing handles the message.
std::intptr_t TControl::Perform(unsigned int msg, std::uintptr_t wParam, std::intptr_t lParam) {
  TMessage message{msg, wParam, lParam, 0};
  if (WindowProc) WindowProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  if (guts_->eventMessage != 0 && message.Msg == guts_->eventMessage) {
    guts_->defaultReached = true;  // the widget handles the event itself
    return;
  }
  if (message.Msg == WM_VSCROLL) {
    auto* area = qobject_cast<QAbstractScrollArea*>(ScrollArea());
    if (!area) return;
    QScrollBar* bar = area->verticalScrollBar();
    // The scroll code is in the low 16 bits of WParam, so the higher bits are masked off.
    switch (message.WParam & 0xFFFF) {
      case SB_LINEUP:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
      case SB_LINEDOWN:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
      case SB_PAGEUP:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
      case SB_PAGEDOWN:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
      case SB_TOP:
        bar->setValue(bar->minimum());
        break;
      case SB_BOTTOM:
        bar->setValue(bar->maximum());
        break;
      default:
        break;
    }
  }
}

void TControl::UserClick() {
  if (OnClick) RunGuarded([this] { OnClick(this); });
}

void TControl::UserDblClick() {
  if (OnDblClick) RunGuarded([this] { OnDblClick(this); });
}

// The control owns the filter, and Qt drops a destroyed filter from its source. With clicks false,
// mouse events on this source never lead to OnClick or OnDblClick.
void TControl::RouteEvents(QObject* source, bool clicks) {
  auto filter = std::make_unique<TControlEventFilter>(this, clicks);
  source->installEventFilter(filter.get());
  guts_->filters.push_back(std::move(filter));
}

// True stops the event before the widget sees it; only a wheel event that a handler kept does so.
// Everything else returns false and the widget reacts as usual.
bool TControl::FilterEvent(QObject* watched, QEvent* event, bool clicks) {
  if (gTearingDown > 0) return false;
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      // An event a part ignored travels on to its parents; dispatch it once.
      if (guts_->lastWheel == event && guts_->lastWheelTime == wheel->timestamp()) return false;
      // Both address and time are kept, because a later event can be created at the same address.
      guts_->lastWheel = event;
      guts_->lastWheelTime = wheel->timestamp();
      int delta = wheel->angleDelta().y();
      if (delta == 0) return false;  // horizontal wheels keep the widget's own handling
      std::uintptr_t keys = 0;
      if (wheel->buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
      if (wheel->buttons() & Qt::RightButton) keys |= MK_RBUTTON;
      if (wheel->buttons() & Qt::MiddleButton) keys |= MK_MBUTTON;
      if (wheel->modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
      if (wheel->modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
      QPoint at = wheel->globalPosition().toPoint();
      TMessage message;
      message.Msg = WM_MOUSEWHEEL;
      // The delta goes through 16 bits first, so that a negative sign does not fill the bits
      // above: -120 becomes 0xFF88, and with Shift held WParam is 0xFF880004.
      message.WParam = (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(delta)) << 16) | keys;
      message.LParam = static_cast<std::intptr_t>(
          (static_cast<std::uint32_t>(static_cast<std::uint16_t>(at.y())) << 16) | static_cast<std::uint16_t>(at.x()));
      // A handler may run an event loop in which another wheel event reaches this control, so the
      // outer dispatch's state is saved and put back.
      unsigned savedMessage = guts_->eventMessage;
      bool savedReached = guts_->defaultReached;
      guts_->eventMessage = WM_MOUSEWHEEL;
      guts_->defaultReached = false;
      RunGuarded([&] {
        if (WindowProc) WindowProc(message);
      });
      // The widget scrolls only if the message came through to WndProc. A handler that returns
      // without passing it on, or that throws, uses the event up.
      bool passOn = guts_->defaultReached;
      guts_->eventMessage = savedMessage;
      guts_->defaultReached = savedReached;
      return !passOn;
    }
    case QEvent::MouseButtonPress:
      // A press of another button clears the flag, so the release that follows is no click.
      if (clicks) guts_->pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      return false;
    case QEvent::MouseButtonDblClick:
      if (clicks && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Qt reports a double click as press, release, double click, release. Clearing the flag
        // keeps the last release from counting, which leaves one OnClick and one OnDblClick.
        guts_->pressed = false;
        UserDblClick();
      }
      return false;
    case QEvent::MouseButtonRelease:
      if (clicks && guts_->pressed && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        guts_->pressed = false;
        auto* w = qobject_cast<QWidget*>(watched);
        // Letting go outside the widget cancels the click.
        if (w && w->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) UserClick();
      }
      return false;
    case QEvent::FocusIn:
      if (auto* self = dynamic_cast<TWinControl*>(this); self && self->OnEnter)
        RunGuarded([self] { self->OnEnter(self); });
      return false;
    case QEvent::FocusOut:
      if (auto* self = dynamic_cast<TWinControl*>(this); self && self->OnExit)
        RunGuarded([self] { self->OnExit(self); });
      return false;
    case QEvent::Resize:
      // Only the widget that holds the children matters here; a resize of another watched part
      // changes nothing for the layout.
      if (auto* self = dynamic_cast<TWinControl*>(this); self && watched == self->ClientWidget()) self->Realign();
      return false;
    default:
      return false;
  }
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) { LiveWindows().insert(this); }

TWinControl::~TWinControl() {
  LiveWindows().erase(this);
  // The children outlive this object, and their destructors would otherwise call RemoveControl on
  // it.
  for (TControl* child : controls_) child->parent_ = nullptr;
  controls_.clear();
}

// The handle is the object's own address, not a window handle of the system.
HWND TWinControl::Handle() const { return reinterpret_cast<HWND>(const_cast<TWinControl*>(this)); }

TWinControl* TWinControl::FromHandle(HWND handle) {
  auto* control = reinterpret_cast<const TWinControl*>(handle);
  return LiveWindows().count(control) ? const_cast<TWinControl*>(control) : nullptr;
}

QWidget* TWinControl::ClientWidget() const { return Widget(); }
QWidget* TWinControl::FocusWidget() const { return Widget(); }

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

bool TWinControl::CanFocus() const {
  // The whole chain up to the outermost parent must be visible and enabled, since a control in a
  // hidden or disabled parent cannot take the focus.
  for (const TControl* c = this; c; c = c->Parent()) {
    if (!c->Visible() || !c->Widget() || !c->Widget()->isEnabled()) return false;
  }
  return true;
}

bool TWinControl::Focused() const {
  QWidget* w = FocusWidget();
  return w && w->hasFocus();
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw Exception("Cannot focus a disabled or invisible window");
  QWidget* w = FocusWidget();
  if (!w) return;
  // Keyboard input goes to the active window, so the window is activated before the widget gets
  // the focus.
  w->window()->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetTabOrder(int value) { tabOrder_ = value; }

void TWinControl::SetTabStop(bool value) {
  tabStop_ = value;
  // Without a tab stop the control is skipped by the Tab key but still takes the focus on a click.
  if (QWidget* w = FocusWidget()) w->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::Realign() {
  QWidget* client = ClientWidget();
  if (!client) return;
  QRect rect = client->contentsRect();
  std::vector<TControl*> aligned;
  for (TControl* c : controls_)
    if (c->Align() != alNone && c->Visible() && c->Widget()) aligned.push_back(c);
  if (aligned.empty()) return;
  // The ranks decide who gets the corners: top and bottom controls span the full width, left and
  // right ones share the height between them, and the remaining alignments get what is left.
  auto order = [](TAlign align) {
    switch (align) {
      case alTop:
        return 0;
      case alBottom:
        return 1;
      case alLeft:
        return 2;
      case alRight:
        return 3;
      default:
        return 4;
    }
  };
  // Within one alignment the present position decides, from the edge inwards, so a changed Top or
  // Left can reorder controls. The stable sort keeps controls at equal positions in the order they
  // were inserted.
  std::stable_sort(aligned.begin(), aligned.end(), [&](TControl* a, TControl* b) {
    if (order(a->Align()) != order(b->Align())) return order(a->Align()) < order(b->Align());
    switch (a->Align()) {
      case alTop:
        return a->Top() < b->Top();
      case alBottom:
        return a->Top() + a->Height() > b->Top() + b->Height();
      case alLeft:
        return a->Left() < b->Left();
      case alRight:
        return a->Left() + a->Width() > b->Left() + b->Width();
      default:
        return false;
    }
  });
  // Each control cuts its strip off rect. In a 200 by 100 client, a top control 20 high, a bottom
  // one 19 high and a left one 50 wide leave x 50, y 20, 150 by 61. The widgets are set directly,
  // because SetBounds would call Realign again.
  for (TControl* c : aligned) {
    QWidget* w = c->Widget();
    int h = w->height(), wd = w->width();
    switch (c->Align()) {
      case alTop:
        w->setGeometry(rect.left(), rect.top(), rect.width(), h);
        rect.setTop(rect.top() + h);
        break;
      case alBottom:
        // QRect's bottom() and right() name the last pixel inside, hence the + 1: with bottom 99
        // and height 19 the control starts at 81.
        w->setGeometry(rect.left(), rect.bottom() + 1 - h, rect.width(), h);
        rect.setBottom(rect.bottom() - h);
        break;
      case alLeft:
        w->setGeometry(rect.left(), rect.top(), wd, rect.height());
        rect.setLeft(rect.left() + wd);
        break;
      case alRight:
        w->setGeometry(rect.right() + 1 - wd, rect.top(), wd, rect.height());
        rect.setRight(rect.right() - wd);
        break;
      default:
        // The strips can take more than there is, so the size is kept from going below 0. Several
        // controls of this rank get the same rectangle and overlap.
        w->setGeometry(rect.left(), rect.top(), std::max(0, rect.width()), std::max(0, rect.height()));
        break;
    }
  }
}

std::intptr_t SendMessageW(HWND hwnd, unsigned int msg, std::uintptr_t wParam, std::intptr_t lParam) {
  TWinControl* control = TWinControl::FromHandle(hwnd);
  // A null handle, or one whose control is gone, gets 0 and nothing runs.
  if (!control) return 0;
  return control->Perform(msg, wParam, lParam);
}
