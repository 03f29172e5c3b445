// Level 186: count the faces; a poke on the head shows the three it hides, then the lights go out.
#pragma once

#include <memory>
#include <vector>

#include "game/levels/archetypes/AnswerEntryLevels.h"

namespace zn {
class Image;
class Sprite;
}  // namespace zn
class CoroutineTask;

class Level186 : public SelectNumLevel {
  ZN_COMPONENT(Level186, SelectNumLevel)
 public:
  zn::Ref<zn::Image> headImage;
  std::vector<std::shared_ptr<zn::Sprite>> headSprites;
  zn::Ref<zn::Image> blackImage;
  std::shared_ptr<CoroutineTask> _coroutine;
  bool _isDoFace = false;
  float _deltaDuration = 0.5f;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnCompletion() override;
  void TapHead();

 private:
  void ShowFace(size_t k);
  void StopFaces();
};
