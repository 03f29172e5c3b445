// The automation language: one command a line, '#' comments. Drives the real game through the input
// layer and checks it with `expect`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class AutomationHost;

struct ScriptCommand {
  int line = 0;
  std::string text;                // the line as written (for messages)
  std::vector<std::string> words;  // split on blanks; "quoted words" kept whole without the quotes
};

// Splits a script into commands; false with "line N: message" on a syntax error.
bool ParseScript(const std::string& source, std::vector<ScriptCommand>& out, std::string& error);

class ScriptRunner {
 public:
  ScriptRunner(AutomationHost& host, std::ostream& out);
  // Runs every command; 0 when all hold, 1 on the first failure (message written to out).
  int Run(const std::vector<ScriptCommand>& commands);
  // Where a target (in the commands' syntax) is on the screen, in pixels with the origin at the
  // bottom left, as a command would aim at it; `shown` is false for an object that is inactive.
  // Reads the game and changes nothing (the browser page offers it to its tests).
  bool Locate(const std::string& target, zn::Vec2& screen, bool& shown, std::string& error);

 private:
  struct Impl;
  AutomationHost& host_;
  std::ostream& out_;
};
