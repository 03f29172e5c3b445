// Shared scaffolding for interface tests: a 750x1000 pixel screen (1 pixel = 1 layout unit, origin of
// layout at the centre), a root canvas, and a plain raycast-target graphic.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLabel.h"

namespace zn::test {

// A graphic that draws nothing; only its rectangle matters for hits.
class TestGraphic : public Graphic {
  ZN_COMPONENT(TestGraphic, Graphic)
};

// A label with fake metrics: 10 units per character, 30 per line, wrapping at its width.
class TestLabel : public Graphic, public ITextLabel, public ILayoutElement {
  ZN_COMPONENT(TestLabel, Graphic)
 public:
  std::string text;
  const std::string& labelText() const override { return text; }
  void SetLabelText(const std::string& t) override { text = t; }
  float preferredWidth() const override { return 10.0f * float(text.size()); }
  float preferredHeight() const override {
    float w = rectTransform()->size().x;
    int perLine = w >= 10 ? int(w / 10) : 1;
    int lines = text.empty() ? 0 : int((text.size() + perLine - 1) / perLine);
    return 30.0f * lines;
  }
};

class UiScene : public ::testing::Test {
 public:
  void SetUp() override {
    World::Get().Reset();
    EventSystem::Install();
    Camera::main()->SetScreen(750, 1000);
    canvas = MakeCanvas("Canvas", 0);
  }
  void TearDown() override { World::Get().Reset(); }

  GameObject* MakeCanvas(const std::string& name, int order) {
    GameObject* c = GameObject::Create(name);
    auto* cv = c->AddComponent<Canvas>();
    cv->sortingOrder = order;
    RectTransform* r = c->rectTransform();
    r->sizeDelta = {750, 1000};
    r->SetLocalScale({0.01f, 0.01f, 1});
    return c;
  }
  // An element centred at layout point pos with a raycast-target graphic.
  GameObject* Element(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, bool graphic = true) {
    GameObject* g = GameObject::Create(name, parent);
    g->rectTransform()->sizeDelta = size;
    g->rectTransform()->SetAnchoredPosition(pos);
    if (graphic) g->AddComponent<TestGraphic>();
    return g;
  }
  static Vec2 Px(Vec2 layout) { return Camera::main()->LayoutToScreen(layout); }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) World::Get().Step(1.0f / 60, 1.0 / 60);
  }

  GameObject* canvas = nullptr;
};

}  // namespace zn::test
