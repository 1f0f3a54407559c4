/*
 * Gives interface captions fixed numbers and ties each number to the message key of the same
 * spelling. A single macro holds the list and is expanded twice: here into enumerators, and in
 * nameOf into a table of strings, so that entry n of one is entry n of the other. Code holds a
 * TextKey_Idx, and nameOf turns it into the key under which the message is looked up. A number is
 * nothing but a place in the list, so the order of the entries is part of the data and not a
 * matter of taste.
 */
#pragma once

#include <string_view>

// The captions that code can name by number, in the order of their numbers.
// clang-format off
#define HARROWMARK_TEXT_KEYS(KEY)                                     \
  KEY(key_guanqia) /* Missions */                                     \
  KEY(key_upgrade)                                                    \
  KEY(key_general)                                                    \
  KEY(key_help)                                                       \
  KEY(key_troop)                                                      \
  KEY(key_tech)                                                       \
  KEY(key_Shop)                                                       \
  KEY(key_OK)                                                         \
  KEY(key_info)                                                       \
  KEY(key_xinzengziyuan) /* Income */                                 \
  KEY(key_mubiaorenwu) /* Objectives */                               \
  KEY(key_shenglitiaojian) /* Victory conditions */                   \
  KEY(key_danweisuoshi) /* Units lost */                              \
  KEY(key_warning)                                                    \
  KEY(key_jieshuhuihe) /* End turn */                                 \
  KEY(key_showtar) /* Show targets */                                 \
  KEY(key_zhangyi) /* Campaign */                                     \
  KEY(key_pvp)                                                        \
  KEY(key_option)                                                     \
  KEY(key_train)                                                      \
  KEY(key_maxlevel)                                                   \
  KEY(key_selectGeneral)                                              \
  KEY(key_chooseinstructor)                                           \
  KEY(key_yiyoujineng) /* Known skills */                             \
  KEY(key_kexuejineng) /* Skills to learn */                          \
  KEY(key_traincmpt) /* Training complete */                          \
  KEY(key_studiedSkill)                                               \
  KEY(key_studyfailed)                                                \
  KEY(key_tihuan) /* Replace */                                       \
  KEY(key_exit)                                                       \
  KEY(key_giveupskill)                                                \
  KEY(key_recovery)                                                   \
  KEY(key_zdjl) /* Battle record */                                   \
  KEY(key_unlock)                                                     \
  KEY(key_jiasu) /* Speed up */                                       \
  KEY(key_kejijiesuozhong) /* Researching */                          \
  KEY(key_qianzhikejiweijiesuo) /* Earlier research required */       \
  KEY(key_yijiesuo) /* Unlocked */                                    \
  KEY(key_hasUsed)                                                    \
  KEY(key_jinengxiaoguo) /* Skill effect */                           \
  KEY(key_mine)                                                       \
  KEY(key_skill_useinfo)                                              \
  KEY(key_skillused)                                                  \
  KEY(key_sydw) /* Units yet to act */                                \
  KEY(key_huihe) /* Round */                                          \
  KEY(key_target)                                                     \
  KEY(key_troop_addition)                                             \
  KEY(key_skill_txt)                                                  \
  KEY(key_infantry_unit)                                              \
  KEY(key_armoured_unit)                                              \
  KEY(key_cannon_unit)                                                \
  KEY(key_airforce_unit)                                              \
  KEY(key_move_addition)                                              \
  KEY(key_battle_times)                                               \
  KEY(key_battle_totaldamage)                                         \
  KEY(key_kill_totalquantity)                                         \
  KEY(key_start_game)                                                 \
  KEY(key_restart_game)                                               \
  KEY(key_continue)                                                   \
  KEY(key_add_troop)                                                  \
  KEY(key_fight)                                                      \
  KEY(key_addtroop_txt)                                               \
  KEY(key_quit)                                                       \
  KEY(key_whether_watch)                                              \
  KEY(key_sound)                                                      \
  KEY(key_music)                                                      \
  KEY(key_map_grid)                                                   \
  KEY(key_teach)                                                      \
  KEY(key_disband)                                                    \
  KEY(key_off)                                                        \
  KEY(key_on)                                                         \
  KEY(key_general_list)                                               \
  KEY(key_lock)                                                       \
  KEY(key_unlock_txt)                                                 \
  KEY(key_yes)                                                        \
  KEY(key_no)                                                         \
  KEY(key_choose_badge)                                               \
  KEY(key_go)                                                         \
  KEY(reserved) /* Has no message */                                  \
  KEY(key_save_data)                                                  \
  KEY(key_sulian) /* Allies */                                        \
  KEY(key_deguo) /* Axis */                                           \
  KEY(key_map)                                                        \
  KEY(key_cancel)                                                     \
  KEY(key_info2)                                                      \
  KEY(key_ads_txt)                                                    \
  KEY(key_rate)                                                       \
  KEY(key_later)                                                      \
  KEY(key_rate1)                                                      \
  KEY(key_backup_txt)                                                 \
  KEY(key_backup)                                                     \
  KEY(key_restore)                                                    \
  KEY(key_equip)                                                      \
  KEY(key_nextday_reward_txt)                                         \
  KEY(key_daily_reward)                                               \
  KEY(key_repair)                                                     \
  KEY(key_diff_normal)                                                \
  KEY(key_diff_hard)                                                  \
  KEY(key_diff_general)                                               \
  KEY(key_ios_restore)                                                \
  KEY(key_waite_aicontrol) /* Enemy turn */                           \
  KEY(key_skip)                                                       \
  KEY(key_savetip)                                                    \
  KEY(key_mapgrid)                                                    \
  KEY(key_totalround)                                                 \
  KEY(key_total_kill)                                                 \
  KEY(key_total_lost)                                                 \
  KEY(key_settlement_reward)                                          \
  KEY(key_conscript)                                                  \
  KEY(key_clicktonext)                                                \
  KEY(key_new_troop)                                                  \
  KEY(key_name)                                                       \
  KEY(key_canBuildUnit_txt)                                           \
  KEY(key_hp)                                                         \
  KEY(key_attack)                                                     \
  KEY(key_defense)                                                    \
  KEY(key_coming_txt)                                                 \
  KEY(meirirenwu) /* Daily tasks */                                   \
  KEY(completeAllTask)                                                \
  KEY(key_lingqu) /* Claim */                                         \
  KEY(key_tiaozhuan) /* Go there */                                   \
  KEY(key_yilingqu) /* Claimed */                                     \
  KEY(key_danweicaozuo) /* Unit orders */                             \
  KEY(key_task)                                                       \
  KEY(key_refreshTime)                                                \
  KEY(key_shangchuan) /* Upload */                                    \
  KEY(key_xiazai) /* Download */                                      \
  KEY(key_zongyouxishijian) /* Time played */                         \
  KEY(key_zuihoucundang) /* Last saved */                             \
  KEY(key_jianchacundang) /* Check backup */                          \
  KEY(key_chaozhitehui) /* Special offer */                           \
  KEY(key_achieve)                                                    \
  KEY(key_kill)                                                       \
  KEY(key_collect)                                                    \
  KEY(key_produce)                                                    \
  KEY(key_achieve_progress)                                           \
  KEY(key_have_finshed) /* Completed */                               \
  KEY(key_all)                                                        \
  KEY(key_other)                                                      \
  KEY(key_getAll)
// clang-format on

namespace cvn {

// The struct has no data and only gives the enum a scope; the alias below it spares callers the
// double name. Because the enum is scoped, plain names such as reserved or completeAllTask do not
// spill into cvn, and a value does not turn into an int by itself, which is why nameOf casts. A
// scoped enum without a stated type is stored as an int, so a number read from elsewhere can be
// cast to it even when no enumerator has that value; nameOf answers such a number with an empty
// name.
struct TextKey {
  /// A value's name is the key of its message.
  enum class TextKey_Idx {
    // The explicit -1 also fixes where the list begins: an enumerator without a value is one more
    // than the one before it, so key_guanqia becomes 0, key_upgrade 1 and key_OK 7. These are the
    // indices of the table in nameOf, which therefore needs no offset. Another value here, or
    // another enumerator between this one and the list, would shift the numbers against the names
    // without any compile error.
    TextKey_Idx_none = -1,
// Turns one entry into its bare name and a comma. The comma after the last entry is allowed in an
// enumerator list. The remarks in the list are gone before the macro is expanded, so they reach
// neither the enumerators nor the names. They have to stay block comments: the backslashes join
// the lines of the list into one, and a remark with two slashes would swallow the entries after
// it. The helper is undefined again straight after use, so that files including this header do not
// inherit it.
#define HARROWMARK_ENUMERATOR(key) key,
    // A new caption belongs at the end, after key_getAll, which is 139; the numbers 0 to 139 then
    // keep their meaning. Put between key_help and key_troop, it would move key_troop from 4 to 5,
    // and a number stored outside the code would name the wrong caption. For the same reason an
    // entry cannot simply be deleted: reserved occupies 78, so that key_go stays 77 and
    // key_save_data 79. An entry must be a valid and unique C++ identifier, since it becomes an
    // enumerator, and renaming one also changes the key that nameOf returns.
    HARROWMARK_TEXT_KEYS(HARROWMARK_ENUMERATOR)
#undef HARROWMARK_ENUMERATOR
  };
};

using TextKey_Idx = TextKey::TextKey_Idx;

/// Empty for none, and for a number that no caption has.
std::string_view nameOf(TextKey_Idx key);

}  // namespace cvn
