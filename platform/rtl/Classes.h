// Components and string lists: what every window definition is made of.
//
// Properties follow one convention across the platform: a property `P` reads as `P()` and is
// written with `SetP(value)`; an indexed property `P[i]` reads as `P(i)`. Events are public
// members (`OnClick`) holding a bound handler or nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "FileDescriptor.h"
#include "System.h"

using TNotifyEvent = std::function<void(TObject* sender)>;

// The index check of every indexed list of the class library: raises E with the message
// "List index out of bounds (" + index + ")" unless 0 <= index < limit. An insertion position
// passes limit = count + 1.
template <class E = Exception>
void CheckListIndex(int index, int limit) {
  if (index < 0 || index >= limit) throw E("List index out of bounds (" + std::to_string(index) + ")");
}

// A named object owned by another component; an owner deletes what it owns, last created first.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  const String& Name() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }
  // The owned component of that name (exact spelling), or nullptr.
  TComponent* FindComponent(const String& name) const;

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

 private:
  void Remove(TComponent* child);

  TComponent* owner_;
  String name_;
  int tag_ = 0;
  std::vector<TComponent*> components_;
};

// An ordered list of text lines. `Text` joins the lines with CR LF, each line ending with one;
// setting it splits on CR LF, LF or CR.
class TStrings : public TObject {
 public:
  virtual int Count() const = 0;
  virtual String Strings(int index) const = 0;
  virtual void SetStrings(int index, const String& value) = 0;
  virtual void Insert(int index, const String& value) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  int Add(const String& value);
  void AddStrings(const std::vector<String>& lines);
  int IndexOf(const String& value) const;
  virtual String Text() const;
  virtual void SetText(const String& text);
  // Replaces the whole list in one change (one notification in observed lists).
  virtual void Assign(const std::vector<String>& lines);
  std::vector<String> ToVector() const;
};

// A list that holds its own lines; `OnChange` runs after every change.
class TStringList : public TStrings {
 public:
  TStringList() = default;
  int Count() const override { return static_cast<int>(lines_.size()); }
  String Strings(int index) const override { return lines_.at(index); }
  void SetStrings(int index, const String& value) override;
  void Insert(int index, const String& value) override;
  void Delete(int index) override;
  void Clear() override;
  void Assign(const std::vector<String>& lines) override;

  TNotifyEvent OnChange;

 private:
  void Changed();
  std::vector<String> lines_;
};

// File stream modes; only creating is carried out.
constexpr unsigned short fmCreate = 0xFF00;

// The class library's file stream, opened for writing a file anew.
class TFileStream : public TObject {
 public:
  // Creates the file at exactly `fileName` ("\\" separators become "/"; no other letter case is
  // taken), or empties it when it is there: a new empty file in either case. A symbolic link at
  // that name is never followed, and only a plain file of the user's own with no other name (no
  // hard link) is emptied; anything else there is left as it was. A new file gets `rights` as the
  // user's umask allows them; an existing one keeps its rights except those for others that
  // `rights` leaves out. Folders are never created.
  // Throws EFCreateError ("Cannot create file "<path>". <reason>") when the file cannot be made.
  TFileStream(const String& fileName, unsigned short mode, unsigned int rights = 0666);

  // Writes all `count` bytes in one request, continued where the system writes less.
  // Throws EWriteError "Stream write error" when a write makes no progress (the file keeps
  // what was written).
  void WriteBuffer(const void* buffer, std::size_t count);

 private:
  FileDescriptor handle_;
};
