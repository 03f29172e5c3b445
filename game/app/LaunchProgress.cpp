/*
 * Turns each call into the bar's next fill and percentage text, and flags the half-way and
 * finished steps.
 */
#include "game/app/LaunchProgress.h"

#include <algorithm>

#include "game/framework/ext/StringExtension.h"

LaunchStep LaunchProgress::Next() {
  LaunchStep step;
  const int c = _currentCount;
  _currentCount = c + 1;
  // With a total of 60, calls 60 and 61 both give 100% and call 62 is the first to report done.
  if (c > _totalCount) {
    step.done = true;
    step.progress = 1;
    return step;
  }
  step.progress = _totalCount > 0 ? std::min(1.0f, float(c + 1) / float(_totalCount)) : 1.0f;
  step.percentText = StringExtension::Format("{0:F0}", double(step.progress) * 100.0) + "%";
  step.initControllers = _currentCount == _totalCount / 2;
  return step;
}
