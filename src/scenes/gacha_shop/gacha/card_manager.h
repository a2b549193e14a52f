// One card of the draw presentation: the tinted paper, the class emblem and silhouette, the frame and pattern of its
// tier, a mark of its stars, and for gold and silver a gloss that sweeps over it and leaves sparkles.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace hexwatch {

class Image;
struct Sprite;

namespace gacha {

class EffectManager;

class CardManager : public Component {
 public:
  void Setup(Color paper_color, std::shared_ptr<Sprite> class_texture, std::shared_ptr<Sprite> icon_texture,
             std::shared_ptr<Sprite> base_texture, std::shared_ptr<Sprite> stain_texture, int star_num);
  bool Initialize();
  void Polish();
  GameObject* GetBody() const;
  GameObject* GetClass() const;
  GameObject* GetSilhouette() const;

  Handle<Image> _body;
  Handle<Image> _class;
  Handle<Image> _icon;
  Handle<Image> _base;
  Handle<Image> _stain;
  Handle<Image> _gloss;
  Handle<EffectManager> _particle;
  std::vector<Handle<GameObject>> _stars;  // Four marks, by star number.
  float gloss_travel = 1640;               // The sweep runs from this local y to its negative.
  FIELDS(_body, _class, _icon, _base, _stain, _gloss, _particle, _stars, gloss_travel)

 private:
  void ShowGloss();
  void EndGloss();

  bool _initialized = false;
  bool _canPolish = false;
};

}  // namespace gacha
}  // namespace hexwatch
