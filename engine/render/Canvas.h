// A canvas roots a tree of interface elements: it sizes itself to the screen in layout units
// (750 wide) and is drawn by (sorting layer, sorting order), then sibling order inside it.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace zn {

class Camera;

class Canvas : public Component {
  ZN_COMPONENT(Canvas, Component)
 public:
  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kLateUpdate; }
  void Awake() override { FitToScreen(); }
  void OnEnable() override { FitToScreen(); }
  void LateUpdate() override { FitToScreen(); }

  // A root canvas fills the screen; a nested canvas only overrides sorting when asked to.
  bool isRootCanvas() const;
  bool overrideSorting = false;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  // Order of the named layer ("Default" 0, "PopUp" 1, ...).
  int sortingLayerValue() const;
  Camera* worldCamera() const;
  // Layout units per world unit is 100; the root canvas scale is 0.01.
  // Sizes a root canvas to the camera's layout size at the world origin (nested canvases: no-op).
  void FitToScreen();
  // Fits every root canvas in the scene (after the screen size changed).
  static void FitRootCanvases();

  // Named sorting layers, drawn in the order they were added. Unknown names read as "Default".
  static int SortingLayerValue(const std::string& name);
  static void AddSortingLayer(const std::string& name);
};

// Clips its subtree to its own rectangle (axis-aligned on screen).
class RectMask2D : public Component {
  ZN_COMPONENT(RectMask2D, Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
};

// Fades and gates a whole subtree.
class CanvasGroup : public Component {
  ZN_COMPONENT(CanvasGroup, Component)
 public:
  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace zn
