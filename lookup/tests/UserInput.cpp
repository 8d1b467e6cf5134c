#include "UserInput.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include "TestHooks.h"
#include "VclQt.h"

namespace {

void Settle() { ProcessMessagesFor(10); }

void EnsureShown(TControl* control) {
  QWidget* window = control->Widget()->window();
  if (window->isVisible()) return;
  for (const TControl* c = control; c != nullptr; c = c->Parent())
    if (auto* form = dynamic_cast<TForm*>(const_cast<TControl*>(c))) {
      ShowWindow(form);
      return;
    }
}

// The text field behind an edit or an editable combo box.
QLineEdit* TextField(TWinControl* box) {
  if (auto* edit = qobject_cast<QLineEdit*>(box->Widget())) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(box->Widget())) return combo->lineEdit();
  return box->Widget()->findChild<QLineEdit*>();
}

QLineEdit* FocusedField(TWinControl* box) {
  EnsureShown(box);
  QLineEdit* field = TextField(box);
  EXPECT_NE(field, nullptr) << "no text field";
  if (field == nullptr) return nullptr;
  if (!field->hasFocus()) {
    box->SetFocus();
    Settle();
  }
  return field;
}

// One key press and release carrying `text` (any character, also outside Latin-1).
void TypeCharacter(QWidget* target, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// A left click in the middle of `item`, scrolled into view first.
void ClickItem(QAbstractItemView* view, const QModelIndex& item) {
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(item).center());
  Settle();
}

}  // namespace

void ShowWindow(TForm* form) {
  form->Show();
  QWidget* window = form->Widget()->window();
  window->activateWindow();
  (void)QTest::qWaitForWindowActive(window, 1000);
  Settle();
}

void ClickOn(TControl* control) {
  EnsureShown(control);
  QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier, control->Widget()->rect().center());
  Settle();
}

void DoubleClickOn(TControl* control) {
  EnsureShown(control);
  QTest::mouseDClick(control->Widget(), Qt::LeftButton, Qt::NoModifier, control->Widget()->rect().center());
  Settle();
}

void TypeInto(TWinControl* box, const String& text) {
  QLineEdit* field = FocusedField(box);
  if (field == nullptr) return;
  const QString typed = ToQString(text);
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const qsizetype length = typed.at(i).isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
    TypeCharacter(field, typed.mid(i, length));
    i += length - 1;
  }
  Settle();
}

void ReplaceText(TWinControl* box, const String& text) {
  QLineEdit* field = FocusedField(box);
  if (field == nullptr) return;
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.empty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    TypeInto(box, text);
  Settle();
}

void PressEnter(TWinControl* control) {
  EnsureShown(control);
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr || !(target == control->Widget() || control->Widget()->isAncestorOf(target))) {
    control->SetFocus();
    target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : control->Widget();
  }
  QTest::keyClick(target, Qt::Key_Return);
  Settle();
}

void ChooseEntry(TComboBox* box, int index) {
  EnsureShown(box);
  auto* combo = qobject_cast<QComboBox*>(box->Widget());
  ASSERT_NE(combo, nullptr);
  QTest::keyClick(combo, Qt::Key_F4);
  Settle();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(list->isVisible()) << "the list did not open";
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  Settle();
}

void ClickGridRow(TDBGrid* grid, int row) {
  EnsureShown(grid);
  auto* view = qobject_cast<QTableView*>(grid->Widget());
  ASSERT_NE(view, nullptr);
  int column = 0;
  while (column < view->model()->columnCount() && view->isColumnHidden(column)) ++column;
  const QModelIndex cell = view->model()->index(row, column);
  ASSERT_TRUE(cell.isValid()) << "no cell in row " << row;
  ClickItem(view, cell);
}

bool TurnWheel(TDBGrid* grid, int delta) {
  static quint64 time = 1000;
  EnsureShown(grid);
  auto* view = qobject_cast<QAbstractScrollArea*>(grid->Widget());
  EXPECT_NE(view, nullptr);
  if (view == nullptr) return false;
  QWidget* cells = view->viewport();
  const QPointF at = QPointF(cells->rect().center());
  QWheelEvent wheel(at, cells->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  wheel.setTimestamp(time += 100);
  QApplication::sendEvent(cells, &wheel);
  Settle();
  return wheel.isAccepted();
}

void ClickTab(TPageControl* pages, int index) {
  EnsureShown(pages);
  auto* bar = pages->Widget()->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
  Settle();
}

void ClickListEntry(TListBox* list, int index) {
  EnsureShown(list);
  auto* view = qobject_cast<QAbstractItemView*>(list->Widget());
  if (view == nullptr) view = list->Widget()->findChild<QAbstractItemView*>();
  ASSERT_NE(view, nullptr);
  const QModelIndex item = view->model()->index(index, 0);
  ASSERT_TRUE(item.isValid()) << "no entry " << index;
  ClickItem(view, item);
}
