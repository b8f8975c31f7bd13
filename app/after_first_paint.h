#pragma once
// Work of the start that need not hold up the first sight of a window: it runs right after
// the window's first paint, or before the first input reaches any window if that comes first,
// so that nothing the user does can come before it.

#include <QObject>
#include <functional>

class QWidget;

namespace vestrino {

class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* window, std::function<void()> work);
    ~AfterFirstPaint() override;

    // Runs the work now unless it has run already.
    void RunNow();
    bool pending() const { return static_cast<bool>(work_); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<void()> work_;
};

}  // namespace vestrino
