// Image and timer.
#pragma once

#include <memory>

#include "Controls.h"

class QTimer;

// Shows a picture: unscaled from the top-left corner, or centred with Center; Stretch scales
// it to the control's size.
class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  TPicture* Picture() const { return picture_.get(); }
  bool Center() const { return center_; }
  void SetCenter(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

 private:
  void Redraw();
  std::unique_ptr<TPicture> picture_;
  bool center_ = false, stretch_ = false, proportional_ = false, autoSize_ = false;
};

// Runs OnTimer every Interval milliseconds while Enabled (and it has an OnTimer handler).
// Failures in OnTimer reach the default error box; the timer keeps running.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned value);

  TNotifyEvent OnTimer;

 private:
  void Update();
  std::unique_ptr<QTimer> timer_;
  bool enabled_ = true;
  unsigned interval_ = 1000;
};
