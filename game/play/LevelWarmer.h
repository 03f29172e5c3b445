// Gets the next level ready while the player looks at the current one: its template parsed into the
// cache, its pictures decoded, the metrics of its question measured and, where frames are drawn, a
// sleeping copy of it laid out once so that its text and pictures are rasterised at the sizes they
// will show. The work comes in small pieces, one or a few an idle frame, and waits whenever the
// player acts. Only caches are filled (the copy never wakes and is thrown away): a warmed level is
// built and plays exactly as a cold one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace zn {
class GameObject;
}

class LevelWarmer {
 public:
  // What the next level needs: its template, the question and title its labels will show, and the
  // object it will be built under. Forgets whatever was queued for another level.
  void Prepare(std::string templatePath, std::string question, std::string title, zn::GameObject* parent);
  void Clear() { Prepare({}, {}, {}, nullptr); }
  ~LevelWarmer();
  // Called once a frame. `playerActive`: the player acted this frame (nothing runs, and the count
  // of idle frames starts again).
  void Step(bool playerActive);

  bool done() const { return stage_ == Stage::Done; }
  const std::string& templatePath() const { return path_; }
  // Pieces run since the last Prepare (for tests).
  int piecesRun() const { return pieces_; }

  // Idle frames before the first piece: the level's own opening frames come first.
  static constexpr int kIdleFrames = 12;
  // Wall-clock time a frame may spend on pieces; a piece started within it always finishes.
  static constexpr double kFrameBudgetSeconds = 0.0006;

 private:
  enum class Stage { Scan, Sprites, Template, Question, Rehearse, Done };
  // One piece of work; false when the stage has nothing more to do.
  bool RunPiece();

  Stage stage_ = Stage::Done;
  void DropRehearsal();
  std::string path_, question_, title_;
  zn::Ref<zn::GameObject> parent_, rehearsal_;
  std::vector<zn::GameObject*> parts_;  // the sleeping copy's objects, prepared one a piece
  int nextPart_ = 0;
  std::vector<std::string> sprites_;
  size_t nextSprite_ = 0;
  int idleFrames_ = 0;
  int pieces_ = 0;
};
