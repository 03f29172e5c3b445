// A prize wheel that spins at a constant speed and, asked to stop, keeps turning until its target lies
// 168..178 degrees ahead, then glides into it and makes the finish call. Each level's wheel supplies
// the target and the finish action.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class AbsLuckySpin : public zn::Component {
  ZN_COMPONENT(AbsLuckySpin, zn::Component)
 public:
  enum class State { Run = 0, Wait2Cut = 1, ReadyCut = 2, Cuting = 3, Stop = 4 };

  float startSpeed = 300;
  float delayToStartCut = 0.5f;
  bool isAutoRun = false;
  bool isAutoStop = false;
  State state = State::Stop;
  float targetAngle = 0;
  zn::Quat taregtQua;
  float delayToWaitFinishCall = 0.1f;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<AbsLuckySpin>& r);
  uint8_t UpdateMask() const override { return kUpdate; }
  void OnEnable() override;
  void Update() override;

  virtual float GetTargetAngle() = 0;
  virtual void WaitOnFinishCall() {}

  void StartTurn();
  void StartTurn(float delayToStop);
  void TurnToStop();
  void ForceStop();
  bool IsStoped() const { return state == State::Stop; }
  static float ClampAngle(float angle);
  // How far the target still lies ahead in the turning direction, in [0, 360].
  static float AngleDifference(float targetAngle, float wheelAngle);

 private:
  void ChooseTarget();
};

ZN_ENUM_NAMES(AbsLuckySpin::State, "Run, Wait2Cut, ReadyCut, Cuting, Stop")
