#pragma once
// Plays a parsed script against a headless App: launches it, runs each command in turn and stops
// at the first expectation that does not hold.
#include <filesystem>
#include <functional>
#include <string>

#include "automation/app.h"
#include "automation/script.h"

namespace automation {

struct RunOptions {
  std::filesystem::path screenshotDir = ".";  // where `screenshot NAME` writes NAME.png
  std::function<void(const Command&)> afterEach;  // called after each command that held (benchmarks)
};

struct Outcome {
  int exitCode = 0;     // 0 every expectation held; 1 the first failure (or bad content)
  std::string message;  // FILE:LINE: expected EXPR OP VALUE, got ACTUAL
};

// Runs `script` on `app`, which must not be running yet; the app stays as the script left it.
Outcome runScript(App& app, const Script& script, const RunOptions& options = {});

}  // namespace automation
