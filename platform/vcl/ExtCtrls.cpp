/*
 * Shows pictures through a QLabel and fires timed events through a QTimer. The setters store their
 * value and then call Redraw or Update, which rebuilds the Qt state from all the stored fields, so
 * properties can be set in any order. A change of the picture itself reaches Redraw through its
 * OnChange.
 */
#include "ExtCtrls.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <algorithm>

#include "VclQt.h"

// ---- TImage ----

static QLabel* ImageLabel(const TControl* c) { return static_cast<QLabel*>(c->Widget()); }

TImage::TImage(TComponent* owner) : TControl(owner, new QLabel), picture_(std::make_unique<TPicture>()) {
  QLabel* label = ImageLabel(this);
  label->resize(105, 105);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->OnChange = [this] { Redraw(); };
  RouteEvents(label, true);
}

TImage::~TImage() = default;

void TImage::SetCenter(bool value) {
  center_ = value;
  Redraw();
}
void TImage::SetStretch(bool value) {
  stretch_ = value;
  Redraw();
}
void TImage::SetProportional(bool value) {
  proportional_ = value;
  Redraw();
}
void TImage::SetAutoSize(bool value) {
  autoSize_ = value;
  Redraw();
}

void TImage::Redraw() {
  QLabel* label = ImageLabel(this);
  if (!label) return;
  label->setAlignment(center_ ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
  if (picture_->Empty()) {
    label->clear();
    return;
  }
  QPixmap pixmap = QPixmap::fromImage(picture_->Image());
  // Stretch takes the label's size as given, so it overrides AutoSize here.
  if (autoSize_ && !stretch_) label->resize(pixmap.size());
  if (stretch_) {
    pixmap = pixmap.scaled(label->size(), proportional_ ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
  } else if (proportional_ && (pixmap.width() > label->width() || pixmap.height() > label->height())) {
    // Without Stretch, Proportional only shrinks: a 210 x 70 picture in a 105 x 105 label is drawn
    // 105 x 35, a smaller one keeps its size.
    pixmap = pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  label->setPixmap(pixmap);
}

// ---- TTimer ----

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    if (OnTimer) RunGuarded([this] { OnTimer(this); });
  });
  Update();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool value) {
  enabled_ = value;
  Update();
}

void TTimer::SetInterval(unsigned value) {
  interval_ = value;
  Update();
}

void TTimer::Update() {
  // A running timer starts its period afresh here. An interval of 0 stops it, and larger values
  // are capped because QTimer takes an int.
  if (enabled_ && interval_ > 0)
    timer_->start(static_cast<int>(std::min<unsigned>(interval_, 0x7FFFFFFF)));
  else
    timer_->stop();
}
