// The window template of the eight database programs: what their main windows TForm1 share,
// once, driven by the program's LookupSettings table.
//
// A program's TForm1 derives from TLookupForm and passes its settings table up. The template
// binds the components that every lookup window has (by their designer names) and registers the
// shared handlers by name, so a program's Unit1.dfm can bind them:
//   FormCreate, FormClose           the temporary-copy start-up and close (six programs; Mirrask
//                                   and Tolvery register their own under the same names)
//   Button_CloseClick, Button_RefreshClick, Button_SearchClick,
//   searchkeywordClick, searchkeywordDblClick, searchkeywordEnter, searchkeywordChange,
//   Button_UpdataClick, Button_WebClick, Image1Click, Label3Click, Label5Click
//   Button_CopyClick                copies Memo_Info (Osmyra registers its own under the name)
// The program's own handlers (grid click, Osmyra's Button_PaiLieClick, ...) and its own
// components are registered and bound by TForm1 itself. The definition decides which handler an
// event runs; an unregistered handler name in a definition is a load error.
//
// Example (lookup/sarnith/Unit1.h):
//   class TForm1 : public TLookupForm {
//    public:
//     explicit TForm1(TComponent* owner);
//     TComboBox* ComboBox_Class = nullptr;
//     void DBGrid1CellClick(TColumn* Column);
//     ...
//   };
#pragma once

#include <functional>
#include <optional>

#include "ADODB.h"
#include "ComCtrls.h"
#include "Controls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "LookupSettings.h"
#include "RecordText.h"
#include "StdCtrls.h"

// The system temporary folder as the system reports it, with its trailing separator; asks the
// system anew at each call. Raises Exception when there is none.
String GetTempDirectory();

// Deletes the folder of exactly the name `path` with everything in it, through the shell's file
// operation, silently. True exactly when the deletion succeeded. A symbolic link inside is
// removed as a link; `path` itself being a link, or no folder, is left alone (false): nothing
// outside the folder is touched.
bool DeleteFolder(const String& path);

class TLookupForm : public TForm {
 public:
  TLookupForm(TComponent* owner, const LookupSettings& settings);

  // Components every lookup window has, bound by name when the definition is read.
  TImage* Image1 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TEdit* searchkeyword = nullptr;
  TButton* Button_Search = nullptr;
  TButton* Button_Refresh = nullptr;
  TButton* Button_Close = nullptr;
  TButton* Button_Updata = nullptr;
  TDBGrid* DBGrid1 = nullptr;
  TStatusBar* StatusBar1 = nullptr;
  TEdit* Edit_SoftVer = nullptr;
  TADOConnection* ADOConnection1 = nullptr;
  TADOQuery* ADOQuery1 = nullptr;
  TDataSource* DataSource1 = nullptr;
  // Bound by the programs whose definition has them (Osmyra's invisible button, Varnel's mode box,
  // the record pane of all but Osmyra).
  TButton* Button_PaiLie = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TMemo* Memo_Info = nullptr;

  const LookupSettings& Settings() const { return settings_; }

  // ---- Start-up and close ----
  // The creation handler of the six programs with a temporary copy: caption, copy written,
  // `beforeConnect` (Osmyra's picture archive), connection, first query, count, refresh, wheel.
  // Guarded as the settings say. `composeCaption` replaces the standard caption step (Varnel).
  void StartWithTemporaryCopy(const std::function<void()>& composeCaption = {},
                              const std::function<void()>& beforeConnect = {});
  void FormCreate(TObject* Sender);
  // Closes the connection and deletes the temporary copy (failures to delete are ignored).
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Button_CloseClick(TObject* Sender);
  // Caption := definition caption + separator + version text + ending.
  void ComposeCaption();
  // The connection steps of every start-up: ADOConnection1 is set to the Jet database `file`, the
  // first query runs on it, the status bar shows its count and Button_Refresh is clicked.
  void ConnectAndList(const String& file);
  // Close ADOQuery1, make `statement` its only line, open it. With a pattern, the parameter
  // places :P carry it (the user's text is never part of the statement).
  void OpenStatement(const String& statement, const std::optional<String>& pattern = std::nullopt);
  // Panel 0 := "共" + record count + "条信息".
  void ShowRecordCount();
  // OldGridWnd := the grid's window procedure; the grid's window procedure := NewGridWnd.
  void InstallGridWheel();

  // ---- Record list ----
  void Button_RefreshClick(TObject* Sender);
  void ApplyLayout(TGridLayout layout);
  // Osmyra's list layout, the body of its Button_PaiLieClick.
  void ApplyPaiLieLayout();

  // ---- Keyword search ----
  void Button_SearchClick(TObject* Sender);
  // Panel 0 := "关于" + subject + "的信息,共搜索到" + record count + "条".
  void ReportResult(const String& subject);
  // When the open result is empty: the no-hit message, then the reload statement.
  void NoHitSteps();
  void searchkeywordClick(TObject* Sender);
  void searchkeywordDblClick(TObject* Sender);
  void searchkeywordEnter(TObject* Sender);
  void searchkeywordChange(TObject* Sender);
  // Puts `word` into the search box and clicks Button_Search (Sarnith's box, Quenlow's labels).
  void SearchFor(const String& word);

  // ---- Record display ----
  // True when the record query is open, has a current record and a field at `position` (0-based).
  bool HasField(int position) const;
  // The current record's field at `position` as text ("" for NULL).
  String FieldText(int position) const;
  // The field at `position` deciphered with `keyText` through the ANSI code page.
  // Defined in library lookup_decipher (DecipheredText.h), which the deciphering programs link.
  String DecipheredField(int position, const String& keyText) const;
  // Each heading followed by its field's text and CR LF, then the recommendation line.
  // Defined in library lookup_decipher, like DecipheredField.
  String HeadedText(const std::vector<THeading>& headings, const String& keyText) const;
  // Gives `control` the input focus under the hourglass cursor, then restores the cursor.
  void FocusUnderHourglass(TWinControl* control);
  // Copies the whole text of `pane` to the clipboard, with the two messages.
  void CopyPaneText(TCustomEdit* pane);
  // CopyPaneText(Memo_Info). REQUIRES: Memo_Info is bound.
  void Button_CopyClick(TObject* Sender);

  // ---- Web links ----
  // Opens "http://" + host + pathAndQuery + the current version text in the default browser.
  void OpenLink(const String& host, const String& pathAndQuery);
  // OpenLink(host, "/?v=" + product code): the link of every site control but Quenlow's button.
  void OpenSite(const String& host);
  void Button_UpdataClick(TObject* Sender);  // update host, "/?v=" + product code
  void Button_WebClick(TObject* Sender);     // maker's host, web path + product code
  void Image1Click(TObject* Sender);         // maker's host, "/?v=" + product code
  void Label3Click(TObject* Sender);
  void Label5Click(TObject* Sender);

 private:
  void NewGridWnd(TMessage& Message);
  String SearchStatement() const;

  const LookupSettings& settings_;
  TWndMethod OldGridWnd;
};

// A unit's OLE start and end steps: one object at unit level initialises OLE when the program's
// units start and uninitialises it when they end.
struct TOleUnitSteps {
  TOleUnitSteps();
  ~TOleUnitSteps();
  TOleUnitSteps(const TOleUnitSteps&) = delete;
  TOleUnitSteps& operator=(const TOleUnitSteps&) = delete;
};
