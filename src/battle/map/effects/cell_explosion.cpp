/*
 * Throws the pieces outwards and runs one routine for each that takes a fixed amount off its scale
 * every frame. OnStart sets that amount before it calls Explode, because a routine ends at once
 * while `size` is zero.
 */
#include "battle/map/effects/cell_explosion.h"

#include "engine/core/random.h"
#include "engine/motion/ballistic_body.h"

namespace hexwatch {

void CellExplosion::OnStart() {
  constexpr float kShrinkPerFrame = 0.01f;
  // A `timer` of 2 gives 0.005, so a piece of scale 1 lasts about 200 frames.
  size = kShrinkPerFrame / timer;
  Explode();
}

void CellExplosion::Explode() {
  for (const auto& child : object().children()) {
    BallisticBody* body = child->GetComponent<BallisticBody>();
    if (!body) continue;
    body->AddExplosionImpulse(Random::Range(minForce, maxForce), transform().WorldPosition(), radious);
    StartRoutine(ChangeSize(child.get()));
  }
}

// A piece that has shrunk away is switched off, or it would grow again inside out.
Routine CellExplosion::ChangeSize(Handle<GameObject> piece) {
  while (piece && size > 0) {
    const Vec3 scale = glm::max(piece->transform().Scale() - size, 0.0f);
    piece->transform().SetScale(scale);
    // The clamp above makes zero exact. The thinnest axis decides, so a flat piece vanishes
    // sooner.
    if (std::min({scale.x, scale.y, scale.z}) == 0) {
      piece->SetActive(false);
      co_return;
    }
    co_await NextFrame();
  }
}

}  // namespace hexwatch
