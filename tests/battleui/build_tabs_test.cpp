/*
 * Checks how kinds of unit are sorted onto the build tabs and which offered types would be left on
 * no open tab. The first test walks the kinds by number and compares kindsOnTab and tabOf with one
 * table. The second hands small offers to unshownTypes and compares the pointers that come back.
 * Both work on plain values, with no battle or screen behind them.
 */
#include "battleui/build_tabs.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <gmock/gmock.h>

namespace cvn {
namespace {

using enum pieces_type;
using enum BuildTab;

TEST(BuildTabs, EachKindLandsOnItsOwnTabOrOnNone) {
  const std::map<pieces_type, BuildTab> landings{
      {pieces_type_bubing, Infantry},
      {pieces_type_qibing, Infantry},
      {pieces_type_tujibubing, Infantry},
      {pieces_motuobing, Infantry},
      {pieces_fantankebing, Infantry},
      {pieces_huoyanbing, Infantry},
      {pieces_type_zhuangjiache, Armour},
      {pieces_type_tangke, Armour},
      {pieces_medium_tangke, Armour},
      {pieces_zhontangke, Armour},
      {pieces_yunbingche, Armour},
      {pieces_tanjian, Armour},
      {pieces_type_paobing, Guns},
      {pieces_jianongpao, Guns},
      {pieces_fangkongpao, Guns},
      {pieces_huojianche, Guns},
      {pieces_plane, Aircraft},
      {pieces_hongzhaji, Aircraft},
      {pieces_qianting, Ships},
      {pieces_quzujian, Ships},
      {pieces_zhanliejian, Ships},
      {pieces_yunshujian, Ships},
      {piece_dilei, Mines},
  };
  // Among the kinds on no tab are the turrets and the self-propelled guns. Offered by its kind, a
  // rocket launcher is on the armour's tab as well as the guns'.
  for (int number = 0; number < toInt(pieces_max); ++number) {
    // Walking the numbers rather than the table also covers the kinds that the table leaves out:
    // for them the expected set stays empty, so landing on a tab by mistake fails the test.
    const auto kind = static_cast<pieces_type>(number);
    const auto landing = landings.find(kind);
    const std::optional<BuildTab> own =
        landing == landings.end() ? std::nullopt : std::optional(landing->second);
    for (const OfferBy by : {OfferBy::Type, OfferBy::Kind}) {
      std::set<BuildTab> expected;
      if (own) expected.insert(*own);
      // By type a rocket launcher is expected on {Guns}, by kind on {Guns, Armour}. The table
      // holds one tab per kind, so the second one is added here.
      if (by == OfferBy::Kind && kind == pieces_huojianche) expected.insert(Armour);
      std::set<BuildTab> found;
      for (std::size_t index = 0; index < kBuildTabCount; ++index) {
        const auto tab = static_cast<BuildTab>(index);
        // Everything holds each kind and would turn up in all the sets, so it is left out here and
        // checked by itself below.
        if (tab != Everything && hasKind(kindsOnTab(tab, by), kind)) found.insert(tab);
      }
      EXPECT_EQ(found, expected) << "kind " << number << (by == OfferBy::Kind ? " by kind" : "");
      EXPECT_TRUE(hasKind(kindsOnTab(Everything, by), kind)) << "kind " << number;
    }
    // tabOf can name one tab at most, so for a rocket launcher it must answer Guns, although the
    // armour's tab may hold it too.
    EXPECT_EQ(tabOf(kind), own) << "kind " << number;
  }
}

TEST(BuildTabs, AnOfferThatOpensTabsWithoutSomeOfItsTypesIsFound) {
  // Apart from the mine the types share the id 500, so a result cannot be told by its id.
  const auto offered = [](pieces_type kind, int id = 500) {
    piecesData type;
    type.mIdx = id;
    type.mType = kind;
    return type;
  };
  const piecesData rifles = offered(pieces_type_bubing);
  const piecesData bikes = offered(pieces_motuobing);
  const piecesData tank = offered(pieces_type_tangke);
  const piecesData gun = offered(pieces_jianongpao);
  const piecesData selfPropelled = offered(piece_zixinghuopao);
  const piecesData fighter = offered(pieces_plane);
  const piecesData destroyer = offered(pieces_quzujian);
  const piecesData mine = offered(piece_dilei, kMineId);

  // Both lists hold addresses, so the comparison asks for the very same objects in the same order.
  struct Case {
    std::vector<const piecesData*> offer;
    std::vector<const piecesData*> unshown;
  };
  // A gun opens the guns' tab, but the self-propelled gun beside it is on no tab and comes back as
  // unshown. A destroyer beside riflemen is unshown as well, while alone it opens the ships' tab.
  const std::vector<Case> cases{
      {{&rifles, &tank, &gun}, {}},
      {{&gun, &selfPropelled}, {&selfPropelled}},
      {{&fighter, &rifles}, {}},
      // Only riflemen, cavalry and assault troops open the infantry's tab beside the aircraft.
      {{&fighter, &bikes}, {&bikes}},
      {{&fighter, &tank}, {&tank}},
      {{&rifles, &destroyer}, {&destroyer}},
      {{&destroyer}, {}},
      // A structure shows everything on the one tab.
      {{&mine, &selfPropelled, &destroyer}, {}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(unshownTypes(cases[i].offer), cases[i].unshown) << "case " << i;
  }
}

}  // namespace
}  // namespace cvn
