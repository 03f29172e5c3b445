#include "game/play/LevelWarmer.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/render/TextLayout.h"
#include "engine/resources/Resources.h"

using namespace zn;

namespace {

// Picture ids a template names: every "emoji:…" and "shape:…" string and every "sprite" value.
// A plain scan of the text: an id it misses is simply not warmed, and ids written with escapes are
// left alone so that nothing is looked up under a name the template does not use.
void CollectSpriteIds(const std::string& text, std::vector<std::string>& out) {
  auto add = [&](size_t from) {
    size_t end = text.find('"', from);
    if (end == std::string::npos || end == from) return;
    std::string id = text.substr(from, end - from);
    if (id.find('\\') != std::string::npos) return;
    for (const std::string& seen : out)
      if (seen == id) return;
    out.push_back(std::move(id));
  };
  for (const char* prefix : {"\"emoji:", "\"shape:"})
    for (size_t p = text.find(prefix); p != std::string::npos; p = text.find(prefix, p + 1)) add(p + 1);
  const std::string key = "\"sprite\"";
  for (size_t p = text.find(key); p != std::string::npos; p = text.find(key, p + 1)) {
    size_t q = p + key.size();
    while (q < text.size() && (text[q] == ' ' || text[q] == ':' || text[q] == '\n' || text[q] == '\t' || text[q] == '\r')) ++q;
    if (q < text.size() && text[q] == '"') add(q + 1);
  }
}

}  // namespace

LevelWarmer::~LevelWarmer() { DropRehearsal(); }

void LevelWarmer::DropRehearsal() {
  if (rehearsal_) GameObject::Destroy(rehearsal_.get());
  rehearsal_ = nullptr;
  parts_.clear();
  nextPart_ = 0;
}

void LevelWarmer::Prepare(std::string templatePath, std::string question, std::string title, GameObject* parent) {
  DropRehearsal();
  path_ = std::move(templatePath);
  question_ = std::move(question);
  title_ = std::move(title);
  parent_ = parent;
  sprites_.clear();
  nextSprite_ = 0;
  idleFrames_ = 0;
  pieces_ = 0;
  stage_ = path_.empty() && question_.empty() ? Stage::Done : path_.empty() ? Stage::Question : Stage::Scan;
}

void LevelWarmer::Step(bool playerActive) {
  if (stage_ == Stage::Done) return;
  if (playerActive) {
    idleFrames_ = 0;
    return;
  }
  if (++idleFrames_ <= kIdleFrames) return;
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  while (stage_ != Stage::Done) {
    if (RunPiece()) ++pieces_;
    if (std::chrono::duration<double>(Clock::now() - start).count() >= kFrameBudgetSeconds) break;
  }
}

bool LevelWarmer::RunPiece() {
  switch (stage_) {
    case Stage::Scan: {
      stage_ = Stage::Sprites;
      std::string file = Resources::FindFile(path_, {".json"});
      std::ifstream in(file, std::ios::binary);
      if (file.empty() || !in) {
        stage_ = Stage::Question;
        return true;
      }
      std::ostringstream text;
      text << in.rdbuf();
      CollectSpriteIds(text.str(), sprites_);
      return true;
    }
    case Stage::Sprites:
      // One picture a piece: decoding is the slow part of a template with pictures, and the template
      // build below then finds them in the cache.
      if (nextSprite_ >= sprites_.size()) {
        stage_ = Stage::Template;
        return false;
      }
      Resources::LoadSprite(sprites_[nextSprite_++]);
      return true;
    case Stage::Template:
      stage_ = Stage::Question;
      Resources::LoadTemplate(path_);
      return true;
    case Stage::Question: {
      stage_ = Stage::Rehearse;
      if (question_.empty()) return false;
      // Measuring every cluster once fills the face's advance table and renders its emoji.
      TextSettings s;
      s.horizontalOverflow = HorizontalWrapMode::Overflow;
      s.verticalOverflow = VerticalWrapMode::Overflow;
      s.language = Text::language();
      LayoutText(question_, s, {1e9f, 1e9f}, Text::CurrentMetrics(false));
      return true;
    }
    case Stage::Rehearse: {
      if (!rehearsal_) {
        std::shared_ptr<Template> t = Resources::LoadTemplate(path_);
        if (!t || !parent_ || !Renderer::Get().canPrepare()) {
          stage_ = Stage::Done;
          return false;
        }
        Renderer::ForgetPrepared();
        rehearsal_ = InstantiateDormant(*t, parent_.get());
        // The labels the level page fills in when it starts.
        if (GameObject* q = rehearsal_->Find("ContentName"))
          if (Text* label = q->GetComponent<Text>()) label->SetText(question_);
        if (GameObject* l = rehearsal_->Find("ContentBG/Level"))
          if (Text* label = l->GetComponent<Text>()) label->SetText(title_);
        // Objects in drawing order, those switched off left out as drawing leaves them out.
        parts_.clear();
        auto collect = [&](auto& self, GameObject* g) -> void {
          parts_.push_back(g);
          for (int i = 0; i < g->childCount(); ++i)
            if (g->GetChild(i)->activeSelf()) self(self, g->GetChild(i));
        };
        collect(collect, rehearsal_.get());
        nextPart_ = 0;
        return true;
      }
      // One object's pictures a piece; the tree is the warmer's own and nothing else changes it.
      if (nextPart_ < int(parts_.size())) {
        Renderer::Get().Prepare(parts_[size_t(nextPart_++)], false);
        return true;
      }
      DropRehearsal();
      stage_ = Stage::Done;
      return true;
    }
    case Stage::Done: return false;
  }
  return false;
}
