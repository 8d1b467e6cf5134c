/*
 * Renders a form offscreen or on screen and checks it: saves its picture, compares caption sizes
 * with the room the Qt style gives them, and looks for controls that overhang their parent or
 * overlap. The measuring and layout checks start from LaidOutControls, which shows the form and
 * lets pending events settle the geometry before anything is read. Captions then pass through
 * MeasureWidget and Measure into TTextFit records, which are either filtered to the misfits or
 * written out as a table. A form shown for this stays shown.
 */
#include "TestHooks.h"

#include <QAbstractButton>
#include <QApplication>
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
  // An unset or empty variable, a null form and a form without a widget all give "" before
  // anything is shown or written.
  if (!folder || !*folder || !form || !form->Widget()) return "";
  QDir().mkpath(QString::fromUtf8(folder));
  QWidget* w = form->Widget();
  if (!w->isVisible()) form->Show();
  // Showing only posts the layout and paint work; without this pass the grab could catch controls
  // at their old sizes.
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
  // A nested loop leaves deleteLater requests made outside it pending, so they are carried out
  // here; objects released that way are gone when the caller goes on.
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
  // QRawFont names the family Qt really resolved, which can differ from the one the font asks for
  // when that is not installed.
  fit.font = FromQString(QRawFont::fromFont(font).familyName()) + " " + IntToStr(QFontInfo(font).pixelSize());
  fit.textWidth = metrics.horizontalAdvance(text);
  fit.room = room;
  fit.textHeight = metrics.height();
  fit.roomHeight = roomHeight;
  return fit;
}

// Appends one record for the widget's own caption, if it has one, and one per visible tab of a tab
// bar directly inside it. Bars nested deeper are left out, so they are not listed under this
// control's name.
void MeasureWidget(const String& name, QWidget* w, std::vector<TTextFit>& fits) {
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return;
    const bool push = qobject_cast<QPushButton*>(button) != nullptr;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The style knows how much of the button its frame, padding or check mark takes, so the room
    // comes from the style and not from the widget's size.
    const QRect room = button->style()->subElementRect(
        push ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    fits.push_back(
        Measure(name, push ? "button" : "check box", button->text(), button->font(), room.width(), room.height()));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty()) return;
    QRect room = label->contentsRect();
    TTextFit fit = Measure(name, "label", label->text(), label->font(), room.width(), room.height());
    if (label->wordWrap()) {  // the lines break within the width; the height must hold them all
      // A wrapped text of 300 pixels in a room of 120 counts as 120 wide, so only its wrapped
      // height can make it fail.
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
    // The label's left offset is taken off on both sides below: a box 200 wide with its title at 9
    // leaves 182.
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
      // A tab partly outside the bar keeps only its visible part: 80 wide with 50 in view and a
      // padding of 24 leaves room for 26.
      QRect tab = bar->tabRect(i).intersected(bar->rect());
      fits.push_back(Measure(name + " tab " + IntToStr(i + 1), "tab", bar->tabText(i), bar->font(),
                             tab.width() - padding, tab.height()));
    }
  }
}

// The form's controls (those with a widget), the form shown (offscreen if need be) and laid out.
std::vector<TControl*> LaidOutControls(TForm* form) {
  std::vector<TControl*> controls;
  if (!form || !form->Widget()) return controls;
  if (!form->Widget()->isVisible()) form->Show();
  QApplication::processEvents();
  // Goes through the components the form owns, in their order; that order also fixes the order of
  // the records and faults reported.
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(form->Components(i));
    if (control && control->Widget()) controls.push_back(control);
  }
  return controls;
}

// Whether the control shows when its parent does.
bool ShowsInItsParent(const TControl* control) {
  // Asks about visibility relative to the parent, so a control on a page that is not in front
  // still counts as showing.
  return control->Parent() && control->Widget()->isVisibleTo(control->Widget()->parentWidget());
}

}  // namespace

std::vector<TTextFit> MeasureFixedTexts(TForm* form) {
  const std::vector<TControl*> controls = LaidOutControls(form);
  // Style sheet fonts take effect when a widget is polished, which Qt puts off until it is first
  // shown; controls on hidden pages would otherwise be measured in the wrong font.
  for (TControl* control : controls) control->Widget()->ensurePolished();
  std::vector<TTextFit> fits;
  for (TControl* control : controls) MeasureWidget(control->Name(), control->Widget(), fits);
  return fits;
}

namespace {
String TextFitLine(const TTextFit& fit) {
  // The fields must keep the order of the header line in SaveTextFitTable.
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
  const std::vector<TControl*> controls = LaidOutControls(form);
  std::vector<String> faults;
  for (TControl* control : controls) {
    QWidget* client = control->Widget()->parentWidget();
    if (!control->Parent() || !client) continue;
    // Both rectangles are in the parent widget's coordinates, so their edges compare directly.
    // Hidden controls are checked here too, unlike in the overlap pass.
    const QRect area = client->contentsRect();
    const QRect rect = control->Widget()->geometry();
    String reach;
    auto note = [&reach](const char* side, int pixels) {
      // Only positive distances are noted: an area ending at 199 and a control ending at 204 give
      // "right 5", and several sides are joined with commas.
      if (pixels > 0) reach += String(reach.empty() ? "" : ", ") + side + " " + IntToStr(pixels);
    };
    note("left", area.left() - rect.left());
    note("top", area.top() - rect.top());
    note("right", rect.right() - area.right());
    note("bottom", rect.bottom() - area.bottom());
    if (!reach.empty()) faults.push_back(control->Name() + ": " + reach);
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!ShowsInItsParent(controls[i])) continue;
    // Starting after i reports each pair once and never compares a control with itself.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[j]->Parent() != controls[i]->Parent() || !ShowsInItsParent(controls[j])) continue;
      // Controls that merely touch have an empty intersection: one at 0 with width 100 and a
      // neighbour at 100 are fine, while a neighbour at 95 overlaps by 5.
      const QRect overlap = controls[i]->Widget()->geometry().intersected(controls[j]->Widget()->geometry());
      if (!overlap.isEmpty())
        faults.push_back(controls[i]->Name() + " over " + controls[j]->Name() + ": " + IntToStr(overlap.width()) + "x" +
                         IntToStr(overlap.height()));
    }
  }
  return faults;
}
