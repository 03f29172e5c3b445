// Puts the engine's subsystems together: asset loaders for templates, frame hooks of the event
// system, tweens and preferences. Call once before building a scene (idempotent).
#pragma once

namespace zn {
void InstallEngine();
}  // namespace zn
