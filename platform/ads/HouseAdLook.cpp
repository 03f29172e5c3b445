/*
 * Builds each advert as a tree of nodes under a new root canvas and returns the root, for
 * full-screen adverts together with the parts the caller drives. Small helpers make a node and put
 * a picture, a label or a close button on it. Nothing here reacts to clicks or time: the caller
 * adds the listener and the countdown, and destroys the root when the advert ends. The names Card
 * and Close matter, as the caller finds the button by that path.
 */
#include "platform/ads/HouseAdLook.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace zn::house {

namespace {
const Color kInk = Color::FromRGBA8(52, 48, 78);
const Color kBannerBg = Color::FromRGBA8(255, 255, 255);
const Color kAccent = Color::FromRGBA8(255, 138, 76);
const Color kTeal = Color::FromRGBA8(64, 178, 170);

GameObject* Node(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->rectTransform()->SetAnchoredPosition(pos);
  g->rectTransform()->sizeDelta = size;
  return g;
}
Image* Img(GameObject* g, const char* sprite, Color c, bool sliced = false) {
  auto* i = g->AddComponent<Image>();
  if (sprite) i->SetSprite(std::string(sprite));
  i->SetColor(c);
  // Sliced keeps the corners of a rounded shape at their own size while the middle stretches to
  // fit the node.
  if (sliced) i->type = ImageType::Sliced;
  return i;
}
Text* Label(GameObject* g, const std::string& text, int size, Color c, bool bold = false) {
  auto* t = g->AddComponent<Text>();
  t->SetText(text);
  t->fontSize = size;
  t->SetColor(c);
  t->alignment = TextAnchor::MiddleCenter;
  t->bold = bold;
  // Labels lie over buttons and cards, so they are kept out of hit testing.
  t->raycastTarget = false;
  // A line needs about 1.45 × the font size, or the label shows nothing.
  RectTransform* r = g->rectTransform();
  // The countdown at size 84 needs 121.8, so its 120 high node grows; the banner's AD text at size
  // 18 needs 26.1 and keeps its 30.
  if (r->sizeDelta.y < size * 1.45f) r->sizeDelta.y = size * 1.45f;
  return t;
}
Button* CloseButton(GameObject* card, Vec2 pos) {
  GameObject* close = Node("Close", card, pos, {76, 76});
  Img(close, "shape:circle", Color::FromRGBA8(0, 0, 0, 140));
  // A press on the cross has to reach the circle beneath, which shares its object with the Button.
  Img(Node("X", close, {0, 0}, {34, 34}), "shape:cross", Color::White())->raycastTarget = false;
  return close->AddComponent<Button>();
}
// Has to be made before the card, or it would lie over the card and take its clicks.
GameObject* Dim(GameObject* root, Color c) {
  GameObject* dim = GameObject::Create("Dim", root);
  dim->rectTransform()->SetStretch();
  Img(dim, nullptr, c);  // takes every hit: nothing below is reachable while it shows
  return dim;
}
}  // namespace

// The order settles the stacking on the shared layer: native panel 5, banner 10, full-screen
// adverts 20. The root outlives scene changes, so whoever asked for it has to destroy it.
GameObject* MakeOverlayCanvas(const char* name, int order) {
  Canvas::AddSortingLayer("Overlay");
  GameObject* root = GameObject::Create(name);
  auto* cv = root->AddComponent<Canvas>();
  cv->sortingLayerName = "Overlay";
  cv->sortingOrder = order;
  cv->FitToScreen();
  root->DontDestroyOnLoad();
  return root;
}

GameObject* BuildBanner() {
  GameObject* root = MakeOverlayCanvas("HouseBanner", 10);
  GameObject* strip = GameObject::Create("Strip", root);
  RectTransform* r = strip->rectTransform();
  // The anchors span the bottom edge, so a width delta of 0 means the full canvas width, and the
  // low pivot makes the 104 of height extend upwards.
  r->SetAnchors({0, 0}, {1, 0});
  r->pivot = {0.5f, 0};
  r->sizeDelta = {0, 104};
  r->SetAnchoredPosition({0, 0});
  Img(strip, "shape:gradient-h:#FFF6E8:#E8F7F5", kBannerBg);
  GameObject* badge = Node("Badge", strip, {-330, 22}, {56, 30});
  Img(badge, "shape:roundrect:10", kAccent, true);
  Label(Node("AdText", badge, {0, 0}, {56, 30}), "AD", 18, Color::White(), true);
  Label(Node("Icon", strip, {-250, 0}, {84, 84}), "🧩", 60, Color::White());
  auto* title = Label(Node("Title", strip, {10, 14}, {420, 40}), "ZEPHYR NOOK", 30, kInk, true);
  title->alignment = TextAnchor::MiddleLeft;
  auto* line = Label(Node("Line", strip, {10, -22}, {420, 34}), "🧠 ✨ 🎁", 26, kInk);
  line->alignment = TextAnchor::MiddleLeft;
  GameObject* cta = Node("Get", strip, {285, 0}, {130, 60});
  Img(cta, "shape:roundrect:30", kTeal, true);
  Label(Node("Arrow", cta, {0, 0}, {60, 40}), "▶", 30, Color::White(), true);
  return root;
}

namespace {
GameObject* Card(GameObject* root, Vec2 size) {
  GameObject* card = Node("Card", root, {0, 0}, size);
  Img(card, "shape:roundrect:48", Color::White(), true);
  return card;
}
}  // namespace

FullScreen BuildInterstitial() {
  FullScreen fs;
  fs.root = MakeOverlayCanvas("HouseInterstitial", 20);
  Dim(fs.root, Color::FromRGBA8(30, 26, 46, 215));
  GameObject* card = Card(fs.root, {620, 860});
  GameObject* art = Node("Art", card, {0, 170}, {520, 400});
  Img(art, "shape:gradient-v:#FFD9A8:#FFB3C7", Color::White());
  Label(Node("Emoji", art, {0, 0}, {400, 260}), "🧩", 200, Color::White());
  Label(Node("Title", card, {0, -110}, {560, 70}), "ZEPHYR NOOK", 48, kInk, true);
  Label(Node("Line", card, {0, -190}, {560, 60}), "🧠 ✨ 🐔 ❓", 44, kInk);
  GameObject* play = Node("Play", card, {0, -320}, {360, 96});
  Img(play, "shape:roundrect:48", kAccent, true);
  Label(Node("Arrow", play, {0, 0}, {80, 60}), "▶", 44, Color::White(), true);
  // Measured from the card's centre, with 38 as half the button: 250 + 38 = 288 leaves 22 to the
  // side at 310, and 370 + 38 = 408 leaves 22 to the top at 430.
  fs.close = CloseButton(card, {250, 370});
  return fs;
}

FullScreen BuildRewarded(float seconds) {
  FullScreen fs;
  fs.root = MakeOverlayCanvas("HouseRewarded", 20);
  Dim(fs.root, Color::FromRGBA8(22, 28, 52, 235));
  GameObject* card = Card(fs.root, {620, 860});
  Label(Node("Gift", card, {0, 220}, {300, 240}), "🎁", 180, Color::White());
  GameObject* ringBack = Node("RingBack", card, {0, -120}, {220, 220});
  Img(ringBack, "shape:ring:0.16", Color::FromRGBA8(230, 230, 240));
  GameObject* ring = Node("Ring", card, {0, -120}, {220, 220});
  auto* ringImg = Img(ring, "shape:ring:0.16", kTeal);
  // The fill amount acts only on a Filled image. The pale ring of the same size beneath comes into
  // view as this one empties.
  ringImg->type = ImageType::Filled;
  ringImg->fillMethod = FillMethod::Radial360;
  ringImg->fillOrigin = 2;
  ringImg->raycastTarget = false;
  fs.ring = ringImg;
  // Stands until the timer's first update replaces it. The cast drops fractions where the timer
  // rounds up, so the two agree at the start for whole seconds.
  fs.countdown = Label(Node("Countdown", card, {0, -120}, {200, 120}), std::to_string(int(seconds)), 84, kInk, true);
  // The reward is the game's to name (one tip here, two in the offer): the stand-in promises none.
  fs.close = CloseButton(card, {250, 370});
  return fs;
}

GameObject* BuildNativePanel() {
  GameObject* root = MakeOverlayCanvas("HouseNativeAd", 5);
  GameObject* panel = GameObject::Create("Panel", root);
  RectTransform* r = panel->rectTransform();
  r->SetAnchors({0, 0}, {1, 0});
  r->pivot = {0.5f, 0};
  // The width is the canvas less 60, which leaves 30 on each side. The panel reaches from 130 to
  // 460 above the bottom edge, 26 clear of the 104 high banner.
  r->sizeDelta = {-60, 330};
  r->SetAnchoredPosition({0, 130});
  Img(panel, "shape:roundrect:36", Color::FromRGBA8(255, 255, 255, 250), true);
  GameObject* badge = Node("Sponsored", panel, {-270, 130}, {110, 34});
  Img(badge, "shape:roundrect:12", kAccent, true);
  Label(Node("Text", badge, {0, 0}, {110, 34}), "AD", 20, Color::White(), true);
  GameObject* media = Node("Media", panel, {-175, -25}, {250, 220});
  Img(media, "shape:gradient-v:#BFE6FF:#D9FFE9", Color::White());
  Label(Node("Emoji", media, {0, 0}, {200, 180}), "🐧", 130, Color::White());
  auto* title = Label(Node("Title", panel, {130, 60}, {320, 50}), "ZEPHYR NOOK", 32, kInk, true);
  title->alignment = TextAnchor::MiddleLeft;
  auto* line = Label(Node("Line", panel, {130, 5}, {320, 44}), "★★★★★", 30, kAccent);
  line->alignment = TextAnchor::MiddleLeft;
  GameObject* cta = Node("Install", panel, {130, -85}, {300, 80});
  Img(cta, "shape:roundrect:40", kTeal, true);
  Label(Node("Arrow", cta, {0, 0}, {80, 50}), "▶", 36, Color::White(), true);
  return root;
}

}  // namespace zn::house
