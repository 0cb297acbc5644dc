// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Object lists, the world passes and the game's random generator.
#include "world/game_object.h"

#include <bit>

#include "render/surface.h"
#include "render/surface_error.h"
#include "world/kept_objects.h"

GameObject::GameObject(World& world, int32_t segment, int32_t startX, int32_t startY, int32_t hitRadius,
                       int32_t initialStrength, int32_t startPhase)
    : segmentId(segment),
      phase(startPhase),
      strength(initialStrength < 1 ? 1 : initialStrength),
      radius(hitRadius),
      x(startX),
      y(startY),
      world_(world) {}

GameObject::~GameObject() { unlinkFromLists(); }

void GameObject::unlinkFromLists() {
  // A sole listed object has two null links, so the head comparison tells it from an unlisted one.
  // After retire() the test fails and the base destructor unlinks nothing.
  if (prevObject || nextObject || world_.objectList == this) unlinkObject(this);
}

void GameObject::drawSegmentWithMatrix() {
  Surface& surface = world_.surface();
  if (!surface.setModelTransform(matrix)) reportSurfaceError(surface, SurfaceTask::PlaceShape);
  if (!surface.drawSegment(segmentId)) reportSurfaceError(surface, SurfaceTask::DrawShape);
  drawn = !drawn;
}

void GameObject::drawSegmentWithMatrix(uint32_t colour) {
  world_.surface().setColor(colour);
  drawSegmentWithMatrix();
}

void addToObjectList(GameObject* obj) {
  World& w = obj->world();
  obj->prevObject = nullptr;
  obj->nextObject = w.objectList;
  if (w.objectList) w.objectList->prevObject = obj;
  w.objectList = obj;
  obj->inHostileList = false;
  obj->inDefenseList = false;
}

void removeFromObjectList(GameObject* obj) {
  World& w = obj->world();
  if (obj->prevObject)
    obj->prevObject->nextObject = obj->nextObject;
  else if (w.objectList == obj)
    w.objectList = obj->nextObject;
  if (obj->nextObject) obj->nextObject->prevObject = obj->prevObject;
  // unlinkFromLists takes null links to mean unlisted.
  obj->nextObject = nullptr;
  obj->prevObject = nullptr;
}

namespace {

void addToGroup(GameObject*& head, GameObject* obj) {
  obj->prevInGroup = nullptr;
  obj->nextInGroup = head;
  if (head) head->prevInGroup = obj;
  head = obj;
}

void removeFromGroup(GameObject*& head, GameObject* obj) {
  if (obj->prevInGroup)
    obj->prevInGroup->nextInGroup = obj->nextInGroup;
  else if (head == obj)
    head = obj->nextInGroup;
  if (obj->nextInGroup) obj->nextInGroup->prevInGroup = obj->prevInGroup;
  obj->nextInGroup = nullptr;
  obj->prevInGroup = nullptr;
}

}  // namespace

void addToHostileList(GameObject* obj) {
  addToObjectList(obj);
  addToGroup(obj->world().hostileList, obj);
  // Must follow addToObjectList, which clears both group flags; unlinkObject chooses by this one.
  obj->inHostileList = true;
}

void removeFromHostileList(GameObject* obj) {
  removeFromGroup(obj->world().hostileList, obj);
  obj->inHostileList = false;
  removeFromObjectList(obj);
}

void addToDefenseList(GameObject* obj) {
  addToObjectList(obj);
  addToGroup(obj->world().defenseList, obj);
  obj->inDefenseList = true;
}

void removeFromDefenseList(GameObject* obj) {
  removeFromGroup(obj->world().defenseList, obj);
  obj->inDefenseList = false;
  removeFromObjectList(obj);
}

void unlinkObject(GameObject* obj) {
  if (obj->inHostileList)
    removeFromHostileList(obj);
  else if (obj->inDefenseList)
    removeFromDefenseList(obj);
  else
    removeFromObjectList(obj);
}

GameObject* addObject(std::unique_ptr<GameObject> obj, ObjectGroup group) {
  GameObject* const added = obj.release();
  linkObject(added, group);
  return added;
}

void linkObject(GameObject* obj, ObjectGroup group) {
  switch (group) {
    case ObjectGroup::Hostile:
      addToHostileList(obj);
      break;
    case ObjectGroup::Defense:
      addToDefenseList(obj);
      break;
    case ObjectGroup::None:
      addToObjectList(obj);
      break;
  }
}

void tickAllObjects(World& w) {
  for (GameObject* obj = w.objectList; obj;) {
    // A tick may delete another listed object, as Shield::tick does its percentage text, but not
    // its own, whose link is read next.
    obj->tick();
    // Read after the call: objects the tick created went to the head and wait for the next pass.
    obj = obj->nextObject;
  }
}

void deleteDeadObjects(World& w) {
  for (GameObject* obj = w.objectList; obj;) {
    // Taken first because the destructor unlinks the object; it must not delete the one that
    // follows.
    GameObject* next = obj->nextObject;
    if (obj->dead) delete obj;
    obj = next;
  }
}

void checkCollisions(World& w) {
  for (GameObject* h = w.hostileList; h; h = h->nextInGroup) {
    const int32_t r = h->radius;
    // The hostile's radius is read once but each defense radius afresh, so a shield that fails on
    // one hostile is passed over for the next.
    if (r == 0) continue;
    for (GameObject* d = w.defenseList; d; d = d->nextInGroup) {
      if (d->radius == 0) continue;
      // 32-bit signed arithmetic, as the stored game relies on; world coordinates keep it in range.
      const int32_t dx = d->x - h->x;
      const int32_t dy = d->y - h->y;
      const int32_t reach = r + d->radius;
      // Circles that just touch are no contact: with radii 5 and 10, offsets 9 and 12 give 225
      // against 225 and miss, while 8 and 12 give 208 and hit. Dead hostiles get here too, and
      // collide must deal with them.
      if (dx * dx + dy * dy < reach * reach) d->collide(h);
    }
  }
}

void repaintWorld(World& w) {
  w.repaintPending = false;
  w.surface().fillBlack();
  // The fill has wiped the images, and a flag left set would make the next exclusive-or erase
  // paint one instead.
  for (GameObject* obj = w.objectList; obj; obj = obj->nextObject) obj->drawn = false;
}

void drawAllObjects(World& w) {
  // Drawing toggles, so an object whose flag is set would be erased here.
  for (GameObject* obj = w.objectList; obj; obj = obj->nextObject) obj->draw();
}

void clearWorld(World& w) {
  clearKeptObjects(w);
  // With the heads null, destructors still mend their neighbours' group links but leave the heads
  // alone. The loop below ends because each destructor unlinks its object, which moves the list
  // head on.
  w.hostileList = nullptr;
  w.defenseList = nullptr;
  while (w.objectList) delete w.objectList;
  w.repaintPending = true;
}

uint32_t gameRandom(World& w, uint32_t n) {
  // Each call advances the state, even with n of 1, where the result is 0. worldCheck hashes the
  // state, so one call more or fewer changes later values and checks.
  w.randomSeed = std::rotl((w.randomSeed ^ 0x217396A5u) + 0x46FFDu, 11);
  return w.randomSeed % n;
}
