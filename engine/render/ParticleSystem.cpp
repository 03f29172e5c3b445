/*
 * Simulates sprites emitted from the local origin and draws them as rotated quads. Play seeds the
 * private random stream, restarts the cycle and emits the burst. Simulate, run from Update, ages
 * and moves the live particles, then emits new ones while playing. Stop ends emission only, so
 * live particles finish their lives, whereas disabling removes them at once. PopulateMesh derives
 * size and alpha from each particle's age over its life.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"

namespace zn {

ZN_REGISTER(ParticleSystem)

void ParticleSystem::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("sprite", sprite);
  v("duration", duration);
  v("loop", loop);
  v("playOnEnable", playOnEnable);
  v("rate", rate);
  v("burst", burst);
  v("lifetime", lifetime);
  v("speed", speed);
  v("speedSpread", speedSpread);
  v("direction", direction);
  v("spread", spread);
  v("gravity", gravity);
  v("startSize", startSize);
  v("endSize", endSize);
  v("endAlpha", endAlpha);
  v("angularSpeed", angularSpeed);
  v("maxParticles", maxParticles);
  v("seed", seed);
}

void ParticleSystem::Methods(MethodRegistrar<ParticleSystem>& r) {
  r.Add("Play", &ParticleSystem::Play).Add("Stop", &ParticleSystem::Stop).Add("Clear", &ParticleSystem::Clear);
}

float ParticleSystem::NextFloat() {
  // xorshift64*: a private stream, so particles never shift the game's own random sequence more than once.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1) and never
  // rounds up to 1.
  return float((rng_ * 2685821657736338717ull) >> 40) / float(1 << 24);
}

void ParticleSystem::Play() {
  rng_ = seed != 0 ? uint64_t(uint32_t(seed)) * 0x9E3779B97F4A7C15ull : Random::NextU64();
  // A zero state would stay zero forever under xorshift.
  if (rng_ == 0) rng_ = 1;
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  for (int i = 0; i < burst; ++i) Emit();
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Emit() {
  // At the cap new particles are dropped, not queued.
  if (int(particles_.size()) >= maxParticles) return;
  float ang = (direction + (NextFloat() * 2 - 1) * spread) * kDeg2Rad;
  float sp = speed * (1 + (NextFloat() * 2 - 1) * speedSpread);
  particles_.push_back({{0, 0}, {std::cos(ang) * sp, std::sin(ang) * sp}, 0, std::max(lifetime, 1e-3f), NextFloat() * 360});
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.vel += gravity * dt;
    p.pos += p.vel * dt;
    p.rotation += angularSpeed * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  if (!playing_) return;
  float remaining = dt;
  while (remaining > 0) {
    // A step is split where a cycle ends, so that looping bursts are not skipped: with duration 1,
    // cycle time 0.9 and dt 0.25 the slices are 0.1 and 0.15.
    float left = duration - cycleTime_;
    float slice = std::min(remaining, std::max(left, 0.f));
    // Fractions carry over between steps: rate 10 at dt 0.016 adds 0.16, so the first particle
    // comes on the seventh step.
    emitDebt_ += rate * slice;
    while (emitDebt_ >= 1) {
      Emit();
      emitDebt_ -= 1;
    }
    cycleTime_ += slice;
    remaining -= slice;
    if (cycleTime_ >= duration) {
      if (!loop) { playing_ = false; break; }
      cycleTime_ = 0;
      for (int i = 0; i < burst; ++i) Emit();
      // Without a duration the slices are 0 and remaining would never shrink.
      if (duration <= 0) break;
    }
  }
}

void ParticleSystem::PopulateMesh(Mesh& mesh, const MeshContext& ctx) {
  if (particles_.empty()) return;
  if (!sprite) sprite = Sprite::Load("shape:circle");
  Sprite::Pixels* px = sprite ? sprite->pixels() : nullptr;
  float maxSize = std::max(startSize, endSize);
  float sw = sprite ? float(std::max(sprite->width(), sprite->height())) : 1;
  // One scale, taken from the larger of the two sizes, lets all the particles share a batch.
  mesh.SetTexture(px, maxSize * ctx.pixelsPerUnit / sw);
  for (auto& p : particles_) {
    float t = std::clamp(p.age / p.life, 0.f, 1.f);
    float size = startSize + (endSize - startSize) * t;
    Color c = color_;
    // endAlpha is a factor on the colour's own alpha: with endAlpha 0, a particle at half its life
    // has half of it.
    c.a *= (1 + (endAlpha - 1) * t) * ctx.alpha;
    if (c.a <= 0 || size <= 0) continue;
    float h = size / 2, cs = std::cos(p.rotation * kDeg2Rad) * h, sn = std::sin(p.rotation * kDeg2Rad) * h;
    // Half-axes of the quad, turned by the rotation; each corner is the position plus or minus
    // both.
    Vec2 ax{cs, sn}, ay{-sn, cs};
    int a = mesh.AddVertex(p.pos - ax - ay, {0, 1}, c);
    int b = mesh.AddVertex(p.pos - ax + ay, {0, 0}, c);
    int d = mesh.AddVertex(p.pos + ax + ay, {1, 0}, c);
    int e = mesh.AddVertex(p.pos + ax - ay, {1, 1}, c);
    mesh.AddTriangle(a, b, d);
    mesh.AddTriangle(a, d, e);
  }
}

}  // namespace zn
