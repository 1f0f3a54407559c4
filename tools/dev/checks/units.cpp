/*
 * Checks each piece against its template and skeleton, then the badges, markers, effects, sounds
 * and messages that units use in battle. A piece's attack effect and animation are named by the
 * component in its template and not by the table, so the template is built to read them. Marker
 * names come partly from Global and partly from literals, and all are looked up below Prefabs/.
 */
#include <fmt/format.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/text.h"
#include "engine/scene/prefab.h"
#include "tools/dev/content_check.h"
#include "units/pieces_logic.h"

namespace tools {
namespace {

using namespace cvn;

std::string prefab(std::string_view name) {
  return fmt::format("Prefabs/{}", name);
}

void checkPiece(ContentCheck& check, const piecesData& type) {
  const std::string path = "mission_level/" + type.mPrefabPath;
  check.templates({path});
  const engine::Prefab source = engine::Prefab::load(path);
  // The missing template has been logged by the line above; without it there is nothing to build.
  if (!source) return;
  const auto node = source.build();
  const auto* piece = node->get<PiecesLogic>();
  check.expect(piece && piece->mPiecesIdx == type.mIdx, path + " is not the piece of its row");
  // A type without damage needs no attack effect and no attack animation, so its check ends here.
  if (!piece || type.mDamage <= 0) return;
  check.templates({prefab(piece->m_atkEft)});
  check.skeleton("skeletons/units/" + type.mPrefabPath, {"standby", piece->m_atkAnimaName});
  // Infantry needs a second standby animation on top of the two that every attacker has.
  if (hasKind(kInfantryKinds, type.mType)) {
    check.skeleton("skeletons/units/" + type.mPrefabPath, {"standby2"});
  }
}

const ContentRule kRule([](ContentCheck& check) {
  for (const auto& [id, type] : GameData.mPiecesData) checkPiece(check, type);
  for (const auto& [id, general] : GameData.mGeneralDatas) {
    check.sprites({engine::replaceAll(general.m_icon, "UI", "battle")});
  }
  // Every kind of leader skill has its badge, also the kinds that no general has yet.
  using enum GeneralSpecialSkillType;
  // The kinds are collected as numbers because an enum class cannot be counted through. One kind
  // is added apart from the run, and the picture's name ends in the number, so renumbering the
  // enum asks for other pictures.
  std::vector<int> kinds;
  for (int kind = toInt(GENERAL_SPEICLSKILL_fanji); kind <= toInt(GENERAL_SPEICLSKILL_bubingshanbi);
       ++kind) {
    kinds.push_back(kind);
  }
  kinds.push_back(toInt(GENERAL_SPEICLSKILL_ewaiwuzi));
  for (const int kind : kinds) {
    check.sprites({fmt::format("texture/skill_buf_icon/skill1_bg_{}", kind)});
  }
  for (int level = 1; level <= kMaxUnitLevel; ++level) {
    check.sprites({fmt::format("texture/battle/battle_level_{}", level)});
  }

  for (const char* name :
       {Global.m_moveFlag, Global.m_fanTankFlag, Global.m_buildFlag, Global.m_removeFlag,
        Global.m_flyFlag, Global.m_AloneMoveFlag, Global.m_planeRouteFlag, Global.m_sansheFlag,
        Global.m_addHpFalh, Global.m_shiqiEft, Global.m_minewaring, Global.m_deadExplosion,
        Global.m__eftSanbing, Global.sangshe_atkeft, "sangshe_fire_eft", "hurtEft", "friePrefab",
        "contralable_flag", "effct_fantank"}) {
    check.templates({prefab(name)});
  }
  // This marker stands apart from the list above because code also looks for a child in it; a
  // missing template is reported by the same call.
  check.children(prefab(Global.m_attackFlag), {"atkflag"});
  check.children("Prefabs/damage", {"txt"});
  check.children("Prefabs/buildingWaitFlag", {"1", "2", "buildingflag_ch", "buildingflag_en"});
  check.children("Prefabs/pieces/mine", {"p_dilei1", "p_dilei2"});
  check.children("Prefabs/pieces/unit", {"badges/general/General_head"});
  // The template hurtEft in the list above and this skeleton are two resources with one name, and
  // both must exist.
  check.skeleton("skeletons/effects/hurtEft", {"hurt", "hurt1"});
  check.skeleton("skeletons/effects/shiqiFlag", {"up1", "down1"});
  check.skeleton("skeletons/effects/mine_waring", {"1", "2"});
  check.skeleton("skeletons/effects/sangshe_atkeft", {"bomb"});

  check.sounds({"hmk_levelup", "hmk_mine_bomb", "hmk_sanshe", "hmk_explosive", "hmk_rise",
                "hmk_down", "hmk_put_mine", "hm_build_2", "hmk_use_unit_skill", "hmk_plane_skill",
                "hm_use_genealskill"});
  check.messages({"key_under_construction", "key_trs_teachbuji", "key_trs_teachbubing",
                  "key_trs_teachfuji", "key_trs_teachzhanglin", "key_trs_teachcontrol"});
});

}  // namespace
}  // namespace tools
