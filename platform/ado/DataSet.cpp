/*
 * Holds the rows of a result in memory, moves a cursor over them and tells registered links about
 * openings, closings, moves and posted changes. Open fills rows and fields from Execute; a TField
 * keeps only its column index and reads or writes through the current record. Edits go to a copy
 * of the row, which Post compares, stores and puts back and Cancel drops. Data sets and data
 * sources point at each other, so both destructors undo the pairing.
 */
#include "DataSet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "SysUtils.h"

namespace {

[[noreturn]] void ClosedDataSet() { throw EDatabaseError("Cannot perform this operation on a closed dataset"); }

}  // namespace

String ComponentMessage(const TComponent* c, const String& message) {
  return c->Name().empty() ? message : c->Name() + ": " + message;
}

// ---- Variant ----

String Variant::ToString() const {
  switch (value_.index()) {
    case 1:
      return std::to_string(std::get<int64_t>(value_));
    case 2: {
      char text[32];
      // Fifteen significant digits hide binary rounding: the sum 0.1 + 0.2 gives "0.3".
      std::snprintf(text, sizeof text, "%.15g", std::get<double>(value_));
      return text;
    }
    case 3:
      return std::get<String>(value_);
    default:
      throw EVariantError("Could not convert variant of type (Null) into type (String)");
  }
}

int64_t Variant::ToInteger() const {
  switch (value_.index()) {
    case 1:
      return std::get<int64_t>(value_);
    case 2:
      // The fraction is cut toward zero: 2.9 gives 2, -2.9 gives -2.
      return static_cast<int64_t>(std::get<double>(value_));
    case 3: {
      const String& s = std::get<String>(value_);
      char* end = nullptr;
      long long v = std::strtoll(s.c_str(), &end, 10);
      // The whole text must be a number: "12a" stops at the a and raises. Empty text needs its own
      // test, because strtoll leaves end on the terminator there too.
      if (s.empty() || *end != '\0')
        throw EVariantError("Could not convert variant of type (String) into type (Integer)");
      return v;
    }
    default:
      throw EVariantError("Could not convert variant of type (Null) into type (Integer)");
  }
}

// ---- TField ----

TField::TField(TDataSet* dataSet, int index, String name, TFieldType type)
    : dataSet_(dataSet), index_(index), name_(std::move(name)), type_(type) {}

bool TField::IsNull() const { return dataSet_->CurrentValue(index_).IsNull(); }

String TField::AsString() const {
  const Variant& v = dataSet_->CurrentValue(index_);
  if (v.IsNull()) return "";
  if (type_ == ftBoolean) return v.ToInteger() ? "True" : "False";
  return v.ToString();
}

int TField::AsInteger() const {
  const Variant& v = dataSet_->CurrentValue(index_);
  if (v.IsNull()) return 0;
  try {
    return static_cast<int>(v.ToInteger());
  } catch (const EVariantError&) {
    // NULL has returned 0 above and numbers convert, so only a text gets here and ToString cannot
    // raise.
    throw EConvertError("'" + v.ToString() + "' is not a valid integer value");
  }
}

Variant TField::Value() const { return dataSet_->CurrentValue(index_); }

void TField::SetAsString(const String& text) { SetValue(Variant(text)); }

void TField::SetValue(const Variant& value) { dataSet_->SetCurrentValue(index_, value); }

// ---- TDataSet ----

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
  // Close does not post, so a pending edit is dropped without calling StoreRecord.
  Close();
  for (TDataSource* s : sources_) s->dataSet_ = nullptr;
}

template <class F>
void TDataSet::Notify(F f) {
  // Both lists are copied so that a callback may add or remove links without breaking the loops. A
  // link removed midway is still called in this round and must stay alive until it ends.
  std::vector<TDataSource*> sources = sources_;
  for (TDataSource* s : sources) {
    std::vector<TDataLink*> links = s->links_;
    for (TDataLink* link : links) f(link);
    if (s->OnDataChange) s->OnDataChange(s);
  }
}

void TDataSet::Open() {
  if (Active()) return;
  // Runs before any member changes: when Execute raises, the set stays closed.
  Result result = Execute();
  fields_.clear();
  for (size_t i = 0; i < result.names.size(); ++i)
    fields_.push_back(std::make_unique<TField>(this, static_cast<int>(i), result.names[i], result.types[i]));
  rows_ = std::move(result.rows);
  state_ = dsBrowse;
  current_ = 0;
  bof_ = true;
  eof_ = rows_.empty();
  Notify([this](TDataLink* l) { l->DataSetOpened(this); });
  if (AfterOpen) AfterOpen(this);
}

void TDataSet::Close() {
  if (!Active()) return;
  // The state changes first, so links already see a closed set, while the TField objects live on
  // until the links have been told.
  state_ = dsInactive;
  rows_.clear();
  editBuffer_.clear();
  Notify([this](TDataLink* l) { l->DataSetClosed(this); });
  fields_.clear();
  if (AfterClose) AfterClose(this);
}

void TDataSet::CheckActive() const {
  if (!Active()) ClosedDataSet();
}

int TDataSet::RecordCount() const {
  CheckActive();
  return static_cast<int>(rows_.size());
}

bool TDataSet::Eof() const {
  CheckActive();
  return eof_;
}

bool TDataSet::Bof() const {
  CheckActive();
  return bof_;
}

void TDataSet::MoveTo(int index, bool towardStart) {
  CheckActive();
  // Post comes before the cursor changes, since it works on current_. If it raises, the cursor
  // stays on the edited record.
  if (state_ == dsEdit) Post();
  int last = static_cast<int>(rows_.size()) - 1;
  int target = std::clamp(index, 0, std::max(last, 0));
  bool moved = target != current_;
  // The flags record an attempt to pass an end, not the position. With 3 rows, index 3 moving
  // forward sets eof_ and leaves current_ at 2; index 2 makes the last record current with eof_
  // false.
  bof_ = rows_.empty() || (towardStart && index < 0);
  eof_ = rows_.empty() || (!towardStart && index > last);
  current_ = target;
  if (moved) {
    Notify([this](TDataLink* l) { l->RecordMoved(this); });
    if (AfterScroll) AfterScroll(this);
  }
}

void TDataSet::First() {
  MoveTo(0, true);
  // MoveTo sets bof_ only for a negative index, so reaching record 0 on purpose needs this.
  bof_ = true;
}

void TDataSet::Last() {
  MoveTo(static_cast<int>(rows_.size()) - 1, false);
  eof_ = true;
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

int TDataSet::MoveBy(int distance) {
  CheckActive();
  if (distance == 0) return 0;
  int before = current_;
  // Moving forward from the last record (or back from the first) sets Eof (Bof) without moving.
  long long target = static_cast<long long>(current_) + distance;
  // The sum is 64-bit, so a huge distance cannot overflow. One step past either end is kept, as
  // MoveTo needs it to set the flag: from the last of 3 rows, MoveBy(5) passes 3 and returns 0.
  target = std::clamp<long long>(target, distance < 0 ? -1 : 0, static_cast<long long>(rows_.size()));
  MoveTo(static_cast<int>(target), distance < 0);
  return current_ - before;
}

int TDataSet::RecNo() const {
  CheckActive();
  return rows_.empty() ? 0 : current_ + 1;
}

void TDataSet::SetRecNo(int recNo) {
  CheckActive();
  if (rows_.empty()) return;
  // Clamping before the call keeps the index inside the rows, so both flags end up false:
  // SetRecNo(99) on 3 rows selects the last record without setting eof_.
  MoveTo(std::clamp(recNo - 1, 0, static_cast<int>(rows_.size()) - 1), false);
}

int TDataSet::FieldCount() const { return static_cast<int>(fields_.size()); }

TField* TDataSet::Fields(int index) const {
  CheckActive();
  CheckListIndex<EDatabaseError>(index, FieldCount());
  return fields_[index].get();
}

TField* TDataSet::FindField(const String& name) const {
  // The first match wins when names repeat. On a closed set the list is empty and the result is
  // nullptr.
  for (const auto& f : fields_)
    if (SameText(f->FieldName(), name)) return f.get();
  return nullptr;
}

TField* TDataSet::FieldByName(const String& name) const {
  CheckActive();
  TField* f = FindField(name);
  if (!f) throw EDatabaseError(ComponentMessage(this, "Field '" + name + "' not found"));
  return f;
}

void TDataSet::Edit() {
  CheckActive();
  // A second Edit keeps the values already changed instead of copying the row again.
  if (state_ == dsEdit) return;
  if (rows_.empty()) throw EDatabaseError("Cannot edit an empty dataset");
  editBuffer_ = rows_[current_];
  state_ = dsEdit;
}

void TDataSet::Post() {
  CheckActive();
  if (state_ != dsEdit) return;
  std::vector<int> changed;
  // Variants of different kinds are unequal, so the text "5" written over the integer 5 counts as
  // changed.
  for (size_t i = 0; i < editBuffer_.size(); ++i)
    if (!(editBuffer_[i] == rows_[current_][i])) changed.push_back(static_cast<int>(i));
  // Storing comes before the row and state change, so an error here leaves the buffer and edit
  // state intact for another Post or a Cancel.
  if (!changed.empty()) StoreRecord(current_, changed, editBuffer_);
  rows_[current_] = std::move(editBuffer_);
  editBuffer_.clear();
  state_ = dsBrowse;
  // Links are told after the new row is in place, once per changed field; OnDataChange therefore
  // also runs once per field.
  for (int field : changed) Notify([this, field](TDataLink* l) { l->FieldChanged(this, current_, field); });
}

void TDataSet::Cancel() {
  CheckActive();
  editBuffer_.clear();
  state_ = dsBrowse;
}

const Variant& TDataSet::RecordValue(int record, int field) const {
  CheckActive();
  // Reads the stored row even during an edit, so unposted values do not show here; CurrentValue
  // does show them.
  return rows_.at(record).at(field);
}

const Variant& TDataSet::CurrentValue(int field) const {
  CheckActive();
  // Static, because the function returns a reference that must outlive the call.
  static const Variant kNull;
  if (rows_.empty()) return kNull;
  return state_ == dsEdit ? editBuffer_.at(field) : rows_[current_].at(field);
}

void TDataSet::SetCurrentValue(int field, const Variant& value) {
  CheckActive();
  if (state_ != dsEdit) throw EDatabaseError("Dataset not in edit or insert mode");
  editBuffer_.at(field) = value;
}

// ---- TDataSource ----

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource() {
  // A copy, since a link may remove itself when told. The data set is detached only afterwards, so
  // DataSet() still answers during these calls.
  std::vector<TDataLink*> links = links_;
  for (TDataLink* l : links) l->DataSourceDestroyed(this);
  SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  if (dataSet_)
    dataSet_->sources_.erase(std::remove(dataSet_->sources_.begin(), dataSet_->sources_.end(), this),
                             dataSet_->sources_.end());
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->sources_.push_back(this);
}

void TDataSource::AddDataLink(TDataLink* link) {
  // A link added twice is kept once, so it gets each notification once per source.
  if (std::find(links_.begin(), links_.end(), link) == links_.end()) links_.push_back(link);
}

void TDataSource::RemoveDataLink(TDataLink* link) {
  links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}
