// The application object and forms.
//
// A program's start-up routine reads as the class library's:
//
//   void RunProgram() {        // ProgramEntry.h: main only calls it
//     Application->Initialize();
//     TStyleManager::TrySetStyle("Iceberg Classico");
//     Application->SetTitle("Osmyra");
//     Application->CreateForm(Form1);   // TForm1* Form1 (global of Unit1)
//     Application->Run();
//   }
//
// A form class holds its components as members and binds them and its handlers by name in its
// constructor; CreateForm then reads the definition (resource "DFM" named "TFORM1"), creates the
// components, sets the members and the events, and runs OnCreate:
//
//   class TForm1 : public TForm {
//    public:
//     explicit TForm1(TComponent* Owner) : TForm(Owner) {
//       Bind("Button_Search", Button_Search);                         // member <- component
//       Bind("Memo_Info", Memo_Info);
//       RegisterHandler("FormCreate", &TForm1::FormCreate);           // definition name <- method
//       RegisterHandler("FormClose", &TForm1::FormClose);             // (TObject*, TCloseAction&)
//       RegisterHandler("Button_SearchClick", &TForm1::Button_SearchClick);
//       RegisterHandler("DBGrid1CellClick", &TForm1::DBGrid1CellClick);  // (TColumn*)
//     }
//     TButton* Button_Search = nullptr;
//     TMemo* Memo_Info = nullptr;
//     void FormCreate(TObject* Sender);
//     void FormClose(TObject* Sender, TCloseAction& Action);
//     void Button_SearchClick(TObject* Sender);
//     void DBGrid1CellClick(TColumn* Column);
//   };
//
// A handler fits an event when its parameter list is the event type's (TNotifyEvent:
// (TObject*); TCloseEvent: (TObject*, TCloseAction&); ...). Lambdas register the same way:
// RegisterHandler("Label9Click", [this](TObject* s) { QuickSearch("风湿"); }).
// A bound name missing from the definition, a component of another class, or an event naming
// an unregistered handler is a load error (shown by CreateForm in the default error box).
#pragma once

#include <any>
#include <functional>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "Controls.h"
#include "Dialogs.h"

class TFormLoader;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using enum TFormBorderStyle;
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using enum TBorderIcon;
enum class TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
using enum TPosition;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  // The form's class name as written in its definition ("TForm1").
  String ClassName() const;

  String Caption() const;
  void SetCaption(const String& value);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  const std::set<TBorderIcon>& BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(const std::set<TBorderIcon>& value);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value);
  // The window icon (a picture from the program's resources); empty: the program's main icon.
  TPicture* Icon() const { return icon_.get(); }

  // Shows the window (first showing: placed as Position says).
  void Show();
  void SetVisible(bool value) override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int value) override;
  void SetClientHeight(int value) override;
  // Closes the window: OnClose runs with Action caHide (the main form: the application ends);
  // an Action of caNone keeps the window open. The close box closes by the same path.
  void Close();

  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* control);
  // Gives `control` the focus if it can take it.
  void FocusControl(TWinControl* control);

  TNotifyEvent OnCreate;
  TCloseEvent OnClose;
  TNotifyEvent OnShow;

  // ---- Binding, for the constructors of form classes (see the header comment). ----
  template <class C>
  void Bind(const String& name, C*& member) {
    bindings_.push_back({name, [&member](TComponent* c) {
                           member = dynamic_cast<C*>(c);
                           return member != nullptr;
                         }});
  }
  template <class C, class... A>
  void RegisterHandler(const String& name, void (C::*method)(A...)) {
    C* self = static_cast<C*>(this);
    handlers_[name] =
        std::function<void(A...)>([self, method](A... args) { (self->*method)(std::forward<A>(args)...); });
  }
  template <class L>
  requires(!std::is_member_function_pointer_v<L>) void RegisterHandler(const String& name, L handler) {
    handlers_[name] = MakeFunction(&L::operator(), std::move(handler));
  }
  // The handler registered under `name` (std::any holding a std::function), or nullptr.
  const std::any* FindHandler(const String& name) const;
  // Sets every bound member from the components; raises for a missing or mistyped one.
  void ApplyBindings();

 protected:
  QWidget* ClientWidget() const override;

 private:
  template <class L, class R, class... A>
  static std::any MakeFunction(R (L::*)(A...) const, L handler) {
    return std::function<R(A...)>(std::move(handler));
  }
  template <class L, class R, class... A>
  static std::any MakeFunction(R (L::*)(A...), L handler) {
    return std::function<R(A...)>(std::move(handler));
  }

  friend class TFormWidget;
  friend class TApplication;
  bool HandleCloseRequest();  // the close box: runs the Close path; false keeps the window
  bool HandleEnterKey();      // Enter in the window: the default button rule
  void ApplyWindowFlags();

  struct Binding {
    String name;
    std::function<bool(TComponent*)> set;
  };
  std::vector<Binding> bindings_;
  std::map<String, std::any> handlers_;
  TFormBorderStyle borderStyle_ = bsSizeable;
  std::set<TBorderIcon> borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TPosition position_ = poDesigned;
  std::unique_ptr<TPicture> icon_;
  bool shownOnce_ = false;
  bool closing_ = false;
};

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Starts the window system (idempotent; CreateForm and the dialogs call it too). Loads the
  // font aliases.
  void Initialize();

  // Default: the executable's file name without extension.
  String Title() const;
  void SetTitle(const String& value);
  bool MainFormOnTaskBar() const { return mainFormOnTaskBar_; }
  void SetMainFormOnTaskBar(bool value) { mainFormOnTaskBar_ = value; }

  // Creates a form of class T owned by the application into `reference`: `reference` holds it
  // before its definition is read and OnCreate runs. The first form created is the main form.
  // A failure in OnCreate is shown in the default error box and the form is still complete.
  // A definition that cannot be loaded (missing, faulty, or not fitting the form's members and
  // handlers) is shown in the default error box too; then the form is destroyed, `reference` is
  // nullptr, and the application is terminated, so that Run returns at once.
  template <class T>
  void CreateForm(T*& reference) {
    Initialize();
    T* form = new T(this);
    reference = form;
    if (!FinishCreate(form)) reference = nullptr;
  }

  // Shows the main form and runs the message loop until the main form closes (or Terminate);
  // then destroys the forms.
  void Run();
  // Handles the pending events and returns.
  void ProcessMessages();
  // Ends the message loop (now, or as soon as Run starts).
  void Terminate();
  bool Terminated() const { return terminated_; }

  TForm* MainForm() const { return mainForm_; }
  // The absolute path of the running executable.
  String ExeName() const;

  // A plain-text message box with the application's title in the task bar; returns the button
  // chosen (IDOK, IDYES, ...). `flags` as MessageBoxW's (MB_OK | MB_ICONERROR ...).
  int MessageBox(const String& text, const String& caption, int flags = MB_OK);
  // The default error box: the failure's message, the title as caption, an error icon, OK.
  void ShowException(const std::exception& failure);

 private:
  // Loads the definition into `form` and runs its OnCreate; false (the form destroyed) when the
  // definition could not be loaded.
  bool FinishCreate(TForm* form);
  friend class TForm;
  void FormClosed(TForm* form);

  String title_;
  bool titleSet_ = false;
  bool mainFormOnTaskBar_ = false;
  bool terminated_ = false;
  bool running_ = false;
  TForm* mainForm_ = nullptr;
};

// The screen: the pointer shape shown over every window of the program.
class TScreen : public TObject {
 public:
  TCursor Cursor() const { return cursor_; }
  // crDefault: each control's own cursor; anything else overrides them all (crHourGlass).
  void SetCursor(TCursor value);
  int Width() const;
  int Height() const;

 private:
  TCursor cursor_ = crDefault;
};

extern TApplication* Application;
extern TScreen* Screen;
