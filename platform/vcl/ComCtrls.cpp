/*
 * Builds a tabbed page control and a status bar out of plain Qt widgets. A sheet joins or leaves
 * its page control through its own SetParent, and the control keeps sheets_ and the tab bar in the
 * same order, so that one index serves both. The tab bar holds the current page; ShowCurrent turns
 * that into widget visibility, and Relayout turns the container's size into geometry. The status
 * bar likewise lays out its labels again when its size or a panel's width changes.
 */
#include "ComCtrls.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <algorithm>

#include "VclQt.h"

// ---- TTabSheet ----

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, new QWidget) { RouteEvents(Widget(), true); }

// Null when the sheet has no parent or its parent is not a page control.
TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }
void TTabSheet::SetPageControl(TPageControl* control) { SetParent(control); }

// PageControl() reads the current parent, so the old control must be left before the base call and
// the new one joined after it. The base call also shows the sheet's widget, and AddSheet then
// hides it again unless it is the active page. Passing the present parent again moves the sheet to
// the last tab.
void TTabSheet::SetParent(TWinControl* parent) {
  if (TPageControl* old = PageControl()) old->RemoveSheet(this);
  TWinControl::SetParent(parent);
  if (TPageControl* control = PageControl()) control->AddSheet(this);
}

int TTabSheet::PageIndex() const {
  TPageControl* control = PageControl();
  if (!control) return -1;
  for (int i = 0; i < control->PageCount(); ++i)
    if (control->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::SetCaption(const String& value) {
  caption_ = value;
  if (TPageControl* control = PageControl()) control->UpdateTab(this);
}

void TTabSheet::SetTabVisible(bool value) {
  tabVisible_ = value;
  if (TPageControl* control = PageControl()) control->UpdateTab(this);
}

// ---- TPageControl ----

namespace {
// The class library's display area of a page control: 4 pixels in from the sides and the bottom,
// under the row of tabs (26 pixels from the top) or of buttons (28).
int DisplayTop(TTabStyle style) { return style == tsTabs ? 26 : 28; }
// At 289 by 193 with tabs this gives x 4, y 26, width 281 and height 163 (193 - 26 - 4). A control
// too small for the margins gets an empty area, not a negative one.
QRect DisplayRect(const QWidget* control, TTabStyle style) {
  const int top = DisplayTop(style);
  return QRect(4, top, std::max(0, control->width() - 8), std::max(0, control->height() - top - 4));
}

class ResizeHook : public QObject {
 public:
  explicit ResizeHook(std::function<void()> onResize) : onResize_(std::move(onResize)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) onResize_();
    // False lets the resize event go on to the widget.
    return false;
  }

 private:
  std::function<void()> onResize_;
};
}  // namespace

// The cast holds because the constructor stores nothing but a QTabBar in tabBar_.
static QTabBar* TabBarOf(QWidget* bar) { return static_cast<QTabBar*>(bar); }

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, new QWidget) {
  QWidget* container = Widget();
  auto* frame = new QFrame(container);
  frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  frame_ = frame;
  auto* bar = new QTabBar(container);
  bar->setExpanding(false);
  bar->setDrawBase(false);
  tabBar_ = bar;
  container->resize(289, 193);
  // Qt sends this signal for changes by code as well as by the user. The page is switched in both
  // cases, but OnChange runs only while codeChange_ is 0.
  QObject::connect(bar, &QTabBar::currentChanged, [this](int) {
    ShowCurrent();
    if (codeChange_ == 0 && OnChange) RunGuarded([this] { OnChange(this); });
  });
  auto* hook = new ResizeHook([this] { Relayout(); });
  hook->setParent(container);
  container->installEventFilter(hook);
  RouteEvents(container, false);
  // The container got its size before the hook was installed, so the first layout is asked for
  // here.
  Relayout();
}

QWidget* TPageControl::ClientWidget() const { return Widget(); }

void TPageControl::Relayout() {
  QWidget* container = Widget();
  if (!container) return;
  QTabBar* bar = TabBarOf(tabBar_);
  const int top = DisplayTop(style_);
  // The row is 20 pixels high or more, but at most 22 for tabs and 24 for buttons. A 22 pixel row
  // under tabs starts at y 2 and ends where the frame begins, at 24.
  int barHeight = std::min(top - 4, std::max(bar->sizeHint().height(), 20));
  bar->setGeometry(2, top - barHeight - 2, std::max(0, container->width() - 4), barHeight);
  frame_->setGeometry(
      QRect(2, top - 2, std::max(0, container->width() - 4), std::max(0, container->height() - top + 2)));
  frame_->setVisible(style_ == tsTabs);
  frame_->lower();
  QRect page = DisplayRect(container, style_);
  for (TTabSheet* sheet : sheets_) {
    sheet->Widget()->setGeometry(page);
    // Qt holds back a hidden widget's resize event until it is shown, so the pages behind the
    // current one are realigned here.
    sheet->Realign();
  }
}

void TPageControl::ShowCurrent() {
  TTabSheet* active = ActivePage();
  for (TTabSheet* sheet : sheets_) sheet->Widget()->setVisible(sheet == active && sheet->Visible());
}

void TPageControl::AddSheet(TTabSheet* sheet) {
  ++codeChange_;
  // The sheet enters the list before its tab exists: adding the first tab makes it current and
  // sends currentChanged, whose handler looks the sheet up by index.
  sheets_.push_back(sheet);
  TabBarOf(tabBar_)->addTab(ToQString(sheet->Caption()));
  UpdateTab(sheet);
  Relayout();
  ShowCurrent();
  --codeChange_;
}

void TPageControl::RemoveSheet(TTabSheet* sheet) {
  auto found = std::find(sheets_.begin(), sheets_.end(), sheet);
  if (found == sheets_.end()) return;
  ++codeChange_;
  int index = static_cast<int>(found - sheets_.begin());
  // The list shrinks before the tab bar does, because removeTab can send currentChanged with an
  // index that already counts without this tab.
  sheets_.erase(found);
  TabBarOf(tabBar_)->removeTab(index);
  ShowCurrent();
  --codeChange_;
}

void TPageControl::UpdateTab(TTabSheet* sheet) {
  int index = sheet->PageIndex();
  if (index < 0) return;
  TabBarOf(tabBar_)->setTabText(index, ToQString(sheet->Caption()));
  TabBarOf(tabBar_)->setTabVisible(index, sheet->TabVisible());
}

int TPageControl::PageCount() const { return static_cast<int>(sheets_.size()); }

TTabSheet* TPageControl::Pages(int index) const {
  CheckListIndex(index, PageCount());
  return sheets_[index];
}

TTabSheet* TPageControl::ActivePage() const {
  int index = TabBarOf(tabBar_)->currentIndex();
  // An empty tab bar reports -1, which becomes null.
  return index >= 0 && index < PageCount() ? sheets_[index] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (!page) return;
  int index = page->PageIndex();
  if (index < 0) return;
  ++codeChange_;
  TabBarOf(tabBar_)->setCurrentIndex(index);
  // Qt sends no currentChanged when the index stays the same, so visibility is brought up to date
  // here in any case.
  ShowCurrent();
  --codeChange_;
}

int TPageControl::ActivePageIndex() const {
  TTabSheet* page = ActivePage();
  return page ? page->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index) {
  if (index >= 0 && index < PageCount()) SetActivePage(sheets_[index]);
}

void TPageControl::SetStyle(TTabStyle value) {
  style_ = value;
  TabBarOf(tabBar_)->setShape(QTabBar::RoundedNorth);
  TabBarOf(tabBar_)->setDocumentMode(value != tsTabs);  // buttons: tabs without the page frame
  TabBarOf(tabBar_)->setProperty("tabStyle", value == tsTabs ? QStringLiteral("tabs") : QStringLiteral("buttons"));
  // The style moves the display area between 26 and 28 pixels from the top and decides whether the
  // frame shows.
  Relayout();
}

// ---- status bar ----

void TStatusPanel::SetText(const String& value) {
  text_ = value;
  if (label_) static_cast<QLabel*>(label_)->setText(ToQString(value));
}

void TStatusPanel::SetWidth(int value) {
  // The upper limit keeps the running sum of widths in TStatusBar::Relayout within an int, even
  // for many wide panels.
  width_ = std::clamp(value, 0, 1 << 20);
  if (bar_) bar_->Relayout();
}

TStatusPanel* TStatusPanels::Items(int index) const {
  CheckListIndex(index, Count());
  return panels_[index].get();
}

TStatusPanel* TStatusPanels::Add() {
  auto panel = std::make_unique<TStatusPanel>();
  panel->bar_ = bar_;
  auto* label = new QLabel(bar_->Widget());
  label->setTextFormat(Qt::PlainText);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setContentsMargins(2, 0, 2, 0);
  label->show();
  panel->label_ = label;
  // The panel must be in the list before Relayout, which places just the labels it finds there.
  panels_.push_back(std::move(panel));
  bar_->Relayout();
  return panels_.back().get();
}

void TStatusPanels::Clear() {
  // The bar's widget is the parent of the labels and a panel does not delete its own, so they are
  // removed by hand. Pointers returned by Add are invalid afterwards.
  for (auto& panel : panels_) delete panel->label_;
  panels_.clear();
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner, new QWidget) {
  // The list is made before anything that can lead to Relayout, which reads it without a null
  // check.
  panels_ = std::make_unique<TStatusPanels>();
  panels_->bar_ = this;
  Widget()->resize(200, 19);
  SetAlign(alBottom);
  RouteEvents(Widget(), true);
  // The panels follow the bar's size.
  class ResizeHook : public QObject {
   public:
    explicit ResizeHook(TStatusBar* bar) : bar_(bar) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Resize) bar_->Relayout();
      return false;
    }

   private:
    TStatusBar* bar_;
  };
  auto* hook = new ResizeHook(this);
  hook->setParent(Widget());
  Widget()->installEventFilter(hook);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::Relayout() {
  QWidget* bar = Widget();
  if (!bar) return;
  int x = 0;
  int height = bar->height();
  for (auto& panel : panels_->panels_) {
    auto* label = static_cast<QLabel*>(panel->label_);
    // Each label is 2 pixels narrower than its panel, which leaves a gap: widths 50 and 80 put
    // labels at x 0 and 50, 48 and 78 wide.
    label->setGeometry(x, 1, std::max(0, panel->width_ - 2), std::max(0, height - 2));
    x += panel->width_;
  }
}

// ---- TRichEdit ----

TRichEdit::TRichEdit(TComponent* owner) : TCustomMemo(owner) {}
