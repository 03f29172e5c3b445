// The program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class AdsMode { House, Instant, None };

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool checkResources = false;
  std::string script;          // file, or "-" for standard input
  std::optional<int> level;
  bool christmas = false;
  std::string lang;            // empty: the player's choice or the system language
  std::string dataDir;         // empty: the XDG data folder
  uint64_t seed = 1;
  bool seedGiven = false;
  AdsMode ads = AdsMode::House;
  bool adsGiven = false;
  std::string screenshot;
  int frames = 90;
  int width = 750, height = 1334;  // screen size of a screenshot or a script run
  bool sizeGiven = false;
};

// Parses argv; on failure returns false and a one-line message.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
const char* CommandLineHelp();
