/*
 * Helpers for tests that drive live Qt widgets: one grabs a form as a PNG, the other keeps events
 * flowing for a set time.
 */
#include "TestHooks.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "Forms.h"
#include "VclQt.h"

String SaveWindowPicture(TForm* form, const String& name) {
  const char* folder = std::getenv("TCM_WINDOW_PICTURES");
  if (!folder || !*folder || !form || !form->Widget()) return "";
  QDir().mkpath(QString::fromUtf8(folder));
  QWidget* w = form->Widget();
  if (!w->isVisible()) form->Show();
  // Pending show and layout events must run first, or the grab could catch a half-laid-out form.
  QApplication::processEvents();
  String path = String(folder) + "/" + name + ".png";
  if (!w->grab().save(ToQString(path), "PNG")) return "";
  return path;
}

void ProcessMessagesFor(int milliseconds) {
  Application->Initialize();
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
  // Objects given deleteLater() can outlive a nested loop, so their deletion is requested
  // explicitly.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
