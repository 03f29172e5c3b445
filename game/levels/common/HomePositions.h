// Home positions of a level's pictures: taken once (creation or first frame) and put back on restart.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// The local position of each object (a component or a scene object); a missing one takes the origin,
// so the list keeps the objects' indices.
template <class T>
std::vector<zn::Vec3> CaptureHomes(const std::vector<zn::Ref<T>>& objects) {
  std::vector<zn::Vec3> homes;
  homes.reserve(objects.size());
  for (const auto& o : objects) homes.push_back(o ? o->transform()->localPosition() : zn::Vec3{});
  return homes;
}

// Puts each object back at its home (index for index; missing objects and homes are skipped).
template <class T>
void RestoreHomes(const std::vector<zn::Ref<T>>& objects, const std::vector<zn::Vec3>& homes) {
  for (size_t i = 0; i < objects.size() && i < homes.size(); ++i)
    if (objects[i]) objects[i]->transform()->SetLocalPosition(homes[i]);
}
