// The data-set model the database components share: field values (Variant), a data set with a
// static cursor over the rows of its result, its fields, editing a record, and the data source
// and links through which data-aware controls follow a data set. Where the rows come from is
// the subclass's (TADOQuery in ADODB.h). Used by the ADO components and the data grid.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "Classes.h"

// A field or parameter value: NULL, an integer, a floating-point number or a text.
class Variant {
 public:
  Variant() = default;  // NULL
  Variant(const String& text) : value_(text) {}
  Variant(const char* text) : value_(String(text)) {}
  Variant(int number) : value_(static_cast<int64_t>(number)) {}
  Variant(long number) : value_(static_cast<int64_t>(number)) {}
  Variant(long long number) : value_(static_cast<int64_t>(number)) {}
  Variant(double number) : value_(number) {}
  static Variant Null() { return Variant(); }

  bool IsNull() const { return value_.index() == 0; }
  bool IsInteger() const { return value_.index() == 1; }
  bool IsFloat() const { return value_.index() == 2; }
  bool IsText() const { return value_.index() == 3; }

  // The value as text: numbers as decimal digits. Raises EVariantError for NULL, as the class
  // library's variant conversion does.
  String ToString() const;
  operator String() const { return ToString(); }
  // The value as an integer (a text is parsed). Raises EVariantError for NULL or a non-number.
  int64_t ToInteger() const;
  operator int() const { return static_cast<int>(ToInteger()); }

  bool operator==(const Variant& other) const = default;

 private:
  std::variant<std::monostate, int64_t, double, String> value_;
};

class TDataSet;
class TDataSource;

enum TFieldType { ftUnknown, ftString, ftSmallint, ftInteger, ftBoolean, ftFloat, ftDateTime, ftMemo, ftBlob };

// One field of the open data set, read at the data set's current record.
class TField : public TObject {
 public:
  TField(TDataSet* dataSet, int index, String name, TFieldType type);

  const String& FieldName() const { return name_; }
  TFieldType DataType() const { return type_; }
  int Index() const { return index_; }
  TDataSet* DataSet() const { return dataSet_; }

  // REQUIRES for all value reads: the data set is open and has a current record (else Exception).
  bool IsNull() const;
  // The value as text: "" for NULL, a number as its decimal digits.
  String AsString() const;
  // The value as an integer; 0 for NULL. Raises EConvertError for a text that is no number.
  int AsInteger() const;
  // The value itself; converting a NULL one to text raises EVariantError.
  Variant Value() const;

  // Change the current record's value. REQUIRES: the data set is in edit state (Edit()), else
  // raises Exception ("Dataset not in edit or insert mode").
  void SetAsString(const String& text);
  void SetValue(const Variant& value);
  void Clear() { SetValue(Variant()); }

 private:
  TDataSet* dataSet_;
  int index_;
  String name_;
  TFieldType type_;
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit };

// What a data-aware control is told about its data set. Register with TDataSource::AddDataLink.
class TDataLink {
 public:
  virtual ~TDataLink() = default;
  // The data set opened (rows and fields are new) or closed.
  virtual void DataSetOpened(TDataSet*) {}
  virtual void DataSetClosed(TDataSet*) {}
  // The current record changed (RecNo() tells which).
  virtual void RecordMoved(TDataSet*) {}
  // A value of the record at 0-based `record` was changed by Post.
  virtual void FieldChanged(TDataSet*, int /*record*/, int /*field*/) {}
  // The data source this link is registered with is being destroyed; the link is dropped.
  virtual void DataSourceDestroyed(TDataSource*) {}
};

// A data set with a static cursor: after Open all rows of the result are held, RecordCount is
// exact and moves never fail on an open set (they stop at both ends).
class TDataSet : public TComponent {
 public:
  explicit TDataSet(TComponent* owner);
  ~TDataSet() override;

  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active) { active ? Open() : Close(); }
  TDataSetState State() const { return state_; }
  void Open();
  // Drops the rows and fields (pending edits are cancelled). Nothing happens when closed.
  void Close();

  // Cursor; each REQUIRES an open data set and raises EDatabaseError("Cannot perform this
  // operation on a closed dataset") otherwise. A move posts a pending edit first.
  int RecordCount() const;
  bool Eof() const;  // past the last record (or the set is empty)
  bool Bof() const;  // at the first record by a move toward the start (or the set is empty)
  bool IsEmpty() const { return RecordCount() == 0; }
  void First();
  void Last();
  void Next();
  void Prior();
  // Moves `distance` records (clamped at both ends); returns how far it moved.
  int MoveBy(int distance);
  // 1-based number of the current record; 0 when the set is empty.
  int RecNo() const;
  // Makes record `recNo` (1-based, clamped) current.
  void SetRecNo(int recNo);

  int FieldCount() const;
  // Field at 0-based position; raises Exception when out of range or closed.
  TField* Fields(int index) const;
  // Field of that name (ignoring letter case); raises EDatabaseError("Field 'x' not found").
  TField* FieldByName(const String& name) const;
  // Field of that name or nullptr.
  TField* FindField(const String& name) const;

  // Editing the current record.
  void Edit();  // REQUIRES a current record
  // Keeps the edited values: stores the changed ones where the rows come from (StoreRecord),
  // then in the data set's rows. When storing fails, raises its error and stays in edit state.
  void Post();
  void Cancel();  // drops them

  // Direct access for grids: the value at 0-based record and field, current record untouched.
  const Variant& RecordValue(int record, int field) const;

  TNotifyEvent AfterOpen;
  TNotifyEvent AfterClose;
  TNotifyEvent AfterScroll;

 protected:
  struct Result {
    std::vector<String> names;
    std::vector<TFieldType> types;
    std::vector<std::vector<Variant>> rows;
  };
  // Produces the full result of the data set's command. Raises Exception on failure.
  virtual Result Execute() = 0;
  // Stores the posted values of record `record` (0-based) where the rows come from; `fields` are
  // the changed ones. By default nowhere: the edit lives in the data set's rows until it closes.
  virtual void StoreRecord(int /*record*/, const std::vector<int>& /*fields*/, const std::vector<Variant>& /*values*/) {
  }

 private:
  friend class TField;
  friend class TDataSource;
  void CheckActive() const;
  const Variant& CurrentValue(int field) const;
  void SetCurrentValue(int field, const Variant& value);
  void MoveTo(int index, bool towardStart);
  template <class F>
  void Notify(F f);

  TDataSetState state_ = dsInactive;
  std::vector<std::unique_ptr<TField>> fields_;
  std::vector<std::vector<Variant>> rows_;
  std::vector<Variant> editBuffer_;
  int current_ = 0;
  bool bof_ = true;
  bool eof_ = true;
  std::vector<TDataSource*> sources_;
};

class EDatabaseError : public Exception {
  using Exception::Exception;
};

// A database failure's message as the class library words it: naming the component first when
// it has a name.
String ComponentMessage(const TComponent* component, const String& message);

// Links data-aware controls to a data set and passes its notifications on.
class TDataSource : public TComponent {
 public:
  explicit TDataSource(TComponent* owner);
  ~TDataSource() override;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* dataSet);
  void AddDataLink(TDataLink* link);
  void RemoveDataLink(TDataLink* link);

  // Runs after the data set opened, closed or changed records (`OnDataChange` of the library).
  TNotifyEvent OnDataChange;

 private:
  friend class TDataSet;
  std::vector<TDataLink*> links_;
  TDataSet* dataSet_ = nullptr;
};
