// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The base of every object in the playfield, the linking of objects into the world's lists, and the
// passes over them.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "platform/sound_id.h"
#include "render/matrix.h"
#include "render/shape_library.h"
#include "world/world.h"

// The collision group an object joins besides the object list, if any.
enum class ObjectGroup : uint8_t { None, Hostile, Defense };

class GameObject {
 public:
  // The group `makeObject` puts a kind in; a kind that collides names its own.
  static constexpr ObjectGroup listGroup = ObjectGroup::None;

  GameObject(World& world, int32_t segment, int32_t startX, int32_t startY, int32_t hitRadius,
             int32_t initialStrength, int32_t startPhase);
  // Unlinks an object whose concrete destructor has not (a safety net, not the rule).
  virtual ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Advances the object by one game tick, including its own erase and redraw.
  virtual void tick() = 0;
  // Draws once with exclusive-or and flips `drawn`.
  virtual void draw() = 0;
  // Reacts to contact with `other` (which may be null).
  virtual void collide(GameObject* other) = 0;

  // The world the object was made in, whose lists hold it and whose surface it draws on.
  World& world() const { return world_; }

  GameObject* nextObject = nullptr;
  GameObject* prevObject = nullptr;
  GameObject* nextInGroup = nullptr;
  GameObject* prevInGroup = nullptr;
  int32_t points = 0;
  int32_t segmentId;
  int32_t phase;
  int32_t strength;
  int32_t radius;
  SoundId destroySound = SoundId::Explosion;
  bool drawn = false;
  bool dead = false;
  bool inDefenseList = false;
  bool inHostileList = false;
  int32_t x;
  int32_t y;
  // The model transform of the last draw; an erase repeats it exactly.
  Matrix matrix = identityMatrix;

 protected:
  // Sets the model transform to `matrix`, the colour when the class has one, and draws the
  // segment, reporting failures; then flips `drawn`.
  void drawSegmentWithMatrix();
  void drawSegmentWithMatrix(uint32_t colour);
  void eraseIfDrawn() {
    if (drawn) draw();
  }
  // What every concrete destructor does first: leave the lists and take the image away.
  void retire() {
    unlinkFromLists();
    eraseIfDrawn();
  }

 private:
  void unlinkFromLists();
  World& world_;
};

void addToObjectList(GameObject* obj);
void removeFromObjectList(GameObject* obj);
void addToHostileList(GameObject* obj);
void removeFromHostileList(GameObject* obj);
void addToDefenseList(GameObject* obj);
void removeFromDefenseList(GameObject* obj);
// Unlinks the object from whichever lists hold it (every concrete destructor starts so).
void unlinkObject(GameObject* obj);

// Puts the object at the head of the object list and of its group's list: the object list owns
// it from then on, and it is deleted from there (when dead, or when the world is cleared).
GameObject* addObject(std::unique_ptr<GameObject> obj, ObjectGroup group);
// Lists an object that its maker keeps and deletes (tests and tools that hold one on the stack or
// in their own pointer): it takes part in the passes like any other until its destructor runs.
void linkObject(GameObject* obj, ObjectGroup group);
template <class T>
T& listObject(T& obj) {
  linkObject(&obj, T::listGroup);
  return obj;
}

// Makes an object of kind T and hands it to the world's lists, which own it. Returns it, or null
// when there is no memory for it: the game then goes on without the object.
template <class T, class... Args>
T* makeObject(World& w, Args&&... args) {
  std::unique_ptr<T> obj(new (std::nothrow) T(w, std::forward<Args>(args)...));
  if (!obj) return nullptr;
  return static_cast<T*>(addObject(std::move(obj), T::listGroup));
}

void tickAllObjects(World& w);
void deleteDeadObjects(World& w);
void checkCollisions(World& w);
void repaintWorld(World& w);
void drawAllObjects(World& w);
void clearWorld(World& w);

// A pseudo-random value in [0, n) from the world's generator; n must be at least 1.
uint32_t gameRandom(World& w, uint32_t n);
// The world's generator as the shape library takes it.
inline RandomSource randomOf(World& w) {
  return [&w](uint32_t n) { return gameRandom(w, n); };
}
