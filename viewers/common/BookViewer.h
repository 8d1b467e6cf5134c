// What the three book viewers (Zendrel, Ilvarro, Fennoch) share: the start-up routine, the
// links to the maker's sites, and the jump from a list entry into a book text.
#pragma once

#include "Forms.h"
#include "ProgramPlaces.h"
#include "StdCtrls.h"
#include "Themes.h"

// Steps of a book viewer's start-up before the message loop: initialises the application, puts
// the main window itself on the taskbar, selects the style "Iceberg Classico" (a missing style
// shows the style manager's box and the program goes on), sets the application title when
// `applicationTitle` is not null, and creates the main window into `mainForm` (which runs its
// FormCreate).
template <class T>
void StartBookViewer(T*& mainForm, const char* applicationTitle) {
  Application->Initialize();
  Application->SetMainFormOnTaskBar(true);
  TStyleManager::TrySetStyle("Iceberg Classico", true);
  if (applicationTitle) Application->SetTitle(applicationTitle);
  Application->CreateForm(mainForm);
}

// The start-up routine: StartBookViewer, then the message loop until the main window closes.
template <class T>
void RunBookViewer(T*& mainForm, const char* applicationTitle) {
  StartBookViewer(mainForm, applicationTitle);
  Application->Run();
}

// Opens the maker's link "http://" + host + "/?v=" + product code + version text (OpenSiteLink)
// with `owner`'s window as owner. A link the shell cannot open is ignored.
void OpenMakerLink(TForm* owner, const String& host, const String& productCode, const String& versionText);

// 1-based position of the first occurrence of `sub` in `text`, 0 when absent, counted as the
// memo counts positions: in UTF-16 units, so that a CR LF line break counts two.
int TextPos(const String& sub, const String& text);
// Length of `text` in UTF-16 units.
int TextLength(const String& text);

// The jump of a list entry into the book text (ListBox1Click of Ilvarro and Fennoch): finds the
// first occurrence of the chosen entry's text in the current text of `book`; when absent, shows
// "找不到" centred on the screen and changes nothing. Otherwise scrolls `book` to its last line,
// selects the found text (which scrolls it into view from below, so that its line comes to the
// top of the view) and gives `book` the focus. No chosen entry: nothing happens.
void JumpToEntry(TListBox* list, TMemo* book);
