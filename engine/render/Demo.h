// Showcases of the engine: what the renderer draws (BuildRenderDemo), and a small interactive scene
// of widgets (BuildEngineDemo). Used by tests, the zn_demo tool and for looking at the style.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace zn {

class GameObject;
class Text;

// Builds the renderer showcase under a canvas object (its RectTransform is the full screen): labels
// in all six languages with emoji, shapes, an emoji picture, fills, a mask, a turned card, particles.
void BuildRenderDemo(GameObject* canvasRoot);

// Builds the interactive scene under a canvas object: a button that counts taps, a button that
// switches the text face's language, labels in all six languages with emoji, a draggable picture and
// a scrolling list. Objects are named for tests ("TapButton", "TapCount", "LanguageButton",
// "Language", "Picture", "List", "List/ListContent").
void BuildEngineDemo(GameObject* canvasRoot);

// Moves its rectangle with the finger that drags it (in its parent's plane).
class Draggable : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ZN_COMPONENT(Draggable, Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
  bool dragging() const { return dragging_; }
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  bool LocalPoint(Vec2 screen, Vec2& out) const;
  bool dragging_ = false;
  Vec2 grab_;  // pointer minus position at the start, in the parent's plane
};

}  // namespace zn
