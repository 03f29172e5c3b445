/*
 * Runs coroutines cooperatively: a started routine becomes an entry in one scheduler list, which
 * owns its frame until it ends or is stopped. It runs at once to its first wait, and the awaiter
 * notes in its promise what it waits for. Resume, called once for each kind of pass, continues the
 * entries that are due and then sweeps out finished ones. Awaiting another routine starts it as a
 * child entry and parks the parent until the child is gone. Nothing here locks, so all calls
 * belong on one thread.
 */
#include "engine/core/Routine.h"

#include <array>
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zn {
namespace {

// Size-class free lists for coroutine frames (main thread only).
constexpr size_t kBucket = 64;
constexpr size_t kBuckets = 32;  // frames up to 2 KiB are pooled
std::array<std::vector<void*>, kBuckets>& FramePool() {
  static auto* pool = [] {
    auto* p = new std::array<std::vector<void*>, kBuckets>();
    // Room for the frames of many routines ending at once, so giving one back never allocates.
    for (auto& list : *p) list.reserve(64);
    return p;
  }();
  return *pool;
}

struct Entry {
  uint64_t id = 0;
  Routine::Handle handle{};
  Ref<Component> owner;
  // Only compared, never dereferenced. Together with the weak owner it tells a routine started
  // without an owner (null here) from one whose owner has been destroyed (set here, owner empty).
  const Component* ownerPtr = nullptr;
  std::string name;
  // Set while the frame is executing or has itself resumed another routine; such a frame must not
  // be destroyed.
  bool running = false;
  bool done = false;
};

struct Scheduler {
  std::vector<Entry> entries;
  // Holds ids, not pointers, because starting a routine from inside another can move the entries.
  // The last id is the innermost routine.
  std::vector<uint64_t> runningStack;
  uint64_t nextId = 1;

  // Skips finished entries, so null means ended, stopped or unknown. The pointer is good only
  // until an entry is added or swept.
  Entry* Find(uint64_t id) {
    for (auto& e : entries)
      if (e.id == id && !e.done) return &e;
    return nullptr;
  }
  size_t IndexOf(uint64_t id) {
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].id == id) return i;
    return size_t(-1);
  }
  // A routine may stop itself, and destroying a frame that is executing is undefined. It is then
  // only marked done, and ResumeEntry destroys it once control returns.
  void Kill(Entry& e) {
    if (e.done) return;
    e.done = true;
    if (!e.running && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  // Runs one entry until it suspends or ends.
  void ResumeEntry(uint64_t id) {
    size_t i = IndexOf(id);
    if (i == size_t(-1)) return;
    // Copied out because a routine started during resume can reallocate entries and leave a
    // reference dangling.
    Routine::Handle h = entries[i].handle;
    entries[i].running = true;
    h.promise().wait = WaitKind::None;
    runningStack.push_back(id);
    h.resume();
    runningStack.pop_back();
    // Uses IndexOf, not Find, as the routine may have been stopped while it ran and Find would
    // skip it. The entry is still there, because Sweep does nothing while a routine is running.
    i = IndexOf(id);  // the vector may have grown
    Entry& e = entries[i];
    e.running = false;
    if (e.done || h.done()) {
      e.done = true;
      h.destroy();
      e.handle = {};
      // A parent waiting for this routine carries on in the same pass.
      for (size_t k = 0; k < entries.size(); ++k) {
        Entry& w = entries[k];
        if (!w.done && !w.running && w.handle && w.handle.promise().wait == WaitKind::Child &&
            w.handle.promise().child == id) {
          // The nested resume may move the entries, so w must not be used afterwards. A child has
          // a single parent, so the search can stop.
          ResumeEntry(w.id);
          break;
        }
      }
    }
  }
  bool Ready(const Entry& e, Routines::Pass pass) {
    auto& p = e.handle.promise();
    switch (pass) {
      // The fixed-step and end-of-frame passes wake only their own kind of wait; the remaining
      // kinds are polled in the frame pass.
      case Routines::Pass::FixedStep: return p.wait == WaitKind::FixedStep;
      case Routines::Pass::EndOfFrame: return p.wait == WaitKind::EndOfFrame;
      case Routines::Pass::Frame: break;
    }
    switch (p.wait) {
      case WaitKind::None: return true;
      // Strictly later: a wait begun in frame 10 stores 10 and is due in frame 11. Waiting 3
      // frames stores 13 and is due in frame 13.
      case WaitKind::NextFrame: return double(Time::frameCount) > p.until;
      case WaitKind::Seconds: return Time::timeAsDouble >= p.until;
      case WaitKind::RealSeconds: return Time::realtimeSinceStartup >= p.until;
      case WaitKind::Frames: return double(Time::frameCount) >= p.until;
      case WaitKind::Until: return !p.condition || p.condition();
      // Covers a child that was stopped instead of finishing; the parent then goes on in the next
      // frame pass.
      case WaitKind::Child: return Find(p.child) == nullptr;
      default: return false;
    }
  }
  const Component* CurrentOwner() {
    if (runningStack.empty()) return nullptr;
    Entry* e = Find(runningStack.back());
    return e ? e->owner.get() : nullptr;
  }
  // Erasing shifts entries, and callers further up the stack still hold positions in the list, so
  // nothing is removed while a routine runs.
  void Sweep() {
    if (!runningStack.empty()) return;
    std::erase_if(entries, [](const Entry& e) { return e.done && !e.running; });
  }
};

Scheduler& S() {
  static auto* s = new Scheduler();
  return *s;
}

uint64_t StartEntry(const Component* owner, Routine::Handle h, std::string name) {
  auto& s = S();
  Entry e;
  e.id = s.nextId++;
  e.handle = h;
  e.owner = Ref<Component>(const_cast<Component*>(owner));
  e.ownerPtr = owner;
  e.name = std::move(name);
  s.entries.push_back(std::move(e));
  uint64_t id = s.entries.back().id;
  s.ResumeEntry(id);
  return id;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  // Rounds up to 64-byte units: 100 bytes give b = 2 and a 128-byte block. The largest pooled b is
  // 31, or 1984 bytes. operator delete must use the same formula, or a block would land in the
  // list of another size.
  size_t b = (size + kBucket - 1) / kBucket;
  if (b < kBuckets) {
    auto& list = FramePool()[b];
    if (!list.empty()) {
      void* p = list.back();
      list.pop_back();
      return p;
    }
    return ::operator new(b * kBucket);
  }
  return ::operator new(size);
}

void Routine::promise_type::operator delete(void* p, std::size_t size) {
  size_t b = (size + kBucket - 1) / kBucket;
  if (b < kBuckets) {
    FramePool()[b].push_back(p);
    return;
  }
  ::operator delete(p);
}

void Routine::promise_type::unhandled_exception() {
  // Rethrows to sort the exception by type, then swallows it, so a failing routine ends as if
  // finished and the other routines carry on.
  try {
    throw;
  } catch (const std::exception& ex) {
    Debug::LogError("routine failed: ", ex.what());
  } catch (...) {
    Debug::LogError("routine failed with an unknown exception");
  }
}

bool Routine::await_suspend(Handle parent) {
  auto& s = S();
  // The child inherits the running routine's owner, so stopping all of that owner's routines stops
  // the child as well.
  const Component* owner = s.CurrentOwner();
  uint64_t id = StartEntry(owner, Release(), {});
  if (!s.Find(id)) return false;  // finished at once: carry on without suspending
  // Set only after the child has run to its first wait. The parent is still marked running until
  // then, so it cannot be resumed too early.
  parent.promise().wait = WaitKind::Child;
  parent.promise().child = id;
  return true;
}

bool detail::WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.wait = kind;
  // Deadlines are stored as absolute values: 2 seconds asked for at time 5 gives until = 7. Kinds
  // not listed need no more than the kind itself.
  switch (kind) {
    case WaitKind::NextFrame: p.until = double(Time::frameCount); break;
    case WaitKind::Seconds: p.until = Time::timeAsDouble + value; break;
    case WaitKind::RealSeconds: p.until = Time::realtimeSinceStartup + value; break;
    case WaitKind::Frames: p.until = double(Time::frameCount) + value; break;
    case WaitKind::Until: p.condition = std::move(condition); break;
    default: break;
  }
  return true;
}

RoutineHandle Routines::Start(Component* owner, Routine r, std::string name) {
  if (!r) return {};
  // A null owner is allowed and skips this check; the routine then runs until it ends or is
  // stopped explicitly.
  if (owner && !(owner->gameObject() && owner->gameObject()->activeInHierarchy())) {
    Debug::LogWarning("routine '", name, "' not started: its object '",
                      owner->gameObject() ? owner->gameObject()->name() : std::string("?"), "' is inactive");
    return {};
  }
  uint64_t id = StartEntry(owner, r.Release(), std::move(name));
  // A routine that finished in its first run has nothing left to stop, so the caller gets an empty
  // handle.
  return S().Find(id) ? RoutineHandle{id} : RoutineHandle{};
}

void Routines::Stop(RoutineHandle h) {
  if (Entry* e = S().Find(h.id)) S().Kill(*e);
}

void Routines::Stop(const Component* owner, const std::string& name) {
  for (auto& e : S().entries)
    if (!e.done && e.ownerPtr == owner && e.name == name) S().Kill(e);
}

void Routines::StopAll(const Component* owner) {
  // Matches on the raw pointer, so this still works while the owner is being destroyed and its
  // weak reference already reads empty.
  for (auto& e : S().entries)
    if (!e.done && e.ownerPtr == owner) S().Kill(e);
}

bool Routines::IsRunning(RoutineHandle h) { return S().Find(h.id) != nullptr; }

int Routines::CountOwnedBy(const Component* owner) {
  int n = 0;
  for (auto& e : S().entries)
    if (!e.done && e.ownerPtr == owner) ++n;
  return n;
}

void Routines::Resume(Pass pass) {
  auto& s = S();
  // The count is taken up front, so routines started during this pass are not visited again in it.
  size_t n = s.entries.size();
  for (size_t i = 0; i < n && i < s.entries.size(); ++i) {
    Entry& e = s.entries[i];
    if (e.done || e.running) continue;
    if (e.ownerPtr && !e.owner) {  // owner destroyed
      s.Kill(e);
      continue;
    }
    if (s.Ready(e, pass)) s.ResumeEntry(e.id);
  }
  s.Sweep();
}

size_t Routines::Count() {
  size_t n = 0;
  for (auto& e : S().entries)
    if (!e.done) ++n;
  return n;
}

// A routine that calls this from inside is only marked done; its frame goes when it next suspends,
// and its entry at a later sweep.
void Routines::Clear() {
  auto& s = S();
  for (auto& e : s.entries) s.Kill(e);
  s.Sweep();
}

}  // namespace zn
