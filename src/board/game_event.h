#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
class Button;
class Text;
}  // namespace engine

namespace cvn {

class BoardLogic;

enum class gameEventTrigger_type {
  gameEventTrigger_Null = -1,
  gameEventTrigger_type_roundNum,
  gameEventTrigger_type_StandHere,
  gameEventTrigger_type_MyDie,
  gameEventTrigger_type_EnemyDie,
  gameEventTrigger_type_Occop,  ///< The building is captured.
};

enum class GameEventType {
  GameEventType_Null = -1,
  GameEventType_AddTroop,
  GameEventType_AddTroopWithAi,
  GameEventType_ChangeEnemyTroop,
  GameEventType_ChangeShiqi,  ///< Changes morale.
  GameEventType_MoveCamera,
  GameEventType_Animation,
  GameEventType_Cinema,
  GameEventType_ChangeAi,
};

/// One action of a scripted event.
struct GanmeEventData {
  /// Whose morale changes.
  enum class ShiqiType { ShiqiType_Null = -1, ShiqiType_MyAll, ShiqiType_EnemyAll, ShiqiType_One };

  GameEventType m_eventType = GameEventType::GameEventType_Null;
  engine::Ref<engine::Node> m_targetObject;  ///< A piece or a cell.
  int m_taretObjectGuid = -1;                ///< The target piece's id, as read.
  int m_piecesIdx = -1;                      ///< The type of unit to add.
  int m_CountryIdx = -1;
  engine::Ref<engine::Node> m_PiecePos;  ///< The piece or cell from which it drives in.
  int m_PiecePosGuid = -1;
  int m_GeneralIdx = -1;
  int m_GeneralLevel = -1;
  int m_turnIdx = -1;                                      ///< Counts the player's turns from 0.
  ShiqiType m_ShiQiInfluence = ShiqiType::ShiqiType_Null;  ///< Whose morale changes.
  int m_ShiqiChange = 0;                                   ///< By how much.
  std::string m_AnimationObject;                           ///< A template's name.
  int m_cinemaIdx = -1;
  float m_waitTime = 0;      ///< Seconds until the next action.
  bool m_isTrigger = false;  ///< It has been played.

  void LoadData(engine::BinaryReader& reader, const BoardLogic& board);
  void writeToStream(engine::BinaryWriter& writer) const;
};

/// A trigger and its actions, carried by a piece or by the board.
class GameEvent : public engine::Component {
 public:
  std::vector<GanmeEventData> m_eventData;
  gameEventTrigger_type m_TriggerType = gameEventTrigger_type::gameEventTrigger_Null;
  int m_groupIdx = -1;  ///< Only one event of a group ever fires; negative for no group.

  /// Also tells the board when the event's group has fired.
  void LoadData(engine::BinaryReader& reader, BoardLogic& board);
  void writeToStream(engine::BinaryWriter& writer, const BoardLogic& board) const;
};

/// A message box that a tap dismisses unless it shows a button.
class GameEventMsg : public engine::Component {
 public:
  using viewExit = std::function<void()>;

  static void describe(engine::Schema& schema);

  engine::Ref<engine::Node> m_root;
  engine::Ref<engine::Button> m_btn1;
  engine::Ref<engine::Button> m_btn2;
  engine::Ref<engine::Text> m_content;
  viewExit m_viewExitCallback;

  void onPointDown();
};

}  // namespace cvn
