/*
 * Turns the text of a window definition into components on a form. The lexer cuts the text into
 * tokens and the parser builds the whole tree from them, so a syntax error stops the load before
 * the form is touched. The tree is then walked from the root down, with factories and property
 * setters taken from a class registry that is filled on first use. Values that name other
 * components wait in the TFormLoader until the tree is complete. Errors carry their line up to
 * ReadFormDefinition, which adds the source name.
 */
#include "DfmReader.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "Forms.h"
#include "Resources.h"
#include "SysUtils.h"
#include "Utf8.h"

// The registration functions of the units (each registers its classes once).
void RegisterControlClasses();
void RegisterStdCtrls();
void RegisterComCtrls();
void RegisterExtCtrls();
void RegisterDBGrids();
void RegisterWebBrowser();
void RegisterADOComponents();

namespace {

// A load error at a line of the definition.
class EDfmError : public Exception {
 public:
  // The line stays apart from the message so that ReadFormDefinition can put the source name and
  // line in front of the text.
  EDfmError(int line, const String& message) : Exception(message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// The map is built on the first call, so registration does not depend on the order in which
// globals of other units are initialised. Map entries stay in place as others are added, which
// keeps the references and pointers handed out by the lookup functions valid.
std::map<String, TComponentClass>& Registry() {
  static std::map<String, TComponentClass> registry;
  return registry;
}

void EnsureRegistered() {
  static bool done = false;
  if (done) return;
  // Set before the calls, so a registration function that looks up a class comes back here and
  // returns at once instead of recursing.
  done = true;
  RegisterControlClasses();
  RegisterStdCtrls();
  RegisterComCtrls();
  RegisterExtCtrls();
  RegisterDBGrids();
  RegisterWebBrowser();
  RegisterADOComponents();
}

String Lower(String text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // the bytes of UTF-8 text can be where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// ---- tokens ----

enum class Tok { End, Ident, Integer, Float, String, Symbol, Binary };

struct Token {
  Tok kind = Tok::End;
  String text;  // identifier, string value, symbol, binary digits
  long long integer = 0;
  double real = 0;
  int line = 1;
};

// Digits in `base` as a number; raises the load error when they do not fit.
unsigned long long ParseDigits(const String& digits, int base, int line) {
  unsigned long long value = 0;
  for (char c : digits) {
    // Callers pass only digits that fit the base. A letter counts from 10, so 'F' gives 5 + 10 =
    // 15.
    unsigned digit = std::isdigit(static_cast<unsigned char>(c)) ? static_cast<unsigned>(c - '0')
                                                                 : static_cast<unsigned>(std::tolower(c) - 'a' + 10);
    // Tested before multiplying, so the arithmetic can't overflow. In base 10, after
    // 922337203685477580 a digit 7 still passes and gives the largest signed 64-bit value, while 8
    // raises. Callers can therefore cast the result to long long and negate it.
    if (value > (0x7FFFFFFFFFFFFFFFull - digit) / static_cast<unsigned>(base))
      throw EDfmError(line, "number out of range");
    value = value * static_cast<unsigned>(base) + digit;
  }
  return value;
}

class Lexer {
 public:
  explicit Lexer(const String& text) : text_(text) {
    // A UTF-8 byte order mark is stepped over, as it would otherwise come out as symbols before
    // the first word.
    if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
  }

  // The first character after the blanks decides the token kind. At the end of the text each call
  // returns an End token, so the parser may look again without harm.
  Token Next() {
    SkipBlanks();
    Token token;
    token.line = line_;
    if (pos_ >= text_.size()) return token;
    char c = text_[pos_];
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t start = pos_;
      // Dots belong to the name, so Font.Height arrives as one token and matches the dotted key
      // under which its setter is registered.
      while (pos_ < text_.size() &&
             (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_' || text_[pos_] == '.'))
        ++pos_;
      token.kind = Tok::Ident;
      token.text = text_.substr(start, pos_ - start);
      return token;
    }
    // A sign starts a number only when a digit or $ follows it directly. Otherwise it falls
    // through to a symbol, which is how the + between two strings reaches StringExpression.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '$' ||
        ((c == '-' || c == '+') && pos_ + 1 < text_.size() &&
         (std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])) || text_[pos_ + 1] == '$')))
      return Number(token);
    if (c == '\'' || c == '#') return Text(token);
    if (c == '{') {
      ++pos_;
      size_t start = pos_;
      while (pos_ < text_.size() && text_[pos_] != '}') {
        // Line breaks inside the braces are counted here because SkipBlanks never sees them. The
        // error for a missing brace names the line where the data began.
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
      }
      if (pos_ >= text_.size()) throw EDfmError(token.line, "unterminated binary data");
      token.kind = Tok::Binary;
      token.text = text_.substr(start, pos_ - start);
      ++pos_;
      return token;
    }
    // Any other byte becomes a symbol of one character. Whether it is allowed at this place is
    // left to the parser.
    token.kind = Tok::Symbol;
    token.text = String(1, c);
    ++pos_;
    return token;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  Token Number(Token& token) {
    bool negative = false;
    // Either sign is consumed, but only a minus sets the flag.
    if (text_[pos_] == '-' || text_[pos_] == '+') negative = text_[pos_++] == '-';
    size_t start = pos_;
    if (text_[pos_] == '$') {
      ++pos_;
      start = pos_;
      while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
      if (pos_ == start) throw EDfmError(token.line, "bad hexadecimal number");
      token.kind = Tok::Integer;
      unsigned long long value = ParseDigits(text_.substr(start, pos_ - start), 16, token.line);
      // ParseDigits keeps the value within the signed range, so the negation fits: $FF gives 255
      // and -$10 gives -16.
      token.integer = negative ? -static_cast<long long>(value) : static_cast<long long>(value);
      return token;
    }
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    bool real = false;
    // A dot counts as a decimal point only when a digit follows. Exponents are not read: 1e5
    // becomes the integer 1 and then the name e5.
    if (pos_ + 1 < text_.size() && text_[pos_] == '.' && std::isdigit(static_cast<unsigned char>(text_[pos_ + 1]))) {
      real = true;
      ++pos_;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    String digits = text_.substr(start, pos_ - start);
    if (real) {
      token.kind = Tok::Float;
      if (digits.size() > 40) throw EDfmError(token.line, "number out of range");
      token.real = std::strtod(digits.c_str(), nullptr) * (negative ? -1 : 1);
    } else {
      token.kind = Tok::Integer;
      auto value = static_cast<long long>(ParseDigits(digits, 10, token.line));
      token.integer = negative ? -value : value;
    }
    return token;
  }

  // 'quoted' parts and #code characters, run together: 'a'#13#10'b'.
  Token Text(Token& token) {
    token.kind = Tok::String;
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\'') {
        ++pos_;
        while (true) {
          // A quoted part must close on its own line. Longer text is written as several parts
          // joined with +.
          if (pos_ >= text_.size() || text_[pos_] == '\n') throw EDfmError(token.line, "unterminated string");
          // Two quotes in a row stand for one and the string goes on, so 'it''s' yields it's. A
          // single quote closes this part, and the outer loop then looks for another part directly
          // behind it.
          if (text_[pos_] == '\'') {
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
              token.text += '\'';
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          token.text += text_[pos_++];
        }
      } else if (c == '#') {
        ++pos_;
        size_t start = pos_;
        bool hex = pos_ < text_.size() && text_[pos_] == '$';
        // Moves past the $ so that the empty check below sees only digits: #$D and #13 give the
        // same character, a bare #$ raises.
        if (hex) start = ++pos_;
        while (pos_ < text_.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text_[pos_]))
                                           : std::isdigit(static_cast<unsigned char>(text_[pos_]))))
          ++pos_;
        if (pos_ == start) throw EDfmError(token.line, "bad character code");
        unsigned long long code = ParseDigits(text_.substr(start, pos_ - start), hex ? 16 : 10, token.line);
        // Values above the Unicode range and surrogates have no UTF-8 form. A character beyond the
        // 16-bit range is therefore written as one code, not as a pair.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) throw EDfmError(token.line, "bad character code");
        utf8::Append(token.text, static_cast<char32_t>(code));
      } else {
        break;
      }
    }
    return token;
  }

  // Held by reference, so the text must outlive the lexer. ReadFormDefinition uses its parser
  // within one expression, while the text is alive.
  const String& text_;
  size_t pos_ = 0;
  int line_ = 1;
};

// ---- the syntax tree ----

struct DfmObject {
  String name;
  String className;
  // The line of the word 'object', reported when the class is unknown or the name is taken.
  int line = 0;
  std::vector<TDfmProperty> properties;
  std::vector<DfmObject> children;
};

class Parser {
 public:
  // Reads the first token at once. From then on token_ is the next token not yet consumed, and
  // each parsing method leaves it just behind what it has read.
  explicit Parser(const String& text) : lexer_(text) { Advance(); }

  DfmObject Root() {
    DfmObject root = Object();
    if (token_.kind != Tok::End) throw EDfmError(token_.line, "text after the final 'end'");
    return root;
  }

 private:
  void Advance() { token_ = lexer_.Next(); }
  bool IsSymbol(const char* s) const { return token_.kind == Tok::Symbol && token_.text == s; }
  // Compares without regard to case, so END closes an object too. The word passed in must be
  // lower-case.
  bool IsWord(const char* w) const { return token_.kind == Tok::Ident && Lower(token_.text) == w; }
  void Expect(const char* s) {
    if (!IsSymbol(s)) throw EDfmError(token_.line, String("'") + s + "' expected");
    Advance();
  }
  String Ident() {
    if (token_.kind != Tok::Ident) throw EDfmError(token_.line, "name expected");
    String text = token_.text;
    Advance();
    return text;
  }

  DfmObject Object() {
    if (!IsWord("object")) throw EDfmError(token_.line, "'object' expected");
    // Bounds the recursion here and later in CreateChildren, which follows the same nesting. The
    // root counts as 1, so 100 levels pass and the next one raises. The count is not restored on
    // an error because that ends the parse.
    if (++depth_ > kMaxDepth) throw EDfmError(token_.line, "objects nested too deeply");
    DfmObject object;
    object.line = token_.line;
    Advance();
    object.name = Ident();
    Expect(":");
    object.className = Ident();
    while (!IsWord("end")) {
      // Checked first so that a text that breaks off is reported as a missing 'end' and not as a
      // missing name.
      if (token_.kind == Tok::End) throw EDfmError(token_.line, "'end' expected");
      if (IsWord("object"))
        object.children.push_back(Object());
      else
        object.properties.push_back(Property());
    }
    Advance();
    --depth_;
    return object;
  }

  TDfmProperty Property() {
    TDfmProperty property;
    property.name = Ident();
    Expect("=");
    property.value = Value();
    return property;
  }

  TDfmValue Value() {
    int line = token_.line;
    switch (token_.kind) {
      case Tok::Integer: {
        TDfmValue v = TDfmValue::Make(TDfmValue::Kind::Integer, line);
        v.integer_ = token_.integer;
        // The float copy lets AsFloat return float_ for integers as well.
        v.float_ = static_cast<double>(token_.integer);
        Advance();
        return v;
      }
      case Tok::Float: {
        TDfmValue v = TDfmValue::Make(TDfmValue::Kind::Float, line);
        v.float_ = token_.real;
        Advance();
        return v;
      }
      case Tok::String: {
        TDfmValue v = TDfmValue::Make(TDfmValue::Kind::String, line);
        v.text_ = StringExpression();
        return v;
      }
      case Tok::Ident: {
        TDfmValue v = TDfmValue::Make(TDfmValue::Kind::Ident, line);
        v.text_ = Ident();
        return v;
      }
      case Tok::Binary:
        throw EDfmError(line, "binary data is not supported (name a resource instead)");
      case Tok::Symbol:
        if (IsSymbol("[")) return Set(line);
        if (IsSymbol("(")) return List(line);
        if (IsSymbol("<")) return Collection(line);
        // A symbol that opens no value is reported like any other token that can't start one.
        [[fallthrough]];
      default:
        throw EDfmError(line, "value expected");
    }
  }

  String StringExpression() {
    String text = token_.text;
    Advance();
    // Only + joins strings. In a list, strings without it stay separate: ( 'a' 'b' + 'c' ) gives
    // the two entries a and bc.
    while (IsSymbol("+")) {
      Advance();
      if (token_.kind != Tok::String) throw EDfmError(token_.line, "string expected after '+'");
      text += token_.text;
      Advance();
    }
    return text;
  }

  TDfmValue Set(int line) {
    TDfmValue v = TDfmValue::Make(TDfmValue::Kind::Set, line);
    Advance();
    // An empty set is accepted, and so is a comma before the closing bracket: [a, ] holds one
    // name.
    while (!IsSymbol("]")) {
      v.names_.push_back(Ident());
      if (IsSymbol(","))
        Advance();
      else if (!IsSymbol("]"))
        throw EDfmError(token_.line, "',' or ']' expected");
    }
    Advance();
    return v;
  }

  TDfmValue List(int line) {
    TDfmValue v = TDfmValue::Make(TDfmValue::Kind::List, line);
    Advance();
    while (!IsSymbol(")")) {
      // The end of the text is not a string either, so an unclosed list raises here instead of
      // looping.
      if (token_.kind != Tok::String) throw EDfmError(token_.line, "string expected in a list");
      v.names_.push_back(StringExpression());
    }
    Advance();
    return v;
  }

  TDfmValue Collection(int line) {
    TDfmValue v = TDfmValue::Make(TDfmValue::Kind::Collection, line);
    Advance();
    while (!IsSymbol(">")) {
      if (!IsWord("item")) throw EDfmError(token_.line, "'item' expected");
      Advance();
      TDfmItem item;
      while (!IsWord("end")) {
        if (token_.kind == Tok::End) throw EDfmError(token_.line, "'end' expected");
        item.properties.push_back(Property());
      }
      Advance();
      v.items_.push_back(std::move(item));
    }
    Advance();
    return v;
  }

  static constexpr int kMaxDepth = 100;
  Lexer lexer_;
  Token token_;
  int depth_ = 0;
};

// ---- applying ----

void ApplyProperty(const String& className, TComponent* component, const TDfmProperty& property, TFormLoader& loader) {
  // The search starts from the class name given by the caller, not from the C++ type of the
  // component.
  const TPropertySetter* setter = FindPropertySetter(className, property.name);
  if (!setter) throw EDfmError(property.value.Line(), className + " has no property " + property.name);
  try {
    (*setter)(component, property.value, loader);
  } catch (const EDfmError&) {
    // An error that already has its line passes unchanged. Any other standard exception gets the
    // line of the value and the name of the property.
    throw;
  } catch (const std::exception& failure) {
    throw EDfmError(property.value.Line(), property.name + ": " + failure.what());
  }
}

void CreateChildren(const DfmObject& object, TForm* form, TWinControl* parent, TFormLoader& loader) {
  for (const DfmObject& child : object.children) {
    const TComponentClass* cls = FindComponentClass(child.className);
    // An entry without a factory is a property set shared by other classes and can't be created
    // itself.
    if (!cls || !cls->factory) throw EDfmError(child.line, "unknown class " + child.className);
    if (form->FindComponent(child.name)) throw EDfmError(child.line, "a second component named " + child.name);
    // The form owns the component at every depth, while the visual parent follows the nesting.
    // Names must thus be unique in the whole form, not just among siblings.
    TComponent* component = cls->factory(form);
    component->SetName(child.name);
    // The parent is set before the properties, so setters run on a control that is already in
    // place. Components that are not controls skip this.
    if (auto* control = dynamic_cast<TControl*>(component)) control->SetParent(parent);
    for (const TDfmProperty& property : child.properties) ApplyProperty(child.className, component, property, loader);
    auto* container = dynamic_cast<TWinControl*>(component);
    // A component that can't hold controls passes on its own parent, so controls nested in it land
    // in the nearest enclosing container.
    CreateChildren(child, form, container ? container : parent, loader);
    // Runs once the children have their properties, inner containers before outer ones. The form
    // itself follows at the end of ReadFormDefinition.
    if (container) container->Realign();
  }
}

}  // namespace

// ---- TDfmValue ----

TDfmValue TDfmValue::Make(Kind kind, int line) {
  TDfmValue v;
  v.kind_ = kind;
  v.line_ = line;
  return v;
}

// EDfmError is local to this file, so setters registered in other units raise a load error with a
// line through this method.
void TDfmValue::Fail(const String& message) const { throw EDfmError(line_, message); }

long long TDfmValue::AsInteger() const {
  if (kind_ != Kind::Integer) Fail("integer expected");
  return integer_;
}
int TDfmValue::AsInt() const {
  long long value = AsInteger();
  // Refuses instead of cutting off bits: $FFFFFFFF is 4294967295 and raises, it does not become
  // -1.
  if (value < INT32_MIN || value > INT32_MAX) Fail("number out of range");
  return static_cast<int>(value);
}
double TDfmValue::AsFloat() const {
  if (kind_ != Kind::Integer && kind_ != Kind::Float) Fail("number expected");
  return float_;
}
bool TDfmValue::AsBoolean() const {
  // Only the bare word counts, in any case. A quoted 'True' is a string and raises.
  if (kind_ == Kind::Ident) {
    String word = Lower(text_);
    if (word == "true") return true;
    if (word == "false") return false;
  }
  Fail("True or False expected");
}
const String& TDfmValue::AsString() const {
  if (kind_ != Kind::String) Fail("string expected");
  return text_;
}
const String& TDfmValue::AsIdent() const {
  if (kind_ != Kind::Ident) Fail("name expected");
  return text_;
}
const std::vector<String>& TDfmValue::AsSet() const {
  // Sets and string lists share names_, so the kind check is what keeps one from being read as the
  // other.
  if (kind_ != Kind::Set) Fail("set expected");
  return names_;
}
std::vector<String> TDfmValue::AsStrings() const {
  if (kind_ != Kind::List) Fail("list of strings expected");
  return names_;
}
const std::vector<TDfmItem>& TDfmValue::AsItems() const {
  if (kind_ != Kind::Collection) Fail("collection expected");
  return items_;
}

// ---- TFormLoader ----

const std::any* TFormLoader::FindHandler(const String& name, const TDfmValue& where) const {
  const std::any* handler = form_->FindHandler(name);
  // Fail does not return, so the caller gets a non-null pointer and has only the event type left
  // to check.
  if (!handler) where.Fail("no handler named " + name + " in " + form_->ClassName());
  return handler;
}

void TFormLoader::Reference(const String& name, const TDfmValue& where, std::function<void(TComponent*)> set) {
  // The value is stored as a copy, so a name that can't be resolved later is still reported at its
  // own line.
  references_.push_back({name, where, std::move(set)});
}

void TFormLoader::ResolveReferences() {
  for (const PendingReference& reference : references_) {
    // The form can be a target as well. Its name is compared first, which relies on
    // ReadFormDefinition having set it before.
    TComponent* target = reference.name == form_->Name() ? form_ : form_->FindComponent(reference.name);
    if (!target) reference.where.Fail("no component named " + reference.name);
    try {
      reference.set(target);
    } catch (const EDfmError&) {
      throw;
    } catch (const std::exception& failure) {
      reference.where.Fail(failure.what());
    }
  }
  references_.clear();
  // The list is moved out before it runs, so an action that calls AfterLoad adds to a fresh list
  // and does not disturb this loop.
  std::vector<std::function<void()>> actions = std::move(afterLoad_);
  afterLoad_.clear();
  for (const auto& action : actions) action();
}

// ---- registry ----

TComponentClass& RegisterClassEntry(const String& className, const String& baseClassName) {
  // Creates the entry or reuses the existing one. Registering a name again replaces the base but
  // keeps the properties already there.
  TComponentClass& entry = Registry()[className];
  entry.name = className;
  entry.baseName = baseClassName;
  return entry;
}

const TComponentClass* FindComponentClass(const String& className) {
  EnsureRegistered();
  auto found = Registry().find(className);
  return found == Registry().end() ? nullptr : &found->second;
}

const TPropertySetter* FindPropertySetter(const String& className, const String& property) {
  EnsureRegistered();
  String name = className;
  // The class itself is searched before its bases, so its own setter wins over an inherited one.
  // The limit of 32 steps ends the walk even if base names form a circle.
  for (int depth = 0; depth < 32 && !name.empty(); ++depth) {
    auto cls = Registry().find(name);
    // A base name that was never registered ends the search as if the property did not exist.
    if (cls == Registry().end()) return nullptr;
    auto found = cls->second.properties.find(property);
    if (found != cls->second.properties.end()) return &found->second;
    name = cls->second.baseName;
  }
  return nullptr;
}

void ReadFormDefinition(TForm* form, const String& text, const String& sourceName) {
  EnsureRegistered();
  try {
    DfmObject root = Parser(text).Root();
    // The form's class is compared without regard to case, whereas the classes of its components
    // must match the registry exactly.
    if (Lower(root.className) != Lower(form->ClassName()))
      throw EDfmError(root.line, "the definition is of " + root.className + ", not of " + form->ClassName());
    form->SetName(root.name);
    TFormLoader loader(form);
    // The form's properties are looked up under TForm, so a form class such as TForm1 needs no
    // registry entry.
    for (const TDfmProperty& property : root.properties) ApplyProperty("TForm", form, property, loader);
    CreateChildren(root, form, form, loader);
    // Must come after CreateChildren, since a reference may name a component that stands further
    // down in the definition.
    loader.ResolveReferences();
    form->Realign();
  } catch (const EDfmError& failure) {
    throw Exception(sourceName + " line " + IntToStr(failure.Line()) + ": " + failure.Message());
  }
}

void LoadFormFromResource(TForm* form) {
  String name = form->ClassName();
  String upper;
  // The resource is looked up in upper case, TFORM1 for TForm1, while messages keep the spelling
  // of the class.
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const ResourceBlock* block = FindModuleResource(upper, "DFM");
  if (!block) throw EResNotFound("Resource " + upper + " not found");
  // The block is copied by its size, so the data needs no terminating zero.
  ReadFormDefinition(form, String(reinterpret_cast<const char*>(block->data), block->size), name + ".dfm");
}
