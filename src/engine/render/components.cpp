/*
 * Adds the component types of the renderer, effects and colliders included, to the registry that
 * the caller passes in; a new type has to join the list here and have its header included above.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/effects/bloom.h"
#include "engine/render/effects/screen_ripple.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/round_rect_renderer.h"
#include "engine/render/shade_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Add<Camera, Light, Atmosphere, SpriteRenderer, ShadeRenderer, RoundRectRenderer, MeshRenderer, LineRenderer,
               Collider, Bloom, ScreenRipple>();
}

}  // namespace hexwatch
