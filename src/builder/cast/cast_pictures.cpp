/*
 * Publishes the portraits, story pictures and battle animations of the cast, and the tables that
 * go with them. PublishCastPictures sends units and then enemies through one CastPictures. For
 * each look it seats a Sitter, which the drawing tasks share. Publish spawns those tasks and draws
 * through the cache, while Offer registers makers that draw on request. Units also add rows to two
 * tables in memory, so PublishTables must come after the last unit.
 */
#include "builder/cast/cast_pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "assets/dicing_texture_manager.h"
#include "builder/cast/battle_animation.h"
#include "builder/cast/studio.h"
#include "builder/pictures/art_library.h"
#include "builder/pictures/contact_sheets.h"
#include "builder/pictures/raster.h"
#include "builder/pipeline/records.h"
#include "data/master/master_constants.h"
#include "data/master/unit_position_master.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

using CharType = CharacterAnimationData::CHAR_TYPE;

constexpr int kWebpQuality = 75;
constexpr char kHomeSignature[] = "y";
// In the order of UnitPositionMaster::SCENE_TYPE.
constexpr std::string_view kScreens[] = {"HOME",  "ENHANCE", "ENHANCE_LEFT", "BATTLE_RESULT", "SUPPORTER_DETAIL",
                                         "SCOUT", "FRIEND"};

std::string EncodeDoll(const Bitmap& bitmap) { return EncodeWebp(bitmap, kWebpQuality); }

Destination PortraitAddress(std::string_view kind, const CastMember& member, int number) {
  // Kind FS, id 12 and number 1 give FS_12_1. Numbers count ranks from 1, whereas promotions count
  // from 0.
  return Destination::Address(fmt::format("{}_{}_{}", kind, member.id, number));
}

bool IsGuest(const CastMember& member) {
  return !member.IsOwnable() && !UnitCharDef::IsUnitIDMorphOrCompanion(member.behaviour->Id);
}

bool ShootsOwnSprite(const UnitChar& behaviour) {
  return std::ranges::any_of(behaviour.flyObjID, [](int number) {
    using enum FlyObjID;
    const auto kind = static_cast<FlyObjID>(number);
    // The first test takes in everything between two enumerators, so it relies on their order in
    // FlyObjID. The 300 pair is tested by name.
    return (kind >= sprite010f && kind <= sprite150m) || kind == sprite300f || kind == sprite300m;
  });
}

std::string BlankOr(const Blanks& blanks, const std::string& name, const std::string& fallback) {
  const auto found = blanks.find(name);
  return found == blanks.end() ? fallback : found->second;
}

// Nothing is drawn on the main thread, and nothing at all that the cache has.
class CastPictures {
 public:
  // The studio is shared because spawned tasks and registered makers hold on to it and may run
  // after this object is gone.
  explicit CastPictures(Build& build) : build_(build), studio_(std::make_shared<const Studio>(build.Sources())) {
    for (const std::string& name : studio_->Expressions()) build.Declare("expression", name, studio_->Settings().where);
  }

  void AddUnit(const CastMember& member) {
    build_.Declare("story character", member.key, member.look.where);
    // The same look is offered twice: by key, as the full picture, and by id, as the FS close-up.
    // A request may still name another frame.
    Offer("cast/" + member.key, member.look, member.id, Studio::kFull);
    Offer(fmt::format("faces/{}", member.id), member.look, member.id, "FS");
    for (int promotion = 0; promotion < std::ssize(member.top_levels); ++promotion) {
      const auto sitter = std::make_shared<const Sitter>(studio_->Seat(member.look, promotion, member.id));
      // Checked before anything of this promotion is published, since the battle animation has a
      // WEAPON action only if the doll has a missile.
      if (ShootsOwnSprite(*member.behaviour) && !sitter->doll.HasMissile()) {
        member.look.Fail("the unit shoots its own sprite, but none of its parts has a missile");
      }
      PublishCloseups(member, promotion, sitter);
      PublishStoryPictures(member, promotion, sitter);
      PublishAnimation(CharType::UNIT, member.FileName(promotion), sitter);
      AddPositions(member, promotion);
      Show(promotion == 0 ? "cast" : fmt::format("cast_rank{}", promotion + 1), member.key,
           [&] { return studio_->Portrait(*sitter, "sheet", FirstExpression()); });
    }
  }

  void AddEnemy(const SourceNode& look) {
    const std::string& key = look["key"].Text();
    Offer("enemies/" + key, look, 0, Studio::kFull);
    // Enemies have a single rank and no variety, hence the two zeros.
    const auto sitter = std::make_shared<const Sitter>(studio_->Seat(look, 0, 0));
    PublishAnimation(CharType::ENEMY, key, sitter);
    const DollRig::Action& first_action = sitter->doll.body->rig->Actions().at(0);
    Show("enemies", key, [&] { return studio_->BattleDrawing(*sitter, first_action.frames.at(0)); });
  }

  void PublishTables() {
    const Where& where = studio_->Settings().where;
    build_.Publish(Destination::Address(DicingTextureManager::UQUORIN_CHARACTER_MASTER_ASSET_PATH), ToJson(sheet_),
                   where);
    build_.Publish(Destination::Address(MasterConstants::UNIT_POSITION_MASTER_ASSET_PATH), ToJson(positions_), where);
  }

 private:
  using SharedSitter = std::shared_ptr<const Sitter>;
  using Maker = std::function<std::string(const Studio&, const Sitter&)>;

  const std::string& FirstExpression() const { return studio_->Expressions().front(); }

  // `picture` becomes part of the cache's recipe along with the sitter. It must tell apart
  // everything `make` draws differently, or one picture would be served in place of another.
  void Publish(std::vector<Destination> destinations, const SharedSitter& sitter, std::string picture, Maker make) {
    // Everything but the build is captured by value, since the task may outlive this call. The
    // build itself must last until its tasks are done.
    build_.Spawn(sitter->where, [=, &build = build_, studio = studio_, destinations = std::move(destinations),
                                 picture = std::move(picture)] {
      const Blob blob = build.Cache().Get(studio->RecipeFor(*sitter, picture), [&] { return make(*studio, *sitter); });
      // One blob goes to all destinations, so a picture with two addresses is drawn and encoded
      // once.
      for (const Destination& destination : destinations) build.Publish(destination, blob, sitter->where);
    });
  }

  void PublishCloseups(const CastMember& member, int promotion, const SharedSitter& sitter) {
    for (const std::string& kind : studio_->Closeups()) {
      std::vector<Destination> destinations{PortraitAddress(kind, member, promotion + 1).As(".webp")};
      // The battle asks for a guest's pictures by the number 0.
      if (promotion == 0 && IsGuest(member)) destinations.push_back(PortraitAddress(kind, member, 0).As(".webp"));
      Publish(destinations, sitter, kind, [kind](const Studio& studio, const Sitter& seated) {
        // Close-ups show the first expression, so reordering the expressions changes these
        // pictures too.
        return EncodeDoll(Rasterise(studio.Portrait(seated, kind, studio.Expressions().front())));
      });
    }
  }

  // The story's atlas holds the full picture as its body, so one file serves both addresses.
  void PublishStoryPictures(const CastMember& member, int promotion, const SharedSitter& sitter) {
    const std::string file = member.FileName(promotion);
    const auto address = Destination::Address(DicingTextureManager::DICING_TEXTURES_ASSET_BASE_PATH + file);
    const Destination full = PortraitAddress(Studio::kFull, member, promotion + 1);
    Publish({address.As(SpriteAtlas::kExtension), full.As(SpriteAtlas::kExtension)}, sitter, "story",
            [](const Studio& studio, const Sitter& seated) {
              return WriteSpriteAtlas(studio.StorySprites(seated), EncodeDoll);
            });
    // The place of an expression in the studio's list is its ExpID, and only the first one gets
    // the home signature.
    int number = 0;
    for (const std::string& expression : studio_->Expressions()) {
      sheet_.data_list.push_back({
          .CharacterName = promotion == 0 ? member.key : file,
          .NameText = member.row["name_ja"].Text(),
          .Pattern = expression,
          .Scale = 1,
          .FileName = file,
          .SubFileName = expression,
          .ChrName = member.key,
          .ExpID = number,
          .ChrID = member.id,
          .Signature = number == 0 ? kHomeSignature : "",
          .Rank = promotion,
      });
      ++number;
    }
  }

  void PublishAnimation(CharType type, const std::string& name, const SharedSitter& sitter) {
    // The animation is worked out here rather than in the task, because its record is published at
    // once. Only the frame list travels on to the drawing.
    const BattleAnimation animation(sitter->doll, type, name);
    build_.Publish(Destination::Resource(animation.resource), ToJson(animation.record), sitter->where);
    const auto draw = [frames = animation.frames](const Studio& studio, const Sitter& seated) {
      std::vector<SpriteSource> sprites;
      sprites.reserve(frames.size());
      // Sprites follow the order of the frame list, which the record's indexes count in.
      for (const std::string& frame : frames) sprites.push_back(studio.BattleSprite(seated, frame));
      return WriteSpriteAtlas(sprites, EncodeDoll);
    };
    Publish({Destination::Resource(animation.record.mSpriteAtlas).As(SpriteAtlas::kExtension)}, sitter,
            Join(animation.frames, ","), draw);
  }

  void AddPositions(const CastMember& member, int promotion) {
    for (int screen = 0; screen < std::ssize(kScreens); ++screen) {
      // Positions depend on the screen alone: every unit and rank gets a copy of the same entry.
      // The index must match the scene type, which is why the order of kScreens matters.
      positions_.position_dic[screen][member.id][promotion] =
          ReadRecord<UnitPositionMaster::UnitPosition>(build_, screens_[kScreens[screen]]);
    }
  }

  void Offer(const std::string& path, const SourceNode& look, int variety, const std::string& usual_frame) {
    build_.Art().AddMaker(path, [=, studio = studio_](const Blanks& blanks) {
      // Requests count ranks from 1, so a missing rank means promotion 0, and one that is not a
      // number becomes -1.
      const int promotion = ParseInt(BlankOr(blanks, "rank", "1")).value_or(0) - 1;
      return studio->Portrait(studio->Seat(look, promotion, variety), BlankOr(blanks, "frame", usual_frame),
                              BlankOr(blanks, "face", studio->Expressions().front()));
    });
  }

  // `draw` is called before this returns and is not kept, so callers may capture their locals by
  // reference. It is not called at all unless contact sheets are wanted.
  void Show(const std::string& sheet, const std::string& caption, const std::function<Drawing()>& draw) {
    if (!build_.Sheets().Wanted()) return;
    Drawing drawing = draw();
    drawing.name = caption;
    build_.Sheets().Add(sheet, drawing);
  }

  Build& build_;
  std::shared_ptr<const Studio> studio_;
  // This initialiser uses build_, so build_ has to be declared above it.
  SourceNode screens_ = build_.Sources().Load("cast/positions.yaml");
  UQuorinCharacter sheet_;
  UnitPositionMaster positions_;
};

}  // namespace

void PublishCastPictures(Build& build, std::span<const CastMember> cast) {
  CastPictures pictures(build);
  // Each member has a guard of its own, so that errors are tied to that member's line and do not
  // end the loop.
  for (const CastMember& member : cast) build.Errors().Guard(member.look.where, [&] { pictures.AddUnit(member); });
  const SourceNode enemies = build.Sources().Load("cast/enemies.csv");
  for (const SourceNode& look : enemies.Items()) build.Errors().Guard(look.where, [&] { pictures.AddEnemy(look); });
  pictures.PublishTables();
}

}  // namespace hexwatch
