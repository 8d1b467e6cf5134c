// The data grid (TDBGrid): a table of the open result of a data source's data set, one column
// per field, with the class library's default look and behaviour (column titles, a row
// indicator, in-place cell editing). Used by the database programs' record lists.
//
// The grid and its data set follow each other: moving the grid's current cell (mouse, keys)
// moves the data set's current record, and moving the data set (MoveBy, First, ...) moves the
// grid's current row. A cell edit is posted to the data set when the editor is committed (Enter,
// another cell, the mouse wheel), never to the database file itself.
//
// Columns are built anew each time the data set opens (one per field, in field order, titled
// with the field name, visible, at the default width) and dropped when it closes; a layout
// (hidden columns, widths) holds until the next open.
//
// The grid is one window to its program: the mouse wheel over any part of it (cells, titles,
// indicator, scroll bars) reaches its `WindowProc` as WM_MOUSEWHEEL (see Controls.h).
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "ADODB.h"
#include "Controls.h"

class TColumn;
class TDBGrid;
class TDBGridView;
class TDBGridModel;
class TDBGridLink;
class TCellClickFilter;

// The width of a column that no one has sized, in pixels.
constexpr int kDefaultColumnWidth = 64;

class TColumnTitle : public TObject {
 public:
  const String& Caption() const { return caption_; }
  void SetCaption(const String& value);

 private:
  friend class TColumn;
  explicit TColumnTitle(TColumn* column) : column_(column) {}
  TColumn* column_;
  String caption_;
};

// One grid column, showing one field of the open result.
class TColumn : public TObject {
 public:
  ~TColumn() override;

  // 0-based position among the grid's columns (hidden ones count).
  int Index() const { return index_; }
  // The field shown; valid while the data set stays open.
  TField* Field() const { return field_; }
  const String& FieldName() const { return field_->FieldName(); }
  TColumnTitle* Title() const { return title_.get(); }

  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Width in pixels; a hidden column keeps its width for when it shows again.
  int Width() const { return width_; }
  void SetWidth(int value);

 private:
  friend class TDBGrid;
  friend class TColumnTitle;
  TColumn(TDBGrid* grid, int index, TField* field);

  TDBGrid* grid_;
  int index_;
  TField* field_;
  std::unique_ptr<TColumnTitle> title_;
  bool visible_ = true;
  int width_ = kDefaultColumnWidth;
};

// The grid's columns, as `DBGrid1->Columns()->Items(1)`.
class TDBGridColumns : public TObject {
 public:
  int Count() const;
  // REQUIRES: 0 <= index < Count() (raises Exception "List index out of bounds (i)" otherwise).
  TColumn* Items(int index) const;

 private:
  friend class TDBGrid;
  explicit TDBGridColumns(const TDBGrid* grid) : grid_(grid) {}
  const TDBGrid* grid_;
};

// OnCellClick: the column of the clicked cell.
using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class TDBGrid : public TWinControl {
 public:
  explicit TDBGrid(TComponent* owner);
  ~TDBGrid() override;

  TDataSource* DataSource() const { return dataSource_; }
  // Binds the grid to `source` (nullptr: unbound); shows its data set's result if it is open.
  void SetDataSource(TDataSource* source);
  // The data set behind the data source, or nullptr.
  TDataSet* DataSet() const;

  TDBGridColumns* Columns() { return &columnList_; }
  // REQUIRES: 0 <= index < Columns()->Count() (raises Exception otherwise).
  TColumn* Columns(int index) const { return columnList_.Items(index); }

  // The field of column `index` at the data set's current record: `Fields(3)->AsString()`.
  // nullptr when there is no such column (closed data set, index out of range).
  TField* Fields(int index) const;
  int FieldCount() const { return static_cast<int>(columns_.size()); }

  // Read-only: cells take no editing.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  // The colour of the fixed cells (titles and indicator); clBtnFace by default.
  TColor FixedColor() const { return fixedColor_; }
  void SetFixedColor(TColor value);

  // Fires when the left mouse button is released over a data cell (not over a title, the
  // indicator, the empty area below the last row, or inside the open cell editor); the press
  // has already made the clicked row the current record. Keys and the wheel never fire it.
  TDBGridClickEvent OnCellClick;

 private:
  friend class TColumn;
  friend class TColumnTitle;
  friend class TDBGridModel;
  friend class TDBGridLink;
  friend class TDBGridView;
  friend class TDBGridColumns;
  friend class TCellClickFilter;

  // Notifications from the data set (through the data source).
  void DataSetOpened();
  void DataSetClosed();
  void RecordMoved();
  void FieldChanged(int record, int field);
  void DataSourceGone();

  // The data set whose result the columns show, while the data source still holds it open.
  TDataSet* ShownDataSet() const;
  // Rebuilds the columns and the table from the data set's state.
  void Rebuild();
  // The grid's current row became `row` (0-based) by the user: moves the data set there.
  void CurrentRowChanged(int row);
  // Makes the data set's current record the grid's current row.
  void ShowCurrentRecord();
  // Writes a committed cell editor's text into the field at (row, column) and posts it; the
  // data set's current record stays where it was. Raises what the data set raises.
  void PostCell(int row, int column, const String& text);
  // A left-button press and release over a data cell of column `column`.
  void CellReleased(int column);
  void ApplyColumn(const TColumn& column);
  void ApplyFixedColor();

  // The view goes with its window (a form deletes its widgets before its components).
  QPointer<TDBGridView> view_;
  std::unique_ptr<TDBGridModel> model_;
  std::unique_ptr<TDBGridLink> link_;
  TDataSource* dataSource_ = nullptr;
  TDataSet* shown_ = nullptr;  // compared, never used, unless ShownDataSet() returns it
  std::vector<std::unique_ptr<TColumn>> columns_;
  TDBGridColumns columnList_{this};
  bool readOnly_ = false;
  TColor fixedColor_ = clBtnFace;
  bool syncing_ = false;  // the grid is following the data set (no move back)
};

// Registers TDBGrid with the window-definition reader.
void RegisterDBGrids();
