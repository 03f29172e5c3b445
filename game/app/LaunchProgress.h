// The loading bar's frame counting, kept apart from the component that draws it.
#pragma once

#include <string>

struct LaunchStep {
  bool done = false;             // the bar is full: shrink away and start the music
  float progress = 0;            // fill fraction in [0, 1]
  std::string percentText;       // "{0:F0}%" of progress × 100
  bool initControllers = false;  // this frame creates the game screen
};

class LaunchProgress {
 public:
  explicit LaunchProgress(int totalCount = 60) : _totalCount(totalCount) {}
  // One counted frame.
  LaunchStep Next();
  int currentCount() const { return _currentCount; }
  int totalCount() const { return _totalCount; }

 private:
  int _currentCount = 0;
  int _totalCount = 60;
};
