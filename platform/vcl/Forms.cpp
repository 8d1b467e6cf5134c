/*
 * Implements windows, the application's life cycle and the screen cursor on top of Qt.
 * FinishCreate loads a form's definition, binds its members and runs OnCreate; Run then shows the
 * main form and enters Qt's event loop. The close box and Close share one path, which ends in
 * FormClosed and, for the main form, in Terminate. Terminate works through the terminated_ and
 * running_ flags, so it also takes effect before the loop has started. Event handlers called from
 * Qt run inside RunGuarded, which keeps their exceptions out of Qt's code.
 */
#include "Forms.h"

#include <cxxabi.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "DfmReader.h"
#include "Resources.h"
#include "ScopeExit.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "VclQt.h"

void LoadFontAliases();  // Fonts.cpp

// The top-level widget of a form: the close box and Enter go through the form's own rules.
class TFormWidget : public QWidget {
 public:
  TFormWidget() : QWidget(nullptr, Qt::Window) {}
  // Set by TForm's constructor and cleared by its destructor, so an event that arrives while the
  // form is being torn down finds null and leaves the form alone.
  TForm* form = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();  // Close hides the window itself when the close goes on
    if (form) form->HandleCloseRequest();
  }
  void keyPressEvent(QKeyEvent* event) override {
    // When no button rule applies, Enter falls through to Qt's normal handling like every other
    // key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && form && form->HandleEnterKey()) {
      event->accept();
      return;
    }
    QWidget::keyPressEvent(event);
  }
};

// ---- TForm ----

TForm::TForm(TComponent* owner) : TWinControl(owner, new TFormWidget), icon_(std::make_unique<TPicture>()) {
  static_cast<TFormWidget*>(Widget())->form = this;
  SetVisible(false);
  // The TForm object governs the widget's lifetime; Qt must not delete it when the window closes.
  Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
  Widget()->setWindowTitle(QString());
  Widget()->setWindowIconText(QCoreApplication::applicationName());
  icon_->OnChange = [this] {
    if (icon_->Empty())
      Widget()->setWindowIcon(QIcon());
    else
      Widget()->setWindowIcon(QIcon(QPixmap::fromImage(icon_->Image())));
  };
  RouteEvents(Widget(), true);
}

TForm::~TForm() {
  if (Application->mainForm_ == this) {
    // The application forgets its main form: the next form created becomes the main form, and
    // outside the message loop a termination that this form's close asked for is dropped.
    Application->mainForm_ = nullptr;
    // Terminate may have been called with no loop to end. If the flag stayed set, Run would skip
    // the next main form.
    if (!Application->running_) Application->terminated_ = false;
  }
  if (QWidget* w = Widget()) static_cast<TFormWidget*>(w)->form = nullptr;
}

String TForm::ClassName() const {
  const char* mangled = typeid(*this).name();
  // typeid sees the most derived class only once its constructor is running, so a call from
  // TForm's own constructor would yield TForm. A namespace is cut off: "Unit1::TForm1" becomes
  // "TForm1". The demangled buffer comes from malloc and is released with free, which accepts
  // null.
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  String name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  auto colon = name.rfind("::");
  return colon == String::npos ? name : name.substr(colon + 2);
}

String TForm::Caption() const { return FromQString(Widget()->windowTitle()); }
void TForm::SetCaption(const String& value) { Widget()->setWindowTitle(ToQString(value)); }

void TForm::SetBorderStyle(TFormBorderStyle value) {
  borderStyle_ = value;
  ApplyWindowFlags();
}

void TForm::SetBorderIcons(const std::set<TBorderIcon>& value) {
  borderIcons_ = value;
  ApplyWindowFlags();
}

void TForm::SetPosition(TPosition value) { position_ = value; }

void TForm::ApplyWindowFlags() {
  QWidget* w = Widget();
  // setWindowFlags hides a visible window, so the state is noted first and the window shown again
  // at the end.
  bool wasVisible = w->isVisible();
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (borderStyle_ != bsNone)
    flags |= Qt::WindowTitleHint;
  else
    flags |= Qt::FramelessWindowHint;
  if (borderIcons_.count(biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  bool sizeable = borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin;
  bool dialog = borderStyle_ == bsDialog || borderStyle_ == bsToolWindow;
  // The dialog styles get neither a minimize nor a maximize button, whatever the border icons say.
  if (!dialog && borderIcons_.count(biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
  if (sizeable && borderIcons_.count(biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
  w->setWindowFlags(flags);
  if (sizeable) {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    // Minimum and maximum are both pinned to the current size. A plain resize can't change such a
    // window, which is why SetClientWidth and SetClientHeight call setFixedSize for these styles.
    w->setFixedSize(w->size());
  }
  if (wasVisible) w->show();
}

int TForm::ClientWidth() const { return Widget()->width(); }
int TForm::ClientHeight() const { return Widget()->height(); }

void TForm::SetClientWidth(int value) {
  // Limits the width to 0 through 1048576 before it reaches Qt.
  value = std::clamp(value, 0, 1 << 20);
  QWidget* w = Widget();
  if (borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin)
    w->setFixedSize(value, w->height());
  else
    w->resize(value, w->height());
  Realign();
}

void TForm::SetClientHeight(int value) {
  value = std::clamp(value, 0, 1 << 20);
  QWidget* w = Widget();
  if (borderStyle_ != bsSizeable && borderStyle_ != bsSizeToolWin)
    w->setFixedSize(w->width(), value);
  else
    w->resize(w->width(), value);
  Realign();
}

void TForm::SetVisible(bool value) {
  if (value) {
    Show();
    return;
  }
  TControl::SetVisible(false);
  Widget()->hide();
}

void TForm::Show() {
  QWidget* w = Widget();
  TControl::SetVisible(true);
  // Placement happens on the first showing only; later the window stays where the user left it.
  if (!shownOnce_) {
    shownOnce_ = true;
    if (position_ == poScreenCenter || position_ == poDesktopCenter || position_ == poMainFormCenter ||
        position_ == poOwnerFormCenter) {
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // With an available area of 1920 x 1040 at 0, 0, a 400 x 300 form goes to 759, 369, since
        // QRect's integer centre is 959, 519.
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
      }
    }
  }
  w->show();
  Realign();
  // Runs on every call of Show, even if the window was already visible.
  if (OnShow) RunGuarded([this] { OnShow(this); });
}

void TForm::Close() {
  // An OnClose handler that calls Close again returns here instead of recursing. The flag is reset
  // on every way out, including an exception.
  if (closing_) return;
  const auto reset = SetForScope(closing_, true);
  TCloseAction action = caHide;
  // An exception from OnClose leaves the window open and goes on to the caller; on the close box's
  // path RunGuarded stops it.
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (action == caMinimize) {
    Widget()->showMinimized();
    return;
  }
  TControl::SetVisible(false);
  Widget()->hide();
  Application->FormClosed(this);
}

bool TForm::HandleCloseRequest() {
  RunGuarded([this] { Close(); });
  return !Visible();
}

bool TForm::HandleEnterKey() {
  TControl* focused = ControlOfWidget(QApplication::focusWidget());
  // The focus may sit on an inner widget of a composite control, so the parents are climbed until
  // one belongs to a control.
  for (QWidget* w = QApplication::focusWidget(); w && !focused; w = w->parentWidget()) focused = ControlOfWidget(w);
  // Such a memo needs Enter for its own line breaks, so no button may take it.
  if (auto* memo = dynamic_cast<TCustomMemo*>(focused); memo && memo->WantReturns()) return false;
  if (auto* button = dynamic_cast<TButton*>(focused)) {
    RunGuarded([button] { button->Click(); });
    return true;
  }
  // A focused button has already won over the default one. Among several default buttons, the
  // first in component order that can take the focus is clicked.
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* button = dynamic_cast<TButton*>(Components(i));
    if (button && button->Default() && button->CanFocus()) {
      RunGuarded([button] { button->Click(); });
      return true;
    }
  }
  return false;
}

TWinControl* TForm::ActiveControl() const {
  // This is the window's own focus widget, which Qt remembers even while another window is active.
  QWidget* focus = Widget()->focusWidget();
  for (QWidget* w = focus; w; w = w->parentWidget()) {
    // Controls that aren't a TWinControl are passed over on the way up. Reaching the form itself
    // means that no control has the focus.
    if (auto* control = dynamic_cast<TWinControl*>(ControlOfWidget(w))) return control == this ? nullptr : control;
  }
  return nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control) control->SetFocus();
}

void TForm::FocusControl(TWinControl* control) {
  if (control && control->CanFocus()) control->SetFocus();
}

QWidget* TForm::ClientWidget() const { return Widget(); }

const std::any* TForm::FindHandler(const String& name) const {
  auto found = handlers_.find(name);
  return found == handlers_.end() ? nullptr : &found->second;
}

// Must run after the definition is loaded, because the components don't exist earlier. The first
// failing binding throws, and FinishCreate then discards the form.
void TForm::ApplyBindings() {
  for (const Binding& binding : bindings_) {
    TComponent* component = FindComponent(binding.name);
    if (!component) throw Exception(ClassName() + ": no component named " + binding.name);
    if (!binding.set(component)) throw Exception(ClassName() + ": component " + binding.name + " has another class");
  }
}

// ---- TApplication ----

namespace {

// A file name without its folder and its extension.
String BaseName(const String& path) {
  String name = ExtractFileName(path);
  auto dot = name.rfind('.');
  // Only the last extension goes: "tool.v2.bin" gives "tool.v2". A name whose only dot comes
  // first, such as ".tool", is kept whole.
  return dot == String::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}
TApplication::~TApplication() = default;

void TApplication::Initialize() {
  if (QApplication::instance()) return;
  LoadFontAliases();
  // Every size in a definition is in pixels and stays so at any screen DPI.
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // A control without a font of its own takes its parent's, also under the style sheet.
  QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
  // The program is known by its executable's name: the window system's class and instance name
  // of its windows, and its name on the accessibility bus.
  static String programName = BaseName(ExeName());
  if (programName.empty()) programName = "Application";
  // QApplication keeps references to argc and argv for its whole life, so both are static, as is
  // the name they point to.
  static int argc = 1;
  static char* argv[] = {programName.data(), nullptr};
  auto* app = new QApplication(argc, argv);  // lives until the process ends
  app->setApplicationName(ToQString(programName));
  // Hiding the last window must not end the loop; only Terminate does.
  app->setQuitOnLastWindowClosed(false);
  // The program's main icon shows on every window that names no icon of its own.
  if (const ResourceBlock* icon = FindModuleResource("MAINICON", "PNG")) {
    QImage image;
    if (image.loadFromData(icon->data, static_cast<int>(icon->size)))
      app->setWindowIcon(QIcon(QPixmap::fromImage(image)));
  }
}

String TApplication::ExeName() const {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink writes no terminating zero, so the length is passed on. A failure returns -1 and
  // gives an empty string.
  return n > 0 ? FromNativePath(String(buffer, static_cast<size_t>(n))) : String();
}

// The separate flag lets an empty title count as set.
String TApplication::Title() const { return titleSet_ ? title_ : BaseName(ExeName()); }

void TApplication::SetTitle(const String& value) {
  title_ = value;
  titleSet_ = true;
}

bool TApplication::FinishCreate(TForm* form) {
  const bool loaded = RunGuarded([form] {
    LoadFormFromResource(form);
    form->ApplyBindings();
  });
  if (!loaded) {
    delete form;
    Terminate();
    return false;
  }
  // Assigned only after a successful load, so a faulty form never becomes the main form, yet
  // before OnCreate, which can already use MainForm.
  if (!mainForm_) mainForm_ = form;
  if (form->OnCreate) RunGuarded([form] { form->OnCreate(form); });
  return true;
}

void TApplication::Run() {
  Initialize();
  if (mainForm_ && !terminated_) {
    mainForm_->Show();
    running_ = true;
    // OnShow may have closed the main form already. At that point running_ was false and Terminate
    // only set its flag, so the flag is checked again before entering the loop.
    if (!terminated_) QApplication::exec();
    running_ = false;
  }
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
  mainForm_ = nullptr;
  terminated_ = false;
}

void TApplication::ProcessMessages() {
  Initialize();
  QApplication::processEvents(QEventLoop::AllEvents);
  // processEvents can leave deleteLater requests pending, so they are delivered explicitly.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TApplication::Terminate() {
  terminated_ = true;
  if (running_) QApplication::exit(0);
}

void TApplication::FormClosed(TForm* form) {
  if (form == mainForm_) Terminate();
}

void TApplication::ShowException(const std::exception& failure) {
  MessageBox(failure.what(), Title(), MB_OK | MB_ICONERROR);
}

int TApplication::MessageBox(const String& text, const String& caption, int flags) {
  // The mask isolates the icon: MB_YESNO | MB_ICONERROR is 0x14 and leaves 0x10. The comparison
  // must be for equality, since MB_ICONWARNING (0x30) contains that bit too.
  bool error = (flags & 0xF0) == MB_ICONERROR;
  return ShowPlatformBox(error ? TBoxKind::Error : TBoxKind::MessageBox, text, caption, flags, false);
}

// ---- TScreen ----

void TScreen::SetCursor(TCursor value) {
  if (value == cursor_) return;
  Application->Initialize();
  // Qt stacks override cursors. Removing the previous one first keeps at most one of ours on the
  // stack, so crDefault uncovers the controls' own cursors again.
  if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
  cursor_ = value;
  if (value == crHourGlass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (value == crHandPoint)
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
  else if (value != crDefault)
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

int TScreen::Width() const {
  Application->Initialize();
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int TScreen::Height() const {
  Application->Initialize();
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

// Built during static initialisation, before any QApplication exists; members that need Qt's
// window system call Initialize first.
TApplication* Application = new TApplication;
TScreen* Screen = new TScreen;
