#include "scene/BoardBuilder.h"

#include <string>

#include "abacus/BeadCue.h"
#include "abacus/BeadReach.h"
#include "abacus/BoardGeometry.h"
#include "abacus/Soroban.h"
#include "abacus/SorobanDama5.h"
#include "abacus/SorobanFeel.h"
#include "abacus/SorobanParts.h"
#include "abacus/SorobanValueText.h"
#include "abacus/sorobanDama1.h"
#include "core/EnglishText.h"
#include "platform/BoxCollider.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/LabelButton.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"
#include "platform/TextLabel.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace BoardGeometry;

// The shapes' sizes are the shared board geometry. The board's origin is the centre of the bar,
// so a settings screen that scales the board scales it about the bar. Five columns: the longest
// answer has four digits. Seven would not leave the 100 units on each side that the settings'
// horizontal offset needs, and at its right end the units column would leave the screen.
constexpr int kColumns = 5;
// Beads never overlap, so a ray under a finger finds one bead only.
constexpr float kColliderHeight = kBeadHeight - 2.0f;
constexpr float kColliderDepth = 10.0f;
constexpr float kPanelWidth = PanelWidth(kColumns);

// Where the board stands on the 720 x 1280 screen: centred, its frame's lower edge 40 units
// above the bottom, leaving the upper part to the windows.
constexpr float kBoardX = 360.0f;
constexpr float kBoardY = 40.0f + kFrameBorder - kPanelBottom;
constexpr float kReadoutY = kBoardY + kPanelTop + kFrameBorder + 44.0f;
// Camera rays meet it after any bead.
constexpr float kReachDepth = 20.0f;
constexpr float kToolWidth = 150.0f;
constexpr float kToolHeight = 64.0f;
constexpr float kToolFont = 28.0f;

ShapeRenderer& AddShape(SceneObject& object, ShapeKind shape, Vector2 size, Color color,
                        Vector2 offset = {}) {
  auto& renderer = object.AddComponent<ShapeRenderer>();
  renderer.shape = shape;
  renderer.size = size;
  renderer.color = color;
  renderer.offset = offset;
  return renderer;
}

// The behaviour goes first on its object: the board reads every bead's flag each frame, and a
// component lookup stops at the first match.
template <class Bead>
Bead& AddBead(SceneObject& parent, const std::string& name, float y) {
  SceneObject& bead = parent.AddChild(name);
  bead.transform().SetLocalPosition({0.0f, y, 0.0f});
  auto& behaviour = bead.AddComponent<Bead>();
  AddShape(bead, ShapeKind::Bicone, {kBeadWidth, kBeadHeight}, kBeadColor);
  auto& collider = bead.AddComponent<BoxCollider>();
  collider.size = {kBeadWidth, kColliderHeight, kColliderDepth};
  return behaviour;
}

SceneObject& BuildColumn(SceneObject& board, int index) {
  SceneObject& column = board.AddChild("Column" + std::to_string(index));
  // Element 0, the units, stands rightmost as on a real soroban.
  column.transform().SetLocalPosition({ColumnX(kColumns, index), 0.0f, 0.0f});
  auto& parts = column.AddComponent<SorobanParts>();
  parts.DigitNo = index + 1;
  AddShape(column, ShapeKind::Rect, {kRodWidth, kPanelTop - kPanelBottom}, kRodColor,
           {0.0f, (kPanelTop + kPanelBottom) * 0.5f});

  // The column's first four children are its one-beads in index order, 0 against the bar.
  for (int k = 0; k < 4; ++k) {
    auto& dama = AddBead<sorobanDama1>(column, "Dama1_" + std::to_string(k), OneBeadY(k, false));
    dama.MAX_LOCAL_Y = OneBeadY(k, true);
    dama.MIN_LOCAL_Y = OneBeadY(k, false);
    dama.MY_INDEX = k;
    parts.IchienDama[k] = &dama.gameObject();
  }

  SceneObject& fiveFrame = column.AddChild("Dama5Frame");
  fiveFrame.transform().SetLocalPosition({0.0f, kFiveFrameY, 0.0f});
  parts.GoenDama =
      &AddBead<SorobanDama5>(fiveFrame, "Dama5", SorobanDama5::MAX_LOCAL_Y).gameObject();
  return column;
}

void BuildBar(SceneObject& board, Soroban& soroban, const std::shared_ptr<Material>& material) {
  SceneObject& bar = board.AddChild("Bar");
  AddShape(bar, ShapeKind::Rect, {kPanelWidth, kBarThickness}, kBarTint).material = material;
  // A dot on the units rod and on every third rod from it, marking where each group of three
  // digits starts. A multiplication or a division counts them from its unit point, so every rod
  // has a place for one.
  for (int index = 0; index < kColumns; ++index) {
    SceneObject& mark = bar.AddChild("UnitMark" + std::to_string(index));
    mark.transform().SetLocalPosition({ColumnX(kColumns, index), 0.0f, 0.0f});
    AddShape(mark, ShapeKind::Ellipse, {kUnitMarkSize, kUnitMarkSize}, kUnitMarkColor);
    soroban.UnitMarks.push_back(&mark);
  }
  soroban.SetUnitPoint(Soroban::kNoUnitPoint);
}

// Behind the beads, over the whole board and a reach around it: a finger near a bead takes it.
void BuildReach(SceneObject& board) {
  SceneObject& reach = board.AddChild("Reach");
  reach.transform().SetLocalPosition({0.0f, (kPanelTop + kPanelBottom) * 0.5f, kReachDepth});
  auto& collider = reach.AddComponent<BoxCollider>();
  collider.size = {kPanelWidth + 2.0f * (kFrameBorder + BeadReach::kReach),
                   kPanelTop - kPanelBottom + 2.0f * (kFrameBorder + BeadReach::kReach), 1.0f};
  reach.AddComponent<BeadReach>().Soroban = &board;
}

namespace {

// Undo carries a turning-back arrow beside its word, its caption moved over to make room, so
// that a child tells 「もどす」 (a move taken back) from 「もどる」 (a window left) at a glance.
void MarkUndo(LabelButton& undo, float left, float bottom) {
  constexpr float kIcon = 24.0f;
  const float middle = bottom + kToolHeight * 0.5f;
  Image& turn = ui::AddImage(undo.gameObject(), "UndoIcon",
                             ui::Box(left + 16.0f, middle - kIcon * 0.5f, kIcon, kIcon),
                             ImageShape::Ring, BeadCueStyle::kUndoArrow);
  turn.thickness = 4.0f;
  turn.fillMethod = FillMethod::Radial;
  turn.fillAmount = 0.75f;
  // The head at twelve o'clock, pointing back against the ring's way round.
  ui::AddImage(
      undo.gameObject(), "UndoHead",
      ui::Box(left + 16.0f + kIcon * 0.5f - 12.0f, middle + kIcon * 0.5f - 8.0f, 12.0f, 16.0f),
      ImageShape::TriangleLeft, BeadCueStyle::kUndoArrow);
  SceneObject& caption = undo.label().gameObject();
  caption.transform().SetLocalPosition(caption.transform().localPosition() +
                                       Vector3{16.0f, 0.0f, 0.0f});
}

}  // namespace

// The sweep's and the undo's buttons, either side of the read-out, for a mouse and for anyone
// who does not know the sweep. Their own group: the read-out's lets touches through.
SorobanFeel& BuildBoardTools(SceneObject& parent, SceneObject& board) {
  SceneObject& tools = parent.AddChild("BoardTools");
  ui::AddGroup(tools);
  auto& feel = tools.AddComponent<SorobanFeel>();
  feel.Soroban = &board;
  const float bottom = kReadoutY - kToolHeight * 0.5f;
  const auto tool = [&](const char* name, const char* caption, const char* english, float left) {
    LabelButton& button =
        ui::AddButton(tools, name, caption, ui::Box(left, bottom, kToolWidth, kToolHeight),
                      ui::ButtonStyle::Secondary);
    button.label().fontSize = kToolFont;
    button.gameObject().AddComponent<EnglishText>().Text = english;
    return &button;
  };
  LabelButton* sweep =
      tool("SweepButton", "ごはさん", "Clear", kBoardX - 130.0f - 12.0f - kToolWidth);
  LabelButton* undo = tool("UndoButton", "もどす", "Undo", kBoardX + 130.0f + 12.0f);
  MarkUndo(*undo, kBoardX + 130.0f + 12.0f, bottom);
  feel.SweepButton = sweep;
  feel.UndoButton = undo;
  ui::OnClick(*sweep, [&feel] { feel.Sweep(); });
  ui::OnClick(*undo, [&feel] { feel.Undo(); });
  return feel;
}

SceneObject& BuildValueReadout(SceneObject& parent, SceneObject& board) {
  SceneObject& window = parent.AddChild("SorobanValue");
  window.transform().SetLocalPosition({kBoardX, kReadoutY, 0.0f});
  window.AddComponent<FadeGroup>().blocksInput = false;
  auto& plate =
      AddShape(window, ShapeKind::RoundedRect, {260.0f, 64.0f}, {1.0f, 1.0f, 1.0f, 0.85f});
  plate.cornerRadius = 16.0f;

  SceneObject& text = window.AddChild("ValueText");
  auto& label = text.AddComponent<TextLabel>();
  label.size = {240.0f, 60.0f};
  label.fontSize = 48.0f;
  label.color = {0.15f, 0.08f, 0.04f, 1.0f};
  label.wrap = false;
  label.SetNumber(0);

  auto& readout = window.AddComponent<SorobanValueText>();
  readout.Soroban = &board;
  readout.ThisWindow = &window;
  readout.ValueText = &text;
  return window;
}

}  // namespace

BoardObjects BuildBoard(SceneObject& parent) {
  BoardObjects built;
  built.material = std::make_shared<Material>();
  built.material->color = kDefaultBoardColor;

  SceneObject& board = parent.AddChild("Soroban");
  board.transform().SetLocalPosition({kBoardX, kBoardY, 0.0f});
  built.board = &board;

  SceneObject& frame = board.AddChild("Frame");
  const Vector2 frameSize{kPanelWidth + 2.0f * kFrameBorder,
                          kPanelTop - kPanelBottom + 2.0f * kFrameBorder};
  auto& frameShape = AddShape(frame, ShapeKind::RoundedRect, frameSize, kFrameTint,
                              {0.0f, (kPanelTop + kPanelBottom) * 0.5f});
  frameShape.cornerRadius = kFrameCornerRadius;
  frameShape.material = built.material;
  SceneObject& panel = board.AddChild("Panel");
  AddShape(panel, ShapeKind::Rect, {kPanelWidth, kPanelTop - kPanelBottom}, kPanelColor,
           {0.0f, (kPanelTop + kPanelBottom) * 0.5f});

  auto& soroban = board.AddComponent<Soroban>();
  soroban.DigitNum = kColumns;
  for (int index = 0; index < kColumns; ++index) {
    soroban.SorobanParts.push_back(&BuildColumn(board, index));
  }
  built.soroban = &soroban;
  BuildBar(board, soroban, built.material);
  BuildReach(board);

  built.valueWindow = &BuildValueReadout(parent, board);
  built.feel = &BuildBoardTools(parent, board);
  return built;
}

}  // namespace zorvella
