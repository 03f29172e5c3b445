// A showcase of what the renderer draws: labels in all six languages with emoji, shapes, an emoji
// picture, fills, a mask, a turned card and particles. Used by tests and for looking at the style.
#pragma once

namespace zn {

class GameObject;

// Builds the showcase under a canvas object (its RectTransform is the full screen).
void BuildRenderDemo(GameObject* canvasRoot);

}  // namespace zn
