/*
 * Makes this folder's components known to the registry; Add needs their full types, hence the
 * includes.
 */
#include "engine/motion/components.h"

#include "engine/motion/animator.h"
#include "engine/motion/ballistic_body.h"
#include "engine/motion/particle_system.h"

namespace hexwatch {

void RegisterMotionComponents(ComponentRegistry& registry) { registry.Add<Animator, ParticleSystem, BallisticBody>(); }

}  // namespace hexwatch
