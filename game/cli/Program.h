// The program's three ways to run the game.
#pragma once

struct CommandLine;

int RunWindow(const CommandLine& cl);
int RunScript(const CommandLine& cl);
int RunScreenshot(const CommandLine& cl);
