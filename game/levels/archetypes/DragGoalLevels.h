// Levels solved by moving a picture to the right place: together with another, off the screen, into
// a target zone (with stones dropped into a bottle), or a level whose only control is its skip button.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class DragNearLevel : public LevelBasePage {
  ZN_COMPONENT(DragNearLevel, LevelBasePage)
 public:
  zn::Ref<DragMove> dragMove1;
  bool dragMove1EnableDrag = true;
  zn::Ref<DragMove> dragMove2;
  bool dragMove2EnableDrag = true;
  zn::Vec3 endOffset;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void DropTest(DragMove* moved, DragMove* other);
};

class DragOutSceneLevel : public LevelBasePage {
  ZN_COMPONENT(DragOutSceneLevel, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> dragMoveList;
  std::vector<zn::Vec3> positons;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Whether a local position lies on or beyond the edge of a screen of the given layout height.
  static bool IsOutOfScene(zn::Vec3 local, float screenHeight);

 private:
  void OutTest();
};

class DragMovePosition : public LevelBasePage {
  ZN_COMPONENT(DragMovePosition, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> mStones;
  zn::Ref<zn::Transform> bottleMouse;
  zn::Ref<DragMove> dragObject;
  zn::Ref<zn::RectTransform> collisionRect;
  zn::Ref<zn::Transform> answerLoc;
  zn::Vec3 _orgVector3;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;

 private:
  void TargetTest();
  void StoneTest(DragMove* stone);
};

class EmptyLevel : public LevelBasePage {
  ZN_COMPONENT(EmptyLevel, LevelBasePage)
 public:
  void Start() override;
};
