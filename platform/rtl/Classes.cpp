/*
 * Implements owner-linked components and line lists. A component enters its owner's list on
 * construction and leaves it on destruction, so either side can be deleted first. The shared list
 * operations are built on virtual primitives such as Insert, Count and Strings, while the concrete
 * list keeps its lines in a vector and notifies only after the vector has been updated.
 */
#include "Classes.h"

#include <algorithm>
#include <stdexcept>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) {
    // The child is unlinked on both sides before the delete, so its destructor sees no owner and
    // does not call Remove on the list being emptied.
    TComponent* last = components_.back();
    components_.pop_back();
    last->owner_ = nullptr;
    delete last;
  }
  if (owner_) owner_->Remove(this);
}

void TComponent::Remove(TComponent* child) {
  components_.erase(std::remove(components_.begin(), components_.end(), child), components_.end());
}

TComponent* TComponent::FindComponent(const String& name) const {
  for (TComponent* c : components_)
    if (c->Name() == name) return c;
  return nullptr;
}

int TStrings::Add(const String& value) {
  Insert(Count(), value);
  return Count() - 1;
}

void TStrings::AddStrings(const std::vector<String>& lines) {
  for (const String& line : lines) Add(line);
}

int TStrings::IndexOf(const String& value) const {
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) == value) return i;
  return -1;
}

String TStrings::Text() const {
  String out;
  for (int i = 0; i < Count(); ++i) {
    out += Strings(i);
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(const String& text) {
  std::vector<String> lines;
  size_t i = 0;
  String line;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
    ++i;
  }
  // Only a non-empty remainder is added, so "a\r\nb\r\n" gives two lines, just as "a\r\nb" does;
  // "a\n\nb" still keeps its empty middle line.
  if (!line.empty()) lines.push_back(line);
  Assign(lines);
}

void TStrings::Assign(const std::vector<String>& lines) {
  Clear();
  for (const String& line : lines) Add(line);
}

std::vector<String> TStrings::ToVector() const {
  std::vector<String> out;
  for (int i = 0; i < Count(); ++i) out.push_back(Strings(i));
  return out;
}

void TStringList::Changed() {
  if (OnChange) OnChange(this);
}

void TStringList::SetStrings(int index, const String& value) {
  lines_.at(index) = value;
  Changed();
}

void TStringList::Insert(int index, const String& value) {
  // An index equal to Count() is valid here, unlike in Delete, because Add appends by inserting at
  // that position.
  if (index < 0 || index > Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  lines_.insert(lines_.begin() + index, value);
  Changed();
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

void TStringList::Assign(const std::vector<String>& lines) {
  lines_ = lines;
  Changed();
}
