// The test seam of the vcl layer: message boxes recorded instead of shown, window pictures.
//
//   TMessageBoxRecorder boxes;           // from here on no box is shown; each is answered OK
//   Form1->Button_Search->Click();
//   ASSERT_EQ(boxes.Boxes().size(), 1u);
//   EXPECT_EQ(boxes.Boxes()[0].text, "请输入搜索关键词！");
//
// Opened web addresses have their own hook in platform/win (SetShellExecuteHook).
#pragma once

#include <functional>
#include <vector>

#include "System.h"

class TForm;

enum class TBoxKind {
  Message,     // ShowMessage, ShowMessagePos
  MessageBox,  // Application->MessageBox
  Error,       // the default error box (a failure that left a handler), the style manager's box
};

struct TRecordedBox {
  TBoxKind kind = TBoxKind::Message;
  String caption;
  String text;
  int flags = 0;                 // MB_ flags (ShowMessage: MB_OK; error box: MB_OK | MB_ICONERROR)
  bool centredOnScreen = false;  // ShowMessagePos(-1, -1)
};

// While one exists, every box is recorded and answered with its first button (IDOK / IDYES)
// without showing anything. Not nestable.
class TMessageBoxRecorder {
 public:
  TMessageBoxRecorder();
  ~TMessageBoxRecorder();
  TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
  TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;

  const std::vector<TRecordedBox>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }

  // Runs while a box is open, before it is answered: e.g. spin the event loop so that timers
  // tick during the box, as they do during a real modal box.
  std::function<void(const TRecordedBox&)> WhileOpen;

  // For the platform.
  static TMessageBoxRecorder* Current();
  int Record(const TRecordedBox& box);

 private:
  std::vector<TRecordedBox> boxes_;
};

// How many boxes were really shown on screen in this process (0 in a test that recorded them all).
int RealMessageBoxesShown();

// When the environment variable TCM_WINDOW_PICTURES names a folder, writes a PNG grab of the
// form (as it is laid out now, shown offscreen if need be) to <folder>/<name>.png. Otherwise
// does nothing. Returns the path written, or "".
String SaveWindowPicture(TForm* form, const String& name);

// One fixed text of a window against the room its control gives it: the caption of a button,
// label, tab, check box or group box, measured with the font the control draws it in.
struct TTextFit {
  String control;  // the component's name
  String kind;     // "button", "label", "tab", "check box", "group box"
  String text;
  String font;        // the family that draws the text and its pixel size, "AR PL UMing CN 13"
  int textWidth = 0;  // pixels
  int room = 0;       // the width the control gives its text
  int textHeight = 0;
  int roomHeight = 0;
  bool Fits() const { return textWidth <= room && textHeight <= roomHeight; }
};

// Every non-empty fixed text of the form's controls, laid out as the form is shown (shown
// offscreen if need be).
std::vector<TTextFit> MeasureFixedTexts(TForm* form);
// The texts that do not fit, one line each: name, text, font, widths and heights.
std::vector<String> TextsThatDoNotFit(TForm* form);
// When TCM_WINDOW_PICTURES names a folder, writes the table of the form's fixed texts against
// their room to <folder>/<name>-texts.tsv (tab-separated, a header line first). Returns the
// path written, or "".
String SaveTextFitTable(TForm* form, const String& name);

// The faults of the form's layout: every control that does not lie inside its parent's client
// area, as "<name>: <how far it reaches out>", and every two shown controls of one parent that
// overlap, as "<name> over <name>: <width>x<height>" (empty when the layout is clean).
std::vector<String> LayoutFaults(TForm* form);

// Runs the event loop for about `milliseconds` (timers tick, posted events run).
void ProcessMessagesFor(int milliseconds);
