// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Object lists, the world passes and the game's random generator.
#include "world/game_object.h"

#include <bit>

#include "platform/error_report.h"
#include "platform/surface.h"
#include "world/kept_objects.h"

GameObject* objectList = nullptr;
GameObject* hostileList = nullptr;
GameObject* defenseList = nullptr;
std::atomic<bool> repaintPending{true};
uint32_t randomSeed = 0;

GameObject::GameObject(int32_t segmentId, int32_t x, int32_t y, int32_t radius, int32_t strength,
                       int32_t phase)
    : segmentId(segmentId), phase(phase), strength(strength < 1 ? 1 : strength), radius(radius), x(x), y(y) {}

GameObject::~GameObject() { unlinkFromLists(); }

void GameObject::unlinkFromLists() {
  if (prevObject || nextObject || objectList == this) unlinkObject(this);
}

void GameObject::drawSegmentWithMatrix() {
  Surface& surface = gameSurface();
  if (!surface.setModelTransform(matrix)) reportPmError("GpiSetModelTransformMatrix");
  if (!surface.drawSegment(segmentId)) reportPmError("GpiDrawSegment");
  drawn = !drawn;
}

void GameObject::drawSegmentWithMatrix(uint32_t colour) {
  gameSurface().setColor(colour);
  drawSegmentWithMatrix();
}

void addToObjectList(GameObject* obj) {
  obj->prevObject = nullptr;
  obj->nextObject = objectList;
  if (objectList) objectList->prevObject = obj;
  objectList = obj;
  obj->inHostileList = false;
  obj->inDefenseList = false;
}

void removeFromObjectList(GameObject* obj) {
  if (obj->prevObject)
    obj->prevObject->nextObject = obj->nextObject;
  else if (objectList == obj)
    objectList = obj->nextObject;
  if (obj->nextObject) obj->nextObject->prevObject = obj->prevObject;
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
  addToGroup(hostileList, obj);
  obj->inHostileList = true;
}

void removeFromHostileList(GameObject* obj) {
  removeFromGroup(hostileList, obj);
  obj->inHostileList = false;
  removeFromObjectList(obj);
}

void addToDefenseList(GameObject* obj) {
  addToObjectList(obj);
  addToGroup(defenseList, obj);
  obj->inDefenseList = true;
}

void removeFromDefenseList(GameObject* obj) {
  removeFromGroup(defenseList, obj);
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

void tickAllObjects() {
  for (GameObject* obj = objectList; obj;) {
    obj->tick();
    // Read after the call: objects the tick created went to the head and wait for the next pass.
    obj = obj->nextObject;
  }
}

void deleteDeadObjects() {
  for (GameObject* obj = objectList; obj;) {
    GameObject* next = obj->nextObject;
    if (obj->dead) delete obj;
    obj = next;
  }
}

void checkCollisions() {
  for (GameObject* h = hostileList; h; h = h->nextInGroup) {
    const int32_t r = h->radius;
    if (r == 0) continue;
    for (GameObject* d = defenseList; d; d = d->nextInGroup) {
      if (d->radius == 0) continue;
      // 32-bit signed arithmetic, as the stored game relies on; world coordinates keep it in range.
      const int32_t dx = d->x - h->x;
      const int32_t dy = d->y - h->y;
      const int32_t reach = r + d->radius;
      if (dx * dx + dy * dy < reach * reach) d->collide(h);
    }
  }
}

void repaintWorld() {
  repaintPending = false;
  gameSurface().fillBlack();
  for (GameObject* obj = objectList; obj; obj = obj->nextObject) obj->drawn = false;
}

void drawAllObjects() {
  for (GameObject* obj = objectList; obj; obj = obj->nextObject) obj->draw();
}

void clearWorld() {
  clearKeptObjects();
  hostileList = nullptr;
  defenseList = nullptr;
  while (objectList) delete objectList;
  repaintPending = true;
}

uint32_t gameRandom(uint32_t n) {
  randomSeed = std::rotl((randomSeed ^ 0x217396A5u) + 0x46FFDu, 11);
  return randomSeed % n;
}
