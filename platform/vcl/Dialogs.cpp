/*
 * Shows message boxes through QMessageBox, translating the MB_ flags into buttons and an icon and
 * the result back into an ID constant. The ShowMessage functions go through ShowPlatformBox, which
 * hands the box to the current recorder if there is one. In that case no window opens and the
 * answer follows from the flags alone.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "Forms.h"
#include "VclQt.h"

namespace {
int gRealBoxes = 0;
TMessageBoxRecorder* gRecorder = nullptr;

// The low four bits select the buttons: a Yes/No box answers IDYES, any other IDOK.
int FirstAnswer(int flags) { return (flags & 0x0F) == MB_YESNO ? IDYES : IDOK; }
}  // namespace

int ShowPlatformBox(TBoxKind kind, const String& text, const String& caption, int flags, bool centredOnScreen, int x,
                    int y) {
  TRecordedBox box{kind, caption, text, flags, centredOnScreen};
  // Returns before the application is initialised and before the count, so recorded boxes are not
  // counted as real.
  if (gRecorder) return gRecorder->Record(box);
  Application->Initialize();
  ++gRealBoxes;
  QWidget* owner = Application->MainForm() && Application->MainForm()->Widget()->isVisible()
                       ? Application->MainForm()->Widget()
                       : nullptr;
  QMessageBox message(owner);
  message.setWindowTitle(ToQString(caption));
  // Plain text keeps Qt from reading markup in the message.
  message.setTextFormat(Qt::PlainText);
  message.setText(ToQString(text));
  switch (flags & 0xF0) {
    case MB_ICONERROR:
      message.setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      message.setIcon(QMessageBox::Question);
      break;
    case MB_ICONWARNING:
      message.setIcon(QMessageBox::Warning);
      break;
    case MB_ICONINFORMATION:
      message.setIcon(QMessageBox::Information);
      break;
    default:
      message.setIcon(QMessageBox::NoIcon);
      break;
  }
  switch (flags & 0x0F) {
    case MB_OKCANCEL:
      message.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MB_YESNO:
      message.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    default:
      message.setStandardButtons(QMessageBox::Ok);
      break;
  }
  // The position -1, -1 means none was given. With a visible owner and no position, neither branch
  // runs and Qt places the box.
  if (!centredOnScreen && (x != -1 || y != -1)) {
    message.move(x, y);
  } else if (centredOnScreen || !owner) {
    // The size must be settled first, as half of it is subtracted from the screen's centre.
    message.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
      message.move(screen->availableGeometry().center() - QPoint(message.width() / 2, message.height() / 2));
  }
  switch (message.exec()) {
    case QMessageBox::Cancel:
      return IDCANCEL;
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Ok:
      return IDOK;
    default:
      return (flags & 0x0F) == MB_OK ? IDOK : IDCANCEL;
  }
}

void ShowMessage(const String& message) {
  ShowPlatformBox(TBoxKind::Message, message, Application->Title(), MB_OK, false);
}

void ShowMessagePos(const String& message, int x, int y) {
  bool centred = x == -1 && y == -1;
  ShowPlatformBox(TBoxKind::Message, message, Application->Title(), MB_OK, centred, x, y);
}

// ---- the test seam ----

TMessageBoxRecorder::TMessageBoxRecorder() { gRecorder = this; }
TMessageBoxRecorder::~TMessageBoxRecorder() {
  // Clears the pointer only if it is still this recorder, so destroying an older one leaves a
  // newer one active.
  if (gRecorder == this) gRecorder = nullptr;
}
TMessageBoxRecorder* TMessageBoxRecorder::Current() { return gRecorder; }

int TMessageBoxRecorder::Record(const TRecordedBox& box) {
  // Stored before the callback runs, so the callback finds the box already in the list.
  boxes_.push_back(box);
  if (WhileOpen) WhileOpen(box);
  return FirstAnswer(box.flags);
}

int RealMessageBoxesShown() { return gRealBoxes; }
