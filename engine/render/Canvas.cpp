/*
 * Keeps root canvases matched to the camera's layout size and ranks canvases by named sorting
 * layer. A canvas refits itself on its own lifecycle calls, while FitRootCanvases walks the scene
 * to do it at once after a resize. The layer list is shared by the whole program.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"

namespace zn {

ZN_REGISTER(Canvas)
ZN_REGISTER(CanvasGroup)
ZN_REGISTER(RectMask2D)
ZN_REGISTER(Graphic)

namespace {
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default", "PopUp"};
  return layers;
}
}  // namespace

void Canvas::Fields(FieldVisitor& v) {
  v("overrideSorting", overrideSorting);
  v("sortingOrder", sortingOrder);
  v("sortingLayerName", sortingLayerName);
}

// The search starts at the parent, so a canvas does not count itself as its own ancestor.
bool Canvas::isRootCanvas() const {
  for (GameObject* g = gameObject()->parent(); g; g = g->parent())
    if (g->GetComponent<Canvas>()) return false;
  return true;
}

int Canvas::SortingLayerValue(const std::string& name) {
  auto& l = Layers();
  auto it = std::find(l.begin(), l.end(), name);
  return it == l.end() ? 0 : int(it - l.begin());
}

void Canvas::AddSortingLayer(const std::string& name) {
  auto& l = Layers();
  // A name already present is ignored, so existing layers keep their index; the first new name
  // gets 2.
  if (std::find(l.begin(), l.end(), name) == l.end()) l.push_back(name);
}

int Canvas::sortingLayerValue() const { return SortingLayerValue(sortingLayerName); }

Camera* Canvas::worldCamera() const { return Camera::main(); }

void Canvas::FitToScreen() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  Vec2 size = Camera::main()->layoutSize();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = size;
  rt->SetAnchoredPosition3D({0, 0, 0});
  rt->SetLocalRotation(Quat::Identity());
  // Brings layout units to world size: 750 * 0.01 = 7.5, the width the camera shows.
  rt->SetLocalScale({0.01f, 0.01f, 0.01f});
}

namespace {
// Walks the hierarchy in place: this runs every frame and must not allocate.
void FitCanvasesBelow(GameObject* go) {
  for (auto& c : go->components())
    if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && !c->destroyPending()) cv->FitToScreen();
  for (int i = 0; i < go->childCount(); ++i) FitCanvasesBelow(go->GetChild(i));
}
}  // namespace

void Canvas::FitRootCanvases() {
  World::Get().ForEachRoot([](GameObject* root) { FitCanvasesBelow(root); });
}

void CanvasGroup::Fields(FieldVisitor& v) {
  v("alpha", alpha);
  v("interactable", interactable);
  v("blocksRaycasts", blocksRaycasts);
}

void Graphic::Fields(FieldVisitor& v) {
  v("color", color_);
  v("raycastTarget", raycastTarget);
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

// The base graphic leaves the mesh untouched; subclasses override this to add their geometry.
void Graphic::PopulateMesh(Mesh&, const MeshContext&) {}

}  // namespace zn
