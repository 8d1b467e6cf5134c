#include "TestHooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "Forms.h"
#include "SysUtils.h"
#include "VclQt.h"

String SaveWindowPicture(TForm* form, const String& name) {
  const char* folder = std::getenv("TCM_WINDOW_PICTURES");
  if (!folder || !*folder || !form || !form->Widget()) return "";
  QDir().mkpath(QString::fromUtf8(folder));
  QWidget* w = form->Widget();
  if (!w->isVisible()) form->Show();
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
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

TTextFit Measure(const String& control, const String& kind, const QString& text, const QFont& font, int room,
                 int roomHeight) {
  QFontMetrics metrics(font);
  TTextFit fit;
  fit.control = control;
  fit.kind = kind;
  fit.text = FromQString(text);
  fit.font = FromQString(QRawFont::fromFont(font).familyName()) + " " + IntToStr(QFontInfo(font).pixelSize());
  fit.textWidth = metrics.horizontalAdvance(text);
  fit.room = room;
  fit.textHeight = metrics.height();
  fit.roomHeight = roomHeight;
  return fit;
}

void MeasureWidget(const String& name, QWidget* w, std::vector<TTextFit>& fits) {
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    if (button->text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    fits.push_back(Measure(name, "button", button->text(), button->font(), room.width(), room.height()));
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    if (check->text().isEmpty()) return;
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    fits.push_back(Measure(name, "check box", check->text(), check->font(), room.width(), room.height()));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty()) return;
    QRect room = label->contentsRect();
    TTextFit fit = Measure(name, "label", label->text(), label->font(), room.width(), room.height());
    if (label->wordWrap()) {  // the lines break within the width; the height must hold them all
      fit.textWidth = std::min(fit.textWidth, room.width());
      fit.textHeight = label->heightForWidth(room.width());
    }
    fits.push_back(fit);
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    if (box->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title starts where the style puts it; the box's edge ends its room.
    fits.push_back(Measure(name, "group box", box->title(), box->font(), box->width() - 2 * std::max(0, label.left()),
                           label.height()));
  }
  // A page control's tabs: each tab shows its whole caption while the row of tabs fits the bar.
  for (QTabBar* bar : w->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
    const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      QRect tab = bar->tabRect(i).intersected(bar->rect());
      fits.push_back(Measure(name + " tab " + IntToStr(i + 1), "tab", bar->tabText(i), bar->font(),
                             tab.width() - padding, tab.height()));
    }
  }
}

}  // namespace

std::vector<TTextFit> MeasureFixedTexts(TForm* form) {
  std::vector<TTextFit> fits;
  if (!form || !form->Widget()) return fits;
  if (!form->Widget()->isVisible()) form->Show();
  QApplication::processEvents();
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(form->Components(i));
    if (control && control->Widget()) control->Widget()->ensurePolished();
  }
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(form->Components(i));
    if (control && control->Widget()) MeasureWidget(control->Name(), control->Widget(), fits);
  }
  return fits;
}

namespace {
String TextFitLine(const TTextFit& fit) {
  return fit.control + "\t" + fit.kind + "\t" + fit.text + "\t" + fit.font + "\t" + IntToStr(fit.textWidth) + "\t" +
         IntToStr(fit.room) + "\t" + IntToStr(fit.textHeight) + "\t" + IntToStr(fit.roomHeight) + "\t" +
         (fit.Fits() ? "yes" : "NO");
}
}  // namespace

std::vector<String> TextsThatDoNotFit(TForm* form) {
  std::vector<String> misfits;
  for (const TTextFit& fit : MeasureFixedTexts(form))
    if (!fit.Fits()) misfits.push_back(TextFitLine(fit));
  return misfits;
}

String SaveTextFitTable(TForm* form, const String& name) {
  const char* folder = std::getenv("TCM_WINDOW_PICTURES");
  if (!folder || !*folder || !form) return "";
  String table = "control\tkind\ttext\tfont\ttext width\troom\ttext height\troom height\tfits\n";
  for (const TTextFit& fit : MeasureFixedTexts(form)) table += TextFitLine(fit) + "\n";
  QDir().mkpath(QString::fromUtf8(folder));
  const String path = String(folder) + "/" + name + "-texts.tsv";
  QFile file(ToQString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "";
  file.write(table.data(), static_cast<qint64>(table.size()));
  return path;
}

std::vector<String> LayoutFaults(TForm* form) {
  std::vector<String> outside;
  if (!form || !form->Widget()) return outside;
  if (!form->Widget()->isVisible()) form->Show();
  QApplication::processEvents();
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(form->Components(i));
    if (!control || !control->Widget() || !control->Parent() || control == form) continue;
    QWidget* w = control->Widget();
    QWidget* client = w->parentWidget();
    if (!client) continue;
    const QRect area = client->contentsRect();
    const QRect rect = w->geometry();
    String reach;
    auto note = [&reach](const char* side, int pixels) {
      if (pixels > 0) reach += String(reach.empty() ? "" : ", ") + side + " " + IntToStr(pixels);
    };
    note("left", area.left() - rect.left());
    note("top", area.top() - rect.top());
    note("right", rect.right() - area.right());
    note("bottom", rect.bottom() - area.bottom());
    if (!reach.empty()) outside.push_back(control->Name() + ": " + reach);
  }
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* a = dynamic_cast<TControl*>(form->Components(i));
    if (!a || !a->Widget() || !a->Parent() || !a->Widget()->isVisibleTo(a->Widget()->parentWidget())) continue;
    for (int j = i + 1; j < form->ComponentCount(); ++j) {
      auto* b = dynamic_cast<TControl*>(form->Components(j));
      if (!b || !b->Widget() || b->Parent() != a->Parent() || !b->Widget()->isVisibleTo(b->Widget()->parentWidget()))
        continue;
      const QRect overlap = a->Widget()->geometry().intersected(b->Widget()->geometry());
      if (!overlap.isEmpty())
        outside.push_back(a->Name() + " over " + b->Name() + ": " + IntToStr(overlap.width()) + "x" +
                          IntToStr(overlap.height()));
    }
  }
  return outside;
}
