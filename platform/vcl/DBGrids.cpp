// The data grid on QTableView. The model reads cells straight from the data set's loaded rows
// (nothing is copied), so a result of any size shows at once.
#include "DBGrids.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>

#include "DfmReader.h"
#include "ScopeExit.h"
#include "SysUtils.h"
#include "VclQt.h"

namespace {

// In pixels; the arrow below is 8 wide, so 4 remain for its margins.
constexpr int kIndicatorWidth = 12;

// The row indicator's arrow.
const QPixmap& IndicatorArrow() {
  // Built on the first call and then kept: a QPixmap needs the running GUI application, which does
  // not exist yet while globals are initialised.
  static const QPixmap arrow = [] {
    QPixmap pixmap(8, 9);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // A triangle pointing right, symmetrical about y = 4.5, the middle of the 9-pixel height.
    const QPointF points[] = {{1, 0.5}, {7, 4.5}, {1, 8.5}};
    painter.drawPolygon(points, 3);
    return pixmap;
  }();
  return arrow;
}

}  // namespace

// ---- The model: rows and columns of the open result ----

class TDBGridModel : public QAbstractTableModel {
 public:
  TDBGridModel(TDBGrid* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    // Asked anew on each call, so a closed or exchanged data set gives 0 rows even before the
    // columns are rebuilt. A valid parent is a cell, and cells of a table have no children.
    const TDataSet* dataSet = grid_->ShownDataSet();
    return parent.isValid() || !dataSet ? 0 : dataSet->RecordCount();
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(grid_->columns_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const TDataSet* dataSet = grid_->ShownDataSet();
    if (!dataSet) return {};
    const TField* field = grid_->columns_.at(index.column())->Field();
    if (role == Qt::TextAlignmentRole) {  // numbers stand at the right, as the class library shows them
      const TFieldType type = field->DataType();
      const bool number = type == ftSmallint || type == ftInteger || type == ftFloat;
      return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const Variant& value = dataSet->RecordValue(index.row(), field->Index());
    if (value.IsNull()) return QString();
    // Only the display text is flattened: "a\r\nb" shows as "a b", while the editor gets the real
    // line break and can commit it unchanged. "\r\n" is replaced before "\n", or a stray "\r"
    // would stay behind.
    QString text = ToQString(value.ToString());
    // A cell is one line: a long text shows its line breaks as blanks.
    if (role == Qt::DisplayRole) text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace('\n', ' ');
    return text;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal) {
      if (role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return ToQString(grid_->columns_[section]->Title()->Caption());
      return {};
    }
    if (role == Qt::DecorationRole && section == CurrentRow()) return IndicatorArrow();
    // An empty string rather than nothing, so the indicator carries no row number beside its
    // arrow.
    if (role == Qt::DisplayRole) return QString();
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!grid_->ReadOnly()) flags |= Qt::ItemIsEditable;
    return flags;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !index.isValid()) return false;
    // Runs when an editor commits. A failure in PostCell ends here in the error box and gives
    // false, so no exception passes through Qt's event code.
    return RunGuarded([&] { grid_->PostCell(index.row(), index.column(), FromQString(value.toString())); });
  }

  // The 0-based row of the data set's current record, -1 when there is none.
  int CurrentRow() const {
    const TDataSet* dataSet = grid_->ShownDataSet();
    // RecNo counts from 1 and rows from 0: record 1 is row 0, and a RecNo of 0 also comes out as
    // -1.
    return dataSet ? dataSet->RecNo() - 1 : -1;
  }

  // `change` must do all its replacing of columns between the two calls, because the view drops
  // its cell indexes and reads the new counts on their account.
  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }
  void CellsChanged(int row, int column) { emit dataChanged(index(row, column), index(row, column)); }
  // Announces every row, since the row that held the arrow before is not remembered. With no rows
  // the range is clamped to 0..0.
  void IndicatorChanged() { emit headerDataChanged(Qt::Vertical, 0, std::max(0, rowCount() - 1)); }
  void TitleChanged(int column) { emit headerDataChanged(Qt::Horizontal, column, column); }

 private:
  TDBGrid* grid_;
};

// ---- The view: a table that tells the grid about current-cell changes and cell clicks ----

class TDBGridView : public QTableView {
 public:
  // The grid may still be under construction here, so its pointer is only stored. The minimum
  // section sizes of 1 keep the style's own minimum from overriding narrow columns, low rows and
  // the indicator's width.
  explicit TDBGridView(TDBGrid* grid) : grid_(grid) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // titles stand at the left
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setFixedWidth(kIndicatorWidth);
    FitRowHeight();
  }

  void FitRowHeight() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4); }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    QTableView::currentChanged(current, previous);  // commits an open editor to its own cell first
    // A move within one row leaves the data set alone; going from row 2 to row 5 reports 5. The
    // index is invalid after a model reset, and then there is no row to report.
    if (current.isValid() && current.row() != previous.row()) grid_->CurrentRowChanged(current.row());
  }

  void changeEvent(QEvent* event) override {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitRowHeight();
  }

 private:
  TDBGrid* grid_;
};

// Watches the cells' area for a left click that starts and ends over a data cell.
class TCellClickFilter : public QObject {
 public:
  // The view is the parent and deletes the filter. The filter must sit on the viewport, because
  // indexAt expects viewport coordinates.
  TCellClickFilter(TDBGrid* grid, QTableView* view) : QObject(view), grid_(grid), view_(view) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QModelIndex cell = view_->indexAt(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
      // Remembers whether the press hit a cell, so that a drag from the empty area onto a cell is
      // no click. The column reported later is the one under the release.
      pressed_ = cell.isValid();
    } else if (pressed_) {
      pressed_ = false;
      if (cell.isValid()) grid_->CellReleased(cell.column());
    }
    // Never consumes the event: the view still selects cells and opens editors itself.
    return false;
  }

 private:
  TDBGrid* grid_;
  QTableView* view_;
  bool pressed_ = false;
};

// ---- The data link: the data set's notifications, passed to the grid ----

class TDBGridLink : public TDataLink {
 public:
  explicit TDBGridLink(TDBGrid* grid) : grid_(grid) {}
  // Opening and closing share one path because Rebuild looks at the data set's state itself.
  void DataSetOpened(TDataSet*) override { grid_->Rebuild(); }
  void DataSetClosed(TDataSet*) override { grid_->Rebuild(); }
  void RecordMoved(TDataSet*) override { grid_->RecordMoved(); }
  void FieldChanged(TDataSet*, int record, int field) override { grid_->FieldChanged(record, field); }
  void DataSourceDestroyed(TDataSource*) override { grid_->DataSourceGone(); }

 private:
  TDBGrid* grid_;
};

// ---- Columns ----

void TColumnTitle::SetCaption(const String& value) {
  caption_ = value;
  column_->grid_->model_->TitleChanged(column_->Index());
}

TColumn::TColumn(TDBGrid* grid, int index, TField* field)
    : grid_(grid), index_(index), field_(field), title_(new TColumnTitle(this)) {
  // Set directly, not through SetCaption: the column is not in the grid's list yet, and the model
  // is in the middle of a reset.
  title_->caption_ = field->FieldName();
}

TColumn::~TColumn() = default;

void TColumn::SetVisible(bool value) {
  visible_ = value;
  grid_->ApplyColumn(*this);
}

void TColumn::SetWidth(int value) {
  // A negative width becomes 0.
  width_ = std::max(0, value);
  grid_->ApplyColumn(*this);
}

int TDBGridColumns::Count() const { return static_cast<int>(grid_->columns_.size()); }

TColumn* TDBGridColumns::Items(int index) const {
  CheckListIndex(index, Count());
  return grid_->columns_[index].get();
}

// ---- The grid ----

TDBGrid::TDBGrid(TComponent* owner)
    : TWinControl(owner, new TDBGridView(this)),
      view_(static_cast<TDBGridView*>(Widget())),
      link_(std::make_unique<TDBGridLink>(this)) {
  // No Qt parent, as the unique_ptr is the sole owner; a parent would delete the model a second
  // time.
  model_ = std::make_unique<TDBGridModel>(this, nullptr);
  view_->setModel(model_.get());
  // Called for its effect on the view: the initial value of `readOnly_` alone sets no edit
  // triggers.
  SetReadOnly(false);
  // The wheel over any part of the grid reaches WindowProc.
  for (QWidget* part :
       {static_cast<QWidget*>(view_), view_->viewport(), static_cast<QWidget*>(view_->horizontalHeader()),
        view_->horizontalHeader()->viewport(), static_cast<QWidget*>(view_->verticalHeader()),
        view_->verticalHeader()->viewport(), static_cast<QWidget*>(view_->verticalScrollBar()),
        static_cast<QWidget*>(view_->horizontalScrollBar())})
    RouteEvents(part, false);
  view_->viewport()->installEventFilter(new TCellClickFilter(this, view_));
}

TDBGrid::~TDBGrid() {
  // Unlinks while `link_` still exists, so the source keeps no pointer to a destroyed link.
  if (dataSource_) dataSource_->RemoveDataLink(link_.get());
  // The model is a member and dies before the base class releases the widget, so a view that is
  // still there must let go of it first.
  if (view_) view_->setModel(nullptr);
}

void TDBGrid::SetDataSource(TDataSource* source) {
  if (source == dataSource_) return;
  if (dataSource_) dataSource_->RemoveDataLink(link_.get());
  dataSource_ = source;
  if (dataSource_) dataSource_->AddDataLink(link_.get());
  Rebuild();
}

TDataSet* TDBGrid::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

// The pointer comparison comes before Active(), because `shown_` may point to a data set that no
// longer exists. When the source has switched to another data set, callers get nullptr until the
// next Rebuild.
TDataSet* TDBGrid::ShownDataSet() const {
  // shown_ is compared before use: the data source may hold another data set by now.
  return shown_ && shown_ == DataSet() && shown_->Active() ? shown_ : nullptr;
}

TField* TDBGrid::Fields(int index) const {
  // Columns can outlast their result for a while; the ShownDataSet test keeps their stale field
  // pointers from being handed out.
  if (index < 0 || index >= FieldCount() || !ShownDataSet()) return nullptr;
  return columns_[index]->Field();
}

void TDBGrid::SetReadOnly(bool value) {
  readOnly_ = value;
  if (!view_) return;
  view_->setEditTriggers(value ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
}

void TDBGrid::SetFixedColor(TColor value) {
  fixedColor_ = value;
  ApplyFixedColor();
}

void TDBGrid::ApplyFixedColor() {
  if (!view_) return;
  QString sheet;
  // For the default colour, or one that resolves to nothing valid, the sheet stays empty, which
  // removes an earlier one and gives the headers back their normal look.
  if (fixedColor_ != clBtnFace) {
    const QColor color = ResolveColor(fixedColor_);
    if (color.isValid()) sheet = QStringLiteral("QHeaderView::section { background-color: %1; }").arg(color.name());
  }
  view_->horizontalHeader()->setStyleSheet(sheet);
  view_->verticalHeader()->setStyleSheet(sheet);
}

// The one place where columns are made and dropped; TColumn pointers held from before are invalid
// afterwards. `shown_` is set in the same step, so that it and the columns describe the same
// result.
void TDBGrid::Rebuild() {
  TDataSet* dataSet = DataSet();
  model_->Reset([&] {
    columns_.clear();
    shown_ = dataSet && dataSet->Active() ? dataSet : nullptr;
    if (!shown_) return;
    for (int i = 0; i < dataSet->FieldCount(); ++i)
      columns_.push_back(std::unique_ptr<TColumn>(new TColumn(this, i, dataSet->Fields(i))));
  });
  // Only after the reset does the view have a section for each new column to hide or size.
  for (const auto& column : columns_) ApplyColumn(*column);
  ShowCurrentRecord();
}

void TDBGrid::ApplyColumn(const TColumn& column) {
  if (!view_) return;
  view_->setColumnHidden(column.Index(), !column.Visible());
  view_->setColumnWidth(column.Index(), column.Width());
  // Hiding the current cell's column moves the current cell to a shown one.
  if (!column.Visible() && view_->currentIndex().column() == column.Index()) ShowCurrentRecord();
}

void TDBGrid::ShowCurrentRecord() {
  const int row = model_->CurrentRow();
  // Comes before the early returns, so the arrow is redrawn even when there is no current record
  // or no visible column.
  model_->IndicatorChanged();
  if (row < 0 || !view_) return;
  int column = view_->currentIndex().column();
  // Keeps the user's column if it can; otherwise takes the first visible one. With column 0 hidden
  // and current, and 1 and 2 visible, the cell moves to column 1.
  if (column < 0 || column >= FieldCount() || !columns_[column]->Visible()) {
    column = -1;
    for (const auto& c : columns_)
      if (c->Visible()) {
        column = c->Index();
        break;
      }
  }
  if (column < 0) return;
  // Setting the current cell calls back into CurrentRowChanged, which would move the data set in
  // turn; the flag stops that.
  const auto following = SetForScope(syncing_, true);
  const QModelIndex cell = model_->index(row, column);
  if (view_->currentIndex() != cell) view_->setCurrentIndex(cell);
  // Runs even when the cell was current already, since the user may have scrolled it out of sight.
  view_->scrollTo(cell);
}

void TDBGrid::CurrentRowChanged(int row) {
  if (syncing_) return;
  TDataSet* dataSet = ShownDataSet();
  if (!dataSet) return;
  RunGuarded([&] {
    // SetRecNo can come back as RecordMoved; with the flag set, that only redraws the arrow.
    const auto following = SetForScope(syncing_, true);
    dataSet->SetRecNo(row + 1);
  });
  // Done after a failed move too: the arrow is drawn from the data set's own position, not from
  // `row`.
  model_->IndicatorChanged();
}

void TDBGrid::RecordMoved() {
  if (syncing_) {
    model_->IndicatorChanged();
    return;
  }
  ShowCurrentRecord();
}

void TDBGrid::FieldChanged(int record, int field) {
  for (const auto& column : columns_)
    if (column->Field()->Index() == field) model_->CellsChanged(record, column->Index());
}

void TDBGrid::DataSourceGone() {
  // Cleared first, so Rebuild finds no data set and drops the columns, and neither the destructor
  // nor SetDataSource touches the destroyed source again.
  dataSource_ = nullptr;
  Rebuild();
}

// The edited row need not be the current record, so the data set visits it and returns: with RecNo
// 3 and an edit in row 4, it goes to record 5, posts, and goes back to 3. `syncing_` keeps the
// view from following these moves.
void TDBGrid::PostCell(int row, int column, const String& text) {
  TDataSet* dataSet = ShownDataSet();
  if (!dataSet || column < 0 || column >= FieldCount()) return;
  TField* field = columns_[column]->Field();
  const auto following = SetForScope(syncing_, true);
  const int current = dataSet->RecNo();
  dataSet->SetRecNo(row + 1);
  // An empty text on a null field counts as unchanged, so opening and leaving an empty cell does
  // not turn null into an empty string. Equal text, such as "5" over 5, causes no Edit or Post
  // either.
  const bool unchanged = field->IsNull() ? text.empty() : field->AsString() == text;
  if (!unchanged) {
    dataSet->Edit();
    try {
      field->SetAsString(text);
      dataSet->Post();
    } catch (...) {
      // Drops the half-made edit before moving back to the earlier record, then passes the failure
      // on to setData's guard.
      dataSet->Cancel();
      dataSet->SetRecNo(current);
      throw;
    }
  }
  dataSet->SetRecNo(current);
}

void TDBGrid::CellReleased(int column) {
  // The column is checked again because the result may have been rebuilt between the mouse event's
  // parts.
  if (!OnCellClick || column < 0 || column >= FieldCount()) return;
  TColumn* clicked = columns_[column].get();
  RunGuarded([&] { OnCellClick(clicked); });
}

void RegisterDBGrids() {
  RegisterComponentClass<TDBGrid>("TDBGrid", "TWinControl")
      .Ref("DataSource", &TDBGrid::SetDataSource)
      .Prop("ReadOnly", &TDBGrid::SetReadOnly)
      .Prop("FixedColor",
            [](TDBGrid* grid, const TDfmValue& value) {
              // The property may be written as a name or a number: an identifier such as clBtnFace
              // is looked up, while 255 is taken as the colour value itself.
              grid->SetFixedColor(value.GetKind() == TDfmValue::Kind::Ident ? ColorFromName(value.AsIdent())
                                                                            : static_cast<TColor>(value.AsInteger()));
            })
      .Event("OnCellClick", &TDBGrid::OnCellClick);
}
