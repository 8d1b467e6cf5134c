/*
 * Drives the viewers' windows with Qt mouse and key events and reads back what a user would see:
 * lines in view, focus and placement. The helpers reach through each control to the Qt widget
 * behind it, so a form is shown with ShowOffscreen before it is clicked. Actions end by processing
 * events for a few milliseconds, so that handlers have run when the test looks.
 */
#include "ViewerTesting.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "SysUtils.h"
#include "TestHooks.h"
#include "Windows.h"

OpenedAddresses::OpenedAddresses() {
  // The hook holds this object's address, so the destructor has to take it out again before the
  // list goes.
  SetShellExecuteHook([this](const String& file) { list_.push_back(file); });
}

OpenedAddresses::~OpenedAddresses() { SetShellExecuteHook(nullptr); }

void ShowOffscreen(TForm* form) {
  form->Show();
  QWidget* window = form->Widget()->window();
  // Keyboard focus needs an active window. The wait lasts at most a second, and its result is
  // ignored.
  window->activateWindow();
  (void)QTest::qWaitForWindowActive(window, 1000);
  ProcessMessagesFor(20);
}

namespace {

template <class W>
W* FindWidget(QWidget* root) {
  // The control's widget may itself be of the wanted kind or only contain one.
  if (auto* self = qobject_cast<W*>(root)) return self;
  return root->findChild<W*>();
}

// The text widget behind a memo and a cursor-for-position helper for either kind.
QAbstractScrollArea* MemoView(TMemo* memo) {
  if (auto* plain = FindWidget<QPlainTextEdit>(memo->Widget())) return plain;
  if (auto* rich = FindWidget<QTextEdit>(memo->Widget())) return rich;
  return nullptr;
}

QTextCursor CursorAt(QAbstractScrollArea* view, QPoint point) {
  if (auto* plain = qobject_cast<QPlainTextEdit*>(view)) return plain->cursorForPosition(point);
  return static_cast<QTextEdit*>(view)->cursorForPosition(point);
}

}  // namespace

void ClickListEntry(TListBox* list, int index) {
  auto* view = FindWidget<QAbstractItemView>(list->Widget());
  ASSERT_TRUE(view != nullptr) << "the list box has no item view";
  const QModelIndex item = view->model()->index(index, 0);
  // Scrolled first, because visualRect gives the entry's place in the viewport as it is now.
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(item).center());
  ProcessMessagesFor(10);
}

void ClickControl(TControl* control) {
  QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier, control->Widget()->rect().center());
  ProcessMessagesFor(10);
}

void PressKey(TWinControl* control, int qtKey) {
  QWidget* target = QApplication::focusWidget();
  // Keys go to the focused widget only if it belongs to `control`; otherwise to the control's own
  // widget.
  if (!target || !(target == control->Widget() || control->Widget()->isAncestorOf(target))) target = control->Widget();
  QTest::keyClick(target, static_cast<Qt::Key>(qtKey));
  ProcessMessagesFor(10);
}

int TopLineInView(TMemo* memo) {
  QAbstractScrollArea* view = MemoView(memo);
  if (!view) return -1;
  // Counted from 0 in text blocks, so a wrapped line counts once.
  return CursorAt(view, QPoint(2, 2)).blockNumber();
}

bool LineInView(TMemo* memo, int line) {
  QAbstractScrollArea* view = MemoView(memo);
  if (!view) return false;
  const int top = CursorAt(view, QPoint(2, 2)).blockNumber();
  const int bottom = CursorAt(view, QPoint(2, view->viewport()->height() - 2)).blockNumber();
  return line >= top && line <= bottom;
}

bool HasFocus(TWinControl* control) {
  QWidget* focus = QApplication::focusWidget();
  return focus && (focus == control->Widget() || control->Widget()->isAncestorOf(focus));
}

String TestProgramFolder() {
  String folder = ExtractFilePath(Application->ExeName());
  // Drops the closing slash but leaves the root folder "/" whole.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

void ExpectPlacements(TForm* form, const std::vector<Placement>& placements) {
  for (const Placement& p : placements) {
    SCOPED_TRACE(p.name);
    auto* control = dynamic_cast<TControl*>(form->FindComponent(p.name));
    ASSERT_TRUE(control != nullptr);
    ASSERT_TRUE(control->Parent() != nullptr);
    EXPECT_EQ(control->Parent()->Name(), p.parent);
    // A negative number in a placement means that this measure is not checked.
    if (p.left >= 0) {
      EXPECT_EQ(control->Left(), p.left);
    }
    if (p.top >= 0) {
      EXPECT_EQ(control->Top(), p.top);
    }
    if (p.width >= 0) {
      EXPECT_EQ(control->Width(), p.width);
    }
    if (p.height >= 0) {
      EXPECT_EQ(control->Height(), p.height);
    }
  }
}

void CloseMainWindow(TForm* form, TButton* exitButton, CloseWay way) {
  if (way == CloseWay::ExitButton)
    ClickControl(exitButton);
  else
    form->Widget()->window()->close();
  ProcessMessagesFor(20);
}

const char* CloseWayName(CloseWay way) { return way == CloseWay::ExitButton ? "ExitButton" : "CloseBox"; }
