// A hole that things come up out of and go back down into: a button-like picture with two child
// markers, "ShowPoint" (where a thing stands when out) and "HidePoint" (where it starts, below the
// rim). Levels 296 and 298, and later levels with holes, share it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Reflection.h"
#include "engine/core/Component.h"

namespace zn {
class Template;
class RectTransform;
}  // namespace zn

class Level296Hole : public zn::Component {
  ZN_COMPONENT(Level296Hole, zn::Component)
 public:
  enum class GOType { rabbit = 0, snake = 1, esterEgg = 2, bomb = 3, man = 4 };
  using Done = std::function<void(zn::GameObject*)>;

  std::shared_ptr<zn::Template> rabbitTemplate, snakeTemplate, esterEggTemplate, bombTemplate, manTemplate;
  zn::Delegate<Level296Hole*> onClick;
  bool isGoOuting = false;
  zn::Ref<zn::RectTransform> _showPoint, _hidePoint;
  std::vector<zn::Ref<zn::GameObject>> _showGameObj;
  float _duration = 0.4f;
  // Things taken back in wait, inactive, for their next turn instead of being made anew each time
  // (for a level that sends them out every second). Off: a thing taken back in is destroyed.
  bool reuseThings = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;

  int showCount() const;
  const std::shared_ptr<zn::Template>& TemplateOf(GOType type) const;
  void ShowObject(GOType type, float duration = -1, Done onCompletion = {});
  void HideObject(zn::GameObject* thing, float duration = -1, Done onCompletion = {});
  void Clear();
  // Inactive things waiting to come out again (reuseThings).
  size_t spareCount() const { return _spare.size(); }

 private:
  struct Spare {
    GOType type;
    zn::Ref<zn::GameObject> thing;
  };
  std::vector<Spare> _out, _spare;  // out of the hole (with their kinds); waiting inside
  // The one move under way (isGoOuting): what it moves and what to call at its end.
  zn::Ref<zn::GameObject> _moving;
  GOType _movingType = GOType::rabbit;
  Done _movingDone;
  void ShowDone();
  void HideDone();
};
ZN_ENUM_NAMES(Level296Hole::GOType, "rabbit, snake, esterEgg, bomb, man")
