// Minimal definitions of the canvas and graphic bases so the interface layer builds and is tested
// before the renderer's own sources are in the tree. It compiles to nothing once they are.
#if !__has_include("engine/render/Image.h")

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace zn {

ZN_REGISTER(Graphic)
ZN_REGISTER(Canvas)
ZN_REGISTER(CanvasGroup)

void Graphic::Fields(FieldVisitor& v) {
  v("color", color_);
  v("raycastTarget", raycastTarget);
}

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Canvas::Fields(FieldVisitor& v) {
  v("overrideSorting", overrideSorting);
  v("sortingOrder", sortingOrder);
  v("sortingLayerName", sortingLayerName);
}

bool Canvas::isRootCanvas() const {
  GameObject* p = gameObject()->parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

int Canvas::sortingLayerValue() const { return sortingLayerName == "PopUp" ? 1 : 0; }

Camera* Canvas::worldCamera() const { return Camera::main(); }

void CanvasGroup::Fields(FieldVisitor& v) {
  v("alpha", alpha);
  v("interactable", interactable);
  v("blocksRaycasts", blocksRaycasts);
}

}  // namespace zn

#endif
