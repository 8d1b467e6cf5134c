/*
 * Implements the standard controls, from edits and memos to lists and group boxes, each over a Qt
 * widget made in its constructor. Text, selection and items live in that widget, and the methods
 * fetch it again by casting Widget() to the type the constructor chose, so the two must agree.
 * Strings are converted on the way in and out, and the memo also translates line breaks and
 * character positions. Qt signals lead to the program's handlers through RunGuarded. The TStrings
 * classes give item lists and memo lines one interface, and the list box counts changes made from
 * code so that they do not pass for clicks.
 */
#include "StdCtrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "Clipbrd.h"
#include "VclQt.h"

// A TStrings whose lines live in a widget.
class TControlStrings : public TStrings {};

namespace {

// Watches a widget's events with a function.
class EventHook : public QObject {
 public:
  explicit EventHook(std::function<void(QEvent*)> f) : f_(std::move(f)) {}
  // Returning false lets the event go on to the widget, so the hook observes without swallowing
  // anything.
  bool eventFilter(QObject*, QEvent* event) override {
    f_(event);
    return false;
  }

 private:
  std::function<void(QEvent*)> f_;
};

// The pair has to be replaced first: done the other way round, "a\r\nb" would become "a\n\nb",
// with one break too many. A lone CR counts as a break as well.
QString FromCrLf(const String& text) {
  QString q = ToQString(text);
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QChar('\r'), QChar('\n'));
  return q;
}

// Raw text and selected text from a Qt document mark breaks with the Unicode paragraph and line
// separators instead of a newline, so both are mapped here.
QString RawToLf(QString text) {
  text.replace(QChar::ParagraphSeparator, QChar('\n'));
  text.replace(QChar::LineSeparator, QChar('\n'));
  return text;
}

// Expects breaks as plain LF; a CR already in front of one would be doubled. Callers therefore run
// RawToLf first.
String LfToCrLf(const QString& text) {
  QString q = text;
  q.replace(QChar('\n'), QStringLiteral("\r\n"));
  return FromQString(q);
}

}  // namespace

// With nothing selected the clipboard keeps what it had.
void TCustomEdit::CopyToClipboard() {
  String text = SelText();
  if (!text.empty()) Clipboard()->SetAsText(text);
}

// ---- TEdit ----

static QLineEdit* LineEdit(const TControl* c) { return static_cast<QLineEdit*>(c->Widget()); }

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner, new QLineEdit) {
  QLineEdit* edit = LineEdit(this);
  edit->resize(121, 21);
  // textChanged also comes for changes made from code, so SetText runs OnChange just as typing
  // does, provided the text really differs.
  QObject::connect(edit, &QLineEdit::textChanged, [this] {
    if (OnChange) RunGuarded([this] { OnChange(this); });
  });
  RouteEvents(edit, true);
}

String TEdit::Text() const { return FromQString(LineEdit(this)->text()); }
void TEdit::SetText(const String& value) { LineEdit(this)->setText(ToQString(value)); }
// With a selection this is its first character, not the cursor, which may stand at either end of
// it.
int TEdit::SelStart() const {
  QLineEdit* edit = LineEdit(this);
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}
// Moving the cursor drops the selection, so a caller sets SelStart first and SelLength after it.
void TEdit::SetSelStart(int value) { LineEdit(this)->setCursorPosition(value); }
int TEdit::SelLength() const { return LineEdit(this)->selectionLength(); }
void TEdit::SetSelLength(int value) { LineEdit(this)->setSelection(SelStart(), value); }
String TEdit::SelText() const { return FromQString(LineEdit(this)->selectedText()); }
void TEdit::SelectAll() { LineEdit(this)->selectAll(); }
bool TEdit::ReadOnly() const { return LineEdit(this)->isReadOnly(); }
void TEdit::SetReadOnly(bool value) { LineEdit(this)->setReadOnly(value); }
// Zero means no limit. Qt has no such value, so its default maximum of 32767 stands for it:
// SetMaxLength(0) stores 32767, and this reads it back as 0.
int TEdit::MaxLength() const { return LineEdit(this)->maxLength() == 32767 ? 0 : LineEdit(this)->maxLength(); }
void TEdit::SetMaxLength(int value) { LineEdit(this)->setMaxLength(value > 0 ? value : 32767); }
void TEdit::SetBevelKind(TBevelKind value) { bevelKind_ = value; }
void TEdit::SetBorderStyle(TBorderStyle value) {
  QLineEdit* edit = LineEdit(this);
  edit->setFrame(value != TBorderStyle::bsNone);
  // The style sheet tells a flat edit by its frame property: let it look again.
  edit->style()->unpolish(edit);
  edit->style()->polish(edit);
}

// ---- TCustomMemo ----

static QPlainTextEdit* TextEdit(const TControl* c) { return static_cast<QPlainTextEdit*>(c->Widget()); }

namespace {

// Positions: the class library counts a line break as two characters, the document as one.
int VclToDoc(const QTextDocument* doc, int vcl) {
  // Walks the lines with a running count of class library characters. For "ab", "cd" the text is
  // "ab\r\ncd": position 4 is past the first line and its break, so counted becomes 4 and the
  // result is 3, the start of "cd". Negative positions give the start.
  if (vcl <= 0) return 0;
  int counted = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    int length = block.length() - 1;  // without the separator
    if (vcl <= counted + length) return block.position() + (vcl - counted);
    // Past the end of the text the position stops at the end of the last line.
    if (!block.next().isValid()) return block.position() + length;
    // Position 3 in "ab\r\ncd" lies inside the break, which the document cannot express, so it
    // falls back to 2, the end of "ab".
    if (vcl < counted + length + 2) return block.position() + length;  // between CR and LF
    counted += length + 2;
  }
  return 0;
}

int DocToVcl(const QTextDocument* doc, int position) {
  QTextBlock target = doc->findBlock(position);
  // A position beyond the document belongs to no block; the last one is taken, and the minimum
  // below keeps the result within its text.
  if (!target.isValid()) target = doc->lastBlock();
  int counted = 0;
  for (QTextBlock block = doc->begin(); block.isValid() && block != target; block = block.next())
    counted += block.length() - 1 + 2;
  // Each earlier line added its text and two for the break. In "ab", "cd", document position 4
  // gives 4 + 1 = 5.
  return counted + std::min(position - target.position(), target.length() - 1);
}

}  // namespace

class TMemoLines : public TControlStrings {
 public:
  explicit TMemoLines(QPlainTextEdit* edit) : edit_(edit) {}
  int Count() const override {
    QTextDocument* doc = edit_->document();
    int blocks = doc->blockCount();
    // "a\nb\n" makes three blocks in Qt but counts as two lines, and an empty document has one
    // block but no lines.
    if (doc->lastBlock().length() <= 1) --blocks;  // an empty last line after a break
    return std::max(0, blocks);
  }
  String Strings(int index) const override { return FromQString(Block(index).text()); }
  void SetStrings(int index, const String& value) override {
    QTextBlock block = Block(index);
    QTextCursor cursor(block);
    // The selection stops before the block's separator, so inserting replaces the text and the
    // line keeps its break.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(ToQString(value));
  }
  void Insert(int index, const String& value) override {
    int count = Count();
    // The limit is one more than the count because an index equal to the count is valid here and
    // appends.
    CheckListIndex(index, count + 1);
    QTextDocument* doc = edit_->document();
    QTextCursor cursor(doc);
    if (index < count) {
      cursor.setPosition(doc->findBlockByNumber(index).position());
      cursor.insertText(ToQString(value) + QChar('\n'));
    } else if (doc->isEmpty()) {
      cursor.insertText(ToQString(value));
    } else {
      cursor.movePosition(QTextCursor::End);
      // Whether a break is needed depends on the end of the text. With "a" both counts are 1, so
      // appending "b" adds a break first; with "a\n" they are 1 and 2, and "b" goes into the empty
      // last block.
      cursor.insertText(count == doc->blockCount() ? QChar('\n') + ToQString(value) : ToQString(value));
    }
  }
  void Delete(int index) override {
    QTextBlock block = Block(index);
    QTextCursor cursor(block);
    // A line followed by another is removed together with its own break, so the next line moves up
    // into its place.
    if (block.next().isValid()) {
      cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
      // The last line has no break of its own, so the one before it goes with it. Deleting "cd"
      // from "ab\ncd" selects from 2 to 5; starting at 3 would leave an empty line behind.
      cursor.setPosition(block.previous().position() + block.previous().length() - 1);
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
  }
  void Clear() override { edit_->clear(); }
  void Assign(const std::vector<String>& lines) override {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    // The list becomes one text that is set in a single step. For the lines "a" and "" it is
    // "a\n\n": three blocks, of which Count reports two.
    for (const String& line : lines) list << ToQString(line);
    // An empty last line stays a line: the text then ends with a break after it.
    if (!lines.empty() && lines.back().empty()) list << QString();
    edit_->setPlainText(list.join(QChar('\n')));
  }

 private:
  QTextBlock Block(int index) const {
    // Checked against Count and not the number of blocks, so the empty block after a final break
    // cannot be reached as a line.
    CheckListIndex(index, Count());
    return edit_->document()->findBlockByNumber(index);
  }
  QPlainTextEdit* edit_;
};

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner, new QPlainTextEdit) {
  QPlainTextEdit* edit = TextEdit(this);
  edit->resize(185, 89);
  // The list works on the edit directly and keeps no text of its own, so Lines and Text show the
  // same content at any time.
  lines_ = std::make_unique<TMemoLines>(edit);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QObject::connect(edit, &QPlainTextEdit::textChanged, [this] {
    if (OnChange) RunGuarded([this] { OnChange(this); });
  });
  RouteEvents(edit, false);
  // In a Qt scroll area the mouse events arrive at the viewport and the keys at the edit itself,
  // so both widgets are routed.
  RouteEvents(edit->viewport(), true);
}

TCustomMemo::~TCustomMemo() = default;

QWidget* TCustomMemo::ScrollArea() const { return Widget(); }

String TCustomMemo::Text() const { return LfToCrLf(RawToLf(TextEdit(this)->document()->toRawText())); }
void TCustomMemo::SetText(const String& value) { TextEdit(this)->setPlainText(FromCrLf(value)); }

int TCustomMemo::SelStart() const {
  QTextCursor cursor = TextEdit(this)->textCursor();
  return DocToVcl(TextEdit(this)->document(), cursor.selectionStart());
}

void TCustomMemo::SetSelStart(int value) {
  QPlainTextEdit* edit = TextEdit(this);
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(VclToDoc(edit->document(), value));
  // textCursor returns a copy, so the moved cursor has no effect until it is handed back. The new
  // cursor carries no selection.
  edit->setTextCursor(cursor);
}

// Both ends are converted before subtracting, so a break inside the selection counts as two: from
// "b" to "c" in "ab", "cd" the length is 4, although the document counts 3.
int TCustomMemo::SelLength() const {
  QTextCursor cursor = TextEdit(this)->textCursor();
  const QTextDocument* doc = TextEdit(this)->document();
  return DocToVcl(doc, cursor.selectionEnd()) - DocToVcl(doc, cursor.selectionStart());
}

void TCustomMemo::SetSelLength(int value) {
  QPlainTextEdit* edit = TextEdit(this);
  int start = SelStart();
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(VclToDoc(edit->document(), start));
  // The first setPosition places the anchor and this one drags the cursor to the end, which makes
  // the selection. A negative length counts as zero.
  cursor.setPosition(VclToDoc(edit->document(), start + std::max(0, value)), QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  edit->ensureCursorVisible();
}

String TCustomMemo::SelText() const { return LfToCrLf(RawToLf(TextEdit(this)->textCursor().selectedText())); }
void TCustomMemo::SelectAll() { TextEdit(this)->selectAll(); }
bool TCustomMemo::ReadOnly() const { return TextEdit(this)->isReadOnly(); }
void TCustomMemo::SetReadOnly(bool value) { TextEdit(this)->setReadOnly(value); }
TStrings* TCustomMemo::Lines() const { return lines_.get(); }

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  // Stored before SetWordWrap is called below, because that method reads it to decide about
  // wrapping.
  scrollBars_ = value;
  QPlainTextEdit* edit = TextEdit(this);
  bool vertical = value == ssVertical || value == ssBoth;
  bool horizontal = value == ssHorizontal || value == ssBoth;
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  SetWordWrap(wordWrap_);
}

// A horizontal scroll bar rules out wrapping. The wish is still kept in wordWrap_, so wrapping
// returns when SetScrollBars later takes the horizontal bar away.
void TCustomMemo::SetWordWrap(bool value) {
  wordWrap_ = value;
  bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
  TextEdit(this)->setLineWrapMode(value && !horizontal ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

int TCustomMemo::TopLine() const {
  QPlainTextEdit* edit = TextEdit(this);
  // Gives the zero-based line at the top left corner of the viewport. With wrapping on, a long
  // line counts once, however many rows it fills.
  return edit->cursorForPosition(QPoint(1, 1)).blockNumber();
}

int TCustomMemo::VisibleLineCount() const {
  QPlainTextEdit* edit = TextEdit(this);
  // The spacing is kept at 1 or more to avoid a division by zero. A partly visible row is not
  // counted: a height of 85 with a spacing of 13 gives 6.
  int lineHeight = std::max(1, edit->fontMetrics().lineSpacing());
  return std::max(1, edit->viewport()->height() / lineHeight);
}

void TCustomMemo::WndProc(TMessage& message) { TCustomEdit::WndProc(message); }

TMemo::TMemo(TComponent* owner) : TCustomMemo(owner) {}

// ---- TButton ----

static QPushButton* PushButton(const TControl* c) { return static_cast<QPushButton*>(c->Widget()); }

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
  QPushButton* button = PushButton(this);
  button->resize(75, 25);
  // Otherwise Qt may treat a push button in a dialog as the default one when it has the focus;
  // here only SetDefault decides.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] { RunGuarded([this] { Click(); }); });
  RouteEvents(button, false);
}

String TButton::Caption() const { return FromQString(PushButton(this)->text()); }
void TButton::SetCaption(const String& value) { PushButton(this)->setText(ToQString(value)); }

void TButton::SetDefault(bool value) {
  // Keeps at most one default button among the components of one owner. A button without an owner
  // changes only itself, and so does setting False.
  if (value && Owner()) {
    for (int i = 0; i < Owner()->ComponentCount(); ++i) {
      auto* other = dynamic_cast<TButton*>(Owner()->Components(i));
      if (other && other != this && other->default_) {
        other->default_ = false;
        PushButton(other)->setDefault(false);
      }
    }
  }
  default_ = value;
  PushButton(this)->setDefault(value);  // the look of a default button
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}

// ---- TLabel ----

static QLabel* Label(const TControl* c) { return static_cast<QLabel*>(c->Widget()); }

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel) {
  QLabel* label = Label(this);
  // Without this, Qt would guess the format and could render a caption that looks like markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setProperty("windowLabel", true);  // the style sheet draws no background of its own behind it
  label->resize(31, 13);
  RouteEvents(label, true);
}

String TLabel::Caption() const { return FromQString(Label(this)->text()); }
void TLabel::SetCaption(const String& value) {
  Label(this)->setText(ToQString(value));
  Fit();
}
void TLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  Fit();
}
void TLabel::SetTransparent(bool value) {
  transparent_ = value;
  Label(this)->setAutoFillBackground(!value);
}
bool TLabel::WordWrap() const { return Label(this)->wordWrap(); }
void TLabel::SetWordWrap(bool value) {
  Label(this)->setWordWrap(value);
  Fit();
}
void TLabel::ApplyFont() {
  // The font has to reach the widget first, since Fit measures the text with it.
  TControl::ApplyFont();
  Fit();
}
// An auto-sized label that wraps keeps its width and takes the height its text needs there; one
// that does not wrap takes the size Qt suggests for the text.
void TLabel::Fit() {
  if (!autoSize_) return;
  QLabel* label = Label(this);
  QSize size = label->sizeHint();
  if (label->wordWrap())
    label->resize(label->width(), label->heightForWidth(label->width()));
  else
    label->resize(size);
}

// ---- list helpers ----

class TComboItems : public TControlStrings {
 public:
  explicit TComboItems(TComboBox* owner) : owner_(owner) {}
  QComboBox* Box() const { return static_cast<QComboBox*>(owner_->Widget()); }
  int Count() const override { return Box()->count(); }
  String Strings(int index) const override {
    CheckListIndex(index, Count());
    return FromQString(Box()->itemText(index));
  }
  void SetStrings(int index, const String& value) override {
    CheckListIndex(index, Count());
    Box()->setItemText(index, ToQString(value));
  }
  void Insert(int index, const String& value) override {
    CheckListIndex(index, Count() + 1);
    Guarded([&] { Box()->insertItem(index, ToQString(value)); });
  }
  void Delete(int index) override {
    CheckListIndex(index, Count());
    Guarded([&] { Box()->removeItem(index); });
  }
  void Clear() override {
    Guarded([&] { Box()->clear(); });
  }
  void Assign(const std::vector<String>& lines) override {
    Guarded([&] {
      // Replacing the items would empty an editable field, so what it shows is saved first and put
      // back once the new items are in. No item stays chosen.
      QString text = Box()->currentText();
      Box()->clear();
      QStringList list;
      for (const String& line : lines) list << ToQString(line);
      Box()->addItems(list);
      Box()->setCurrentIndex(-1);
      if (Box()->isEditable()) Box()->setEditText(text);
    });
  }

 private:
  template <class F>
  void Guarded(F f) {
    // Qt picks the first entry when items arrive in an empty box; the class library does not.
    bool pick = Box()->count() == 0 && Box()->currentIndex() < 0;
    ++owner_->codeChange_;
    f();
    // Only a box that was empty and had no choice before the change is reset; an entry 0 chosen
    // earlier stays chosen.
    if (pick && Box()->currentIndex() == 0) {
      QString text = Box()->currentText();
      Box()->setCurrentIndex(-1);
      if (Box()->isEditable()) Box()->setEditText(text);
    }
    --owner_->codeChange_;
  }
  TComboBox* owner_;
};

// ---- TComboBox ----

static QComboBox* Combo(const TControl* c) { return static_cast<QComboBox*>(c->Widget()); }

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, new QComboBox) {
  QComboBox* box = Combo(this);
  box->resize(145, 21);
  items_ = std::make_unique<TComboItems>(this);
  SetStyle(csDropDown);
  // activated comes from the user's choice alone, so SetItemIndex and SetText do not get here.
  // OnChange is run only when no OnSelect is assigned.
  QObject::connect(box, qOverload<int>(&QComboBox::activated), [this](int) {
    RunGuarded([this] {
      if (OnSelect)
        OnSelect(this);
      else if (OnChange)
        OnChange(this);
    });
  });
  RouteEvents(box, false);
}

TComboBox::~TComboBox() = default;

void TComboBox::SetStyle(TComboBoxStyle value) {
  style_ = value;
  QComboBox* box = Combo(this);
  // Read before the switch, so that a newly made field starts with the text the box was showing.
  String text = Text();
  bool editable = value == csDropDown || value == csSimple;
  // An editable box keeps its text field while it stays editable: it is connected once, when
  // the field is made, so a repeated editable style does not run OnChange twice per edit.
  bool newField = editable && !box->isEditable();
  ++codeChange_;
  box->setEditable(editable);
  if (editable) {
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setText(ToQString(text));
  }
  // Leaving an editable style deletes the field along with its connections, so coming back to one
  // makes a new field that has to be connected again. textEdited reports typing only, not text set
  // from code.
  if (newField) {
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, [this] {
      if (OnChange) RunGuarded([this] { OnChange(this); });
    });
    RouteEvents(box->lineEdit(), true);
  }
  --codeChange_;
}

TStrings* TComboBox::Items() const { return items_.get(); }

int TComboBox::ItemIndex() const {
  QComboBox* box = Combo(this);
  int index = box->currentIndex();
  // Qt keeps the last index while the user types. With "red" chosen and the field edited to "re",
  // the text is no longer that item, so the result is -1.
  if (box->isEditable() && index >= 0 && box->itemText(index) != box->currentText()) return -1;
  return index;
}

void TComboBox::SetItemIndex(int value) {
  QComboBox* box = Combo(this);
  ++codeChange_;
  // An index outside the items counts as no choice.
  box->setCurrentIndex(value >= 0 && value < box->count() ? value : -1);
  if (value < 0 && box->isEditable()) box->setEditText(QString());
  --codeChange_;
}

String TComboBox::Text() const { return FromQString(Combo(this)->currentText()); }

void TComboBox::SetText(const String& value) {
  QComboBox* box = Combo(this);
  ++codeChange_;
  if (box->isEditable()) {
    int index = box->findText(ToQString(value), Qt::MatchExactly);
    // The index is set before the text, because changing the index writes the item's text into the
    // field; without a match it becomes -1 and the text stands alone.
    box->setCurrentIndex(index);
    box->setEditText(ToQString(value));
  } else {
    // A box without a field can show only its items, so a text that matches none leaves nothing
    // chosen.
    box->setCurrentIndex(box->findText(ToQString(value), Qt::MatchExactly));
  }
  --codeChange_;
}

// ---- TListBox ----

class TListItems : public TControlStrings {
 public:
  explicit TListItems(TListBox* owner) : owner_(owner) {}
  QListWidget* List() const { return static_cast<QListWidget*>(owner_->Widget()); }
  int Count() const override { return List()->count(); }
  String Strings(int index) const override {
    CheckListIndex(index, Count());
    return FromQString(List()->item(index)->text());
  }
  void SetStrings(int index, const String& value) override {
    CheckListIndex(index, Count());
    List()->item(index)->setText(ToQString(value));
  }
  void Insert(int index, const String& value) override {
    CheckListIndex(index, Count() + 1);
    // Inserting or removing rows can move Qt's current row. While codeChange_ is above zero, the
    // list box does not take such a move for a click.
    ++owner_->codeChange_;
    List()->insertItem(index, ToQString(value));
    --owner_->codeChange_;
  }
  void Delete(int index) override {
    CheckListIndex(index, Count());
    ++owner_->codeChange_;
    // takeItem only detaches the item and passes its ownership to the caller, so it has to be
    // deleted here.
    delete List()->takeItem(index);
    --owner_->codeChange_;
  }
  void Clear() override {
    ++owner_->codeChange_;
    List()->clear();
    --owner_->codeChange_;
  }
  void Assign(const std::vector<String>& lines) override {
    ++owner_->codeChange_;
    List()->clear();
    QStringList list;
    for (const String& line : lines) list << ToQString(line);
    List()->addItems(list);
    List()->setCurrentRow(-1);
    --owner_->codeChange_;
  }

 private:
  TListBox* owner_;
};

namespace {
class ItemHeightDelegate : public QStyledItemDelegate {
 public:
  // Holds a pointer to the list box's height and not a copy, so SetItemHeight takes effect at the
  // next layout without a new delegate.
  ItemHeightDelegate(QObject* parent, const int* height) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(*height_);
    return size;
  }

 private:
  const int* height_;
};
}  // namespace

static QListWidget* ListWidget(const TControl* c) { return static_cast<QListWidget*>(c->Widget()); }

TListBox::TListBox(TComponent* owner) : TWinControl(owner, new QListWidget) {
  QListWidget* list = ListWidget(this);
  list->resize(121, 97);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Lets Qt measure one row and use its size for the others, which fits because the delegate gives
  // them the same height.
  list->setUniformItemSizes(true);
  list->setItemDelegate(new ItemHeightDelegate(list, &itemHeight_));
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  items_ = std::make_unique<TListItems>(this);
  // A press chooses (and clicks); keys move the choice (and click); code changes click nothing.
  auto* hook = new EventHook([this](QEvent* event) {
    // The filter runs before the widget handles the press, so pressing_ is already set when Qt
    // reports the new row and the pressed item.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
      pressing_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    else if (event->type() == QEvent::MouseButtonRelease)
      pressing_ = false;
  });
  hook->setParent(list);
  list->viewport()->installEventFilter(hook);
  // Pressing the row that is already chosen changes no row but still counts as a click, so clicks
  // with the left button are taken from here.
  QObject::connect(list, &QListWidget::itemPressed, [this](QListWidgetItem*) {
    if (pressing_) UserClick();
  });
  // During a left press this stays silent, or a press on another row would click twice. A row of
  // -1 means the choice was cleared, which is no click.
  QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) {
    if (codeChange_ == 0 && !pressing_ && row >= 0) UserClick();
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) { UserDblClick(); });
  RouteEvents(list, false);
  RouteEvents(list->viewport(), false);
}

TListBox::~TListBox() = default;

QWidget* TListBox::ScrollArea() const { return Widget(); }
TStrings* TListBox::Items() const { return items_.get(); }
int TListBox::ItemIndex() const { return ListWidget(this)->currentRow(); }

// Counted as a change from code, so choosing a row here runs no click. An index outside the rows
// clears both the current row and the selection.
void TListBox::SetItemIndex(int value) {
  QListWidget* list = ListWidget(this);
  ++codeChange_;
  if (value >= 0 && value < list->count()) {
    list->setCurrentRow(value);
    list->scrollToItem(list->item(value));
  } else {
    list->setCurrentRow(-1);
    list->clearSelection();
  }
  --codeChange_;
}

void TListBox::SetItemHeight(int value) {
  // Zero or a negative height falls back to 13 pixels.
  itemHeight_ = value > 0 ? value : 13;
  // Makes the view ask the delegate for its sizes again; the changed number alone would not move
  // rows already laid out.
  ListWidget(this)->doItemsLayout();
}

int TListBox::Count() const { return ListWidget(this)->count(); }

// ---- TGroupBox ----

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox) {
  QGroupBox* box = static_cast<QGroupBox*>(Widget());
  box->resize(185, 105);
  box->setContentsMargins(2, 15, 2, 2);  // the client area inside the frame and the caption line
  RouteEvents(box, true);
}

String TGroupBox::Caption() const { return FromQString(static_cast<QGroupBox*>(Widget())->title()); }
// Qt takes an ampersand in the title as the mark of a shortcut letter and does not draw it;
// Caption returns the text with the ampersand still in it.
void TGroupBox::SetCaption(const String& value) { static_cast<QGroupBox*>(Widget())->setTitle(ToQString(value)); }
