/*
 * Gives each engine object a table slot and a generation, so a handle can still be checked after
 * its object is gone. The constructor and destructor keep table and free list in step; Lookup only
 * reads.
 */
#include "engine/core/Object.h"

#include <cassert>

namespace zn {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Index 0 is never used, so a default handle is always empty.
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  // The most recently freed slot goes first; the table grows only when none is free.
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = this;
  handle_ = {index, slots[index].generation};
}

Object::~Object() {
  auto& slots = Slots();
  assert(handle_.index < slots.size() && slots[handle_.index].object == this);
  slots[handle_.index].object = nullptr;
  // Old handles stop matching: {5, 1} fails once slot 5 is at generation 2, even after a new
  // object moves in.
  slots[handle_.index].generation++;
  FreeSlots().push_back(handle_.index);
}

Object* Object::Lookup(ObjectHandle h) {
  auto& slots = Slots();
  if (h.index == 0 || h.index >= slots.size()) return nullptr;
  const Slot& s = slots[h.index];
  return s.generation == h.generation ? s.object : nullptr;
}

}  // namespace zn
