/*
 * Turns a wheel through a small state machine stepped once a frame. Start and stop requests change
 * the state, schedule a delayed call, or both; Update does the turning and decides when the glide
 * begins and ends. The target is chosen when the wait after a stop request runs out, just before
 * ReadyCut.
 */
#include "game/interaction/AbsLuckySpin.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(AbsLuckySpin)

void AbsLuckySpin::Fields(FieldVisitor& v) {
  v("startSpeed", startSpeed);
  v("delayToStartCut", delayToStartCut);
  v("isAutoRun", isAutoRun);
  v("isAutoStop", isAutoStop);
  v("state", state);
  v("targetAngle", targetAngle);
  v("taregtQua", taregtQua);
  v("delayToWaitFinishCall", delayToWaitFinishCall);
}

void AbsLuckySpin::Methods(MethodRegistrar<AbsLuckySpin>& r) {
  r.Add("StartTurn", static_cast<void (AbsLuckySpin::*)()>(&AbsLuckySpin::StartTurn));
  r.Add("TurnToStop", &AbsLuckySpin::TurnToStop);
  r.Add("ForceStop", &AbsLuckySpin::ForceStop);
}

float AbsLuckySpin::ClampAngle(float angle) {
  while (angle < 0) angle += 360;
  while (angle > 360) angle -= 360;
  return angle;
}

// A target of 90 with the wheel at 270 gives 180. Equal angles give 360, not 0, because ClampAngle
// leaves exactly 360 alone.
float AbsLuckySpin::AngleDifference(float target, float wheelAngle) {
  return ClampAngle(target + 360 - wheelAngle);
}

void AbsLuckySpin::OnEnable() {
  if (isAutoRun) {
    state = State::Run;
    if (isAutoStop) TurnToStop();
  } else {
    state = State::Stop;
  }
}

void AbsLuckySpin::StartTurn() { state = State::Run; }

void AbsLuckySpin::StartTurn(float delayToStop) {
  if (state == State::Run) return;
  state = State::Run;
  After([this] { TurnToStop(); }, delayToStop);
}

void AbsLuckySpin::TurnToStop() {
  // A repeated request finds Wait2Cut and returns, so one run does not schedule two target
  // choices.
  if (state != State::Run) return;
  state = State::Wait2Cut;
  After([this] { ChooseTarget(); }, delayToStartCut);
}

void AbsLuckySpin::ChooseTarget() {
  // Runs even if the state changed meanwhile (a ForceStop is then undone).
  targetAngle = GetTargetAngle();
  taregtQua = Quat::AngleAxis(targetAngle, {0, 0, 1});
  state = State::ReadyCut;
}

void AbsLuckySpin::ForceStop() { state = State::Stop; }

void AbsLuckySpin::Update() {
  Transform* t = transform();
  // Measured before this frame's turn, as the wheel stood when the frame began.
  float d = AngleDifference(targetAngle, t->localEulerAngles().z);
  float dt = Time::deltaTime;
  switch (state) {
    case State::Run:
    case State::Wait2Cut:
      t->Rotate(Vec3{0, 0, startSpeed * dt});
      break;
    case State::ReadyCut:
      t->Rotate(Vec3{0, 0, startSpeed * dt});
      // Below 180 the shorter arc to the target still runs in the turning direction, so the glide
      // does not reverse the wheel.
      if (d >= 168 && d <= 178) state = State::Cuting;
      break;
    case State::Cuting:
      // The fraction applies to the angle still left, so the wheel slows as it nears the target:
      // at speed 300 and a 0.02 s frame it covers 3% of the rest.
      t->SetLocalRotation(Quat::Slerp(t->localRotation(), taregtQua, dt * startSpeed / 200));
      // Both ends of the range count as arrived, since a wheel just past its target reads close to
      // 360.
      if (d < 1 || std::fabs(d - 360) < 1) {
        After([this] { WaitOnFinishCall(); }, delayToWaitFinishCall);
        state = State::Stop;
      }
      break;
    case State::Stop:
      break;
  }
}
