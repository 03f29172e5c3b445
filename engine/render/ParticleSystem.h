// A small particle emitter drawn on a canvas: rate and burst, lifetime, speed and direction spread,
// gravity, size and alpha over life. Deterministic: its random stream is seeded from zn::Random at Play
// (or from `seed` when set).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace zn {

class ParticleSystem : public Graphic {
  ZN_COMPONENT(ParticleSystem, Graphic)
 public:
  ParticleSystem() { raycastTarget = false; }
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<ParticleSystem>& r);
  uint8_t UpdateMask() const override { return kUpdate; }

  std::shared_ptr<Sprite> sprite;  // default: a circle
  float duration = 1;       // seconds of emission per cycle
  bool loop = true;
  bool playOnEnable = true;
  float rate = 20;          // particles per second while emitting
  int burst = 0;            // particles at the start of each cycle
  float lifetime = 1;
  float speed = 300;        // layout units per second
  float speedSpread = 0.3f; // fraction
  float direction = 90;     // degrees, 90 = up
  float spread = 30;        // degrees either side
  Vec2 gravity{0, -600};    // layout units per second²
  float startSize = 24, endSize = 8;
  float endAlpha = 0;
  float angularSpeed = 0;   // degrees per second
  int maxParticles = 500;
  int seed = 0;             // 0: drawn from zn::Random at Play

  void Play();
  void Stop();   // stops emitting; live particles finish
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }
  // Advances the simulation (Update calls it with the frame time).
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void PopulateMesh(Mesh& mesh, const MeshContext& ctx) override;

  struct Particle {
    Vec2 pos, vel;
    float age, life, rotation;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  float NextFloat();
  void Emit();
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0, emitDebt_ = 0;
  uint64_t rng_ = 1;
};

}  // namespace zn
