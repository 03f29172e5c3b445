/*
 * Supplies the device identifier from memory, else from its file, else from new random bits that
 * are then saved.
 */
#include "platform/attribution/Attribution.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

namespace zn {
namespace {
std::unique_ptr<Attribution>& Slot() {
  static std::unique_ptr<Attribution> slot;
  return slot;
}

// Accepts only the form DeviceId writes, so an empty or cut-off file leads to a new identifier.
bool LooksLikeId(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
}  // namespace

Attribution& Attribution::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<DesktopAttribution>();
  return *s;
}

std::unique_ptr<Attribution> Attribution::Install(std::unique_ptr<Attribution> sdk) {
  auto previous = std::move(Slot());
  Slot() = std::move(sdk);
  return previous;
}

DesktopAttribution::DesktopAttribution(std::string idFile) : file_(std::move(idFile)) {}

std::string DesktopAttribution::DeviceId() {
  if (!id_.empty()) return id_;
  if (!file_.empty()) {
    std::ifstream in(file_);
    std::string stored;
    if (in >> stored && LooksLikeId(stored)) return id_ = stored;
  }
  // Not derived from anything about the machine: 128 random bits.
  std::random_device rd;
  char buf[33];
  // Four words of 8 hex digits make the 32 characters. Size 9 leaves room for the ending zero,
  // which the next word overwrites.
  for (int i = 0; i < 4; ++i) std::snprintf(buf + i * 8, 9, "%08x", static_cast<unsigned>(rd()));
  id_ = buf;
  if (!file_.empty()) {
    std::string why;
    // After a failed write the identifier still holds for this run.
    if (!WriteFileAtomically(file_, id_ + "\n", why)) Debug::LogWarning("attribution: ", why);
  }
  return id_;
}

}  // namespace zn
