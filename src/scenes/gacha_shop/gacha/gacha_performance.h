// The entry of the draw presentation: the gacha scene starts it with one paper colour, class and star number per card,
// and hears once, through FinishCallback, when the player leaves it. A tap starts the cards, skips a running section
// and at the end leaves; the back key plays it again from the start.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace hexwatch::gacha {

class GachaVisual;

class GachaPerformance : public Component {
 public:
  using PerformanceFinishCallback = Callback;

  std::pair<GameObject*, GameObject*> StartSingleGacha(Color paper_color, int class_id, int star_num);
  std::pair<std::vector<GameObject*>, std::vector<GameObject*>> StartMultiGacha(const std::vector<Color>& paper_colors,
                                                                                const std::vector<int>& class_ids,
                                                                                const std::vector<int>& star_nums);
  void SetFinishCallback(PerformanceFinishCallback callback) { FinishCallback = std::move(callback); }
  bool IsWaitingInput() const { return _waitInput; }
  // Stops the presentation where it is, for a scene that leaves it at once; the next start plays it from the top.
  void Abort();

  // Entries for trying the presentation with cards chosen at random.
  void SingleGacha();
  void OnSingleButtonClick() { SingleGacha(); }
  void MultiGacha();
  void OnMultiButtonClick() { MultiGacha(); }

  Handle<GachaVisual> mGachaVisual;
  FIELDS(mGachaVisual)

  PerformanceFinishCallback FinishCallback;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void BeginProc();
  void EndProc();
  // The whole draw's cards, for the trial entries.
  void RandomCards(int count);

  std::vector<Color> _paperColors;
  std::vector<int> _classIDs;
  std::vector<int> _starNums;
  std::vector<Color> _testColor;
  bool _waitInput = false;
  std::int64_t started_frame_ = -1;
  RandomSource random_;
};

}  // namespace hexwatch::gacha
