// The few texts that live in the code and not in the message tables.

#include <algorithm>
#include <array>

#include "core/game_loader.h"
#include "core/global.h"
#include "engine/io/log.h"

namespace cvn {
namespace {

using RankTitles = std::array<const char*, 11>;

/// Rank titles.
constexpr RankTitles junxianMingchen{"Second Lieutenant",
                                     "First Lieutenant",
                                     "Captain",
                                     "Major",
                                     "Lieutenant Colonel",
                                     "Colonel",
                                     "Brigadier General",
                                     "Major General",
                                     "Lieutenant General",
                                     "General",
                                     "General of the Army"};
// The three title lists run in parallel, from the lowest rank at index 0: index 5 is "Colonel",
// "上校" and "Oberst". A list with too many titles does not compile, but one with too few does and
// ends in null pointers, from which no string may be made.
constexpr RankTitles junxianMingchen_ch{"少尉", "中尉", "上尉", "少校", "中校", "上校",
                                        "准将", "少将", "中将", "上将", "元帅"};
constexpr RankTitles junxianMingchen_de{
    "Zweiter Leutnant", "Erster Leutnant", "Kapitän",         "Major",   "Oberstleutnant", "Oberst",
    "Brigadegeneral",   "Generalmajor",    "Generalleutnant", "General", "Marschall"};

constexpr std::array<const char*, 42> m_TroopNames_en{
    "Abel",    "Albert", "Alfie",  "Archie", "Arthur",  "Barney", "Basil",  "Bertie", "Caleb",
    "Cecil",   "Clyde",  "Dennis", "Duncan", "Edgar",   "Edwin",  "Ernest", "Felix",  "Fergus",
    "Floyd",   "Gordon", "Harold", "Hector", "Hugh",    "Ivor",   "Jasper", "Leo",    "Lionel",
    "Martin",  "Miles",  "Ned",    "Noel",   "Oscar",   "Percy",  "Ralph",  "Rufus",  "Silas",
    "Stanley", "Toby",   "Victor", "Walter", "Wilfred", "Zeke"};
// The name lists are not translations of each other. Their lengths differ, 42 in English and 35 in
// the other two, so an index that fits one list may lie outside another. The declared size must
// equal the number of names, or null pointers fill the rest.
constexpr std::array<const char*, 35> m_TroopNames_ch{
    "阿尔伯特", "安东",   "奥托",     "保罗",   "鲍里斯", "彼得",   "布鲁诺", "丹尼斯",   "邓肯",
    "埃德加",   "埃米尔", "菲利克斯", "弗兰克", "戈登",   "哈罗德", "汉斯",   "赫克托",   "亨利",
    "卡尔",     "康拉德", "莱昂",     "卢卡斯", "罗兰",   "马丁",   "马克斯", "米哈伊尔", "尼古拉",
    "诺埃尔",   "乔治",   "斯坦利",   "托马斯", "瓦尔特", "维克多", "伊万",   "雨果"};
constexpr std::array<const char*, 35> m_TroopNames_de{
    "Albrecht", "Anton",  "Arno",    "Benno",   "Bruno",  "Clemens", "Dieter", "Eckart",  "Emil",
    "Falk",     "Felix",  "Florian", "Fritz",   "Georg",  "Gustav",  "Hannes", "Henning", "Ingo",
    "Jakob",    "Jochen", "Jörg",    "Kaspar",  "Konrad", "Lorenz",  "Ludwig", "Moritz",  "Norbert",
    "Oskar",    "Paul",   "Rainer",  "Theodor", "Till",   "Ulrich",  "Veit",   "Volker"};

// Ties one caption of the global state to its translations. Through the member pointer
// `arrayTranslate` can fill all captions in one loop, so another caption needs only another row in
// `kCaptions`.
struct Caption {
  std::string CommandCaptions::*field;
  const char* chinese;
  const char* german;
};

constexpr Caption kCaptions[] = {
    {&CommandCaptions::cmd_name_info, "信息", "Information"},
    {&CommandCaptions::cmd_name_standby, "待命", "Bereithalten"},
    {&CommandCaptions::cmd_name_attack, "攻击", "Angriff"},
    {&CommandCaptions::cmd_name_move, "移动", "Bewegung"},
    {&CommandCaptions::cmd_name_general, "将领", "General"},
    {&CommandCaptions::cmd_name_Produce, "生产", "Produktion"},
    {&CommandCaptions::cmd_name_Build, "建设", "Bauen"},
    {&CommandCaptions::cmd_name_FlyChangeMode, "盘旋急转", "Drehungen"},
    {&CommandCaptions::cmd_name_MiCaifu, "迷彩服", "Tarnkleidung"},
    {&CommandCaptions::cmd_name_FanTanKe, "载具瘫痪", "Fahrzeuglähmung"},
    {&CommandCaptions::cmd_name_SanShe, "散射", "Streuung"},
    {&CommandCaptions::cmd_name_Buji, "补给", "Versorgung"},
    {&CommandCaptions::cmd_name_Zhuangzai, "装载", "Beladen"},
    {&CommandCaptions::cmd_name_xiexia, "卸下", "Entladen"},
    {&CommandCaptions::cmd_name_kongtou, "空投", "Fallschirmabwurf"},
    {&CommandCaptions::cmd_name_chailei, "排雷", "Minenentfernung"},
};

}  // namespace

std::vector<std::string> GlobalState::troopNamesIn(res_Location language) {
  // Generic, because arrays of different lengths are different types.
  const auto list = [](const auto& names) {
    return std::vector<std::string>(names.begin(), names.end());
  };
  switch (language) {
    case res_Location::res_Location_ch:
    case res_Location::res_Location_cht:
      return list(m_TroopNames_ch);
    case res_Location::res_Location_de:
      return list(m_TroopNames_de);
    // A language without a list of its own gets the English names.
    default:
      return list(m_TroopNames_en);
  }
}

std::string GlobalState::getJunxianMingchenByLevel(int level) const {
  // English and German are picked out and everything else gets the Chinese titles, whereas
  // `troopNamesIn` falls back to English.
  const RankTitles& titles = resType == res_Location::res_Location_en   ? junxianMingchen
                             : resType == res_Location::res_Location_de ? junxianMingchen_de
                                                                        : junxianMingchen_ch;
  // A level outside the list gets the nearest title and a warning: -1 gives index 0, and 12 gives
  // index 10, the highest.
  const int nearest = std::clamp(level, 0, static_cast<int>(titles.size()) - 1);
  if (nearest != level) engine::logWarning("There is no rank {}", level);
  return titles[static_cast<std::size_t>(nearest)];
}

// There are two outcomes only: `chStr` where `isChinese` holds and `enStr` for every other
// language.
std::string GlobalState::TranslateToast(const std::string& enStr, const std::string& chStr,
                                        const std::string& /*chtStr*/) const {
  return isChinese() ? chStr : enStr;
}

void GameLoader::arrayTranslate() {
  const bool chinese = Global.isChinese();
  // For other languages nothing is written, so the names and captions keep the values they already
  // have.
  if (!chinese && Global.resType != res_Location::res_Location_de) return;
  Global.m_TroopNames = GlobalState::troopNamesIn(Global.resType);
  for (const Caption& caption : kCaptions) {
    // After the early return above, a language that is not Chinese can only be German.
    Global.*caption.field = chinese ? caption.chinese : caption.german;
  }
}

}  // namespace cvn
