// The article browser window that Mirrask and Tolvery share: the lookup template (LookupForm.h)
// with the database file kept beside the program, the recovery path with its closing timer, the
// category list and filter, and the detail pages written into the page folder "Temp" beside the
// program. The two programs differ only in their settings, their page rewrites, their update
// message and their own link handlers (their Unit1).
//
// TArticleForm binds its components by their designer names and registers, on top of the
// template's handlers: FormCreate and FormClose (replacing the template's), Button_UpdataClick
// (with the program's message first), Button1Click, Button_Get_DBClassNameClick,
// ListBox_ClassNameClick, Timer_YanShiGuanBiTimer and DBGrid1CellClick.
#pragma once

#include <vector>

#include "ExtCtrls.h"
#include "LookupForm.h"
#include "ProgramPlaces.h"
#include "StdCtrls.h"
#include "WebBrowser.h"

// What makes Mirrask or Tolvery out of the article browser.
struct ArticleSettings {
  LookupSettings lookup;
  std::vector<TRewrite> pageRewrites;  // applied to the deciphered text, in order
  String updateMessage;                // shown before the update page opens
};

class TArticleForm : public TLookupForm {
 public:
  // REQUIRES: `settings` outlives the window.
  TArticleForm(TComponent* owner, const ArticleSettings& settings);

  TButton* Button1 = nullptr;
  TButton* Button_Get_DBClassName = nullptr;
  TListBox* ListBox_ClassName = nullptr;
  TListBox* ListBox_Class_ID = nullptr;
  TWebBrowser* WebBrowser1 = nullptr;
  TADOQuery* ADOQuery_GetClassName = nullptr;
  TTimer* Timer_YanShiGuanBi = nullptr;

  // The database file beside the program, "data.mdb": one name for the existence test, the
  // write, the connection and the recovery's deletion, so that all four reach the same file
  // (the exact name, when a file of another letter case lies beside it too).
  static String DatabaseFile();

  // Start-up: caption, welcome page, database file written when missing, connection, first
  // query, count, refresh, categories, wheel; any failure runs the recovery path (connection
  // closed, database file deleted, the recovery message, the closing timer started).
  void FormCreate(TObject* Sender);
  // Closes the connection and removes the page folder; the database file stays.
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Timer_YanShiGuanBiTimer(TObject* Sender);
  // Fills both category lists from table Class (a NULL name or path reads as "").
  void Button_Get_DBClassNameClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  // The category filter on the picked entry's path.
  void ListBox_ClassNameClick(TObject* Sender);
  // Writes the clicked article's page into the page folder and shows it in WebBrowser1.
  void DBGrid1CellClick(TColumn* Column);
  void Button_UpdataClick(TObject* Sender);

 private:
  void Recover();

  const ArticleSettings& article_;
};
