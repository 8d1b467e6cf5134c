// The classes and properties the window definitions may use, for the reader (DfmReader.h).
#include <initializer_list>
#include <utility>

#include "ComCtrls.h"
#include "DfmReader.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

namespace {

// Looks up a definition's identifier in a table of names and returns the matching enumerator.
// Names are compared exactly, letter case included. Callers list just the names they accept, so a
// name outside the table ends in Fail even when the enumeration has it.
template <class E>
E EnumValue(const TDfmValue& value, std::initializer_list<std::pair<const char*, E>> names) {
  const String& name = value.AsIdent();
  for (const auto& [text, e] : names)
    if (name == text) return e;
  // No return follows, so Fail has to leave by an exception; if it came back, the function would
  // run off its end without a value.
  value.Fail("unknown value " + name);
}

// A colour is written either as a number or as a name. The number is taken in TColor's own layout:
// 255 is 0x0000FF, which is clRed, and 16711680 is 0xFF0000, which is clBlue. A name goes to
// ColorFromName, which raises Exception for one it does not know.
TColor ColorValue(const TDfmValue& value) {
  if (value.GetKind() == TDfmValue::Kind::Integer) return static_cast<TColor>(value.AsInteger());
  return ColorFromName(value.AsIdent());
}

// Takes the same two forms as a colour: a number is used as it is, while a name has to be one of
// the six below.
TCursor CursorValue(const TDfmValue& value) {
  if (value.GetKind() == TDfmValue::Kind::Integer) return static_cast<TCursor>(value.AsInteger());
  return EnumValue<TCursor>(value, {{"crDefault", crDefault},
                                    {"crArrow", crArrow},
                                    {"crIBeam", crIBeam},
                                    {"crHourGlass", crHourGlass},
                                    {"crHelp", crHelp},
                                    {"crHandPoint", crHandPoint}});
}

// Font.Style = [fsBold, ...]
void SetFontStyle(TFont* font, const TDfmValue& value) {
  // The flags start off, so the set replaces the earlier style instead of adding to it: [fsBold]
  // gives bold on, italic and underline off, and [] clears all three. fsStrikeOut is accepted
  // without effect, since TFont has no setter for it.
  bool bold = false, italic = false, underline = false;
  for (const String& style : value.AsSet()) {
    if (style == "fsBold")
      bold = true;
    else if (style == "fsItalic")
      italic = true;
    else if (style == "fsUnderline")
      underline = true;
    else if (style != "fsStrikeOut")
      value.Fail("unknown font style " + style);
  }
  // The font is touched only after the whole set has been read, so an unknown style leaves it as
  // it was.
  font->SetBold(bold);
  font->SetItalic(italic);
  font->SetUnderline(underline);
}

}  // namespace

// Registers the ancestor classes that hold the shared properties. Each class names its parent by
// string, here in the chain TComponent, TControl, TWinControl, TForm, so a concrete class lists
// only what it adds. Prop takes a setter or a function that converts the value itself, Ignore
// lists a property that is accepted without effect, and Event binds a handler member.
void RegisterControlClasses() {
  // Designer positions of non-visual components have no effect.
  RegisterAbstractClass<TComponent>("TComponent").Ignore("Left").Ignore("Top").Prop("Tag", &TComponent::SetTag);

  // The Font entries reach into the control's own TFont, so each changes one aspect and leaves the
  // others. TFont keeps a single height, so when a definition gives both Font.Height and
  // Font.Size, the one applied later decides.
  RegisterAbstractClass<TControl>("TControl", "TComponent")
      .Prop("Left", &TControl::SetLeft)
      .Prop("Top", &TControl::SetTop)
      .Prop("Width", &TControl::SetWidth)
      .Prop("Height", &TControl::SetHeight)
      .Prop("Visible", &TControl::SetVisible)
      .Prop("Enabled", &TControl::SetEnabled)
      .Prop("Hint", &TControl::SetHint)
      .Prop("Align",
            [](TControl* c, const TDfmValue& v) {
              // The name is translated before SetAlign runs, so an unknown alignment fails without
              // touching the control.
              c->SetAlign(EnumValue<TAlign>(v, {{"alNone", alNone},
                                                {"alTop", alTop},
                                                {"alBottom", alBottom},
                                                {"alLeft", alLeft},
                                                {"alRight", alRight},
                                                {"alClient", alClient}}));
            })
      .Prop("Color", [](TControl* c, const TDfmValue& v) { c->SetColor(ColorValue(v)); })
      .Prop("Cursor", [](TControl* c, const TDfmValue& v) { c->SetCursor(CursorValue(v)); })
      .Prop("Font.Name", [](TControl* c, const TDfmValue& v) { c->Font()->SetName(v.AsString()); })
      .Prop("Font.Height", [](TControl* c, const TDfmValue& v) { c->Font()->SetHeight(v.AsInt()); })
      .Prop("Font.Size", [](TControl* c, const TDfmValue& v) { c->Font()->SetSize(v.AsInt()); })
      .Prop("Font.Color", [](TControl* c, const TDfmValue& v) { c->Font()->SetColor(ColorValue(v)); })
      .Prop("Font.Style", [](TControl* c, const TDfmValue& v) { SetFontStyle(c->Font(), v); })
      .Ignore("Font.Charset")
      .Ignore("ParentFont")
      .Ignore("ParentColor")
      .Ignore("ParentShowHint")
      .Ignore("ShowHint")
      .Ignore("ExplicitLeft")
      .Ignore("ExplicitTop")
      .Ignore("ExplicitWidth")
      .Ignore("ExplicitHeight")
      .Event("OnClick", &TControl::OnClick)
      .Event("OnDblClick", &TControl::OnDblClick);

  // Adds the keyboard side of a control: tab order, and the events for gaining and losing the
  // focus. TLabel and TImage name TControl as their parent instead and so do not get these.
  RegisterAbstractClass<TWinControl>("TWinControl", "TControl")
      .Prop("TabOrder", &TWinControl::SetTabOrder)
      .Prop("TabStop", &TWinControl::SetTabStop)
      .Ignore("ImeName")
      .Ignore("Ctl3D")
      .Ignore("ParentCtl3D")
      .Ignore("DoubleBuffered")
      .Ignore("ParentBackground")
      .Ignore("ParentDoubleBuffered")
      .Event("OnEnter", &TWinControl::OnEnter)
      .Event("OnExit", &TWinControl::OnExit);

  RegisterAbstractClass<TForm>("TForm", "TWinControl")
      .Prop("Caption", &TForm::SetCaption)
      .Prop("ClientWidth", [](TForm* f, const TDfmValue& v) { f->SetClientWidth(v.AsInt()); })
      .Prop("ClientHeight", [](TForm* f, const TDfmValue& v) { f->SetClientHeight(v.AsInt()); })
      .Prop("Visible",
            [](TForm*, const TDfmValue& v) {
              // Stands in for the Visible of TControl: False passes without touching the form, and
              // True is refused.
              if (v.AsBoolean()) v.Fail("a form is shown by the application, not by its definition");
            })
      .Prop("BorderStyle",
            [](TForm* f, const TDfmValue& v) {
              // The unqualified bsNone and bsSingle are those of TFormBorderStyle. TEdit's border
              // style has two enumerators with the same names, which is why its table has to
              // qualify them.
              f->SetBorderStyle(EnumValue<TFormBorderStyle>(v, {{"bsNone", bsNone},
                                                                {"bsSingle", bsSingle},
                                                                {"bsSizeable", bsSizeable},
                                                                {"bsDialog", bsDialog},
                                                                {"bsToolWindow", bsToolWindow},
                                                                {"bsSizeToolWin", bsSizeToolWin}}));
            })
      .Prop("BorderIcons",
            [](TForm* f, const TDfmValue& v) {
              // Built up from empty and set as a whole: [biSystemMenu, biMinimize] leaves out
              // maximize and help, [] leaves no icon, and a name given twice counts once. An
              // unknown name fails before the form is changed.
              std::set<TBorderIcon> icons;
              for (const String& name : v.AsSet()) {
                if (name == "biSystemMenu")
                  icons.insert(biSystemMenu);
                else if (name == "biMinimize")
                  icons.insert(biMinimize);
                else if (name == "biMaximize")
                  icons.insert(biMaximize);
                else if (name == "biHelp")
                  icons.insert(biHelp);
                else
                  v.Fail("unknown border icon " + name);
              }
              f->SetBorderIcons(icons);
            })
      .Prop("Position",
            [](TForm* f, const TDfmValue& v) {
              f->SetPosition(EnumValue<TPosition>(v, {{"poDesigned", poDesigned},
                                                      {"poDefault", poDefault},
                                                      {"poDefaultPosOnly", poDefaultPosOnly},
                                                      {"poDefaultSizeOnly", poDefaultSizeOnly},
                                                      {"poScreenCenter", poScreenCenter},
                                                      {"poDesktopCenter", poDesktopCenter},
                                                      {"poMainFormCenter", poMainFormCenter},
                                                      {"poOwnerFormCenter", poOwnerFormCenter}}));
            })
      .Prop("Icon.Resource", [](TForm* f, const TDfmValue& v) { f->Icon()->LoadFromResource(v.AsString()); })
      .Event("OnCreate", &TForm::OnCreate)
      .Event("OnClose", &TForm::OnClose)
      .Event("OnShow", &TForm::OnShow)
      // Sizes are pixels and never rescaled: these designer settings change nothing.
      .Ignore("PixelsPerInch")
      .Ignore("TextHeight")
      .Ignore("OldCreateOrder")
      .Ignore("Scaled")
      .Ignore("FormStyle")
      .Ignore("KeyPreview");
}

// Registers the edits, memos, buttons, labels and lists. Their ancestors are registered by
// RegisterControlClasses, so both functions have to run before a definition with these controls is
// read.
void RegisterStdCtrls() {
  RegisterComponentClass<TEdit>("TEdit", "TWinControl")
      .Prop("Text", &TEdit::SetText)
      .Prop("ReadOnly", &TEdit::SetReadOnly)
      .Prop("MaxLength", &TEdit::SetMaxLength)
      .Prop("BevelKind",
            [](TEdit* e, const TDfmValue& v) {
              e->SetBevelKind(EnumValue<TBevelKind>(
                  v, {{"bkNone", bkNone}, {"bkTile", bkTile}, {"bkSoft", bkSoft}, {"bkFlat", bkFlat}}));
            })
      .Prop("BorderStyle",
            [](TEdit* e, const TDfmValue& v) {
              e->SetBorderStyle(
                  EnumValue<TBorderStyle>(v, {{"bsNone", TBorderStyle::bsNone}, {"bsSingle", TBorderStyle::bsSingle}}));
            })
      .Ignore("AutoSize")
      .Event("OnChange", &TEdit::OnChange);

  using M = TCustomMemo;
  // Holds what TMemo and TRichEdit share, so a property added here reaches both.
  RegisterAbstractClass<M>("TCustomMemo", "TWinControl")
      .Lines("Lines.Strings", &M::Lines)
      .Prop("ReadOnly", [](M* m, const TDfmValue& v) { m->SetReadOnly(v.AsBoolean()); })
      .Prop("WordWrap", [](M* m, const TDfmValue& v) { m->SetWordWrap(v.AsBoolean()); })
      .Prop("WantReturns", [](M* m, const TDfmValue& v) { m->SetWantReturns(v.AsBoolean()); })
      .Prop(
          "ScrollBars",
          [](M* m, const TDfmValue& v) {
            // ScrollBars and WordWrap may come in either order: SetScrollBars applies the stored
            // wrap setting again, and SetWordWrap looks at the stored scroll bars. With ssBoth and
            // WordWrap = True the text stays unwrapped either way.
            m->SetScrollBars(EnumValue<TScrollStyle>(
                v,
                {{"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth}}));
          })
      .Ignore("HideSelection")
      .Event("OnChange", &M::OnChange);
  RegisterComponentClass<TMemo>("TMemo", "TCustomMemo");

  // Setting Default to True also takes the mark from the owner's other buttons, so when two
  // buttons of a form ask for it, the one set later keeps it.
  RegisterComponentClass<TButton>("TButton", "TWinControl")
      .Prop("Caption", &TButton::SetCaption)
      .Prop("Default", &TButton::SetDefault)
      .Ignore("ModalResult");

  // Caption, AutoSize and WordWrap each make the label fit itself again, so with AutoSize on, a
  // size set earlier can be replaced.
  RegisterComponentClass<TLabel>("TLabel", "TControl")
      .Prop("Caption", &TLabel::SetCaption)
      .Prop("AutoSize", &TLabel::SetAutoSize)
      .Prop("Transparent", &TLabel::SetTransparent)
      .Prop("WordWrap", &TLabel::SetWordWrap);

  RegisterComponentClass<TComboBox>("TComboBox", "TWinControl")
      .Prop("Style",
            [](TComboBox* c, const TDfmValue& v) {
              c->SetStyle(EnumValue<TComboBoxStyle>(
                  v, {{"csDropDown", csDropDown}, {"csSimple", csSimple}, {"csDropDownList", csDropDownList}}));
            })
      .Lines("Items.Strings", &TComboBox::Items)
      .Setter("ItemIndex",
              [](TComponent* c, const TDfmValue& v, TFormLoader& loader) {
                // An index beyond the present items selects nothing, so an ItemIndex of 2 set on a
                // still empty box would be lost; it therefore waits until loading is done. The
                // number is read now and captured by value, because the closure runs after this
                // call has ended.
                auto* box = static_cast<TComboBox*>(c);
                int index = v.AsInt();
                loader.AfterLoad([box, index] { box->SetItemIndex(index); });
              })
      .Setter("Text",
              [](TComponent* c, const TDfmValue& v, TFormLoader& loader) {
                auto* box = static_cast<TComboBox*>(c);
                String text = v.AsString();
                loader.AfterLoad([box, text] {
                  // The style is asked for inside the closure, when it has been read whatever its
                  // place in the definition. A drop-down list has no field to type in, so its Text
                  // is dropped and the choice made by ItemIndex stands.
                  if (box->Style() != csDropDownList) box->SetText(text);
                });
              })
      .Prop("Sorted",
            [](TComboBox*, const TDfmValue& v) {
              // False passes and does nothing; True is refused, because the list would otherwise
              // appear in the order of its items without any notice.
              if (v.AsBoolean()) v.Fail("sorted lists are not supported");
            })
      .Ignore("DropDownCount")
      .Ignore("ItemHeight")
      .Event("OnChange", &TComboBox::OnChange)
      .Event("OnSelect", &TComboBox::OnSelect);

  RegisterComponentClass<TListBox>("TListBox", "TWinControl")
      .Lines("Items.Strings", &TListBox::Items)
      .Prop("ItemHeight", &TListBox::SetItemHeight)
      .Setter("ItemIndex",
              [](TComponent* c, const TDfmValue& v, TFormLoader& loader) {
                auto* list = static_cast<TListBox*>(c);
                // Deferred like the combo box's index: for a row that does not exist yet,
                // SetItemIndex would clear the choice instead.
                int index = v.AsInt();
                loader.AfterLoad([list, index] { list->SetItemIndex(index); });
              })
      .Prop("Sorted", [](TListBox*, const TDfmValue& v) {
        if (v.AsBoolean()) v.Fail("sorted lists are not supported");
      });

  RegisterComponentClass<TGroupBox>("TGroupBox", "TWinControl").Prop("Caption", &TGroupBox::SetCaption);
}

// Registers the page control with its sheets, the status bar and the rich edit. TRichEdit has
// TCustomMemo as its parent, so RegisterStdCtrls has to have run too before a rich edit is read.
void RegisterComCtrls() {
  // ActivePage names another component instead of holding a plain value, so it is bound with Ref
  // and not with Prop.
  RegisterComponentClass<TPageControl>("TPageControl", "TWinControl")
      .Ref("ActivePage", &TPageControl::SetActivePage)
      .Prop("Style",
            [](TPageControl* p, const TDfmValue& v) {
              p->SetStyle(EnumValue<TTabStyle>(
                  v, {{"tsTabs", tsTabs}, {"tsButtons", tsButtons}, {"tsFlatButtons", tsFlatButtons}}));
            })
      .Ignore("MultiLine")
      .Event("OnChange", &TPageControl::OnChange);

  RegisterComponentClass<TTabSheet>("TTabSheet", "TWinControl")
      .Prop("Caption", &TTabSheet::SetCaption)
      .Prop("TabVisible", &TTabSheet::SetTabVisible)
      .Ignore("ImageIndex");

  RegisterComponentClass<TStatusBar>("TStatusBar", "TWinControl")
      .Prop("Panels",
            [](TStatusBar* bar, const TDfmValue& v) {
              // The panels are rebuilt from the definition: those already there go, and one is
              // added for each item in the order given.
              bar->Panels()->Clear();
              for (const TDfmItem& item : v.AsItems()) {
                TStatusPanel* panel = bar->Panels()->Add();
                // Width and Text may come in any order, and a missing one leaves the new panel's
                // own value. Bevel and Style are accepted without effect; another name fails with
                // a message that names TStatusPanel, since panels are read here and not through a
                // registered class.
                for (const TDfmProperty& p : item.properties) {
                  if (p.name == "Width")
                    panel->SetWidth(p.value.AsInt());
                  else if (p.name == "Text")
                    panel->SetText(p.value.AsString());
                  else if (p.name != "Bevel" && p.name != "Style")
                    p.value.Fail("TStatusPanel has no property " + p.name);
                }
              }
            })
      .Ignore("SizeGrip");

  RegisterComponentClass<TRichEdit>("TRichEdit", "TCustomMemo").Ignore("Zoom").Ignore("PlainText");
}

void RegisterExtCtrls() {
  // Picture.Resource gives the name of a resource of the running program, so the definition itself
  // carries no picture data. A name that is not found raises EResNotFound.
  RegisterComponentClass<TImage>("TImage", "TControl")
      .Prop("Picture.Resource", [](TImage* i, const TDfmValue& v) { i->Picture()->LoadFromResource(v.AsString()); })
      .Prop("Center", &TImage::SetCenter)
      .Prop("Stretch", &TImage::SetStretch)
      .Prop("Proportional", &TImage::SetProportional)
      .Prop("AutoSize", &TImage::SetAutoSize)
      .Ignore("Transparent");

  // A timer hangs directly on TComponent, so its Left and Top fall to the ignored entries there
  // and it has no control properties such as Width or Font.
  RegisterComponentClass<TTimer>("TTimer", "TComponent")
      .Prop("Enabled", &TTimer::SetEnabled)
      .Prop("Interval", &TTimer::SetInterval)
      .Event("OnTimer", &TTimer::OnTimer);
}
