// The window-definition reader and its class registry.
//
// A window definition (Unit1.dfm, UTF-8) is text in the form-definition syntax:
//
//   object Form1: TForm1
//     Caption = 'Osmyra'
//     ClientWidth = 619
//     Font.Height = -13
//     Font.Name = '宋体'
//     OnCreate = FormCreate
//     object Button_Search: TButton
//       Left = 270
//       Caption = '搜索'
//       OnClick = Button_SearchClick
//     end
//     object Memo1: TMemo
//       Lines.Strings = (
//         '第一行'
//         'it''s ' + 'joined')
//     end
//     object StatusBar1: TStatusBar
//       Panels = <
//         item
//           Width = 300
//         end>
//     end
//   end
//
// Values: integers (also $hex and negative), floats, 'strings' ('' is a quote, #13 a character
// code, + joins), identifiers (True, False, alTop, clGreen, handler and component names), sets
// [a, b], string lists ( 'a' 'b' ) and collections < item ... end >. Pictures name a resource of
// the program (`Picture.Resource = 'IMAGE1'`, type "PNG" or "JPEG") instead of carrying data.
// Everything not listed is an error: an unknown class, property, handler or component name
// stops the load with an Exception naming the line.
//
// Registering a component class (once, from the unit's registration function, see below):
//
//   RegisterComponentClass<TADOQuery>("TADOQuery")
//       .Prop("CursorType", [](TADOQuery* q, const TDfmValue& v) {
//         if (v.AsIdent() != "ctStatic") v.Fail("unsupported cursor type");
//         q->SetCursorType(ctStatic); })
//       .Lines("SQL.Strings", &TADOQuery::SQL)
//       .Ref("Connection", &TADOQuery::SetConnection);   // resolved after every component exists
//
//   RegisterComponentClass<TDBGrid>("TDBGrid", "TWinControl")  // inherits TWinControl's properties
//       .Ref("DataSource", &TDBGrid::SetDataSource)
//       .Prop("ReadOnly", &TDBGrid::SetReadOnly)                  // setters of String, int, bool
//       .Event("OnCellClick", &TDBGrid::OnCellClick);             // any std::function member
//
// The class must be constructible as `new T(owner)`. A TControl is placed in the enclosing
// windowed control of the definition before its properties are set. Non-visual classes take
// "TComponent" as their base: it reads the designer's Left and Top (no effect) and Tag.
//
// Where registrations run: every unit of the vcl library has one function that the reader calls
// once before the first load: RegisterStdCtrls(), RegisterComCtrls(), ...; the units of the
// grid, the web view and the ADO components provide `void RegisterDBGrids()`,
// `void RegisterWebBrowser()` and `void RegisterADOComponents()`.
//
// How a form class binds its members and handlers: see TForm in Forms.h.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "Classes.h"

class TForm;
class TFormLoader;
struct TDfmItem;

// One property value of a definition.
class TDfmValue {
 public:
  enum class Kind { Integer, Float, String, Ident, Set, List, Collection };

  Kind GetKind() const { return kind_; }
  int Line() const { return line_; }

  // Each accessor raises the load error "<line>: ... expected" when the value has another kind.
  long long AsInteger() const;
  int AsInt() const;       // also raises when the value does not fit an int
  double AsFloat() const;  // an integer also reads as a float
  bool AsBoolean() const;  // True / False
  const String& AsString() const;
  const String& AsIdent() const;
  const std::vector<String>& AsSet() const;      // the identifiers of [a, b]
  std::vector<String> AsStrings() const;         // a list of strings ( 'a' 'b' )
  const std::vector<TDfmItem>& AsItems() const;  // the items of < item ... end >

  // Raises the load error `message` for this value's line.
  [[noreturn]] void Fail(const String& message) const;

  // For the reader.
  static TDfmValue Make(Kind kind, int line);
  long long integer_ = 0;
  double float_ = 0;
  String text_;                  // String, Ident
  std::vector<String> names_;    // Set; List (strings)
  std::vector<TDfmItem> items_;  // Collection

 private:
  Kind kind_ = Kind::Integer;
  int line_ = 0;
};

struct TDfmProperty {
  String name;  // dotted: "Font.Name", "Lines.Strings"
  TDfmValue value;
};

struct TDfmItem {
  std::vector<TDfmProperty> properties;
};

// The state of one load: handlers, references, errors.
class TFormLoader {
 public:
  TForm* Form() const { return form_; }

  // The handler the form registered under `name`, as event type F (a std::function). Raises
  // the load error when there is none or its parameter list does not fit.
  template <class F>
  F Handler(const String& name, const TDfmValue& where) const {
    const std::any* found = FindHandler(name, where);
    if (const F* handler = std::any_cast<F>(found)) return *handler;
    where.Fail("handler '" + name + "' does not fit this event");
  }

  // Runs `set` with the component named `name` once every component of the definition exists.
  void Reference(const String& name, const TDfmValue& where, std::function<void(TComponent*)> set);

  // Runs `action` after every reference is resolved (a list's ItemIndex once its items exist).
  void AfterLoad(std::function<void()> action) { afterLoad_.push_back(std::move(action)); }

  // For the reader.
  explicit TFormLoader(TForm* form) : form_(form) {}
  void ResolveReferences();

 private:
  const std::any* FindHandler(const String& name, const TDfmValue& where) const;
  struct PendingReference {
    String name;
    TDfmValue where;
    std::function<void(TComponent*)> set;
  };
  TForm* form_;
  std::vector<PendingReference> references_;
  std::vector<std::function<void()>> afterLoad_;
};

using TPropertySetter = std::function<void(TComponent* component, const TDfmValue& value, TFormLoader& loader)>;
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

// A registered class: how to make one and how to set each property it reads.
struct TComponentClass {
  String name;
  String baseName;  // properties not found here are looked up in the base ("" = none)
  TComponentFactory factory;
  std::map<String, TPropertySetter> properties;
};

// The registry (one per program). Finds classes and properties by exact name.
TComponentClass& RegisterClassEntry(const String& className, const String& baseClassName);
const TComponentClass* FindComponentClass(const String& className);
// The setter of `property` in `className` or its bases, or nullptr.
const TPropertySetter* FindPropertySetter(const String& className, const String& property);

// Typed registration helper returned by RegisterComponentClass<T>.
template <class T>
class TClassRegistration {
 public:
  explicit TClassRegistration(TComponentClass& entry) : entry_(entry) {}

  // A property with a free-form setter.
  template <class F>
  requires std::is_invocable_v<F, T*, const TDfmValue&> TClassRegistration& Prop(const String& name, F set) {
    entry_.properties[name] = [set](TComponent* c, const TDfmValue& v, TFormLoader&) { set(Cast(c, v), v); };
    return *this;
  }
  // A property with a member setter taking a String, an integer type or bool.
  template <class C, class Arg>
  TClassRegistration& Prop(const String& name, void (C::*setter)(Arg)) {
    using A = std::remove_cvref_t<Arg>;
    entry_.properties[name] = [setter](TComponent* c, const TDfmValue& v, TFormLoader&) {
      T* self = Cast(c, v);
      if constexpr (std::is_same_v<A, bool>)
        (self->*setter)(v.AsBoolean());
      else if constexpr (std::is_unsigned_v<A>) {
        int value = v.AsInt();
        if (value < 0) v.Fail("a negative number here");
        (self->*setter)(static_cast<A>(value));
      } else if constexpr (std::is_integral_v<A>)
        (self->*setter)(static_cast<A>(v.AsInt()));
      else if constexpr (std::is_floating_point_v<A>)
        (self->*setter)(static_cast<A>(v.AsFloat()));
      else
        (self->*setter)(v.AsString());
    };
    return *this;
  }
  // A property whose value names a handler; `member` is the event member (a std::function).
  template <class C, class F>
  TClassRegistration& Event(const String& name, F C::*member) {
    entry_.properties[name] = [member](TComponent* c, const TDfmValue& v, TFormLoader& loader) {
      Cast(c, v)->*member = loader.template Handler<F>(v.AsIdent(), v);
    };
    return *this;
  }
  // A property whose value names another component of the window (set after all exist).
  template <class C, class U>
  TClassRegistration& Ref(const String& name, void (C::*setter)(U*)) {
    entry_.properties[name] = [setter](TComponent* c, const TDfmValue& v, TFormLoader& loader) {
      T* self = Cast(c, v);
      loader.Reference(v.AsIdent(), v, [self, setter, v](TComponent* target) {
        U* typed = dynamic_cast<U*>(target);
        if (!typed) v.Fail("'" + v.AsIdent() + "' has the wrong class");
        (self->*setter)(typed);
      });
    };
    return *this;
  }
  // A string list property ("Items.Strings"): the lines replace the list's content.
  template <class C, class L>
  TClassRegistration& Lines(const String& name, L* (C::*getter)() const) {
    entry_.properties[name] = [getter](TComponent* c, const TDfmValue& v, TFormLoader&) {
      (Cast(c, v)->*getter)()->Assign(v.AsStrings());
    };
    return *this;
  }
  // A property that is accepted and has no effect here (designer bookkeeping such as TabOrder).
  TClassRegistration& Ignore(const String& name) {
    entry_.properties[name] = [](TComponent*, const TDfmValue&, TFormLoader&) {};
    return *this;
  }
  // The full setter form.
  TClassRegistration& Setter(const String& name, TPropertySetter set) {
    entry_.properties[name] = std::move(set);
    return *this;
  }

 private:
  static T* Cast(TComponent* c, const TDfmValue& v) {
    T* self = dynamic_cast<T*>(c);
    if (!self) v.Fail("property does not belong to this class");
    return self;
  }
  TComponentClass& entry_;
};

// Registers class `className` (made with `new T(owner)`), inheriting the properties of
// `baseClassName` ("" for none); returns a helper to register its properties.
template <class T>
TClassRegistration<T> RegisterComponentClass(const String& className, const String& baseClassName = "") {
  TComponentClass& entry = RegisterClassEntry(className, baseClassName);
  if constexpr (std::is_constructible_v<T, TComponent*>)
    entry.factory = [](TComponent* owner) -> TComponent* { return new T(owner); };
  return TClassRegistration<T>(entry);
}
// Registers a property set shared by several classes (e.g. "TControl") that is never created.
template <class T>
TClassRegistration<T> RegisterAbstractClass(const String& className, const String& baseClassName = "") {
  return TClassRegistration<T>(RegisterClassEntry(className, baseClassName));
}

// Reads the definition `text` into `form`: creates its components under their names (owned by
// the form), sets every property, binds events to the form's registered handlers and resolves
// references. Raises Exception ("<name>.dfm line N: ...") on any error; `sourceName` names the
// definition in messages.
void ReadFormDefinition(TForm* form, const String& text, const String& sourceName = "definition");

// Reads the form's definition from the program's resource of type "DFM" named like the form's
// class upper-cased ("TFORM1"). Raises EResNotFound when it is missing.
void LoadFormFromResource(TForm* form);
