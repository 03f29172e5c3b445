// Level 135: the answer is not on the bottle's front; tapping the bottle shows its other side.
#pragma once

#include "game/interaction/EventCallBack.h"
#include "game/levels/archetypes/AnswerEntryLevels.h"

class Level135 : public InputNumLevel {
  ZN_COMPONENT(Level135, InputNumLevel)
 public:
  zn::Ref<EventCallBack> nain1;
  zn::Ref<EventCallBack> nain2;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void ShowFront();
};
